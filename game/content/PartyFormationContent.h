#pragma once
// The party formation row as screens embed it: the row's controller with its
// title, cancel-swap button and the member button template (frame, portrait,
// data strip with power and class attribute, order badge, lock, greyed
// overlay, swap sparkle), registered as "PartyFormationRow". Hosts build it
// into their own template with AttachPartyFormationRow and call the row's
// Setup when they set up. Pictures are the collection "FightEntry"
// ("Member..." names); portraits come from the portrait collection.

#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Quenthal {

class UIPartyFormationController;

inline constexpr const char* kPartyFormationRowTemplate = "PartyFormationRow";
inline constexpr const char* kPartyFormationCollection = "FightEntry";

void RegisterPartyFormationTemplates();

// A copy of the row under `parent` at `at`, named "PartyFormationRow".
UIPartyFormationController* AttachPartyFormationRow(Engine::Transform* parent, Engine::Vector3 at);

}  // namespace Quenthal
