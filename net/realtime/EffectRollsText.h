#pragma once
// The text of a hit's four effect rolls as the attacking device sends them
// to its peer: "r0@r1@r2@r3@" and the fighters' synchronisation text.
//
// Each roll is written in the invariant round-trip form (point decimals,
// as few digits as read back to the same float), so the peer compares the
// very roll the attacker drew with its chance: a shorter text could round
// a roll across the chance and start an effect on one device only. The
// reader also takes a comma as the decimal mark, as older peers may send.
// Main thread.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Quenthal {

class EffectRollsText {
 public:
  using Rolls = std::array<float, 4>;
  struct Message {
    Rolls rolls{};
    std::string synchronization;
  };

  static std::string Write(const Rolls& rolls, std::string_view synchronization);
  // Nothing when the text has fewer than four rolls or a roll is no number
  // from 0 to 1.
  static std::optional<Message> Read(std::string_view text);
};

}  // namespace Quenthal
