#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include "engine/assets/bundle.h"
#include "engine/service.h"

struct Mix_Chunk;

namespace plumtail {

struct SoundClip {
  std::string name;    // Without its folder.
  double seconds = 0;  // Known for WAV only.

  // Any format that the mixer reads, such as WAV and Ogg.
  static SoundPtr FromBytes(std::string name, std::string bytes);
  // One that `file` holds as it is, at `offset`, and that is read from it when it is played;
  // `bytes` are the same, to be measured now.
  static SoundPtr InPack(std::string name, std::string_view bytes, PackFilePtr file, size_t offset);

  // Empty when the file can no longer be read.
  std::string Bytes() const;

  // Either the bytes, or where to read them.
  std::string held;
  PackFilePtr file;
  size_t offset = 0;
  size_t size = 0;
};

// Sixteen channels that each play one clip. Without a sound card they keep time in silence, so the
// game behaves the same either way.
class Audio : public Service<Audio> {
 public:
  static constexpr int kChannelCount = 16;

  struct Channel {
    SoundPtr clip;
    bool loops = false;
    float volume = 1;
    bool muted = false;
    // Stands still where it is.
    bool held = false;
    bool ignores_output_volume = false;
  };

  explicit Audio(bool use_sound_card);
  ~Audio();

  // Changes to a channel's volume are heard from the end of the frame.
  Channel& At(int channel) { return channels_.at(channel); }
  void Play(int channel, SoundPtr clip, bool loop);
  void Stop(int channel);
  bool IsPlaying(int channel) const;

  float output_volume = 1;
  // Hears every Play.
  std::function<void(const SoundClip&)> on_play;

  void EndFrame();
  void SetPaused(bool paused);

 private:
  void ApplyVolume(int channel);

  bool has_sound_card_ = false;
  std::array<Channel, kChannelCount> channels_;
  std::array<double, kChannelCount> ends_at_{};
  std::map<SoundPtr, Mix_Chunk*> decoded_;
};

}  // namespace plumtail
