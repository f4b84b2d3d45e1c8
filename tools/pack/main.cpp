#include <iostream>

#include "pack/packer.h"

namespace {

using namespace plumtail;

void Export(const pack::Content& content, const Path& folder) {
  for (const auto& [bundle, assets] : content.Bundles()) {
    for (const PackedAsset& asset : assets) {
      const std::string stem = folder / bundle / asset.name;
      if (asset.kind == AssetKind::Sprite) WriteFile(stem + ".png", asset.bytes);
      if (asset.kind == AssetKind::Sound) WriteFile(stem + ".wav", asset.bytes);
    }
  }
}

}  // namespace

#ifdef __SANITIZE_THREAD__
// The SVG library draws on several threads through libraries built without the thread sanitizer,
// which hand memory from one thread to another under locks that it cannot see. What their calls
// into the C library read and write is theirs to get right; the packer's own code is still watched.
extern "C" const char* __tsan_default_options() { return "ignore_noninstrumented_modules=1"; }
#endif

int main(int argc, char** argv) {
  constexpr std::string_view kUsage = "usage: plumtail-pack CONTENT OUTPUT [--export FOLDER]\n";
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::cout << kUsage
              << "Packs the content folder into OUTPUT, drawing again only what changed, and with\n"
                 "--export also writes each sprite as PNG and each sound as WAV into FOLDER.\n";
    return 0;
  }
  const bool exporting = argc == 5 && std::string_view(argv[3]) == "--export";
  if (argc != 3 && !exporting) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    const pack::Content content = pack::Pack(argv[1], argv[2]);
    if (exporting) Export(content, argv[4]);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
