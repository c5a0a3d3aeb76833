// The skins: which there are, which the player has, and their templates and sprites. Process-wide.
//
// A skin is locked, unlocked (on offer, but still to be obtained) or acquired, and only ever moves
// forward. A skin that the master data marks as invisible does not exist here, except to keep the
// player's choice of it while it is hidden.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "database/schema/master_rows.h"
#include "engine/core/template.h"
#include "foundation/singleton.h"
#include "services/rows.h"

namespace engine {
struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;
}  // namespace engine

namespace pellow {

namespace Rozev::SortPuzzle {
class ContainerSkinMaterials;
class NutThemeView;
class PieceContainerView;
class ThemeSkinMaterials;
}  // namespace Rozev::SortPuzzle

enum class SkinType { None = 0, Bolt = 1, Theme = 2, Nut = 3 };
enum class SkinAcquisitionType { Default = 0, Free = 1, Reward = 2 };

class SkinService : public Singleton<SkinService> {
 public:
  /// Throws when a visible skin, or a skin's piece, has two rows.
  void RefreshCache();

  /// For an unknown id: null with the type None, and otherwise the default skin of the type, which
  /// the player then owns.
  RowPtr<SkinDTO> GetSkinDTO(int skinId, SkinType type);

  /// By id.
  RowList<SkinDTO> GetAllSkins() const;

  /// In the order of the skin screen.
  RowList<SkinDTO> GetSkinTypeList(SkinType type) const;

  /// The id that the parameters name as the default of a type other than None.
  int GetDefaultSkinId(SkinType type) const;
  /// What a stage is dressed in: the selected skin of a type, or the default while the master does
  /// not show that.
  int GetWornSkinId(SkinType type) const;
  /// Makes the profile select the default of a type, which the player then owns, where it selects
  /// an id that no row of the master names as a skin of that type. A skin that the master has but
  /// hides stays selected: it is drawn as the default until a master shows it again.
  void MendSelectedSkins();

  // The player's collection.
  /// Unlocks a skin, or gives it outright.
  void CreatePlayerSkin(int skinId, bool isAcquired);
  /// Unlocks the skins whose stage has been cleared, and gives the free ones among them.
  void SkinAcquireByCurrentStage();
  bool IsUnlocked(int id) const;
  bool IsAcquired(int id) const;
  std::vector<int> GetAllUnlockedSkinIds() const;
  std::vector<int> GetAllAcquiredSkinIds() const;
  int CountUnlockedSkins() const;
  int CountAcquiredSkins() const;

  // Templates and sprites; null where the resource is missing.
  /// Both throw std::out_of_range when the skin has no piece of that colour.
  std::string GetPrefabName(int skinId, int pieceId) const;
  TemplatePtr LoadSkinPiecePrefab(int skinId, int pieceId) const;
  TemplatePtr LoadPieceOriginalPrefab() const;
  SpritePtr LoadListThumbnail(int skinId);
  /// The list thumbnail as a locked skin shows it.
  SpritePtr LoadListSilhouette(int skinId);
  SpritePtr LoadGiftImage(int skinId);
  SpritePtr LoadSideButtonImage(int skinId);

  // Dressing the board.
  void SetupContainerSkin(Ref<ContainerSkinMaterials> containerSkinMaterials,
                          const std::vector<Ref<PieceContainerView>>& containerViews) const;
  void SetupContainerSkin(Ref<ContainerSkinMaterials> containerSkinMaterials,
                          Ref<PieceContainerView> containerView) const;
  /// The default theme has no floor, and needs no materials.
  void SetupThemeSkin(int themeSkinId, Ref<ThemeSkinMaterials> themeSkinMaterials,
                      Ref<NutThemeView> backgroundView, bool isShadowStagePosition) const;
  void SetupTransparentAddContainer(Ref<PieceContainerView> addContainerView,
                                    int clearPieceCount) const;

 private:
  SpritePtr LoadSkinSprite(int skinId, std::string SkinDTO::*name, std::string_view folder);

  std::map<int, RowPtr<SkinDTO>> _skinDTOs;                           ///< By skin id.
  std::map<int, std::map<int, RowPtr<SkinPieceDTO>>> _skinPieceDTOs;  ///< By skin id, then colour.
};

}  // namespace pellow
