/*
 * Renders the app's sounds, voices, music and pictures and writes them with the catalogues that
 * map ids to files. Generate loads the source tables, queues one job per asset in a pool and runs
 * them; each job writes its file, records it in the shared Context and adds its catalogue entry.
 * Atlases, templates and hand-written files are entered after the jobs have succeeded, then the
 * catalogues are written, since they need all entries. Last, files of the previous run that were
 * not made again are removed and the new list is stored. A run limited to chosen assets stops
 * before these closing steps.
 */
#include "Generator.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "art/ArtManifest.h"
#include "art/Families.h"
#include "audio/Effects.h"
#include "audio/Music.h"
#include "audio/FlacEncoder.h"
#include "audio/SpokenLines.h"
#include "audio/Voices.h"
#include "audio/WavFile.h"
#include "catalogue/Catalogue.h"
#include "picture/Fonts.h"
#include "picture/LibrariesOpen.h"
#include "util/Files.h"
#include "util/JobPool.h"
#include "util/Process.h"

namespace assetgen {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

// Parse errors do not name the file, so the path is put in front before the error goes on to
// Generate.
ordered_json ReadJson(const fs::path& file) {
  try {
    return ordered_json::parse(ReadTextFile(file));
  } catch (const std::exception& e) {
    throw std::runtime_error(file.string() + ": " + e.what());
  }
}

// What the run made, for the file list, the summary and the report.
class Outputs {
 public:
  // Called from pool jobs, hence the lock. The set drops repeats and keeps the paths sorted, which
  // makes the written list stable from run to run.
  void Add(const std::string& rel) {
    std::lock_guard lock(m_);
    files_.insert(rel);
  }
  void AddVoice(const std::string& rel, double seconds) {
    std::lock_guard lock(m_);
    voices_.emplace_back(seconds, rel);
  }
  std::set<std::string> Files() const {
    std::lock_guard lock(m_);
    return files_;
  }
  // Sorts a copy, by length first, so the front is the shortest clip and the back the longest; the
  // summary relies on that.
  std::vector<std::pair<double, std::string>> Voices() const {
    std::lock_guard lock(m_);
    auto v = voices_;
    std::sort(v.begin(), v.end());
    return v;
  }

 private:
  mutable std::mutex m_;
  std::set<std::string> files_;
  std::vector<std::pair<double, std::string>> voices_;
};

// Shared by reference with all jobs, so it must outlive the pool. Jobs add to the catalogue as
// well as to outputs, so both have to bear calls from several workers.
struct Context {
  const GeneratorOptions& opt;
  Catalogue catalogue;
  Outputs outputs;
};

// Recording the path matters as much as writing it: RemoveStale deletes a previously listed file
// that this run did not record.
void WriteAsset(Context& ctx, const std::string& rel, std::string_view bytes) {
  WriteFileIfChanged(ctx.opt.outRoot / rel, bytes);
  ctx.outputs.Add(rel);
}

// Name-form window templates: the id the windows ask for, and where their
// template lies in the resources root.
const std::vector<std::pair<std::string, std::string>>& TemplateNames() {
  static const std::vector<std::pair<std::string, std::string>> names = {
      {"ShuCandyWindow", "数糖果"},         {"ShuFingerWindow", "数手指"},
      {"KownNumberWindow", "识数字"},       {"KownNumberShowWindow", "识数字详情"},
      {"MiddleNumberWindow", "中间数"},     {"AddWindow", "学加法"},
      {"SubWindow", "学减法"},              {"NumberPuzzleWindow", "数字拼图"},
      {"LinkNumberWindow", "数字连线"},     {"PianoWindow", "弹钢琴"},
      {"XyPianoWindow", "敲木琴"},          {"CommonNextWindow", "继续窗口"},
  };
  return names;
}

// Hand-written files listed in the catalogue, with their fixed ids.
struct HandWritten {
  long id;
  const char* category;
  const char* path;
  const char* desc;
};
// The ids are fixed by hand, so a new row needs an unused one; moving rows does not change them.
const std::vector<HandWritten>& HandWrittenFiles() {
  static const std::vector<HandWritten> files = {
      {50100001, "text", "setup.txt", "设置文件"},
      {50100002, "text", "absSetting.txt", "视频广告设置"},
      {50100003, "text", "LinkPoint/models.txt", "连线图模型"},
      {50100004, "text", "table/InterpolateNew.txt", "推荐应用列表"},
      {50200001, "table", "table/fruit.txt", "水果表"},
      {50200002, "table", "table/gameClassify.txt", "游戏列表"},
      {50200003, "table", "table/language.txt", "多语言文本"},
      {50200004, "table", "table/paramSetting.txt", "参数表"},
      {50200005, "table", "table/planeAsset.txt", "拖水果配对表"},
      {50200006, "table", "table/piano.txt", "钢琴曲谱"},
      {50200007, "table", "table/game_tip.txt", "游戏小贴士"},
      {50200008, "table", "table/achievement.txt", "成就表"},
  };
  return files;
}

// The job name is the path without its suffix, which is also how an asset is chosen in opt.only.
void AddPictureJobs(Context& ctx, JobPool& pool, std::vector<PictureJob> jobs) {
  for (auto& j : jobs) {
    // The job runs after this loop has ended, so j is copied into it; ctx lives until the pool is
    // done and can be a reference.
    pool.Add(j.path, [&ctx, j] {
      Image img = j.draw();
      std::string rel = j.path + (j.jpeg ? ".jpg" : ".png");
      if (j.jpeg) img.SaveJpeg(ctx.opt.outRoot / rel, 92);
      else img.SavePng(ctx.opt.outRoot / rel);
      ctx.outputs.Add(rel);
      // A picture without an id is still written and listed, but gets no catalogue entry of its
      // own.
      if (j.id)
        ctx.catalogue.Add(j.mainCatalogue ? CatalogueFile::Main : CatalogueFile::Extends, "texture",
                          {std::to_string(*j.id), *j.id, j.desc, rel});
    });
  }
}

void AddVoiceJob(Context& ctx, JobPool& pool, std::string rel, long id, CatalogueFile file, std::string desc,
                 std::string text, VoiceLanguage lang, SpeechKind kind) {
  // The job name drops the suffix, as for pictures: "number/se/<folder>/30+.wav" is queued as
  // "number/se/<folder>/30+". The clip's length is recorded for the summary.
  pool.Add(rel.substr(0, rel.rfind('.')), [&ctx, rel, id, file, desc, text, lang, kind] {
    Pcm pcm = Speak(text, lang, kind);
    WriteAsset(ctx, rel, EncodeWav16(pcm));
    ctx.outputs.AddVoice(rel, pcm.Seconds());
    ctx.catalogue.Add(file, "voice", {std::to_string(id), id, desc, rel});
  });
}

// How a text is said, when espeak-ng's reading of the characters is wrong.
std::string Pronounced(const ordered_json& pronounce, const char* lang, const std::string& text) {
  // Both levels are checked before indexing, because reading an absent key from a const json
  // object is undefined. Text without an override is spoken as written.
  if (pronounce.contains(lang) && pronounce[lang].contains(text)) return pronounce[lang][text].get<std::string>();
  return text;
}

// The three arrays run in parallel, so langs, nameBase and column must keep the same order. A
// fruit's voice id is its language's base plus the fruit's id: fruit 5 in Cantonese gets 40300005.
void AddVoiceJobs(Context& ctx, JobPool& pool, const ordered_json& fruits, const ordered_json& pronounce) {
  const VoiceLanguage langs[] = {VoiceLanguage::Mandarin, VoiceLanguage::Cantonese, VoiceLanguage::English};
  const long nameBase[] = {40200000, 40300000, 40400000};
  const char* column[] = {"str_desc_cn", "str_desc_yue", "str_desc_en"};
  for (const auto& [key, row] : fruits.items()) {
    int id = row.at("int_id").get<int>();
    for (int l = 0; l < 3; ++l) {
      std::string text = row.at(column[l]).get<std::string>();
      std::string rel = std::string("voice/") + NumberFolder(langs[l]) + "/" + std::to_string(id) + ".wav";
      // The catalogue keeps the table's own text as description; just the spoken text goes through
      // the overrides.
      AddVoiceJob(ctx, pool, rel, nameBase[l] + id, CatalogueFile::Main, text,
                  Pronounced(pronounce, NumberFolder(langs[l]), text), langs[l], SpeechKind::Name);
    }
  }
  // Number words: 0 to 30, the tens to 100, and the tens' joining forms.
  for (int l = 0; l < 3; ++l) {
    // Each language has a block of 10000 ids and joining forms sit 1000 higher: 30 in the first
    // language is 40510030, its joining form 40511030. Numbers reach 100, so the two ranges do not
    // meet.
    long base = 40510000 + 10000L * l;
    auto say = [&](int n, bool joining) {
      std::string name = std::to_string(n) + (joining ? "+" : "");
      std::string rel = std::string("number/se/") + NumberFolder(langs[l]) + "/" + name + ".wav";
      std::string words = NumberWords(n, langs[l]);
      AddVoiceJob(ctx, pool, rel, base + n + (joining ? 1000 : 0), CatalogueFile::Extends, "数字 " + name, words,
                  langs[l], joining ? SpeechKind::Joining : SpeechKind::Number);
    };
    // The plain words end at 30 here, so the tens go on from 40. Joining forms start at 30, and
    // their files carry a "+" to keep them apart from the plain ones. That makes 31 + 7 + 7 = 45
    // clips per language.
    for (int n = 0; n <= 30; ++n) say(n, false);
    for (int n = 40; n <= 100; n += 10) say(n, false);
    for (int n = 30; n <= 90; n += 10) say(n, true);
  }
  // Praise, try-again, the games' prompts and the rest warning.
  for (const SpokenLine& line : SpokenLines())
    AddVoiceJob(ctx, pool, line.file, line.assetId, CatalogueFile::Main, line.desc, line.text, line.lang, line.kind);
}

// The smallest files (5.8 MB for the four tracks, 5 % under level 5); decoding
// costs the same at every level and encoding is a fraction of rendering.
constexpr unsigned kMusicFlacLevel = 8;

void AddSoundJobs(Context& ctx, JobPool& pool) {
  for (const auto& e : EffectList()) {
    pool.Add("sound/" + e.file, [&ctx, e] {
      std::string rel = "sound/" + e.file + ".wav";
      WriteAsset(ctx, rel, EncodeWav16(RenderEffect(e.soundType)));
      // The sound type doubles as the id offset, so changing an effect's type changes its
      // catalogue id.
      long id = 40100000 + e.soundType;
      ctx.catalogue.Add(CatalogueFile::Main, "sound", {std::to_string(id), id, e.name, rel});
    });
  }
  static const char* solfege[] = {"Do", "Re", "Mi", "Fa", "Sol", "La", "Si", "Do+"};
  // Notes count from 1 while solfege counts from 0, hence n - 1; note 8 is the upper "Do+". Piano
  // ids run from 40100908 to 40100915 and xylophone ids from 40600001 to 40600008.
  for (int n = 1; n <= 8; ++n) {
    pool.Add("sound/piano/" + std::to_string(n), [&ctx, n] {
      std::string rel = "sound/piano/" + std::to_string(n) + ".wav";
      WriteAsset(ctx, rel, EncodeWav16(RenderPianoNote(n)));
      long id = 40100907 + n;
      ctx.catalogue.Add(CatalogueFile::Main, "sound", {std::to_string(id), id, std::string("钢琴 ") + solfege[n - 1], rel});
    });
    pool.Add("xyPiano/se/" + std::to_string(n), [&ctx, n] {
      std::string rel = "xyPiano/se/" + std::to_string(n) + ".wav";
      WriteAsset(ctx, rel, EncodeWav16(RenderXylophoneNote(n)));
      long id = 40600000 + n;
      ctx.catalogue.Add(CatalogueFile::Extends, "sound", {std::to_string(id), id, std::string("木琴 ") + solfege[n - 1], rel});
    });
  }
  for (const auto& t : MusicTracks()) {
    pool.Add("music/" + t.file, [&ctx, t] {
      std::string rel = "music/" + t.file + ".flac";
      WriteAsset(ctx, rel, EncodeFlac16(RenderMusic(t.assetId), kMusicFlacLevel));
      ctx.catalogue.Add(CatalogueFile::Main, "music", {std::to_string(t.assetId), t.assetId, t.title, rel});
    });
  }
}

// Runs before any work so that a missing speech tool stops the run at once, instead of failing
// each voice job in turn.
void CheckTools() {
  for (const char* tool : {"espeak-ng"}) {
    ProcessResult r;
    try {
      r = RunProcess({tool, "--version"});
    } catch (const std::exception&) {
      // A tool that cannot be started at all is treated like one that fails, so both give the
      // install hint.
      r.exitCode = -1;
    }
    if (r.exitCode != 0)
      throw std::runtime_error(std::string(tool) + " is not installed (run scripts/install-deps)");
  }
}

// Must run before the list is rewritten, since it reads the previous run's list. On a first run
// there is no list, the loop does not start and nothing is removed.
void RemoveStale(const fs::path& root, const std::set<std::string>& now) {
  std::ifstream in(root / kGeneratedList);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || now.count(line)) continue;
    // Only files this generator made before are ever removed.
    std::error_code ec;
    // The error code version does not throw, so a file that is already gone does not fail the run.
    fs::remove(root / line, ec);
  }
}

}  // namespace

int Generate(const GeneratorOptions& opt) {
  auto started = std::chrono::steady_clock::now();
  try {
    CheckTools();
    CheckFonts();
    // Zero starts no SDL subsystem; drawing and encoding need neither a window nor an audio
    // device.
    if (SDL_Init(0) != 0) throw std::runtime_error(SDL_GetError());
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) throw std::runtime_error(IMG_GetError());
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    // Made once all three libraries are up, and declared before the art, the context and the pool,
    // so it is destroyed after them.
    const LibrariesOpen librariesOpen;

    const ordered_json fruits = ReadJson(opt.sourceRoot / "table/fruit.txt");
    const ordered_json models = ReadJson(opt.sourceRoot / "LinkPoint/models.txt");
    const ordered_json settings = ReadJson(opt.sourceRoot / "setup.txt");
    const ordered_json pronounce = ReadJson(opt.artDir / "pronounce.json");
    SvgLibrary svg(opt.artDir);
    ArtManifest art(opt.artDir / "art.json", LayerContext{&svg, &settings});

    Context ctx{opt, {}, {}};
    // Declared after ctx and the art, so it is destroyed first; its jobs hold references to ctx.
    JobPool pool(opt.jobs);
    // Slow jobs first so that the workers end together.
    AddSoundJobs(ctx, pool);
    AddVoiceJobs(ctx, pool, fruits, pronounce);
    AddPictureJobs(ctx, pool, FruitPictureJobs(fruits, art));
    AddPictureJobs(ctx, pool, NumberPictureJobs(art, svg));
    AddPictureJobs(ctx, pool, FingerPictureJobs(svg));
    AddPictureJobs(ctx, pool, LinkPictureJobs(models, svg));
    AddPictureJobs(ctx, pool, art.Jobs());
    // The names are those given to pool.Add, without a suffix. The filter comes after all jobs are
    // queued, so it applies to each kind of asset.
    if (!opt.only.empty()) {
      std::set<std::string> wanted(opt.only.begin(), opt.only.end());
      pool.Filter([&](const std::string& name) { return wanted.count(name) > 0; });
    }
    auto failures = pool.RunAll();
    // Stopping here leaves the catalogues and the stored list of the last good run untouched.
    if (!failures.empty()) {
      for (const auto& f : failures) std::fprintf(stderr, "assetgen: %s\n", f.c_str());
      std::fprintf(stderr, "assetgen: %zu asset(s) failed\n", failures.size());
      return 1;
    }
    // The catalogue now holds entries for the chosen assets alone, and the rest would look stale,
    // so a partial run must not go on to write the one or remove the other.
    if (!opt.only.empty()) {
      std::printf("assetgen: made %zu of the listed assets\n", ctx.outputs.Files().size());
      // A name that matches no job produces no file, so the counts differ and the run reports
      // failure.
      return ctx.outputs.Files().size() == opt.only.size() ? 0 : 1;
    }

    for (const auto& atlas : art.Atlases()) {
      std::string rel = atlas.name + ".atlas";
      WriteAsset(ctx, rel, AtlasJson(atlas));
      ctx.catalogue.Add(CatalogueFile::Main, "atlas", {std::to_string(atlas.id), atlas.id, atlas.desc, rel});
    }
    // Ids follow the order of TemplateNames, from 60100001 for the first to 60100012 for the
    // twelfth. Add new templates at the end, or the ids after them shift.
    long templateId = 60100001;
    for (const auto& [name, desc] : TemplateNames())
      ctx.catalogue.Add(CatalogueFile::Main, "template", {name, templateId++, desc, "UI/MoudleUI/" + name + ".tpl"});
    // A listed file that the source root does not have is left out, so the catalogue does not
    // point to it.
    for (const auto& h : HandWrittenFiles())
      if (fs::exists(opt.sourceRoot / h.path))
        ctx.catalogue.Add(CatalogueFile::Extends, h.category, {std::to_string(h.id), h.id, h.desc, h.path});
    // Comes after the last catalogue.Add, because an entry added later would be missing from the
    // JSON. WriteAsset also puts both catalogues into the file list, which protects them from
    // RemoveStale.
    WriteAsset(ctx, kCatalogueMain, ctx.catalogue.Json(CatalogueFile::Main));
    WriteAsset(ctx, kCatalogueExtends, ctx.catalogue.Json(CatalogueFile::Extends));

    auto files = ctx.outputs.Files();
    RemoveStale(opt.outRoot, files);
    std::ostringstream list;
    for (const auto& f : files) list << f << "\n";
    {
      // Rewritten every run: it is the build's stamp.
      std::ofstream out(opt.outRoot / kGeneratedList, std::ios::trunc);
      out << list.str();
    }

    uintmax_t bytes = 0;
    // A file that was recorded but is not on disk makes file_size throw, which ends the run with
    // 1.
    for (const auto& f : files) bytes += fs::file_size(opt.outRoot / f);
    auto voices = ctx.outputs.Voices();
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("assetgen: %zu files, %.1f MB, %.1f s with %u workers\n", files.size(), bytes / 1e6, secs, opt.jobs);
    if (!voices.empty())
      std::printf("assetgen: %zu voices from %.2f s (%s) to %.2f s (%s)\n", voices.size(), voices.front().first,
                  voices.front().second.c_str(), voices.back().first, voices.back().second.c_str());
    return 0;
  } catch (const std::exception& e) {
    // Setup errors and those of the closing steps end here as one message and exit code 1; failed
    // jobs were reported one by one above.
    std::fprintf(stderr, "assetgen: %s\n", e.what());
    return 1;
  }
}

}  // namespace assetgen
