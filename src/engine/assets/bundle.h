#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "engine/assets/sprite.h"

namespace plumtail {

class Bundle;
struct Skeleton;
struct SoundClip;

// A table (CSV) or a layout file (XML), as it was packed.
struct TextAsset {
  std::string name;
  std::string text;
};

// Shared handles: an asset stays valid after its bundle is dropped. Empty stands for "none".
using BundlePtr = std::shared_ptr<const Bundle>;
using SkeletonPtr = std::shared_ptr<const Skeleton>;
using SoundPtr = std::shared_ptr<const SoundClip>;
using TextAssetPtr = std::shared_ptr<const TextAsset>;

// The assets of one kind, in the order in which they were packed.
template <typename T>
class AssetList {
 public:
  using Handle = std::shared_ptr<const T>;

  // Empty for an unknown name. Of repeated names the first counts.
  Handle Find(std::string_view name) const {
    const auto found = by_name_.find(name);
    return found == by_name_.end() ? nullptr : found->second;
  }
  auto begin() const { return assets_.begin(); }
  auto end() const { return assets_.end(); }

  void Add(const std::string& name, Handle asset) {
    by_name_.emplace(name, asset);
    assets_.push_back(std::move(asset));
  }

 private:
  std::vector<Handle> assets_;
  std::map<std::string, Handle, std::less<>> by_name_;
};

// A file of assets. Names are only ever looked up in its index, so none can reach another file.
class Bundle {
 public:
  // `name` is for errors. Throws FormatError for damaged bytes. With `file`, the file that `bytes`
  // were read from, sprites and sounds read their bytes from it when they are drawn or played,
  // rather than holding them.
  Bundle(std::string_view name, std::string_view bytes, PackFilePtr file = nullptr);

  // Empty, with a warning in the log, when the file is missing or damaged, or when `md5` is given
  // (as raw bytes) and the file's differs.
  static BundlePtr Open(const Path& file, std::string_view md5 = {});

  // The resources that ship with the game, named by path: "ui/close", "BrimDB/cat_db".
  static const Bundle& BuiltIn();

  AssetList<Sprite> sprites;
  AssetList<Skeleton> skeletons;
  AssetList<TextAsset> tables;
  AssetList<TextAsset> layouts;
  AssetList<SoundClip> sounds;
};

}  // namespace plumtail
