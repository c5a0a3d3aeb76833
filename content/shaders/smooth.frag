// Smooths edges by blurring along them, never across, and draws the pieces' contours: a piece marks
// its pixels with an alpha of 0 (Material::contoured), and those of them within two pixels of
// something else are drawn near black. RenderStill() does the same for stills.
uniform sampler2D uTexture;
uniform vec2 uPixel;

in vec2 vUv;

out vec4 oColor;

vec4 At(vec2 offset) { return texture(uTexture, vUv + offset * uPixel); }

// Near black: it parts a piece from the darkest ground as from the lightest. Studio::kContour.
const vec3 kContour = vec3(0.024, 0.02, 0.03);

// Whether this pixel is a contour: a piece's, within two pixels of something else, along the axes
// or at a corner. The filter reads four pixels at once between them, so the four taps of the
// smoothing (`square`, the squares of four pixels around this one) and four more along the axes
// cover those twelve neighbours: a drawn pixel costs five reads more, not thirteen.
bool IsContour(vec4 square) {
  if (At(vec2(0.0)).a > 0.5) return false;
  float off = square.x + square.y + square.z + square.w + At(vec2(1.5, 0.0)).a +
              At(vec2(-1.5, 0.0)).a + At(vec2(0.0, 1.5)).a + At(vec2(0.0, -1.5)).a;
  return off > 0.1;
}

void main() {
  vec4 upRight = At(vec2(0.5, 0.5)), downLeft = At(vec2(-0.5, -0.5));
  vec4 downRight = At(vec2(0.5, -0.5)), upLeft = At(vec2(-0.5, 0.5));
  vec3 rising = upRight.rgb - downLeft.rgb;
  vec3 falling = downRight.rgb - upLeft.rgb;
  vec3 dx = rising + falling;
  vec3 dy = rising - falling;
  vec2 across = vec2(length(dx), length(dy) * (dot(dx, dy) < 0.0 ? -1.0 : 1.0));
  vec2 along = vec2(-across.y, across.x) / (min(abs(across.x), abs(across.y)) + 0.12);
  along = clamp(along * 0.5, -1.0, 1.0);
  vec4 square = vec4(upRight.a, downLeft.a, downRight.a, upLeft.a);
  oColor = vec4(IsContour(square) ? kContour : (At(along).rgb + At(-along).rgb) * 0.5, 1.0);
}
