// Smooths edges by blurring along them, never across, and lays a soft shadow on the ground close
// around the pieces, which sets every piece apart from its ground whatever their colours. The
// alpha of a pixel says what it shows (Renderer's Clear()): 0 the ground, kPieceMark a piece,
// kOtherOpaqueMark anything else opaque; nothing see-through changes it. RenderView() does the
// same without GL.
uniform sampler2D uTexture;
uniform vec2 uPixel;

in vec2 vUv;

out vec4 oColor;

vec4 At(vec2 offset) { return texture(uTexture, vUv + offset * uPixel); }

// How much of a piece lies around this pixel: each tap filters the marks of the four pixels around
// a corner together, so that a piece's share falls off smoothly with the distance. Studio's
// kShadowTaps, which SHADOW_TAPS lists as (offset, weight).
float PieceAround(vec2 here) {
  const vec3 kTaps[] = vec3[](SHADOW_TAPS);
  float around = 0.0;
  for (int i = 0; i < kTaps.length(); ++i) {
    around += kTaps[i].z * texture(uTexture, (here + kTaps[i].xy) * uPixel).a;
  }
  return around;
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
  vec3 shown = (At(along).rgb + At(-along).rgb) * 0.5;

  vec2 here = vUv / uPixel;
  if (texelFetch(uTexture, ivec2(here), 0).a < 0.5 * kOtherOpaqueMark) {
    shown *= 1.0 - kShadowDepth * min(PieceAround(here), 1.0);
  }
  oColor = vec4(shown, 1.0);
}
