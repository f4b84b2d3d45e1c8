/*
 * Plays clips on the audio channels and recomputes their volumes from fades_ on every frame. A
 * volume therefore lasts only if the channel's fade agrees with it, which is why changes go
 * through SetVolume. Starting a clip also passes through there, and so picks up the mute switch
 * for music or effects.
 */
#include "core/sound/sound_manager.h"

#include <algorithm>
#include <ranges>

#include "core/kept_component.h"
#include "engine/chance.h"
#include "engine/clock.h"

namespace plumtail {
namespace {

constexpr auto kChannels = std::views::iota(0, Audio::kChannelCount);

constexpr float kShuffleVolume = 0.5f;
constexpr float kShuffleFadeSeconds = 5;

bool IsChannel(int channel) { return channel >= 0 && channel < Audio::kChannelCount; }

Audio::Channel& Source(int channel) { return Audio::Get().At(channel); }

std::vector<Path> MusicFiles() {
  std::vector<Path> files;
  for (const auto& entry : std::filesystem::directory_iterator("music")) {
    if (entry.path().extension() == ".ogg") files.push_back(entry.path());
  }
  // ShuffleMusic takes a remainder by the number of files, so the list must not be empty.
  if (files.empty()) throw std::runtime_error("the folder \"music\" holds no Ogg file");
  // Directory order is unspecified; sorting keeps the sequence steady from one call to the next.
  std::ranges::sort(files);
  return files;
}

}  // namespace

SoundManager& SoundManager::GetSingleton() { return KeptComponent(instance_, "SoundListener"); }

void SoundManager::OnCreate() {
  next_music_ = RandomInt(0, INT32_MAX);
  Stage::Get().OnSceneLoaded(*this, [this] { StopEffects(); });
}

void SoundManager::OnFrame() {
  for (const int channel : kChannels) {
    const Fade& fade = fades_[channel];
    const double elapsed = Clock::Get().GameSeconds() - fade.transitionStart;
    // Fading from 1 to 0 over 4 seconds, one second in, t is 0.25 and the volume 0.75.
    const auto t = static_cast<float>(std::clamp(elapsed / fade.transitionTime, 0.0, 1.0));
    const float volume = Source(channel).volume = std::lerp(fade.oldVolume, fade.newVolume, t);
    // The target is tested too, because a fade upwards from 0 is also silent at its start and must
    // not be stopped.
    if (fade.newVolume <= 0 && volume <= 0 && Audio::Get().IsPlaying(channel)) StopChannel(channel);
  }
}

float SoundManager::GetVolume(int channel) const {
  return IsChannel(channel) ? Source(channel).volume : 0;
}

void SoundManager::SetVolume(int channel, float volume, float time) {
  if (!IsChannel(channel)) return;
  if (time > 0) {
    // Starts from the volume of the moment, so a fade that interrupts another does not jump.
    fades_[channel] = {Source(channel).volume, volume, Clock::Get().GameSeconds(), time};
  } else {
    // A fade from the volume to itself replaces any running one, which would otherwise overwrite
    // the volume on the next frame.
    fades_[channel] = {volume, volume};
    Source(channel).volume = volume;
  }
  ApplyMute(channel);
}

void SoundManager::SetVolume(const SoundPtr& clip, float volume, float time) {
  for (const int channel : kChannels) {
    if (Source(channel).clip == clip) SetVolume(channel, volume, time);
  }
}

int SoundManager::PlayClip(const SoundPtr& clip, bool loop, int firstChannel) {
  // Sets the bits from firstChannel upwards: 4 rules out channels 0 to 3. A negative number allows
  // all channels, and one past the end allows none.
  const int32_t from_first = ~0 << std::clamp(firstChannel, 0, Audio::kChannelCount);
  return PlayClip(clip, from_first, loop);
}

int SoundManager::PlayClip(const SoundPtr& clip, int32_t channelMask, bool loop) {
  for (const int channel : kChannels) {
    if (!(channelMask & (1 << channel)) || Audio::Get().IsPlaying(channel)) continue;
    Audio::Get().Play(channel, clip, loop);
    // Besides setting full volume, this clears the channel's old fade; one that had ended at 0
    // would make OnFrame stop the new clip.
    SetVolume(channel, 1);
    return channel;
  }
  return kNoChannel;
}

bool SoundManager::IsPlaying(const SoundPtr& clip) const {
  return clip && std::ranges::any_of(kChannels, [&](int channel) {
           return Audio::Get().IsPlaying(channel) && Source(channel).clip->name == clip->name;
         });
}

void SoundManager::StopClip(const SoundPtr& clip) {
  for (const int channel : kChannels) {
    if (Source(channel).clip == clip) StopChannel(channel);
  }
}

void SoundManager::StopChannel(int channel) {
  if (IsChannel(channel)) Audio::Get().Stop(channel);
}

// Stops all channels, music included, and spares none.
void SoundManager::StopOthers() {
  for (const int channel : kChannels) StopChannel(channel);
}

void SoundManager::StopEffects() {
  for (const int channel : kChannels) {
    if (!Source(channel).loops) StopChannel(channel);
  }
}

void SoundManager::SetGlobalMuteSetting(bool muteSfx, bool muteBgm) {
  mute_sfx_ = muteSfx;
  mute_bgm_ = muteBgm;
  Audio::Get().output_volume = muteSfx ? 0 : 1;
  for (const int channel : kChannels) ApplyMute(channel);
}

void SoundManager::ApplyMute(int channel) {
  Audio::Channel& source = Source(channel);
  source.muted = source.loops ? mute_bgm_ : mute_sfx_;
  // Muting the effects turns the whole output down, which must not take the music with it.
  source.ignores_output_volume = source.loops && mute_sfx_ && !mute_bgm_;
}

Routine SoundManager::ShuffleMusic() {
  const std::vector<Path> files = MusicFiles();
  // The counter runs on and wraps by remainder: with 3 files, 7 picks the second, 8 the third and
  // 9 the first.
  const Path& file = files[next_music_++ % files.size()];
  auto bytes = ReadFile(file);
  if (!bytes) throw std::runtime_error(file.string() + " cannot be read");
  const SoundPtr clip = SoundClip::FromBytes(file.stem(), std::move(*bytes));
  co_await NextFrame();

  const bool follows_another = musicChan_ != kNoChannel;
  // Must come before musicChan_ is replaced. OnFrame stops the old piece once it is silent; with
  // no old piece, kNoChannel is ignored.
  SetVolume(musicChan_, 0, kShuffleFadeSeconds);
  musicChan_ = PlayClip(clip, true);
  // PlayClip has set full volume, so this makes the fade begin from silence.
  SetVolume(musicChan_, 0);
  SetVolume(musicChan_, kShuffleVolume, follows_another ? kShuffleFadeSeconds : 0);
}

}  // namespace plumtail
