/*
 * Brings textures, meshes and canvases from memory into GL and leaves them bound for the draw call
 * that follows. Copies of textures and meshes are kept from frame to frame under their originals:
 * a texture is sent again when its revision differs, a mesh is sent once. Instances and canvases
 * go into shared buffers that each Bind() refills, so one has to be drawn before the next is
 * bound. DropUnused() erases the copies whose originals have expired.
 */
#include "engine/render/gl/uploads.h"

#include <cstddef>
#include <utility>

namespace engine::gl {
namespace {

struct Attribute {
  GLint size;
  size_t offset;
  GLenum type = GL_FLOAT;
};

// In the order of the locations in the vertex shaders.
constexpr Attribute kMeshAttributes[] = {{3, offsetof(Vertex, position)},
                                         {3, offsetof(Vertex, normal)},
                                         {2, offsetof(Vertex, uv)},
                                         {1, offsetof(Vertex, shade)}};
// A matrix takes four locations, one for each column of 16 bytes. The entry at metallic reads four
// floats, so metallic, glossiness, dissolve and castsShadow have to stay adjacent and in that
// order in MeshInstance. These eight follow the four of the mesh, at locations 4 to 11.
constexpr Attribute kInstanceAttributes[] = {{4, offsetof(MeshInstance, localToWorld)},
                                             {4, offsetof(MeshInstance, localToWorld) + 16},
                                             {4, offsetof(MeshInstance, localToWorld) + 32},
                                             {4, offsetof(MeshInstance, localToWorld) + 48},
                                             {4, offsetof(MeshInstance, color)},
                                             {3, offsetof(MeshInstance, glow)},
                                             {4, offsetof(MeshInstance, metallic)},
                                             {3, offsetof(MeshInstance, shine)}};
constexpr Attribute kCanvasAttributes[] = {{2, offsetof(CanvasVertex, position)},
                                           {2, offsetof(CanvasVertex, uv)},
                                           {2, offsetof(CanvasVertex, extra)},
                                           {4, offsetof(CanvasVertex, color), GL_UNSIGNED_BYTE}};

/// Describes the records of `buffer` to the bound vertex array.
template <class Record, size_t Count>
void Describe(GLuint buffer, const Attribute (&attributes)[Count], GLuint location = 0,
              GLuint divisor = 0) {
  // glVertexAttribPointer records the buffer that is bound at the time of the call. Later refills
  // keep the buffer's name, so a layout needs describing only once.
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  for (const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised: a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(location, attribute.size, attribute.type, attribute.type != GL_FLOAT,
                          sizeof(Record), reinterpret_cast<const void*>(attribute.offset));
    glVertexAttribDivisor(location++, divisor);
  }
}

template <class Record>
void Fill(GLenum target, GLuint buffer, const std::vector<Record>& records, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, records.size() * sizeof(Record), records.data(), usage);
}

/// Filtering straight alpha would draw the colour of clear pixels into the edges.
void Premultiply(std::vector<uint8_t>& pixels) {
  for (size_t i = 0; i < pixels.size(); i += 4) {
    const int alpha = pixels[i + 3];
    if (alpha == 255) continue;
    for (size_t channel = i; channel < i + 3; ++channel) {
      // Adding 127 rounds to the nearest value: 201 at alpha 128 is 100.9 and is stored as 101,
      // where plain division would give 100.
      pixels[channel] = (pixels[channel] * alpha + 127) / 255;
    }
  }
}

GLenum LayoutOf(const Texture& texture) {
  return texture.format == PixelFormat::Alpha ? GL_RED : GL_RGBA;
}

/// The level below `pixels`, each of its pixels the mean of the two by two above it (or of fewer,
/// along a side that is one pixel already).
std::vector<uint8_t> HalfSize(const std::vector<uint8_t>& pixels, glm::ivec2 size, glm::ivec2 half,
                              int channels) {
  std::vector<uint8_t> smaller(static_cast<size_t>(half.x) * half.y * channels);
  // Two along an even side, one along a side of a single pixel. Three pixels become one with a
  // step of 3, which averages them all; half times step never exceeds the size, so no read passes
  // the edge.
  const glm::ivec2 step = size / half;
  for (int y = 0; y < half.y; ++y) {
    for (int x = 0; x < half.x; ++x) {
      for (int channel = 0; channel < channels; ++channel) {
        int sum = 0;
        for (int dy = 0; dy < step.y; ++dy) {
          for (int dx = 0; dx < step.x; ++dx) {
            sum += pixels[((y * step.y + dy) * size.x + x * step.x + dx) * channels + channel];
          }
        }
        const int count = step.x * step.y;
        smaller[(y * half.x + x) * channels + channel] =
            static_cast<uint8_t>((sum + count / 2) / count);
      }
    }
  }
  return smaller;
}

/// Into the bound texture. Returns whether it made the smaller levels too.
bool Upload(const Texture& texture, TexturePatch patch) {
  // The patch is a copy, so the texture's own pixels keep their straight alpha and can be sent
  // again. Multiplying first also means that the smaller levels average premultiplied colours.
  if (texture.format == PixelFormat::Rgba) Premultiply(patch.pixels);
  glTexSubImage2D(GL_TEXTURE_2D, 0, patch.corner.x, patch.corner.y, patch.size.x, patch.size.y,
                  LayoutOf(texture), GL_UNSIGNED_BYTE, patch.pixels.data());
  // A patch of only a part lacks the pixels for the smaller levels, so the caller has to make
  // them.
  if (!texture.mipmapped || patch.size != glm::ivec2(texture.width, texture.height)) return false;

  // Made here rather than by glGenerateMipmap, whose first call costs a software driver a shader
  // compile of its own, which would delay the first frame with a mesh that is painted.
  const int channels = static_cast<int>(texture.format);
  glm::ivec2 size = patch.size;
  for (int level = 1; size != glm::ivec2(1); ++level) {
    const glm::ivec2 half = glm::max(size / 2, 1);
    patch.pixels = HalfSize(patch.pixels, size, half, channels);
    size = half;
    glTexImage2D(GL_TEXTURE_2D, level, channels == 1 ? GL_R8 : GL_RGBA8, size.x, size.y, 0,
                 LayoutOf(texture), GL_UNSIGNED_BYTE, patch.pixels.data());
  }
  return true;
}

}  // namespace

void UploadPixels(const Texture& texture, const uint8_t* pixels) {
  const bool alphaOnly = texture.format == PixelFormat::Alpha;
  // Rows are packed without padding. Under GL's default of 4, a row of five one-byte pixels would
  // be read as eight bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, alphaOnly ? GL_R8 : GL_RGBA8, texture.width, texture.height, 0,
               LayoutOf(texture), GL_UNSIGNED_BYTE, pixels);
  // The one channel is repeated in all four, so a sample reads (a, a, a, a), which is white
  // already multiplied by its alpha; that is why Upload() leaves this format as it is.
  if (alphaOnly) {
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  }
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  texture.mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

Uploads::Uploads() : _white(PaintTexture(1, 1, [](Vec2) { return kWhite; })) {
  glBindVertexArray(_canvas.layout);
  Describe<CanvasVertex>(_canvas.vertices, kCanvasAttributes);
}

void Uploads::Bind(const TexturePtr& texture) {
  if (!texture) return Bind(_white);
  TextureCopy& copy = _textures[texture];
  glBindTexture(GL_TEXTURE_2D, copy.handle);
  if (copy.revision == texture->revision) return;
  copy.revision = texture->revision;

  const glm::ivec2 size(texture->width, texture->height);
  // Storage is made anew only when the size changes; exchange() notes the new size and hands back
  // the old one.
  if (size != std::exchange(copy.size, size)) UploadPixels(*texture, nullptr);
  // The whole picture goes first and the patches over it, in order. Only the last upload counts: a
  // partial patch after a full picture sets this back to false, since the levels made from the
  // picture are then out of date.
  bool hasLevels = false;
  if (!texture->pixels.empty()) hasLevels = Upload(*texture, {{0, 0}, size, texture->pixels});
  for (TexturePatch& patch : std::exchange(texture->patches, {}))
    hasLevels = Upload(*texture, std::move(patch));
  if (texture->mipmapped && !hasLevels) glGenerateMipmap(GL_TEXTURE_2D);
}

void Uploads::Bind(const MeshBatch& batch) {
  const auto [entry, isNew] = _meshes.try_emplace(batch.mesh);
  const Geometry& geometry = entry->second;
  // Bound before the buffers are filled, because the binding of the index buffer belongs to the
  // vertex array.
  glBindVertexArray(geometry.layout);
  if (isNew) {
    Fill(GL_ARRAY_BUFFER, geometry.vertices, batch.mesh->vertices, GL_STATIC_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, geometry.indices, batch.mesh->indices, GL_STATIC_DRAW);
    Describe<Vertex>(geometry.vertices, kMeshAttributes);
    Describe<MeshInstance>(_instances, kInstanceAttributes, std::size(kMeshAttributes), 1);
  }
  // Every mesh's layout reads its instances from this one buffer, so it is refilled even for a
  // mesh that is already known.
  Fill(GL_ARRAY_BUFFER, _instances, batch.instances, GL_STREAM_DRAW);
}

void Uploads::Bind(const CanvasItem& canvas) {
  glBindVertexArray(_canvas.layout);
  Fill(GL_ARRAY_BUFFER, _canvas.vertices, canvas.vertices, GL_STREAM_DRAW);
  Fill(GL_ELEMENT_ARRAY_BUFFER, _canvas.indices, canvas.indices, GL_STREAM_DRAW);
}

void Uploads::DropUnused() {
  const auto originalHasGone = [](const auto& entry) { return entry.first.expired(); };
  std::erase_if(_textures, originalHasGone);
  std::erase_if(_meshes, originalHasGone);
}

}  // namespace engine::gl
