#pragma once
// SDL2 itself, opened with dlopen the first time a window, the sound device
// or a picture that SDL converts needs it, so that a headless run never maps
// SDL or the X, Wayland, sound and D-Bus libraries behind it. Code that runs
// only once its entry point loaded SDL (a window that opened, a sound device
// that started) reaches the functions through Sdl(); entry points ask
// LoadSdl() and fall back when it gives null. The library stays loaded for
// the rest of the process. SDL's headers are still used for its types and
// constants; its functions are never linked.

#include <SDL.h>

namespace Engine {

// The SDL functions the platform calls, each under its own name.
#define QUENTHAL_SDL_FUNCTIONS(X)                                                                               \
  X(SDL_GetError)                                                                                                 \
  X(SDL_InitSubSystem) X(SDL_QuitSubSystem)                                                                       \
  X(SDL_CreateWindow) X(SDL_DestroyWindow) X(SDL_GetWindowID) X(SDL_GetWindowSize) X(SDL_SetWindowSize)           \
  X(SDL_GL_LoadLibrary) X(SDL_GL_GetProcAddress) X(SDL_GL_SetAttribute) X(SDL_GL_CreateContext)                   \
  X(SDL_GL_DeleteContext) X(SDL_GL_MakeCurrent) X(SDL_GL_SetSwapInterval) X(SDL_GL_GetDrawableSize)               \
  X(SDL_GL_SwapWindow)                                                                                            \
  X(SDL_PumpEvents) X(SDL_PeepEvents) X(SDL_IsTextInputActive) X(SDL_StartTextInput)                              \
  X(SDL_RWFromMem) X(SDL_RWFromConstMem) X(SDL_RWtell) X(SDL_RWclose)                                             \
  X(SDL_CreateRGBSurfaceWithFormatFrom) X(SDL_ConvertSurfaceFormat) X(SDL_FreeSurface) X(SDL_LockSurface)         \
  X(SDL_UnlockSurface)

struct SdlFunctions {
#define QUENTHAL_SDL_MEMBER(name) decltype(&::name) name = nullptr;
  QUENTHAL_SDL_FUNCTIONS(QUENTHAL_SDL_MEMBER)
#undef QUENTHAL_SDL_MEMBER
};

// Null, with a log line the first time, when SDL2 or one of its functions is
// missing.
const SdlFunctions* LoadSdl();

// Only for code that runs after LoadSdl() succeeded.
const SdlFunctions& Sdl();

}  // namespace Engine
