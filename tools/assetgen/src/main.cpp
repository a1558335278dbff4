// assetgen: makes the generated part of the resources root, or a contact
// sheet of a finished root.
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "Generator.h"
#include "desktop/AppIcon.h"
#include "promo/PromoSample.h"
#include "sheet/ContactSheet.h"

namespace {

void Usage() {
  std::fprintf(stderr,
               "usage: assetgen --source DIR --art DIR --out DIR [--jobs N] [--only PATH,PATH...]\n"
               "       assetgen --contact-sheet OUT.png --root DIR\n"
               "       assetgen --promo-sample DIR\n"
               "       assetgen --app-icons OUT --art DIR --name NAME\n");
}

}  // namespace

int main(int argc, char** argv) {
  assetgen::GeneratorOptions opt;
  // The library may report 0 when it cannot tell the number of cores, and at least one worker is
  // needed.
  opt.jobs = std::max(1u, std::thread::hardware_concurrency());
  std::string sheet, root, promo, icons, iconName;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the argument after the current option and moves the loop's index past it, so it must
    // be called exactly once per option. The next argument is taken as it is, even if it looks
    // like an option.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        Usage();
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--source") opt.sourceRoot = value();
    else if (a == "--art") opt.artDir = value();
    else if (a == "--out") opt.outRoot = value();
    else if (a == "--jobs") opt.jobs = static_cast<unsigned>(std::max(1, std::atoi(value().c_str())));
    else if (a == "--only") {
      std::string list = value();
      // Empty parts are dropped, so "a,,b," gives a and b. The last part has no comma and ends at
      // the list's length, which moves the position past the end and stops the loop.
      for (size_t at = 0; at <= list.size();) {
        size_t comma = list.find(',', at);
        if (comma == std::string::npos) comma = list.size();
        if (comma > at) opt.only.push_back(list.substr(at, comma - at));
        at = comma + 1;
      }
    }
    else if (a == "--contact-sheet") sheet = value();
    else if (a == "--root") root = value();
    else if (a == "--promo-sample") promo = value();
    else if (a == "--app-icons") icons = value();
    else if (a == "--name") iconName = value();
    else {
      Usage();
      return 2;
    }
  }
  // The modes are tried in a fixed order and the first one asked for wins: promo sample, icons,
  // contact sheet, then generation. Options that belong to another mode are ignored.
  if (!promo.empty()) return assetgen::MakePromoSample(promo);
  if (!icons.empty()) {
    if (opt.artDir.empty() || iconName.empty()) {
      Usage();
      return 2;
    }
    return assetgen::MakeAppIcons(opt.artDir, icons, iconName);
  }
  if (!sheet.empty()) {
    if (root.empty()) {
      Usage();
      return 2;
    }
    return assetgen::MakeContactSheet(root, sheet);
  }
  // Wrong usage ends with 2 before any work starts; otherwise the exit code is that of the chosen
  // job.
  if (opt.sourceRoot.empty() || opt.artDir.empty() || opt.outRoot.empty()) {
    Usage();
    return 2;
  }
  return assetgen::Generate(opt);
}
