/*
 * Runs the skills popup from opening to close, with two tabs of skill tiles sharing one detail
 * panel. Setup reads the stored tab and selections and hands over to SetupTab, which shows one
 * scroll area, prepares its tiles on first use, selects the remembered one and asks it to refresh
 * the panel. The current tab decides which of the two remembered selections is read or written, so
 * it is set before the tiles are touched. Closing runs through InitiateHidePopup, the out tween,
 * HidePopup and the hub's in tween; after that the party is saved if the dirty flag was set, and
 * the back-button lock is released.
 */
#include "screens/inventory/SkillsPopupController.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/EnumTopHudState.h"
#include "balance/skills/SkillsManager.h"
#include "balance/utils/CharactersManager.h"
#include "config/EnumNames.h"
#include "core/localization/LocalizedTextMesh.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/hub/MenuManager.h"
#include "screens/hub/UIBackgroundLight.h"
#include "screens/inventory/SkillDetail.h"
#include "screens/inventory/UISkillCharacter.h"
#include "screens/inventory/UISkillController.h"
#include "screens/inventory/UISkillGroupSeparator.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Action = ::Engine::Delegate<void()>;
using S = EnumSkills;

// Save keys. Changing one makes players' stored choice unreadable, and Setup then falls back to
// its defaults.
constexpr const char* kLastSkillTab = "LastSkillTab";
constexpr const char* kLastSelectedSkill = "LastSelectedSkill";
constexpr const char* kLastSelectedSkillCharacters = "LastSelectedSkillCharacters";
constexpr float kScrollVisibleLength = 900;
constexpr float kNotchShortening = 60;
constexpr float kParticleZ = -13;

// With no tutorial manager the step reads as Finished, so the screen behaves as it does outside
// the tutorial.
EnumTutorialSkillsStep SkillsStep() {
  const TutorialManager* tutorial = TutorialManager::Instance();
  return tutorial ? static_cast<EnumTutorialSkillsStep>(tutorial->currentTutorialSkillsStep)
                  : EnumTutorialSkillsStep::Finished;
}

const char* TabName(EnumSkillTab tab) {
  switch (tab) {
    case EnumSkillTab::Passive: return "Passive";
    case EnumSkillTab::Characters: return "Characters";
    // Leaves the switch for the shared return below, which also names a value outside the enum.
    case EnumSkillTab::Unselected: break;
  }
  return "Unselected";
}

// The range check comes before EnumName because a selection can hold -1, the default Setup reads
// when no hero skill was stored; that one is logged as "none".
std::string SkillName(S skill) {
  const int32_t value = static_cast<int32_t>(skill);
  if (value < 0 || value >= static_cast<int32_t>(S::Count)) return "none";
  return std::string(EnumName(skill));
}

}  // namespace

// ---- Life cycle ------------------------------------------------------------------------------

SkillsPopupController::SkillsPopupController() {
  // Bound for the object's whole life rather than while it is enabled. The event is static and
  // outlives the screen, so the destructor has to take the same object and method off again, or a
  // later reset would call into a destroyed screen.
  SkillsManager::SkillsReset.Add(Action::Bind(this, &SkillsPopupController::OnSkillsReset));
}

SkillsPopupController::~SkillsPopupController() {
  SkillsManager::SkillsReset.Remove(Action::Bind(this, &SkillsPopupController::OnSkillsReset));
}

// Only the live screen relays a reset to its tiles.
void SkillsPopupController::OnSkillsReset() {
  if (IsInstance()) refreshAllSkills.Raise();
}

void SkillsPopupController::OnEnable() {
  const std::pair<::Engine::Handle<::Engine::UIItem>*, void (SkillsPopupController::*)()> wiring[] = {
      {&buttonClose, &SkillsPopupController::InitiateHidePopup},
      {&buttonSkillTabPassive, &SkillsPopupController::SwitchTabToPassive},
      {&buttonSkillTabCharacters, &SkillsPopupController::SwitchTabToCharacters},
  };
  for (const auto& [button, method] : wiring)
    if (::Engine::UIItem* item = button->Get()) {
      // Removing first keeps a single handler per button even if enabling runs twice; a doubled
      // handler would answer one tap two times.
      item->OnClick.Remove(Action::Bind(this, method));
      item->OnClick.Add(Action::Bind(this, method));
    }
  // The play order is rebuilt from the template's list, so after enabling the effects start again
  // from the first one.
  queueParticlesUpgradeSkillPoint.assign(listParticlesUpgradeSkillPoint.begin(), listParticlesUpgradeSkillPoint.end());
}

void SkillsPopupController::OnDisable() {
  // Must name the same button and method pairs as OnEnable; a pair added there alone would stay
  // bound after disabling.
  for (auto [button, method] : {std::pair{&buttonClose, &SkillsPopupController::InitiateHidePopup},
                                std::pair{&buttonSkillTabPassive, &SkillsPopupController::SwitchTabToPassive},
                                std::pair{&buttonSkillTabCharacters, &SkillsPopupController::SwitchTabToCharacters}})
    if (::Engine::UIItem* item = button->Get()) item->OnClick.Remove(Action::Bind(this, method));
}

void SkillsPopupController::OnDestroy() { ReleaseInstance(); }

// ---- Opening ---------------------------------------------------------------------------------

void SkillsPopupController::Awake() {
  if (!popupController) popupController = GetComponent<PopupController>();
  // The length grows with the scaler to the power 1.5. A scaler of 1 gives 900, or 840 with the
  // notch taken off; a scaler of 0.81 gives 900 * 0.729 = 656.1.
  float visible = kScrollVisibleLength * std::pow(SharedManager::GetScreenScaler(), 1.5f);
  if (const SharedManager* shared = SharedManager::Instance(); shared && shared->isIphoneX)
    visible -= kNotchShortening;
  for (auto* area : {scrollableAreaPassive.Get(), scrollableAreaCharacters.Get()})
    if (area) area->SetVisibleAreaLength(visible);
}

void SkillsPopupController::Setup(bool useLastTab, SkillTab startingTab) {
  auto& save = VARNSaveLoadManager::Instance();
  // The defaults differ on purpose of meaning: 0 is already a usable passive skill, while -1 marks
  // that no hero skill was chosen yet and is replaced further down.
  int32_t passive = save.GetIntFromCore(kLastSelectedSkill, 0);
  const int32_t characters = save.GetIntFromCore(kLastSelectedSkillCharacters, -1);
  // The first three classes' special attacks were once stored here.
  if (passive >= 2 && passive <= 7) passive = static_cast<int32_t>(S::DamageBonus);
  lastSelectedSkillPassive = static_cast<S>(passive);
  lastSelectedSkillCharacters = static_cast<S>(characters);
  const EnumTutorialSkillsStep step = SkillsStep();
  // In these two tutorial steps the heroes' scroll area is disabled and a missing hero selection
  // stays at -1. Otherwise -1 becomes the warrior's first special attack, in memory; the save is
  // written when SetCurrentSelectedSkill runs.
  if (step == EnumTutorialSkillsStep::EnterToSkills || step == EnumTutorialSkillsStep::UpgradeSkill) {
    if (auto* heroes = scrollableAreaCharacters.Get()) heroes->SetEnabled(false);
  } else if (characters == -1) {
    lastSelectedSkillCharacters = S::SpecialAttack1Warrior;
  }
  OrderCharacterColumns();

  SkillTab tab = startingTab;
  if (useLastTab) {
    const int32_t stored = save.GetIntFromCore(kLastSkillTab, static_cast<int32_t>(SkillTab::Characters));
    // A stored 0 or 1 picks a tab and overrides startingTab. Another number gives Unselected, for
    // which no tab is set up and no tab button is painted.
    tab = stored == 0 ? SkillTab::Passive : stored == 1 ? SkillTab::Characters : SkillTab::Unselected;
  }
  currentSkillTab = tab;
  // Passes false because currentSkillTab already equals the tab here; as a switch, SetupTab would
  // return at once and leave the screen unfilled.
  if (tab != SkillTab::Unselected) SetupTab(tab, false);

  if (auto* popup = popupController.Get()) {
    popup->AfterAddBackButtonAction = Action::Bind(this, &SkillsPopupController::PushBackAction);
    UIBackgroundLight::DarkenWhileShown(*popup);
  }
  PaintTabButtons(currentSkillTab);
}

// The popup takes the action off the stack when it hides or goes.
void SkillsPopupController::PushBackAction() {
  PopupController::AddBackActionOf(popupController.Get(), Action::Bind(this, &SkillsPopupController::InitiateHidePopup));
}

void SkillsPopupController::OrderCharacterColumns() {
  // Slots are filled from the party first, then the unlocked classes, then the locked ones. With
  // 3, 2 and 4 classes, slots 0 to 2 take the party, 3 and 4 the unlocked and 5 to 8 the locked.
  const std::vector<EnumClass> queues[] = {CharactersManager::GetClassesInParty(),
                                           CharactersManager::GetClassesUnlocked(),
                                           CharactersManager::GetClassesLocked()};
  size_t next[3] = {0, 0, 0};
  for (const auto& slotHandle : characterSlots) {
    ::Engine::Transform* slot = slotHandle.Get();
    // The search restarts at the party for each slot and steps over queues that are empty or used
    // up.
    int queue = 0;
    while (queue < 3 && next[queue] >= queues[queue].size()) ++queue;
    // No classes are left, so the remaining slots keep what they hold.
    if (queue == 3) break;
    // The class is taken before slot and column are checked, so an unset handle uses up its turn
    // and the later heroes keep their places.
    const EnumClass hero = queues[queue][next[queue]++];
    if (::Engine::Transform* column = GetCharacterContent(static_cast<int32_t>(hero)); column && slot)
      SetCharacterInSlot(*slot, *column);
  }
}

::Engine::Transform* SkillsPopupController::GetCharacterContent(int32_t classIndex) const {
  switch (static_cast<EnumClass>(classIndex)) {
    case EnumClass::Spearman: return containerContentSpearman.Get();
    case EnumClass::Reaper: return containerContentReaper.Get();
    case EnumClass::Assassin: return containerContentAssassin.Get();
    case EnumClass::Archer: return containerContentArcher.Get();
    case EnumClass::Mage: return containerContentMage.Get();
    case EnumClass::Paladin: return containerContentPaladin.Get();
    case EnumClass::Shinobi: return containerContentShinobi.Get();
    // Values not listed above, an out-of-range index included, give the warrior's column.
    default: return containerContentWarrior.Get();
  }
}

void SkillsPopupController::SetCharacterInSlot(::Engine::Transform& slot, ::Engine::Transform& character) {
  character.SetParent(&slot, false);
  // Set after the parent changes, so the column sits at the new slot's origin whatever offset it
  // had before.
  character.SetLocalPosition({0, 0, 0});
}

// ---- Tabs ------------------------------------------------------------------------------------

void SkillsPopupController::SwitchTabToPassive() { SetupTab(SkillTab::Passive, true); }
void SkillsPopupController::SwitchTabToCharacters() { SetupTab(SkillTab::Characters, true); }

void SkillsPopupController::SetupTab(SkillTab tab, bool isSwitch) {
  // A tap on the tab already shown does nothing; the opening call passes false to get past this.
  if (isSwitch && tab == currentSkillTab) return;
  currentSkillTab = tab;
  VARNSaveLoadManager::Instance().SetIntFromCore(kLastSkillTab, static_cast<int32_t>(tab));
  const bool passive = tab == SkillTab::Passive;
  // The scroll position is reset on a tap between tabs, not on the first opening.
  if (isSwitch)
    if (SkillsPopupTweens* tweens = tweensController.Get())
      passive ? tweens->ResetPositionSkillTabPassive() : tweens->ResetPositionSkillTabCharacters();
  if (auto* area = scrollableAreaPassive.Get()) area->GetGameObject()->SetActive(passive);
  if (auto* area = scrollableAreaCharacters.Get()) area->GetGameObject()->SetActive(!passive);
  PaintTabButtons(tab);
  if (auto* label = labelResetSkills.Get()) label->SetText(passive ? "ID_RESET_SKILLS_PASSIVE" : "ID_RESET_SKILLS_ACTIVE");
  // Comes before the lookup below, so the tile matching the remembered skill has been told to
  // select itself by the time the selected tile is asked to fill the panel.
  SetupTiles(tab);
  if (UISkillController* selected = (passive ? currentlySelectedSkillPassive : currentlySelectedSkillCharacters).Get())
    selected->RefreshSkillDetail();
  ::Orvandel::Log::Info(fmt::format("Skills: tab {}, selected {}", TabName(tab), SkillName(GetCurrentlySelectedSkill())));
}

void SkillsPopupController::SetupTiles(SkillTab tab) {
  if (tab == SkillTab::Unselected) return;
  const bool passive = tab == SkillTab::Passive;
  auto& tiles = passive ? skillsPassive : skillsCharacters;
  // A reference, so setting it marks the member flag and the tab's tiles are prepared once however
  // often the player switches.
  bool& prepared = passive ? passiveSkillsSet : charactersSkillsSet;
  if (!prepared) {
    for (const auto& handle : tiles)
      if (UISkillController* tile = handle.Get()) tile->PrepareSkill();
    prepared = true;
  }
  const S selected = passive ? lastSelectedSkillPassive : lastSelectedSkillCharacters;
  // Looks through all the tiles without stopping at a match. If none carries the remembered skill,
  // no tile is told to select itself.
  for (const auto& handle : tiles)
    if (UISkillController* tile = handle.Get(); tile && tile->currentSkill == selected)
      tile->SelectSkillAfterTabChange();
}

void SkillsPopupController::PaintTabButtons(SkillTab tab) {
  if (tab == SkillTab::Unselected) return;
  // Both buttons are painted on each call, so the tab being left loses its selected look. Sprite
  // and label are checked separately and either may be unset.
  const auto paint = [this](::Engine::SlicedSprite* sprite, Label* label, bool selected) {
    if (sprite) sprite->SetSprite(selected ? "buttonSlicedRoundedOrange" : "buttonSlicedRoundedBlue");
    if (label) {
      label->SetColor(selected ? colorLabelTabSelectedMain : colorLabelTabUnselectedMain);
      label->SetOutlineColor(selected ? colorLabelTabSelectedOutline : colorLabelTabUnselectedOutline);
    }
  };
  paint(spriteButtonSkillTabPassive.Get(), labelSkillTabPassive.Get(), tab == SkillTab::Passive);
  paint(spriteButtonSkillTabCharacters.Get(), labelSkillTabCharacters.Get(), tab == SkillTab::Characters);
}

// ---- Selection and the panel -----------------------------------------------------------------

void SkillsPopupController::SetCurrentSelectedSkill(EnumSkills enumSkill) {
  auto& save = VARNSaveLoadManager::Instance();
  // Each tab has its own field and key, so choosing a hero's skill leaves the passive choice
  // alone. With no tab selected nothing is stored.
  if (currentSkillTab == SkillTab::Characters) {
    lastSelectedSkillCharacters = enumSkill;
    save.SetIntFromCore(kLastSelectedSkillCharacters, static_cast<int32_t>(enumSkill));
  } else if (currentSkillTab == SkillTab::Passive) {
    lastSelectedSkillPassive = enumSkill;
    save.SetIntFromCore(kLastSelectedSkill, static_cast<int32_t>(enumSkill));
  }
}

EnumSkills SkillsPopupController::GetCurrentlySelectedSkill() const {
  // Unselected reads as the passive selection here, although the setter above stores nothing for
  // it.
  return currentSkillTab == SkillTab::Characters ? lastSelectedSkillCharacters : lastSelectedSkillPassive;
}

void SkillsPopupController::SetupSkillDetail(int32_t currentSkillLevel, int32_t unlockThreshold, int32_t costLevel1,
                                             int32_t costLevel2, int32_t costLevel3, const std::string& skillName,
                                             const std::string& skillDescription, bool isOutside3lvlScope,
                                             bool allowInfinityLeveling) {
  // In this tutorial step the panel is also tweened in; the values are passed on to it in any
  // step.
  if (SkillsStep() == EnumTutorialSkillsStep::UpgradeSkill)
    if (SkillsPopupTweens* tweens = tweensController.Get()) tweens->ShowSkillDetails();
  if (SkillDetail* detail = skillDetail.Get())
    detail->SetupSkillDetails(currentSkillLevel, unlockThreshold, costLevel1, costLevel2, costLevel3, skillName,
                              skillDescription, isOutside3lvlScope, allowInfinityLeveling);
}

void SkillsPopupController::SetResetSkillButton() {
  if (SkillDetail* detail = skillDetail.Get()) detail->SetResetSkillButton();
}

void SkillsPopupController::PlayParticleUpgradeSkillPoint(::Engine::Vector3 particlePos) {
  // The effects take turns: with A, B and C queued, three upgrades play A, B and C and the fourth
  // returns to A, so quick upgrades can overlap.
  if (queueParticlesUpgradeSkillPoint.empty()) return;
  ::Engine::Handle<::Engine::ParticleSystem> next = queueParticlesUpgradeSkillPoint.front();
  // The handle was copied out first, because popping destroys the front element.
  queueParticlesUpgradeSkillPoint.pop_front();
  if (::Engine::ParticleSystem* particles = next.Get()) {
    particles->GetTransform()->SetPosition({particlePos.x, particlePos.y, kParticleZ});
    particles->Play();
  }
  // Returned even when its effect is gone, so the queue keeps its length.
  queueParticlesUpgradeSkillPoint.push_back(next);
}

EnumSkills SkillsPopupController::FirstSpecialAttackOfParty(EnumSkills fallback) {
  const std::vector<EnumClass> party = CharactersManager::GetClassesInParty();
  if (party.empty()) return fallback;
  const auto hero = static_cast<int32_t>(party.front());
  // Keeps an invalid class from reaching the lookup; like an empty party, it yields the caller's
  // fallback.
  if (hero < 0 || hero >= static_cast<int32_t>(EnumClass::Count)) return fallback;
  return UISkillCharacter::FirstSpecialAttack(party.front());
}

void SkillsPopupController::ResetSkill() {
  // The points go back first, then the selected tile is notified and the panel re-read, so both
  // work from the state after the reset.
  if (SkillsManager* manager = SkillsManager::Instance()) manager->ResetSkillPoints();
  refreshSelectedSkill.Raise();
  if (SkillDetail* detail = skillDetail.Get()) detail->RefreshSkillAfterUpgrade();
}

// ---- Closing ---------------------------------------------------------------------------------

void SkillsPopupController::InitiateHidePopup() {
  VARNBackButtonManager* back = VARNBackButtonManager::Instance();
  // The close button and the back action both arrive here, so one check covers them. Without a
  // manager the close goes ahead.
  if (back && back->isLocked()) return;
  // Without the one-shot exemption: nothing this close queues would spend it.
  closeLock_ = VARNBackButtonManager::Hold("popup Skills: closing");
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot("ShowPopup");
  // With no tween controller the popup hides at once, so the lock just taken still reaches the
  // step that releases it.
  if (SkillsPopupTweens* tweens = tweensController.Get())
    tweens->TweenScreen(ScreenTweens::EnumTweenDirection::Out, Action::Bind(this, &SkillsPopupController::HidePopup));
  else
    HidePopup();
}

void SkillsPopupController::HidePopup() {
  if (UIBackgroundLight* light = UIBackgroundLight::instance()) light->BackgroundOut();
  if (auto* popup = popupController.Get()) popup->Hide({}, true, ::Engine::Ease::InBack, 0.35f, false);
  if (MenuManager* menu = MenuManager::Instance()) menu->ToggleTopHUD(EnumTopHudState::VisibleFull);
  // The popup is destroyed as it hides, long before the hub is back: the
  // save and the unlock keep what they need without the screen.
  auto held = std::make_shared<::Engine::LockToken>(std::move(closeLock_));
  // The dirty flag is copied and the lock is shared by pointer, so copies of this action own one
  // token. Saving comes before the release, which keeps the lock held until the save call has
  // returned.
  Action afterHubIn([held, dirty = isDirty] {
    SaveCharacters(dirty);
    held->Release();
  });
  // Cleared once the action has its copy, so a later SaveCharacters call does not save the same
  // changes again.
  isDirty = false;
  // Without the hub's tweens the action runs immediately; skipping it would lose the save and
  // leave the token unreleased by this path.
  if (MainMenuTweens* hub = MainMenuTweens::instance())
    hub->TweenScreen(MainMenuTweens::EnumTweenDirection::In, afterHubIn);
  else
    afterHubIn();
}

void SkillsPopupController::SaveCharacters() {
  const bool dirty = isDirty;
  // The flag is used up before saving, so a second call without new changes just logs that the
  // party is unchanged.
  isDirty = false;
  SaveCharacters(dirty);
}

void SkillsPopupController::SaveCharacters(bool dirty) {
  SharedManager* shared = SharedManager::Instance();
  if (!dirty || !shared) {
    ::Orvandel::Log::Info("Skills: party unchanged");
    return;
  }
  const int32_t level = SharedManager::PlayerExperienceLevel();
  for (size_t slot = 0; slot < shared->PlayerUI.size(); ++slot) {
    IMenuHero* hero = shared->PlayerUI[slot].Get();
    if (!hero) continue;
    // Rebuilt before the hero is handed to the save below, so what is stored reflects the changed
    // skills. Empty slots were skipped above.
    hero->RebuildSkills();
    // The score goes once, with the last of the three.
    shared->SaveCurrentCharacterUnderSpecifiedID(*hero, level, slot == 2);
  }
  // Asked for once, after the loop has handed over all the heroes present.
  shared->TryExecuteCharacterSave();
  ::Orvandel::Log::Info("Skills: party saved");
}

}  // namespace Quenthal
