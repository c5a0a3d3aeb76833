/*
 * Paints into an RGBA picture held in memory, with shapes given in sheet units and turned into
 * pixels by one scale and origin. Wash overwrites the colours of the whole picture, so it has to
 * come before the shapes, which blend over what is there in the order of the calls. Stroke and
 * Ring describe themselves to Fill as a distance; Land works by columns instead.
 */
#include "templates/art/painter.h"

#include <cmath>

namespace pellow::templates {

// The larger ratio makes the sheet cover the picture, and the overhang is cut equally at both
// ends: 1080 x 1080 gives a scale of 2 and an origin of (0, -420).
Painter::Painter(glm::ivec2 pixels)
    : _picture(std::make_shared<Texture>(Texture{.width = pixels.x, .height = pixels.y})),
      _scale(std::max(pixels.x / kSheet.x, pixels.y / kSheet.y)),
      _origin((Vec2(pixels) - kSheet * _scale) / 2.f) {
  // Alpha stays at 255 from here on, as the painting methods write only the other three channels.
  _picture->pixels.assign(pixels.x * pixels.y * 4, 255);
}

void Painter::Wash(const std::function<Color(Vec2 point)>& color) {
  const int step = std::max(1.f, 6 * _scale);
  // One sample more for a last, partial cell and one for its right edge, since i + 1 is read
  // below.
  const int columns = _picture->width / step + 2;
  const auto rowAt = [&](int y) {
    std::vector<Color> row;
    for (int i = 0; i < columns; ++i) row.push_back(color(ToSheet(Vec2(i * step, y) + 0.5f)) * 255);
    return row;
  };

  std::vector<Color> above, below = rowAt(0);
  uint8_t* pixel = _picture->pixels.data();
  for (int y = 0; y < _picture->height; ++y) {
    if (y % step == 0) above = std::exchange(below, rowAt(y + step));
    const float down = 1.f * (y % step) / step;
    for (int i = 0, x = 0; x < _picture->width; ++i) {
      Color value = Lerp(above[i], below[i], down);
      const Color change = (Lerp(above[i + 1], below[i + 1], down) + value * -1) * (1.f / step);
      for (const int end = std::min(x + step, _picture->width); x < end; ++x, pixel += 4) {
        // Rounding up and down by turns hides the steps of a slow gradient.
        const float rounding = (x + y) % 2 ? 0.25f : 0.75f;
        pixel[0] = std::min(value.r + rounding, 255.f);
        pixel[1] = std::min(value.g + rounding, 255.f);
        pixel[2] = std::min(value.b + rounding, 255.f);
        value = value + change;
      }
    }
  }
}

void Painter::Stroke(Vec2 from, Vec2 to, Vec2 radii, Color color) {
  const float widest = std::max(radii.x, radii.y);
  const Vec2 along = to - from;
  // The floor keeps a Disc, whose ends coincide, from dividing by zero.
  const float squaredLength = std::max(glm::dot(along, along), 1e-6f);
  Fill(glm::min(from, to) - widest, glm::max(from, to) + widest, color, [&](Vec2 point) {
    const float fraction = Clamp01(glm::dot(point - from, along) / squaredLength);
    return glm::distance(point, from + along * fraction) - Lerp(radii.x, radii.y, fraction);
  });
}

// The radius runs to the middle of the band: 50 with a thickness of 10 covers 45 to 55.
void Painter::Ring(Vec2 center, float radius, float thickness, Color color) {
  Fill(center - radius - thickness, center + radius + thickness, color,
       [&](Vec2 point) { return std::abs(glm::distance(point, center) - radius) - thickness / 2; });
}

void Painter::Land(const std::function<float(float x)>& skyline, Color top, Color bottom) {
  std::vector<float> heights;
  for (int x = 0; x < _picture->width; ++x) {
    heights.push_back(skyline(ToSheet({x + 0.5f, 0}).x) * _scale + _origin.y);
  }
  // In pixels y grows downwards, so the smallest height is the highest point.
  const float peak = std::ranges::min(heights), foot = kSheet.y * _scale + _origin.y;
  for (int y = std::max(peak, 0.f); y < _picture->height; ++y) {
    const Color color = Lerp(top, bottom, Clamp01((y - peak) / (foot - peak)));
    for (int x = 0; x < _picture->width; ++x) Blend(x, y, color, Clamp01(y + 1 - heights[x]));
  }
}

template <class Distance>
void Painter::Fill(Vec2 min, Vec2 max, Color color, Distance distance) {
  // The margin leaves room for soft edges, and the clipping keeps Blend, which checks no bounds,
  // inside the picture.
  const glm::ivec2 first = glm::max(glm::ivec2(min * _scale + _origin) - 1, 0);
  const glm::ivec2 end =
      glm::min(glm::ivec2(max * _scale + _origin) + 2, {_picture->width, _picture->height});
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      // The scale turns the distance into pixels, so an edge is one pixel wide at any size, with
      // half coverage at distance zero.
      Blend(x, y, color, Clamp01(0.5f - distance(ToSheet(Vec2(x, y) + 0.5f)) * _scale));
    }
  }
}

void Painter::Blend(int x, int y, Color color, float coverage) {
  if (coverage == 0) return;
  uint8_t* pixel = &_picture->pixels[(y * _picture->width + x) * 4];
  for (float channel : {color.r, color.g, color.b}) {
    *pixel = Lerp<float>(*pixel, channel * 255, coverage * color.a) + 0.5f;
    ++pixel;
  }
}

}  // namespace pellow::templates
