// The bookkeeping of the skins that clearing stages earns.
#pragma once

#include <vector>

#include "ingame/result/stage_result.h"

namespace pellow::Gifts {

/// The progress toward the next two gifts, once a clear has been recorded. Those that it has
/// reached are unlocked, but not yet the player's.
std::vector<ClearPopupDto> Advance();

/// Whether it takes a rewarded video to claim the gift.
bool NeedsVideo(const ClearPopupDto& gift);

/// Makes the skin the player's, and reports that.
void GetSkinWithSendGA(int skinId);

/// Reports a gift that was turned down, unless the player owns it anyway.
void Decline(int skinId);

}  // namespace pellow::Gifts
