// The bare run that a window's time is held against: a program of the bench's own, on SDL and
// OpenGL ES and nothing else, that draws a frozen scene with a plain lit shader written once here.
// It shares no code, shader or file with the game, so that a slower game can never slow it.
//
// The scene is a sheet in the middle of the window, facing the camera, that covers the given share
// of its pixels; it has half the triangles, and its back, which culling drops as it drops the far
// side of a closed mesh, the other half. Its normals wave, so that the light changes over it. It is
// drawn into a picture of the window's size, which a plain copy then shows, as a renderer does that
// works on its picture before it shows it.
//
//   pellow_bare --window=WxH --triangles=N --lit=SHARE
//       shows the scene at 60 frames a second until the window is closed, and prints "drawn" once
//       the first frame is on the screen: the bare launch.
//   pellow_bare --serve --window=WxH
//       reads requests of three numbers from standard input, the triangles, the lit share and a
//       number of frames, draws that many frames as fast as they go, and writes the milliseconds
//       of each to standard output, as doubles; no frames, or the end of the input, ends it.

#include <GLES3/gl3.h>
#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr char kVertexShader[] = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uProjection;
out vec3 vNormal;
out vec3 vPosition;
void main() {
  vNormal = aNormal;
  vPosition = aPosition;
  gl_Position = uProjection * vec4(aPosition, 1.0);
}
)";

// Diffuse and specular light from one lamp, a little light from the room, and the screen's gamma.
constexpr char kFragmentShader[] = R"(#version 300 es
precision highp float;
in vec3 vNormal;
in vec3 vPosition;
uniform vec3 uColor;
out vec4 oColor;
void main() {
  vec3 normal = normalize(vNormal);
  vec3 toLight = normalize(vec3(0.4, 0.8, -0.6));
  vec3 toEye = normalize(-vPosition);
  float diffuse = max(dot(normal, toLight), 0.0);
  float specular = pow(max(dot(normal, normalize(toLight + toEye)), 0.0), 32.0);
  vec3 linear = uColor * (0.15 + 0.85 * diffuse) + vec3(0.3 * specular);
  oColor = vec4(sqrt(clamp(linear, 0.0, 1.0)), 1.0);
}
)";

constexpr char kCopyVertexShader[] = R"(#version 300 es
out vec2 vUv;
void main() {
  vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr char kCopyFragmentShader[] = R"(#version 300 es
precision highp float;
uniform sampler2D uPicture;
in vec2 vUv;
out vec4 oColor;
void main() { oColor = texture(uPicture, vUv); }
)";

constexpr float kDistance = 10;   ///< From the eye to the sheet.
constexpr float kHalfHeight = 1;  ///< Of what the camera sees at that distance.

struct Vertex {
  float position[3];
  float normal[3];
};

struct Scene {
  int triangles = 0;
  float litShare = 0;
  bool operator==(const Scene&) const = default;
};

struct Request {
  int triangles = 0;
  float litShare = 0;
  int frames = 0;  ///< None ends the program.
};

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

GLuint CompileStage(GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char log[512] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("the bare shader does not compile: ") + log);
  }
  return shader;
}

GLuint Link(const char* vertexSource, const char* fragmentSource) {
  const GLuint program = glCreateProgram();
  for (const auto& [stage, source] :
       {std::pair{GL_VERTEX_SHADER, vertexSource}, std::pair{GL_FRAGMENT_SHADER, fragmentSource}}) {
    const GLuint shader = CompileStage(stage, source);
    glAttachShader(program, shader);
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  return program;
}

/// A perspective camera at the origin that looks along +z, with y up, as OpenGL wants it.
std::vector<float> Projection(float aspect) {
  const float near = 1, far = 100, focal = kDistance / kHalfHeight;
  std::vector<float> matrix(16, 0.f);
  matrix[0] = focal / aspect;
  matrix[5] = focal;
  matrix[10] = (far + near) / (far - near);
  matrix[11] = 1;
  matrix[14] = -2 * far * near / (far - near);
  return matrix;
}

class BareScene {
 public:
  BareScene(int width, int height, bool paced) : _aspect(static_cast<float>(width) / height) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("no video");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    _window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_OPENGL);
    if (!_window) Fail("no window");
    _context = SDL_GL_CreateContext(_window);
    if (!_context) Fail("no OpenGL ES 3.0");
    SDL_GL_SetSwapInterval(paced ? 1 : 0);
    glViewport(0, 0, width, height);

    glGenTextures(1, &_picture);
    glBindTexture(GL_TEXTURE_2D, _picture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    GLuint depth = 0;
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &_target);
    glBindFramebuffer(GL_FRAMEBUFFER, _target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    glGenVertexArrays(1, &_noVertices);

    _copy = Link(kCopyVertexShader, kCopyFragmentShader);
    _program = Link(kVertexShader, kFragmentShader);
    glUseProgram(_program);
    glUniformMatrix4fv(glGetUniformLocation(_program, "uProjection"), 1, GL_FALSE,
                       Projection(_aspect).data());
    glUniform3f(glGetUniformLocation(_program, "uColor"), 0.8f, 0.45f, 0.25f);

    glGenVertexArrays(1, &_layout);
    glBindVertexArray(_layout);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, normal)));

    glClearColor(0.1f, 0.12f, 0.16f, 1);
  }

  ~BareScene() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_Quit();
  }

  BareScene(const BareScene&) = delete;
  BareScene& operator=(const BareScene&) = delete;

  void Show(Scene scene) {
    if (scene == _scene) return;
    _scene = scene;
    std::vector<Vertex> vertices;
    std::vector<GLuint> indices;
    const int front = scene.triangles / 2;
    AddSheet(front, scene.litShare, true, vertices, indices);
    AddSheet(scene.triangles - front, scene.litShare, false, vertices, indices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);
    _indexCount = static_cast<GLsizei>(indices.size());
  }

  void Draw() {
    glBindFramebuffer(GL_FRAMEBUFFER, _target);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(_program);
    glBindVertexArray(_layout);
    glDrawElements(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glUseProgram(_copy);
    glBindTexture(GL_TEXTURE_2D, _picture);
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    SDL_GL_SwapWindow(_window);
  }

  /// Whether the window is still open.
  bool TakeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) return false;
    }
    return true;
  }

 private:
  /// A grid of about `triangles` triangles over a rectangle of the window's proportions that
  /// covers `share` of it, facing the eye or facing away.
  void AddSheet(int triangles, float share, bool facesEye, std::vector<Vertex>& vertices,
                std::vector<GLuint>& indices) const {
    if (triangles < 2 || share <= 0) return;
    const float side = std::sqrt(std::min(share, 1.f));
    const float halfWidth = kHalfHeight * _aspect * side, halfHeight = kHalfHeight * side;
    const int rows =
        std::max(1, static_cast<int>(std::lround(std::sqrt(triangles / 2.f / _aspect))));
    const int columns = std::max(1, triangles / (2 * rows));
    const auto first = static_cast<GLuint>(vertices.size());
    for (int row = 0; row <= rows; ++row) {
      for (int column = 0; column <= columns; ++column) {
        const float u = static_cast<float>(column) / columns, v = static_cast<float>(row) / rows;
        const float x = (2 * u - 1) * halfWidth, y = (2 * v - 1) * halfHeight;
        const float tiltX = 0.5f * std::sin(17 * u), tiltY = 0.5f * std::cos(23 * v);
        const float length = std::sqrt(tiltX * tiltX + tiltY * tiltY + 1);
        const float facing = facesEye ? -1.f : 1.f;
        vertices.push_back({{x, y, kDistance}, {tiltX / length, tiltY / length, facing / length}});
      }
    }
    const auto corner = [&](int row, int column) {
      return first + static_cast<GLuint>(row * (columns + 1) + column);
    };
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        // Counter-clockwise on the screen is the front, OpenGL's default.
        const GLuint a = corner(row, column), b = corner(row, column + 1),
                     c = corner(row + 1, column), d = corner(row + 1, column + 1);
        if (facesEye) {
          indices.insert(indices.end(), {a, b, c, c, b, d});
        } else {
          indices.insert(indices.end(), {a, c, b, c, d, b});
        }
      }
    }
  }

  float _aspect;
  SDL_Window* _window = nullptr;
  SDL_GLContext _context = nullptr;
  GLuint _program = 0, _layout = 0, _vertices = 0, _indices = 0;
  GLuint _copy = 0, _picture = 0, _target = 0, _noVertices = 0;
  GLsizei _indexCount = 0;
  Scene _scene{-1, -1};
};

/// Of every thread of this process, the renderer's included.
double ProcessorMilliseconds() {
  timespec time;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

bool ReadAll(int from, void* into, size_t size) {
  for (auto* at = static_cast<char*>(into); size > 0;) {
    const ssize_t read = ::read(from, at, size);
    if (read <= 0) return false;
    at += read;
    size -= static_cast<size_t>(read);
  }
  return true;
}

bool WriteAll(int to, const void* from, size_t size) {
  for (auto* at = static_cast<const char*>(from); size > 0;) {
    const ssize_t written = ::write(to, at, size);
    if (written <= 0) return false;
    at += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

int Serve(int width, int height) {
  BareScene bare(width, height, false);
  for (Request request; ReadAll(STDIN_FILENO, &request, sizeof request) && request.frames > 0;) {
    bare.Show({request.triangles, request.litShare});
    std::vector<double> milliseconds;
    for (int frame = 0; frame < request.frames; ++frame) {
      bare.TakeEvents();
      const double start = ProcessorMilliseconds();
      bare.Draw();
      milliseconds.push_back(ProcessorMilliseconds() - start);
    }
    if (!WriteAll(STDOUT_FILENO, milliseconds.data(), milliseconds.size() * sizeof(double))) {
      return 1;
    }
  }
  return 0;
}

int Show(int width, int height, Scene scene) {
  BareScene bare(width, height, true);
  bare.Show(scene);
  bare.Draw();
  std::printf("drawn\n");
  std::fflush(stdout);
  while (bare.TakeEvents()) bare.Draw();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int width = 540, height = 960;
  Scene scene{36'000, 0.5f};
  bool serves = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--serve") serves = true;
    if (argument.starts_with("--window=")) std::sscanf(argv[i], "--window=%dx%d", &width, &height);
    if (argument.starts_with("--triangles="))
      std::sscanf(argv[i], "--triangles=%d", &scene.triangles);
    if (argument.starts_with("--lit=")) std::sscanf(argv[i], "--lit=%f", &scene.litShare);
  }
  try {
    return serves ? Serve(width, height) : Show(width, height, scene);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "pellow_bare: %s\n", error.what());
    return 1;
  }
}
