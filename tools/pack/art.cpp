/*
 * Turns SVG files into PNG sprites in two steps. ReadJobs makes a job of each sprite and variant,
 * with the shared parts already worked into its SVG text; Draw then fills in the bytes, from the
 * cache folder if it can. Since a job carries all that its drawing needs, PackAll can spread the
 * jobs over threads, and adds the results to the content only when all are drawn.
 */
#include "pack/art.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <atomic>
#include <cmath>
#include <future>

#include "base/cipher.h"
#include "base/numbers.h"
#include "base/text.h"

namespace plumtail::pack {
namespace {

constexpr std::string_view kParts = "parts";

std::vector<float> Numbers(pugi::xml_attribute attribute) {
  std::vector<float> numbers;
  for (const auto& word : SplitWords(attribute.value())) {
    // A word that is no number counts as 0 rather than being dropped, so the others keep their
    // places.
    numbers.push_back(TryParseFloat(word).value_or(0));
  }
  return numbers;
}

SpriteShape ShapeOf(const XmlFile& file, pugi::xml_node sprite) {
  SpriteShape shape{sprite.attribute("width").as_float(), sprite.attribute("height").as_float()};
  if (shape.width <= 0 || shape.height <= 0) file.Fail(sprite, "a sprite needs a width and height");
  // The origin is where the drawing's 0,0 falls within the sprite, in the sprite's units. For
  // viewBox "-10 -20 100 50" at 200x100 that is 10 * 200 / 100 = 20 and 20 * 100 / 50 = 40.
  // Without four numbers the origin keeps its default.
  if (const auto view = Numbers(sprite.attribute("viewBox")); view.size() == 4) {
    shape.origin_x = -view[0] * shape.width / view[2];
    shape.origin_y = -view[1] * shape.height / view[3];
  }
  const auto slice = Numbers(sprite.attribute("data-slice"));
  if (!slice.empty() && slice.size() != 4) file.Fail(sprite, "data-slice needs four numbers");
  std::ranges::copy(slice, shape.slice.begin());
  return shape;
}

std::string Rasterise(const std::string& svg, int width, int height, const std::string& where) {
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* canvas = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  std::string png;
  // When parsing failed there is no handle and error is already set, so rendering must be passed
  // over: a GError that is set may not be handed on to another call.
  if (handle && rsvg_handle_render_document(handle, canvas, &viewport, &error)) {
    const auto append = [](void* to, const unsigned char* bytes, unsigned count) {
      static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(bytes), count);
      return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface, append, &png);
  }
  // The message is copied because clearing the error frees it. The throw waits until the C objects
  // are released, as nothing else would release them.
  const std::string problem = error ? error->message : "cannot be drawn";
  g_clear_error(&error);
  cairo_destroy(canvas);
  cairo_surface_destroy(surface);
  if (handle) g_object_unref(handle);
  // Empty bytes stand for failure at any of the steps: parsing, rendering or writing.
  if (png.empty()) throw ContentError(where, problem);
  return png;
}

}  // namespace

// One sprite to draw. density is in pixels to a unit; where is for messages; bundle goes into the
// cache file's name and says where PackAll adds the sprite.
struct Artist::Job {
  std::string where;
  std::string svg;
  float density = 1;
  PackedAsset sprite;
  std::string bundle;
};

Artist::Artist(const Path& art_folder, const Path& cache_folder)
    : art_folder_(art_folder), cache_folder_(cache_folder) {
  for (const Path& file : FilesUnder(art_folder / kParts, ".svg")) parts_.Add(ReadXmlSource(file));
}

void Artist::PackAll(Content& content) const {
  std::vector<Job> jobs;
  for (const Path& file : FilesUnder(art_folder_, ".svg")) {
    const std::string bundle = BundleOf(art_folder_, file);
    if (bundle == kParts) continue;
    // Pictures are shown at well under their own size, so one pixel a unit is already sharp.
    for (Job& job : ReadJobs(file, bundle == "image_picture" ? 1 : 2)) {
      // Built-in sprites carry their folder in the name: ui/application.svg becomes
      // "ui/application". In other bundles the folders below are dropped, so two files of one name
      // there clash in Content::Add.
      if (bundle == kBuiltIn) {
        const Path folder = file.lexically_relative(art_folder_ / bundle).parent_path();
        job.sprite.name = folder / job.sprite.name;
      }
      job.bundle = bundle;
      jobs.push_back(std::move(job));
    }
  }

  std::atomic<size_t> next = 0;
  // hardware_concurrency may return 0, hence the max. The futures are declared after jobs and next
  // so that, if get() throws below, they are destroyed first; those of std::async then wait for
  // their threads, which still use both.
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      // The atomic counter gives each index to one worker alone, so no two threads touch the same
      // job. The vector must not grow meanwhile.
      for (size_t i; (i = next++) < jobs.size();) Draw(jobs[i]);
    });
  }
  // get() passes on an exception from a worker, so nothing is added after a failed drawing.
  for (auto& worker : workers) worker.get();
  // Added on this one thread and in the order of the jobs, so the result does not hang on which
  // drawing was finished first.
  for (Job& job : jobs) content.Add(job.bundle, std::move(job.sprite), job.where);
}

std::string Artist::DrawFile(const Path& file) const {
  Job job = ReadJobs(file, 1).at(0);
  Draw(job);
  return job.sprite.bytes;
}

std::optional<Artist::Icon> Artist::DrawIcon(const Path& sprite, std::span<const int> sizes) const {
  const Path folder = art_folder_ / kBuiltIn / sprite.parent_path();
  for (const Path& file : FilesUnder(folder, ".svg")) {
    // FilesUnder also looks into deeper folders, whose sprites have other names.
    if (file.parent_path() != folder) continue;
    for (Job& job : ReadJobs(file, 1)) {
      if (job.sprite.name != sprite.filename()) continue;
      Icon icon{job.svg, {}};
      job.bundle = kBuiltIn;
      for (const int size : sizes) {
        // Makes the longer side the size asked for: 64x64 at 256 gets density 4. The density is
        // part of the digest in Draw, so each size has its own cache file.
        job.density = size / std::max(job.sprite.shape.width, job.sprite.shape.height);
        Draw(job);
        icon.pngs[size] = std::move(job.sprite.bytes);
      }
      return icon;
    }
  }
  return std::nullopt;
}

std::vector<Artist::Job> Artist::ReadJobs(const Path& file, float default_density) const {
  Library library(&parts_);
  const XmlFile& xml = library.Add(ReadXmlSource(file));
  std::vector<pugi::xml_node> sprites;
  for (const pugi::xml_node child : xml.Root().children("svg")) {
    if (child.attribute("id")) sprites.push_back(child);
  }
  // A file without svg children that have an id is one drawing, named after the file. There is
  // thus at least one job, which DrawFile relies on.
  if (sprites.empty()) sprites.push_back(xml.Root());

  std::vector<Job> jobs;
  for (const pugi::xml_node sprite : sprites) {
    const std::string name = sprite.attribute("id").as_string(file.stem().c_str());
    const std::string where = xml.Where(sprite);
    std::vector<std::string> variants = SplitWords(sprite.attribute("data-each").value());
    // Without data-each there is a single, empty variant. With "on off", the name "tab_{}" gives
    // tab_on and tab_off.
    if (variants.empty()) variants.emplace_back();
    for (const std::string& variant : variants) {
      jobs.push_back({where,
                      Flatten(sprite, library, variant, where),
                      sprite.attribute("data-density").as_float(default_density),
                      {AssetKind::Sprite, Replace(name, "{}", variant), "", ShapeOf(xml, sprite)}});
    }
  }
  return jobs;
}

void Artist::Draw(Job& job) const {
  // Taken from the flattened SVG, so a change in a shared part also leads to a new cache file.
  const std::string digest = Md5(fmt::format("{} {}", job.density, job.svg));
  const Path cached =
      cache_folder_ / fmt::format("{}-{}-{}.png", job.bundle, Replace(job.sprite.name, "/", "-"),
                                  EncodeHex(digest));
  job.sprite.bytes = Cached(cached, [&] {
    // Rounded up so that a fraction of a pixel is not cut off: 10.5 units at density 1 take 11
    // pixels.
    return Rasterise(job.svg, std::ceil(job.sprite.shape.width * job.density),
                     std::ceil(job.sprite.shape.height * job.density), job.where);
  });
}

}  // namespace plumtail::pack
