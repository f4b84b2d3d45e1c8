#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/bitmap.h"
#include "engine/service.h"

namespace plumtail {

// The game's typeface, in two weights and in the glyph forms of each language.
class Fonts : public Service<Fonts> {
 public:
  // As shares of the text's size: from the baseline to the top of a rasterised line, and to the
  // middle of the letters.
  static constexpr float kAscent = 1.16f;
  static constexpr float kMiddle = 0.37f;

  Fonts();
  ~Fonts();

  // Han characters are drawn differently in Korean, Japanese and Chinese.
  void SetLanguage(std::string_view language);
  int Forms() const { return forms_; }

  // As a share of the text's size.
  float Advance(char32_t character, bool bold);

  // One line of white text.
  Bitmap Rasterise(const std::string& text, int pixel_size, bool bold);
  int64_t RasterisedCount() const { return rasterised_; }

 private:
  struct Faces;

  std::unique_ptr<Faces> faces_;
  int forms_ = 0;
  int64_t rasterised_ = 0;
};

}  // namespace plumtail
