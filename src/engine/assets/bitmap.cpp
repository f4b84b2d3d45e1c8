#include "engine/assets/bitmap.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/os/sdl.h"

namespace plumtail {
namespace {

template <typename Save>
std::string Encode(Bitmap bitmap, Save save) {
  for (Bitmap::Pixel& pixel : bitmap.pixels) {
    if (pixel.a == 0 || pixel.a == 255) continue;
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = static_cast<uint8_t>(std::min(255, *channel * 255 / pixel.a));
    }
  }
  // Room for pixels that do not compress at all, and the headers.
  std::string bytes(bitmap.pixels.size() * 5 + 4096, '\0');
  SDL_RWops* writer = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  const bool saved = save(sdl::View(bitmap).get(), writer) == 0;
  bytes.resize(SDL_RWtell(writer));
  SDL_RWclose(writer);
  sdl::Require(saved, "encode an image");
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
  const Owned<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
  Require(rgba != nullptr, "convert an image");
  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < bitmap.height; ++y) {
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < bitmap.width; ++x, row += 4) {
      const auto weigh = [&](int i) { return static_cast<uint8_t>((row[i] * row[3] + 127) / 255); };
      bitmap.At(x, y) = {weigh(0), weigh(1), weigh(2), row[3]};
    }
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

std::string Bitmap::EncodePng() const {
  return Encode(*this,
                [](SDL_Surface* from, SDL_RWops* to) { return IMG_SavePNG_RW(from, to, 0); });
}

std::string Bitmap::EncodeJpeg(int quality) const {
  return Encode(*this, [quality](SDL_Surface* from, SDL_RWops* to) {
    return IMG_SaveJPG_RW(from, to, 0, quality);
  });
}

}  // namespace plumtail
