/*
 * Plays clips on numbered channels and times them by the game's clock, not by the mixer. Play
 * notes when the clip will end, and IsPlaying looks at nothing else, so the answer does not depend
 * on a sound card. A clip starts paused at volume 0 until EndFrame applies the channel's volume
 * and resumes it. Decoded chunks are shared by all plays of a clip, and EndFrame frees those that
 * are no longer needed.
 */
#include "engine/audio/audio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/clock.h"
#include "engine/os/sdl.h"

namespace plumtail {
namespace {

constexpr int kEveryChannel = -1;

double WavSeconds(std::string_view bytes) {
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 size = 0;
  if (!bytes.starts_with("RIFF") ||
      !SDL_LoadWAV_RW(sdl::Reader(bytes), true, &format, &samples, &size)) {
    // With a length of 0, a clip that does not loop counts as ended in the very frame that starts
    // it.
    return 0;
  }
  SDL_FreeWAV(samples);
  // Bytes to bits, to samples, to frames, to seconds: 176400 bytes of 16-bit stereo at 44100 Hz
  // give 1.
  return size * 8.0 / SDL_AUDIO_BITSIZE(format.format) / format.channels / format.freq;
}

}  // namespace

SoundPtr SoundClip::FromBytes(std::string name, std::string bytes) {
  const double seconds = WavSeconds(bytes);
  return std::make_shared<SoundClip>(SoundClip{std::move(name), seconds, std::move(bytes)});
}

SoundPtr SoundClip::InPack(std::string name, std::string_view bytes, PackFilePtr file,
                           size_t offset) {
  return std::make_shared<SoundClip>(
      SoundClip{std::move(name), WavSeconds(bytes), "", std::move(file), offset, bytes.size()});
}

std::string SoundClip::Bytes() const { return file ? file->Read(offset, size).value_or("") : held; }

Audio::Audio(bool use_sound_card) {
  if (!use_sound_card) return;
  has_sound_card_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  if (has_sound_card_) {
    Mix_AllocateChannels(kChannelCount);
  } else {
    LogInfo("Playing without sound: {}", Mix_GetError());
  }
}

Audio::~Audio() {
  if (!has_sound_card_) return;
  for (const auto& [clip, chunk] : decoded_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
}

void Audio::Play(int channel, SoundPtr clip, bool loop) {
  // Also checks the channel number, as at() throws for a bad one before the unchecked accesses
  // below. It zeroes the end time, so playing an empty clip leaves the channel idle.
  Stop(channel);
  channels_[channel].clip = clip;
  channels_[channel].loops = loop;
  if (!clip) return;
  ends_at_[channel] = loop ? INFINITY : Clock::Get().RealSeconds() + clip->seconds;
  if (on_play) on_play(*clip);
  if (!has_sound_card_) return;

  // A reference into the map, so that a load fills the entry. After a failed load it stays null,
  // and the next Play tries again.
  Mix_Chunk*& chunk = decoded_[clip];
  if (!chunk) chunk = Mix_LoadWAV_RW(sdl::Reader(clip->Bytes()), true);
  if (!chunk)
    return LogWarning("The sound \"{}\" cannot be played: {}", clip->name, Mix_GetError());
  // The caller sets the volume next, and the first samples must not be heard at the old one.
  Mix_Volume(channel, 0);
  Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
  Mix_Pause(channel);
}

void Audio::Stop(int channel) {
  ends_at_.at(channel) = 0;
  if (has_sound_card_) Mix_HaltChannel(channel);
}

bool Audio::IsPlaying(int channel) const {
  return Clock::Get().RealSeconds() < ends_at_.at(channel);
}

void Audio::EndFrame() {
  if (!has_sound_card_) return;
  for (int channel = 0; channel < kChannelCount; ++channel) {
    ApplyVolume(channel);
    (channels_[channel].held ? Mix_Pause : Mix_Resume)(channel);
  }
  // A count of 1 means that the map's own key is the last holder. A channel holds its clip even
  // after it has ended, until another Play replaces it.
  std::erase_if(decoded_, [](const auto& entry) {
    const bool unused = entry.first.use_count() == 1;
    if (unused) Mix_FreeChunk(entry.second);
    return unused;
  });
}

void Audio::SetPaused(bool paused) {
  if (has_sound_card_) (paused ? Mix_Pause : Mix_Resume)(kEveryChannel);
}

void Audio::ApplyVolume(int index) {
  const Channel& channel = channels_[index];
  const float volume = channel.volume * (channel.ignores_output_volume ? 1 : output_volume);
  // Volumes of 0.5 for both channel and output give 0.25, which is 32 of the mixer's 128.
  Mix_Volume(index, channel.muted ? 0 : std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace plumtail
