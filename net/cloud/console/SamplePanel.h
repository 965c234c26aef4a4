#pragma once
// What every cloud sample panel shares: until the client is connected only
// its "connect" button shows, which starts the client with the stored test
// user id; once connected, the id. Laid out in thousandths of the screen.

#include <string>

#include "engine/ui/ImmediateGui.h"

namespace TarvoskCloud {

class SamplePanel : public ::Engine::ImmediateGuiBehaviour {
 public:
  std::string userId = "id";

 protected:
  // Draws the connect button, or once the client is connected the id label,
  // at the rectangle; true once connected.
  bool DrawConnection(const ::Engine::Rect& rect) { return DrawConnection(rect, rect); }
  // The same with the id label at a rectangle of its own.
  bool DrawConnection(const ::Engine::Rect& button, const ::Engine::Rect& label);
};

}  // namespace TarvoskCloud
