#pragma once
// Where screens reach the tutorial's highlight elements without holding
// them: one slot per element, filled by the content that builds it. Only
// the hub's slots exist so far. Instance is set when created and cleared
// when destroyed. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "screens/tutorial/UITutorialElement.h"

namespace Quenthal {

class UITutorialElementsManager : public ::Engine::Behaviour,
                                  public ::Engine::SceneSingleton<UITutorialElementsManager> {
 public:
  ::Engine::Handle<UITutorialElement> buttonArenaBattle;
  ::Engine::Handle<UITutorialElement> buttonQuickmatch;
  ::Engine::Handle<UITutorialElement> buttonSkills;
  ::Engine::Handle<UITutorialElement> buttonCharacter1;
  ::Engine::Handle<UITutorialElement> buttonCharacter2;
  ::Engine::Handle<UITutorialElement> buttonCharacter3;
  ::Engine::Handle<UITutorialElement> buttonSponsorChest;
  ::Engine::Handle<UITutorialElement> buttonClans;
  ::Engine::Handle<UITutorialElement> buttonSkin;
  ::Engine::Handle<UITutorialElement> buttonSpecialEvents;
  ::Engine::Handle<UITutorialElement> buttonMission;
  ::Engine::Handle<UITutorialElement> buttonHeroValley;
  ::Engine::Handle<UITutorialElement> buttonEvent;
};

}  // namespace Quenthal
