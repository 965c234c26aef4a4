#include "net/cloud/console/SamplePanel.h"

#include "net/cloud/CloudClient.h"
#include "net/cloud/console/TestUserId.h"

namespace TarvoskCloud {

bool SamplePanel::DrawConnection(const ::Engine::Rect& rect) {
  if (!Client::connectedToServer) {
    if (::Engine::GUI::Button(rect, "connect")) {
      userId = TestUserId();
      Client::Init(userId);
    }
    return false;
  }
  ::Engine::GUI::Label(rect, "id: " + userId);
  return true;
}

}  // namespace TarvoskCloud
