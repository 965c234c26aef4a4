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
