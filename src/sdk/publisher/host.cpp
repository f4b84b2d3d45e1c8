#include "sdk/publisher/host.h"

#include "engine/assets/bundle.h"
#include "engine/os/display.h"

namespace plumtail {

bool Host::IsLandscape() {
  const Vec2 size = Display::Get().SizeInPixels();
  return size.y < size.x;
}

std::optional<std::string> Host::ReadResource(std::string_view name) {
  const TextAssetPtr asset = Bundle::BuiltIn().tables.Find(name);
  return asset ? std::optional(asset->text) : std::nullopt;
}

}  // namespace plumtail
