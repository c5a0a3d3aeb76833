// The templates of the board: layouts, containers, pieces, skins and effects, and the tuning asset.
#pragma once

#include "engine/core/object.h"
#include "foundation/prelude.h"

namespace pellow::templates {

/// Where the tuning asset looks for the guiding finger's template.
inline constexpr char kFingerTutorialPath[] = "BuildIn/Prefabs/FingerTutorial";

void RegisterBoard();

/// Gives a scene its NutParameter.
void AddNutParameter(Object& scene);

}  // namespace pellow::templates
