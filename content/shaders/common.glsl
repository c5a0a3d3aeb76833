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

// The screen's encoding, in both directions.
vec3 FromScreen(vec3 c) {
  return mix(c / 12.92, pow((c + 0.055) / 1.055, vec3(2.4)), step(vec3(0.04045), c));
}
vec3 ToScreen(vec3 c) {
  return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(vec3(0.0031308), c));
}

// OKLab and back, for colours as the screen shows them.
vec3 ToLab(vec3 shown) {
  const mat3 toCone = mat3(0.4122214708, 0.2119034982, 0.0883024619,
                           0.5363325363, 0.6806995451, 0.2817188376,
                           0.0514459929, 0.1073969566, 0.6299787005);
  const mat3 toLab = mat3(0.2104542553, 1.9779984951, 0.0259040371,
                          0.7936177850, -2.4285922050, 0.7827717662,
                          -0.0040720468, 0.4505937099, -0.8086757660);
  return toLab * pow(toCone * FromScreen(shown), vec3(1.0 / 3.0));
}
vec3 FromLab(vec3 lab) {
  const mat3 toCone = mat3(1.0, 1.0, 1.0, 0.3963377774, -0.1055613458, -0.0894841775,
                           0.2158037573, -0.0638541728, -1.2914855480);
  const mat3 toLinear = mat3(4.0767416621, -1.2684380046, -0.0041960863,
                             -3.3077115913, 2.6097574011, -0.7034186147,
                             0.2309699292, -0.3413193965, 1.7076147010);
  vec3 cone = toCone * lab;
  return toLinear * (cone * cone * cone);
}

// The largest share of `lab`'s colour that still fits on the screen at `lightness`, found by
// halving: the screen's colours are convex at any lightness.
float ColourThatFits(vec3 lab, float lightness) {
  float low = 0.0;
  float high = 1.0;
  for (int i = 0; i < 8; ++i) {
    float middle = (low + high) / 2.0;
    vec3 rgb = FromLab(vec3(lightness, lab.yz * middle));
    bool fits = max(rgb.r, max(rgb.g, rgb.b)) <= 1.0 && min(rgb.r, min(rgb.g, rgb.b)) >= 0.0;
    if (fits) {
      low = middle;
    } else {
      high = middle;
    }
  }
  return low;
}
