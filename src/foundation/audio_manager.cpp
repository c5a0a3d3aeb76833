/*
 * Plays effects, the spin sound and music, each through sources of its own. `Setup` must run
 * first, since until then the switches are off and the clips it loads are empty. Effects go
 * through `PlaySe`, which limits how often a clip repeats. Spin fades change only volume fields,
 * which `ApplySpinVolumes` carries to two alternating sources late in each frame. Music fades
 * share one tween, so a new fade ends the one before.
 */
#include "foundation/audio_manager.h"

#include <utility>

#include "engine/flow/timers.h"
#include "foundation/const.h"
#include "services/parameter_service.h"
#include "services/player_service.h"
#include "services/word_service.h"

namespace pellow {
namespace {

bool IsSoundOn() { return PlayerService::I()->Sound(); }

// The word found under the key is the clip's file name, so the master data can swap a sound. These
// clips do not pass through `_resourceCache`.
AudioClipPtr ClipNamedBy(const char* wordKey) {
  return QXResource::LoadAudioClip(JoinPath(ResourcesData::SE, WordService::I()->GetWord(wordKey)));
}

}  // namespace

void QXAudioManager::Setup() {
  const ParameterService& parameters = *ParameterService::I();
  const auto isOn = [&](const char* key) { return parameters.GetInt(key) != 0; };
  _enableCommonButtonSe = isOn(Const::EnableCommonButtonSe);
  _enablePickSe = isOn(Const::EnablePickSe);
  _enablePutSe = isOn(Const::EnablePutSe);
  _enablePieceContainerClearSe = isOn(Const::EnablePieceContainerClearSe);
  _enableSpinSe = isOn(Const::EnableSpinSe);
  _enableClearSe = isOn(Const::EnableClearSe);
  _enableStartSe = isOn(Const::EnableStartSe);

  _commonButtonSe = ClipNamedBy("common_button_se_name");
  _pickSe = ClipNamedBy("pick_se_name");
  _putSe = ClipNamedBy("put_se_name");
  _pieceSpinSe = ClipNamedBy("spin_se_name");
  _clearLevelSe = ClipNamedBy("clear_se_name");
  _clearContainerSe = ClipNamedBy("piece_container_clear_se_name");
  _startEffectSe = ClipNamedBy("start_effect_se_name");
  _resetEffectSe = ClipNamedBy("reset_effect_se_name");
  _clearEffectSe = ClipNamedBy("clear_effect_se_name");

  _spinConcatFadeInDuration = parameters.GetParam("spin_se_concat_fade_in_duration");
  _spinConcatFadeOutDuration = parameters.GetParam("spin_se_concat_fade_out_duration");
  _spinMasterVolumeFadeInDuration = parameters.GetParam("spin_se_master_volume_fade_in_duration");
  _spinMasterVolumeFadeOutDuration = parameters.GetParam("spin_se_master_volume_fade_out_duration");

  // Late, so that it follows this frame's fades.
  _spinVolumeUpdate.Cancel();
  _spinVolumeUpdate = EveryLateFrame().Subscribe(this, [this] { ApplySpinVolumes(); });
}

// Only a play that starts is recorded, so refused calls do not lengthen the wait. With 0.03, a
// clip started at 10.00 is refused at 10.02 and plays at 10.05. Even with 0, a second call at the
// same clock reading is dropped, because the test is `<=`.
void QXAudioManager::PlaySe(const AudioClipPtr& audioClip, float minInterval) {
  if (!audioClip || !IsSoundOn()) return;
  const auto last = _lastPlayedSETime.find(audioClip);
  if (last != _lastPlayedSETime.end() && Clock::Time() - last->second <= minInterval) return;

  seSource->SetVolume(_seVolume);
  seSource->Loop = false;
  seSource->PlayOneShot(audioClip);
  _lastPlayedSETime[audioClip] = Clock::Time();
}

void QXAudioManager::PlaySE(const std::string& seName, float minInterval) {
  PlaySe(LoadCached(JoinPath(ResourcesData::SE, seName), LoadType::BuildIn), minInterval);
}

// The sources take turns, so the old sound can fade out while the new one starts. From index 0,
// the first call uses source 1 with volumes 1 and 0, set at once; the next uses source 2 and fades
// them to 0 and 1.
void QXAudioManager::PlaySpinSE() {
  if (!IsSoundOn() || !_enableSpinSe || !_pieceSpinSe) return;

  const bool first = _spinSESourceIndex++ % 2 == 0;
  AudioSource& source = first ? *_spinSESource1 : *_spinSESource2;
  source.Loop = false;
  source.Clip = _pieceSpinSe;
  source.Pitch = 1;

  const auto bring = [this](Tween& fade, float& volume, bool in) {
    if (_isPlayingSpin) {
      Fade(fade, volume, in, in ? _spinConcatFadeInDuration : _spinConcatFadeOutDuration);
    } else {
      fade.Kill();
      volume = in;
    }
  };
  bring(_spinVolume1Tween, _spinVolume1, first);
  bring(_spinVolume2Tween, _spinVolume2, !first);
  source.Play();

  // Set only here, because `bring` has to see the state from before this call. A spin that is
  // already running has its master volume up or rising.
  if (std::exchange(_isPlayingSpin, true)) return;
  Fade(_spinMasterVolumeTween, _spinMasterVolume, 1, _spinMasterVolumeFadeInDuration);
}

// Only the master volume fades; the sources are not stopped.
void QXAudioManager::StopSpinSE() {
  if (!std::exchange(_isPlayingSpin, false)) return;
  Fade(_spinMasterVolumeTween, _spinMasterVolume, 0, _spinMasterVolumeFadeOutDuration);
}

void QXAudioManager::SetSEVolume(float volume) {
  _seVolume = volume;
  seSource->SetVolume(volume);
  ApplySpinVolumes();
}

void QXAudioManager::SetBgmVolume(float volume) {
  _bgmVolume = volume;
  bgmSource->SetVolume(volume);
}

void QXAudioManager::PlayBGM(const std::string& name, bool isLoop, LoadType loadType) {
  if (!IsSoundOn()) return;
  bgmSource->Clip = LoadCached(JoinPath(ResourcesData::BGM, name), loadType);
  bgmSource->Loop = isLoop;
  bgmSource->SetVolume(_bgmVolume);
  bgmSource->Play();
}

// `PlayBGM` sets the full volume, so the zero has to come after it. `FadeBgm` then starts from
// that zero.
void QXAudioManager::FadeInBGM(const std::string& path, float time, bool isLoop,
                               LoadType loadType) {
  PlayBGM(path, isLoop, loadType);
  bgmSource->SetVolume(0);
  FadeBgm(_bgmVolume, time);
}

// `FadeBgm` replaces the tween, so the completion can be attached only afterwards.
void QXAudioManager::FadeOutBGM(float time) {
  FadeBgm(0, time);
  BgmFadeProcess.OnComplete([this] {
    StopBGM();
    bgmSource->Clip = nullptr;
  });
}

// The fades follow each other and do not overlap: 2 seconds out and 1 in reach full volume after
// 3. The path is captured by value because the caller's string may be gone by then.
void QXAudioManager::CrossFadeBGM(const std::string& path, float outTime, float inTime, bool isLoop,
                                  LoadType loadType) {
  FadeOutBGM(outTime);
  BgmFadeProcess.OnComplete([=, this] { FadeInBGM(path, inTime, isLoop, loadType); });
}

void QXAudioManager::PlayIf(bool enabled, const AudioClipPtr& clip) {
  if (enabled) PlaySe(clip, kMinInterval);
}

// The key is the path alone, so the load type of the first request decides.
AudioClipPtr QXAudioManager::LoadCached(const std::string& path, LoadType loadType) {
  const auto [entry, isNew] = _resourceCache.try_emplace(path);
  if (isNew) entry->second = QXResource::LoadAudioClip(path, loadType);
  return entry->second;
}

void QXAudioManager::Fade(Tween& fade, float& volume, float to, float duration) {
  fade.Kill();
  fade = TweenField(this, volume, to, duration).SetEase(Ease::Linear);
}

void QXAudioManager::FadeBgm(float to, float duration) {
  BgmFadeProcess.Kill();
  BgmFadeProcess = TweenBetween(this, bgmSource->Volume(), to, duration,
                                [this](float volume) { bgmSource->SetVolume(volume); });
}

// The three factors multiply: 0.5 in a cross-fade, master 1 and effects at 0.8 give 0.4.
void QXAudioManager::ApplySpinVolumes() {
  _spinSESource1->SetVolume(_spinVolume1 * _spinMasterVolume * _seVolume);
  _spinSESource2->SetVolume(_spinVolume2 * _spinMasterVolume * _seVolume);
}

}  // namespace pellow
