#pragma once
// The ended league's standings. For now its set-up only sets the popup's
// after-back-action hook and counts the calls, and UpdateRank (the
// standings request, sent when the entrance ends) counts its calls; the
// badge, the league name, the rows and the loading icon come with the
// league screens. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class PVPLastLeaguePopupTweens;

class PVPLastLeaguePopupController : public ::Engine::Behaviour {
 public:
  ::Engine::Handle<PVPLastLeaguePopupTweens> tweensController;

  void Setup();
  void SetBackButtonAction();
  // Asks for the ended league's standings.
  void UpdateRank();

  int32_t setupCount = 0;
  int32_t backActionSetups = 0;
  int32_t rankRequests = 0;
};

}  // namespace Quenthal
