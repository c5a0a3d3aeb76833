/*
 * Answers from cached master data which skins exist, which one is worn and which prefab or sprite
 * belongs to it. RefreshCache fills both maps, so it has to run before the lookups and again after
 * the master tables change. Ownership is not cached: it is read from the player's table on each
 * call, and CreatePlayerSkin is the one place here that changes it. An id that cannot be used
 * leads to the default skin of its type, which comes from the parameters.
 */
#include "services/skin_service.h"

#include <algorithm>
#include <stdexcept>

#include "database/db_model.h"
#include "engine/core/format.h"
#include "engine/io/resources.h"
#include "engine/ui/sprite.h"
#include "foundation/const.h"
#include "foundation/resource.h"
#include "puzzle/view/nut_theme_view.h"
#include "puzzle/view/piece_container_view.h"
#include "puzzle/view/skin_materials.h"
#include "services/parameter_service.h"
#include "services/player_service.h"

namespace pellow {
namespace {

auto& Collection() { return DBModel::I()->Player.PlayerSkin; }

RowPtr<PlayerSkinDTO> FindPlayerSkin(int skinId) {
  return FindRow(Collection(), &PlayerSkinDTO::SkinId, skinId);
}

// Nut has no test of its own: it takes the last branch, as None would.
int SelectedSkinId(SkinType type) {
  const PlayerService& player = *PlayerService::I();
  return type == SkinType::Bolt    ? player.PlayerContainerSkinId()
         : type == SkinType::Theme ? player.PlayerThemeSkinId()
                                   : player.PlayerSkinId();
}

/// Whether a row of the master, shown or hidden, names the id as a skin of that type.
bool IsSkinOfMaster(int skinId, SkinType type) {
  return std::ranges::any_of(DBModel::I()->Game.Skin.Values(), [&](const auto& skin) {
    return skin->SkinId == skinId && skin->SkinType == static_cast<int>(type);
  });
}

std::vector<int> SkinIdsOf(const RowList<PlayerSkinDTO>& rows) {
  std::vector<int> ids;
  for (const auto& row : rows) ids.push_back(row->SkinId);
  return ids;
}

}  // namespace

// Both maps are emptied first, so skins that a new master dropped or hid disappear. The maps share
// the row records with the tables. After a throw they hold just the rows read up to that point.
void SkinService::RefreshCache() {
  _skinDTOs.clear();
  for (const auto& skin : DBModel::I()->Game.Skin.Values()) {
    // A hidden row stops at the first test, so it is neither stored nor counted as a duplicate: a
    // visible and a hidden row may share the id 5, but two visible ones throw.
    if (skin->IsVisible != 0 && !_skinDTOs.emplace(skin->SkinId, skin).second) {
      throw std::invalid_argument(Format("skin has the skin {0} twice", skin->SkinId));
    }
  }

  _skinPieceDTOs.clear();
  for (const auto& piece : DBModel::I()->Game.SkinPiece.Values()) {
    // The index operator creates the inner map at the first piece of a skin. Visibility is not
    // checked here, so the pieces of hidden skins are cached too.
    if (!_skinPieceDTOs[piece->SkinId].emplace(piece->PieceId, piece).second) {
      throw std::invalid_argument(
          Format("skin_piece has the piece {0} of skin {1} twice", piece->PieceId, piece->SkinId));
    }
  }
}

// A hit is returned without comparing its type; the type matters only for the fallback. That path
// writes to the player's table, which is why the method is not const, and at() throws
// std::out_of_range if the default skin is itself not visible.
RowPtr<SkinDTO> SkinService::GetSkinDTO(int skinId, SkinType type) {
  if (const auto skin = _skinDTOs.find(skinId); skin != _skinDTOs.end()) return skin->second;
  if (type == SkinType::None) return nullptr;
  const auto fallback = _skinDTOs.at(GetDefaultSkinId(type));
  CreatePlayerSkin(fallback->SkinId, /*isAcquired=*/true);
  return fallback;
}

RowList<SkinDTO> SkinService::GetAllSkins() const {
  RowList<SkinDTO> skins;
  for (const auto& [id, skin] : _skinDTOs) skins.push_back(skin);
  return skins;
}

RowList<SkinDTO> SkinService::GetSkinTypeList(SkinType type) const {
  RowList<SkinDTO> skins = GetAllSkins();
  std::erase_if(skins, [&](const auto& skin) { return skin->SkinType != static_cast<int>(type); });
  // GetAllSkins walks a map, so the list arrives by id. The stable sort keeps that order among
  // equal SortOrder values: ids 4 and 9 with the same value stay 4, 9.
  std::ranges::stable_sort(skins, {}, &SkinDTO::SortOrder);
  return skins;
}

int SkinService::GetDefaultSkinId(SkinType type) const {
  return ParameterService::I()->GetInt(type == SkinType::Bolt    ? "default_container_skin_id"
                                       : type == SkinType::Theme ? "default_theme_skin_id"
                                                                 : "default_skin_id");
}

// Unlike GetSkinDTO, this only reads: falling back to the default neither gives the player a skin
// nor changes the selection.
int SkinService::GetWornSkinId(SkinType type) const {
  const int selected = SelectedSkinId(type);
  // The first ids of a profile are fixed numbers, which may well name skins of another type.
  const auto skin = _skinDTOs.find(selected);
  // The end test has to come first, since the iterator may be dereferenced only after a hit. If
  // the selected Bolt id is 1 and skin 1 is a Nut, the types differ and the default Bolt skin is
  // returned.
  const bool fits = skin != _skinDTOs.end() && skin->second->SkinType == static_cast<int>(type);
  return fits ? selected : GetDefaultSkinId(type);
}

void SkinService::MendSelectedSkins() {
  for (const SkinType type : {SkinType::Nut, SkinType::Bolt, SkinType::Theme}) {
    // A skin that this master hides is only drawn as the default, so that the player wears it
    // again once a later master shows it.
    if (IsSkinOfMaster(SelectedSkinId(type), type)) continue;
    const int fallback = GetDefaultSkinId(type);
    // If the default is not visible either, there is nothing to switch to and the selection stays
    // as it is.
    if (!_skinDTOs.contains(fallback)) continue;
    // The skin enters the collection before the profile selects it, so the selection never points
    // to a skin that the player does not own.
    CreatePlayerSkin(fallback, /*isAcquired=*/true);
    PlayerService::I()->SetPlayerSkinId(fallback);
  }
}

// Repeated calls do no harm: a skin gets one row, an unlocked one can be raised to acquired, and
// passing false for an existing row changes nothing. An acquired skin is therefore never taken
// back.
void SkinService::CreatePlayerSkin(int skinId, bool isAcquired) {
  auto row = FindPlayerSkin(skinId);
  if (!row) {
    // AddRow only appends to the cache, so the fields are filled in first and the save after them
    // writes the finished row.
    row = AddRow(Collection());
    row->SkinId = skinId;
    row->IsAcquired = isAcquired;
    Collection().SaveAll();
  } else if (isAcquired && !row->IsAcquired) {
    row->IsAcquired = true;
    Collection().Save(row);
  }
}

void SkinService::SkinAcquireByCurrentStage() {
  for (const auto& [id, skin] : _skinDTOs) {
    // The stage itself must be behind the player: a skin with AcquisitionStage 10 is skipped while
    // the current stage is 10 and unlocked at 11. Skins that are not Free get a row but still have
    // to be acquired.
    if (skin->AcquisitionStage >= PlayerService::I()->CurrentStageNum()) continue;
    CreatePlayerSkin(id, skin->AcquisitionType == static_cast<int>(SkinAcquisitionType::Free));
  }
}

// The mere presence of a row means unlocked; its flag tells whether the skin is also acquired.
bool SkinService::IsUnlocked(int id) const { return FindPlayerSkin(id) != nullptr; }

bool SkinService::IsAcquired(int id) const {
  const auto row = FindPlayerSkin(id);
  return row && row->IsAcquired;
}

std::vector<int> SkinService::GetAllUnlockedSkinIds() const {
  return SkinIdsOf(Collection().Values());
}

std::vector<int> SkinService::GetAllAcquiredSkinIds() const {
  return SkinIdsOf(FindRows(Collection(), &PlayerSkinDTO::IsAcquired, true));
}

// Counting rows counts skins because CreatePlayerSkin adds no second row for an id.
int SkinService::CountUnlockedSkins() const { return std::ssize(Collection().Values()); }
int SkinService::CountAcquiredSkins() const { return std::ssize(GetAllAcquiredSkinIds()); }

std::string SkinService::GetPrefabName(int skinId, int pieceId) const {
  const auto pieces = _skinPieceDTOs.find(skinId);
  // Both levels are checked up front, so the error can name the skin and the piece, and the at()
  // below always finds its entry.
  if (pieces == _skinPieceDTOs.end() || !pieces->second.contains(pieceId)) {
    throw std::out_of_range(
        Format("指定した skinId={0}, pieceId={1} のスキン情報がありませんでした", skinId, pieceId));
  }
  return pieces->second.at(pieceId)->Name;
}

TemplatePtr SkinService::LoadSkinPiecePrefab(int skinId, int pieceId) const {
  return Resources::LoadTemplate(Format(Const::PiecesPath, GetPrefabName(skinId, pieceId)));
}

TemplatePtr SkinService::LoadPieceOriginalPrefab() const {
  return Resources::LoadTemplate(Const::PieceOriginalPath);
}

SpritePtr SkinService::LoadListThumbnail(int skinId) {
  return LoadSkinSprite(skinId, &SkinDTO::ListThumbName, ResourcesData::SkinThumbPath);
}

// Silhouette and thumbnail share one file name and differ only in the folder.
SpritePtr SkinService::LoadListSilhouette(int skinId) {
  return LoadSkinSprite(skinId, &SkinDTO::ListThumbName, ResourcesData::SkinSilhouettePath);
}

SpritePtr SkinService::LoadGiftImage(int skinId) {
  return LoadSkinSprite(skinId, &SkinDTO::GiftImageName, ResourcesData::SkinThumbPath);
}

SpritePtr SkinService::LoadSideButtonImage(int skinId) {
  return LoadSkinSprite(skinId, &SkinDTO::SideButtonImageName, ResourcesData::SkinThumbPath);
}

SpritePtr SkinService::LoadSkinSprite(int skinId, std::string SkinDTO::*name,
                                      std::string_view folder) {
  // The type None makes an unknown id yield null. Any other type would hand the player a default
  // skin as a side effect of loading a picture.
  const auto skin = GetSkinDTO(skinId, SkinType::None);
  if (!skin) return nullptr;
  return Resources::Load<Sprite>(JoinPath(folder, *skin.*name));
}

void SkinService::SetupContainerSkin(
    Ref<ContainerSkinMaterials> containerSkinMaterials,
    const std::vector<Ref<PieceContainerView>>& containerViews) const {
  for (const auto& view : containerViews) SetupContainerSkin(containerSkinMaterials, view);
}

void SkinService::SetupContainerSkin(Ref<ContainerSkinMaterials> containerSkinMaterials,
                                     Ref<PieceContainerView> containerView) const {
  containerView->SetupContainerSkin(containerSkinMaterials);
}

void SkinService::SetupThemeSkin(int themeSkinId, Ref<ThemeSkinMaterials> themeSkinMaterials,
                                 Ref<NutThemeView> backgroundView,
                                 bool isShadowStagePosition) const {
  // For the default theme the materials are not touched, so the caller may leave them unset.
  if (themeSkinId == GetDefaultSkinId(SkinType::Theme)) {
    backgroundView->HideTheme();
  } else {
    backgroundView->SetupThemeSkin(themeSkinMaterials, isShadowStagePosition);
  }
}

void SkinService::SetupTransparentAddContainer(Ref<PieceContainerView> addContainerView,
                                               int clearPieceCount) const {
  addContainerView->SetTransparentAddContainer();
  addContainerView->EnableTransparentContainer(clearPieceCount);
}

}  // namespace pellow
