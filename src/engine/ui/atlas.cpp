/*
 * Packs painted pictures into one texture, shelf by shelf, and remembers by key where each went.
 * Find() returns a known region, or else paints the picture, allocates a place and queues a patch
 * with its pixels. The first picture that does not fit marks the atlas full, and from then on new
 * keys get an empty region while known ones still work. MakeRoom() ends that by dropping
 * everything, which makes earlier regions void and moves Generation() on.
 */
#include "engine/ui/atlas.h"

#include <cstring>
#include <map>
#include <optional>
#include <utility>

namespace engine::Atlas {
namespace {

constexpr int kFirstSide = 1024;
constexpr int kRoomyArea = 1024 * 2048;
constexpr int kLargestSide = 4096;
constexpr int kShelfStep = 8;
/// A margin, and a texel more for the filter to reach into.
constexpr int kGap = kMargin + 1;

/// Pictures of about one height stand side by side.
struct Shelf {
  int top, height, used;
};

struct State {
  State() { Reset({kFirstSide, kFirstSide}); }

  void Reset(glm::ivec2 size) {
    texture->width = size.x;
    texture->height = size.y;
    // Patches still waiting belong to the old layout and would land on top of the new one.
    texture->patches.clear();
    ++texture->revision;
    regions.clear();
    shelves.clear();
    full = false;
    ++generation;
  }

  std::optional<glm::ivec2> Allocate(glm::ivec2 size) {
    // One gap per picture is enough, as rows and shelves start a gap in and neighbours share the
    // one between them. A 20 by 20 picture takes 23 by 24: the first lands at (3, 3), the next at
    // (26, 3).
    size += kGap;
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    const int top = shelves.empty() ? kGap : shelves.back().top + shelves.back().height;
    const bool mayAddShelf = top + height <= texture->height && kGap + size.x <= texture->width;
    for (Shelf& shelf : shelves) {
      // A shelf that is far too tall is the last resort.
      const bool suits = shelf.height >= height && (shelf.height <= height * 3 / 2 || !mayAddShelf);
      if (suits && shelf.used + size.x <= texture->width) {
        return glm::ivec2(std::exchange(shelf.used, shelf.used + size.x), shelf.top);
      }
    }
    if (!mayAddShelf) return std::nullopt;
    shelves.push_back({top, height, kGap + size.x});
    return glm::ivec2(kGap, top);
  }

  /// With the gap around it, which wipes out whatever stood there before.
  void Copy(const Bitmap& bitmap, glm::ivec2 corner) {
    // The bytes start at zero, so the gap is clear; where it overlaps a neighbour's gap, both hold
    // the same zeros.
    const glm::ivec2 size = bitmap.size + 2 * kGap;
    std::vector<uint8_t> pixels(size.x * size.y * sizeof(Color32));
    for (int y = 0; y < bitmap.size.y && bitmap.size.x > 0; ++y) {
      std::memcpy(&pixels[((kGap + y) * size.x + kGap) * sizeof(Color32)],
                  &bitmap.pixels[y * bitmap.size.x], bitmap.size.x * sizeof(Color32));
    }
    texture->patches.push_back({corner - kGap, size, std::move(pixels)});
    ++texture->revision;
  }

  std::shared_ptr<Texture> texture = std::make_shared<Texture>();
  // Keys compare by address, and holding the pointer keeps a new object from taking that address
  // and getting an old picture.
  std::map<Key, Region> regions;
  std::vector<Shelf> shelves;
  bool full = false;
  int generation = 0;
};

State& TheAtlas() {
  static State state;
  return state;
}

}  // namespace

Region Find(const Key& key, const std::function<Bitmap()>& paint) {
  State& atlas = TheAtlas();
  if (const auto known = atlas.regions.find(key); known != atlas.regions.end()) {
    return known->second;
  }
  if (atlas.full) return {};

  const Bitmap bitmap = paint();
  const auto corner = atlas.Allocate(bitmap.size);
  atlas.full = !corner;
  if (atlas.full) return {};
  atlas.Copy(bitmap, *corner);
  return atlas.regions[key] = {Vec2(*corner) * TexelSize(),
                               Vec2(*corner + bitmap.size) * TexelSize()};
}

Region White() {
  const Region region = Find({}, [] {
    return Bitmap{{3, 3}, std::vector(9, Color32::From(kWhite))};
  });
  // Both corners are the centre of the block's middle texel, so filtering meets nothing but white.
  const Vec2 middle = (region.from + region.to) / 2.f;
  return {middle, middle};
}

TexturePtr GetTexture() { return TheAtlas().texture; }
Vec2 TexelSize() { return 1.f / Vec2(TheAtlas().texture->width, TheAtlas().texture->height); }
bool IsFull() { return TheAtlas().full; }
int Generation() { return TheAtlas().generation; }

void MakeRoom(bool mustGrow) {
  State& atlas = TheAtlas();
  glm::ivec2 size(atlas.texture->width, atlas.texture->height);
  // Doubles the shorter side, or the height if they are equal: 1024 by 1024 becomes 1024 by 2048,
  // which then stays unless growth is forced.
  if (mustGrow || size.x * size.y < kRoomyArea) (size.y > size.x ? size.x : size.y) *= 2;
  atlas.Reset(glm::min(size, kLargestSide));
}

}  // namespace engine::Atlas
