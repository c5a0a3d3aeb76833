// Playing an animator state, and hearing when it has played through once.
#pragma once

#include <functional>
#include <string>

#include "engine/flow/animator.h"
#include "engine/flow/task.h"
#include "foundation/prelude.h"

namespace pellow::AnimatorExt {

/// The watch for the end begins in the next frame, and ends with the animator.
void Play(Animator& animator, std::string_view stateName, std::function<void()> callback);

Task<> PlayAsync(Ref<Animator> animator, std::string stateName, std::function<void()> callback);

}  // namespace pellow::AnimatorExt
