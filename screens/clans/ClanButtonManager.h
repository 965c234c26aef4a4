#pragma once
// The hub's clan button: for now its line with the total power of the
// player's heroes; the clan badge and its count-downs come with the clans.
// Main thread.

#include <string>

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

  // The button's look: loading until the first clan load, then with or
  // without a clan. Debt: the hub button's issue draws the states and the
  // badge; until then they are kept.
  enum class ButtonState { Loading, NoClan, Clan };
  void SetButtonState(ButtonState state) { buttonState = state; }
  // The clan's badge text (colour, pattern and icon numbers joined by ";").
  void SetBadge(const std::string& badge) { this->badge = badge; }
  ButtonState buttonState = ButtonState::Loading;
  std::string badge;
};

}  // namespace Quenthal
