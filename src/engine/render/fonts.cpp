#include "engine/render/fonts.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <map>
#include <tuple>
#include <unordered_map>

#include "base/files.h"
#include "base/settings.h"
#include "engine/os/sdl.h"

namespace plumtail {
namespace {

constexpr int kMeasuringSize = 1000;

// The faces' positions within the font collection.
constexpr int kJapaneseForms = 0;
constexpr int kKoreanForms = 1;
constexpr int kChineseForms = 2;

Path FontFile(bool bold) {
  const char* name = bold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc";
  for (const char* folder : {"opentype/noto", "noto-cjk", "google-noto-sans-cjk-fonts", "noto"}) {
    const Path file = Path("/usr/share/fonts") / folder / name;
    if (std::filesystem::exists(file)) return file;
  }
  throw SetupError(fmt::format("the font {} is not installed", name));
}

}  // namespace

struct Fonts::Faces {
  // Changing a font's size empties its glyph cache, so measuring has fonts of its own.
  TTF_Font* Open(int forms, bool bold, bool for_measuring) {
    TTF_Font*& font = fonts[{forms, bold, for_measuring}];
    if (font) return font;
    font = TTF_OpenFontIndex(FontFile(bold).c_str(), kMeasuringSize, forms);
    sdl::Require(font != nullptr, "open the font");
    TTF_SetFontHinting(font, for_measuring ? TTF_HINTING_NONE : TTF_HINTING_LIGHT_SUBPIXEL);
    return font;
  }

  std::map<std::tuple<int, bool, bool>, TTF_Font*> fonts;
  std::map<TTF_Font*, int> sizes;
  std::unordered_map<char32_t, float> advances[2];
};

Fonts::Fonts() : faces_(std::make_unique<Faces>()) {
  FontFile(true);
  FontFile(false);
  sdl::Require(TTF_Init() == 0, "start the font library");
}

Fonts::~Fonts() {
  for (const auto& [key, font] : faces_->fonts) TTF_CloseFont(font);
  TTF_Quit();
}

void Fonts::SetLanguage(std::string_view language) {
  forms_ = language == "Korean"    ? kKoreanForms
           : language == "Chinese" ? kChineseForms
                                   : kJapaneseForms;
  for (auto& advances : faces_->advances) advances.clear();
}

float Fonts::Advance(char32_t character, bool bold) {
  // Among Korean letters the font swaps in a wider space than the one it reports.
  constexpr float kKoreanSpace = 0.28f;
  if (character == U' ' && forms_ == kKoreanForms) return kKoreanSpace;
  const auto [entry, is_new] = faces_->advances[bold].try_emplace(character);
  if (is_new) {
    int advance = 0;
    TTF_GlyphMetrics32(faces_->Open(forms_, bold, true), character, nullptr, nullptr, nullptr,
                       nullptr, &advance);
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

Bitmap Fonts::Rasterise(const std::string& text, int pixel_size, bool bold) {
  ++rasterised_;
  TTF_Font* font = faces_->Open(forms_, bold, false);
  if (std::exchange(faces_->sizes[font], pixel_size) != pixel_size)
    TTF_SetFontSize(font, pixel_size);
  const sdl::Owned<SDL_Surface> line(
      TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}));
  return line ? sdl::ToBitmap(*line) : Bitmap(1, 1);
}

}  // namespace plumtail
