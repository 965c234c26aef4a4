/*
 * Lets a panel draw its own controls only once the client is connected.
 */
#include "net/cloud/console/SamplePanel.h"

#include "net/cloud/CloudClient.h"
#include "net/cloud/console/TestUserId.h"

namespace TarvoskCloud {

bool SamplePanel::DrawConnection(const ::Engine::Rect& button, const ::Engine::Rect& label) {
  if (!Client::connectedToServer) {
    if (::Engine::GUI::Button(button, "connect")) {
      userId = TestUserId();
      Client::Init(userId);
    }
    // Also after a tap: the next pass tests the connection again.
    return false;
  }
  ::Engine::GUI::Label(label, "id: " + userId);
  return true;
}

}  // namespace TarvoskCloud
