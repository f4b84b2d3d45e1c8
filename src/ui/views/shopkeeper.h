#pragma once

#include "core/data/lookups.h"
#include "engine/scene/component.h"

namespace plumtail {

class SkeletonView;

// Loads the bundle that the setting `figure` names, and shows its skeleton at ease in the view,
// which stays empty when the bundle cannot be loaded. Then `done` runs, unless the view is gone.
void LoadShopkeeper(SkeletonView& view, SettingId figure, SettingId skin, Callback<> done);

}  // namespace plumtail
