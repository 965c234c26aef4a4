/*
 * Answers requests for the last frame through one process-wide reader callback, and keeps the
 * token of its latest installation so that a stale owner cannot remove a newer reader.
 */
#include "engine/ui/ScreenCapture.h"

#include <utility>

#include "engine/ui/Screen.h"

namespace Engine {
namespace {

std::function<ScreenPicture()>& Reader() {
  static std::function<ScreenPicture()> reader;
  return reader;
}
// The installed reader's token; 0 while none is.
uint64_t& Installed() {
  static uint64_t token = 0;
  return token;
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

uint64_t ScreenCapture::SetReader(std::function<ScreenPicture()> reader) {
  static uint64_t last = 0;
  Reader() = std::move(reader);
  // Tokens count up from 1 and are not reused, so 0 can mean none: after installs 1 and 2,
  // ClearReader(1) leaves the second reader alone.
  Installed() = Reader() ? ++last : 0;
  return Installed();
}

void ScreenCapture::ClearReader(uint64_t token) {
  if (token == 0 || token != Installed()) return;
  Reader() = {};
  Installed() = 0;
}

bool ScreenCapture::HasReader() { return static_cast<bool>(Reader()); }

}  // namespace Engine
