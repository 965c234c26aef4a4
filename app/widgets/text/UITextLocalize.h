#pragma once
// Puts the text of a key on the text mesh of its object once, before the
// first frame, optionally in upper or lower case (upper wins when both are
// set). It does not follow later language changes.

#include <string>

#include "engine/core/Behaviour.h"

namespace Quenthal {

class UITextLocalize final : public Engine::Behaviour {
 public:
  std::string Key;
  bool ToUpperCase = false;
  bool ToLowerCase = false;

 protected:
  void Start() override;
};

}  // namespace Quenthal
