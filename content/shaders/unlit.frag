// Colour times texture: shadows, outlines and backdrops.
uniform sampler2D uTexture;

in vec3 vUv;
flat in vec4 vColor;

out vec4 oColor;

void main() {
  vec4 color = textureProj(uTexture, vUv) * vec4(vColor.rgb, 1.0) * vColor.a;
#ifdef BACKDROP
  oColor = vec4(Greyed(color.rgb), 0.0);  // It is the ground (Renderer's Clear()).
#else
  oColor = vec4(Greyed(color.rgb), color.a);
#endif
}
