#pragma once
// GlProgram: a linked vertex and fragment shader pair. A stage that does not
// compile, or a pair that does not link, logs GL's own log under the
// program's name and leaves the program invalid: draws with it are skipped.
// Needs a current OpenGL 3.3 core context for its whole life.

#include <epoxy/gl.h>

#include <string>
#include <string_view>

namespace Engine::Gl {

class GlProgram {
public:
    GlProgram(std::string name, std::string_view vertexSource, std::string_view fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool Valid() const { return program != 0; }
    GLuint Id() const { return program; }
    // The location of a uniform, or -1 (setting -1 is ignored by GL).
    GLint Uniform(const char* uniformName) const;

private:
    std::string name;
    GLuint program = 0;
};

}  // namespace Engine::Gl
