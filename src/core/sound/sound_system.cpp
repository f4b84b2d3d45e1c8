#include "core/sound/sound_system.h"

#include "base/log.h"
#include "base/text.h"
#include "core/kept_component.h"
#include "core/main_system.h"
#include "core/sound/sound_manager.h"

namespace plumtail {
namespace {

// Inaudible, yet above the 0 at which the mixer stops a channel.
constexpr float kFaintest = 0.0001f;

SoundManager& Mixer() { return SoundManager::GetSingleton(); }

std::vector<SoundPtr> BuiltInClips(const std::string& folder) {
  const AssetList<SoundClip>& sounds = Bundle::BuiltIn().sounds;
  std::vector<SoundPtr> clips;
  for (const SoundPtr& clip : sounds) {
    if (sounds.Find(folder + clip->name) == clip) clips.push_back(clip);
  }
  return clips;
}

void AddClips(std::map<std::string, SoundPtr>& by_name, const std::vector<SoundPtr>& clips) {
  for (const SoundPtr& clip : clips) {
    if (!by_name.emplace(ToLower(clip->name), clip).second) {
      throw std::invalid_argument("two sounds are named \"" + clip->name + "\"");
    }
  }
}

}  // namespace

SoundSystem& SoundSystem::Instance() { return KeptComponent(instance_, "SoundSystem"); }

void SoundSystem::OnCreate() {
  StartInitialized(BuiltInClips("Sounds/music/"), BuiltInClips("Sounds/effects/"));
}

void SoundSystem::StartInitialized(const std::vector<SoundPtr>& music,
                                   const std::vector<SoundPtr>& effects) {
  AddClips(SET_BGM_LIST_, music);
  AddClips(SET_SE_LIST_, effects);
}

void SoundSystem::PlayBGM(std::string_view name, float fadeOut, float fadeIn, bool loop) {
  std::string music = ToLower(name);
  if (music == isPlayMainBgmName_) return;
  if (const auto clip = SET_BGM_LIST_.find(music); clip != SET_BGM_LIST_.end()) {
    StopBGM(fadeOut);
    nowPlayBGMCannel_ = Mixer().PlayClip(clip->second, loop);
    SetVolumeBGM(kFaintest);
    SetVolumeBGM(MainSystem::Instance().SoundVolume_BGM, fadeIn);
  } else {
    // Nothing plays, as for any missing clip, but the names are the game's own: it is a fault of
    // the content, and an error stops the tests that meet it.
    LogError("There is no music \"{}\"", name);
  }
  isPlayMainBgmName_ = std::move(music);
}

void SoundSystem::StopBGM(float fade) {
  isPlayMainBgmName_.clear();
  if (fade > 0) {
    Mixer().SetVolume(nowPlayBGMCannel_, 0, fade);
  } else {
    Mixer().StopChannel(nowPlayBGMCannel_);
  }
}

void SoundSystem::SetVolumeBGM(float volume, float time) {
  SetVolume(nowPlayBGMCannel_, volume, time);
}

void SoundSystem::SetVolume(int channel, float volume, float time) {
  if (Mixer().GetVolume(channel) != volume) Mixer().SetVolume(channel, volume, time);
}

int SoundSystem::PlaySE(std::string_view name, bool loop, int firstChannel) {
  const auto clip = SET_SE_LIST_.find(ToLower(name));
  if (clip == SET_SE_LIST_.end()) {
    // A content fault, like a missing piece of music: an error, so that a test that meets it fails.
    LogError("There is no sound effect \"{}\"", name);
    return firstChannel;
  }
  const int channel = Mixer().PlayClip(clip->second, loop, firstChannel);
  SetVolume(channel, MainSystem::Instance().SoundVolume_SE);
  return channel;
}

int PlaySE(std::string_view name, bool loop, int firstChannel) {
  if (!Stage::Exists() || Stage::Get().IsTearingDown()) return SoundManager::kNoChannel;
  return SoundSystem::Instance().PlaySE(name, loop, firstChannel);
}

}  // namespace plumtail
