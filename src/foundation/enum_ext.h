// The members of an enumeration by name and by number, for the texts and numbers of the master
// data. It works on any `enum class` whose members lie between -1 and 100.
#pragma once

#include <algorithm>
#include <ctime>
#include <optional>
#include <random>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/strings.h"
#include "foundation/prelude.h"

namespace pellow {

namespace EnumExt {

template <class T>
struct Member {
  T value;
  std::string_view name;
};

/// The compiler spells a member as "Value = Type::Name]" and any other number as "(Type)7]".
template <auto Value>
const char* SignatureWith() {
  return __PRETTY_FUNCTION__;
}

/// In order of their numbers.
template <class T>
const std::vector<Member<T>>& Members() {
  static const auto members = []<int... Numbers>(std::integer_sequence<int, Numbers...>) {
    std::vector<Member<T>> found;
    const auto add = [&](T value, std::string_view signature) {
      const size_t start = signature.find_last_of(":)");
      if (signature[start] == ':') {
        found.push_back({value, signature.substr(start + 1, signature.size() - start - 2)});
      }
    };
    (add(T(Numbers - 1), SignatureWith<T(Numbers - 1)>()), ...);
    return found;
  }
  (std::make_integer_sequence<int, 102>());
  return members;
}

template <class T>
bool IsDefined(T value) {
  return std::ranges::count(Members<T>(), value, &Member<T>::value) > 0;
}

/// Empty for a number that is no member.
template <class T>
std::string_view GetName(T value) {
  const auto member = std::ranges::find(Members<T>(), value, &Member<T>::value);
  return member != Members<T>().end() ? member->name : "";
}

template <class T>
std::optional<T> FindByName(std::string_view name) {
  const auto member = std::ranges::find(Members<T>(), name, &Member<T>::name);
  return member != Members<T>().end() ? std::optional(member->value) : std::nullopt;
}

/// Reads a member's exact name, or a number, into `e`; true when that is a member.
template <class T>
bool TryParse(std::string_view str, T& e) {
  const std::optional<int> number = ParseNumber<int>(str);
  const std::optional<T> parsed = number ? T(*number) : FindByName<T>(str);
  e = parsed.value_or(T{});
  return parsed && IsDefined(e);
}

template <class T>
int GetLength() {
  return static_cast<int>(Members<T>().size());
}

/// Apart from the engine's generator, so that drawing a member does not shift a seeded run.
inline std::minstd_rand mRandom(std::time(nullptr));

template <class T>
T Random() {
  return GetLength<T>() > 0 ? Members<T>()[mRandom() % GetLength<T>()].value : T{};
}

}  // namespace EnumExt

/// Each throws std::invalid_argument for what is no member.
namespace GlobalEnumUtility {

template <class T>
T ToEnum(std::type_identity_t<T> value) {
  if (!EnumExt::IsDefined(value)) throw std::invalid_argument("undefined enumeration value");
  return value;
}

template <class T>
T ToEnum(int value) {
  return ToEnum<T>(T(value));
}

template <class T>
T ToEnum(std::string_view name) {
  if (const auto member = EnumExt::FindByName<T>(name)) return *member;
  throw std::invalid_argument("undefined enumeration member");
}

}  // namespace GlobalEnumUtility
}  // namespace pellow
