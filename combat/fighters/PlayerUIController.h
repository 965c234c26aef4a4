#pragma once
// A hero slot of the hub: the central game state keeps one per party slot.
// Screens only carry it (the inventory set-up receives it); the hero it
// shows comes with the hub's hero figures.

#include "engine/core/Behaviour.h"

namespace Quenthal {

class PlayerUIController : public ::Engine::Behaviour {};

}  // namespace Quenthal
