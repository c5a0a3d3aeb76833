// A surface in the studio: one look-up by its normal. Studio::Shade() does the same for thumbnails.
uniform sampler2D uStudio;
uniform sampler2D uTexture;
uniform float uHasPaint;
uniform float uOpaque;

in vec4 vNormalAndShade;
in vec3 vUv;
flat in vec4 vColor;
flat in vec3 vGlow;
flat in vec4 vFinish;
flat in vec3 vShine;
flat in float vShineStep;

out vec4 oColor;

const float kMetalRange = 2.0;
const float kBounce = 0.38;
const vec3 kRoomTint = vec3(0.3, 0.42, 0.75);
// A shine is a lighter shade of the surface's own colour: at full strength every point of it gets
// lighter by one step of perceived lightness (OKLab's L), the step that mesh.vert works out for its
// colour, and keeps its hue, so the relief stays. A point brighter than its colour gives up what
// colour it must for the step, down to kPointColour of it, and then steps less. Nothing gets darker
// or passes white.
const float kShine = 9.0;
const float kPointColour = 0.7;
// Behind the grey-out the pieces keep more of their light than the bolts, and both more than the room.
const float kPaintDepth = 0.4;
const float kMetalDepth = 0.75;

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
#ifdef SHINING
  float shine = min(max(vShine.r, max(vShine.g, vShine.b)) * kShine, 1.0);
  if (shine > 0.0) shown = Lighter(shown, shine * vShineStep);
#endif
  float depth = mix(kPaintDepth, kMetalDepth, metallic);
  oColor = vec4(Veiled(shown, depth), 1.0) * vColor.a;
  // What an opaque surface leaves for smooth.frag in the alpha (Renderer's Clear()).
  if (uOpaque > 0.5) oColor.a = mix(kOtherOpaqueMark, kPieceMark, vFinish.w);
}
