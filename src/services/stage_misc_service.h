// What else a stage takes from the master data: the details of its layout, its background and the
// word that praises a clear. Process-wide.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "database/schema/master_rows.h"
#include "foundation/singleton.h"
#include "services/rows.h"

namespace engine {
struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;
}  // namespace engine

namespace pellow {

class StageMiscService : public Singleton<StageMiscService> {
 public:
  /// Each in table order.
  RowList<StagePositionRowDTO> GetStagePositionRows(std::string_view positionName) const;
  RowList<StagePositionDetailDTO> GetStagePositionDetails(int stagePositionDetailId) const;
  RowList<StageMaterialChangeSetDTO> GetStageMaterialChangeSet(int materialChangeSetId) const;

  std::optional<std::string> GetRandomStageClearWord() const;
  std::optional<std::string> GetBackgroundName(int backgroundId) const;

  /// Null for the id 0, and where the row or its sprite is missing.
  SpritePtr GetBackgroundSprite(int backgroundId) const;
};

}  // namespace pellow
