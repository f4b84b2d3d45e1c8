#pragma once

#include <functional>
#include <string>
#include <vector>

namespace plumtail {

class Bundle;

// A bundle of pictures or figures that stays loaded for the whole game.
struct DisplayBundle {
  std::string file;
  // Replaces one of MainSystem's lookups with what the bundle holds.
  std::function<void(const Bundle&)> fill;
};

// In loading order, for the current language. Filling needs the tables.
std::vector<DisplayBundle> DisplayBundles();

}  // namespace plumtail
