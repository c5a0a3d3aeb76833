// How a surface looks. A material is shared by every renderer that wears it, so a change to it
// shows everywhere; what differs for one renderer goes into that renderer's property block.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

/// The properties that the shaders read. Each has its name with a leading underscore: "_Color".
enum class ShaderProperty {
  Color,
  Metallic,
  Glossiness,
  EmissionColor,
  ShineColor,
  ShinePower,
  MainColor,  ///< What a canvas material adds to its graphic.
  Dissolve,   ///< From 0, whole, to 1, gone.
};

/// A property by its enumerator or by its name. An unknown name throws std::invalid_argument.
struct PropertyId {
  constexpr PropertyId(ShaderProperty property) : property(property) {}
  PropertyId(std::string_view name);
  PropertyId(const char* name) : PropertyId(std::string_view(name)) {}

  ShaderProperty property;
};

/// Values for some of the shader properties. One that is not set reads as zero.
class PropertyBlock {
 public:
  bool Has(PropertyId id) const { return Slot(id).has_value(); }
  Color GetColor(PropertyId id) const { return Slot(id).value_or(kTransparent); }
  float GetFloat(PropertyId id) const { return GetColor(id).r; }
  void SetColor(PropertyId id, Color color) { _values[static_cast<size_t>(id.property)] = color; }
  void SetFloat(PropertyId id, float value) { SetColor(id, {value, 0, 0, 0}); }

 private:
  const std::optional<Color>& Slot(PropertyId id) const {
    return _values[static_cast<size_t>(id.property)];
  }

  std::array<std::optional<Color>, static_cast<size_t>(ShaderProperty::Dissolve) + 1> _values;
};

enum class Shading {
  Lit,          ///< Opaque; the texture is paint over "_Color", as thick as its alpha.
  Transparent,  ///< The same, blended by the alpha of "_Color".
  Unlit,        ///< "_Color" times the texture, blended.
  Backdrop,     ///< The texture, laid over the screen, shows through the mesh behind all else.
  Shine,  ///< As a further material: lights the others with "_ShineColor" times "_ShinePower".
  CanvasShine,  ///< For a canvas: a band of light, described by the second channel of the vertices.
};

class Material : public PropertyBlock {
 public:
  /// Begins half glossy and not metallic.
  explicit Material(Shading shading = Shading::Lit, Color color = kWhite);

  /// The only keyword is "_EMISSION", which lets "_EmissionColor" glow.
  bool IsKeywordEnabled(std::string_view keyword) const;
  void EnableKeyword(std::string_view keyword) { SetKeyword(keyword, true); }
  void DisableKeyword(std::string_view keyword) { SetKeyword(keyword, false); }

  Shading shading;
  TexturePtr texture;
  /// Makes the surface count as so much farther away, which keeps an outline behind its owner.
  float depthOffset = 0;
  /// Lays a soft shadow on the ground close around it on the screen, which sets it apart from any
  /// ground: for the pieces. Only opaque lit surfaces do (see kShadowDepth in studio.h).
  bool castsShadow = false;
  /// Blended surfaces are drawn in this order, and within one order from back to front.
  int order = 0;

 private:
  void SetKeyword(std::string_view keyword, bool enabled);

  bool _emits = false;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
