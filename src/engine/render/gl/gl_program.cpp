/*
 * Builds a GL program from two shader sources and owns it until destruction. The constructor
 * compiles both stages, links them only if both succeeded, and deletes the shader objects whatever
 * the outcome. Any failure is logged and leaves the program id at 0, the value that Valid, Uniform
 * and the destructor test.
 */
#include "engine/render/gl/gl_program.h"

#include "engine/log/log.h"

#include <vector>

namespace Engine::Gl {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the closing null in the length, so 1 means an empty log.
    if (length <= 1) return "(GL gave no log)";
    std::vector<char> text(static_cast<std::size_t>(length));
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    std::string log(text.data());
    while (!log.empty() && (log.back() == '\n' || log.back() == '\0')) log.pop_back();
    return log;
}

GLuint Compile(const std::string& name, GLenum stage, std::string_view source) {
    GLuint shader = glCreateShader(stage);
    // A string_view need not end in a null, so the length is passed along with the pointer.
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // On success the caller owns the shader object; on failure it is deleted here and 0 is
    // returned, a name GL never gives to a shader.
    if (compiled == GL_TRUE) return shader;
    Log::Error("Shader {0}: the {1} stage does not compile; its draws are skipped: {2}", name,
               stage == GL_VERTEX_SHADER ? "vertex" : "fragment", InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::GlProgram(std::string programName, std::string_view vertexSource, std::string_view fragmentSource)
    : name(std::move(programName)) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages have been compiled by now, so errors in both are logged in one run.
    if (vertex != 0 && fragment != 0) {
        program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (linked != GL_TRUE) {
            Log::Error("Shader {0} does not link; its draws are skipped: {1}", name, InfoLog(program, true));
            glDeleteProgram(program);
            // Back to 0, so that Valid turns false and the destructor does not delete the program
            // again.
            program = 0;
        }
    }
    // A linked program keeps its stages; the shader objects are no longer needed.
    if (vertex != 0) glDeleteShader(vertex);
    if (fragment != 0) glDeleteShader(fragment);
}

GlProgram::~GlProgram() {
    if (program != 0) glDeleteProgram(program);
}

GLint GlProgram::Uniform(const char* uniformName) const {
    return program != 0 ? glGetUniformLocation(program, uniformName) : -1;
}

}  // namespace Engine::Gl
