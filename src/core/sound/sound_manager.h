#pragma once

#include <array>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace plumtail {

// The mixer: sixteen channels, each with a volume fade. A looping channel counts as music and any
// other as an effect. Effects stop at a scene load; a channel whose volume reaches 0 stops too.
// Channel numbers out of range are ignored.
class SoundManager final : public Component {
 public:
  static constexpr int kNoChannel = -1;

  // Made on first use, and kept across scenes.
  static SoundManager& GetSingleton();

  float GetVolume(int channel) const;
  // Fades over `time` seconds, or sets the volume at once.
  void SetVolume(int channel, float volume, float time = 0);
  void SetVolume(const SoundPtr& clip, float volume, float time = 0);

  // Play on the first idle channel, at full volume, and answer it; kNoChannel when none is idle.
  int PlayClip(const SoundPtr& clip, bool loop, int firstChannel = 0);
  int PlayClip(const SoundPtr& clip, int32_t channelMask, bool loop);
  // Clips are compared by name.
  bool IsPlaying(const SoundPtr& clip) const;

  void StopClip(const SoundPtr& clip);
  void StopChannel(int channel);
  void StopOthers();

  void SetGlobalMuteSetting(bool muteSfx, bool muteBgm);

  // Changes over to the next Ogg file of "music" in the working folder.
  Routine ShuffleMusic();

 private:
  struct Fade {
    float oldVolume = 1;
    float newVolume = 1;
    double transitionStart = 0;
    float transitionTime = 0.00001f;
  };

  void OnCreate() override;
  void OnFrame() override;
  void StopEffects();
  void ApplyMute(int channel);

  static inline Ref<SoundManager> instance_;

  std::array<Fade, Audio::kChannelCount> fades_;
  int musicChan_ = kNoChannel;
  size_t next_music_ = 0;
  bool mute_sfx_ = false;
  bool mute_bgm_ = false;
};

}  // namespace plumtail
