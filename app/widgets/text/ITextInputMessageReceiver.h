#pragma once
// A component that takes the named change messages a text field sends to its
// selection button's message target. The field hands every receiver on the
// target the message; a receiver answers whether it handles that name.

#include <string_view>

namespace Quenthal {

class UITextOutlineInput;

class ITextInputMessageReceiver {
 public:
  virtual ~ITextInputMessageReceiver() = default;
  virtual bool ReceiveTextInputMessage(std::string_view methodName, UITextOutlineInput& field) = 0;
};

}  // namespace Quenthal
