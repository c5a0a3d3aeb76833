// The driver's eyes: finding the objects of the interface by name, as a player would see them.
#include <stdexcept>

#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "support/driver.h"

namespace pellow::test {
namespace {

constexpr float kFaintest = 0.01f;

/// `steps` is what is left of the path at `object`.
void Collect(Object& object, std::span<const std::string> steps, std::vector<Object*>& found) {
  // A match uses up a step, but the last step stays, so a "Close" inside another "Close" is found
  // too. With "Settings/Close", a "Close" counts only below a "Settings", at whatever depth.
  if (object.Name() == steps.front()) {
    if (steps.size() == 1) found.push_back(&object);
    if (steps.size() > 1) steps = steps.subspan(1);
  }
  for (Object* child : object.Children()) Collect(*child, steps, found);
}

/// From back to front.
std::vector<Object*> Named(std::string_view path) {
  std::vector<Object*> found;
  Collect(World::Root(), Split(path, '/'), found);
  // Stable, so objects of equal sort order keep the order of the walk: parents before children,
  // earlier siblings before later ones.
  std::ranges::stable_sort(found, {}, [](const Object* object) {
    const auto* canvas = object->FindAbove<Canvas>();
    return canvas ? canvas->SortOrder : 0;
  });
  return found;
}

bool Shows(const Object& object) {
  const Vec3 scale = object.Scale();
  if (!object.IsActiveInTree() || object.IsDestroyed() || scale.x * scale.y == 0) return false;

  float alpha = 1;
  // Alphas multiply from the object itself up to the root: 0.1 inside 0.05 gives 0.005, which is
  // too faint.
  for (const Object* above = &object; above; above = above->Parent()) {
    if (const auto* group = above->Find<CanvasGroup>()) alpha *= group->Alpha;
  }
  const auto* rect = object.Find<RectTransform>();
  // An object without a rectangle gets the safe area, so its place does not count against it.
  const Rect area = rect ? rect->ScreenRect() : Screen::SafeArea();
  return alpha > kFaintest && area.Max().x > 0 && area.Max().y > 0 && area.x < Screen::Size().x &&
         area.y < Screen::Size().y;
}

Object* FrontMostVisible(std::string_view path) {
  const std::vector<Object*> named = Named(path);
  const auto found =
      std::find_if(named.rbegin(), named.rend(), [](Object* object) { return Shows(*object); });
  return found == named.rend() ? nullptr : *found;
}

bool IsWithin(const Object* object, const Object& ancestor) {
  return object && (object == &ancestor || IsWithin(object->Parent(), ancestor));
}

[[noreturn]] void Fail(std::string_view name, const std::string& complaint) {
  throw std::runtime_error('"' + std::string(name) + "\" " + complaint);
}

}  // namespace

Object& Driver::Find(std::string_view name) {
  // A visible object is preferred even to a hidden one further to the front; only when none shows
  // does the front-most hidden one count.
  if (Object* visible = FrontMostVisible(name)) return *visible;
  const std::vector<Object*> named = Named(name);
  if (named.empty()) Fail(name, "does not exist");
  return *named.back();
}

bool Driver::IsVisible(std::string_view name) { return FrontMostVisible(name) != nullptr; }

std::string Driver::TextOf(std::string_view name) {
  const std::vector<Text*> texts = Find(name).FindAllBelow<Text>();
  if (texts.empty()) Fail(name, "has no text");
  // Falls back to the first text when none is live, so a hidden panel can still be read.
  const auto live = std::ranges::find_if(texts, &Text::IsLive);
  return (live == texts.end() ? texts.front() : *live)->PlainText();
}

Vec2 Driver::CenterOf(std::string_view name) {
  return Find(name).Get<RectTransform>().ScreenRect().Center();
}

bool Driver::CanPress(std::string_view name) {
  // Visibility is tested first because CenterOf throws for a name that does not exist. The element
  // hit may be a descendant of the object, hence IsWithin.
  return IsVisible(name) && IsWithin(Pointer::ElementAt(CenterOf(name)), Find(name));
}

void Driver::Press(std::string_view name) {
  // Taken before the visibility test, so a missing object is reported as missing, not as
  // invisible.
  const Vec2 center = CenterOf(name);
  if (!IsVisible(name)) Fail(name, "is not visible");
  if (!CanPress(name)) {
    const Object* cover = Pointer::ElementAt(center);
    Fail(name, cover ? "is covered by \"" + cover->Name() + '"' : "takes no taps");
  }
  TapAt(center);
}

}  // namespace pellow::test
