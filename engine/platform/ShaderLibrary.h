#pragma once
// GLSL programs by name, read from "Shaders/<name>.vert" and ".frag" in the
// resources and linked on first use. "Sprite" is the default. A shader that
// is missing or fails to build logs its error once and falls back to the
// default, so a broken effect never hides what it draws. Needs a current GL
// context; the vertex inputs and uniforms are listed in resources/Shaders.

#include "engine/platform/GlFunctions.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine {

struct ShaderProgram {
  GLuint program = 0;
  GLint viewProjection = -1;
  GLint mainTex = -1;
  // The second picture (unit 1), a material's "_AtlasTex"; -1 when unread.
  GLint atlasTex = -1;
  GLint time = -1;
  // Whether the vertex stage reads any of the extra channels (locations 3
  // to 5); programs that read none are fed the lean sprite vertices.
  bool readsChannels = false;
};

class ShaderLibrary {
 public:
  static constexpr const char* DefaultName = "Sprite";

  ShaderLibrary() = default;
  ~ShaderLibrary();
  ShaderLibrary(const ShaderLibrary&) = delete;
  ShaderLibrary& operator=(const ShaderLibrary&) = delete;

  // The program of that name (empty: the default); never null while the
  // default builds.
  const ShaderProgram* Get(std::string_view name);

 private:
  const ShaderProgram* Build(const std::string& name);

  std::map<std::string, ShaderProgram, std::less<>> programs_;
  std::map<std::string, bool, std::less<>> failed_;
};

}  // namespace Engine
