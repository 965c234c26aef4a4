#pragma once
// A fight that cannot start: the content it was given was refused (the
// sandbox's fighters, a fighter's class record, its rig or its clip table,
// a story level's opponent list).
// Whoever finds the fault tells the fight manager (GameManager::RefuseFight);
// the manager keeps the first one, does not start the fight, logs it, shows
// the information popup and goes back to the hub.

#include <cstddef>
#include <string>
#include <string_view>

namespace Quenthal {

enum class FightRefusalReason { Sandbox, ClassRecord, Rig, ClipTable, Opponents, Count };

struct FightRefusal {
  FightRefusalReason reason = FightRefusalReason::Sandbox;
  // What was refused, for the log ("the sandbox \"Fight/sandbox\" is missing").
  std::string detail;
};

// "sandbox", "class record", "rig", "clip table", "opponent list".
std::string_view FightRefusalReasonName(FightRefusalReason reason);

// The log line's text: "<reason name> refused: <detail>".
std::string Describe(const FightRefusal& refusal);

}  // namespace Quenthal
