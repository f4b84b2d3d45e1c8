#pragma once

#include <string>

#include "engine/scene/component.h"

// Paying with a rewarded video.
namespace plumtail {

// What a video button says. When no video is ready, it asks for one.
std::string VideoButtonText();

// Plays a video behind the loading cover, or says that none is ready. After one that was watched to
// its end the cover stays up, for `watched` to hide.
void WatchVideo(Callback<> watched);

}  // namespace plumtail
