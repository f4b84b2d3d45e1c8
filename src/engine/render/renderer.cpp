/*
 * Turns the items a painter collected into batches of SDL triangles, from the back to the front. A
 * draw first aims at the view, passes over what lies under the last item that hides the whole
 * view, and hands each remaining mark to the Draw for its kind. Those build quads and convex
 * shapes in the world, which AddConvex cuts to a turned or rounded clip and maps to pixels, and
 * Flush sends them off with one texture or none. The helpers read the item, clip and mapping under
 * way from the members, so these must be set before a mark is drawn. Look records a frame without
 * drawing it, for comparing frames and for redrawing a part. EndFrame relies on the view and
 * mapping that the last draw left behind.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <type_traits>

#include "engine/render/fonts.h"

namespace plumtail {
namespace {

// For colours that are already multiplied by their alpha.
const SDL_BlendMode kBlending = SDL_ComposeCustomBlendMode(
    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

Rect PartOf(const Rect& rect, const Rect& shares) {
  return {rect.At(shares.min), rect.At(shares.max)};
}

// A rasteriser gives a pixel whose centre lies just on an edge to one side of it, and to which
// side depends on which way up its target is: a window is drawn the other way up to a texture. A
// fractional scale often puts an upright edge on the centres of a row (120 units at 0.7125 pixels
// a unit are 85.5 pixels), so such an edge is taken a little way down, where every rasteriser's
// grid of sub-pixels can tell it from the centres, and the row comes out the same into either.
float OffTheCentres(float y) {
  // Rows within 1/32 of a centre on either side land on one and the same value: 85.49 and 85.52
  // both become 85.5625, while 85.54 stays as it is.
  constexpr float kNear = 1 / 32.f;
  constexpr float kDown = 1 / 16.f;
  const float row = std::floor(y);
  return std::abs(y - row - 0.5f) < kNear ? row + 0.5f + kDown : y;
}

// Adding a half rounds to the nearest byte. An alpha of 0.999 becomes 255 and so counts as opaque
// in Flush.
Uint8 ToByte(float channel) {
  return static_cast<Uint8>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f);
}

// Where a stretched sprite is cut along one axis, in the rectangle and in the texture.
struct Cuts {
  // Four cuts bound three pieces: the low border, the middle and the high border.
  std::array<float, 4> at;
  std::array<float, 4> uv;
};

// When the borders do not fit, both shrink in proportion and the middle vanishes: borders of 10
// and 20 on a length of 15 are halved, which cuts at 0, 5, 5 and 15. The texture's cuts stay put,
// so a shrunken border is squeezed and not cropped. The lower bound on the divisor covers a sprite
// without borders on this axis.
Cuts Slice(float low, float high, float native, float low_border, float high_border) {
  const float squeeze = std::min(1.f, (high - low) / std::max(low_border + high_border, 1e-3f));
  return {{low, low + low_border * squeeze, high - high_border * squeeze, high},
          {0, low_border / native, 1 - high_border / native, 1}};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer) {
  sdl::Require(SDL_SetRenderDrawBlendMode(renderer, kBlending) == 0, "blend colours");
}

// The world's y runs up and the pixels' runs down, hence the negative scale; the shift makes the
// two centres meet. A view from 0 to 100 on a target from 0 to 200 gets a scale of -2 and a shift
// of 200, so the world's 100 lands on pixel row 0.
Transform Renderer::ToPixels(const Rect& view, const Rect& target) {
  const Vec2 scale = target.Size() / view.Size() * Vec2(1, -1);
  return Transform::Of(target.Center() - view.Center() * scale, 0, scale);
}

// The view is kept as well as the mapping because EndFrame needs it to find the same first item
// again.
void Renderer::Aim(const Rect& view, const Rect& target) {
  view_ = view;
  to_pixels_ = ToPixels(view, target);
}

void Renderer::Draw(const Painter& painter, const Rect& view, const Rect& target) {
  Draw(painter, view, target, nullptr, std::nullopt);
}

void Renderer::Draw(const Painter& painter, const Rect& view, const Rect& target,
                    const Survey& survey, const Rect& damage) {
  Draw(painter, view, target, &survey, damage);
}

// The survey may be null only when there is no damage, since the loop looks into it only under
// damage.
void Renderer::Draw(const Painter& painter, const Rect& view, const Rect& target,
                    const Survey* survey, const std::optional<Rect>& damage) {
  Aim(view, target);
  clip_ = nullptr;
  bool clipped_away = false;
  const std::vector<Painter::Item>& items = painter.Items();
  const size_t first = FirstSeen(painter, view);
  for (auto item = items.begin() + static_cast<ptrdiff_t>(first); item != items.end(); ++item) {
    if (damage) {
      const Rect seen = Reach(painter, *item).Intersection(*damage);
      // The survey counts from the first seen item and not from the painter's first: with `first`
      // at 5, the painter's item 7 is number 2 there.
      const auto index = static_cast<size_t>(item - items.begin()) - first;
      // Only the part inside the damage has to be hidden, so an item that shows elsewhere can
      // still be skipped here.
      if (seen.IsEmpty() || survey->Hidden(index, seen)) continue;
    }
    item_ = &*item;
    if (std::exchange(clip_, &painter.ClipOf(*item)) != clip_) {
      Rect box = to_pixels_.Bounds(clip_->bounds);
      // Cover rounds the clip in the same way, so what it reports as painted agrees with the
      // scissor.
      box = {glm::round(box.min), glm::round(box.max)};
      // Outside the damage nothing may be drawn: the kept picture is right there already.
      if (damage) box = box.Intersection(*damage);
      clipped_away = damage && box.IsEmpty();
      const glm::ivec2 min = box.min;
      // A clip from 10.2 to 10.4 rounds to no width at all; the lower bound keeps the scissor at
      // least a pixel wide and high.
      const glm::ivec2 size = glm::max(glm::ivec2(box.max) - min, 1);
      const SDL_Rect scissor{min.x, min.y, size.x, size.y};
      if (!clipped_away) SDL_RenderSetClipRect(renderer_, &scissor);
    }
    if (clipped_away) continue;
    std::visit([this](const auto& mark) { Draw(mark); }, item->mark);
  }
  // Lifts the scissor, so that it does not limit what is drawn on this renderer afterwards.
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Goes through the items anew instead of noting textures while drawing, because a draw limited to
// damage skips items whose textures the next frame may need. Call it with the painter that was
// last drawn, since the view and the mapping are still those of that draw.
void Renderer::EndFrame(const Painter& painter) {
  const std::vector<Painter::Item>& items = painter.Items();
  for (auto item = items.begin() + static_cast<ptrdiff_t>(FirstSeen(painter, view_));
       item != items.end(); ++item) {
    Keep(*item);
  }
  textures_.EndFrame();
}

Rect Renderer::Reach(const Painter& painter, const Painter::Item& item) const {
  // Only letters and their outlines go beyond their rectangles; a pixel more is for the smoothed
  // edges.
  const float beyond = std::holds_alternative<Painter::TextMark>(item.mark) ? Painter::kReach : 0;
  // The reach is added in the world, after the item's transform, just as Painter::Add does it: at
  // 2 pixels a unit, 24 units are 48 pixels. The clip comes after it, so letters are not counted
  // beyond their clip.
  const Rect world = item.state.transform.Bounds(item.rect).Grown(beyond);
  return to_pixels_.Bounds(world.Intersection(painter.ClipOf(item).bounds)).Grown(1);
}

// Errs towards reporting too little. A cover missed costs some needless drawing, but a pixel
// wrongly reported would leave out something that shows.
Rect Renderer::Cover(const Painter& painter, const Painter::Item& item) {
  const Transform& transform = item.state.transform;
  const Painter::Clip& clip = painter.ClipOf(item);
  if (item.state.opacity < 1 || !transform.IsUpright() || !clip.shape.empty()) return {};
  Rect opaque;
  if (const auto* box = std::get_if<Painter::BoxMark>(&item.mark)) {
    if (box->top.a < 1 || box->bottom.a < 1 || (box->outline_width > 0 && box->outline.a < 1)) {
      return {};
    }
    // The largest rectangle inside the rounded corners.
    const float radius =
        std::clamp(box->radius, 0.f, std::min(item.rect.Size().x, item.rect.Size().y) / 2);
    // The corner of that rectangle touches the arc halfway round, at 45 degrees: a radius of 10
    // takes about 2.93 off each side.
    opaque = item.rect.Grown(-radius * (1 - std::numbers::sqrt2_v<float> / 2));
  } else if (const auto* sprite = std::get_if<Painter::SpriteMark>(&item.mark)) {
    const TextureCache::Texture& texture = TextureOf(item, *sprite);
    if (sprite->tint.a < 1 || !texture.is_opaque) return {};
    // An evenly stretched sprite is drawn only where its texture is inked, so it covers no more
    // than that; a tiled or sliced one fills its rectangle.
    opaque = StretchesEvenly(*sprite) ? PartOf(item.rect, texture.inked) : item.rect;
  } else {
    return {};
  }
  // A pixel less all round, for the smoothed edges and the segments of a rounded corner, which
  // stray inside its arc.
  const Rect pixels = to_pixels_.Bounds(transform.Bounds(opaque)).Grown(-1);
  const Rect scissor = to_pixels_.Bounds(clip.bounds);
  // Rounds inwards, since a pixel painted in part hides nothing: 10.3 to 19.8 leaves the pixels
  // from 11 to 19.
  const Rect whole = Rect{glm::ceil(pixels.min), glm::floor(pixels.max)}.Intersection(
      {glm::round(scissor.min), glm::round(scissor.max)});
  return whole.IsEmpty() ? Rect{} : whole;
}

// A single cover must hold all of the pixels; two that only hide them together do not count. Items
// are drawn in order, so a higher number lies on top.
bool Renderer::Survey::Hidden(size_t item, const Rect& pixels) const {
  return std::ranges::any_of(covers, [&](const Cover& cover) {
    return cover.item > item && cover.pixels.min.x <= pixels.min.x &&
           cover.pixels.min.y <= pixels.min.y && cover.pixels.max.x >= pixels.max.x &&
           cover.pixels.max.y >= pixels.max.y;
  });
}

Renderer::Survey Renderer::Look(const Painter& painter, const Rect& view, const Rect& target) {
  Survey survey;
  std::string* record = &survey.frame;
  // Writes to whichever string `record` points at, so the same function fills the frame's record
  // first and the items' later. Values go in as raw bytes, which is why they must be trivially
  // copyable.
  const auto add = [&record]<typename T>(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    record->append(reinterpret_cast<const char*>(&value), sizeof value);
  };
  Aim(view, target);
  add(view);
  add(target);
  add(Fonts::Get().Forms());
  const size_t first = FirstSeen(painter, view);
  // Part of the frame's record because the items are numbered from here: with another first item,
  // the same number would mean another item.
  add(first);
  record = &survey.items;
  const std::vector<Painter::Item>& items = painter.Items();
  for (auto item = items.begin() + static_cast<ptrdiff_t>(first); item != items.end(); ++item) {
    add(item->state.transform);
    add(item->state.opacity);
    add(item->rect);
    const Painter::Clip& clip = painter.ClipOf(*item);
    add(clip.bounds);
    // The length goes before the points, as it does before a text's letters below, so that records
    // of different lengths cannot run together into the same bytes.
    add(clip.shape.size());
    record->append(reinterpret_cast<const char*>(clip.shape.data()),
                   clip.shape.size() * sizeof(Vec2));
    add(item->mark.index());
    if (const auto* sprite = std::get_if<Painter::SpriteMark>(&item->mark)) {
      // A sprite's pixels never change, and no two sprites share an id.
      add(sprite->sprite->Id());
      add(sprite->tint);
      add(sprite->tiles);
    } else if (const auto* box = std::get_if<Painter::BoxMark>(&item->mark)) {
      add(*box);
    } else if (const auto* text = std::get_if<Painter::TextMark>(&item->mark)) {
      add(text->text->size());
      // The letters themselves and not their address: the mark only points at a string, which may
      // change in place between two frames.
      record->append(*text->text);
      add(text->bold);
      add(text->align);
      add(text->color);
      add(text->outline);
      add(text->outline_width);
    }
    survey.ends.push_back(survey.items.size());
    survey.reaches.push_back(Reach(painter, *item));
    if (const Rect cover = Cover(painter, *item); !cover.IsEmpty()) {
      // The item's end has just been added, so the last index of `ends` is the item's own number,
      // counted from `first`.
      survey.covers.push_back({survey.ends.size() - 1, cover});
    }
  }
  return survey;
}

size_t Renderer::FirstSeen(const Painter& painter, const Rect& view) {
  const std::vector<Painter::Item>& items = painter.Items();
  // Searches from the top down and stops at the first item that hides the view, which is the last
  // one in drawing order. With no such item, or no items at all, drawing starts at 0.
  for (size_t i = items.size(); i-- > 0;) {
    if (Hides(painter, items[i], view)) return i;
  }
  return 0;
}

bool Renderer::Hides(const Painter& painter, const Painter::Item& item, const Rect& view) {
  // In units of the world, to forgive rounding: an edge at 1279.995 still covers a view that ends
  // at 1280.
  constexpr float kSlack = 0.01f;
  const auto covers = [&](const Rect& area) {
    return area.min.x <= view.min.x + kSlack && area.min.y <= view.min.y + kSlack &&
           area.max.x >= view.max.x - kSlack && area.max.y >= view.max.y - kSlack;
  };
  const Painter::Clip& clip = painter.ClipOf(item);
  const Transform& transform = item.state.transform;
  // The clip has to cover the view as well as the rectangle does, or what lies below would show
  // around it.
  if (item.state.opacity < 1 || !transform.IsUpright() || !clip.shape.empty() ||
      !covers(clip.bounds) || !covers(transform.Bounds(item.rect))) {
    return false;
  }
  if (const auto* box = std::get_if<Painter::BoxMark>(&item.mark)) {
    // Only a plain box has no smoothed edge.
    return box->top.a >= 1 && box->bottom.a >= 1 && box->radius <= 0 && box->outline_width <= 0;
  }
  if (const auto* sprite = std::get_if<Painter::SpriteMark>(&item.mark)) {
    return sprite->tint.a >= 1 && TextureOf(item, *sprite).is_opaque;
  }
  return false;
}

// Without borders, the nine pieces would come to one, so a single quad is enough. The answer also
// decides how finely TextureOf asks for the sprite.
bool Renderer::StretchesEvenly(const Painter::SpriteMark& mark) {
  const auto [left, top, right, bottom] = mark.sprite->Shape().slice;
  return !mark.tiles && left + top + right + bottom == 0;
}

const TextureCache::Texture& Renderer::TextureOf(const Painter::Item& item,
                                                 const Painter::SpriteMark& mark) {
  // Only even stretching magnifies the picture itself: a sprite 100 wide drawn 300 wide at 2
  // pixels a unit needs 6 pixels for each of its own units, but a tiled or sliced one needs 2.
  // Drawing, Cover, Hides and Keep all ask through here, so they agree on the texture.
  const Vec2 stretch = StretchesEvenly(mark) ? item.rect.Size() / mark.sprite->Size() : Vec2(1);
  const float pixels_per_unit =
      (to_pixels_ * item.state.transform * Transform::Of({}, 0, stretch)).LargestScale();
  return textures_.Of(*mark.sprite, pixels_per_unit);
}

void Renderer::Draw(const Painter::SpriteMark& mark) {
  const Rect& rect = item_->rect;
  const Vec2 native = mark.sprite->Size();
  const auto [left, top, right, bottom] = mark.sprite->Shape().slice;
  const bool stretches_evenly = StretchesEvenly(mark);
  const Color tint = Weighted(mark.tint);
  const TextureCache::Texture& texture = TextureOf(*item_, mark);

  if (stretches_evenly) {
    AddQuad(PartOf(rect, texture.inked), texture.inked, tint);
  } else if (mark.tiles) {
    for (float y = rect.min.y; y < rect.max.y; y += native.y) {
      for (float x = rect.min.x; x < rect.max.x; x += native.x) {
        // The last tile of a row or column is cropped, not squeezed: with tiles of 40 on a width
        // of 100, the third is 20 wide and shows the left half of the sprite.
        const Rect tile = Rect{{x, y}, Vec2(x, y) + native}.Intersection(rect);
        AddQuad(tile, {{0, 0}, tile.Size() / native}, tint);
      }
    }
  } else {
    const Cuts x = Slice(rect.min.x, rect.max.x, native.x, left, right);
    // The bottom border comes first, because both the world and the texture coordinates count
    // upwards here.
    const Cuts y = Slice(rect.min.y, rect.max.y, native.y, bottom, top);
    for (int j = 0; j < 3; ++j) {
      for (int i = 0; i < 3; ++i) {
        AddQuad({{x.at[i], y.at[j]}, {x.at[i + 1], y.at[j + 1]}},
                {{x.uv[i], y.uv[j]}, {x.uv[i + 1], y.uv[j + 1]}}, tint);
      }
    }
  }
  Flush(&texture);
}

// An upright box is its picture cut in nine: corners drawn pixel for pixel, sides stretched, and
// the middle a plain fill. Without a graphics card that is far cheaper than the thin triangles of
// the rings, which stay for boxes that are turned or stretched unevenly.
void Renderer::Draw(const Painter::BoxMark& mark) {
  const std::optional<BoxPicture> picture = PictureOf(*item_, mark);
  if (!picture) return DrawRings(mark);
  const TextureCache::Texture& texture = TextureOf(*picture);
  const Transform to_pixels = to_pixels_ * item_->state.transform;
  const Rect& rect = item_->rect;
  // The pieces are laid out in pixels, but AddConvex cuts in the world and maps to pixels itself,
  // so each corner goes back first. The fill's colour is taken from the height in the whole
  // rectangle, which keeps the fade unbroken from piece to piece.
  const auto vertex = [&](Vec2 pixel, Vec2 uv, bool is_fill) -> Vertex {
    // PictureOf turns down flat transforms, so there is a way back and the fallback is not used.
    const Vec2 point = to_pixels.Unapply(pixel).value_or(rect.min);
    const Color color = is_fill
                            ? mark.bottom.Toward(mark.top, (point.y - rect.min.y) / rect.Size().y)
                            : mark.outline;
    return {item_->state.transform.Apply(point), uv, Weighted(color)};
  };
  // A layer's piece of the picture; the middle, which is plain fill, with no layer.
  constexpr int kPlain = -1;
  const auto add = [&](const BoxPicture::Piece& column, const BoxPicture::Piece& row, int layer) {
    const Vec2 texels = picture->LayerSize();
    const float width = texels.x * static_cast<float>(picture->LayerCount());
    corners_.clear();
    for (const Vec2 share : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
      const Vec2 pixel(glm::mix(column.from, column.to, share.x),
                       glm::mix(row.from, row.to, share.y));
      const Vec2 texel(glm::mix(column.texel_from, column.texel_to, share.x),
                       glm::mix(row.texel_from, row.texel_to, share.y));
      // The layers lie side by side in one texture: with two layers 16 texels wide, texel 4 of
      // layer 1 is at (16 + 4) / 32 = 0.625. Texel rows count from the top and `uv` from the
      // bottom, hence the flip.
      const Vec2 uv((texels.x * static_cast<float>(layer) + texel.x) / width,
                    1 - texel.y / texels.y);
      corners_.push_back(vertex(pixel, uv, layer == kPlain || picture->IsFill(layer)));
    }
    AddConvex(corners_);
  };

  for (int layer = 0; layer < picture->LayerCount(); ++layer) {
    for (const BoxPicture::Piece& row : picture->Rows()) {
      for (const BoxPicture::Piece& column : picture->Columns()) {
        // The piece that is the middle both ways is left for the plain fill below, which needs no
        // texture.
        if (!column.is_middle || !row.is_middle) add(column, row, layer);
      }
    }
  }
  // A batch has one texture, so the textured pieces must go before the fill is collected.
  Flush(&texture);
  // The fill apart from the smoothed edges, so that an opaque one is drawn without blending.
  const auto middle = [](std::span<const BoxPicture::Piece> pieces) {
    return std::ranges::find_if(pieces, &BoxPicture::Piece::is_middle);
  };
  const auto column = middle(picture->Columns());
  const auto row = middle(picture->Rows());
  if (column != picture->Columns().end() && row != picture->Rows().end() &&
      (mark.top.a > 0 || mark.bottom.a > 0)) {
    add(*column, *row, kPlain);
  }
  Flush(nullptr);
}

std::optional<BoxPicture> Renderer::PictureOf(const Painter::Item& item,
                                              const Painter::BoxMark& mark) const {
  const Transform to_pixels = to_pixels_ * item.state.transform;
  const float scale = std::abs(to_pixels.x_axis.x);
  const bool is_plain = mark.radius <= 0 && mark.outline_width <= 0;
  // Corners are drawn pixel for pixel, which needs the same scale both ways, to within a
  // thousandth: 2 against 2.001 passes, 2 against 2.01 does not.
  if (is_plain || !to_pixels.IsUpright() || to_pixels.IsFlat() ||
      std::abs(std::abs(to_pixels.y_axis.y) - scale) > 1e-3f * scale) {
    return std::nullopt;
  }
  const Rect& rect = item.rect;
  const float radius = std::min({mark.radius, rect.Size().x / 2, rect.Size().y / 2});
  const bool fills = mark.top.a > 0 || mark.bottom.a > 0;
  const float opacity = item.state.opacity;
  const bool is_opaque = mark.top.a * opacity >= 1 && mark.bottom.a * opacity >= 1;
  using enum BoxPicture::Layers;
  // An outline lying under a translucent fill would show through it, so that layering is kept for
  // a fill that is still opaque after the item's opacity.
  const BoxPicture::Layers layers = mark.outline_width <= 0 ? kFill
                                    : !fills                ? kOutline
                                    : is_opaque             ? kOutlineUnderFill
                                                            : kOutlineBesideFill;
  return BoxPicture(to_pixels.Bounds(rect), radius * scale, mark.outline_width * scale, layers);
}

const TextureCache::Texture& Renderer::TextureOf(const BoxPicture& picture) {
  return textures_.Of(picture.Name(), [&picture] { return picture.Paint(); });
}

// A box is a set of nested outlines. Colours fade from one to the next across one pixel, which
// smooths the edges at any scale.
void Renderer::DrawRings(const Painter::BoxMark& mark) {
  struct Ring {
    float inset;
    std::optional<Color> color;  // The fill when there is none.
  };
  const Rect& rect = item_->rect;
  const Transform& transform = item_->state.transform;
  const float pixels_per_unit = (to_pixels_ * transform).LargestScale();
  const float half_pixel = 0.5f / pixels_per_unit;
  const float shortest_side = std::min(rect.Size().x, rect.Size().y);
  const float radius = std::min(mark.radius, shortest_side / 2);

  std::vector<Ring> rings;
  if (mark.outline_width > 0) {
    // At one pixel a unit, an outline 3 wide has rings at -0.5, 0.5, 2.5 and 3.5: it fades in,
    // stays solid and fades into the fill. For one thinner than a pixel, the third ring stops at
    // the second instead of crossing it.
    rings = {{-half_pixel, Color::Clear()},
             {half_pixel, mark.outline},
             {std::max(half_pixel, mark.outline_width - half_pixel), mark.outline},
             {mark.outline_width + half_pixel}};
  } else if (radius > 0 || !transform.IsUpright()) {
    rings = {{-half_pixel, Color::Clear()}, {half_pixel}};
  } else {
    rings = {{0}};
  }

  // Every ring has as many points, so that the bands between them pair point with point. The
  // outermost ring is the roundest.
  const int steps = radius > 0 ? ArcStepsFor((radius - rings.front().inset) * pixels_per_unit) : 0;
  std::vector<Vertex> outer;
  for (const Ring& ring : rings) {
    // No ring goes in further than the middle of the shorter side, where it would turn inside out.
    const float inset = std::min(ring.inset, shortest_side / 2);
    std::vector<Vertex> inner;
    for (const Vec2 point :
         RoundedOutline(rect.Grown(-inset), radius > 0 ? radius - inset : 0, steps)) {
      const Color fill = mark.bottom.Toward(mark.top, (point.y - rect.min.y) / rect.Size().y);
      inner.push_back({transform.Apply(point), {}, Weighted(ring.color.value_or(fill))});
    }
    // The first ring has nothing outside it, so `outer` is empty and no band is made; the
    // remainder joins the last point to the first.
    for (size_t i = 0; i < outer.size(); ++i) {
      const size_t next = (i + 1) % outer.size();
      AddConvex(corners_ = {outer[i], outer[next], inner[next], inner[i]});
    }
    outer = std::move(inner);
  }
  // The fill apart from the smoothed edges, so that an opaque one is drawn without blending.
  Flush(nullptr);
  // After the loop, `outer` holds the innermost ring, which bounds the plain fill.
  if (mark.top.a > 0 || mark.bottom.a > 0) AddConvex(outer);
  Flush(nullptr);
}

float Renderer::DensityOf(const Painter::Item& item) const {
  // Whole steps of zoom only, so that a growing window does not rasterise on every frame.
  const float zoom = std::clamp(std::ceil(item.state.transform.LargestScale() - 0.2f), 1.f, 3.f);
  return to_pixels_.x_axis.x * zoom;
}

// Must ask for exactly what drawing asks for, down to the pixel size of a text; otherwise it would
// mark some other texture than the one in use.
void Renderer::Keep(const Painter::Item& item) {
  if (const auto* sprite = std::get_if<Painter::SpriteMark>(&item.mark)) {
    TextureOf(item, *sprite);
  } else if (const auto* box = std::get_if<Painter::BoxMark>(&item.mark)) {
    if (const std::optional<BoxPicture> picture = PictureOf(item, *box)) TextureOf(*picture);
  } else if (const auto* text = std::get_if<Painter::TextMark>(&item.mark)) {
    const int pixel_size =
        std::max(1, static_cast<int>(item.rect.Size().y * DensityOf(item) + 0.25f));
    textures_.Of(*text->text, pixel_size, text->bold);
  }
}

void Renderer::Draw(const Painter::TextMark& mark) {
  const Rect& rect = item_->rect;
  const Transform to_pixels = to_pixels_ * item_->state.transform;
  const float density = DensityOf(*item_);
  const int pixel_size = std::max(1, static_cast<int>(rect.Size().y * density + 0.25f));
  const TextureCache::Texture& texture = textures_.Of(*mark.text, pixel_size, mark.bold);

  const Vec2 size = texture.size / density;
  // With a run measured at 100 and rasterised at 96, an `align` of 0.5 starts it 2 units further
  // right, so its middle stays put.
  const float spare = rect.Size().x - size.x;
  // The upper left corner of the texture: the baseline is the rectangle's lower edge, and the
  // ascent above it is rounded up to whole pixels.
  Vec2 corner(rect.min.x + spare * mark.align,
              rect.min.y + std::ceil(Fonts::kAscent * pixel_size) / density);
  // Moves the corner to a whole pixel, so that the texels of an upright text line up with the
  // pixels instead of blurring between them.
  if (to_pixels.IsUpright()) corner = *to_pixels.Unapply(glm::round(to_pixels.Apply(corner)));
  const Rect quad =
      PartOf({{corner.x, corner.y - size.y}, {corner.x + size.x, corner.y}}, texture.inked);

  constexpr int kOutlineCopies = 16;
  for (int i = 0; mark.outline_width > 0 && i < kOutlineCopies; ++i) {
    // The copies stand in a circle, 22.5 degrees apart. They come before the letters in the same
    // batch, so the letters end up on top.
    const Vec2 shift = Transform::Of({}, 360.f * i / kOutlineCopies).x_axis * mark.outline_width;
    AddQuad({quad.min + shift, quad.max + shift}, texture.inked, Weighted(mark.outline));
  }
  AddQuad(quad, texture.inked, Weighted(mark.color));
  Flush(&texture);
}

void Renderer::AddQuad(const Rect& rect, const Rect& uv, Color color) {
  // Drops pieces without area, such as the middle of a sliced sprite whose borders were squeezed
  // together.
  if (rect.IsEmpty()) return;
  corners_.clear();
  for (const Vec2 share : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    corners_.push_back({item_->state.transform.Apply(rect.At(share)), uv.At(share), color});
  }
  AddConvex(corners_);
}

// Changes `corners` in place. They must go round a convex shape in order, because the fan below
// and the cutting both depend on it; cutting by a straight edge keeps the shape convex.
void Renderer::AddConvex(std::vector<Vertex>& corners) {
  // The scissor is an upright box, so a turned or rounded clip is cut here, edge by edge.
  const Polygon& shape = clip_->shape;
  for (size_t e = 0; e < shape.size(); ++e) {
    const Vec2 edge = shape[(e + 1) % shape.size()] - shape[e];
    const auto depth = [&](const Vertex& v) { return Cross(edge, v.point - shape[e]); };
    if (std::ranges::all_of(corners, [&](const Vertex& v) { return depth(v) >= 0; })) continue;
    std::vector<Vertex> kept;
    for (size_t i = 0; i < corners.size(); ++i) {
      const Vertex& a = corners[i];
      const Vertex& b = corners[(i + 1) % corners.size()];
      if (depth(a) >= 0) kept.push_back(a);
      if ((depth(a) >= 0) == (depth(b) >= 0)) continue;
      // The signs differ here, so the divisor is not zero. With depths of 3 and -1, the edge is
      // crossed at 3/4 of the way, and texture position and colour are taken there too.
      const float t = depth(a) / (depth(a) - depth(b));
      kept.push_back(
          {glm::mix(a.point, b.point, t), glm::mix(a.uv, b.uv, t), a.color.Toward(b.color, t)});
    }
    // When nothing is left, the remaining edges pass over the empty list and the fan adds no
    // triangles.
    corners = std::move(kept);
  }

  // A fan from the first corner: five corners make three triangles. A corner that repeats the one
  // before it would only add a triangle without area.
  for (size_t i = 2; i < corners.size(); ++i) {
    if (corners[i].point == corners[i - 1].point) continue;
    for (const Vertex* v : {&corners[0], &corners[i - 1], &corners[i]}) {
      Vec2 pixel = to_pixels_.Apply(v->point);
      pixel.y = OffTheCentres(pixel.y);
      const Vec2 uv = glm::clamp(v->uv, 0.f, 1.f);
      const Color& c = v->color;
      triangles_.push_back({{pixel.x, pixel.y},
                            {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)},
                            {uv.x, 1 - uv.y}});
    }
  }
}

// Call it before the item, its scissor or the texture changes, since the triangles collected so
// far are drawn with what is set now.
void Renderer::Flush(const TextureCache::Texture* texture) {
  if (triangles_.empty()) return;
  // Without a graphics card, blending costs about as much again as drawing.
  const bool is_solid =
      (!texture || texture->is_opaque) &&
      std::ranges::all_of(triangles_, [](const SDL_Vertex& v) { return v.color.a == 255; });
  const SDL_BlendMode blending = is_solid ? SDL_BLENDMODE_NONE : kBlending;
  // SDL takes the blend mode from the texture when there is one and from the renderer when there
  // is none, so it is set anew for each batch.
  if (texture) {
    SDL_SetTextureBlendMode(texture->handle.get(), blending);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, blending);
  }
  SDL_RenderGeometry(renderer_, texture ? texture->handle.get() : nullptr, triangles_.data(),
                     static_cast<int>(triangles_.size()), nullptr, 0);
  triangles_.clear();
}

// Colours are multiplied by their alpha here, as kBlending expects: a full red with alpha 0.5 on
// an item of opacity 0.5 becomes 0.25 in both red and alpha.
Color Renderer::Weighted(Color color) const {
  const float alpha = color.a * item_->state.opacity;
  return {color.r * alpha, color.g * alpha, color.b * alpha, alpha};
}

}  // namespace plumtail
