#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumtail {

// Pixels in memory, row by row from the top.
struct Bitmap {
  // Colours are multiplied by their alpha, so that filtering leaves no dark fringes.
  struct Pixel {
    uint8_t r, g, b, a;
    bool operator==(const Pixel&) const = default;
  };

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h) {}

  // PNG or JPEG; none for anything else.
  static std::optional<Bitmap> Decode(std::string_view bytes);

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  // Bilinear.
  Bitmap Resized(int new_width, int new_height) const;

  // Of a bitmap that is not needed after, such as a capture, without a copy of its pixels.
  std::string EncodePng() const&;
  std::string EncodePng() &&;
  std::string EncodeJpeg(int quality = 90) const;
};

}  // namespace plumtail
