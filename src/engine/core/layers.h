// Render layers: every object is on one, and a camera's mask says which ones it sees.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

enum class Layer : uint8_t { Default = 0 };

/// One bit for each layer.
using LayerMask = uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// The layer of that name; a name gets its layer when it is first asked for.
Layer LayerNamed(std::string_view name);

constexpr LayerMask MaskOf(Layer layer) { return LayerMask{1} << static_cast<int>(layer); }

}  // namespace engine
