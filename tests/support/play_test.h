#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "drive/player.h"
#include "engine/layout/layouts.h"
#include "engine/scene/stage.h"
#include "support/log_watch.h"

namespace plumtail {

// A file under tests/ in the source tree.
Path TestFile(const Path& name);

// The folder named by PLUMTAIL_SHOTS; empty when screenshots are not wanted.
Path ShotFolder();

// A running game with an empty stage, and a player for it.
class PlayTest : public testing::Test {
 protected:
  explicit PlayTest(Options options = {.language = "English"});

  // Builds a layout that is written in the test.
  Ref<Node> Build(const std::string& xml);

  // Checks that every text fits, and keeps the picture when screenshots are wanted.
  void Shot(const std::string& name);

  // The names of the sounds played so far.
  std::vector<std::string> sounds;
  Player player;
};

}  // namespace plumtail
