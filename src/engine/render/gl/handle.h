// The name of a GL object, which deletes the object when it goes. The context has to outlive it.
#pragma once

#include <GLES3/gl3.h>

namespace engine::gl {

template <auto Generate, auto Delete>
class Handle {
 public:
  Handle() { Generate(1, &_name); }
  ~Handle() { Delete(1, &_name); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  operator GLuint() const { return _name; }

 private:
  GLuint _name = 0;
};

using BufferHandle = Handle<glGenBuffers, glDeleteBuffers>;
using FramebufferHandle = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferHandle = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureHandle = Handle<glGenTextures, glDeleteTextures>;
using VertexArrayHandle = Handle<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace engine::gl
