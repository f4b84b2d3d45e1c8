/*
 * Answers the settings' default channel for a tracker that overrides nothing.
 */
#include "sdk/publisher/trackers/tracker_template.h"

#include "engine/engine.h"

namespace plumtail {

std::string TesserasTrackerTemplate::GetChannelID() {
  return Engine::Get().GetSettings().default_channel;
}

}  // namespace plumtail
