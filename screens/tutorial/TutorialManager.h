#pragma once
// The tutorial's state: twelve step tracks that the features it introduces
// read and advance, and four one-shot flags announcing a newly unlocked
// mode (screens/tutorial/TutorialTrack.h for how they read and write). A
// new manager holds the first fight, the scripted fights, the hero choice,
// the quick match and the skills at Finished and the other seven tracks at
// their first step; Setup loads every track from the save (0, a track's
// first step, for a key never written) and, while the first fight is still
// to be played, creates its overlay. The step message ("tutorial_step")
// reports a step with the play time since the previous one.
// Instance is set when created and cleared when destroyed. Main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "balance/utils/TutorialProgress.h"
#include "combat/fight/FightNeighbours.h"
#include "combat/fight/FightPauseBlockers.h"
#include "config/analytics/AnalyticsSources.h"
#include "config/analytics/TutorialStepNumbers.h"
#include "config/binding/PluginManagerBindingNeighbours.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "engine/json/JsonValue.h"
#include "screens/tutorial/TutorialSteps.h"
#include "screens/tutorial/TutorialTrack.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class UITutorialInGameController;

class TutorialManager : public ::Engine::Behaviour,
                        public ::Engine::SceneSingleton<TutorialManager>,
                        private ITutorialProgress,
                        private IFightPauseBlocker,
                        private ITutorialFights {
 public:
  TutorialManager();
  ~TutorialManager() override;

  TutorialTrack<EnumTutorialEntryStep> currentTutorialEntryStep{"currentTutorialEntryStep", "EntryStep_",
                                                                EnumTutorialEntryStep::Finished};
  // Reaching Finished tells the player value evaluation, which reports it
  // once per player.
  TutorialTrack<EnumTutorialFightAndInventoryStep> currentTutorialFightAndInventoryStep{
      "currentTutorialFightAndInventoryStep", "FightAndInventoryStep_", EnumTutorialFightAndInventoryStep::Finished,
      &FightAndInventoryWritten};
  TutorialTrack<EnumTutorialQuickFightStep> currentTutorialQuickFightStep{
      "currentTutorialQuickFightStep", "QuickFightStep_", EnumTutorialQuickFightStep::Finished};
  TutorialTrack<EnumTutorialSkillsStep> currentTutorialSkillsStep{"currentTutorialSkillsStep", "SkillsStep_",
                                                                  EnumTutorialSkillsStep::Finished};
  TutorialTrack<EnumTutorialTierAndAscendStep> currentTutorialAscendStep{"currentTutorialAscendStep", "AscendStep_",
                                                                         EnumTutorialTierAndAscendStep::None};
  TutorialTrack<EnumTutorialSponsorChest> currentTutorialSponsorChest{"currentTutorialSponsorChest",
                                                                      "SponsorChestStep_", EnumTutorialSponsorChest::None};
  TutorialTrack<EnumTutorialSkinStep> currentTutorialSkinStep{"currentTutorialSkinStep", "SkinStep_",
                                                              EnumTutorialSkinStep::Locked};
  TutorialTrack<EnumTutorialFirstLose> currentTutorialFirstLose{"currentTutorialFirstLose", "FirstLose_",
                                                                EnumTutorialFirstLose::Locked};
  TutorialTrack<EnumTutorialClans> currentTutorialClans{"currentTutorialClans", "Clans_", EnumTutorialClans::Locked};
  TutorialTrack<EnumTutorialNewItem> currentTutorialNewItem{"currentTutorialNewItem", "NewItem_",
                                                            EnumTutorialNewItem::Locked};
  TutorialTrack<EnumTutorialSpecialEvents> currentTutorialSpecialEvents{
      "currentTutorialSpecialEvents", "SpecialEvents_", EnumTutorialSpecialEvents::Locked};
  TutorialTrack<EnumTutorialNewCharacters> currentTutorialNewCharacters{
      "currentTutorialNewCharacters", "NewCharacters_", EnumTutorialNewCharacters::Finished};

  // A mode was just unlocked and is still to be introduced.
  TutorialFlag justUnlockedColosseum{"justUnlockedColosseum"};
  TutorialFlag justWorldBoss{"justWorldBoss"};
  TutorialFlag justTowerOfLegends{"justTowerOfLegends"};
  TutorialFlag justPathOfGods{"justPathOfGods"};

  // The developer's runs that go straight to a scene skip the tutorial:
  // Setup then loads no track and leaves the first fight's finished in
  // memory, never stored; the others keep their creation values.
  static inline bool developerRunSkipsFirstFight = false;
  static inline ::Engine::RunWide runWide_{developerRunSkipsFirstFight};

  // The tutorial's overlay inside the fight, while one is there.
  ::Engine::Handle<UITutorialInGameController> tutorialInGameController;

  // The setters: each reports a changed step (a step message), takes the
  // step and stores it under the track's key. The first fight's steps are
  // stored only at Finished, which also saves the container; sendEvent false
  // skips its step message. UpgradeSkill is never stored: a restart then
  // resumes at the step before.
  void SetTutorialEntryStep(EnumTutorialEntryStep step, bool sendEvent = true);
  void SetTutorialFightAndInventoryStep(EnumTutorialFightAndInventoryStep step);
  void SetTutorialQuickFightStep(EnumTutorialQuickFightStep step);
  void SetTutorialSkillsStep(EnumTutorialSkillsStep step);
  void SetTutorialAscendStep(EnumTutorialTierAndAscendStep step);
  void SetTutorialSponsorChestStep(EnumTutorialSponsorChest step);
  void SetTutorialSkinStep(EnumTutorialSkinStep step);
  void SetTutorialFirstLose(EnumTutorialFirstLose step);
  void SetTutorialClans(EnumTutorialClans step);
  void SetTutorialNewItem(EnumTutorialNewItem step);
  void SetTutorialSpecialEvents(EnumTutorialSpecialEvents step);
  void SetTutorialNewCharacters(EnumTutorialNewCharacters step);
  // The step message: the step's name and the play time since the last one.
  void SendExponeaMessage(const std::string& stepName);
  // Back-key levels a screen hands over in a scripted fight, kept until the
  // fights' track takes its next step (logged both ways).
  void HoldUntilNextStep(std::vector<::Engine::LockToken> locks, const std::string& from);

  // Start-up of the tutorial state: with "is_tutorial_disabled" on the
  // device every track is finished instead; else the tracks are loaded and
  // the first fight's overlay made while that fight is still to come.
  void Setup();
  // Reads the twelve keys (0 when never written) into the tracks.
  void LoadSteps();
  // Creates the first fight's overlay from its template under this object;
  // without the template it logs and leaves tutorialInGameController empty.
  void Initialize();
  // Finishes every track but the skins (step messages and stores for those
  // that change) and stores "LastSelectedSkill" 2; off start-up (onInit
  // false) it also hands the hub's features and the first three heroes over.
  void FinishAllTutorials(bool onInit);
  // Every track back to its first step, quietly, and 0 under each key.
  void ResetTutorial();
  // A save that restarts the tutorial after the first fight: an empty
  // inventory, 10 diamonds, no gold, no chests.
  void ResetProgressForNewCharacters();
  // Repairs a save partway through the scripted fights whose hero choice
  // never moved (ResetProgressForNewCharacters); true when it did.
  // Nothing calls it at start-up today, and a caller must mind that each
  // scripted fight's result now stores its step: a real save past the first
  // scripted fight has chosen a hero first, so one with the choice at 0 is a
  // save whose hero track was lost, and this repair would empty its
  // inventory, gold and diamonds rather than mend that.
  bool CheckInit();

  // Starts the scripted first fight: the fight scene through the scene
  // manager's background curtains.
  void InitializeTutorial();
  // The first fight's explanations: done runs when the overlay's flow ends,
  // or at once when there is no overlay, so the fight always starts.
  void InitializeInGameTutorialFlow(std::function<void()> actionOnInGameTutorialFlowFinished);
  // The fixed hero of the first fight (and the mentor's figure); null when
  // its resource is not a JSON object.
  ::Engine::JsonValue GetPlayerJSON() const;
  // The text of the opponent record for a scripted fight: the first quick
  // match's three by index, else the one the tracks stand at. A record that
  // is missing or not a JSON object gives the initial boss's.
  std::string GetOpponent(int32_t index, bool isQuickMatch) const;

  // The running number of each step by its name; steps not in it have none.
  static inline std::map<std::string, int32_t>& tutorialStepNumber = TutorialStepNumbers::byName;

 private:
  std::vector<::Engine::LockToken> heldUntilNextStep_;
  // Fills tutorialStepNumber when it is empty (first use, or after a reset).
  static void FillStepNumbers();
  static void FightAndInventoryWritten(EnumTutorialFightAndInventoryStep step);
  // Steps 1 and 2 of every setter: the message when the step changes, then the write.
  template <class Step>
  void Advance(TutorialTrack<Step>& track, Step step, bool sendEvent = true);
  template <class Step>
  void Store(const TutorialTrack<Step>& track, Step step);
  // The common setter: the message when the step changes, the write, the store.
  template <class Step>
  void AdvanceAndStore(TutorialTrack<Step>& track, Step step);
  // Calls the track's setter with Finished unless it reads Finished already.
  template <class Step>
  void FinishTrack(TutorialTrack<Step>& track, void (TutorialManager::*setter)(Step));

  bool IsFightAndInventoryFinished() const override {
    return currentTutorialFightAndInventoryStep == EnumTutorialFightAndInventoryStep::Finished;
  }
  bool IsEntryFinished() const override { return currentTutorialEntryStep == EnumTutorialEntryStep::Finished; }
  EnumTutorialFightAndInventoryStep FightAndInventoryStep() const override {
    return currentTutorialFightAndInventoryStep;
  }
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
      [this](int32_t step, bool sendEvent) {
        SetTutorialEntryStep(static_cast<EnumTutorialEntryStep>(step), sendEvent);
      }};
  NeighbourEntry<void()> setupEntry_{SharedManagerNeighbours::TutorialSetup, [this] { Setup(); }};
  NeighbourEntry<void(std::function<void()>)> inGameFlowEntry_{
      FightNeighbours::InitializeInGameTutorialFlow,
      [this](std::function<void()> done) { InitializeInGameTutorialFlow(std::move(done)); }};
  NeighbourEntry<bool()> quickFightEntry_{PluginManagerBindingNeighbours::QuickFightTutorialRunning, [this] {
    return currentTutorialQuickFightStep != EnumTutorialQuickFightStep::Finished;
  }};
  // The scripted first fight, before the first hero is chosen, has no pause.
  bool BlocksFightPause() const override {
    return currentTutorialNewCharacters == EnumTutorialNewCharacters::FirstCharacterChose;
  }
};

}  // namespace Quenthal
