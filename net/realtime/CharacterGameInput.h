#pragma once
// The fighter's timed input: which actions one input asks for, as flags,
// which are also its packed int on the wire. The fighter makes the layer's
// input factory return one without flags, and Networking::executeInput hands
// it back with the room player it came from. Main thread.

#include <cstdint>

#include "net/realtime/NetworkInputData.h"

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

class CharacterGameInput final : public ::Orvandel::Networking::NetworkInputData {
 public:
  CharacterInputFlags flags = CharacterInputFlags::NONE;

  int32_t GetCompressedInput() const override { return static_cast<int32_t>(flags); }
  // Bits beyond the known flags are not an action and are dropped.
  void DecompresInput(int32_t compressedInput) override {
    flags = static_cast<CharacterInputFlags>(static_cast<uint32_t>(compressedInput) & 0x7Fu);
  }

  bool Has(CharacterInputFlags flag) const {
    return (static_cast<uint8_t>(flags) & static_cast<uint8_t>(flag)) != 0;
  }
  void Set(CharacterInputFlags flag) { flags = flags | flag; }
  void Clear() { flags = CharacterInputFlags::NONE; }
};

}  // namespace Quenthal
