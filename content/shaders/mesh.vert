// Places the copies of a mesh. Everything is handed on in the camera's frame.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aShade;
layout(location = 4) in mat4 aLocalToWorld;
layout(location = 8) in vec4 aColor;
layout(location = 9) in vec3 aGlow;
layout(location = 10) in vec4 aFinish;  // Metallic, glossiness, dissolve, shadow.
layout(location = 11) in vec3 aShine;

uniform mat4 uView;
uniform mat4 uProjection;
uniform float uDepthOffset;
uniform vec2 uCoveringPart;

out vec4 vNormalAndShade;
out vec3 vUv;
flat out vec4 vColor;
flat out vec3 vGlow;
flat out vec4 vFinish;
flat out vec3 vShine;
// How much lighter the hint's shine makes this surface at its full strength, in OKLab's L.
flat out float vShineStep;

// The step is as large as the surface's colour can take while it keeps kShineColour of its
// colourfulness, at most kShineLift: a yellow, already near the top, stays yellow and steps less.
const float kShineLift = 0.06;
const float kShineColour = 0.65;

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

void main() {
  vec4 seen = uView * (aLocalToWorld * vec4(aPosition, 1.0));
  gl_Position = uProjection * seen;

#ifdef BACKDROP
  gl_Position.z = gl_Position.w * 0.9999;
  vUv = vec3(gl_Position.xy * vec2(0.5, -0.5) * uCoveringPart + 0.5 * gl_Position.w, gl_Position.w);
#else
  vec2 farther = gl_Position.zw + uProjection[2].zw * uDepthOffset;
  gl_Position.z = farther.x / farther.y * gl_Position.w;
  vUv = vec3(aUv, 1.0);
#endif

  vNormalAndShade = vec4(normalize(mat3(uView) * (mat3(aLocalToWorld) * aNormal)), aShade);
  vColor = aColor;
  vGlow = aGlow;
  vFinish = aFinish;
  vShine = aShine;
#ifdef SHINING
  vShineStep = max(aShine.r, max(aShine.g, aShine.b)) > 0.0 ? RoomToShine(sqrt(aColor.rgb)) : 0.0;
#else
  vShineStep = 0.0;
#endif
}
