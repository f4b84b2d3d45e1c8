/*
 * Turns the bytes of a pack into lists of sprites, skeletons, texts and sounds. Open reads the
 * whole file through one handle, compares its digest when one is given, and passes bytes and
 * handle on to the constructor, so that sprites and sounds can keep a place in the file instead of
 * a copy. Damage leaves the constructor as FormatError; Open turns it into a warning and an empty
 * handle, which BuiltIn in turn makes a SetupError.
 */
#include "engine/assets/bundle.h"

#include "base/cipher.h"
#include "base/format.h"
#include "base/log.h"
#include "base/settings.h"
#include "engine/audio/audio.h"
#include "engine/motion/skeleton.h"

namespace plumtail {

Bundle::Bundle(std::string_view name, std::string_view bytes, PackFilePtr file) try {
  std::vector<PackedAsset> figures;
  for (PackedAsset& asset : ReadAssetPack(bytes, file != nullptr)) {
    // A copy, because the asset may be moved away, name included, before the key is used.
    const std::string key = asset.name;
    switch (asset.kind) {
      case AssetKind::Sprite:
        sprites.Add(key, std::make_shared<Sprite>(std::move(asset), file));
        break;
      case AssetKind::Skeleton:
        figures.push_back(std::move(asset));
        break;
      case AssetKind::Table:
      case AssetKind::Layout:
        (asset.kind == AssetKind::Table ? tables : layouts)
            .Add(key, std::make_shared<TextAsset>(TextAsset{key, std::move(asset.bytes)}));
        break;
      case AssetKind::Sound:
        // A sound with no place of its own in the file has the offset kNowhere and must bring its
        // bytes along.
        sounds.Add(
            key, file && asset.offset != kNowhere
                     ? SoundClip::InPack(Path(key).filename(),
                                         bytes.substr(asset.offset, asset.size), file, asset.offset)
                     : SoundClip::FromBytes(Path(key).filename(), std::move(asset.bytes)));
        break;
    }
  }
  // Last, because they refer to the sprites.
  for (const PackedAsset& figure : figures) {
    skeletons.Add(figure.name, Skeleton::Parse(figure.name, figure.bytes, sprites));
  }
} catch (const FormatError& error) {
  throw FormatError(fmt::format("{} is damaged: {}", name, error.what()));
}

BundlePtr Bundle::Open(const Path& file, std::string_view md5) {
  try {
    // Read through the handle that the sprites and sounds keep, so that they read the same file.
    const PackFilePtr pack = PackFile::Open(file);
    const auto bytes = pack ? pack->ReadAll() : std::nullopt;
    if (!bytes) {
      LogWarning("{} cannot be read", file.string());
    } else if (!md5.empty() && Md5(*bytes) != md5) {
      // Another bundle in its place opens well, but holds none of what is asked of it.
      LogWarning("{} is not the file that its version names", file.string());
    } else {
      return std::make_shared<Bundle>(file.string(), *bytes, pack);
    }
  } catch (const FormatError& error) {
    LogWarning("{}", error.what());
  }
  return nullptr;
}

const Bundle& Bundle::BuiltIn() {
  // Opened once, on the first call. A failure is kept too, so later calls throw again without
  // another try.
  static const BundlePtr bundle = Open(InstallFolder() / "builtin.pack");
  if (!bundle) throw SetupError("the built-in resources cannot be read; build the game again");
  return *bundle;
}

}  // namespace plumtail
