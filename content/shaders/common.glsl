// The opening of every shader. Textures and results have their alpha premultiplied.
precision highp float;

uniform float uGreyOut;

// The grey-out is a veil: it takes light away and hardly any colour, so that a red nut is still red
// behind it. `depth` is how far a surface steps back: the room all the way, a painted piece less.
vec3 Veiled(vec3 color, float depth) {
  float weight = uGreyOut * depth;
  vec3 drained = mix(color, vec3(dot(color, vec3(0.2126, 0.7152, 0.0722))), 0.3 * weight * depth);
  return drained * (1.0 - 0.9 * weight);
}

vec3 Greyed(vec3 color) { return Veiled(color, 1.0); }
