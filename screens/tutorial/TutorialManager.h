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

#include "balance/utils/TutorialProgress.h"
#include "config/analytics/AnalyticsSources.h"
#include "combat/fight/FightPauseBlockers.h"
#include "config/analytics/TutorialStepNumbers.h"
#include "config/binding/PluginManagerBindingNeighbours.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class UITutorialInGameController;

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

enum class EnumTutorialSkillsStep : int32_t { Locked = 0, EnterToSkills, UpgradeSkill, Finished };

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

// The tracks that only unlock a feature of the hub (clans, special events,
// the first lost fight's hint).
enum class EnumTutorialFeatureStep : int32_t { Locked = 0, Unlocked, Finished };

class TutorialManager : public ::Engine::Behaviour,
                        public ::Engine::SceneSingleton<TutorialManager>,
                        private ITutorialProgress,
                        private IFightPauseBlocker,
                        private ITutorialFights {
 public:
  // The fight-and-inventory track, read and assigned as a value. Assigning
  // runs the setter: reaching Finished tells the player value evaluation,
  // which reports it once per player (not in offline game mode, where the
  // track is finished from the start).
  class FightAndInventoryStep {
   public:
    FightAndInventoryStep& operator=(EnumTutorialFightAndInventoryStep value);
    FightAndInventoryStep& operator=(const FightAndInventoryStep& other) {
      return *this = static_cast<EnumTutorialFightAndInventoryStep>(other);
    }
    operator EnumTutorialFightAndInventoryStep() const { return value_; }
    // For the places that store or count the step as a number.
    explicit operator int32_t() const { return static_cast<int32_t>(value_); }

   private:
    friend class TutorialManager;
    FightAndInventoryStep() = default;
    FightAndInventoryStep(const FightAndInventoryStep&) = default;
    EnumTutorialFightAndInventoryStep value_ = EnumTutorialFightAndInventoryStep::FirstFight;
  };

  TutorialManager();
  ~TutorialManager() override;

  EnumTutorialNewCharacters currentTutorialNewCharacters = EnumTutorialNewCharacters::FirstCharacterChose;
  EnumTutorialNewItem currentTutorialNewItem = EnumTutorialNewItem::Locked;
  FightAndInventoryStep currentTutorialFightAndInventoryStep;
  EnumTutorialSponsorChest currentTutorialSponsorChest = EnumTutorialSponsorChest::None;
  EnumTutorialQuickFightStep currentTutorialQuickFightStep = EnumTutorialQuickFightStep::Locked;
  EnumTutorialEntryStep currentTutorialEntryStep = EnumTutorialEntryStep::StartEasyFight;
  EnumTutorialFeatureStep currentTutorialClans = EnumTutorialFeatureStep::Locked;
  EnumTutorialFeatureStep currentTutorialSpecialEvents = EnumTutorialFeatureStep::Locked;
  EnumTutorialFeatureStep currentTutorialFirstLose = EnumTutorialFeatureStep::Locked;
  // The hub announces each newly reached feature once. Debt: storing them
  // comes with the tutorial's save.
  bool justUnlockedColosseum = false;
  bool justWorldBoss = false;
  bool justPathOfGods = false;
  bool justTowerOfLegends = false;
  EnumTutorialSkillsStep currentTutorialSkillsStep = EnumTutorialSkillsStep::Locked;
  // The tutorial's overlay inside the fight, while one is there.
  ::Engine::Handle<UITutorialInGameController> tutorialInGameController;

  // Sets the first-fight track; with save it is also stored.
  void SetTutorialEntryStep(EnumTutorialEntryStep step, bool save);
  // Sets the skills track; every step but UpgradeSkill is also stored.
  void SetTutorialSkillsStep(EnumTutorialSkillsStep step);
  // Starts the scripted first fight: the fight scene through the scene
  // manager's background curtains.
  void InitializeTutorial();
  // Reads the tracks from the save and prepares the tutorial's screens.
  void Setup();

  // The running number of each step by its name.
  static inline std::map<std::string, int32_t>& tutorialStepNumber = TutorialStepNumbers::byName;

 private:
  bool IsFightAndInventoryFinished() const override;
  bool IsEntryFinished() const override { return currentTutorialEntryStep == EnumTutorialEntryStep::Finished; }
  EnumTutorialNewCharacters NewCharactersStep() const override { return currentTutorialNewCharacters; }
  void SetNewCharactersStep(EnumTutorialNewCharacters step) override { currentTutorialNewCharacters = step; }
  EnumTutorialNewItem NewItemStep() const override { return currentTutorialNewItem; }
  void SetNewItemStep(EnumTutorialNewItem step) override { currentTutorialNewItem = step; }
  bool IsEntryFight() const override { return currentTutorialEntryStep == EnumTutorialEntryStep::EntryFight; }
  bool IsThirdFight() const override {
    return currentTutorialFightAndInventoryStep == EnumTutorialFightAndInventoryStep::ThirdFight;
  }
  NeighbourEntry<int32_t()> stepEntry_{SharedManagerNeighbours::TutorialFightAndInventoryStep, [this] {
    return static_cast<int32_t>(currentTutorialFightAndInventoryStep);
  }};
  static_assert(static_cast<int32_t>(EnumTutorialEntryStep::Finished) == SharedManagerNeighbours::TutorialEntryFinished);
  NeighbourEntry<void(int32_t, bool)> entryStepEntry_{
      SharedManagerNeighbours::TutorialSetEntryStep,
      [this](int32_t step, bool save) { SetTutorialEntryStep(static_cast<EnumTutorialEntryStep>(step), save); }};
  NeighbourEntry<void()> setupEntry_{SharedManagerNeighbours::TutorialSetup, [this] { Setup(); }};
  NeighbourEntry<bool()> quickFightEntry_{PluginManagerBindingNeighbours::QuickFightTutorialRunning, [this] {
    return currentTutorialQuickFightStep != EnumTutorialQuickFightStep::Finished;
  }};
  // The scripted first fight, before the first hero is chosen, has no pause.
  bool BlocksFightPause() const override {
    return currentTutorialNewCharacters == EnumTutorialNewCharacters::FirstCharacterChose;
  }
};

}  // namespace Quenthal
