// The tutorial's start-up, its finish, reset and repair, and the first
// fight's start and overlay.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "balance/calculator/Chests.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/CharactersManager.h"
#include "combat/fighters/CharacterBase.h"
#include "config/tuning/Tunable.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "screens/chests/FreePacksManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "screens/tutorial/UITutorialInGameController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

// A saved hero choice left at its first step counts as made (the start-up
// run again on a manager that loaded its tracks before).
constexpr PMBindings::Tuning::Tunable<bool> kFirstCharacterChoseDisabled{"_GAME_FIRST_CHARACTER_CHOSE_DISABLED",
                                                                         true};
constexpr const char* kTutorialDisabledKey = "is_tutorial_disabled";
constexpr const char* kLastSelectedSkillKey = "LastSelectedSkill";
constexpr float kOverlayDepth = 50.0f;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// The track only supplies its key and its step type; the step it holds isn't read. A key never
// saved gives 0, which for the tracks that begin at StartEasyFight, Locked or None is that first
// step.
template <class Step>
Step Load(const TutorialTrack<Step>& track) {
  return static_cast<Step>(Save().GetIntFromCore(track.Key(), 0));
}

}  // namespace

void TutorialManager::Setup() {
  // With tutorials disabled the saved steps aren't loaded and no overlay is built: the tracks are
  // finished from whatever they hold in memory.
  if (Save().GetBool(kTutorialDisabledKey, false)) {
    FinishAllTutorials(true);
    return;
  }
  // Runs before loading: a new manager still holds its creation value here.
  if (PMBindings::Tuning::Read(kFirstCharacterChoseDisabled) &&
      currentTutorialNewCharacters == EnumTutorialNewCharacters::FirstCharacterChose)
    SetTutorialNewCharacters(EnumTutorialNewCharacters::FirstCharacterChoseCompleted);
  // This branch changes only the step in memory, so the saved entry step outlasts a developer run.
  // The other tracks aren't loaded either.
  if (developerRunSkipsFirstFight) {
    currentTutorialEntryStep = EnumTutorialEntryStep::Finished;
    return;
  }
  LoadSteps();
  // LoadSteps has to come first, since the loaded entry step decides whether the overlay is
  // needed. Offline the track reads Finished, so none is made.
  if (currentTutorialEntryStep != EnumTutorialEntryStep::Finished) Initialize();
}

// Assigning goes through each track's operator=, so a track's written callback runs for the loaded
// step, but the setters that store and report are not involved. Offline the loaded numbers are
// dropped and the held steps stay.
void TutorialManager::LoadSteps() {
  currentTutorialEntryStep = Load(currentTutorialEntryStep);
  currentTutorialNewCharacters = Load(currentTutorialNewCharacters);
  currentTutorialFightAndInventoryStep = Load(currentTutorialFightAndInventoryStep);
  currentTutorialQuickFightStep = Load(currentTutorialQuickFightStep);
  currentTutorialSkillsStep = Load(currentTutorialSkillsStep);
  currentTutorialAscendStep = Load(currentTutorialAscendStep);
  currentTutorialSponsorChest = Load(currentTutorialSponsorChest);
  currentTutorialSkinStep = Load(currentTutorialSkinStep);
  currentTutorialFirstLose = Load(currentTutorialFirstLose);
  currentTutorialClans = Load(currentTutorialClans);
  currentTutorialNewItem = Load(currentTutorialNewItem);
  currentTutorialSpecialEvents = Load(currentTutorialSpecialEvents);
}

void TutorialManager::Initialize() {
  // Setup can run again on the same manager; this keeps it from making a second overlay.
  if (tutorialInGameController) return;
  const char* path = UITutorialInGameController::TemplatePath;
  if (!::Engine::Templates::Contains(path)) {
    ::Orvandel::Log::Error(std::string("TutorialManager: no overlay template at ") + path +
                           "; the first fight starts without its explanations");
    return;
  }
  ::Engine::GameObject* overlay = ::Engine::Templates::Instantiate(path, GetTransform());
  if (!overlay) return;
  overlay->GetTransform()->SetLocalPosition({0, 0, kOverlayDepth});
  tutorialInGameController = overlay->GetComponent<UITutorialInGameController>();
  if (!tutorialInGameController)
    ::Orvandel::Log::Error(std::string("TutorialManager: the template at ") + path + " has no overlay controller");
}

void TutorialManager::InitializeInGameTutorialFlow(std::function<void()> actionOnInGameTutorialFlowFinished) {
  if (UITutorialInGameController* overlay = tutorialInGameController.Get()) {
    overlay->InitializeFlow(std::move(actionOnInGameTutorialFlowFinished));
    return;
  }
  // With no overlay to explain anything, the continuation runs at once, so the caller still learns
  // that the flow is over. The test is needed because calling an empty std::function throws.
  if (actionOnInGameTutorialFlowFinished) actionOnInGameTutorialFlowFinished();
}

void TutorialManager::InitializeTutorial() {
  if (VARNScenesManager* scenes = VARNScenesManager::Instance())
    scenes->LoadLevel("FightScene", {}, TransitionType::BackgroundIn, TransitionType::BackgroundOut, {}, {}, false,
                      0.25f, 0.25f);
}

template <class Step>
void TutorialManager::FinishTrack(TutorialTrack<Step>& track, void (TutorialManager::*setter)(Step)) {
  // A finished track is left alone so that its setter doesn't store and report the step again.
  // Offline the track reads Finished, so the setter isn't called.
  if (track != Step::Finished) (this->*setter)(Step::Finished);
}

// Finishes the tracks through their setters, so that each step is stored and reported. At start-up
// (onInit) it stops after the tracks and the saved skill choice; called later, it also refreshes
// the free packs' time, resets the heroes' blackout colour, ends the menu highlights and stores
// the chest, item and upgrade marks.
void TutorialManager::FinishAllTutorials(bool onInit) {
  // The skins track keeps its step: it opens with the first skin a chest yields.
  if (currentTutorialEntryStep != EnumTutorialEntryStep::Finished)
    SetTutorialEntryStep(EnumTutorialEntryStep::Finished);
  FinishTrack(currentTutorialFightAndInventoryStep, &TutorialManager::SetTutorialFightAndInventoryStep);
  FinishTrack(currentTutorialQuickFightStep, &TutorialManager::SetTutorialQuickFightStep);
  FinishTrack(currentTutorialSkillsStep, &TutorialManager::SetTutorialSkillsStep);
  FinishTrack(currentTutorialAscendStep, &TutorialManager::SetTutorialAscendStep);
  FinishTrack(currentTutorialSponsorChest, &TutorialManager::SetTutorialSponsorChestStep);
  FinishTrack(currentTutorialFirstLose, &TutorialManager::SetTutorialFirstLose);
  FinishTrack(currentTutorialClans, &TutorialManager::SetTutorialClans);
  FinishTrack(currentTutorialNewItem, &TutorialManager::SetTutorialNewItem);
  FinishTrack(currentTutorialSpecialEvents, &TutorialManager::SetTutorialSpecialEvents);
  FinishTrack(currentTutorialNewCharacters, &TutorialManager::SetTutorialNewCharacters);
  VARNSaveLoadManager& save = Save();
  save.SetIntFromCore(kLastSelectedSkillKey, 2);
  if (onInit) return;

  // Each of the three managers may be absent, so each is tested separately and its step skipped
  // without holding up the others.
  if (FreePacksManager* packs = FreePacksManager::Instance()) packs->LoadLastUpdateTime(false);
  if (SharedManager* shared = SharedManager::Instance())
    for (const MenuHeroView& figure : shared->PlayerUI)
      if (auto* hero = dynamic_cast<CharacterBase*>(figure.owner.Get())) hero->SetBlackOutColor(0, 0.2f);
  // Only highlights now showing are ended; a slot that no element has filled is passed over.
  if (UITutorialElementsManager* elements = UITutorialElementsManager::Instance())
    for (auto slot : {&UITutorialElementsManager::buttonArenaBattle, &UITutorialElementsManager::buttonSkills,
                      &UITutorialElementsManager::buttonQuickmatch})
      if (UITutorialElement* element = (elements->*slot).Get(); element && element->isActive) element->Deactivate();
  save.SetIntFromCore(GMCalculator::Chests::ChestOpenedKey, 8);
  save.SetBoolFromCore("ItemEvolved", true);
  save.SetBoolFromCore("UpgradeDone", true);
  CharactersManager::SetCharacterStateOnTutorialFinish();
}

// Puts the tracks back by direct assignment instead of through the setters, then stores 0 under
// every track's key in one pass. 0 is the number of StartEasyFight, Locked and None, so a later
// LoadSteps gives those same steps. The saved flags and their companion keys aren't touched.
void TutorialManager::ResetTutorial() {
  currentTutorialEntryStep = EnumTutorialEntryStep::StartEasyFight;
  currentTutorialFightAndInventoryStep = EnumTutorialFightAndInventoryStep::FirstFight;
  currentTutorialQuickFightStep = EnumTutorialQuickFightStep::Locked;
  currentTutorialSkillsStep = EnumTutorialSkillsStep::Locked;
  currentTutorialSkinStep = EnumTutorialSkinStep::Locked;
  currentTutorialFirstLose = EnumTutorialFirstLose::Locked;
  currentTutorialClans = EnumTutorialClans::Locked;
  currentTutorialNewItem = EnumTutorialNewItem::Locked;
  currentTutorialSpecialEvents = EnumTutorialSpecialEvents::Locked;
  currentTutorialAscendStep = EnumTutorialTierAndAscendStep::None;
  currentTutorialSponsorChest = EnumTutorialSponsorChest::None;
  currentTutorialNewCharacters = EnumTutorialNewCharacters::FirstCharacterChose;
  VARNSaveLoadManager& save = Save();
  for (const char* key :
       {currentTutorialEntryStep.Key(), currentTutorialFightAndInventoryStep.Key(),
        currentTutorialQuickFightStep.Key(), currentTutorialSkillsStep.Key(), currentTutorialAscendStep.Key(),
        currentTutorialSponsorChest.Key(), currentTutorialSkinStep.Key(), currentTutorialFirstLose.Key(),
        currentTutorialClans.Key(), currentTutorialNewItem.Key(), currentTutorialSpecialEvents.Key(),
        currentTutorialNewCharacters.Key()})
    save.SetIntFromCore(key, 0);
}

// Starts the progress over but keeps the entry track finished. ResetTutorial has to run first: it
// stores 0 for the entry step, which is then replaced by Finished, number 8. The other way round,
// the entry fight would come back at the next load.
void TutorialManager::ResetProgressForNewCharacters() {
  ResetTutorial();
  currentTutorialEntryStep = EnumTutorialEntryStep::Finished;
  VARNSaveLoadManager& save = Save();
  save.SetIntFromCore(currentTutorialEntryStep.Key(), static_cast<int32_t>(EnumTutorialEntryStep::Finished));
  save.SetIntFromCore(GMCalculator::Chests::ChestOpenedKey, 0);
  save.SetIntFromCore("ChestAdded", 0);
  // The starting holdings go to the save alone; nothing here refreshes a copy held in memory.
  save.SetStringFromCore(SharedManager::InventorySaveKey, "[]");
  save.SetIntFromCore(SharedManager::DiamondsSaveKey, 10);
  save.SetIntFromCore(SharedManager::LegacyGoldSaveKey, 0);
  save.SetFloatFromCore(SharedManager::GoldSaveKey, 0.0f);
  save.SetStringFromCore(std::string(VARNConstants::Quenthal_Save_Free_Pack), "");
}

// Repairs a save whose tracks contradict each other: fights under way though the first hero was
// never chosen. For example, FirstCharacterChose with ThirdFight is reset and gives true, while
// FirstCharacterChose with FirstFight is a fresh start and gives false. Offline both tracks read
// Finished, so nothing is reset.
bool TutorialManager::CheckInit() {
  // Both tracks are read afresh from the save, so the check doesn't depend on Setup having run.
  currentTutorialNewCharacters = Load(currentTutorialNewCharacters);
  currentTutorialFightAndInventoryStep = Load(currentTutorialFightAndInventoryStep);
  const auto fights = static_cast<EnumTutorialFightAndInventoryStep>(currentTutorialFightAndInventoryStep);
  if (currentTutorialNewCharacters != EnumTutorialNewCharacters::FirstCharacterChose ||
      fights == EnumTutorialFightAndInventoryStep::FirstFight || fights == EnumTutorialFightAndInventoryStep::Finished)
    return false;
  ResetProgressForNewCharacters();
  return true;
}

}  // namespace Quenthal
