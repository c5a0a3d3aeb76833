/*
 * Gives each asset type its own loading function, so callers can work with the forward
 * declarations in the header while the full engine types are included here. Every function hands
 * its path to the shared Load template, which puts the built-in folder in front: "Materials/a" is
 * looked up as "BuildIn/Materials/a". The load type is passed along but does not change that path.
 */
#include "foundation/resource.h"

#include "engine/audio/audio_clip.h"
#include "engine/flow/animator.h"
#include "engine/render/material.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace pellow::QXResource {

TemplatePtr LoadPrefab(std::string_view path, LoadType type) { return Load<Template>(path, type); }

std::shared_ptr<Texture> LoadTexture(std::string_view path, LoadType type) {
  return Load<Texture>(path, type);
}

std::shared_ptr<Material> LoadMaterial(std::string_view path, LoadType type) {
  return Load<Material>(path, type);
}

std::shared_ptr<Sprite> LoadSprite(std::string_view path, LoadType type) {
  return Load<Sprite>(path, type);
}

std::shared_ptr<TextStyle> LoadFont(std::string_view path, LoadType type) {
  return Load<TextStyle>(path, type);
}

std::shared_ptr<TextAsset> LoadTextAsset(std::string_view path, LoadType type) {
  return Load<TextAsset>(path, type);
}

std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path, LoadType type) {
  return Load<AudioClip>(path, type);
}

std::shared_ptr<AnimatorController> LoadAnimatorController(std::string_view path, LoadType type) {
  return Load<AnimatorController>(path, type);
}

}  // namespace pellow::QXResource
