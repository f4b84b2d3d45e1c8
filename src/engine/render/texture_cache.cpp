#include "engine/render/texture_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/render/fonts.h"

namespace plumtail {
namespace {

constexpr double kBudgetBytes = 32e6;
// A texture drawn in the last few frames may stay beyond the budget, up to this much more: a
// breathing sprite or box goes back and forth between two sizes in pixels, and when the pictures
// in use fill the budget, dropping the size not drawn just now would make it again a breath
// later.
constexpr double kRecentBytes = 8e6;
constexpr int64_t kRecentFrames = 120;

double BytesOf(const TextureCache::Texture& texture) {
  constexpr double kOverhead = 4096;
  return 4.0 * texture.size.x * texture.size.y + kOverhead;
}

// One clear pixel is kept on each side, for the edge to fade into.
Rect InkedPart(const Bitmap& bitmap) {
  const Vec2 size(bitmap.width, bitmap.height);
  Rect inked{size, {0, 0}};
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.At(x, y).a == 0) continue;
      const Vec2 corner(x, bitmap.height - 1 - y);
      inked = {glm::min(inked.min, corner), glm::max(inked.max, corner + 1.f)};
    }
  }
  inked = inked.Grown(1).Intersection({{0, 0}, size});
  return {inked.min / size, inked.max / size};
}

bool IsOpaque(const Bitmap& bitmap) {
  return std::ranges::all_of(bitmap.pixels, [](Bitmap::Pixel pixel) { return pixel.a == 255; });
}

}  // namespace

template <typename Make>
const TextureCache::Texture& TextureCache::Fetch(const KeyView& key, Make make) {
  auto found = textures_.find(key);
  if (found == textures_.end()) {
    const Bitmap bitmap = make();
    Texture texture{sdl::Owned<SDL_Texture>(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                                              SDL_TEXTUREACCESS_STATIC,
                                                              bitmap.width, bitmap.height)),
                    Vec2(bitmap.width, bitmap.height), InkedPart(bitmap), IsOpaque(bitmap)};
    SDL_UpdateTexture(texture.handle.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
    SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
    bytes_ += BytesOf(texture);
    const auto& [id, size, words] = key;
    found = textures_.emplace(Key(id, size, words), std::move(texture)).first;
  }
  found->second.last_used = frame_;
  return found->second;
}

const TextureCache::Texture& TextureCache::Of(const Sprite& sprite, float pixels_per_unit) {
  // Level 0 has two pixels a unit, level 1 one, and so on.
  constexpr int kSmallestLevel = 4;
  const float ppu = std::max(pixels_per_unit, 0.01f);
  const int level =
      std::clamp(static_cast<int>(std::floor(1.1f - std::log2(ppu))), 0, kSmallestLevel);
  // Quarter octaves, so that a sprite that breathes or a window that grows does not resample on
  // every frame.
  constexpr float kStepsPerOctave = 4;
  const int step = static_cast<int>(std::ceil(kStepsPerOctave * std::log2(ppu) - 0.01f));
  return Fetch({sprite.Id(), step * (kSmallestLevel + 1) + level, {}}, [&] {
    Bitmap bitmap = sprite.Pixels();
    const float level_width = sprite.Size().x * std::exp2(1.f - level);
    // At least two pixels for each one drawn: with fewer, a sprite would look softer than it did
    // at its level, which may have left it larger than that.
    const float drawn = sprite.Size().x * std::exp2(static_cast<float>(step) / kStepsPerOctave);
    while (bitmap.width > 1 && bitmap.height > 1 &&
           (bitmap.width >= 1.9f * level_width || bitmap.width >= 4 * drawn)) {
      bitmap = bitmap.Resized((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
    }
    return bitmap;
  });
}

const TextureCache::Texture& TextureCache::Of(const std::string& text, int pixel_size, bool bold) {
  Fonts& fonts = Fonts::Get();
  return Fetch({fonts.Forms() * 2 + bold, pixel_size, text},
               [&] { return fonts.Rasterise(text, pixel_size, bold); });
}

const TextureCache::Texture& TextureCache::Of(std::string_view name,
                                              const std::function<Bitmap()>& paint) {
  // Neither a sprite's id nor a text's forms come near it.
  constexpr uint64_t kPainted = ~uint64_t{0};
  return Fetch({kPainted, 0, name}, paint);
}

void TextureCache::EndFrame() {
  while (bytes_ > kBudgetBytes) {
    const auto oldest = std::ranges::min_element(
        textures_, {}, [](const auto& entry) { return entry.second.last_used; });
    const int64_t unused_for = frame_ - oldest->second.last_used;
    if (unused_for == 0 || (unused_for < kRecentFrames && bytes_ <= kBudgetBytes + kRecentBytes)) {
      break;
    }
    bytes_ -= BytesOf(oldest->second);
    textures_.erase(oldest);
  }
  ++frame_;
}

}  // namespace plumtail
