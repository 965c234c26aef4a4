/*
 * Opens an SDL window with an OpenGL context and ties it to a runtime's input, rendering, screen
 * capture and sound. Open builds an Impl step by step and then hooks it into those systems. From
 * then on the input source passes window events to OnWindowEvent, and the runtime's render point
 * reaches Impl::Render through WindowFrameSystem. Each frame goes into an off-screen framebuffer
 * that is copied to the window, and screenshots and capture read that same framebuffer. The hooks
 * hold plain pointers to the Impl, so its destructor detaches them before it frees the GL objects,
 * the context and the window.
 */
#include "engine/platform/DesktopWindow.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Runtime.h"
#include "engine/device/GraphicsMemory.h"
#include "engine/image/ImageEncoder.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/GlFunctions.h"
#include "engine/platform/MixerAudioBackend.h"
#include "engine/platform/SdlLibrary.h"
#include "engine/platform/SdlInputSource.h"
#include "engine/platform/WindowRenderer.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScreenCapture.h"

namespace Engine {
namespace {

// What the driver says of its memory, in MB: NVIDIA's and AMD's extensions
// tell; other drivers (Mesa's) say nothing, which reads as 0.
int ReportedGraphicsMemory() {
  constexpr GLenum kNvidiaTotalKb = 0x9048;  // GPU_MEMORY_INFO_TOTAL_AVAILABLE_MEMORY_NVX
  constexpr GLenum kAmdFreeKb = 0x87FC;      // TEXTURE_FREE_MEMORY_ATI
  GLint count = 0;
  // A core profile has no single extension string, so the names are counted and asked for one by
  // one.
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
    if (!name) continue;
    const std::string extension = name;
    // AMD's query writes four integers, so the array must hold four even though one is used. Both
    // drivers answer in KB: 8388608 becomes 8192 MB. AMD's figure is the memory free now, not the
    // total.
    GLint values[4] = {};
    if (extension == "GL_NVX_gpu_memory_info") {
      glGetIntegerv(kNvidiaTotalKb, values);
      return values[0] / 1024;
    }
    if (extension == "GL_ATI_meminfo") {
      glGetIntegerv(kAmdFreeKb, values);
      return values[0] / 1024;
    }
  }
  return 0;
}

}  // namespace

// Draws a frame at the render point of the loop. The runtime owns it and may
// outlive the window, which detaches itself when it closes.
class WindowFrameSystem final : public FrameSystem {
 public:
  DesktopWindow::Impl* window = nullptr;
  void OnRender() override;
};

// Open fills the members in order and may stop at any failure. A null or zero member means that
// step was not reached, and the destructor relies on this to release just what exists.
struct DesktopWindow::Impl {
  Runtime& runtime;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  GLuint framebuffer = 0, colour = 0;
  int width = 0, height = 0;  // pixels
  bool minimised = false;
  // This window's screen-capture reader, cleared only while still installed.
  uint64_t captureToken = 0;
  std::unique_ptr<WindowRenderer> renderer;
  std::shared_ptr<SdlInputSource> input;
  MixerAudioBackend* sound = nullptr;  // owned by the audio system
  WindowFrameSystem* frames = nullptr;

  explicit Impl(Runtime& r) : runtime(r) {}

  ~Impl() {
    if (frames) frames->window = nullptr;
    ScreenCapture::ClearReader(captureToken);
    // The source is taken out only if it is still this window's, so one installed since stays in
    // place. The sound backend below is treated the same way.
    if (auto* system = runtime.GetSystem<InputSystem>(); system && system->Source() == input) system->SetSource(nullptr);
    if (sound)
      if (auto* audio = runtime.GetSystem<AudioSystem>(); audio && &audio->Backend() == sound) audio->SetBackend(nullptr);
    if (context) {
      // GL deletes act on the current context, so this window's is made current first. The
      // renderer is reset by hand because members are destroyed after this body, when the context
      // would already be gone.
      Sdl().SDL_GL_MakeCurrent(window, context);
      renderer.reset();
      if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
      if (colour) glDeleteRenderbuffers(1, &colour);
      Sdl().SDL_GL_DeleteContext(context);
    }
    if (window) Sdl().SDL_DestroyWindow(window);
  }

  void ReadSize() {
    Sdl().SDL_GL_GetDrawableSize(window, &width, &height);
    // A drawable may report a size of zero, and a framebuffer with a zero-sized attachment is not
    // complete, so each side is at least 1.
    if (width < 1) width = 1;
    if (height < 1) height = 1;
  }

  // The off-screen picture every frame is drawn into, at the window's size.
  void SizeFramebuffer() {
    // The two names are made once and kept; a resize only gives the renderbuffer new storage. The
    // old picture is lost then, and the contents are undefined until the next Render.
    if (!framebuffer) glGenFramebuffers(1, &framebuffer);
    if (!colour) glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  void Resized() {
    const int oldWidth = width, oldHeight = height;
    ReadSize();
    // SDL can send both SIZE_CHANGED and RESIZED for one change. The second finds the size already
    // taken over and returns, which keeps the picture and avoids a second allocation.
    if (width == oldWidth && height == oldHeight) return;
    SizeFramebuffer();
    Screen::SetResolution(width, height);
  }

  void OnWindowEvent(const SDL_Event& e) {
    if (e.type == SDL_QUIT) {
      runtime.Quit();
      return;
    }
    // A quit concerns the whole application, but window events count only when they carry this
    // window's id.
    if (e.type != SDL_WINDOWEVENT || e.window.windowID != Sdl().SDL_GetWindowID(window)) return;
    switch (e.window.event) {
      case SDL_WINDOWEVENT_CLOSE:
        runtime.Quit();
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_RESIZED:
        Resized();
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        runtime.SetFocused(false);
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        runtime.SetFocused(true);
        break;
      // Minimised is the desktop's background: the game pauses as on a phone.
      case SDL_WINDOWEVENT_MINIMIZED:
        minimised = true;
        runtime.SetFocused(false);
        runtime.SetPaused(true);
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        // These events also come without a minimise before them, for example when a normal window
        // is maximised. The flag makes sure that only the pause set by minimising is lifted here,
        // not one set elsewhere. Focus is left to its own event.
        if (minimised) {
          minimised = false;
          runtime.SetPaused(false);
        }
        break;
      default:
        break;
    }
  }

  void Render() {
    Sdl().SDL_GL_MakeCurrent(window, context);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    renderer->Draw(width, height);
    // Both bindings are set again, so the copy does not depend on what Draw left bound. The sizes
    // are equal, so it goes pixel for pixel. Reading back later needs the off-screen picture,
    // since the window's back buffer is undefined after the swap.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Sdl().SDL_GL_SwapWindow(window);
  }
};

namespace {
// Declared ahead because the capture reader set up in Open calls it.
WindowPixels ReadFramePixels(const DesktopWindow::Impl& window);
}  // namespace

void WindowFrameSystem::OnRender() {
  // Null once the window has closed; the system stays in the runtime and draws nothing.
  if (window) window->Render();
}

// Packs the colour as 0xRRGGBBAA: bytes 255, 128, 0, 255 give 0xFF8000FF. In a picture 4 wide, (1,
// 2) starts at byte (2 * 4 + 1) * 4 = 36.
uint32_t WindowPixels::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return static_cast<uint32_t>(rgba[i]) << 24 | static_cast<uint32_t>(rgba[i + 1]) << 16 |
         static_cast<uint32_t>(rgba[i + 2]) << 8 | rgba[i + 3];
}

DesktopWindow::DesktopWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is a complete type, because the unique_ptr must be able to delete it.
DesktopWindow::~DesktopWindow() = default;

std::unique_ptr<DesktopWindow> DesktopWindow::Open(Runtime& runtime, DesktopWindowOptions options) {
  // Video and the GL library stay loaded for the rest of the process once
  // started: GL drivers are not made to be unloaded and loaded again.
  static bool videoStarted = false;
  if (!LoadSdl()) {
    Debug::Log("Window: SDL is not available");
    return nullptr;
  }
  if (!videoStarted) {
    if (Sdl().SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      Debug::Log(std::string("Window: no display (") + Sdl().SDL_GetError() + ")");
      return nullptr;
    }
    if (Sdl().SDL_GL_LoadLibrary(nullptr) != 0) {
      Debug::Log(std::string("Window: no OpenGL library (") + Sdl().SDL_GetError() + ")");
      // Takes back the video start, so a later Open begins again from the same state as this one.
      Sdl().SDL_QuitSubSystem(SDL_INIT_VIDEO);
      return nullptr;
    }
    videoStarted = true;
  }
  auto impl = std::make_unique<Impl>(runtime);
  // The attributes must be set before the window is created, since SDL chooses the window's pixel
  // format from them.
  Sdl().SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  Sdl().SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  Sdl().SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  Sdl().SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  impl->window = Sdl().SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!impl->window) {
    Debug::Log(std::string("Window: cannot open a window (") + Sdl().SDL_GetError() + ")");
    return nullptr;
  }
  impl->context = Sdl().SDL_GL_CreateContext(impl->window);
  if (!impl->context) {
    Debug::Log(std::string("Window: no OpenGL 3.3 core context (") + Sdl().SDL_GetError() + ")");
    return nullptr;
  }
  Sdl().SDL_GL_MakeCurrent(impl->window, impl->context);
  // Needs the context to be current, and the GL calls below need it to have succeeded. On failure
  // the destructor still runs without calling GL functions, as the renderer, framebuffer and
  // colour are not made yet.
  if (!LoadGlFunctions(Sdl().SDL_GL_GetProcAddress)) return nullptr;
  GraphicsMemory::SetMegabytes(ReportedGraphicsMemory());
  if (options.vsync) Sdl().SDL_GL_SetSwapInterval(1);
  impl->ReadSize();
  impl->SizeFramebuffer();
  Screen::SetResolution(impl->width, impl->height);
  impl->renderer = std::make_unique<WindowRenderer>();

  // The callbacks keep the Impl's address, which stays the same when the unique_ptr moves into the
  // DesktopWindow at the end. Capturing the local pointer by reference would leave them dangling.
  Impl* raw = impl.get();
  impl->input = std::make_shared<SdlInputSource>(
      [raw](const SDL_Event& e) { raw->OnWindowEvent(e); },
      [raw](float& sx, float& sy, int& w, int& h) {
        // The scale leads from window points to pixels: a drawable 2560 wide in a window of 1280
        // points gives 2. A zero window size gives 1 instead of a division by zero.
        int pw = 0, ph = 0;
        Sdl().SDL_GetWindowSize(raw->window, &pw, &ph);
        sx = pw > 0 ? static_cast<float>(raw->width) / static_cast<float>(pw) : 1.0f;
        sy = ph > 0 ? static_cast<float>(raw->height) / static_cast<float>(ph) : 1.0f;
        w = raw->width;
        h = raw->height;
      });
  InputSystem::Install(runtime).SetSource(impl->input);
  // A runtime that had a window before still holds the frame system, so it is pointed at the new
  // window; a second one is added only if none is found.
  impl->frames = runtime.GetSystem<WindowFrameSystem>();
  if (!impl->frames) impl->frames = runtime.AddSystem(std::make_unique<WindowFrameSystem>());
  impl->frames->window = raw;
  // Tools that save the screen read this window's frames while it is open.
  impl->captureToken = ScreenCapture::SetReader([raw] {
    WindowPixels pixels = ReadFramePixels(*raw);
    return ScreenPicture{pixels.width, pixels.height, std::move(pixels.rgba)};
  });
  if (options.sound) {
    // Without a sound device the window still opens. The plain pointer is taken before ownership
    // moves to the audio system, and serves later to recognise the backend.
    if (auto backend = MixerAudioBackend::Open()) {
      impl->sound = backend.get();
      AudioSystem::Install(runtime).SetBackend(std::move(backend));
    }
  }
  Debug::Log("Window: " + std::to_string(impl->width) + "x" + std::to_string(impl->height) + " pixels, OpenGL " +
             reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
             reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return std::make_unique<DesktopWindow>(std::move(impl));
}

int DesktopWindow::PixelWidth() const { return impl_->width; }
int DesktopWindow::PixelHeight() const { return impl_->height; }

// Only asks SDL. PixelWidth and PixelHeight keep the old values until the size event reaches
// OnWindowEvent.
void DesktopWindow::Resize(int width, int height) { Sdl().SDL_SetWindowSize(impl_->window, width, height); }

WindowRenderer& DesktopWindow::Renderer() { return *impl_->renderer; }

namespace {

// The off-screen picture the frames are drawn into, rows from the top.
WindowPixels ReadFramePixels(const DesktopWindow::Impl& window) {
  WindowPixels out;
  out.width = window.width;
  out.height = window.height;
  std::vector<uint8_t> bottomUp(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
  // May be called outside a frame, so the context is made current here too.
  Sdl().SDL_GL_MakeCurrent(window.window, window.context);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, window.framebuffer);
  // Rows are written without padding, whatever alignment was set before, which the row size below
  // counts on.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, out.width, out.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  out.rgba.resize(bottomUp.size());
  const size_t row = static_cast<size_t>(out.width) * 4;
  // GL delivers the bottom row first. At height 720, row 0 is copied to row 719 and row 719 to row
  // 0.
  for (int y = 0; y < out.height; ++y)
    std::copy_n(bottomUp.begin() + static_cast<ptrdiff_t>(y * row), row,
                out.rgba.begin() + static_cast<ptrdiff_t>((out.height - 1 - y) * row));
  return out;
}

}  // namespace

WindowPixels DesktopWindow::ReadPixels() const { return ReadFramePixels(*impl_); }

bool DesktopWindow::WriteScreenshot(const std::filesystem::path& file) const {
  const WindowPixels pixels = ReadPixels();
  const auto png = ImageEncoder::EncodePng(pixels.width, pixels.height, pixels.rgba);
  if (!png) {
    Debug::LogError("Screenshot: the picture could not be encoded");
    return false;
  }
  // Opened only after the encoding succeeded, because opening empties an existing file.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
  // A stream that failed to open ignores the write and stays failed, so this one test covers both
  // cases.
  if (!out) {
    Debug::LogError("Screenshot: cannot write " + file.string());
    return false;
  }
  return true;
}

}  // namespace Engine
