// What the catalogue's materials are made of: a finish, and the paint that may lie over it.
#pragma once

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/render/material.h"
#include "foundation/prelude.h"

namespace pellow::templates {

struct Finish {
  float metallic = 0, glossiness = 1;
  TexturePtr (*paint)() = nullptr;
};

MaterialPtr MakeMaterial(Color color, const Finish& finish);

// The paints. Each is made once.
TexturePtr QuestionMarkPaint();
/// Shadow along the foot of an extruded nut's sides, where it stands on the next one.
TexturePtr SeamPaint();
/// The same for a turned nut.
TexturePtr TurnedSeamPaint();
TexturePtr IcingPaint();
TexturePtr KnurlPaint();
TexturePtr SwirlPaint();
/// The same for a white nut, on which cream stripes would not show.
TexturePtr WhiteSwirlPaint();
TexturePtr TreadPaint();
TexturePtr CanePaint();
TexturePtr VeinPaint();
TexturePtr WoodPaint();

/// Smooth noise from 0 to 1, with features about one unit across.
float Noise(Vec2 point);

/// What `make` gave when `key` was first asked for; each call site remembers for itself.
template <class Key, class Make>
const auto& Once(const Key& key, Make make) {
  static std::map<Key, decltype(make())> made;
  auto found = made.find(key);
  if (found == made.end()) found = made.emplace(key, make()).first;
  return found->second;
}

/// Where `name` stands among `names`.
size_t IndexOfName(const auto& names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) throw std::out_of_range("there is no art named " + std::string(name));
  return found - names.begin();
}

}  // namespace pellow::templates
