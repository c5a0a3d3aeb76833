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
// A shine is a brighter light on the lit parts of a surface, rolled off toward white: each point
// gains the more, the nearer it is to its colour's full light, times the room its strongest channel
// has left, all three channels by one factor. So hue and colourfulness stay, nothing darkens, the
// shadows keep their depth and what is near the top hardly moves: the nut gets lighter and keeps its
// relief. Pressing all that would pass white back onto it would leave a flat fill.
const float kShine = 6.0;
// Behind the grey-out the pieces keep more of their light than the bolts, and both more than the room.
const float kPaintDepth = 0.4;
const float kMetalDepth = 0.75;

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
  float top = max(shown.r, max(shown.g, shown.b));
  float lit = min(top / sqrt(max(max(vColor.r, max(vColor.g, vColor.b)), 1e-4)), 1.0);
  shown *= 1.0 + min(vShine * kShine, 1.0) * pow(lit, 5.0) * (1.0 - top);
  float depth = mix(kPaintDepth, kMetalDepth, metallic);
  oColor = vec4(Veiled(shown, depth), 1.0) * vColor.a;
}
