/*
 * Serves pictures whose bytes lie in one of three places: a range of an open pack file, a
 * compressed string in memory, or a finished bitmap. Pixels picks the place and decodes encoded
 * pictures afresh on every call, while IsOpaqueAt keeps a mask of what it got from Pixels.
 */
#include "engine/assets/sprite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "base/log.h"

namespace plumtail {

PackFilePtr PackFile::Open(const Path& file) {
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  return descriptor < 0 ? nullptr : std::make_shared<const PackFile>(descriptor);
}

PackFile::~PackFile() { ::close(descriptor_); }

std::optional<std::string> PackFile::Read(size_t offset, size_t size) const {
  std::string bytes(size, '\0');
  for (size_t done = 0; done < size;) {
    // May deliver less than was asked, hence the loop. Each call names its own offset, so readers
    // that share the descriptor do not move one another's position.
    const ssize_t count =
        ::pread(descriptor_, bytes.data() + done, size - done, static_cast<off_t>(offset + done));
    // A count of 0 is the end of the file: a range that runs past it gives none, not bytes padded
    // with zeros.
    if (count <= 0) return std::nullopt;
    done += static_cast<size_t>(count);
  }
  return bytes;
}

std::optional<std::string> PackFile::ReadAll() const {
  struct stat status {};
  if (::fstat(descriptor_, &status) != 0) return std::nullopt;
  return Read(0, static_cast<size_t>(status.st_size));
}

Sprite::Sprite(PackedAsset asset, PackFilePtr file)
    : name_(std::move(asset.name)), shape_(asset.shape), encoded_(std::move(asset.bytes)) {
  if (file && asset.offset != kNowhere) {
    file_ = std::move(file);
    offset_ = asset.offset;
    size_ = asset.size;
    // Swapping with a temporary gives the memory back, which clear() need not do.
    std::string().swap(encoded_);
  }
}

Sprite::Sprite(std::string name, Bitmap bitmap)
    : name_(std::move(name)), decoded_(std::move(bitmap)) {
  shape_.width = static_cast<float>(decoded_.width);
  shape_.height = shape_.origin_y = static_cast<float>(decoded_.height);
}

Bitmap Sprite::Pixels() const {
  if (!decoded_.pixels.empty()) return decoded_;
  const std::optional<std::string> read = file_ ? file_->Read(offset_, size_) : std::nullopt;
  const std::string_view encoded = !file_ ? std::string_view(encoded_)
                                   : read ? std::string_view(*read)
                                          : std::string_view();
  if (auto bitmap = Bitmap::Decode(encoded)) return std::move(*bitmap);
  LogError("The sprite \"{}\" is damaged", name_);
  return Bitmap(1, 1);
}

bool Sprite::IsOpaqueAt(Vec2 share) const {
  constexpr int kFaintest = 64;
  // The mask is built on the first call only.
  if (opaque_.empty()) {
    const Bitmap bitmap = Pixels();
    opaque_width_ = bitmap.width;
    for (const Bitmap::Pixel& pixel : bitmap.pixels) opaque_.push_back(pixel.a >= kFaintest);
  }
  const int height = static_cast<int>(opaque_.size()) / opaque_width_;
  const int x = std::clamp(static_cast<int>(share.x * opaque_width_), 0, opaque_width_ - 1);
  // Shares count upwards but rows count downwards. With 10 rows, a share of 1 gives row 0, and 0
  // gives 10, which the clamp brings back to row 9.
  const int y = std::clamp(static_cast<int>((1 - share.y) * height), 0, height - 1);
  return opaque_[y * opaque_width_ + x];
}

}  // namespace plumtail
