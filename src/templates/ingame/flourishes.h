// What the in-game scene plays around a stage: the banner at its start, the confetti at its end,
// and the marker that shows the pointer in recordings. Each brings its own canvas.
#pragma once

#include "ingame/confetti_view.h"
#include "ingame/start_effect_cut_in_view.h"

namespace pellow::templates {

StartEffectCutInView& AddStartBanner(Object& scene);
ConfettiView& AddConfetti(Object& scene);
/// One burst of confetti from the middle of `parent`, whenever that becomes active.
void AddConfettiBurst(Object& parent);
void AddFingerCanvas(Object& scene, bool isDeveloperRun);

}  // namespace pellow::templates
