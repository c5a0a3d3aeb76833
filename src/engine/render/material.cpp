/*
 * Resolves property names to enumerators once, when a PropertyId is made, so that blocks index by
 * number, and keeps a material's keyword state as a single flag.
 */
#include "engine/render/material.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

/// In the order of ShaderProperty.
constexpr std::array<std::string_view, 8> kPropertyNames{
    "_Color",      "_Metallic",   "_Glossiness", "_EmissionColor",
    "_ShineColor", "_ShinePower", "_MainColor",  "_Dissolve"};

constexpr std::string_view kEmissionKeyword = "_EMISSION";

}  // namespace

PropertyId::PropertyId(std::string_view name) {
  const auto found = std::ranges::find(kPropertyNames, name);
  if (found == kPropertyNames.end()) {
    throw std::invalid_argument("no shader has the property " + std::string(name));
  }
  // The place in the table is the enumerator's value: "_Glossiness" stands third, at index 2,
  // which is ShaderProperty::Glossiness.
  property = static_cast<ShaderProperty>(found - kPropertyNames.begin());
}

Material::Material(Shading shading, Color color) : shading(shading) {
  SetColor(ShaderProperty::Color, color);
  SetFloat(ShaderProperty::Glossiness, 0.5f);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return _emits && keyword == kEmissionKeyword;
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
  // Other keywords are ignored without an error, unlike unknown property names.
  if (keyword == kEmissionKeyword) _emits = enabled;
}

}  // namespace engine
