/*
 * Builds GL programs from the shader texts in the resources, on first request, and keeps them by
 * name. Get answers from programs_, calls Build for a new name and falls back to the default
 * shader when that fails. Build compiles both stages, links them and looks up the uniforms and
 * attributes. A current GL context is needed throughout, the destructor included.
 */
#include "engine/platform/ShaderLibrary.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"

namespace Engine {
namespace {

// Returns 0 on failure, with the driver's log in error behind the name given in what; error is
// left alone on success.
GLuint Compile(GLenum stage, const std::string& source, const std::string& what, std::string& error) {
  GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed byte, so that an empty log still reads as an empty string.
  std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1));
  glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
  error = what + ": " + log.data();
  glDeleteShader(shader);
  return 0;
}

}  // namespace

ShaderLibrary::~ShaderLibrary() {
  for (auto& [name, p] : programs_) glDeleteProgram(p.program);
}

const ShaderProgram* ShaderLibrary::Get(std::string_view name) {
  if (name.empty()) name = DefaultName;
  if (auto it = programs_.find(name); it != programs_.end()) return &it->second;
  // A name that failed once is not built again, which keeps a broken shader from being compiled
  // and logged at each request.
  if (failed_.find(name) == failed_.end()) {
    if (const ShaderProgram* built = Build(std::string(name))) return built;
    failed_.emplace(std::string(name), true);
  }
  // Ends the fallback: when the default itself cannot be built, the caller gets null instead of
  // endless recursion.
  if (name == DefaultName) return nullptr;
  return Get(DefaultName);
}

const ShaderProgram* ShaderLibrary::Build(const std::string& name) {
  const std::optional<std::string> vertex = Resources::LoadText("Shaders/" + name + ".vert");
  const std::optional<std::string> fragment = Resources::LoadText("Shaders/" + name + ".frag");
  if (!vertex || !fragment) {
    Debug::LogError("Shader '" + name + "' is not in the resources (Shaders/" + name + ".vert and .frag)");
    return nullptr;
  }
  std::string error;
  const GLuint vs = Compile(GL_VERTEX_SHADER, *vertex, name + ".vert", error);
  // The fragment stage is skipped after a vertex error, so error still holds the first message.
  const GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, *fragment, name + ".frag", error) : 0;
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    Debug::LogError("Shader '" + name + "' does not compile: " + error);
    return nullptr;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // The shaders are attached, so GL only marks them here and frees them together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    Debug::LogError("Shader '" + name + "' does not link: " + log);
    glDeleteProgram(program);
    return nullptr;
  }
  ShaderProgram p;
  p.program = program;
  // A uniform the program does not use gets location -1, which GL ignores when a value is set.
  p.viewProjection = glGetUniformLocation(program, "uViewProjection");
  p.mainTex = glGetUniformLocation(program, "uMainTex");
  p.atlasTex = glGetUniformLocation(program, "uAtlasTex");
  p.time = glGetUniformLocation(program, "uTime");
  GLint attributes = 0, longest = 0;
  glGetProgramiv(program, GL_ACTIVE_ATTRIBUTES, &attributes);
  glGetProgramiv(program, GL_ACTIVE_ATTRIBUTE_MAX_LENGTH, &longest);
  // The longest name includes its terminator; it is 0 for a program without attributes, hence the
  // minimum of 1.
  std::vector<char> attribute(static_cast<size_t>(std::max(longest, 1)));
  for (GLint i = 0; i < attributes; ++i) {
    GLint size = 0;
    GLenum type = 0;
    glGetActiveAttrib(program, static_cast<GLuint>(i), static_cast<GLsizei>(attribute.size()), nullptr, &size, &type,
                      attribute.data());
    // Locations 0 to 2 leave the flag unset, and one active attribute at 3 or above sets it.
    // Built-in inputs report -1 and do not count.
    if (glGetAttribLocation(program, attribute.data()) >= 3) p.readsChannels = true;
  }
  return &programs_.emplace(name, p).first->second;
}

}  // namespace Engine
