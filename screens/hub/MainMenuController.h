#pragma once
// The hub screen's controller. For now its modes-map indicator's refresh,
// which the day change asks for, and the hub badges the top bar's refresh
// pushes (the badges themselves come with the hub; until then each keeps
// what it was given). Instance is set when created and cleared when
// destroyed. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class MainMenuController : public ::Engine::Behaviour, public ::Engine::SceneSingleton<MainMenuController> {
 public:
  // Debt: the modes map's indicator comes with the hub; there is none to
  // refresh yet.
  void CheckModesMapIndicator() {}

  // The skill-points badge: the unspent points.
  void SetRemainingSkillPoints(int32_t points) { remainingSkillPoints = points; }
  // The free-spin badge of the wheel of fortune. Debt: the badge comes with
  // the hub; there is nothing to set yet.
  void SetWheelOfFortuneNotification() {}
  // The special-event tickets wait to be collected.
  void SetSpecialEventContainerTickets(bool ready) { specialEventTicketsReady = ready; }
  // A missions reward can be claimed.
  void SetMissionsNotification(bool available) { missionsNotification = available; }

  int32_t remainingSkillPoints = 0;
  bool specialEventTicketsReady = false;
  bool missionsNotification = false;

 private:
  NeighbourEntry<void()> indicatorEntry_{SharedManagerNeighbours::CheckModesMapIndicator,
                                         [this] { CheckModesMapIndicator(); }};
};

}  // namespace Quenthal
