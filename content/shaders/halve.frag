// One level of the scene's picture halved: each pixel the mean of the four of the level above,
// which is the texture's base level while this draws (SceneTarget::Show()). RenderView() halves
// its marks the same way.
uniform sampler2D uTexture;

out vec4 oColor;

void main() {
  ivec2 last = textureSize(uTexture, 0) - 1;
  ivec2 first = 2 * ivec2(gl_FragCoord.xy);
  oColor = 0.25 * (texelFetch(uTexture, min(first, last), 0) +
                   texelFetch(uTexture, min(first + ivec2(1, 0), last), 0) +
                   texelFetch(uTexture, min(first + ivec2(0, 1), last), 0) +
                   texelFetch(uTexture, min(first + ivec2(1, 1), last), 0));
}
