// The popup layer, and the dialogs that open on it.
#pragma once

#include "engine/core/template.h"
#include "foundation/popup_manager.h"

namespace pellow::templates {

/// Makes `build` the template of a kind of popup.
void RegisterPopup(Popup kind, Builder build);

/// "BuildIn/Prefabs/PopupLayer", and the plain message popup.
void RegisterPopupLayer();
/// The questions of a stage: whether to reset it, and whether to leave it.
void RegisterStageDialogs();
/// What follows a win: the result, a gift skin, and the offer of a special stage.
void RegisterResultPopups();
/// Settings, data consent and terms.
void RegisterSettingsDialogs();

}  // namespace pellow::templates
