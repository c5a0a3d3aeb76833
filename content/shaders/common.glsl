// The opening of every shader. Textures and results have their alpha premultiplied.
precision highp float;

uniform float uGreyOut;

vec3 Greyed(vec3 color) {
  return mix(color, vec3(dot(color, vec3(0.15, 0.3, 0.05))), uGreyOut);
}
