#include "engine/ui/ScreenCapture.h"

#include <utility>

#include "engine/ui/Screen.h"

namespace Engine {
namespace {

std::function<ScreenPicture()>& Reader() {
  static std::function<ScreenPicture()> reader;
  return reader;
}

}  // namespace

ScreenPicture ScreenCapture::LastFrame() {
  if (Reader()) return Reader()();
  ScreenPicture blank;
  blank.width = Screen::Width();
  blank.height = Screen::Height();
  blank.rgba.assign(static_cast<size_t>(blank.width) * static_cast<size_t>(blank.height) * 4, 0);
  return blank;
}

void ScreenCapture::SetReader(std::function<ScreenPicture()> reader) { Reader() = std::move(reader); }

bool ScreenCapture::HasReader() { return static_cast<bool>(Reader()); }

}  // namespace Engine
