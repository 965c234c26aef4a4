#pragma once
// The tutorial's step tracks that other screens read, each at its first
// step and set by whoever advances it; the offline training fight has no
// tutorial, so there the hero, new-item, fight-and-inventory and quick-fight
// tracks read as finished. Loading and advancing the steps come with the
// tutorial itself. Instance is set when created and cleared when destroyed.
// Main thread.

#include <cstdint>
#include <map>
#include <string>

#include "combat/fight/FightPauseBlockers.h"
#include "engine/core/Behaviour.h"

namespace Quenthal {

enum class EnumTutorialNewCharacters : int32_t {
  FirstCharacterChose = 0,
  FirstCharacterChoseCompleted,
  SecondCharacterChose,
  SecondCharacterChoseCompleted,
  ThirdCharacterChose,
  ThirdCharacterChoseCompleted,
  Finished
};

enum class EnumTutorialNewItem : int32_t { Locked = 0, Unlocked, Finished };

enum class EnumTutorialFightAndInventoryStep : int32_t {
  FirstFight = 0,
  SecondFight,
  ThirdFight,
  FourthFight,
  FifthFight,
  SixthFight,
  SeventhFight,
  Congratulations,
  Finished
};

enum class EnumTutorialSponsorChest : int32_t { None = 0, FirstChest, SecondChest, ThirdChest, FourthChest, Finished };

enum class EnumTutorialQuickFightStep : int32_t { Locked = 0, QuickFight, Finished };

enum class EnumTutorialEntryStep : int32_t {
  StartEasyFight = 0,
  ShowYou,
  ShowEnemy,
  ShowInput_BasicControls,
  ShowInput_Jump,
  ShowInput_Attack,
  ShowInput_Skills,
  EntryFight,
  Finished
};

class TutorialManager : public ::Engine::Behaviour, private IFightPauseBlocker {
 public:
  static TutorialManager* Instance() { return instance_; }

  TutorialManager();
  ~TutorialManager() override;

  EnumTutorialNewCharacters currentTutorialNewCharacters = EnumTutorialNewCharacters::FirstCharacterChose;
  EnumTutorialNewItem currentTutorialNewItem = EnumTutorialNewItem::Locked;
  // Debt: reaching Finished tells the player value evaluation once that exists.
  EnumTutorialFightAndInventoryStep currentTutorialFightAndInventoryStep = EnumTutorialFightAndInventoryStep::FirstFight;
  EnumTutorialSponsorChest currentTutorialSponsorChest = EnumTutorialSponsorChest::None;
  EnumTutorialQuickFightStep currentTutorialQuickFightStep = EnumTutorialQuickFightStep::Locked;
  EnumTutorialEntryStep currentTutorialEntryStep = EnumTutorialEntryStep::StartEasyFight;

  // The running number of each step by its name.
  static inline std::map<std::string, int32_t> tutorialStepNumber;

 private:
  // The scripted first fight, before the first hero is chosen, has no pause.
  bool BlocksFightPause() const override {
    return currentTutorialNewCharacters == EnumTutorialNewCharacters::FirstCharacterChose;
  }

  static inline TutorialManager* instance_ = nullptr;
};

}  // namespace Quenthal
