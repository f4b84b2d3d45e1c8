#pragma once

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

 private:
  struct Job;

  std::vector<Job> ReadJobs(const Path& file, float default_density) const;
  void Draw(Job& job) const;

  Path art_folder_;
  Path cache_folder_;
  Library parts_;
};

}  // namespace plumtail::pack
