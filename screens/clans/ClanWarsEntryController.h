#pragma once
// One line of the clan-wars map. For now only a component that the
// hero-selection opener carries from the caller to the selection screen,
// with the line's name; its contents come with clan wars. Main thread.

#include <string>

#include "engine/core/Behaviour.h"

namespace Quenthal {

class ClanWarsEntryController : public ::Engine::Behaviour {
 public:
  // The clan-wars line this entry fills (a key of ClanViewClanWarsController::myHero).
  std::string lineName;
};

}  // namespace Quenthal
