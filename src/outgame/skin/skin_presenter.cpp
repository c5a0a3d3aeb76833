/*
 * Ties the skin screen's model, view and adapter together. OnCreate fills the model from the
 * player's stored choices, draws the view and only then subscribes. After that a click on a cell
 * either selects an owned skin or first earns it through a video. A selection goes into the model,
 * whose change redraws the tab, and into the player's data.
 */
#include "outgame/skin/skin_presenter.h"

#include "engine/flow/broker.h"
#include "outgame/skin/skin_scene_adapter.h"
#include "services/player_service.h"

namespace pellow {

void SkinPresenter::OnCreate() {
  SkinService& skins = *SkinService::I();
  const PlayerService& player = *PlayerService::I();
  // All three values must be set before Init below reads them, because the model's accessors
  // dereference the row.
  _model.SetSkin(skins.GetSkinDTO(player.PlayerSkinId(), SkinType::Nut));
  _model.SetContainerSkin(skins.GetSkinDTO(player.PlayerContainerSkinId(), SkinType::Bolt));
  _model.SetThemeSkin(skins.GetSkinDTO(player.PlayerThemeSkinId(), SkinType::Theme));

  _view->Init(_model.Skin(), _model.ContainerSkin(), _model.ThemeSkin());
  Bind();
  SetEvents();
  // On the first opening the adapter starts to listen for the close message here; before that, a
  // click on Back would reach nobody.
  SkinSceneAdapter::I()->Init();
}

void SkinPresenter::Bind() {
  _model.SkinReactiveProperty().Subscribe(
      this, [this](const SkinRow& skin) { _view->UpdateNutTab(skin->SkinId); });
  _model.ContainerSkinReactiveProperty().Subscribe(
      this, [this](const SkinRow& skin) { _view->UpdateBoltTab(skin->SkinId); });
  _model.ThemeSkinReactiveProperty().Subscribe(
      this, [this](const SkinRow& skin) { _view->UpdateThemeTab(skin->SkinId); });
}

void SkinPresenter::SetEvents() {
  _view->OnClickCellAsObservable().Subscribe(this, [this](const SkinRow& skin) {
    if (SkinService::I()->IsAcquired(skin->SkinId)) return ChangeSkin(skin);
    SkinSceneAdapter::I()->AcquireSkinByRewardedAd(*skin, BindTo(this, [this, skin] {
      // The adapter has stored the skin by now, so this redraw finds it owned and drops its reward
      // button, while the tick stays on the old choice. ChangeSkin then moves the tick.
      RedrawTabOf(*skin);
      ChangeSkin(skin);
    }));
  });
  // First() lets a single click through, so a quick second one cannot publish another close.
  _view->BackBtn->OnClick().First().Subscribe(this, [this] { CloseSkinList(); });
}

void SkinPresenter::RedrawTabOf(const SkinDTO& skin) {
  switch (SkinType(skin.SkinType)) {
    case SkinType::Bolt: return _view->UpdateBoltTab(_model.ContainerSkin().SkinId);
    case SkinType::Theme: return _view->UpdateThemeTab(_model.ThemeSkin().SkinId);
    case SkinType::Nut: return _view->UpdateNutTab(_model.Skin().SkinId);
    case SkinType::None: return;
  }
}

void SkinPresenter::ChangeSkin(const SkinRow& skin) {
  switch (SkinType(skin->SkinType)) {
    // The redraw that follows takes its tick from the model's value and not from PlayerService, so
    // it does not depend on the store below.
    case SkinType::Bolt: _model.SetContainerSkin(skin); break;
    case SkinType::Theme: _model.SetThemeSkin(skin); break;
    case SkinType::Nut: _model.SetSkin(skin); break;
    case SkinType::None: break;
  }
  SkinService::I()->CreatePlayerSkin(skin->SkinId, true);
  PlayerService::I()->SetPlayerSkinId(skin->SkinId);
}

void SkinPresenter::CloseSkinList() { Broker::Publish(CloseSkinListMessage{_model.Skin().SkinId}); }

}  // namespace pellow
