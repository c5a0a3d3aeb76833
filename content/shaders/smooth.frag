// Smooths edges by blurring along them, never across, and lays a soft shadow on the ground close
// around the pieces, which sets every piece apart from its ground whatever their colours. The
// alpha of a pixel says what it shows (Renderer's Clear()): 0 the ground, kPieceMark a piece,
// kOtherOpaqueMark anything else opaque; nothing see-through changes it. RenderView() does the
// same without GL.
uniform sampler2D uTexture;
uniform vec2 uPixel;

in vec2 vUv;

out vec4 oColor;

vec4 At(vec2 offset) { return textureLod(uTexture, vUv + offset * uPixel, 0.0); }

// How much of a piece lies around this pixel: the eight pixels next to it one by one, then the
// halved picture, so that a piece's share falls off smoothly with the distance. Studio's
// kNearShadowTaps, and its four far taps filtered in the halved picture: those lie half a pixel of
// it away from this pixel's middle there, diagonally, so that together they weigh its 3 by 3 pixels
// around by (1 - f, 1, f) across and the same down, f this pixel's place between them.
float PieceAround(vec2 here) {
  const vec3 kNear[] = vec3[](NEAR_SHADOW_TAPS);
  float around = 0.0;
  for (int i = 0; i < kNear.length(); ++i) {
    around += kNear[i].z * texelFetch(uTexture, ivec2(here + kNear[i].xy), 0).a;
  }
  ivec2 last = textureSize(uTexture, kShadowLevel) - 1;
  vec2 corner = here / float(1 << kShadowLevel) - 1.0;
  ivec2 first = ivec2(floor(corner));
  vec2 f = corner - floor(corner);
  vec3 across = vec3(1.0 - f.x, 1.0, f.x), down = vec3(1.0 - f.y, 1.0, f.y);
  float far = 0.0;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      ivec2 pixel = clamp(first + ivec2(x, y), ivec2(0), last);
      far += across[x] * down[y] * texelFetch(uTexture, pixel, kShadowLevel).a;
    }
  }
  return around + kFarShadowWeight * far;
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
