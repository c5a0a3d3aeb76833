// Decides what a click on the skin screen does. A choice is stored at once; there is no step that
// confirms it. The "Skin" scene owns the presenter, and the presenter its model.
#pragma once

#include "engine/flow/observable.h"
#include "outgame/skin/skin_view.h"

namespace pellow {

/// The three selected skins.
class SkinSceneModel {
 public:
  using Choice = ObservableValue<SkinRow>;

  const Choice& SkinReactiveProperty() const { return _skinReactiveProperty; }
  const Choice& ContainerSkinReactiveProperty() const { return _containerSkinReactiveProperty; }
  const Choice& ThemeSkinReactiveProperty() const { return _themeSkinReactiveProperty; }

  const SkinDTO& Skin() const { return *_skinReactiveProperty.Value(); }
  const SkinDTO& ContainerSkin() const { return *_containerSkinReactiveProperty.Value(); }
  const SkinDTO& ThemeSkin() const { return *_themeSkinReactiveProperty.Value(); }

  void SetSkin(SkinRow skin) { _skinReactiveProperty.SetValue(std::move(skin)); }
  void SetContainerSkin(SkinRow skin) { _containerSkinReactiveProperty.SetValue(std::move(skin)); }
  void SetThemeSkin(SkinRow skin) { _themeSkinReactiveProperty.SetValue(std::move(skin)); }

 private:
  Choice _skinReactiveProperty, _containerSkinReactiveProperty, _themeSkinReactiveProperty;
};

class SkinPresenter : public Component {
 public:
  void ChangeSkin(const SkinRow& skin);
  void CloseSkinList();

  // Wired by the template.
  Ref<SkinView> _view;

 private:
  void OnCreate() override;
  void Bind();
  void SetEvents();
  void RedrawTabOf(const SkinDTO& skin);

  SkinSceneModel _model;
};

}  // namespace pellow
