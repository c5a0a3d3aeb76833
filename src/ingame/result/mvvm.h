// The bases of a panel that is built from a model, a view, and a view-model that binds the two.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "foundation/prelude.h"

namespace pellow::QX::MVVM {

class Model {};

class View : public Component {};

template <class T>
class VM : public Component {
 public:
  virtual void Init(std::shared_ptr<T> prop) {
    _prop = std::move(prop);
    Bind();
    SetEvent();
  }
  virtual void Show() {}
  virtual void Hide() {}

 protected:
  virtual void Bind() {}
  virtual void SetEvent() {}

  std::shared_ptr<T> _prop;
};

}  // namespace pellow::QX::MVVM
