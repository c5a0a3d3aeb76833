// Colour times texture plus an added colour, and for a shining graphic a band of light across it.
uniform sampler2D uTexture;
uniform vec3 uAdded;

in vec2 vUv;
in vec4 vColor;

#ifdef SHINE
in float vAcrossBand;
flat in vec4 vBand;  // Softness, width, brightness, highlight.
#endif

out vec4 oColor;

void main() {
  vec4 color = texture(uTexture, vUv) * vColor;
  color.rgb += uAdded * color.a;
#ifdef SHINE
  float nearness = 1.0 - abs(vAcrossBand) / max(vBand.y, 0.001);
  float strength = smoothstep(0.0, max(vBand.x, 0.001), nearness) * vBand.z;
  // A highlight brightens the graphic's own colour; without one the band is plain white.
  vec3 light = mix(vec3(color.a), min(color.rgb * 2.0 + 0.2 * color.a, color.a), vBand.w);
  color.rgb = mix(color.rgb, light, strength);
#endif
  oColor = vec4(Greyed(color.rgb), color.a);
}
