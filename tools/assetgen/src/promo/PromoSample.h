#pragma once
// The sample folder that tools/promo-server serves: a recommended-apps list
// of the maker's (made-up) apps for the Google platform and one JPEG icon per
// entry, in the server layout
//   table/Android/Google/InterpolateNew.txt
//   InterpolateIcon/<id>.jpg
#include <filesystem>

namespace assetgen {

// Returns the process exit code (0 on success; a failure is printed).
int MakePromoSample(const std::filesystem::path& outDir);

}  // namespace assetgen
