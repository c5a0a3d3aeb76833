// Smooths edges by blurring along them, never across, and lays a soft shadow on the ground close
// around the pieces, which sets every piece apart from its ground whatever their colours. The
// alpha of a pixel says what it shows (Renderer's Clear()): 0 the ground, 1 a piece, 0.5 anything
// else opaque; nothing see-through changes it. RenderView() does the same without GL.
uniform sampler2D uTexture;
uniform vec2 uPixel;

in vec2 vUv;

out vec4 oColor;

vec4 At(vec2 offset) { return texture(uTexture, vUv + offset * uPixel); }

// What the shadow takes from the ground beside a piece, and how much of a piece must lie around a
// pixel for all of it: along a straight side, the next pixel has 0.25. Studio's kShadowDepth.
const float kShadowDepth = 0.9;
const float kCoverForFull = 0.15;

// How much of a piece lies around this pixel, out to two pixels, read pixel by pixel: the piece
// leaves no share in the filtered alpha between it and the ground. Studio's kShadowTaps.
float PieceAround(ivec2 here) {
  const ivec2 kNear[4] = ivec2[4](ivec2(1, 0), ivec2(-1, 0), ivec2(0, 1), ivec2(0, -1));
  const ivec2 kCorner[4] = ivec2[4](ivec2(1, 1), ivec2(-1, 1), ivec2(1, -1), ivec2(-1, -1));
  float near = 0.0, far = 0.0;
  for (int i = 0; i < 4; ++i) {
    near += step(0.75, texelFetch(uTexture, here + kNear[i], 0).a);
    far += step(0.75, texelFetch(uTexture, here + kCorner[i], 0).a);
    far += step(0.75, texelFetch(uTexture, here + 2 * kNear[i], 0).a);
  }
  return 0.1 * near + 0.05 * far;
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

  ivec2 here = ivec2(vUv / uPixel);
  if (texelFetch(uTexture, here, 0).a < 0.25) {
    float cover = min(PieceAround(here) / kCoverForFull, 1.0);
    shown *= 1.0 - kShadowDepth * smoothstep(0.0, 1.0, cover);
  }
  oColor = vec4(shown, 1.0);
}
