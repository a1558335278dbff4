// The runner's widget commands (tap PATH, drag PATH X Y, expect-text PATH
// TEXT, the widget state in dump), on the widget gallery and on small
// screens of their own, through the real input path.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/ScriptRunner.h"
#include "app/WidgetCommands.h"
#include "engine/BoxCollider.h"
#include "engine/Log.h"
#include "support/TestEngine.h"
#include "toolkit/Button.h"
#include "toolkit/Concealed.h"
#include "toolkit/Label.h"
#include "toolkit/Sprite.h"
#include "toolkit/UIRoot.h"
#include "toolkit/gallery/Gallery.h"

namespace {

// Returns an empty string when the file cannot be opened, so callers have to check for that
// themselves.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
// again. `from` must not be empty, because an empty string is found at each position.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

// Holds no engine, unlike the Runner fixture: each test, or each row of a table, makes its own and
// passes it to Run.
class WidgetCommands : public testing::Test {
protected:
    WidgetCommands() { engine::Log::SetStderrEnabled(false); }
    // Runs the script to its end (which quits that engine for good).
    int Run(const std::string& script, testsupport::TestEngine& e) {
        app::ScriptRunner r(e.engine());
        // Has to come before LoadText, which checks the command names up front: without it "tap"
        // and "expect-text" would be refused as unknown.
        app::AddWidgetCommands(r);
        if (!r.LoadText(script, "test.script")) {
            error = r.error();
            return r.exitCode();
        }
        r.Start();
        // The frame limit ends the run even if the script never does.
        e.engine().Run(900);
        error = r.error();
        // The runner's code if a command failed, else the one the engine quit with.
        return r.failed() ? r.exitCode() : e.engine().exitCode();
    }
    std::string error;
};

// The steps live in a script file. The test points its two output files into the temporary data
// folder, runs it, and then checks the state the tour leaves behind in the dump and the picture.
TEST_F(WidgetCommands, TheGalleryTourTapsDragsAndReadsEveryKindOfWidget) {
    testsupport::TestEngine te{{.sdl = true}};
    ASSERT_NE(toolkit::BuildGallery(te.world()), nullptr);
    std::string script = ReadAll(std::filesystem::path(ACORN_SOURCE_DIR) / "tests/app/scripts/gallery_tour.txt");
    // Catches a script that was not found, as ReadAll gives an empty text for it.
    ASSERT_FALSE(script.empty());
    const auto dump = te.dataDir() / "gallery.json", shot = te.dataDir() / "gallery.png";
    // The leading space makes the pattern match a separate argument. It also keeps the new path,
    // where "gallery.json" follows a slash, from matching.
    ReplaceAll(script, " gallery.json", std::string(" ").append(dump.string()));
    ReplaceAll(script, " gallery.png", std::string(" ").append(shot.string()));
    ASSERT_EQ(Run(script, te), 0) << error;

    // The dump holds each active object's widget state.
    auto doc = nlohmann::json::parse(std::ifstream(dump));
    // Gives a copy of the object, or a null value when no object has that path; the check for the
    // closed popup further down relies on that null.
    auto find = [&](const std::string& path) {
        for (const auto& o : doc["objects"])
            if (o["path"] == path) return o;
        return nlohmann::json();
    };
    // The first component of that kind, or null when the object has none.
    auto component = [&](const nlohmann::json& o, const std::string& kind) {
        for (const auto& c : o["components"])
            if (c["kind"] == kind) return c;
        return nlohmann::json();
    };
    auto status = component(find("Gallery/Status"), "Label");
    EXPECT_EQ(status["text"], "chose 是");
    auto play = component(find("Gallery/Cards/Buttons/Play"), "Sprite");
    EXPECT_EQ(play["sprite"], "button");
    EXPECT_TRUE(play.contains("depth") && play.contains("alpha") && play.contains("panel")) << play.dump();
    EXPECT_TRUE(find("Gallery/Cards/Buttons/Play").contains("rect"));
    EXPECT_EQ(component(find("Gallery/Cards/Sliders/VolumeCaption"), "Label")["text"], "volume 100%");
    EXPECT_TRUE(find("Gallery/PopupList:Language").is_null()) << "the popup closed after the choice";

    // Loading the picture proves that the screenshot is a readable image and not just a file of
    // the right name.
    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 1280);
    SDL_FreeSurface(picture);
}

TEST_F(WidgetCommands, FailuresNameTheLineAndWhatWasFound) {
    // `error` is compared as the start of the message. In the last row it is empty and matches
    // anything, so there the code 0 is the real check. The second row shows that expect-text takes
    // the rest of the line, spaces included, as the expected text and compares it whole. The
    // camera row tells an object without a label from a path with no widget.
    struct Row {
        std::string script;
        int code;
        std::string error;
    } rows[] = {
        {"frames 1\ntap UIRoot/Nothing\n", 3, "test.script:2: no widget at 'UIRoot/Nothing'"},
        {"expect-text UIRoot/Button Hello there\n", 3,
         "test.script:1: 'UIRoot/Button' shows \"Hello\", expected \"Hello there\""},
        {"expect-text UIRoot/Camera Hello\n", 3, "test.script:1: no label at 'UIRoot/Camera'"},
        {"drag UIRoot/Button 10 far\n", 3, "test.script:1: drag: 'far' is not a number"},
        {"drag UIRoot/Nothing 10 10\n", 3, "test.script:1: no widget at 'UIRoot/Nothing'"},
        {"tap UIRoot/Hidden\n", 3, "test.script:1: no widget at 'UIRoot/Hidden'"},  // inactive
        {"expect-text UIRoot/Button Hello\ntap UIRoot/Button\n", 0, ""},
    };
    for (const Row& row : rows) {
        // A fresh engine for each row, because Run quits the one it is given.
        testsupport::TestEngine e{{.sdl = true}};
        auto* root = toolkit::UIRoot::Create(e.world());
        for (const char* name : {"Button", "Hidden"}) {
            engine::GameObject* go = e.world().CreateGameObject(name, &root->gameObject());
            auto* label = go->AddComponent<toolkit::Label>();
            label->SetText("Hello");
            go->AddComponent<engine::BoxCollider>();
            // Comes after the text is set and the collider added, so that there is a size to take
            // and a collider to give it to.
            label->ResizeCollider();
        }
        // "Hidden" is built exactly like "Button", so being inactive is the one thing that can
        // make its tap fail.
        e.world().Find("UIRoot/Hidden")->SetActive(false);
        EXPECT_EQ(Run(row.script, e), row.code) << row.script;
        EXPECT_EQ(error.rfind(row.error, 0), 0u) << row.script << " gave: " << error;
    }
}

TEST_F(WidgetCommands, ATapLandsOnWhatCoversTheWidget) {
    testsupport::TestEngine te{{.sdl = true}};
    auto* root = toolkit::UIRoot::Create(te.world());
    int below = 0, mask = 0;
    // Makes a clickable label under the root. No position is set, so the two widgets lie over each
    // other and depth decides which is in front. `clicks` is captured by reference and must live
    // as long as the button can be clicked.
    auto add = [&](const std::string& name, int depth, int& clicks) {
        engine::GameObject* go = te.world().CreateGameObject(name, &root->gameObject());
        auto* w = go->AddComponent<toolkit::Label>();
        w->SetText(name);
        w->SetDepth(depth);
        go->AddComponent<engine::BoxCollider>();
        w->ResizeCollider();
        go->AddComponent<toolkit::Button>()->onClick.Add([&clicks] { ++clicks; });
        return go;
    };
    add("Below", 1, below);
    engine::GameObject* cover = add("Mask", 5, mask);
    cover->GetComponent<toolkit::Label>()->SetText("A mask wider than the button below");
    // The command names Below, but the tap goes through the real input path at that widget's
    // place. The mask in front, depth 5 against 1, takes the click, just as it would for a finger.
    EXPECT_EQ(Run("frames 1\ntap UIRoot/Below\nframes 1\n", te), 0) << error;
    EXPECT_EQ(below, 0);
    EXPECT_EQ(mask, 1);
}

// A program playing from the dump knows no more than the child: what is
// inactive, fully transparent or under an enabled Concealed shows no
// picture and no text, and expect-text cannot read it either.
TEST_F(WidgetCommands, TheDumpShowsNothingAChildCannotSee) {
    testsupport::TestEngine te{{.sdl = true}};
    auto* root = toolkit::UIRoot::Create(te.world());
    // Sprite first, then Label: the checks below read them as components 0 and 1, so the order
    // matters. Both texts carry the object's name, which lets a leak be found by searching the
    // dump.
    auto add = [&](const std::string& name, engine::GameObject* parent) {
        engine::GameObject* go = te.world().CreateGameObject(name, parent);
        go->AddComponent<toolkit::Sprite>()->SetSpriteName("fruit_" + name);
        go->AddComponent<toolkit::Label>()->SetText("says " + name);
        return go;
    };
    engine::GameObject* ui = &root->gameObject();
    add("Shown", ui);
    add("Off", ui)->SetActive(false);
    // Only the sprite is made transparent and the label keeps its alpha, so this object does not
    // fit the table and gets its own check at the end.
    add("Clear", ui)->GetComponent<toolkit::Sprite>()->SetAlpha(0);
    engine::GameObject* card = add("Card", ui);
    // Hides the card itself and also what lies under it, which is why "Face" needs no component of
    // its own.
    card->AddComponent<toolkit::Concealed>();
    add("Face", card);
    engine::GameObject* upCard = add("UpCard", ui);
    // A disabled one hides nothing; the up card must read like the plain "Shown".
    upCard->AddComponent<toolkit::Concealed>()->SetEnabled(false);

    const auto dump = te.dataDir() / "seen.json";
    ASSERT_EQ(Run("frames 1\ndump " + dump.string() + "\n", te), 0) << error;
    auto doc = nlohmann::json::parse(std::ifstream(dump));
    std::map<std::string, nlohmann::json> byPath;
    for (const auto& o : doc["objects"]) byPath[o["path"]] = o;

    // `active` decides whether the object has a rect, `seen` whether its picture and text are
    // given. An inactive object is still listed, with neither.
    struct Row {
        const char* path;
        bool active, seen;
    };
    for (Row row : {Row{"UIRoot/Shown", true, true}, Row{"UIRoot/Off", false, false},
                    Row{"UIRoot/Card", true, false}, Row{"UIRoot/Card/Face", true, false},
                    Row{"UIRoot/UpCard", true, true}}) {
        ASSERT_TRUE(byPath.count(row.path)) << row.path << " is listed, seen or not";
        const auto& o = byPath[row.path];
        EXPECT_EQ(o["active"], row.active) << row.path;
        EXPECT_EQ(o.contains("rect"), row.active) << row.path;
        const auto& sprite = o["components"][0];
        const auto& label = o["components"][1];
        EXPECT_EQ(sprite["kind"], "Sprite") << row.path;
        EXPECT_EQ(label["kind"], "Label") << row.path;
        // The part after the last slash, "Face" for "UIRoot/Card/Face", which is the name `add`
        // put into the texts.
        const std::string leaf = std::string(row.path).substr(std::string(row.path).rfind('/') + 1);
        if (row.seen) {
            EXPECT_EQ(sprite["sprite"], "fruit_" + leaf);
            EXPECT_EQ(label["text"], "says " + leaf);
        } else {
            EXPECT_FALSE(sprite.contains("sprite")) << row.path;
            // The flag checked next is true for the concealed card, which is active. The inactive
            // "Off" may lack it, and value() then yields false.
            EXPECT_FALSE(label.contains("text")) << row.path;
            // Seen to exist but hidden, where it is active; nothing more where not.
            EXPECT_EQ(label.value("hidden", false), row.active) << row.path;
        }
    }
    EXPECT_EQ(byPath["UIRoot/Clear"]["components"][0]["hidden"], true) << "drawn fully transparent";
    // Searches the whole document, so the name would be found in whatever field it slipped out.
    EXPECT_EQ(doc.dump().find("fruit_Face"), std::string::npos);
    EXPECT_EQ(doc.dump().find("says Off"), std::string::npos);
}

TEST_F(WidgetCommands, ExpectTextReadsOnlyWhatCanBeSeen) {
    testsupport::TestEngine again{{.sdl = true}};
    auto* root2 = toolkit::UIRoot::Create(again.world());
    engine::GameObject* card2 = again.world().CreateGameObject("Card", &root2->gameObject());
    card2->AddComponent<toolkit::Concealed>();
    // The label holds exactly the text the script expects, so only the concealed parent can make
    // the command fail.
    again.world().CreateGameObject("Face", card2)->AddComponent<toolkit::Label>()->SetText("Apple");
    EXPECT_EQ(Run("expect-text UIRoot/Card/Face Apple\n", again), 3);
    EXPECT_EQ(error, "test.script:1: the label at 'UIRoot/Card/Face' cannot be seen");
}

}  // namespace
