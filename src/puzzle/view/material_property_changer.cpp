/*
 * Writes new values into materials and keeps, for each material, a snapshot from before its first
 * change, which RestoreAll writes back before it forgets them all.
 */
#include "puzzle/view/material_property_changer.h"

#include "engine/render/material.h"

namespace pellow::Rozev::SortPuzzle {
namespace {

constexpr char kEmission[] = "_EMISSION";

MaterialPropertyChangerProperties PropertiesOf(const Material& material) {
  return {.Color = material.GetColor(ShaderProperty::Color),
          .Metallic = material.GetFloat(ShaderProperty::Metallic),
          .Glossiness = material.GetFloat(ShaderProperty::Glossiness),
          .EmissionEnabled = material.IsKeywordEnabled(kEmission),
          .EmissionColor = material.GetColor(ShaderProperty::EmissionColor)};
}

}  // namespace

void MaterialPropertyChanger::ChangeMaterialProperties(
    const MaterialPtr& material, const MaterialPropertyChangerProperties& props) {
  // Has to come before the setters below. An existing entry stays as it is, so a second change
  // does not replace the snapshot with values that were already changed.
  _originalProperties.try_emplace(material, PropertiesOf(*material));
  material->SetColor(ShaderProperty::Color, props.Color);
  material->SetFloat(ShaderProperty::Metallic, props.Metallic);
  material->SetFloat(ShaderProperty::Glossiness, props.Glossiness);
  if (props.EmissionEnabled) {
    material->EnableKeyword(kEmission);
    material->SetColor(ShaderProperty::EmissionColor, props.EmissionColor);
  } else {
    material->DisableKeyword(kEmission);
  }
}

void MaterialPropertyChanger::RestoreAll() {
  for (const auto& [material, props] : _originalProperties) {
    // Each key is already in the map, so this call inserts nothing while the loop runs over it.
    ChangeMaterialProperties(material, props);
  }
  _originalProperties.clear();
}

}  // namespace pellow::Rozev::SortPuzzle
