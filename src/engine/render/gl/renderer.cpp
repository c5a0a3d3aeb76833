#include "engine/render/gl/renderer.h"

namespace engine::gl {
namespace {

constexpr int kStudioUnit = 1;

void SetEnabled(GLenum capability, bool enabled) { (enabled ? glEnable : glDisable)(capability); }

bool HasMeshes(const CameraPass& pass) { return !pass.opaque.empty() || !pass.blended.empty(); }

/// What Greyed() in common.glsl does.
Vec3 Greyed(Color color, float weight) {
  const Color veiled = Veiled(color, weight);
  return {veiled.r, veiled.g, veiled.b};
}

/// In the scene's picture, the alpha of a pixel says what it shows, for the shadow that smooth.frag
/// lays on the ground around the pieces: 0 the ground, which a clear leaves; kPieceMark a piece,
/// which casts the shadow (Material::castsShadow); kOtherOpaqueMark any other opaque surface
/// (studio.h). Nothing that is blended over them, see-through or a particle, changes what it says.
/// In the window, alpha is opaque.
void Clear(const CameraPass& pass, bool intoScene) {
  if (pass.clearFlags == ClearFlags::Nothing) return;
  const Vec3 color = Greyed(pass.backgroundColor, pass.greyOut);
  glClearColor(color.r, color.g, color.b, intoScene ? 0 : 1);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
}

/// Whether a drawing writes the alpha of the scene's picture (see Clear()).
void WritesAlpha(bool writes) { glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, writes); }

/// How far the bars around the picture step back.
constexpr float kSurroundVeil = 0.25f;

void ClearToBlack(bool intoScene) {
  glDisable(GL_SCISSOR_TEST);
  Clear({.clearFlags = ClearFlags::SolidColor, .backgroundColor = kBlack}, intoScene);
}

/// The part of a picture, about its middle, that covers the screen without being stretched.
Vec2 CoveringPart(const Texture& picture, Vec2 screen) {
  const Vec2 ratio = screen / Vec2(picture.width, picture.height);
  return ratio / std::max(ratio.x, ratio.y);
}

}  // namespace

Renderer::Renderer(const std::filesystem::path& shaderDir)
    : _lit(shaderDir, "mesh.vert", "lit.frag"),
      _litShining(shaderDir, "mesh.vert", "lit.frag", "#define SHINING"),
      _painted(shaderDir, "mesh.vert", "lit.frag", "#define PAINTED"),
      _paintedShining(shaderDir, "mesh.vert", "lit.frag", "#define PAINTED\n#define SHINING"),
      _dissolving(shaderDir, "mesh.vert", "lit.frag",
                  "#define PAINTED\n#define DISSOLVING\n#define SHINING"),
      _unlit(shaderDir, "mesh.vert", "unlit.frag"),
      _backdrop(shaderDir, "mesh.vert", "unlit.frag", "#define BACKDROP"),
      _canvas(shaderDir, "canvas.vert", "canvas.frag"),
      _canvasShine(shaderDir, "canvas.vert", "canvas.frag", "#define SHINE"),
      _sceneTarget(shaderDir) {
  glFrontFace(GL_CW);  // With z pointing into the screen, that is how a front is seen.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

void Renderer::Draw(const DrawList& list, glm::ivec2 origin, glm::ivec2 size) {
  _size = size;
  _uploads.DropUnused();

  // Only meshes have edges to smooth; without any, the cameras draw straight into the window.
  const bool smooths = std::ranges::any_of(list.passes, HasMeshes);
  _intoScene = smooths;
  if (smooths) {
    _sceneTarget.Bind(size);
    ClearToBlack(true);
  } else {
    DrawSurround(list, origin);
  }
  SetViewport(smooths ? glm::ivec2(0) : origin);
  // Particles are light of their own, such as a finished bolt's burst: no grey-out veils them.
  for (const CameraPass& pass : list.passes) {
    Draw(pass);
    if (&pass != &list.passes.back()) Draw(pass.particles, 0);
  }

  if (smooths) {
    _intoScene = false;
    WritesAlpha(true);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    DrawSurround(list, origin);
    SetViewport(origin);
    _sceneTarget.Show();
  }
  // What lies on top of the last meshes has smooth edges already, and the filter would blur it.
  if (!list.passes.empty()) Draw(list.passes.back().particles, 0);
  Draw(list.overlays, 0);
}

void Renderer::Draw(const CameraPass& pass) {
  SetClip(Rect::Between(Vec2(0), _size));
  Clear(pass, _intoScene);
  Draw(pass.behind, pass.greyOut);

  if (!HasMeshes(pass)) return;
  BindStudio(pass.toLight);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  for (const MeshBatch& batch : pass.opaque) Draw(batch, pass);
  for (const MeshBatch& batch : pass.blended) Draw(batch, pass);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

void Renderer::Draw(const MeshBatch& batch, const CameraPass& pass) {
  Program& program = ProgramFor(batch);
  program.Use();
  program.Set("uView", pass.view);
  program.Set("uProjection", pass.projection);
  program.Set("uGreyOut", pass.greyOut);
  program.Set("uDepthOffset", batch.depthOffset);
  program.Set("uStudio", kStudioUnit);
  program.Set("uHasPaint", batch.texture ? 1.f : 0.f);
  if (batch.texture) program.Set("uCoveringPart", CoveringPart(*batch.texture, _size));

  const bool opaque = batch.shading == Shading::Lit || batch.shading == Shading::Backdrop;
  SetEnabled(GL_BLEND, !opaque);
  program.Set("uOpaque", batch.shading == Shading::Lit ? 1.f : 0.f);
  WritesAlpha(opaque || !_intoScene);
  glDepthMask(batch.shading == Shading::Lit);
  _uploads.Bind(batch.texture);
  _uploads.Bind(batch);
  glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->indices.size(), GL_UNSIGNED_INT, nullptr,
                          batch.instances.size());
}

void Renderer::Draw(const std::vector<CanvasItem>& canvases, float greyOut) {
  glEnable(GL_BLEND);
  WritesAlpha(!_intoScene);
  for (const CanvasItem& canvas : canvases) {
    _uploads.Bind(canvas);
    for (const CanvasBatch& batch : canvas.batches) {
      const bool shines = batch.material && batch.material->shading == Shading::CanvasShine;
      Program& program = shines ? _canvasShine : _canvas;
      program.Use();
      program.Set("uScreenSize", Vec2(_size));
      program.Set("uGreyOut", greyOut);
      const Color added =
          batch.material ? batch.material->GetColor(ShaderProperty::MainColor) : kTransparent;
      program.Set("uAdded", Vec3(added.r, added.g, added.b) * added.a);
      SetClip(batch.clip);
      _uploads.Bind(batch.texture);
      glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
    }
  }
}

void Renderer::DrawSurround(const DrawList& list, glm::ivec2 origin) {
  const auto main = std::ranges::find_if(
      list.passes, [](const CameraPass& pass) { return !pass.behind.empty(); });
  if (origin == glm::ivec2(0) || main == list.passes.end()) return ClearToBlack(false);

  const float veil = std::max(main->greyOut, kSurroundVeil);
  const Vec3 color = Greyed(main->backgroundColor, veil);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  const Vec2 window = Vec2(_size + 2 * origin);
  const Vec2 covering = Vec2(_size) * std::max(window.x / _size.x, window.y / _size.y);
  const glm::ivec2 corner = glm::round((window - covering) / 2.f);
  const glm::ivec2 extent = glm::round(covering);
  glViewport(corner.x, corner.y, extent.x, extent.y);
  _origin = corner;
  Draw(main->behind, veil);
}

Program& Renderer::ProgramFor(const MeshBatch& batch) {
  if (batch.shading == Shading::Backdrop) return _backdrop;
  if (batch.shading != Shading::Lit && batch.shading != Shading::Transparent) return _unlit;
  if (batch.dissolves) return _dissolving;
  // A software rasteriser works out both sides of a branch, so the shine's colour work, which few
  // surfaces need at any moment, is built only into the programs of batches that shine.
  const bool shines = std::ranges::any_of(
      batch.instances, [](const MeshInstance& instance) { return instance.shine != Vec3(0); });
  if (batch.texture) return shines ? _paintedShining : _painted;
  return shines ? _litShining : _lit;
}

void Renderer::SetViewport(glm::ivec2 origin) {
  _origin = origin;
  glViewport(origin.x, origin.y, _size.x, _size.y);
}

void Renderer::SetClip(const std::optional<Rect>& clip) const {
  SetEnabled(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  const glm::ivec2 min = glm::round(clip->Min()), max = glm::round(clip->Max());
  const glm::ivec2 size = glm::max(max - min, 0);
  glScissor(_origin.x + min.x, _origin.y + min.y, size.x, size.y);
}

void Renderer::BindStudio(Vec3 toLight) {
  constexpr float kUnnoticedChange = 0.02f;
  if (_studio && glm::distance(_studio->ToLight(), toLight) < kUnnoticedChange) return;
  _studio.emplace(toLight);
  glActiveTexture(GL_TEXTURE0 + kStudioUnit);
  glBindTexture(GL_TEXTURE_2D, _studioBall);
  UploadPixels(_studio->Ball(), _studio->Ball().pixels.data());
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine::gl
