/*
 * Connects a test to the running game: it records sound names as clips play, turns layout text
 * into live nodes, and takes screenshots where a folder is set for them.
 */
#include "support/play_test.h"

#include "engine/audio/audio.h"

namespace plumtail {

// The build folder lies directly in the source tree.
Path TestFile(const Path& name) {
  return InstallFolder().parent_path().parent_path() / "tests" / name;
}

Path ShotFolder() {
  const char* folder = std::getenv("PLUMTAIL_SHOTS");
  return folder ? folder : "";
}

PlayTest::PlayTest(Options options) : player(std::move(options)) {
  Audio::Get().on_play = [this](const SoundClip& clip) { sounds.push_back(clip.name); };
}

Ref<Node> PlayTest::Build(const std::string& xml) {
  static int count = 0;
  // The running number gives each layout its own name, "Test1", then "Test2", so a second Build in
  // one test does not instantiate the first layout again.
  const std::string name = "Test" + std::to_string(++count);
  Layouts::Get().Library().Add(
      "test", "<layouts><node name='" + name + "' inset='0'>" + xml + "</node></layouts>");
  const Ref<Node> node = Instantiate(name);
  player.Step();
  return node;
}

void PlayTest::Shot(const std::string& name) {
  // The call is made without a folder too: the empty path means that no picture is kept, while the
  // check of the texts still runs.
  player.Shot(ShotFolder().empty() ? Path() : ShotFolder() / (name + ".png"));
}

}  // namespace plumtail
