/*
 * Builds and runs a row of hero buttons that either shows the party for reordering or offers
 * candidates for one fight. Setup drives it: Preselect fixes the formation mode and first pick,
 * the hero list is chosen, buttons are made and placed, a challenge level may override the pick,
 * and then the buttons receive their heroes. partyMembers and availablePartyMembers run in
 * parallel, so one index must mean the same hero in both. Later picks and swaps arrive through
 * Select, Unselect and SetFormationOrder, which write the shared selection and the party slots,
 * while the save for a changed order waits for OnDisable.
 */
#include "screens/fight_entry/UIPartyFormationController.h"

#include <algorithm>
#include <array>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/TutorialProgress.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/Enemies.h"
#include "combat/records/PlayersDataController.h"
#include "config/EnumNames.h"
#include "config/PM_RemoteParameters.h"
#include "config/analytics/ExponeaManager.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "core/localization/LocalizedTextMesh.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIItem.h"
#include "screens/clans/ClanViewClanWarsController.h"
#include "screens/clans/ClanWarsCharacterSelectPopupController.h"
#include "screens/clans/ClanWarsEntryController.h"
#include "screens/events/EventCharacterSelectPopupController.h"
#include "screens/fight_entry/UIPartyFormationMember.h"
#include "screens/hub/MainMenuController.h"
#include "screens/modes/SurvivalCharacterSelectPopupController.h"
#include "screens/modes/WorldBossCharacterSelectPopupController.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/UITutorialElement.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Mode = EnumPartySelectionMode;
using Formation = EnumPartyFormationMode;
using Step = EnumTutorialFightAndInventoryStep;
using Handler = ::Engine::Delegate<void()>;

constexpr const char* kSurvivalLastHeroKey = "_SURVIVAL_TOWER_LAST_HERO";
constexpr float kSelectedRowZ = -5;

// The order an automatic first pick tries the heroes in.
constexpr std::array<EnumClass, 8> kPreferenceOrder = {EnumClass::WeaponShield, EnumClass::Spearman, EnumClass::Archer,
                                                       EnumClass::Assassin,     EnumClass::Mage,     EnumClass::Reaper,
                                                       EnumClass::Paladin,      EnumClass::Shinobi};

// The talisman's class to the class id it preselects; Count preselects none.
int32_t TalismanClassId(EnumClass selectedOnStart) {
  // Class ids do not follow the preference order above, so the mapping is spelled out; Spearman,
  // for instance, is 5 and Archer is 1.
  switch (selectedOnStart) {
    case EnumClass::WeaponShield: return 0;
    case EnumClass::Spearman: return 5;
    case EnumClass::Reaper: return 4;
    case EnumClass::Assassin: return 3;
    case EnumClass::Archer: return 1;
    case EnumClass::Mage: return 2;
    case EnumClass::Paladin: return 6;
    case EnumClass::Shinobi: return 7;
    case EnumClass::Count: return -1;
  }
  // Reached only by a value outside the enumerators, which then preselects class 0 rather than
  // none.
  return 0;
}

// Gives the enumerator's name, not a localized one; here it only feeds the analytics texts.
std::string ClassName(int32_t classId) {
  return std::string(EnumName(SharedManager::GetClassEnumFromClassId(classId)));
}

int32_t CurrentArenaLevel() {
  SharedManager* shared = SharedManager::Instance();
  return shared ? shared->CurrentArenaLevel() : 0;
}

// The party's class ids in slot order for the level being entered.
std::vector<int32_t> PartyList() {
  // Slot 1 comes first here. Setup reverses its own copy for display, so front() of this list and
  // back() of the displayed one are the same hero.
  GMCalculator::Enemies* enemies = GMCalculator::Enemies::Instance();
  return enemies ? enemies->GetPlayerClassList(CurrentArenaLevel()) : std::vector<int32_t>{};
}

// The first hero of the preference order that `fits`, as a class id; -1 for none.
template <class Fits>
int32_t FirstPreferred(Fits&& fits) {
  // The unlock test runs before `fits`, so callers' predicates need not repeat it. If only Archer
  // and Mage are unlocked and Archer does not fit, the result is Mage's id, 2.
  for (EnumClass hero : kPreferenceOrder)
    if (CharactersManager::CheckIfClassIsUnlocked(hero) && fits(hero)) return SharedManager::GetClassId(hero);
  return -1;
}

using Row = UIPartyFormationController;

void HideFormationHint() {
  if (auto* elements = UITutorialElementsManager::Instance())
    if (UITutorialElement* element = elements->containerFormation.Get()) element->GetGameObject()->SetActive(false);
  if (auto* mentor = MentorController::instance()) mentor->Hide();
}

template <class Picker>
void TellPicker(bool available) {
  // Without a live picker the result is dropped; the row itself still sets up.
  if (Picker* picker = Picker::instance()) picker->SetFightAvailability(available);
}

}  // namespace

bool UIPartyFormationController::IsPickerMode(SelectionMode selectionMode) {
  // These modes share the full roster list and the 92 spacing, and Preselect reports to a picker
  // in each; a new picker mode has to be added in all three places.
  return selectionMode == Mode::WorldBoss || selectionMode == Mode::Survival || selectionMode == Mode::ClanWars ||
         selectionMode == Mode::Event;
}

int32_t UIPartyFormationController::WorldBossFreeFights(EnumClass hero) {
  SharedManager* shared = SharedManager::Instance();
  // With no shared state every hero counts 0 fights, so the world boss preselection finds nobody
  // and reports the fight as unavailable.
  return shared ? shared->worldBossData.GetBossFreeFights(hero) : 0;
}

std::string UIPartyFormationController::CurrentClanWarsLine() {
  if (auto* picker = ClanWarsCharacterSelectPopupController::instance())
    if (ClanWarsEntryController* entry = picker->clanWarsEntryController.Get()) return entry->lineName;
  return {};
}

// ---- set-up -------------------------------------------------------------------------------

int32_t UIPartyFormationController::Preselect(SelectionMode selectionMode, EnumClass selectedOnStart) {
  switch (selectionMode) {
    case Mode::Default: {
      // Outside the one-hero tutorial stage this returns 0 with ArrangeOrder. That 0 is harmless
      // although it is a real class id, because Setup marks a button as picked only in SelectHero.
      const Step step = TutorialProgress::FightAndInventoryStep();
      currentFormationMode = Formation::ArrangeOrder;
      if (step == Step::Finished || step == Step::SeventhFight ||
          !PMBindings::PM_RemoteParameters::USE_ONLY_ONE_CHARACTER())
        return 0;
      const std::vector<int32_t> party = PartyList();
      if (party.empty()) return 0;
      // The hero of slot 1 is written to the shared selection at once, so the choice holds even if
      // the player taps nothing.
      SharedManager::SetcurrentSelectedPlayerInFormation(party.front());
      if (party.size() > 1) currentFormationMode = Formation::SelectHero;
      return party.front();
    }
    case Mode::Talisman: currentFormationMode = Formation::SelectHero; return TalismanClassId(selectedOnStart);
    case Mode::RealtimePvp:
      currentFormationMode = Formation::SelectHero;
      return SharedManager::GetCurrentlySelectedPvPClassIdCharacter();
    case Mode::WorldBoss: {
      currentFormationMode = Formation::SelectHero;
      const int32_t pick = FirstPreferred([](EnumClass hero) { return Row::WorldBossFreeFights(hero) > 0; });
      TellPicker<WorldBossCharacterSelectPopupController>(pick >= 0);
      return pick;
    }
    case Mode::Survival: {
      currentFormationMode = Formation::SelectHero;
      // A hero stored by another profile may be locked in this one: it only
      // counts while unlocked here.
      const int32_t stored = VARNSaveLoadManager::Instance().GetInt(kSurvivalLastHeroKey, -1);
      // The range test comes before the conversion to an enum, so a damaged or absent value (-1)
      // never reaches the lookup and falls through to the preference order.
      if (stored >= 0 && stored < static_cast<int32_t>(EnumClass::Count) &&
          CharactersManager::CheckIfClassIsUnlocked(SharedManager::GetClassEnumFromClassId(stored))) {
        TellPicker<SurvivalCharacterSelectPopupController>(true);
        return stored;
      }
      // Any unlocked hero will do here, so -1 comes back only when none of the preference order is
      // unlocked.
      const int32_t pick = FirstPreferred([](EnumClass) { return true; });
      TellPicker<SurvivalCharacterSelectPopupController>(pick >= 0);
      return pick;
    }
    case Mode::ClanWars: {
      currentFormationMode = Formation::SelectHero;
      const std::string line = CurrentClanWarsLine();
      const auto& lines = ClanViewClanWarsController::myHero;
      int32_t pick = -1;
      // The hero already assigned to this line wins if still unlocked. Otherwise the pick must not
      // stand on any line: with WeaponShield on one line and Spearman on another, the next
      // candidate is Archer. If all unlocked heroes are assigned, the pick is -1 and the fight is
      // unavailable.
      if (auto own = lines.find(line); own != lines.end() && CharactersManager::CheckIfClassIsUnlocked(own->second))
        pick = SharedManager::GetClassId(own->second);
      else
        pick = FirstPreferred([&](EnumClass hero) {
          return std::none_of(lines.begin(), lines.end(), [&](const auto& entry) { return entry.second == hero; });
        });
      TellPicker<ClanWarsCharacterSelectPopupController>(pick >= 0);
      return pick;
    }
    case Mode::Event: {
      currentFormationMode = Formation::SelectHero;
      const int32_t pick = FirstPreferred([](EnumClass) { return true; });
      TellPicker<EventCharacterSelectPopupController>(pick >= 0);
      return pick;
    }
  }
  return -1;
}

void UIPartyFormationController::Setup(SelectionMode selectionMode, GameType /*type*/, EnumClass selectedOnStart) {
  // Every button's portrait looks up its hero in the roster save.
  const PlayersDataController::OneRosterRead oneRead;
  // Stored before the layout because SetButtonPositions takes its spacing from this field, not
  // from an argument.
  currentSelectionMode = selectionMode;
  currentlySelectedPartyMember = nullptr;
  // Runs before the list is built, since it also sets currentFormationMode, which the code below
  // reads and may still override.
  int32_t preselected = Preselect(selectionMode, selectedOnStart);

  if (IsPickerMode(selectionMode)) {
    availablePartyMembers.assign(std::begin(kFullRosterRow), std::end(kFullRosterRow));
  } else {
    availablePartyMembers = PartyList();
  }
  // Taken once, before the buttons exist. The reversal below does not change it, and an empty
  // party gives 0 and a row without buttons.
  const int32_t count = static_cast<int32_t>(availablePartyMembers.size());
  InstantiatePartyMemberButtons(count);
  SetButtonPositions(false);
  // The party reads from its last slot on the left to slot 1 on the right.
  if (count == 2 || count == 3) std::reverse(availablePartyMembers.begin(), availablePartyMembers.end());

  // A challenge level lets the player pick one hero for it.
  if (selectionMode != Mode::ClanWars && CurrentFight::CurrentGameType == GameType::ArenaBattle &&
      TutorialProgress::FightAndInventoryStep() == Step::Finished) {
    // A missing table or level row leaves gameType at 0, and the checks below then keep what
    // Preselect chose.
    const GMCalculator::Enemies* enemies = GMCalculator::Enemies::Instance();
    const auto* row = enemies ? enemies->GetDifficultyDistribution(CurrentArenaLevel()) : nullptr;
    const int32_t gameType = row ? ::Engine::Mathf::ToInt(row->gameType) : 0;
    // count > 0 guards the back() call. After the reversal back() is the hero of slot 1, so a
    // party with slots 0, 5, 1 is displayed as 1, 5, 0 and preselects 0. A single hero leaves
    // nothing to choose and stays in ArrangeOrder.
    if (row && gameType != 0 && gameType != 5 && selectionMode != Mode::Talisman && count > 0) {
      currentFormationMode = count > 1 ? Formation::SelectHero : Formation::ArrangeOrder;
      preselected = availablePartyMembers.back();
      SharedManager::SetcurrentSelectedPlayerInFormation(preselected);
    }
  }

  // Stored only after the challenge override, so hosts read the final pick.
  preselectedClassId = preselected;
  // Bounded by the buttons really made, which can be fewer than count when a template copy fails.
  for (int32_t i = 0; i < MemberCount(); ++i) {
    UIPartyFormationMember* member = partyMembers[static_cast<size_t>(i)].Get();
    if (!member) continue;
    if (i >= count) {
      member->GetGameObject()->SetActive(false);
      continue;
    }
    const int32_t classId = availablePartyMembers[static_cast<size_t>(i)];
    // A preselected -1 matches no class id, so no button starts picked; in ArrangeOrder none does
    // either, whatever the preselection.
    const bool selectHero = currentFormationMode == Formation::SelectHero;
    member->Setup(i, classId, selectHero && classId == preselected);
  }
  // Last, because the title depends on the final formation mode.
  SetTitle();
}

void UIPartyFormationController::SetTitle() {
  auto* title = labelTitle.Get();
  if (!title) return;
  // The two settings measure choice differently: with the one-hero switch on, more than one
  // available class is needed; with it off, tutorial progress at or past SeventhFight is enough.
  // The latter relies on the order of the step enumerators.
  const bool oneHeroSwitch = PMBindings::PM_RemoteParameters::USE_ONLY_ONE_CHARACTER();
  const bool choice = oneHeroSwitch ? CharactersManager::GetAvailableClasses(false).size() > 1
                                    : TutorialProgress::FightAndInventoryStep() >= Step::SeventhFight;
  std::string key = "ID_YOUR_GLADIATOR";
  if (choice) key = currentFormationMode == Formation::SelectHero ? "ID_SELECT_YOUR_HERO" : "ID_ARRANGE_YOUR_TEAM";
  auto* locale = ::Orvandel::Core::Locale();
  // Without a localization service the raw key is shown.
  title->SetTextDirectly(locale ? locale->GetString(key) : key);
}

// ---- buttons and layout ---------------------------------------------------------------------

void UIPartyFormationController::InstantiatePartyMemberButtons(int32_t numberOfPartyMembers) {
  for (const auto& old : partyMembers) {
    if (UIPartyFormationMember* member = old.Get()) {
      // Destroying waits for the frame's end; until then the old button must neither show nor answer.
      member->GetGameObject()->SetActive(false);
      ::Engine::Object::Destroy(member->GetGameObject());
    }
  }
  // Emptied at once although the old objects live until the frame's end, because MemberCount and
  // the layout must count only the new buttons.
  partyMembers.clear();
  if (numberOfPartyMembers == -1) numberOfPartyMembers = static_cast<int32_t>(EnumClass::Count);
  ::Engine::Transform* parent = parentPartyMemberButtons ? parentPartyMemberButtons.Get() : GetTransform();
  for (int32_t i = 0; i < numberOfPartyMembers; ++i) {
    ::Engine::GameObject* copy = ::Engine::Templates::Instantiate(templatePartyMemberButton, parent);
    // A failed copy ends the build and keeps the buttons made so far, leaving the row shorter than
    // the hero list.
    if (!copy) return;
    copy->SetName("Button - Character - " + std::to_string(i));
    auto* member = copy->GetComponent<UIPartyFormationMember>();
    if (!member) {
      ::Engine::Debug::LogError("UIPartyFormationController: the member template \"" + templatePartyMemberButton + "\" has no UIPartyFormationMember");
      ::Engine::Object::Destroy(copy);
      return;
    }
    // The link back to the row is set before activation, so code that runs on activation can
    // already use it.
    member->partyFormationController = this;
    copy->SetActive(true);
    partyMembers.emplace_back(member);
  }
}

float UIPartyFormationController::ButtonSpacing(SelectionMode selectionMode) {
  // No default case, so a compiler with switch warnings can point out a newly added mode; the
  // return after it covers values outside the enum.
  switch (selectionMode) {
    case Mode::Talisman: return 78;
    case Mode::WorldBoss:
    case Mode::Survival:
    case Mode::ClanWars:
    case Mode::Event: return 92;
    case Mode::Default:
    case Mode::RealtimePvp: return 99;
  }
  return 99;
}

float UIPartyFormationController::ButtonX(int32_t index, int32_t count, float spacing) {
  if (count <= 0) return 0;
  // An odd count puts the middle button on 0: three buttons at 99 stand at -99, 0 and 99.
  if (count % 2 == 1) return static_cast<float>(index - (count - 1) / 2) * spacing;
  const int32_t half = count / 2;
  // An even count leaves the centre free, with the two inner buttons half a spacing from it. Eight
  // buttons at 92 run from -(46 + 3 * 92) = -322 through -46 and 46 to 322.
  if (index < half) return -(spacing / 2 + static_cast<float>(half - 1 - index) * spacing);
  return spacing / 2 + static_cast<float>(index - half) * spacing;
}

void UIPartyFormationController::SetButtonPositions(bool refreshPosTweening) {
  const float spacing = ButtonSpacing(currentSelectionMode);
  // Centred on the buttons that exist, so a row cut short by a failed copy is still symmetrical.
  for (int32_t i = 0; i < MemberCount(); ++i) SetButtonPosition(refreshPosTweening, i, ButtonX(i, MemberCount(), spacing));
}

void UIPartyFormationController::SetButtonPosition(bool useTween, int32_t index, float finalPosition) {
  if (index < 0 || index >= MemberCount()) return;
  UIPartyFormationMember* member = partyMembers[static_cast<size_t>(index)].Get();
  if (!member) return;
  ::Engine::Transform* t = member->GetTransform();
  // Setup takes this direct path, so fresh buttons appear in place instead of sliding in from the
  // template's position.
  if (!useTween) {
    ::Engine::SetLocalX(t, finalPosition);
    return;
  }
  ::Engine::Tweens::LocalMoveX(t, finalPosition, UIConstants::tweenTimeIn)
      .SetEase(UIConstants::tweenEaseIn)
      .SetTarget(t);
}

// ---- picks and swaps ------------------------------------------------------------------------

void UIPartyFormationController::SetFormationOrder(int32_t a, int32_t b) {
  const int32_t n = MemberCount();
  // Labels count from 1 at the right end while indexes count from 0 at the left. With three
  // buttons label 1 is index 2 and label 3 is index 0; label 0 gives 3 and label 4 gives -1, both
  // rejected below.
  const int32_t i = n - a, j = n - b;
  auto& list = availablePartyMembers;
  if (i < 0 || j < 0 || i >= n || j >= n || i >= static_cast<int32_t>(list.size()) ||
      j >= static_cast<int32_t>(list.size())) {
    ::Engine::Debug::LogError("UIPartyFormationController.SetFormationOrder: order labels " + std::to_string(a) + " and " + std::to_string(b) + " are outside the row");
    return;
  }
  // Both vectors swap together to stay parallel. No button is moved on screen here.
  std::swap(partyMembers[static_cast<size_t>(i)], partyMembers[static_cast<size_t>(j)]);
  std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
  charactersOrderChanged = true;

  std::string formation;
  // The list is displayed in reverse slot order, so the last entry goes to slot 1. A displayed 1,
  // 5, 0 stores 0 first, 5 second and 1 third.
  if (list.size() == 2) {
    CharactersManager::SetfirstCharacterID(list[1]);
    CharactersManager::SetsecondCharacterID(list[0]);
    formation = "1-" + ClassName(list[1]) + " 2-" + ClassName(list[0]);
  } else if (list.size() == 3) {
    CharactersManager::SetfirstCharacterID(list[2]);
    CharactersManager::SetsecondCharacterID(list[1]);
    CharactersManager::SetthirdCharacterID(list[0]);
    formation = "1-" + ClassName(list[2]) + " 2-" + ClassName(list[1]) + " 3-" + ClassName(list[0]);
  }
  if (MainMenuController* menu = MainMenuController::instance()) menu->ShowCharacterNewItemBadges();
  if (list.size() >= 2)
    if (ExponeaManager* analytics = ExponeaManager::Instance()) {
      // Read after the swap, so index j now holds the hero that carried label a. With labels 1 and
      // 3 of three, that is the hero moved from index 2 to index 0, and its power is the one
      // reported.
      const int32_t now = list[static_cast<size_t>(j)];
      analytics->OnCharSwitch("party_formation", ClassName(now), ClassName(list[static_cast<size_t>(i)]),
                              PlayersDataController::GetPower(SharedManager::GetClassEnumFromClassId(now)), 0, 0,
                              formation);
    }
}

void UIPartyFormationController::Select(UIPartyFormationMember* selectedPartyMember) {
  if (!selectedPartyMember) return;
  if (currentSelectionMode == Mode::Talisman) {
    currentlySelectedPartyMember = selectedPartyMember;
    SharedManager::SetcurrentSelectedPlayerInFormation(selectedPartyMember->currentClassId);
  } else {
    if (TutorialProgress::FightAndInventoryStep() == Step::SeventhFight) HideFormationHint();
    // Stored at each pick so that Preselect can offer the same hero the next time the row is set
    // up for this mode.
    if (currentSelectionMode == Mode::Survival)
      VARNSaveLoadManager::Instance().SetInt(kSurvivalLastHeroKey, selectedPartyMember->currentClassId);
    currentlySelectedPartyMember = selectedPartyMember;
    // A clan wars pick stays inside the row; the shared selection used by the other modes must not
    // change with it.
    if (currentSelectionMode != Mode::ClanWars)
      SharedManager::SetcurrentSelectedPlayerInFormation(selectedPartyMember->currentClassId);
  }
  // Shifts the whole row in depth while a hero waits for its swap partner; CancelSwap puts it back
  // to 0.
  if (currentFormationMode == Formation::ArrangeOrder) ::Engine::SetLocalZ(GetTransform(), kSelectedRowZ);
}

void UIPartyFormationController::Unselect() {
  currentlySelectedPartyMember = nullptr;
  // -1 stands for no hero. Clan wars is left out here just as in Select, which never wrote its
  // pick there.
  if (currentSelectionMode != Mode::ClanWars) SharedManager::SetcurrentSelectedPlayerInFormation(-1);
}

void UIPartyFormationController::CancelSwap() {
  // Members already idle are skipped, so only buttons taking part in the swap are told to return.
  for (const auto& handle : partyMembers)
    if (UIPartyFormationMember* member = handle.Get())
      if (member->currentSlotState != EnumPartySlotState::Idle) member->ReturnToIdle();
  currentlySelectedPartyMember = nullptr;
  DisableButtonCancelSwap();
  ::Engine::SetLocalZ(GetTransform(), 0);
}

void UIPartyFormationController::EnableButtonCancelSwap() {
  if (auto* button = buttonCancelSwap.Get()) button->GetGameObject()->SetActive(true);
}

void UIPartyFormationController::DisableButtonCancelSwap() {
  if (auto* button = buttonCancelSwap.Get()) button->GetGameObject()->SetActive(false);
}

// ---- life cycle -------------------------------------------------------------------------------

void UIPartyFormationController::OnEnable() {
  // Paired with the removal in OnDisable; without that, each reactivation would add another
  // CancelSwap call per tap.
  if (auto* button = buttonCancelSwap.Get()) button->OnClick += Handler::Bind(this, &UIPartyFormationController::CancelSwap);
  DisableButtonCancelSwap();
  charactersOrderChanged = false;
}

void UIPartyFormationController::OnDisable() {
  if (auto* button = buttonCancelSwap.Get()) button->OnClick -= Handler::Bind(this, &UIPartyFormationController::CancelSwap);
  // The slots were written at each swap; one cloud save keeps them all.
  if (charactersOrderChanged) {
    // Cleared before saving, so going inactive again without a new swap does not save twice.
    charactersOrderChanged = false;
    VARNSaveLoadManager::Instance().Save();
  }
}

}  // namespace Quenthal
