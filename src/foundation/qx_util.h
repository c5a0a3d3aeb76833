// QXUtil: the game's general-purpose functions on texts, versions, lists and scene objects.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "foundation/enum_ext.h"
#include "foundation/prelude.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

namespace pellow::QXUtil {

// Colours.

/// Opaque white when the code does not parse.
Color GetColorFromCode(std::string_view colorCode);
/// "RRGGBB".
std::string GetRGBHexFromColor(Color c);
/// Wraps the text in a colour tag.
std::string SetColor(std::string_view source, std::string_view color);
/// Makes the image add a colour to its picture.
void AddColor(Image& targetImage, Color targetColor);

// Versions, addresses and times.

/// Whether `appVer` is at or above `target`. The target comes from the server: one that is no
/// dotted version asks for nothing.
bool IsUnlockTargetAppVer(std::string_view target, std::string_view appVer);
/// Missing parts are left as they are. Throws std::invalid_argument for a part that is no number.
void ParseVer(std::string_view baseStr, int& major, int& minor, int& patch);

/// Opens a link that came with the master data, unless its scheme could reach into the device: any
/// but https, http and mailto is reported to the error sink, which prints it under --dev.
void OpenMasterLink(const std::string& url);

/// Adds the current time as the query key "t", which keeps caches from answering.
std::string GetTimeStampUrl(std::string_view url);
std::string GetUrlEncodedText(std::string_view str);

/// The timestamp of the next 04:00.
int64_t GetNextDate();
/// "mm:ss".
std::string ConvertSecondToTimeString(int second);
/// A master date with slashes and without its seconds.
std::string GetArrangeTermStr(std::string_view termStr);
std::chrono::nanoseconds ShowStopwatch(std::string_view tag, const std::function<void()>& callback);

// Identifiers.

std::string CreateUuid();
std::string GenerateUUIDv4();
/// Letters and digits that cannot be mistaken for each other.
std::string GenerateUserID(int length);

// Lists and values.

/// Throws std::invalid_argument for a part that is no whole number.
std::vector<int> CommaToArray(std::string_view commaStr);
std::vector<std::string> CommaToArrayStr(std::string_view commaStr);

inline bool IsContainNum(int num, std::span<const int> numbers) {
  return std::ranges::count(numbers, num) > 0;
}
inline bool IsContainStr(std::string_view key, std::span<const std::string> keys) {
  return std::ranges::count(keys, key) > 0;
}
inline bool IsContainNumbers(std::span<const int> numbersA, std::span<const int> numbersB) {
  return std::ranges::find_first_of(numbersA, numbersB) != numbersA.end();
}

template <class T>
bool IsContainEnum(std::string_view name) {
  return EnumExt::FindByName<T>(name).has_value();
}

template <class T>
std::vector<T> GetUnionList(const std::vector<std::vector<T>>& arrayList) {
  std::vector<T> all;
  for (const auto& array : arrayList) {
    for (const T& item : array) {
      if (std::ranges::count(all, item) == 0) all.push_back(item);
    }
  }
  return all;
}

/// Records are values, so a copy is deep.
template <class T>
T CloneDeep(const T& target) {
  return target;
}

template <class Event, class... Values>
void SafeCall(const Event& event, const Values&... values) {
  if (event) event(values...);
}

inline bool SafeEquals(float self, float obj, float threshold) {
  return std::abs(self - obj) <= threshold;
}

// The screen and its objects.

enum class TouchInfo { NONE = 99, BEGAN = 0, MOVED, STATIONARY, ENDED, CANCELED };

/// The phase of the first finger; the mouse stands in where there is none.
TouchInfo GetTouch(bool blockedByUI);
Vec3 GetTouchPosition(bool blockedByUI);
Vec3 GetTouchWorldPosition(const Camera& camera);

/// How much narrower the screen is than the design; 1 when it is not.
float GetAspectScale();

Object* GetNearObject(const std::vector<Object*>& targets, const Object& selfObject,
                      bool isTargetContainSelf);
inline Object* GetNearObject(const Object& targetParent, const Object& selfObject,
                             bool isTargetContainSelf) {
  return GetNearObject(targetParent.Children(), selfObject, isTargetContainSelf);
}

template <class T>
T& GetComponentAlways(Object& object) {
  T* found = object.Find<T>();
  return found ? *found : object.Add<T>();
}

}  // namespace pellow::QXUtil
