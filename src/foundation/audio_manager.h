// Every sound of the game, by the moment it belongs to. The first scene makes the manager, and it
// stays until the process ends. Nothing plays while the player's sound switch is off.
#pragma once

#include <map>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/flow/stream.h"
#include "engine/flow/tween.h"
#include "foundation/resource.h"
#include "foundation/singleton.h"

namespace pellow {

class QXAudioManager : public QXSingletonBehaviour<QXAudioManager> {
 public:
  using LoadType = QXResource::LoadType;

  /// Reads the switches, the clip names and the fade times of the master data.
  void Setup();

  /// Plays over whatever is playing, unless the same clip started within `minInterval` seconds.
  void PlaySe(const AudioClipPtr& audioClip, float minInterval);
  void PlaySE(const std::string& seName, float minInterval);
  void StopSE() { seSource->Stop(); }

  void PlayCommonButtonSe() { PlayIf(_enableCommonButtonSe, _commonButtonSe); }
  void PlayPickSe() { PlayIf(_enablePickSe, _pickSe); }
  void PlayPutSe() { PlayIf(_enablePutSe, _putSe); }
  void PlayClearContainerSe() { PlayIf(_enablePieceContainerClearSe, _clearContainerSe); }
  void PlayClearLevelSe() { PlayIf(_enableClearSe, _clearLevelSe); }
  void PlayChimeSe() { PlayIf(_enableStartSe, _chimeSe); }
  void PlayPlateHitSe() { PlayIf(_enableStartSe, _plateHitSe); }
  void PlayPlateRemoveSe() { PlayIf(_enableStartSe, _plateRemoveSe); }
  void PlayClearEffectSe() { PlaySe(_clearEffectSe, kMinInterval); }
  void PlayResetEffectSe() { PlaySe(_resetEffectSe, kMinInterval); }
  void PlayStartEffectSe() { PlaySe(_startEffectSe, kMinInterval); }
  void PlayReceiveRewardSe() { PlaySe(_receiveRewardSe, kMinInterval); }

  /// Fades the sound of a spinning piece in, or cross-fades to a fresh one while it is running.
  void PlaySpinSE();
  void StopSpinSE();

  float SeVolume() const { return _seVolume; }
  float BgmVolume() const { return _bgmVolume; }
  void SetSEVolume(float volume);
  void SetBgmVolume(float volume);

  Ref<AudioSource> SESource() const { return seSource; }
  Ref<AudioSource> BgmSource() const { return bgmSource; }

  // Music, by its name below "BGM".
  void PlayBGM(const std::string& name, bool isLoop, LoadType loadType);
  void StopBGM() { bgmSource->Stop(); }
  void PauseBGM() { bgmSource->SetPaused(true); }
  void UnPauseBGM() { bgmSource->SetPaused(false); }
  bool IsBGMPlaying() const { return bgmSource->IsPlaying(); }
  void FadeInBGM(const std::string& path, float time, bool isLoop, LoadType loadType);
  void FadeOutBGM(float time);
  void CrossFadeBGM(const std::string& path, float outTime, float inTime, bool isLoop,
                    LoadType loadType);

  // Wired by the template.
  AudioClipPtr _chimeSe, _plateHitSe, _plateRemoveSe, _receiveRewardSe;
  Ref<AudioSource> seSource, bgmSource, _spinSESource1, _spinSESource2;

 private:
  static constexpr float kMinInterval = 0.03f;

  void PlayIf(bool enabled, const AudioClipPtr& clip);
  AudioClipPtr LoadCached(const std::string& path, LoadType loadType);
  void Fade(Tween& fade, float& volume, float to, float duration);
  void FadeBgm(float to, float duration);
  void ApplySpinVolumes();

  std::map<AudioClipPtr, double> _lastPlayedSETime;
  std::map<std::string, AudioClipPtr> _resourceCache;
  AudioClipPtr _commonButtonSe, _pickSe, _putSe, _clearContainerSe, _pieceSpinSe, _clearLevelSe;
  AudioClipPtr _startEffectSe, _resetEffectSe, _clearEffectSe;

  bool _enableCommonButtonSe = false, _enablePickSe = false, _enablePutSe = false;
  bool _enablePieceContainerClearSe = false, _enableSpinSe = false, _enableClearSe = false;
  bool _enableStartSe = false;

  int _spinSESourceIndex = 0;
  bool _isPlayingSpin = false;
  float _spinConcatFadeInDuration = 0, _spinConcatFadeOutDuration = 0;
  float _spinVolume1 = 0, _spinVolume2 = 0, _spinMasterVolume = 0;
  Tween _spinVolume1Tween, _spinVolume2Tween, _spinMasterVolumeTween;
  float _spinMasterVolumeFadeInDuration = 0, _spinMasterVolumeFadeOutDuration = 0;
  Subscription _spinVolumeUpdate;

  float _seVolume = 1, _bgmVolume = 1;
  Tween BgmFadeProcess;
};

}  // namespace pellow
