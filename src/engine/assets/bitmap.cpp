#include "engine/assets/bitmap.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/os/sdl.h"

namespace plumtail {
namespace {

// Writes into a string that grows as needed. A buffer large enough for any image is several times
// the size of a typical one, and all of it would have to be cleared first.
class StringWriter {
 public:
  explicit StringWriter(std::string& bytes) : rw_(SDL_AllocRW()), bytes_(bytes) {
    sdl::Require(rw_ != nullptr, "make a writer");
    rw_->type = SDL_RWOPS_UNKNOWN;
    rw_->hidden.unknown.data1 = this;
    rw_->size = [](SDL_RWops* rw) { return static_cast<Sint64>(Of(rw).bytes_.size()); };
    rw_->seek = [](SDL_RWops* rw, Sint64 offset, int whence) {
      return Of(rw).Seek(offset, whence);
    };
    rw_->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw_->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) {
      return Of(rw).Write(data, size, count);
    };
    rw_->close = [](SDL_RWops*) { return 0; };
  }
  StringWriter(const StringWriter&) = delete;
  StringWriter& operator=(const StringWriter&) = delete;
  ~StringWriter() { SDL_FreeRW(rw_); }

  SDL_RWops* get() const { return rw_; }

 private:
  static StringWriter& Of(SDL_RWops* rw) {
    return *static_cast<StringWriter*>(rw->hidden.unknown.data1);
  }

  Sint64 Seek(Sint64 offset, int whence) {
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(at_)
                                                : static_cast<Sint64>(bytes_.size());
    if (base + offset < 0) return SDL_SetError("seek before the start");
    at_ = static_cast<size_t>(base + offset);
    return static_cast<Sint64>(at_);
  }

  size_t Write(const void* data, size_t size, size_t count) {
    const size_t length = size * count;
    if (at_ + length > bytes_.size()) bytes_.resize(at_ + length);
    std::copy_n(static_cast<const char*>(data), length, bytes_.begin() + at_);
    at_ += length;
    return count;
  }

  SDL_RWops* rw_;
  std::string& bytes_;
  size_t at_ = 0;
};

// Undoes the multiplication by alpha.
Bitmap::Pixel Straight(Bitmap::Pixel pixel) {
  if (pixel.a == 0 || pixel.a == 255) return pixel;
  for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
    *channel = static_cast<uint8_t>(std::min(255, *channel * 255 / pixel.a));
  }
  return pixel;
}

template <typename Save>
std::string Encode(SDL_Surface& surface, Save save) {
  std::string bytes;
  const StringWriter writer(bytes);
  sdl::Require(save(&surface, writer.get()) == 0, "encode an image");
  return bytes;
}

}  // namespace

sdl::Owned<SDL_Surface> sdl::View(const Bitmap& bitmap) {
  sdl::Owned<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Bitmap::Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
      bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
  sdl::Require(surface != nullptr, "make an image");
  return surface;
}

Bitmap sdl::ToBitmap(SDL_Surface& surface) {
  // Palettes and colour keys need a converted copy; other formats go straight into the bitmap.
  Owned<SDL_Surface> converted;
  const SDL_Surface* source = &surface;
  if (SDL_ISPIXELFORMAT_INDEXED(surface.format->format) || SDL_HasColorKey(&surface) ||
      SDL_MUSTLOCK(&surface)) {
    converted.reset(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    Require(converted != nullptr, "convert an image");
    source = converted.get();
  }
  Bitmap bitmap(source->w, source->h);
  Require(
      SDL_ConvertPixels(source->w, source->h, source->format->format, source->pixels, source->pitch,
                        SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), source->w * 4) == 0,
      "convert an image");
  for (Bitmap::Pixel& pixel : bitmap.pixels) {
    if (pixel.a == 255) continue;
    const auto weigh = [&](uint8_t channel) {
      return static_cast<uint8_t>((channel * pixel.a + 127) / 255);
    };
    pixel = {weigh(pixel.r), weigh(pixel.g), weigh(pixel.b), pixel.a};
  }
  return bitmap;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8")) return std::nullopt;
  const sdl::Owned<SDL_Surface> surface(IMG_Load_RW(sdl::Reader(bytes), true));
  return surface ? std::optional(sdl::ToBitmap(*surface)) : std::nullopt;
}

Bitmap Bitmap::Resized(int new_width, int new_height) const {
  Bitmap resized(std::max(1, new_width), std::max(1, new_height));
  sdl::Require(SDL_SoftStretchLinear(sdl::View(*this).get(), nullptr, sdl::View(resized).get(),
                                     nullptr) == 0,
               "resize an image");
  return resized;
}

std::string Bitmap::EncodePng() const& { return Bitmap(*this).EncodePng(); }

std::string Bitmap::EncodePng() && {
  std::ranges::transform(pixels, pixels.begin(), Straight);
  return Encode(*sdl::View(*this),
                [](SDL_Surface* from, SDL_RWops* to) { return IMG_SavePNG_RW(from, to, 0); });
}

std::string Bitmap::EncodeJpeg(int quality) const {
  // The encoder keeps three channels: fill those directly, rather than a copy of all four that it
  // would convert again.
  const sdl::Owned<SDL_Surface> rgb(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
  sdl::Require(rgb != nullptr, "make an image");
  for (int y = 0; y < height; ++y) {
    auto* row = static_cast<uint8_t*>(rgb->pixels) + static_cast<ptrdiff_t>(y) * rgb->pitch;
    for (int x = 0; x < width; ++x, row += 3) {
      const Pixel pixel = Straight(At(x, y));
      row[0] = pixel.r;
      row[1] = pixel.g;
      row[2] = pixel.b;
    }
  }
  return Encode(*rgb, [quality](SDL_Surface* from, SDL_RWops* to) {
    return IMG_SaveJPG_RW(from, to, 0, quality);
  });
}

}  // namespace plumtail
