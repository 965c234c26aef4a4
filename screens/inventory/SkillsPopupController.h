#pragma once
// The skills screen: its controller and its entry animation. The set-up
// picks the tab to open and reads the last selected skills; the skill
// entries and buttons come with the screen itself. Other features ask
// whether one is open and redraw its entries through refreshAllSkills.
// Main thread; Instance is set when created and cleared when destroyed.

#include <cstdint>
#include <string>

#include "engine/core/Delegate.h"
#include "screens/ScreenStandIn.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

// The tab the skills screen opens on; the popup manager declares it opaquely.
enum class EnumSkillTab : int32_t { Passive = 0, Characters = 1, Unselected = 2 };

class SkillsPopupTweens final : public ScreenTweens {
 public:
  // In ends with one back-key unlock.
  void TweenScreen(EnumTweenDirection direction);
};

class SkillsPopupController : public ScreenController<SkillsPopupTweens>,
                              public ::Engine::SceneSingleton<SkillsPopupController> {
 public:
  using SkillTab = ::Quenthal::EnumSkillTab;


  // Listens to the skill resets while it exists.
  SkillsPopupController();
  ~SkillsPopupController() override;

  // With useLastTab the tab saved under "LastSkillTab" (Characters when none
  // is saved) opens, else startingSkillTab.
  void Setup(bool useLastTab, SkillTab startingSkillTab);

  // Set by the open screen; empty while nothing is there to redraw.
  static inline ::Engine::Delegate<void()> refreshAllSkills;

  SkillTab currentTab = SkillTab::Unselected;
  // The saved "LastSelectedSkill" and "LastSelectedSkillCharacters".
  std::string lastSelectedSkill;
  std::string lastSelectedSkillCharacters;

 private:
  void OnSkillsReset();
};

}  // namespace Quenthal
