// Smooths edges by blurring along them, never across.
uniform sampler2D uTexture;
uniform vec2 uPixel;

in vec2 vUv;

out vec4 oColor;

vec3 At(vec2 offset) { return texture(uTexture, vUv + offset * uPixel).rgb; }

void main() {
  vec3 rising = At(vec2(0.5, 0.5)) - At(vec2(-0.5, -0.5));
  vec3 falling = At(vec2(0.5, -0.5)) - At(vec2(-0.5, 0.5));
  vec3 dx = rising + falling;
  vec3 dy = rising - falling;
  vec2 across = vec2(length(dx), length(dy) * (dot(dx, dy) < 0.0 ? -1.0 : 1.0));
  vec2 along = vec2(-across.y, across.x) / (min(abs(across.x), abs(across.y)) + 0.12);
  along = clamp(along * 0.5, -1.0, 1.0);
  oColor = vec4((At(along) + At(-along)) * 0.5, 1.0);
}
