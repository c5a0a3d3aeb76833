/*
 * Keeps the object tree and a list of its components, and drives their hooks from creation to
 * destruction. A new component is listed at once, but its creation hook waits while a Build() is
 * running. Destroying only queues: FinishDestruction() later runs the hooks, detaches what is
 * doomed and frees it, in rounds until the queues stay empty. The state is shared by the whole
 * process, and nothing here locks it.
 */
#include "engine/core/world.h"

#include <utility>

#include "engine/core/errors.h"
#include "engine/flow/routine.h"

namespace engine {
namespace {

struct State {
  // Declared first, because the two branches below are added to it.
  Object root{"World"};
  Object& persistent = root.AddChild("Persistent");
  Object& scene = root.AddChild("Scene");

  std::vector<Component*> components;  // Oldest first.
  std::vector<Component*> uncreated;
  int buildDepth = 0;
  std::vector<Ref<Object>> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
};

State& TheWorld() {
  static State state;
  return state;
}

/// Components that are added along the way wait for the next round.
template <class Hook>
void CallOnLiveComponents(Hook hook) {
  const std::vector<Component*>& components = TheWorld().components;
  // An index rather than an iterator, because a hook that adds a component may make the vector
  // reallocate.
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    if (components[i]->IsLive()) Guarded([&] { hook(*components[i]); });
  }
}

}  // namespace

Object& World::Root() { return TheWorld().root; }
Object& World::SceneRoot() { return TheWorld().scene; }
std::span<Component* const> World::Components() { return TheWorld().components; }

void World::KeepAcrossScenes(Object& object) { object.SetParent(TheWorld().persistent, true); }

bool World::IsPresent(const Component& component) {
  const Object& object = component.GetObject();
  return !component.IsRemoved() && object.IsActiveInTree() && !object.IsDestroyed();
}

void World::Register(Component& component) {
  TheWorld().components.push_back(&component);
  TheWorld().uncreated.push_back(&component);
  // Outside a Build() this runs the creation hook right away; inside one it returns at once.
  CallCreateHooks();
}

void World::Build(const std::function<void()>& wire) {
  State& world = TheWorld();
  const size_t waiting = world.uncreated.size();
  ++world.buildDepth;
  try {
    wire();
  } catch (...) {
    // What is half wired never comes to life.
    --world.buildDepth;
    // Drops just what this build added. If an outer build had 3 waiting and this one brought them
    // to 5, the first 3 stay.
    world.uncreated.resize(waiting);
    throw;
  }
  --world.buildDepth;
  CallCreateHooks();
}

void World::CallCreateHooks() {
  if (TheWorld().buildDepth > 0) return;
  // The list is taken out first, so a component that OnCreate() adds goes into a fresh list and
  // gets its own hook before this loop moves on.
  for (Component* component : std::exchange(TheWorld().uncreated, {})) {
    // A duplicate that has just destroyed itself takes the rest of its tree along unborn.
    if (component->IsRemoved() || component->GetObject().IsDestroyed()) continue;
    Guarded([&] { component->OnCreate(); });
    component->_created = true;
    component->RefreshLive();
  }
}

void World::CallStartHooks() {
  CallOnLiveComponents([](Component& component) {
    if (component._started || !IsPresent(component)) return;
    // Set before the call, so that OnStart() is not tried again in the next frame if it throws.
    component._started = true;
    component.OnStart();
  });
}

void World::CallFrameHooks() {
  CallOnLiveComponents([](Component& component) {
    // Skips a component that has become live since the start hooks ran; it gets its OnStart()
    // first.
    if (component._started) component.OnFrame();
  });
}

void World::CallLateFrameHooks() {
  CallOnLiveComponents([](Component& component) {
    if (component._started) component.OnLateFrame();
  });
}

void World::CallPauseHooks(bool paused) {
  // Unlike the frame hooks, these also reach live components that have not started yet.
  CallOnLiveComponents([&](Component& component) { component.OnPause(paused); });
}

void World::CallFocusHooks(bool focused) {
  CallOnLiveComponents([&](Component& component) { component.OnFocus(focused); });
}

void World::Doom(Object& object) { TheWorld().doomedObjects.push_back(object); }
void World::Doom(Component& component) { TheWorld().doomedComponents.push_back(component); }

void World::CallDestroyHooks(Component& component) {
  // Clearing the flag makes OnDestroy() run at most once, even for a component that is doomed both
  // by itself and with its object. One that never got through creation gets no OnDestroy().
  if (!std::exchange(component._created, false)) return;
  component.RefreshLive();
  Guarded([&] { component.OnDestroy(); });
}

void World::FinishDestruction() {
  State& world = TheWorld();
  // The hooks may destroy more, hence the rounds.
  while (!world.doomedObjects.empty() || !world.doomedComponents.empty()) {
    // Emptying the queues first lets whatever the hooks doom gather for the next round.
    const auto objects = std::exchange(world.doomedObjects, {});
    const auto components = std::exchange(world.doomedComponents, {});

    // Every hook of a round still finds everything of that round in place.
    for (Component* component : components) {
      if (component) CallDestroyHooks(*component);
    }
    for (Object* object : objects) {
      if (!object) continue;
      for (Component* component : object->ComponentsBelow()) CallDestroyHooks(*component);
    }

    // These own the dead until the end of the round. Locals go in reverse order, so the components
    // are freed before the objects.
    std::vector<std::unique_ptr<Object>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
    for (Component* component : components) {
      if (!component) continue;
      component->EndLifetime();
      deadComponents.push_back(component->GetObject().Detach(*component));
    }
    for (Object* object : objects) {
      if (!object) continue;
      object->EndLifetimes();
      deadObjects.push_back(object->Detach());
    }
    // Has to happen while the memory is still there, since IsAlive() reads each component. The
    // order of the remaining ones, oldest first, is kept.
    std::erase_if(world.components, [](Component* component) { return !component->IsAlive(); });

    // The locals of a routine may touch its owner as they unwind, so routines go before the memory.
    Routine::DropEnded();
  }
}

void World::ClearScene() {
  // Repeats because a destruction hook may put new objects into the scene.
  while (SceneRoot().ChildCount() > 0) {
    for (Object* object : SceneRoot().Children()) object->Destroy();
    FinishDestruction();
  }
}

void World::Clear() {
  ClearScene();
  for (Object* object : TheWorld().persistent.Children()) object->Destroy();
  FinishDestruction();
  // The hooks of the persistent objects may have added to the scene again.
  ClearScene();
}

}  // namespace engine
