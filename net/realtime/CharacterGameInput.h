#pragma once
// The fighter's input object of the real-time layer: which actions one input
// asks for, as flags. Made by Networking::getInputInstance and handed to
// Networking::executeInput with the room player it came from. Main thread.

#include <cstdint>

namespace Quenthal {

enum class CharacterInputFlags : uint8_t {
  NONE = 0,
  Jump = 1,
  JumpRollL = 2,
  JumpRollR = 4,
  Attack = 8,
  Skill1 = 16,
  Skill2 = 32,
  Skill3 = 64,
};

constexpr CharacterInputFlags operator|(CharacterInputFlags a, CharacterInputFlags b) {
  return static_cast<CharacterInputFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}

class CharacterGameInput {
 public:
  CharacterInputFlags flags = CharacterInputFlags::NONE;

  bool Has(CharacterInputFlags flag) const {
    return (static_cast<uint8_t>(flags) & static_cast<uint8_t>(flag)) != 0;
  }
  void Set(CharacterInputFlags flag) { flags = flags | flag; }
  void Clear() { flags = CharacterInputFlags::NONE; }
};

}  // namespace Quenthal
