#include "engine/render/fonts.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <map>
#include <unordered_map>
#include <utility>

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
  // One face a weight of the forms in use, shared by measuring, which reads advances at a large
  // size without hinting, and drawing. Changing either empties the face's glyph cache, so they
  // change only when the other use comes; measured advances are kept.
  TTF_Font* Open(int forms, bool bold, int size, bool for_measuring) {
    Face& face = faces[{forms, bold}];
    if (!face.font) {
      face.font = TTF_OpenFontIndex(FontFile(bold).c_str(), size, forms);
      sdl::Require(face.font != nullptr, "open the font");
      face.size = size;
    } else if (face.size != size) {
      TTF_SetFontSize(face.font, size);
      face.size = size;
    }
    const int hinting = for_measuring ? TTF_HINTING_NONE : TTF_HINTING_LIGHT_SUBPIXEL;
    if (std::exchange(face.hinting, hinting) != hinting) TTF_SetFontHinting(face.font, hinting);
    return face.font;
  }

  // Those of other forms, when the language changes.
  void CloseAllBut(int forms) {
    std::erase_if(faces, [&](const auto& entry) {
      if (entry.first.first == forms) return false;
      TTF_CloseFont(entry.second.font);
      return true;
    });
  }

  struct Face {
    TTF_Font* font = nullptr;
    int size = 0;
    int hinting = -1;
  };
  std::map<std::pair<int, bool>, Face> faces;
  std::unordered_map<char32_t, float> advances[2];
};

Fonts::Fonts() : faces_(std::make_unique<Faces>()) {
  FontFile(true);
  FontFile(false);
  sdl::Require(TTF_Init() == 0, "start the font library");
}

Fonts::~Fonts() {
  for (const auto& [key, face] : faces_->faces) TTF_CloseFont(face.font);
  TTF_Quit();
}

void Fonts::SetLanguage(std::string_view language) {
  forms_ = language == "Korean"    ? kKoreanForms
           : language == "Chinese" ? kChineseForms
                                   : kJapaneseForms;
  for (auto& advances : faces_->advances) advances.clear();
  faces_->CloseAllBut(forms_);
}

float Fonts::Advance(char32_t character, bool bold) {
  // Among Korean letters the font swaps in a wider space than the one it reports.
  constexpr float kKoreanSpace = 0.28f;
  if (character == U' ' && forms_ == kKoreanForms) return kKoreanSpace;
  const auto [entry, is_new] = faces_->advances[bold].try_emplace(character);
  if (is_new) {
    int advance = 0;
    TTF_GlyphMetrics32(faces_->Open(forms_, bold, kMeasuringSize, true), character, nullptr,
                       nullptr, nullptr, nullptr, &advance);
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

Bitmap Fonts::Rasterise(const std::string& text, int pixel_size, bool bold) {
  ++rasterised_;
  TTF_Font* font = faces_->Open(forms_, bold, pixel_size, false);
  const sdl::Owned<SDL_Surface> line(
      TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}));
  return line ? sdl::ToBitmap(*line) : Bitmap(1, 1);
}

}  // namespace plumtail
