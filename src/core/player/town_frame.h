#pragma once

#include <string>

// The town frame that the player has chosen. Only this device knows it.
namespace plumtail {

// The first frame when none is stored, or one that the table lacks.
std::string LoadTownFrameID();
void SaveTownFrameID(const std::string& id);

}  // namespace plumtail
