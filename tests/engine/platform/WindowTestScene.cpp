/*
 * Sets up a real window for pixel tests and takes it down again. The constructor fills a temporary
 * resource folder, points the global resource root at it, then opens the host and window, adds a
 * camera and drains the first window events. An early return leaves `window` null, which is what
 * Ready() reports, so a test has to ask before it draws. After that a test places sprites, calls
 * Frame() to step once and read the pixels, and compares them with Near().
 */
#include "tests/engine/platform/WindowTestScene.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/image/ImageEncoder.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"

namespace Engine::Testing {
namespace {

// Rows go top to bottom, four bytes per pixel with the highest byte first: 0xFF0000FF is stored as
// FF 00 00 FF, opaque red.
void WritePicture(const std::filesystem::path& file, int w, int h, uint32_t (*colour)(int x, int y, int w, int h)) {
  std::vector<uint8_t> rgba;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t c = colour(x, y, w, h);
      rgba.insert(rgba.end(), {uint8_t(c >> 24), uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
    }
  const auto png = ImageEncoder::EncodePng(w, h, rgba);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png->data()),
                                              static_cast<std::streamsize>(png->size()));
}

}  // namespace

// Channels, alpha included, are compared one by one, since the packed numbers can be close while
// the colours are not: 0x010000FF and 0x00FF00FF differ by 255 in green. The casts to int keep a
// negative difference from wrapping.
bool Near(uint32_t a, uint32_t b, int tolerance) {
  for (int shift = 0; shift < 32; shift += 8)
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance)
      return false;
  return true;
}

std::string Hex(uint32_t colour) {
  char text[12];
  std::snprintf(text, sizeof text, "#%08X", colour);
  return text;
}

WindowTestScene::WindowTestScene(TestHostOptions options) {
  if (!display.Available()) {
    ADD_FAILURE() << "no virtual display: " << display.Error();
    return;
  }
  // Stays empty when the display check returned early; the destructor then leaves the resource
  // root alone.
  previousRoot_ = Resources::Root();
  // The shipped shaders, in a folder that tests can add shaders to.
  std::filesystem::create_directories(resources / "Shaders");
  for (const auto& entry : std::filesystem::directory_iterator(previousRoot_ / "Shaders"))
    std::filesystem::create_symlink(entry.path(), resources / "Shaders" / entry.path().filename());
  std::filesystem::create_directory_symlink(previousRoot_ / "fonts", resources / "fonts");
  WritePicture(resources / "Sprites/Test/white.png", 8, 8, [](int, int, int, int) { return kWhite; });
  WritePicture(resources / "Sprites/Test/split.png", 8, 8, [](int x, int, int w, int) { return x < w / 2 ? kRed : kBlue; });
  // With w = 12 the ring covers x 0 to 3 and 8 to 11, leaving a 4 x 4 green centre.
  WritePicture(resources / "Sprites/Test/frame.png", 12, 12, [](int x, int y, int w, int h) {
    return x < 4 || y < 4 || x >= w - 4 || y >= h - 4 ? kRed : kGreen;
  });
  // Comes before the host and window are made, so that what they look up through Resources is
  // found in this folder.
  Resources::SetRoot(resources.Path());

  host = std::make_unique<TestHost>(options);
  window = DesktopWindow::Open(host->GetRuntime(), {.width = kWidth, .height = kHeight, .title = "test",
                                                     .vsync = false, .sound = false});
  if (!window) {
    ADD_FAILURE() << "the window did not open";
    return;
  }
  // "missing" is defined like the others, but no picture of that name was written above.
  collection = std::make_shared<SpriteCollection>(
      "Test", std::vector<SpriteDefinition>{SpriteDefinition::Centered("white", 60, 60),
                                            SpriteDefinition::Centered("split", 40, 40),
                                            SpriteDefinition::Centered("frame", 12, 12),
                                            SpriteDefinition::Centered("missing", 40, 40)});
  GameObject* cameraObject = GameObject::Create("Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform()->SetPosition({0, 0, -20});
  camera = cameraObject->AddComponent<Camera>();
  // Half the height: 120 units above and below the centre make 240 units for 240 pixels.
  camera->SetOrthographicSize(kHeight / 2.0f);
  Settle();
}

void WindowTestScene::Settle() {
  // Ends at the first 30 ms wait that brings no event, and after 40 rounds at the latest. The null
  // argument leaves an arriving event in the queue for the next Step().
  for (int i = 0; i < 40; ++i) {
    host->Step();
    // Waits a little for events still on their way from the X server.
    if (SDL_WaitEventTimeout(nullptr, 30) == 0) break;
  }
}

// The window was opened on the host's runtime, so the runtime shuts down first, then the window
// goes, then the host. `host` is null if there was no display.
WindowTestScene::~WindowTestScene() {
  if (host) host->GetRuntime().Shutdown();
  window.reset();
  host.reset();
  if (!previousRoot_.empty()) Resources::SetRoot({});
}

// `position` is local: under a parent it is an offset from that parent, not a world point.
GameObject* WindowTestScene::MakeSprite(const std::string& sprite, Vector3 position, Color color, Transform* parent) {
  GameObject* object = GameObject::Create(sprite, parent);
  object->GetTransform()->SetLocalPosition(position);
  Sprite* s = object->AddComponent<Sprite>();
  s->SetSprite(collection, sprite);
  s->SetColor(color);
  return object;
}

WindowPixels WindowTestScene::Frame() {
  host->Step();
  return window->ReadPixels();
}

}  // namespace Engine::Testing
