// Triangles in screen pixels.
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aExtra;
layout(location = 3) in vec4 aColor;

uniform vec2 uScreenSize;

out vec2 vUv;
out vec4 vColor;

#ifdef SHINE
out float vAcrossBand;
flat out vec4 vBand;  // Softness, width, brightness, highlight.

// The second channel holds two whole numbers: four fields of 6 bits, and two of 12.
void UnpackBand() {
  vec4 small = vec4((ivec4(aExtra.x) >> ivec4(0, 6, 12, 18)) & 63) / 63.0;
  vec2 large = vec2((ivec2(aExtra.y) >> ivec2(0, 12)) & 4095) / 4095.0;
  // The band starts and ends beside the graphic.
  vAcrossBand = small.x - (large.x * 2.0 - 0.5);
  vBand = vec4(small.yzw, large.y);
}
#endif

void main() {
  gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
  vUv = aUv;
  vColor = vec4(aColor.rgb, 1.0) * aColor.a;
#ifdef SHINE
  UnpackBand();
#endif
}
