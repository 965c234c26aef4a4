#pragma once
// The clan-wars information popup's controller. For now its set-up records
// the category it was opened for ("terms" or "last_season") and sets the
// popup's after-back-action hook; the points rules and the last battle
// results come with clan wars. Main thread.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class ClanWarsInfoPopupTweens;

class ClanWarsInfoPopupController : public ::Engine::Behaviour {
 public:
  ::Engine::Handle<ClanWarsInfoPopupTweens> tweensController;

  void Setup(const std::string& category);
  void SetBackButtonAction();

  std::string category;
  int32_t setupCount = 0;
  int32_t backActionSetups = 0;
};

}  // namespace Quenthal
