#pragma once
// The hub's clan button: for now its line with the total power of the
// player's heroes; the clan badge and its count-downs come with the clans.
// Main thread.

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class ClanButtonManager : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;

  // Content: the power line ("ID_TEAM_POWER" with the power).
  ::Engine::Handle<Label> labelTeamPower;

  // Shows the party's power as the game state last computed it, whole.
  void SetTeamPower();
};

}  // namespace Quenthal
