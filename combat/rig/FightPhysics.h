#pragma once
// The fight's physics content (resources/Fight/physics.json): the fight's
// gravity and the mass of a fighter's body, which together fix how high the
// jump's force lifts a fighter. Read once; main thread.

#include <optional>
#include <string>
#include <string_view>

namespace Quenthal {

struct FightPhysics {
  static constexpr const char* Path = "Fight/physics";
  // The force a ground jump adds for one fixed step (ForceMode::Force).
  static constexpr float JumpForce = 75000;

  float gravity = 0;      // world units / s², downwards negative
  float fighterMass = 0;  // the fighter's body

  // The shipped values; a missing or faulty file is logged and the last
  // shipped values stand in, so a fight still runs.
  static const FightPhysics& Shipped();
  // Reads the file's text; none with the reason in `error`.
  static std::optional<FightPhysics> Parse(std::string_view text, std::string& error);
};

}  // namespace Quenthal
