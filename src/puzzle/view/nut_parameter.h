// The way to the puzzle's four authored assets. The scenes that read them each carry one
// NutParameter; the assets are shared, and outlive it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/template.h"
#include "foundation/singleton.h"
#include "puzzle/view/parameter_data.h"

namespace engine {
class Material;
}

namespace pellow::Rozev::SortPuzzle {

/// The templates and materials that views make copies of.
struct PrefabReferencesData {
  TemplatePtr SelectionRim;
  TemplatePtr FingerTutorial;
  TemplatePtr UIConfetti;
  std::shared_ptr<Material> PieceShiningOverlayMaterial;
  std::shared_ptr<Material> SelectionRimMaterial;
};

struct MaterialMapDataItem {
  std::string Key;
  std::shared_ptr<engine::Material> Material;
};

/// The materials that a stage's material change set may recolour.
struct MaterialMapData {
  std::vector<MaterialMapDataItem> _materials;

  const std::vector<MaterialMapDataItem>& Data() const { return _materials; }
};

/// Scratch values for trying something out.
struct DevData {
  int Int1{}, Int2{}, Int3{}, Int4{};
  float Float1{}, Float2{}, Float3{}, Float4{};
  std::string Str1, Str2, Str3, Str4;
  engine::Vec3 Vec1{}, Vec2{}, Vec3{}, Vec4{};
  float Delay1{}, Delay2{}, Delay3{}, Delay4{};
  Ease Ease1{}, Ease2{}, Ease3{}, Ease4{};
  float Duration1{}, Duration2{}, Duration3{}, Duration4{};
  float Power1{}, Power2{}, Power3{}, Power4{};
  float Scale1{}, Scale2{}, Scale3{}, Scale4{};
  bool IsChecked1{}, IsChecked2{}, IsChecked3{}, IsChecked4{};
};

/// A display text for a field of an asset.
struct LabelAttribute {
  std::string Label;
};

class NutParameter : public QXSingletonBehaviour<NutParameter> {
 public:
  ParameterData& Data() const { return *_data; }
  const PrefabReferencesData& Prefabs() const { return *_prefabs; }
  const MaterialMapData& MaterialMap() const { return *_materialMap; }
  const DevData& Dev() const { return *_dev; }

  // Wired by the template.
  std::shared_ptr<ParameterData> _data;
  std::shared_ptr<PrefabReferencesData> _prefabs;
  std::shared_ptr<MaterialMapData> _materialMap;
  std::shared_ptr<DevData> _dev;
};

/// Short for the tuning asset of the scene's NutParameter.
inline const ParameterData& Tuning() { return NutParameter::I()->Data(); }

}  // namespace pellow::Rozev::SortPuzzle
