/*
 * Runs a resource loader against a temporary folder that is built afresh for each test, and checks
 * path lookup, refusal, caching, logging and asynchronous loading. The fixture owns the log
 * capture, the folder, the loader and an audio device; tests add files or register a parser as
 * they need, then compare the returned handles and the number of logged problems. An equal handle
 * stands for a cache hit, and for registered types the parser's own counter confirms it.
 * Asynchronous requests stay open until the test calls Poll.
 */
#include "engine/ResourceLoader.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Audio.h"
#include "engine/Texture.h"
#include "support/AudioFiles.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using engine::ResourceLoader;
using Kind = engine::ResourceLoader::Kind;
namespace fs = std::filesystem;

// The parser registered below fills this with both of its arguments, so a test can check them. The
// path is the resource name, such as UI/Window, without the extension that was found.
struct Template {
    std::string text;
    std::string path;
};

// A resources root with one file of each kind, plus a secret beside it.
class ResourceLoaderTest : public ::testing::Test {
protected:
    // The loader member already exists when this body runs, so these files are found only because
    // it looks them up at load time. The two song files hold just a few letters: they are
    // resolved, never decoded.
    ResourceLoaderTest() {
        dir.Write("outside.txt", "secret");
        dir.Write("res/setup.txt", "debug=0");
        dir.Write("res/both.txt", "txt wins");
        dir.Write("res/both.json", "{}");
        dir.Write("res/music/song.ogg", "OggS");
        dir.Write("res/music/song.flac", "fLaC");
        dir.Write("res/table/fruit.json", "{\"apple\":1}");
        dir.Write("res/bom.txt", "\xEF\xBB\xBFhello");
        dir.Write("res/UI/Window.tpl", "window template");
        dir.Write("res/UI/Broken.tpl", "throw");
        dir.Write("res/pics/star.svg",
                  "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='2'><rect width='4' height='2'/></svg>");
        // This has to follow the star.svg write, since IMG_SavePNG does not create the pics
        // folder. A later test reads the width of 3 back.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 3, 32, SDL_PIXELFORMAT_RGBA32);
        IMG_SavePNG(s, (root / "pics/apple.png").c_str());
        SDL_FreeSurface(s);
        // WriteWav opens a plain output stream, which does not create missing folders either.
        fs::create_directories(root / "sound");
        testsupport::WriteWav(root / "sound/tone.wav", 0.25);
        device.Open(true);
        // Last step of the setup, so each test counts its log lines from zero.
        log.Clear();
    }

    // Called by the tests that need it, which leaves the unregistered state open to testing. The
    // count goes up before the text is looked at, so failed parses count too: the text "throw"
    // raises, an empty text gives a null pointer, and anything else gives an object.
    void RegisterTemplates() {
        loader.RegisterType<Template>({".tpl", ".json"}, [this](const std::string& text, const std::string& path) {
            ++parses;
            if (text == "throw") throw std::runtime_error("bad template");
            if (text.empty()) return std::shared_ptr<Template>();
            return std::make_shared<Template>(Template{text, path});
        });
    }

    // Declared first, so it is built before the loader and destroyed after it; lines logged while
    // the other members come and go are captured as well.
    testsupport::LogCapture log;
    testsupport::TempDir dir{"acorn-res"};
    fs::path root = dir / "res";
    ResourceLoader loader{root};  // its "no folder" line is cleared below
    engine::AudioDevice device;
    int parses = 0;
};

// A texture path gets its extension from the loader and has no bare-name fallback, so
// pics/apple.png finds nothing although the file exists. Text does have that fallback, which is
// how setup.txt is found.
TEST_F(ResourceLoaderTest, EachKindTriesItsExtensionsInOrder) {
    struct Case {
        const char* path;
        Kind kind;
        const char* found;  // relative to the root; nullptr: none
    } cases[] = {
        {"setup", Kind::Text, "setup.txt"},
        {"setup.txt", Kind::Text, "setup.txt"},  // the empty extension comes last
        {"both", Kind::Text, "both.txt"},
        {"table/fruit", Kind::Text, "table/fruit.json"},
        {"pics/apple", Kind::Texture, "pics/apple.png"},
        {"pics/star", Kind::Texture, "pics/star.svg"},
        {"pics/apple.png", Kind::Texture, nullptr},
        {"sound/tone", Kind::Audio, "sound/tone.wav"},
        {"music/song", Kind::Audio, "music/song.flac"},  // an older Ogg of the same name loses
        {"sound/tone", Kind::Text, nullptr},
        {"table", Kind::Text, nullptr},  // a folder is not a file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto found = loader.Resolve(c.path, c.kind);
        if (c.found) {
            ASSERT_TRUE(found);
            EXPECT_EQ(*found, root / c.found);
        } else {
            EXPECT_FALSE(found);
        }
    }
    // Resolve is a silent query: even the three rows without a match leave no line. Reporting
    // belongs to the Load calls.
    EXPECT_EQ(log.Count(), 0u) << log.All();
}

// Backslashes count as separators, so both spellings of a climb are refused. A path may not rise
// above the root at any point: in a/../../x the first step up cancels a and the second leaves the
// root. A path with nothing left, such as "." or the empty one, is refused too.
TEST_F(ResourceLoaderTest, PathsAreNormalisedAndThoseLeavingTheRootRefused) {
    struct Case {
        const char* path;
        const char* normal;  // nullptr: refused
    } cases[] = {
        {"a/b", "a/b"},          {"a\\b", "a/b"},          {"./a//b/", "a/b"},   {"../outside", nullptr},
        {"a/../../x", nullptr},  {"..\\outside", nullptr}, {"/etc/hostname", nullptr},
        {"\\etc", nullptr},      {"C:/x", nullptr},        {"", nullptr},        {".", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto normal = ResourceLoader::Normalize(c.path);
        if (c.normal) {
            ASSERT_TRUE(normal);
            EXPECT_EQ(*normal, c.normal);
        } else {
            EXPECT_FALSE(normal);
        }
    }
    // The file outside.txt really exists beside the root, so an empty answer here means refusal
    // and not mere absence.
    EXPECT_FALSE(loader.LoadText("../outside"));
    EXPECT_FALSE(loader.LoadText("../outside"));
    EXPECT_FALSE(loader.LoadBytes("../outside.txt"));
    EXPECT_EQ(loader.LoadTexture("/etc/passwd"), nullptr);
    EXPECT_EQ(log.Problems(), 3u) << log.All();  // one line per refused path, not per call
}

// The file holds three mark bytes and five letters: text loading gives back the 5 letters, byte
// loading all 8 bytes.
TEST_F(ResourceLoaderTest, TextDropsAByteOrderMarkAndBytesAreAsStored) {
    EXPECT_EQ(loader.LoadText("setup"), "debug=0");
    EXPECT_EQ(loader.LoadText("bom"), "hello");
    auto bytes = loader.LoadBytes("bom");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 8u);
}

// The tally is one for pear, one for the clip and one for nothing, although pear and nothing are
// each asked for twice.
TEST_F(ResourceLoaderTest, AMissingPathIsLoggedOncePerName) {
    EXPECT_EQ(loader.LoadTexture("pics/pear"), nullptr);
    EXPECT_EQ(loader.LoadTexture("pics/pear"), nullptr);
    EXPECT_EQ(log.Problems(), 1u) << log.All();
    EXPECT_EQ(loader.LoadAudio("sound/none", device), nullptr);
    EXPECT_FALSE(loader.LoadText("nothing"));
    EXPECT_FALSE(loader.LoadText("nothing"));
    EXPECT_EQ(log.Problems(), 3u) << log.All();
}

// A picture that cannot be used (here: not an image at all) is refused
// once; asking again costs and logs nothing until the file changes.
TEST_F(ResourceLoaderTest, AnUndecodablePictureIsTriedAgainOnlyOnceItChanges) {
    dir.Write("res/pics/broken.png", "not a picture");
    EXPECT_EQ(loader.LoadTexture("pics/broken"), nullptr);
    EXPECT_EQ(loader.LoadTexture("pics/broken"), nullptr);
    EXPECT_EQ(log.Problems(), 1u) << log.All();
    fs::copy_file(root / "pics/apple.png", root / "pics/broken.png", fs::copy_options::overwrite_existing);
    auto texture = loader.LoadTexture("pics/broken");
    ASSERT_NE(texture, nullptr) << log.All();
    // 3 is the width of apple.png, so the new content was decoded and the earlier failure did not
    // stick.
    EXPECT_EQ(texture->Width(), 3);
}

TEST_F(ResourceLoaderTest, TexturesAndClipsAreCachedUntilUnloaded) {
    auto apple = loader.LoadTexture("pics/apple");
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->name, "pics/apple");
    // The doubled slash is normalised before the cache is searched, so both spellings share one
    // entry.
    EXPECT_EQ(loader.LoadTexture("pics//apple"), apple);
    auto star = loader.LoadTexture("pics/star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->Width(), 4);

    auto tone = loader.LoadAudio("sound/tone", device);
    ASSERT_NE(tone, nullptr);
    EXPECT_NEAR(tone->Length(), 0.25, 0.01);
    EXPECT_EQ(loader.LoadAudio("sound/tone", device), tone);

    // The old handle is still held here, so the reloaded texture cannot land on the same address
    // and the inequality is meaningful. The star stays cached, which shows that only the named
    // entry was dropped.
    loader.Unload("pics/apple");
    EXPECT_NE(loader.LoadTexture("pics/apple"), apple);
    EXPECT_EQ(loader.LoadTexture("pics/star"), star);
    // One call empties the picture and the clip caches alike.
    loader.UnloadAll();
    EXPECT_NE(loader.LoadTexture("pics/star"), star);
    EXPECT_NE(loader.LoadAudio("sound/tone", device), tone);
}

TEST_F(ResourceLoaderTest, RegisteredTypesAreParsedOnceAndCached) {
    // With no parser registered for the type, the request gives null and one logged problem
    // instead of an exception.
    EXPECT_EQ(loader.Load<Template>("UI/Window"), nullptr);  // not registered yet
    EXPECT_EQ(log.Problems(), 1u) << log.All();

    RegisterTemplates();
    auto window = loader.Load<Template>("UI/Window");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->text, "window template");
    EXPECT_EQ(window->path, "UI/Window");
    EXPECT_EQ(loader.Load<Template>("UI/Window"), window);
    EXPECT_EQ(parses, 1);

    // The exception stops inside the loader: the caller sees null and the message goes to the log.
    EXPECT_EQ(loader.Load<Template>("UI/Broken"), nullptr);  // the parser threw
    EXPECT_TRUE(log.Contains("bad template")) << log.All();
    EXPECT_NE(loader.Load<Template>("table/fruit"), nullptr);  // second extension
    EXPECT_EQ(loader.Load<Template>("UI/Missing"), nullptr);

    loader.Unload("UI/Window");
    EXPECT_NE(loader.Load<Template>("UI/Window"), window);
}

TEST_F(ResourceLoaderTest, AsyncLoadsFinishOnTheNextPoll) {
    RegisterTemplates();
    int completions = 0;
    auto text = loader.AsyncLoad<std::string>("setup");
    auto texture = loader.AsyncLoad<engine::Texture>("pics/apple");
    auto clip = loader.AsyncLoadAudio("sound/tone", device);
    auto missing = loader.AsyncLoad<engine::Texture>("pics/none");
    // Lives outside the callback because the callback stores the second request here; it and the
    // counter are captured by reference and must outlast both Polls.
    std::shared_ptr<engine::ResourceRequest<Template>> chained;
    auto tpl = loader.AsyncLoad<Template>("UI/Window", [&](const engine::ResourceRequest<Template>& r) {
        ++completions;
        EXPECT_TRUE(r.isDone);
        chained = loader.AsyncLoad<Template>("table/fruit", [&](const auto&) { ++completions; });
    });
    EXPECT_FALSE(text->isDone);
    EXPECT_EQ(text->progress, 0.0f);
    // Text, texture, clip, the missing picture and the template are all queued; nothing has been
    // finished yet.
    EXPECT_EQ(loader.PendingLoads(), 5u);

    loader.Poll();
    for (bool done : {text->isDone, texture->isDone, clip->isDone, missing->isDone, tpl->isDone}) EXPECT_TRUE(done);
    EXPECT_EQ(text->progress, 1.0f);
    ASSERT_TRUE(text->result);
    EXPECT_EQ(*text->result, "debug=0");
    EXPECT_NE(texture->result, nullptr);
    EXPECT_NE(clip->result, nullptr);
    // A failed load still completes: isDone is set and only the result is null, so a caller has to
    // check both.
    EXPECT_EQ(missing->result, nullptr);
    EXPECT_EQ(tpl->result->text, "window template");
    EXPECT_EQ(completions, 1);
    ASSERT_TRUE(chained);
    EXPECT_FALSE(chained->isDone);  // asked for during the Poll: finishes on the next

    loader.Poll();
    EXPECT_TRUE(chained->isDone);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(loader.PendingLoads(), 0u);
}

}  // namespace
