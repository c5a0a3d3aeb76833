// Who is still there. Objects and components have a Lifetime; everyone but their owner holds them
// by a weak Ref, and every routine, tween, timer and subscription names the Owner it ends with.
#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace engine {

/// The base of everything that can be referred to weakly or can own running work.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  bool IsAlive() const { return _token != nullptr; }

 protected:
  void EndLifetime() { _token.reset(); }
  void RenewLifetime() { _token = std::make_shared<char>(); }

 private:
  friend class Owner;
  std::shared_ptr<char> _token = std::make_shared<char>();
};

/// A lifetime to hold as a member, for work that is called off before its holder goes.
class Scope : public Lifetime {
 public:
  /// Ends everything that was started on this scope so far.
  void Reset() { RenewLifetime(); }
};

template <class T>
class Ref;

/// The parameter by which a call takes its owner: `this`, an object, a Ref or a Scope.
class Owner {
 public:
  Owner() = default;
  Owner(const Lifetime& lifetime) : _token(lifetime._token) {}
  Owner(const Lifetime* lifetime) : Owner(lifetime ? Owner(*lifetime) : Owner()) {}
  template <class T>
  Owner(const Ref<T>& target) : Owner(target._owner) {}

  bool IsAlive() const { return !_token.expired(); }
  bool operator==(const Owner& other) const {
    return !_token.owner_before(other._token) && !other._token.owner_before(_token);
  }

 private:
  std::weak_ptr<char> _token;
};

/// A pointer that reads as null once its target has been destroyed. Reaching through an empty one
/// throws, which ends the current call and not the process.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : _target(target), _owner(target) {}
  Ref(T& target) : Ref(&target) {}
  template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
  Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

  T* Get() const { return _owner.IsAlive() ? _target : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!_owner.IsAlive()) throw std::logic_error("an empty reference was used");
    return *_target;
  }

 private:
  friend class Owner;
  T* _target = nullptr;
  Owner _owner;
};

/// Makes a callback for something that may outlive `owner`: once the owner is gone it does nothing.
template <class Callback>
auto BindTo(Owner owner, Callback callback) {
  return [owner = std::move(owner), callback = std::move(callback)](auto&&... arguments) {
    if (owner.IsAlive()) callback(std::forward<decltype(arguments)>(arguments)...);
  };
}

}  // namespace engine
