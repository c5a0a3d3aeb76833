// Smooths edges by blurring along them, never across, and draws the pieces' contours: a piece marks
// its pixels with an alpha of 0 (Material::contoured), and those of them within two pixels of
// something else are drawn near black. RenderStill() does the same for stills.
uniform sampler2D uTexture;
uniform vec2 uPixel;

in vec2 vUv;

out vec4 oColor;

vec3 At(vec2 offset) { return texture(uTexture, vUv + offset * uPixel).rgb; }
float OffPiece(vec2 offset) { return step(0.5, texture(uTexture, vUv + offset * uPixel).a); }

// Near black: it parts a piece from the darkest ground as from the lightest. Studio::kContour.
const vec3 kContour = vec3(0.024, 0.02, 0.03);

// Whether this pixel is a contour: a piece's, within two pixels of something else.
bool IsContour() {
  if (OffPiece(vec2(0.0)) > 0.0) return false;
  float off = OffPiece(vec2(1.0, 0.0)) + OffPiece(vec2(-1.0, 0.0)) + OffPiece(vec2(0.0, 1.0)) +
              OffPiece(vec2(0.0, -1.0)) + OffPiece(vec2(1.0, 1.0)) + OffPiece(vec2(-1.0, 1.0)) +
              OffPiece(vec2(1.0, -1.0)) + OffPiece(vec2(-1.0, -1.0)) + OffPiece(vec2(2.0, 0.0)) +
              OffPiece(vec2(-2.0, 0.0)) + OffPiece(vec2(0.0, 2.0)) + OffPiece(vec2(0.0, -2.0));
  return off > 0.0;
}

void main() {
  vec3 rising = At(vec2(0.5, 0.5)) - At(vec2(-0.5, -0.5));
  vec3 falling = At(vec2(0.5, -0.5)) - At(vec2(-0.5, 0.5));
  vec3 dx = rising + falling;
  vec3 dy = rising - falling;
  vec2 across = vec2(length(dx), length(dy) * (dot(dx, dy) < 0.0 ? -1.0 : 1.0));
  vec2 along = vec2(-across.y, across.x) / (min(abs(across.x), abs(across.y)) + 0.12);
  along = clamp(along * 0.5, -1.0, 1.0);
  oColor = vec4(IsContour() ? kContour : (At(along) + At(-along)) * 0.5, 1.0);
}
