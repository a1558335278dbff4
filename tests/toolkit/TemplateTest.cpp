// Object templates: the format, references by child path, the registry
// and bad input.
#include <SDL_image.h>

#include <fstream>
#include <iterator>

#include "ToolkitTestSupport.h"
#include "engine/ResourceLoader.h"
#include "toolkit/Button.h"
#include "toolkit/ComponentRegistry.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/Template.h"
#include "toolkit/TemplateFields.h"
#include "toolkit/Tweens.h"

namespace {
using namespace tktest;
using namespace toolkit;

// A component of a higher layer, with references and a note of what Awake saw.
struct Holder : engine::Component {
    Holder() { WantHooks(0); }
    engine::Handle<engine::GameObject> target;
    engine::Handle<Label> label;
    std::vector<engine::Handle<Widget>> widgets;
    std::string title = "none";
    bool sawLabelAtAwake = false;
    // The flag stays false if Awake runs before the reference is bound, and also if Awake never
    // runs, so a true value proves both that it ran and that binding came first.
    void Awake() override { sawLabelAtAwake = static_cast<bool>(label); }
};

struct Templates : UiTest {
    LogCapture log;
    Templates() {
        // The fixture is built anew for each test, so Holder is registered under the same name
        // again and again within one process. The keys read here are the ones the JSON in these
        // tests may use for a Holder.
        ComponentRegistry::Register<Holder>("Holder", [](Holder& h, TemplateFields& f) {
            f.ReadRef("target", h.target);
            f.ReadRef("label", h.label);
            f.ReadRefs("widgets", h.widgets);
            f.Read("title", h.title);
        });
        // A sheet for the atlas: 64 x 32, two sprites side by side.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        // IMG_SavePNG does not create missing folders, so the directory has to exist before the
        // sheet is written.
        std::filesystem::create_directories(e.resourcesDir() / "ui");
        IMG_SavePNG(s, (e.resourcesDir() / "ui/sheet.png").c_str());
        SDL_FreeSurface(s);
        // The rectangles are x, y, width, height in sheet pixels, so "right" starts at x 32, where
        // "left" ends. Only "left" has a border, which the Sliced sprite in the window template
        // needs.
        e.resourcesDir().Write("ui/common.atlas", R"({"sheet": "ui/sheet", "sprites": {
            "left": {"rect": [0, 0, 32, 32], "border": [8, 8, 8, 8]}, "right": {"rect": [32, 0, 32, 32]}}})");
    }
    // A failed parse comes back as null, so a test that asserts on the result covers parsing and
    // instantiating at once. The local handle to the template is gone when this returns, so
    // callers look only at the created objects.
    engine::GameObject* Instantiate(const std::string& json) {
        auto t = Template::Parse(json, "test");
        return t ? t->Instantiate(e.world(), top) : nullptr;
    }
};

// The Holder on the root refers to Body/Close and Body/Title, which appear only further down in
// the text, so references cannot be resolved while components are being read in order. The widgets
// list asks for Widget and is given a Label and a Sprite, so the lookup has to accept derived
// types. Close is inactive and must still be found.
constexpr const char* kWindow = R"({
  "name": "Window", "layer": 5,
  "components": [{"Panel": {"depth": 28}},
                 {"Holder": {"title": "Fruits", "target": {"ref": "Body/Close"},
                  "label": {"ref": "Body/Title"}, "widgets": [{"ref": "Body/Close"}, {"ref": "Body/Title"}]}}],
  "children": [
    {"name": "Body", "position": [10, 20], "rotation": [0, 0, 90], "scale": [2, 2, 1],
     "children": [
       {"name": "Title", "components": [{"Label": {"text": "你好", "fontSize": 30, "color": "#ff0000"}}]},
       {"name": "Close", "active": false, "tag": "Finish",
        "components": [{"Sprite": {"atlas": "ui/common", "sprite": "left", "type": "Sliced",
                        "width": 80, "height": 40, "pivot": "TopLeft"}},
                       {"BoxCollider": {}}]}]}]})";

TEST_F(Templates, InstantiatesTheTreeWithItsTransformsAndComponents) {
    engine::GameObject* w = Instantiate(kWindow);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->name(), "Window");
    EXPECT_EQ(w->layer(), 5);
    EXPECT_EQ(w->GetComponent<Panel>()->depth(), 28);
    engine::GameObject* body = w->Find("Body");
    EXPECT_EQ(body->transform().localPosition(), glm::vec3(10, 20, 0));
    EXPECT_NEAR(body->transform().localEulerAngles().z, 90, 1e-3f);
    EXPECT_EQ(body->transform().localScale(), glm::vec3(2, 2, 1));
    auto* title = w->Find("Body/Title")->GetComponent<Label>();
    EXPECT_EQ(title->text(), "你好");
    // Six hex digits carry no alpha, and the colour must then come out opaque: ff, 00, 00 becomes
    // 1, 0, 0 with alpha 1.
    EXPECT_EQ(title->color(), (Color{1, 0, 0, 1}));
    // Find has to reach inactive objects too, since Close was created with active set to false.
    engine::GameObject* close = w->Find("Body/Close");
    EXPECT_FALSE(close->activeSelf());
    EXPECT_EQ(close->tag(), "Finish");
    auto* sprite = close->GetComponent<Sprite>();
    EXPECT_EQ(sprite->type(), Sprite::Type::Sliced);
    ASSERT_NE(sprite->sprite(), nullptr);
    EXPECT_EQ(sprite->sprite()->border, glm::ivec4(8));
    EXPECT_EQ(sprite->width(), 80);
    EXPECT_EQ(sprite->pivot(), Pivot::TopLeft);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST_F(Templates, ReferencesResolveByChildPathInsideEachInstance) {
    // One template makes two trees with the same names. A reference resolved once and stored in
    // the template, or looked up from the shared parent, would make both Holders point at the same
    // Close.
    auto tpl = Template::Parse(kWindow, "test");
    engine::GameObject* a = tpl->Instantiate(e.world(), top);
    engine::GameObject* b = tpl->Instantiate(e.world(), top);
    auto* ha = a->GetComponent<Holder>();
    auto* hb = b->GetComponent<Holder>();
    EXPECT_EQ(ha->title, "Fruits");
    EXPECT_EQ(ha->target.Get(), a->Find("Body/Close"));
    EXPECT_EQ(hb->target.Get(), b->Find("Body/Close"));
    EXPECT_EQ(ha->label.Get(), a->Find("Body/Title")->GetComponent<Label>());
    ASSERT_EQ(ha->widgets.size(), 2u);
    EXPECT_EQ(ha->widgets[0].Get(), a->Find("Body/Close")->GetComponent<Sprite>());
    EXPECT_TRUE(ha->sawLabelAtAwake);  // fields are bound before Awake
    // HasPath is asked of the template itself, not of an instance.
    EXPECT_TRUE(tpl->HasPath("Body/Close"));
    EXPECT_FALSE(tpl->HasPath("Body/Open"));
}

TEST_F(Templates, BadPartsAreLeftOutWithOneLineEach) {
    struct Case {
        const char* json;
        const char* logged;
        std::function<void(engine::GameObject*)> check;
    } cases[] = {
        {R"({"name": "A", "components": [{"NoSuchThing": {}}, {"Panel": {"depth": 3}}]})",
         "unknown component type 'NoSuchThing'",
         [](engine::GameObject* go) { EXPECT_EQ(go->GetComponent<Panel>()->depth(), 3); }},
        {R"({"name": "A", "components": [{"Holder": {"target": {"ref": "Missing/Child"}, "title": "x"}}]})",
         "no object at child path 'Missing/Child'",
         [](engine::GameObject* go) {
             // The broken reference leaves its handle empty, but the title that follows it in the
             // same component must still be read.
             EXPECT_FALSE(go->GetComponent<Holder>()->target);
             EXPECT_EQ(go->GetComponent<Holder>()->title, "x");
         }},
        {R"({"name": "A", "components": [{"Holder": {"label": {"ref": ""}}}]})", "no Label on ''",
         [](engine::GameObject* go) { EXPECT_FALSE(go->GetComponent<Holder>()->label); }},
        {R"({"name": "A", "components": [{"Label": {"fontSize": "big", "text": "ok"}}]})",
         "field 'fontSize' should be a whole number",
         [](engine::GameObject* go) {
             // 24 is the size a Label has when no valid fontSize reaches it. The rejected value
             // must not stop the text field after it from being read.
             EXPECT_EQ(go->GetComponent<Label>()->fontSize(), 24);
             EXPECT_EQ(go->GetComponent<Label>()->text(), "ok");
         }},
        {R"({"name": "A", "components": [{"Widget": {"widht": 5}}]})", "unknown field 'widht'",
         [](engine::GameObject* go) { EXPECT_NE(go->GetComponent<Widget>(), nullptr); }},
        {R"({"name": "A", "position": "far", "children": [3, {"name": "B"}]})", "'position' has a value of the wrong kind",
         [](engine::GameObject* go) { EXPECT_NE(go->Find("B"), nullptr); }},
    };
    // Each case has to yield a usable object despite its bad part. The last one also puts a bare 3
    // among the children, and B behind it must still be created.
    for (const Case& c : cases) {
        // Lines from the case before would otherwise count towards this one.
        log.lines.clear();
        auto tpl = Template::Parse(c.json, "bad.tpl");
        ASSERT_NE(tpl, nullptr) << c.json;
        engine::GameObject* first = tpl->Instantiate(e.world(), top);
        // The second instance is made only for the log: a message repeated for every instance
        // would bring the count below to 2.
        tpl->Instantiate(e.world(), top);
        ASSERT_NE(first, nullptr);
        c.check(first);
        EXPECT_EQ(log.Count(c.logged), 1) << c.json << "\n" << (log.lines.empty() ? "" : log.lines.front());
    }
}

TEST_F(Templates, TheDocumentedExampleLoadsAsWritten) {
    std::ifstream in(std::filesystem::path(ACORN_SOURCE_DIR) / "docs/templates.md");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string doc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The opening fence with its newline is 8 characters long, so the JSON begins at start + 8.
    // With start at 100 and the closing fence at 150, the body is the 42 characters from 108 to
    // 149, which is the length 150 - 100 - 8 passed below. The assertion has to come before
    // substr, as a missing fence leaves start at npos.
    const auto start = doc.find("```json\n"), end = doc.find("```", start + 8);
    ASSERT_NE(start, std::string::npos);
    auto tpl = Template::Parse(doc.substr(start + 8, end - start - 8), "docs.tpl");
    ASSERT_NE(tpl, nullptr);
    engine::GameObject* box = tpl->Instantiate(e.world(), top);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Find("Text")->GetComponent<Label>()->text(), "是否退出游戏");
    EXPECT_NE(box->Find("Yes")->GetComponent<Button>(), nullptr);
    // The test resources have no "Common" atlas; nothing else may be wrong.
    for (const auto& line : log.lines) EXPECT_NE(line.find("Common"), std::string::npos) << line;
}

TEST_F(Templates, TextThatIsNoTemplateGivesNothingAndOneLineNamingTheFile) {
    e.resourcesDir().Write("UI/Broken.tpl", R"({"name": "A", "children": [)");
    e.resourcesDir().Write("UI/List.tpl", R"([1, 2])");
    // The brackets balance, so unlike Broken this is well-formed JSON: 100 objects, each inside
    // the children of the one before, around an empty innermost one. List is well-formed as well,
    // but its root is an array instead of an object.
    std::string deep;
    for (int i = 0; i < 100; ++i) deep += R"({"name": "n", "children": [)";
    deep += "{}";
    for (int i = 0; i < 100; ++i) deep += "]}";
    e.resourcesDir().Write("UI/Deep.tpl", deep);
    for (const char* path : {"UI/Broken", "UI/List", "UI/Deep"}) {
        EXPECT_EQ(Template::Load(path), nullptr);
        EXPECT_EQ(Template::Load(path), nullptr);  // asked again: no second line
        // The search text is the path, so the line must name the file that failed. The three paths
        // differ, which is why the log need not be cleared between them.
        EXPECT_EQ(log.Count(path), 1) << path;
    }
}

TEST_F(Templates, LoadsThroughTheResourcesFolderOnceAndCaches) {
    e.resourcesDir().Write("UI/Window.tpl", kWindow);
    auto a = Template::Load("UI/Window");
    ASSERT_NE(a, nullptr);
    // This compares the pointers: the second load must hand back the very same template, not an
    // equal one parsed again.
    EXPECT_EQ(a, Template::Load("UI/Window"));
    EXPECT_NE(a->Instantiate(e.world()), nullptr);
}

TEST_F(Templates, DisabledComponentsStayOffAndInactiveObjectsWake) {
    // The Holder sits on Hidden itself, yet its reference reads "Hidden", because paths start at
    // the template's root and not at the object that holds the component. The Label is listed
    // after the Holder, so it must exist before references are bound.
    engine::GameObject* go = Instantiate(R"({"name": "A", "components": [
        {"Widget": {}}, {"TweenAlpha": {"enabled": false, "from": 1, "to": 0, "duration": 0.1}}],
        "children": [{"name": "Hidden", "active": false,
                      "components": [{"Holder": {"label": {"ref": "Hidden"}}}, {"Label": {}}]}]})");
    // Five times the tween's duration: had the disabled tween run, alpha would have reached 0 by
    // now.
    e.RunSeconds(0.5);
    EXPECT_EQ(go->GetComponent<Widget>()->alpha(), 1.0f);
    EXPECT_FALSE(go->GetComponent<TweenAlpha>()->enabled());
    engine::GameObject* hidden = go->Find("Hidden");
    // Awake waits for this first activation, and the label bound at instantiation must still be in
    // place then.
    hidden->SetActive(true);
    EXPECT_TRUE(hidden->GetComponent<Holder>()->sawLabelAtAwake);
}

TEST_F(Templates, ADerivedTypeGetsItsBaseFieldsFirst) {
    struct Badge : Sprite {
        std::string caption;
    };
    // The last argument names the registered type whose fields Badge takes over. The function here
    // reads only caption; width, atlas and sprite in the JSON below are handled by Sprite's own
    // reader.
    ComponentRegistry::Register<Badge>(
        "Badge", [](Badge& b, TemplateFields& f) { f.Read("caption", b.caption); }, "Sprite");
    engine::GameObject* go = Instantiate(R"({"name": "A", "components": [
        {"Badge": {"caption": "new", "width": 33, "atlas": "ui/common", "sprite": "right"}}]})");
    auto* b = go->GetComponent<Badge>();
    EXPECT_EQ(b->caption, "new");
    EXPECT_EQ(b->width(), 33);
    EXPECT_EQ(b->spriteName(), "right");
    // The name must be that of the derived type, although a Badge is a Sprite as well.
    EXPECT_EQ(ComponentRegistry::NameOf(*b), "Badge");
    // An empty log also shows that fields of the base type are not reported as unknown on the
    // derived one.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

}  // namespace
