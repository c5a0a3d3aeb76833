// A surface in the studio: one look-up by its normal. Studio::Shade() does the same for thumbnails.
uniform sampler2D uStudio;
uniform sampler2D uTexture;
uniform float uHasPaint;

in vec4 vNormalAndShade;
in vec3 vUv;
flat in vec4 vColor;
flat in vec3 vGlow;
flat in vec3 vFinish;
flat in vec3 vShine;

out vec4 oColor;

const float kMetalRange = 2.0;
const float kBounce = 0.38;
const vec3 kRoomTint = vec3(0.3, 0.42, 0.75);
// A shine is a lighter shade of the surface's own colour: at full strength every point of it gets
// lighter by one step of perceived lightness (OKLab's L) and keeps its hue, so the relief stays.
// The step is as large as the surface's colour can take while it keeps kShineColour of its
// colourfulness, at most kShineLift: a yellow, already near the top, stays yellow and steps less.
// A point brighter than its colour gives up what colour it must for the step, down to kPointColour
// of it, and then steps less. Nothing gets darker or passes white.
const float kShine = 9.0;
const float kShineLift = 0.06;
const float kShineColour = 0.65;
const float kPointColour = 0.7;
// Behind the grey-out the pieces keep more of their light than the bolts, and both more than the room.
const float kPaintDepth = 0.4;
const float kMetalDepth = 0.75;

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

// How much lighter a surface of this colour may get: as much as takes no more than kShineColour of
// its colour away, and at most kShineLift.
float RoomToShine(vec3 color) {
  vec3 lab = ToLab(color);
  float low = 0.0;
  float high = kShineLift;
  for (int i = 0; i < 8; ++i) {
    float middle = (low + high) / 2.0;
    if (ColourThatFits(lab, lab.x + middle) >= kShineColour) {
      low = middle;
    } else {
      high = middle;
    }
  }
  return low;
}

// `shown` lifted by up to `gain` in OKLab's L at the same hue, with as much of its colour as still
// fits and at least kPointColour of it.
vec3 Lighter(vec3 shown, float gain) {
  vec3 lab = ToLab(shown);
  float lightness = min(lab.x + gain, 1.0);
  if (ColourThatFits(lab, lightness) < kPointColour) {
    float low = lab.x;
    for (int i = 0; i < 6; ++i) {
      float middle = (low + lightness) / 2.0;
      if (ColourThatFits(lab, middle) >= kPointColour) {
        low = middle;
      } else {
        lightness = middle;
      }
    }
    lightness = low;
  }
  return ToScreen(clamp(FromLab(vec3(lightness, lab.yz * ColourThatFits(lab, lightness))), 0.0, 1.0));
}

void main() {
#ifdef DISSOLVING
  float grain = fract(52.98 * fract(dot(floor(gl_FragCoord.xy / 2.0), vec2(0.0671, 0.00584))));
  if (grain < vFinish.z) discard;
#endif

  vec3 albedo = vColor.rgb;
#ifdef PAINTED
  vec4 paint = texture(uTexture, vUv.xy) * uHasPaint;
  albedo = albedo * (1.0 - paint.a) + paint.rgb * paint.rgb / max(paint.a, 0.004);
#endif

  float metallic = vFinish.x;
  float glossiness = vFinish.y;
  vec4 light = texture(uStudio, normalize(vNormalAndShade.xyz).xy * 0.5 + 0.5);
  float mirrored = kMetalRange * mix(light.a, light.b, glossiness);
  float coat = light.g * glossiness * glossiness;
  float direct = mix(light.r, mirrored, metallic) * vNormalAndShade.w;
  vec3 bounced = albedo * albedo * albedo * kBounce * max(1.0 - direct, 0.0);
  bounced *= mix(vec3(1.0), kRoomTint, metallic);
  vec3 unlit = albedo * (direct + bounced) + coat * vNormalAndShade.w;
  vec3 shown = sqrt(clamp(unlit + vGlow, 0.0, 1.0));
  float shine = min(max(vShine.r, max(vShine.g, vShine.b)) * kShine, 1.0);
  if (shine > 0.0) shown = Lighter(shown, shine * RoomToShine(sqrt(vColor.rgb)));
  float depth = mix(kPaintDepth, kMetalDepth, metallic);
  oColor = vec4(Veiled(shown, depth), 1.0) * vColor.a;
}
