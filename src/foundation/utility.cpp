/*
 * Shifts a colour's hue by way of HSV.
 */
#include "foundation/utility.h"

#include <glm/gtx/color_space.hpp>

namespace pellow {

Color Utility::ShiftHue(Color color, float shiftRate) {
  if (color.r == color.g && color.g == color.b) return color.WithAlpha(1);  // Grey has no hue.
  Vec3 hsv = glm::hsvColor(Vec3(color.r, color.g, color.b));
  // The fraction wraps both ways: 350 degrees shifted by 0.1 gives 26, and 10 shifted by -0.1
  // gives 334.
  hsv.x = glm::fract(hsv.x / 360 + shiftRate) * 360;
  const Vec3 rgb = glm::rgbColor(hsv);
  return {rgb.r, rgb.g, rgb.b};
}

}  // namespace pellow
