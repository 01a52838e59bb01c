#pragma once
// Vertex inputs of the bound vertex array read from the bound array buffer.

#include <epoxy/gl.h>

#include <cstddef>

namespace Engine::Gl {

// Turns input `index` on and points it at `count` floats every `stride`
// bytes from byte `offset` of the bound array buffer; a `divisor` of 1 steps
// it once per instance instead of once per vertex.
inline void EnableAttribute(GLuint index, GLint count, GLsizei stride, std::size_t offset, GLuint divisor = 0) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(index, divisor);
}

}  // namespace Engine::Gl
