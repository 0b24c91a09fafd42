/*
 * Compiles the shared vertex shader and a given fragment shader into a GL program when its name is
 * first asked for, and keeps the outcome. A failure is kept as the name 0, so it is reported once
 * and not compiled again; `Renderer::programFor` then takes the standard program.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES2/gl2.h>

#include <array>

#include "engine/files/DataFiles.h"

namespace engine {
namespace {

constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    gl_Position = vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

/// The first line of what the compiler or the linker has to say.
std::string complaintOf(GLuint object, decltype(glGetShaderInfoLog) getLog) {
    // GL ends the text with a zero and cuts it to the array, so at most 255 characters arrive.
    // Without a line break `find` gives `npos`, and the whole text is returned.
    std::array<char, 256> log{};
    getLog(object, log.size(), nullptr, log.data());
    const std::string_view text = log.data();
    return std::string(text.substr(0, text.find('\n')));
}

/// Returns the fault, if there is one.
std::optional<std::string> attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    // Attaching has to come before the deletion: an attached shader is only marked for deletion,
    // so its status and log can still be read below.
    glAttachShader(program, shader);
    // It lives on until the program goes.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    return compiled ? std::nullopt : std::optional(complaintOf(shader, glGetShaderInfoLog));
}

/// Returns the fault, if there is one.
std::optional<std::string> build(GLuint program, const std::string& fragmentSource) {
    if (auto fault = attachShader(program, GL_VERTEX_SHADER, kVertexSource)) return fault;
    if (auto fault = attachShader(program, GL_FRAGMENT_SHADER, fragmentSource.c_str())) return fault;
    // Locations take effect when the program is linked, so they are bound before that. Being the
    // same for each program, they let one layout of the vertices serve them all.
    glBindAttribLocation(program, ShaderProgram::kPosition, "a_position");
    glBindAttribLocation(program, ShaderProgram::kTexCoord, "a_texCoord");
    glBindAttribLocation(program, ShaderProgram::kColor, "a_color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked ? std::nullopt : std::optional(complaintOf(program, glGetProgramInfoLog));
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (_glName) glDeleteProgram(*_glName);
}

unsigned ShaderProgram::glName() {
    if (_glName) return *_glName;
    _glName = glCreateProgram();
    if (const std::optional<std::string> fault = build(*_glName, _fragmentSource)) {
        reportBadFile(_name, "the shader does not compile: " + *fault);
        // The exchange puts 0 inside the optional, which stays set; that is how later calls return
        // 0 at once. The destructor may pass this 0 on, since GL ignores deleting it.
        glDeleteProgram(std::exchange(*_glName, 0));
    }
    return *_glName;
}

}  // namespace engine
