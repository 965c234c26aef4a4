#include "engine/platform/SdlLibrary.h"

#include <cassert>
#include <optional>

#include "engine/platform/SharedLibrary.h"

namespace Engine {

const SdlFunctions* LoadSdl() {
  static const std::optional<SdlFunctions> loaded = []() -> std::optional<SdlFunctions> {
    static SharedLibrary library;
    if (!library.Open("libSDL2-2.0.so.0")) return std::nullopt;
    SdlFunctions f{};
    bool all = true;
#define QUENTHAL_SDL_RESOLVE(name) all = library.Resolve(#name, f.name) && all;
    QUENTHAL_SDL_FUNCTIONS(QUENTHAL_SDL_RESOLVE)
#undef QUENTHAL_SDL_RESOLVE
    if (!all) return std::nullopt;
    return f;
  }();
  return loaded ? &*loaded : nullptr;
}

const SdlFunctions& Sdl() {
  const SdlFunctions* sdl = LoadSdl();
  assert(sdl && "SDL is used before an entry point loaded it");
  return *sdl;
}

}  // namespace Engine

#if defined(__SANITIZE_ADDRESS__)
// What the libraries behind SDL (the GL driver, X, D-Bus) keep until the
// process ends, kept out of the leak report of a sanitizer build, so that a
// windowed run that leaks nothing of ours ends with 0. Nothing of the game is
// listed here. Every program of that build carries it, test programs too.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libGLX_mesa.so\n"
         "leak:libgallium\n"
         "leak:swrast_dri.so\n"
         "leak:libLLVM\n"
         "leak:libX11.so\n"
         "leak:libxcb.so\n"
         "leak:libglapi.so\n"
         "leak:libdbus-1.so\n";
}
#endif
