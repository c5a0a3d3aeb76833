// Pages side by side. The scroller is the control: it knows only a position and a number of pages.
// A paged view makes a page for each item from a template, and tells each page where it stands.
#pragma once

#include <cmath>
#include <vector>

#include "engine/core/template.h"
#include "engine/ui/control.h"
#include "engine/ui/drag_velocity.h"

namespace engine {

/// A drag across its width moves it by a page; let go, it snaps to one. The wheel turns pages.
class PagedScroller : public Control {
 public:
  int TotalCount() const { return _count.Value(); }
  void SetTotalCount(int count);

  /// In pages: 1.5 is halfway from the second to the third.
  float Position() const { return _position.Value(); }
  int Selection() const { return _selection.Value(); }
  void JumpTo(int page);
  void ScrollTo(int page);

  /// Each gives the current value at once, and then every change.
  const ObservableValue<float>& OnValueChanged() const { return _position; }
  const ObservableValue<int>& OnSelectionChanged() const { return _selection; }
  const ObservableValue<int>& OnTotalCountChanged() const { return _count; }

 private:
  void OnPointerDown(const PointerData& pointer) override;
  void OnPointerDrag(const PointerData& pointer) override;
  void OnPointerUp(const PointerData& pointer) override;
  bool ClaimsDrag(const PointerData& pointer) const override { return Accepts(pointer); }
  bool OnWheel(Vec2 delta) override;
  void OnFrame() override;
  void OnDisable() override { _held = false; }

  ObservableValue<int> _count, _selection;
  ObservableValue<float> _position;
  bool _held = false;
  DragVelocity _drag;
};

/// The component on the root of a page's template.
template <class Item>
class Page : public Component {
 public:
  virtual void UpdateContent(const Item& item) = 0;
  /// 0.5 in the middle; towards 0 it leaves to the left, towards 1 to the right. The page places
  /// itself accordingly.
  virtual void UpdatePosition(float position) = 0;
};

/// Pages that are out of sight are inactive.
template <class Item>
class PagedView : public Component {
 public:
  // Wired by the template.
  TemplatePtr PageTemplate;
  Ref<Object> PageContainer;

 protected:
  void UpdateContents(const std::vector<Item>& items) {
    for (; _pages.size() > items.size(); _pages.pop_back()) {
      _pages.back()->GetObject().SetActive(false);
      _pages.back()->GetObject().Destroy();
    }
    while (_pages.size() < items.size()) {
      _pages.push_back(Instantiate<Page<Item>>(PageTemplate, PageContainer));
    }
    for (size_t i = 0; i < items.size(); ++i) _pages[i]->UpdateContent(items[i]);
    UpdatePosition(_position);
  }

  /// Takes the scroller's position.
  void UpdatePosition(float position) {
    _position = position;
    for (size_t i = 0; i < _pages.size(); ++i) {
      const float away = static_cast<float>(i) - position;
      const bool inSight = std::abs(away) < 1;
      _pages[i]->GetObject().SetActive(inSight);
      if (inSight) _pages[i]->UpdatePosition(0.5f + away / 2);
    }
  }

 private:
  std::vector<Ref<Page<Item>>> _pages;
  float _position = 0;
};

}  // namespace engine
