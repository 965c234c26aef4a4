#pragma once
// The component on the native callback object "core_default_pp_tos_view":
// the native popup reports its closing here.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Orvandel::Privacy {

class PrivacyPolicyViewController : public ::Engine::Behaviour {
 public:
  ::Engine::Event<> PopupClosed;

  // Called by the native side; the text is not used.
  void NativePopupClosed(const std::string& message);
};

}  // namespace Orvandel::Privacy
