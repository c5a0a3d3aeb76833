// Typed loading of the built-in resources below "BuildIn". Every load gives null for an asset that
// is missing or of another type.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/io/resources.h"
#include "engine/io/text_asset.h"
#include "foundation/prelude.h"

namespace engine {
struct AnimatorController;
struct AudioClip;
struct TextStyle;
class Material;
struct Sprite;
class Texture;
}  // namespace engine

namespace pellow {

/// The folders of the built-in resources.
namespace ResourcesData {
inline constexpr char AssetBundlePath[] = "AssetBundle";
inline constexpr char BuildInPath[] = "BuildIn";
inline constexpr char EncryptPath[] = "Encrypt";
inline constexpr char WorkSpace[] = "WorkSpace";
inline constexpr char PopupPath[] = "Prefabs/Popup";
inline constexpr char SkinPath[] = "Prefabs/Skin";
inline constexpr char StagePath[] = "Prefabs/Stage";
inline constexpr char BgPath[] = "Prefabs/Bg";
inline constexpr char Debug[] = "Prefabs/Debug";
inline constexpr char InGame[] = "Prefabs/InGame";
inline constexpr char UIPath[] = "Prefabs/Ui";
inline constexpr char MaterialPath[] = "Materials";
inline constexpr char SkinThumbPath[] = "Sprites/Skin";
/// The same names, in the look of a skin that is still locked.
inline constexpr char SkinSilhouettePath[] = "Sprites/Skin/Locked";
inline constexpr char MISUC[] = "Musics";
inline constexpr char NOTES_DATA[] = "Notes";
inline constexpr char SE[] = "SE";
inline constexpr char BGM[] = "BGM";
}  // namespace ResourcesData

inline std::string JoinPath(std::string_view folder, std::string_view name) {
  return std::string(folder).append("/").append(name);
}

namespace QXResource {

/// Whatever is asked for, assets come from the built-in resources.
enum class LoadType { AssetBundle, BuildIn, Encrypt, WorkSpace };

template <class T>
std::shared_ptr<T> Load(std::string_view path, LoadType = LoadType::BuildIn) {
  return Resources::Load<T>(JoinPath(ResourcesData::BuildInPath, path));
}

TemplatePtr LoadPrefab(std::string_view path, LoadType type = LoadType::BuildIn);
std::shared_ptr<Texture> LoadTexture(std::string_view path, LoadType type = LoadType::BuildIn);
std::shared_ptr<Material> LoadMaterial(std::string_view path, LoadType type = LoadType::BuildIn);
std::shared_ptr<Sprite> LoadSprite(std::string_view path, LoadType type = LoadType::BuildIn);
/// There is one typeface, so a font is a way to set it.
std::shared_ptr<TextStyle> LoadFont(std::string_view path, LoadType type = LoadType::BuildIn);
std::shared_ptr<TextAsset> LoadTextAsset(std::string_view path, LoadType type = LoadType::BuildIn);
std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path, LoadType type = LoadType::BuildIn);
std::shared_ptr<AnimatorController> LoadAnimatorController(std::string_view path,
                                                           LoadType type = LoadType::BuildIn);

}  // namespace QXResource
}  // namespace pellow
