/*
 * Composes the sound effects as short recipes and registers each as an audio clip under its
 * resource path. A recipe adds strikes, glides and noise to an empty synthesiser, and the loudness
 * in its table row then sets the level of the finished clip. The audio manager built here fetches
 * four of the clips by path, so the sounds have to be registered before it is built.
 */
#include "templates/sounds/sounds.h"

#include "templates/sounds/synth.h"

namespace pellow::templates {
namespace {

// Everything with a tune keeps to one pentatonic scale, so sounds that overlap never clash.
constexpr float kC4 = 261.63f, kE4 = 329.63f, kG4 = 392.00f, kA4 = 440.00f;
constexpr float kC5 = 2 * kC4, kD5 = 587.33f, kE5 = 2 * kE4, kG5 = 2 * kG4, kA5 = 2 * kA4;
constexpr float kC6 = 2 * kC5, kD6 = 2 * kD5, kE6 = 2 * kE5, kG6 = 2 * kG5, kC7 = 2 * kC6;

// The figures are factors for pitch, gain and ring, in that order, which is not the order in a
// note. A bell struck at kG5 (784 Hz) with a ring of 0.35 s thus gets a second partial at 1568 Hz,
// with 0.22 of the gain, that rings for 0.21 s.
constexpr Overtone kBell[] = {{1, 1, 1}, {2, 0.22f, 0.6f}, {4.07f, 0.07f, 0.25f}};
constexpr Overtone kMallet[] = {{1, 1, 1}, {3.98f, 0.2f, 0.22f}};
constexpr Overtone kHorn[] = {{1, 1, 1}, {2, 0.45f, 0.8f}, {3, 0.22f, 0.55f}, {4, 0.08f, 0.35f}};
constexpr Overtone kSteel[] = {{1, 1, 1}, {1.62f, 0.5f, 0.7f}, {2.71f, 0.2f, 0.45f}};
constexpr Overtone kWood[] = {{1, 1, 1}, {2.32f, 0.5f, 0.55f}, {4.25f, 0.2f, 0.3f}};

/// Plays `pitches` one after another, each otherwise like `note`.
void Run(Synth& synth, std::span<const Overtone> body, Note note, float spacing,
         std::initializer_list<float> pitches) {
  // The note is a copy, so its start can move along here, and a pitch set by the caller is
  // overwritten. A spacing of 0.06 puts three pitches at 0, 0.06 and 0.12 s after the start; a
  // spacing of 0 sounds them as a chord.
  for (const float pitch : pitches) {
    note.pitch = pitch;
    synth.Strike(body, note);
    note.at += spacing;
  }
}

void ButtonPop(Synth& synth) {
  synth.Glide({.pitch = 480, .ring = 0.1f}, 1100);
  synth.Tick({.pitch = 2200, .ring = 0.012f, .gain = 0.3f});
}

void Lift(Synth& synth) {
  synth.Glide({.pitch = 700, .ring = 0.14f}, 1500);
  synth.Strike(kSteel, {.pitch = 1900, .ring = 0.05f, .gain = 0.25f});
}

void Seat(Synth& synth) {
  synth.Glide({.pitch = 340, .ring = 0.07f, .gain = 0.9f}, 190);
  synth.Strike(kSteel, {.pitch = 1320, .ring = 0.07f, .gain = 0.6f});
  synth.Tick({.pitch = 3000, .ring = 0.014f, .gain = 0.5f});
}

/// The teeth sink in pitch as the nut runs down the thread.
void Ratchet(Synth& synth) {
  constexpr int kTeeth = 22;
  for (int tooth = 0; tooth < kTeeth; ++tooth) {
    const float way = static_cast<float>(tooth) / kTeeth;
    // Every second tooth is weaker, and all fade towards the end. Tooth 11 is halfway: it falls at
    // 0.341 s with a pitch of 1525 Hz and a gain of 0.7 * 0.8 = 0.56.
    const float at = tooth * 0.031f, gain = (tooth % 2 ? 0.7f : 1) * (1 - way * way * 0.8f);
    synth.Strike(kSteel, {at, Lerp(1750.f, 1300.f, way), 0.022f, gain});
    synth.Tick({at, 2600, 0.012f, gain * 0.7f});
  }
}

void BoltFinished(Synth& synth) {
  Run(synth, kBell, {.ring = 0.35f, .gain = 0.75f}, 0.06f, {kG5, kC6, kE6});
  // Falls on the next step of the run, 3 * 0.06 s, but is struck apart from it to ring twice as
  // long.
  synth.Strike(kBell, {0.18f, kG6, 0.7f});
  // An echo repeats only what is already there, so it has to come after the last note.
  synth.Echo(0.2f);
}

void Fanfare(Synth& synth) {
  Run(synth, kHorn, {.ring = 0.3f}, 0.1f, {kG4, kC5, kE5, kG5});
  synth.Strike(kHorn, {0.5f, kE5, 0.25f});
  Run(synth, kHorn, {.at = 0.6f, .ring = 1.2f, .gain = 0.55f}, 0.008f, {kC4, kE5, kG5, kC6});
  Run(synth, kBell, {.at = 0.72f, .ring = 0.5f, .gain = 0.22f}, 0.07f, {kE6, kG6, kC7});
  synth.Echo(0.22f);
}

void BannerSweep(Synth& synth) {
  synth.Whoosh({.pitch = 450, .ring = 0.36f, .gain = 2.2f}, 2200);
  Run(synth, kMallet, {.at = 0.2f, .ring = 0.35f, .gain = 0.7f}, 0.08f, {kD5, kG5});
}

void StreakLost(Synth& synth) {
  Run(synth, kMallet, {.ring = 0.3f}, 0.13f, {kE5, kD5, kA4});
  // Takes over at 3 * 0.13 s, where a fourth note of the run would have begun.
  synth.Glide({.at = 0.39f, .pitch = kE4, .ring = 0.7f}, kA4 / 2);
}

void StreakCharged(Synth& synth) {
  synth.Glide({.pitch = kG4, .ring = 0.3f, .gain = 0.7f}, kG6);
  Run(synth, kMallet, {.at = 0.1f, .ring = 0.4f}, 0.07f, {kA5, kD6});
  synth.Echo(0.18f);
}

void LogoTune(Synth& synth) {
  Run(synth, kMallet, {.ring = 0.35f}, 0.09f, {kC5, kE5, kG5, kE5, kA5});
  Run(synth, kBell, {.at = 0.5f, .ring = 0.8f, .gain = 0.6f}, 0, {kG5, kC6});
  synth.Echo(0.2f);
}

void ReadyChime(Synth& synth) {
  Run(synth, kBell, {.ring = 0.6f}, 0.11f, {kG5, kC6});
  synth.Echo(0.2f);
}

void PlateKnock(Synth& synth) {
  Run(synth, kWood, {.ring = 0.09f}, 0.085f, {260, 220});
  synth.Tick({.pitch = 1200, .ring = 0.02f, .gain = 0.8f});
}

void PlateAway(Synth& synth) {
  Run(synth, kWood, {.ring = 0.09f}, 0.05f, {kG4, kC5, kG5});
  synth.Whoosh({.at = 0.05f, .pitch = 800, .ring = 0.28f, .gain = 0.7f}, 2600);
}

void RewardShower(Synth& synth) {
  Run(synth, kBell, {.ring = 0.3f}, 0.055f, {kC6, kE6, kD6, kG6, kE6});
  synth.Strike(kBell, {0.3f, kC7, 0.6f, 0.9f});
  synth.Echo(0.22f);
}

// The name is both the last part of the resource path and the name of the clip.
struct Recipe {
  const char* name;
  void (*compose)(Synth&);
  float loudness;  ///< What is heard at every move is the softest.
};

// clang-format off
constexpr Recipe kRecipes[] = {
    {"common_button",   ButtonPop,     0.08f},
    {"pick",            Lift,          0.07f},
    {"put",             Seat,          0.08f},
    {"spin",            Ratchet,       0.035f},
    {"container_clear", BoltFinished,  0.11f},
    {"clear",           Fanfare,       0.15f},
    {"start_effect",    BannerSweep,   0.09f},
    {"reset_effect",    StreakLost,    0.12f},
    {"clear_effect",    StreakCharged, 0.11f},
    {"start_logo",      LogoTune,      0.11f},
    {"chime",           ReadyChime,    0.08f},
    {"plate_hit",       PlateKnock,    0.11f},
    {"plate_remove",    PlateAway,     0.1f},
    {"receive_reward",  RewardShower,  0.1f},
};
// clang-format on

AudioClipPtr Effect(std::string_view name) {
  return QXResource::LoadAudioClip(JoinPath(ResourcesData::SE, name));
}

void BuildAudioManager(Object& object) {
  auto& manager = object.Add<QXAudioManager>();
  manager.seSource = object.Add<AudioSource>();
  manager.bgmSource = object.Add<AudioSource>();
  manager._spinSESource1 = object.Add<AudioSource>();
  manager._spinSESource2 = object.Add<AudioSource>();
  // These four names must match rows of `kRecipes`; renaming a row means renaming it here too.
  manager._chimeSe = Effect("chime");
  manager._plateHitSe = Effect("plate_hit");
  manager._plateRemoveSe = Effect("plate_remove");
  manager._receiveRewardSe = Effect("receive_reward");
}

}  // namespace

void RegisterSounds() {
  Resources::RegisterTemplate("Prefabs/QX/QXAudioManager", BuildAudioManager);

  const std::string folder = JoinPath(ResourcesData::BuildInPath, ResourcesData::SE);
  for (const Recipe& recipe : kRecipes) {
    // The lambda runs when the clip is loaded, not at registration. Each run has a new
    // synthesiser, so the noise starts from the same random state and the clip does not depend on
    // which others were loaded before it.
    Resources::Register<AudioClip>(JoinPath(folder, recipe.name), [recipe] {
      Synth synth;
      recipe.compose(synth);
      return std::make_shared<AudioClip>(recipe.name, synth.Finish(recipe.loudness));
    });
  }
}

QXAudioManager& AddAudioManager(Object& scene) {
  Object& object = scene.AddChild("AudioManager");
  // Shares the builder with the registered template, so both ways of getting a manager wire it
  // alike.
  BuildAudioManager(object);
  return object.Get<QXAudioManager>();
}

QXVibrateManager& AddVibrateManager(Object& scene) {
  return scene.AddChild("VibrateManager").Add<QXVibrateManager>();
}

}  // namespace pellow::templates
