#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/bundle.h"
#include "engine/scene/component.h"

namespace plumtail {

// Plays the built-in music and effects by name, in any letter case, at the player's volumes.
// Times are in seconds.
class SoundSystem final : public Component {
 public:
  // Made on first use, and kept across scenes.
  static SoundSystem& Instance();

  // Adds clips. A name that its list has already is a std::invalid_argument.
  void StartInitialized(const std::vector<SoundPtr>& music, const std::vector<SoundPtr>& effects);

  // Does nothing when that is the current music. With an unknown name the old music goes on.
  void PlayBGM(std::string_view name, float fadeOut = 0, float fadeIn = 0, bool loop = true);
  void StopBGM(float fade = 0);
  void SetVolumeBGM(float volume, float time = 0);
  void SetVolume(int channel, float volume, float time = 0);

  // Answers the channel used; -1 when none is idle, and `firstChannel` for an unknown name.
  int PlaySE(std::string_view name, bool loop = false, int firstChannel = 0);

 private:
  using Clips = std::map<std::string, SoundPtr>;

  void OnCreate() override;

  static inline Ref<SoundSystem> instance_;

  Clips SET_BGM_LIST_;
  Clips SET_SE_LIST_;
  int nowPlayBGMCannel_ = 0;
  std::string isPlayMainBgmName_;
};

// SoundSystem's PlaySE, safe to call at any time: with no engine, or while a scene is ending,
// nothing plays.
int PlaySE(std::string_view name, bool loop = false, int firstChannel = 0);

}  // namespace plumtail
