/*
 * Defines the GL function pointers and fills them from a lookup function in two passes over one
 * macro list: the first collects the addresses in a local table, the second copies them to the
 * globals.
 */
#include "engine/platform/GlFunctions.h"

#include <string>

#include "engine/core/Debug.h"

namespace Engine {

#define QUENTHAL_GL_DEFINE(type, name) type name = nullptr;
QUENTHAL_GL_FUNCTIONS(QUENTHAL_GL_DEFINE)
#undef QUENTHAL_GL_DEFINE

bool LoadGlFunctions(void* (*lookup)(const char* name)) {
  // All or none: a half-loaded table would crash at the first missing call.
  struct Found {
#define QUENTHAL_GL_MEMBER(type, name) type name = nullptr;
    QUENTHAL_GL_FUNCTIONS(QUENTHAL_GL_MEMBER)
#undef QUENTHAL_GL_MEMBER
  } found;
// The stringised name is both the lookup key and the log text; the return leaves LoadGlFunctions
// itself, before a global has been written.
#define QUENTHAL_GL_LOOK_UP(type, name)                                                   \
  found.name = reinterpret_cast<type>(lookup(#name));                                    \
  if (!found.name) {                                                                      \
    Debug::Log(std::string("Window: the OpenGL driver has no ") + #name);                 \
    return false;                                                                         \
  }
  QUENTHAL_GL_FUNCTIONS(QUENTHAL_GL_LOOK_UP)
#undef QUENTHAL_GL_LOOK_UP
#define QUENTHAL_GL_STORE(type, name) name = found.name;
  QUENTHAL_GL_FUNCTIONS(QUENTHAL_GL_STORE)
#undef QUENTHAL_GL_STORE
  return true;
}

}  // namespace Engine
