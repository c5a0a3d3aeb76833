// The driver's copies of meshes and textures. Each is made when its original is first drawn, and
// dropped once the original has gone. The renderer owns them.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/gl/handle.h"

namespace engine::gl {

/// Gives the bound texture the form of `texture`, and the pixels as they are, if there are any.
void UploadPixels(const Texture& texture, const uint8_t* pixels);

class Uploads {
 public:
  Uploads();

  /// Binds the texture, with its alpha premultiplied; plain white for none.
  void Bind(const TexturePtr& texture);
  /// Binds the vertices and indices, ready to be drawn.
  void Bind(const MeshBatch& batch);
  void Bind(const CanvasItem& canvas);

  void DropUnused();

 private:
  struct TextureCopy {
    TextureHandle handle;
    std::optional<uint32_t> revision;
    glm::ivec2 size{0};
  };

  struct Geometry {
    VertexArrayHandle layout;
    BufferHandle vertices, indices;
  };

  template <class Original, class Copy>
  using Copies = std::map<std::weak_ptr<const Original>, Copy, std::owner_less<>>;

  Copies<Texture, TextureCopy> _textures;
  Copies<Mesh, Geometry> _meshes;
  BufferHandle _instances;
  Geometry _canvas;
  TexturePtr _white;
};

}  // namespace engine::gl
