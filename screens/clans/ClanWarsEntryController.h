#pragma once
// One line of the clan-wars map. For now only a component that the
// hero-selection opener carries from the caller to the selection screen;
// its contents come with clan wars. Main thread.

#include "engine/core/Behaviour.h"

namespace Quenthal {

class ClanWarsEntryController : public ::Engine::Behaviour {};

}  // namespace Quenthal
