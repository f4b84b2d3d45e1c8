#pragma once

#include <map>
#include <optional>
#include <span>

#include "pack/content.h"
#include "pack/drawing.h"

namespace plumtail::pack {

// Draws SVG files as PNG sprites. What it drew is kept in a cache folder, by the drawing's digest.
class Artist {
 public:
  Artist(const Path& art_folder, const Path& cache_folder);

  // Adds the sprites of every bundle's folder.
  void PackAll(Content& content) const;

  // The PNG bytes of a file that holds one drawing.
  std::string DrawFile(const Path& file) const;

  // A built-in sprite, such as "ui/application", as a self-contained SVG and as square PNGs of
  // each size, for the desktop; nothing when there is no such sprite.
  struct Icon {
    std::string svg;
    std::map<int, std::string> pngs;
  };
  std::optional<Icon> DrawIcon(const Path& sprite, std::span<const int> sizes) const;

 private:
  struct Job;

  std::vector<Job> ReadJobs(const Path& file, float default_density) const;
  void Draw(Job& job) const;

  Path art_folder_;
  Path cache_folder_;
  Library parts_;
};

}  // namespace plumtail::pack
