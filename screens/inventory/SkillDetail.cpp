/*
 * Runs the detail panel of one skill: it shows the skill's level, bonus and next cost, buys levels
 * with skill points and resets a whole tab's points. SetupSkillDetails() stores the skill, level
 * and threshold that the other methods read, so it comes before any purchase. A click goes through
 * TryToUpgradeSkill(), which checks, to UpgradeSkill(), which buys and then has the panel redrawn
 * from the manager's records; holding the button repeats that path from a coroutine. Resets that
 * cost diamonds pass through a confirmation popup whose callback checks the balance again before
 * it changes anything.
 */
#include "screens/inventory/SkillDetail.h"

#include <fmt/format.h>

#include <optional>

#include "app/popups/VARNPopupManager.h"
#include "balance/calculator/Skills.h"
#include "balance/skills/SkillsManager.h"
#include "balance/utils/GameUtils.h"
#include "config/EnumNames.h"
#include "config/analytics/ExponeaManager.h"
#include "config/tuning/ShopTunables.h"
#include "core/localization/LocalizedTextMesh.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/hub/InternetReachabilityManager.h"
#include "screens/inventory/SkillsPopupController.h"
#include "screens/inventory/UISkillGroupSeparator.h"
#include "screens/inventory/UISkillPoints.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialElement.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using GMCalculator::Skills;
using S = EnumSkills;
using Action = ::Engine::Delegate<void()>;
namespace Tuning = PMBindings::Tuning;

// Handed to SetDiamonds() by both paid resets, so the two spendings carry the same source name.
constexpr const char* kResetSource = "SkillsReset";

// A null object is skipped, so callers can pass parts straight from a handle without checking them
// first.
void SetShown(::Engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
template <class T>
void SetShown(const ::Engine::Handle<T>& component, bool shown) {
  if (T* c = component.Get()) c->GetGameObject()->SetActive(shown);
}

void SetText(const ::Engine::Handle<SkillDetail::Label>& label, const std::string& text) {
  if (auto* l = label.Get()) l->SetTextDirectly(text);
}

void ShowInformation(const char* title, const char* body) {
  if (auto* popups = VARNPopupManager::Instance())
    popups->ShowInformationPopup(VARNPopupManager::Localized(title), VARNPopupManager::Localized(body),
                                 VARNPopupManager::Localized("ID_OK"));
}

// Offline play has no server to refuse, so it counts as connected; without a
// monitor nothing says the device is offline.
bool Connected() {
  // Tested before the monitor, so offline mode passes whatever the monitor reports.
  if (SharedManager::IsOfflineGameMode) return true;
  const InternetReachabilityManager* monitor = InternetReachabilityManager::Instance();
  return !monitor || monitor->connectedToInternet();
}

bool IsOneOf(S skill, std::initializer_list<S> skills) {
  for (S s : skills)
    if (s == skill) return true;
  return false;
}

// Bonuses shown as plain numbers on the passive tab.
bool PlainPassiveBonus(S skill) {
  return IsOneOf(skill, {S::DamageBonus, S::HealthPointsBonus, S::BigChestsChance, S::NormalChestOpenTimeReduction,
                         S::BigChestOpenTimeReduction, S::ExtraTokens, S::ExtraRefillTokens, S::EventDMG, S::EventHP});
}
// Bonuses kept in hundredths of a percent.
bool HundredthsBonus(S skill) {
  return IsOneOf(skill, {S::DamageReduction, S::DodgeChance, S::ImmobilityTimeReduction, S::GoodSmelter,
                         S::DamageBonusEnchants, S::UpgradeCostReduction});
}

// The lists only point at their elements. Those arrays live as long as kTiers because the rows are
// brace-initialised in a namespace-scope array; a row filled by assignment from a temporary list
// would be left pointing at dead storage.
struct TierRow {
  int32_t tier;
  std::initializer_list<S> skills;
};
// SkillTier() takes the first row that holds the skill, so a skill belongs in one row only. A
// skill in no row counts as tier 1, so a new skill of a higher tier has to be added here.
const TierRow kTiers[] = {
    {1, {S::DamageBonus, S::HealthPointsBonus, S::SpecialAttack1Warrior, S::SpecialAttack1Archer, S::SpecialAttack1Mage,
         S::SpecialAttack1Assassin, S::SpecialAttack1Reaper, S::SpecialAttack1Spearman, S::SpecialAttack1Paladin,
         S::SpecialAttack1Shinobi}},
    {2, {S::SpecialAttack2Warrior, S::SpecialAttack2Archer, S::SpecialAttack2Mage, S::SpecialAttack2Assassin,
         S::SpecialAttack2Reaper, S::SpecialAttack2Spearman, S::SpecialAttack2Paladin, S::SpecialAttack2Shinobi,
         S::BigChestsChance}},
    {3, {S::HealthPointsRegen, S::LifeSteal, S::Slow, S::NormalChestOpenTimeReduction}},
    {4, {S::CooldownReduction, S::Bleeding, S::MovementSpeed, S::BigChestOpenTimeReduction}},
    {5, {S::StunChance, S::AttackSpeed, S::GoodSeller, S::ChanceForUniqueItems}},
    {6, {S::PercentageDamageBonus, S::PercentageHealthPointsBonus, S::DamageReduction, S::DodgeChance,
         S::ImmobilityTimeReduction, S::GoodSmelter, S::DamageBonusEnchants}},
    {7, {S::UpgradeCostReduction, S::ExtraTokens, S::ExtraRefillTokens, S::EventDMG, S::EventHP}},
};

// Valid values run from 0 to Count - 1; Count itself is refused. Code that asks Skills for limits
// or bonuses depends on this check.
bool ValidSkill(S skill) {
  return static_cast<int32_t>(skill) >= 0 && static_cast<int32_t>(skill) < static_cast<int32_t>(S::Count);
}

// A value outside the enum is written as its number, which keeps the error log useful for exactly
// the values that have no name.
std::string SkillName(S skill) {
  return ValidSkill(skill) ? std::string(EnumName(skill)) : std::to_string(static_cast<int32_t>(skill));
}

}  // namespace

// ---- Formats and tables --------------------------------------------------------------------

std::string SkillDetail::FormatBonus(EnumSkills skill, int32_t bonus, EnumSkillTab tab) {
  // The tab is tested before the skill, so on the Characters tab every bonus is a bare number.
  // Elsewhere a bonus of 1250 for DodgeChance becomes 1250 * 0.01 = 12.5 and prints as "12.50%",
  // 15 for LifeSteal prints as "15%", and 15 for DamageBonus stays "15".
  if (tab == EnumSkillTab::Characters || PlainPassiveBonus(skill)) return std::to_string(bonus);
  // The invariant culture: a decimal point whatever the language.
  if (HundredthsBonus(skill)) return ::Engine::FormatDouble(bonus * 0.01, "F2") + "%";
  return std::to_string(bonus) + "%";
}

int32_t SkillDetail::SkillTier(EnumSkills skill) {
  for (const TierRow& row : kTiers)
    if (IsOneOf(skill, row.skills)) return row.tier;
  return 1;
}

// ---- Life cycle ------------------------------------------------------------------------------

void SkillDetail::OnEnable() { Bind(true); }
// Unsubscribes the buttons and ends a running hold: the flag is what IncreaseRoutine() tests
// between its steps.
void SkillDetail::OnDisable() {
  Bind(false);
  // A release never comes to a button that went away mid-hold.
  breakCounter = true;
}

// Removes first in both directions, so calling it twice with true still leaves one subscription
// per event and a click does not buy twice. The removal has to come before the fields are bound
// anew, since the stored delegates are the ones that were added.
void SkillDetail::Bind(bool bind) {
  ::Engine::UIItem* upgrade = buttonUpgradeSkill.Get();
  ::Engine::UIItem* reset = buttonResetSkills.Get();
  if (upgrade) {
    upgrade->OnClick.Remove(onUpgradeClick_);
    upgrade->OnDown.Remove(onUpgradePress_);
    upgrade->OnRelease.Remove(onUpgradeRelease_);
  }
  if (reset) reset->OnClick.Remove(onResetClick_);
  if (!bind) return;
  onUpgradeClick_ = Action::Bind(this, &SkillDetail::TryToUpgradeSkill);
  onUpgradePress_ = Action::Bind(this, &SkillDetail::StartIncrease);
  onUpgradeRelease_ = Action::Bind(this, &SkillDetail::StopIncrease);
  onResetClick_ = Action::Bind(this, &SkillDetail::ResetAllSkills);
  if (upgrade) {
    upgrade->OnClick.Add(onUpgradeClick_);
    upgrade->OnDown.Add(onUpgradePress_);
    upgrade->OnRelease.Add(onUpgradeRelease_);
  }
  if (reset) reset->OnClick.Add(onResetClick_);
}

// ---- Reads -----------------------------------------------------------------------------------

EnumSkillTab SkillDetail::Tab() const {
  // Without a screen the tab is Unselected, which means no passive lock, no change to the reset
  // button and no reset.
  const SkillsPopupController* screen = skillsPopupController.Get();
  return screen ? screen->currentSkillTab : EnumSkillTab::Unselected;
}

// An invalid skill or a missing Skills instance gives 0. Level 0 is then not below the limit, so
// the panel treats the skill as fully levelled and offers no upgrade.
int32_t SkillDetail::Limit() const {
  const Skills* skills = Skills::Instance();
  return skills && ValidSkill(currentSkill) ? skills->GetSkillLevelLimit(currentSkill) : 0;
}

// Price of the level after the current one, so it is meaningful only below Limit(). Without a
// manager it is 0, which reads as affordable; UpgradeSkill() then stops at its own manager check.
int32_t SkillDetail::NextCost() const {
  const SkillsManager* manager = SkillsManager::Instance();
  return manager ? manager->GetSkillPointsCost(currentSkill, currentSkillLevel + 1) : 0;
}

// ---- Showing a skill -------------------------------------------------------------------------

void SkillDetail::SetupSkillDetails(int32_t level, int32_t threshold, int32_t costLevel1, int32_t costLevel2,
                                    int32_t costLevel3, const std::string& skillName,
                                    const std::string& skillDescription, bool /*isOutside3lvlScope*/,
                                    bool infinityLeveling) {
  // The screen's selection decides which skill is shown; currentSkill is only the fallback when
  // there is no screen. An invalid selection returns before any field changes, so the panel keeps
  // the previous skill whole.
  const SkillsPopupController* screen = skillsPopupController.Get();
  const EnumSkills shown = screen ? screen->GetCurrentlySelectedSkill() : currentSkill;
  if (!ValidSkill(shown)) {
    ::Orvandel::Log::Error("SkillDetail: the screen's selected skill " + SkillName(shown) + " is no skill.");
    return;
  }
  // These four fields are stored before the first helper runs: Limit() and NextCost() read the
  // skill and level, SetSkillState() the threshold and SetSkillLevel() the infinity flag.
  currentSkill = shown;
  currentSkillLevel = level;
  unlockThreshold = threshold;
  allowInfinityLeveling = infinityLeveling;
  SetText(labelAvailableSkillPoints, std::to_string(SharedManager::skillPoints()));
  if (UISkillPoints* points = skillPoints.Get()) points->SetSkillCostPerLevel(costLevel1, costLevel2, costLevel3);
  if (Label* description = labelSkillDescription.Get()) description->SetText(skillDescription);
  if (Label* name = labelSkillName.Get()) name->SetText(skillName);
  SetSkillState();
  SetSkillLevel(currentSkillLevel, false, false);
  SetSkillBonus();
  SetSkillIcon();
  SetResetSkillButton();
  // One test drives both looks. With a limit of 3, level 2 shows the button and its cost, while
  // level 3 hides them and shows the maximum label; cost and button state are skipped there
  // because no next level exists to price.
  const bool belowLimit = currentSkillLevel < Limit();
  if (belowLimit) {
    SetSkillCost();
    SetUpgradeButtonStatus();
  }
  ShowUpgradeControls(belowLimit);
  SetShown(labelMaxSkillLevel, !belowLimit);
}

void SkillDetail::ShowUpgradeControls(bool shown) {
  SetShown(buttonUpgradeSkill, shown);
  SetShown(containerUpgradeCost.Get(), shown);
}

// Only the Passive tab can lock a skill, and the threshold itself is enough: with a threshold of
// 10, 9 spent points leave it Locked and 10 unlock it. A missing manager counts as 0 points spent.
void SkillDetail::SetSkillState() {
  const SkillsManager* manager = SkillsManager::Instance();
  const int32_t spent = manager ? manager->GetSkillPointsSpentPassive() : 0;
  currentSkillState =
      Tab() == EnumSkillTab::Passive && spent < unlockThreshold ? EnumSkillState::Locked : EnumSkillState::Unlocked;
}

void SkillDetail::SetSkillLevel(int32_t level, bool isAfterUpgrade, bool isSkillDetail) {
  const std::string levelText = VARNPopupManager::Localized("ID_LVL") + " " + std::to_string(level);
  const int32_t limit = Limit();
  // The flag only changes how the level is drawn, as text instead of points. Limit() still decides
  // when upgrading ends.
  if (allowInfinityLeveling) {
    SetText(labelSkillLevel, levelText);
    SetShown(labelSkillLevel, true);
    SetShown(skillPoints, false);
    return;
  }
  // Up to three levels are drawn by the skillPoints element, longer skills as text. A limit of 3
  // shows the points, a limit of 4 the label.
  const bool longLevelled = limit > 3;
  SetShown(skillPoints, !longLevelled);
  if (labelSkillLevel) {
    SetShown(labelSkillLevel, longLevelled);
    if (longLevelled) SetText(labelSkillLevel, levelText);
  }
  if (UISkillPoints* points = skillPoints.Get()) points->SetSkillLevel(level, limit, isAfterUpgrade, isSkillDetail);
}

void SkillDetail::SetSkillBonus() {
  const Skills* skills = Skills::Instance();
  if (!skills) return;
  const int32_t level = currentSkillLevel;
  const int32_t limit = Limit();
  const EnumSkillTab tab = Tab();
  Label* now = labelSkillBonusCurrentLevel.Get();
  Label* next = labelSkillBonusNextLevel.Get();
  // Below the limit the current and next bonus stand mirrored around the centre with the arrow
  // shown. With a limit of 3, level 2 shows the bonuses of levels 2 and 3. The test also keeps
  // level + 1 within the limit.
  if (level >= 0 && level < limit) {
    if (now) {
      now->SetTextDirectly(FormatBonus(currentSkill, skills->GetSkillBonusByLevel(currentSkill, level), tab));
      now->GetTransform()->SetLocalPosition({-BonusTextOffsetX, 0, BonusTextZ});
      now->GetGameObject()->SetActive(true);
    }
    if (next) {
      next->SetTextDirectly(FormatBonus(currentSkill, skills->GetSkillBonusByLevel(currentSkill, level + 1), tab));
      next->GetTransform()->SetLocalPosition({BonusTextOffsetX, 0, BonusTextZ});
      next->GetGameObject()->SetActive(true);
    }
    // At the limit there is nothing to compare with, so the current bonus moves to the centre and
    // the next bonus and arrow are hidden. A level below 0 or above the limit matches neither
    // branch and leaves the labels as they were.
    SetShown(spriteBonusDifferenceArrow.Get(), true);
  } else if (level == limit) {
    if (now) {
      now->SetTextDirectly(FormatBonus(currentSkill, skills->GetSkillBonusByLevel(currentSkill, level), tab));
      now->GetTransform()->SetLocalPosition({0, 0, BonusTextZ});
      now->GetGameObject()->SetActive(true);
    }
    SetShown(labelSkillBonusNextLevel, false);
    SetShown(spriteBonusDifferenceArrow.Get(), false);
  }
}

void SkillDetail::SetSkillIcon() { UISkillController::ApplySkillIcon(spriteSkillIcon.Get(), currentSkill, false); }

void SkillDetail::SetResetSkillButton() {
  const SkillsManager* manager = SkillsManager::Instance();
  if (!manager) return;
  // The button appears only when the open tab has points to give back, each tab looking at its own
  // total. With no tab selected it keeps its state.
  switch (Tab()) {
    case EnumSkillTab::Passive: SetShown(buttonResetSkills, manager->GetSkillPointsSpentPassive() > 0); break;
    case EnumSkillTab::Characters: SetShown(buttonResetSkills, manager->GetSkillPointsSpentActive() > 0); break;
    case EnumSkillTab::Unselected: break;
  }
}

void SkillDetail::SetSkillCost() {
  // The same test as level < Limit(), so NextCost() is asked only for a level that can be bought.
  const bool shown = currentSkillLevel <= Limit() - 1;
  if (shown) SetText(labelSkillCostNextLevel, std::to_string(NextCost()));
  SetShown(labelSkillCostNextLevel, shown);
}

// Swaps two looks of the button and does not block it: the click still reaches
// TryToUpgradeSkill(), which answers a shortage of points with a popup.
void SkillDetail::SetUpgradeButtonStatus() {
  const bool affordable = SharedManager::skillPoints() >= NextCost();
  SetShown(updateButtonEnabled.Get(), affordable);
  SetShown(updateButtonDisabled.Get(), !affordable);
}

// ---- Upgrading -------------------------------------------------------------------------------

void SkillDetail::TryToUpgradeSkill() {
  // The checks run in a fixed order: connection, lock, level limit, points. A locked skill ends
  // silently, while the limit and a shortage of points each have their own popup.
  if (!Connected()) {
    SharedManager::ShowNoInternetPopup();
    return;
  }
  if (currentSkillState != EnumSkillState::Unlocked) return;
  if (currentSkillLevel < Limit()) {
    if (SharedManager::skillPoints() >= NextCost())
      UpgradeSkill();
    else
      ShowInformation("ID_NO_SKILL_POINTS_AVAILABLE_TITLE", "ID_NO_SKILL_POINTS_AVAILABLE_BODY");
    return;
  }
  ShowInformation("ID_MAX_SKILL_LEVEL_REACHED_TITLE", "ID_MAX_SKILL_LEVEL_REACHED_BODY");
}

// Fills the texts that UpgradeSkill() sends to analytics. Every field is set back to zero first,
// so values of the previously upgraded skill never leak into this event, and an early return
// leaves zeros and tier 1.
void SkillDetail::SetDiffParameters(EnumSkills skillID, int32_t oldLvl, int32_t newLvl) {
  dmg_value_diff = hp_value_diff = "0";
  regen_value_diff = movement_speed_value_diff = slow_value_diff = cd_red_value_diff = stun_value_diff =
      vamp_value_diff = bleed_value_diff = att_speed_value_diff = "0%";
  tierSkill = 1;
  const Skills* skills = Skills::Instance();
  // Requiring oldLvl below the limit means that newLvl, which the caller passes as oldLvl + 1,
  // does not exceed it.
  if (!skills || !ValidSkill(skillID) || oldLvl < 0 || oldLvl >= skills->GetSkillLevelLimit(skillID)) return;
  // The increase between the two levels, not the new total: bonuses of 10 and 15 give "5" for
  // DamageBonus and "5%" for PercentageDamageBonus, both in dmg_value_diff.
  const int32_t d = skills->GetSkillBonusByLevel(skillID, newLvl) - skills->GetSkillBonusByLevel(skillID, oldLvl);
  const bool plain = SkillsManager::CheckForCharacterSkill(skillID) ||
                     IsOneOf(skillID, {S::DamageBonus, S::HealthPointsBonus, S::BigChestsChance,
                                       S::NormalChestOpenTimeReduction, S::BigChestOpenTimeReduction});
  const std::string text = std::to_string(d) + (plain ? "" : "%");
  switch (skillID) {
    case S::DamageBonus:
    case S::PercentageDamageBonus: dmg_value_diff = text; break;
    case S::HealthPointsBonus:
    case S::PercentageHealthPointsBonus: hp_value_diff = text; break;
    case S::HealthPointsRegen: regen_value_diff = text; break;
    case S::LifeSteal: vamp_value_diff = text; break;
    case S::Slow: slow_value_diff = text; break;
    case S::CooldownReduction: cd_red_value_diff = text; break;
    case S::Bleeding: bleed_value_diff = text; break;
    case S::MovementSpeed: movement_speed_value_diff = text; break;
    case S::StunChance: stun_value_diff = text; break;
    case S::AttackSpeed: att_speed_value_diff = text; break;
    // Skills without a field of their own, such as DodgeChance, report zeros everywhere but still
    // get their tier below.
    default: break;
  }
  tierSkill = SkillTier(skillID);
}

// Expects the checks of TryToUpgradeSkill() to have passed; it tests neither points nor limit
// itself. Skill, old level and cost are copied up front because the refresh at the end overwrites
// currentSkillLevel, which NextCost() depends on.
void SkillDetail::UpgradeSkill() {
  SkillsManager* manager = SkillsManager::Instance();
  if (!manager) return;
  const EnumSkills skill = currentSkill;
  const int32_t oldLevel = currentSkillLevel;
  const int32_t cost = manager->GetSkillPointsCost(skill, oldLevel + 1);
  SetDiffParameters(skill, oldLevel, oldLevel + 1);
  if (ExponeaManager* analytics = ExponeaManager::Instance())
    analytics->OnUpgrade("Skill", std::string(EnumName(skill)), tierSkill, std::nullopt, std::nullopt, std::nullopt,
                         oldLevel + 1, cost, 0, 0, 0, dmg_value_diff, hp_value_diff, regen_value_diff,
                         movement_speed_value_diff, slow_value_diff, cd_red_value_diff, stun_value_diff,
                         vamp_value_diff, bleed_value_diff, att_speed_value_diff);
  TutorialManager* tutorial = TutorialManager::Instance();
  // The purchase is what the tutorial waited for: the step is finished, the highlighted elements
  // and the mentor go away, and the hero list can be scrolled again.
  if (tutorial && tutorial->currentTutorialSkillsStep == EnumTutorialSkillsStep::UpgradeSkill) {
    tutorial->SetTutorialSkillsStep(EnumTutorialSkillsStep::Finished);
    if (const UITutorialElementsManager* elements = UITutorialElementsManager::Instance()) {
      if (UITutorialElement* upgrade = elements->buttonUpgradeSkill.Get()) upgrade->Deactivate();
      for (const auto* slot : {&elements->buttonSkill1, &elements->buttonSkill2, &elements->buttonSkill3,
                               &elements->buttonSkill4, &elements->buttonSkill5})
        if (UITutorialElement* element = slot->Get(); element && element->isActive) element->Deactivate();
    }
    if (MentorController* mentor = MentorController::Instance()) mentor->Hide();
    if (SkillsPopupController* screen = skillsPopupController.Get())
      if (::Engine::UIScrollArea* heroes = screen->scrollableAreaCharacters.Get()) heroes->SetEnabled(true);
  }
  // The refreshes below read the manager's totals, so they have to follow this call.
  manager->UpgradeSkillToNextLevel(skill, oldLevel + 1);
  ::Orvandel::Log::Info(fmt::format("Skills: {} to level {} for {} points", EnumName(skill), oldLevel + 1, cost));
  RefreshSkillAfterUpgrade();
  RefreshSeparators(false);
}

// The screen writes the party's records as it closes only when told they changed.
void SkillDetail::MarkPartyChanged() {
  if (SkillsPopupController* screen = skillsPopupController.Get()) screen->isDirty = true;
}

// The level is worked out again from the points the manager has recorded for the skill instead of
// being counted up, so the panel agrees with the stored state.
void SkillDetail::RefreshSkillAfterUpgrade() {
  MarkPartyChanged();
  SetText(labelAvailableSkillPoints, std::to_string(SharedManager::skillPoints()));
  const Skills* skills = Skills::Instance();
  const SkillsManager* manager = SkillsManager::Instance();
  if (skills && manager && ValidSkill(currentSkill))
    currentSkillLevel = skills->GetSkillLevel(currentSkill, manager->GetSkillPointsSpentOnSkill(currentSkill));
  SetSkillLevel(currentSkillLevel, true, true);
  SetSkillState();
  SetSkillBonus();
  // At the limit the controls are only hidden; cost and button state are left alone because
  // NextCost() would ask for a level past the limit.
  if (currentSkillLevel == Limit()) {
    ShowUpgradeControls(false);
  } else {
    SetSkillCost();
    SetUpgradeButtonStatus();
    ShowUpgradeControls(true);
  }
  // Raised last, so listeners find the panel's level, state and labels already updated.
  SkillsPopupController::refreshSelectedSkill.Raise();
}

void SkillDetail::RefreshSeparators(bool onReset) {
  const SkillsPopupController* screen = skillsPopupController.Get();
  const SkillsPopupTweens* tweens = screen ? screen->tweensController.Get() : nullptr;
  if (!tweens) return;
  for (const auto& handle : tweens->groupSeparators)
    if (UISkillGroupSeparator* separator = handle.Get()) separator->RefreshVisibility(onReset);
}

// ---- Holding the upgrade button --------------------------------------------------------------

void SkillDetail::StartIncrease() {
  // Starts a hold from scratch. The earlier routine has to be stopped because clearing
  // breakCounter would let one still in its wait carry on, and two routines would then buy side by
  // side.
  breakCounter = false;
  increase = 1;
  iteration = 0;
  if (holdRoutine_) StopRoutine(holdRoutine_);
  holdRoutine_ = StartRoutine(IncreaseRoutine());
}

// Only sets the flag and the counters; the routine ends itself when it next tests breakCounter.
void SkillDetail::StopIncrease() {
  breakCounter = true;
  increase = 1;
  iteration = 0;
}

// Tested before each repeated purchase, so a hold that reaches the limit or runs out of points
// goes quiet instead of raising the popups a single click would.
bool SkillDetail::MayRepeat() const {
  return currentSkillState == EnumSkillState::Unlocked && currentSkillLevel < Limit() &&
         SharedManager::skillPoints() >= NextCost();
}

// Raises the purchases per step as the hold goes on. After 11 purchases the step becomes 2, which
// leads through 13 and 15 to 51; there it becomes 5 and leads to 101, where it becomes 10. Below
// 11 it stays at the 1 set by StartIncrease().
void SkillDetail::AdjustIncrease() {
  if (iteration > 100)
    increase = 10;
  else if (iteration > 50)
    increase = 5;
  else if (iteration > 10)
    increase = 2;
}

::Engine::Routine SkillDetail::IncreaseRoutine() {
  if (breakCounter) co_return;
  // A short tap ends here: the release sets breakCounter during this wait and the test after it
  // returns, so only the click buys. The first repeated purchase comes after this wait and one
  // HoldStepWait.
  co_await ::Engine::WaitForSeconds{HoldFirstWait};
  for (;;) {
    AdjustIncrease();
    if (breakCounter) co_return;
    co_await ::Engine::WaitForSeconds{HoldStepWait};
    for (;;) {
      // Each purchase updates level and points, so every attempt is judged anew: with a step of 5
      // and points for two levels, two are bought and three attempts pass without effect. Only
      // purchases that were tried count in iteration.
      for (int32_t attempt = 0; attempt < increase; ++attempt) {
        if (!MayRepeat()) continue;
        ++iteration;
        TryToUpgradeSkill();
      }
      if (breakCounter) co_return;
      // Nothing bought yet: back to the long wait.
      if (iteration == 0) break;
      AdjustIncrease();
      if (breakCounter) co_return;
      co_await ::Engine::WaitForSeconds{HoldStepWait};
    }
    co_await ::Engine::WaitForSeconds{HoldFirstWait};
  }
}

// ---- Resets ----------------------------------------------------------------------------------

void SkillDetail::ResetAllSkills() {
  VARNPopupManager* popups = VARNPopupManager::Instance();
  // Captures by reference, which is fine because it is called only while ResetAllSkills() runs;
  // the popup keeps just the bound member function. Without a popup manager nothing is reset,
  // since nobody could confirm.
  const auto confirm = [&](int32_t price, void (SkillDetail::*confirmed)()) {
    if (!popups) return;
    const std::string coloured = "<color=#7CF068FF>" + std::to_string(price) + "</color>";
    popups->ShowConfirmationPopup(VARNPopupManager::Localized("ID_RESET_SKILLS_TITLE"),
                                  VARNPopupManager::LocalizedFormat("ID_RESET_SKILLS_BODY", coloured), {},
                                  Action::Bind(this, confirmed), {}, {}, "", false, true);
  };
  switch (Tab()) {
    case EnumSkillTab::Passive:
      confirm(Tuning::Read(Tuning::Shop::RESTART_PASSIVE_SKILLS_COST_IN_DIAMONDS), &SkillDetail::ResetPassiveConfirmed);
      break;
    case EnumSkillTab::Characters: {
      const int32_t price = Tuning::Read(Tuning::Shop::RESTART_ACTIVE_SKILLS_COST_IN_DIAMONDS);
      // A price below 1 skips the popup and the diamond balance and resets at once. The passive
      // reset has no such shortcut and asks even at price 0.
      if (price >= 1) {
        confirm(price, &SkillDetail::ResetActiveConfirmed);
        break;
      }
      SkillsManager* manager = SkillsManager::Instance();
      if (!manager) break;
      if (SkillsPopupController* screen = skillsPopupController.Get())
        screen->SetCurrentSelectedSkill(SkillsPopupController::FirstSpecialAttackOfParty(screen->GetCurrentlySelectedSkill()));
      manager->ResetSkillPointsActive();
      MarkPartyChanged();
      ::Orvandel::Log::Info("Skills: reset active for 0 diamonds");
      RefreshSeparators(true);
      break;
    }
    case EnumSkillTab::Unselected: break;
  }
}

// Price and balance are read now, not carried over from the popup, since either may have changed
// while it was open. All checks come before the first change, so an early return leaves skills and
// diamonds untouched.
void SkillDetail::ResetPassiveConfirmed() {
  SharedManager* shared = SharedManager::Instance();
  SkillsManager* manager = SkillsManager::Instance();
  if (!shared || !manager) return;
  const int32_t price = Tuning::Read(Tuning::Shop::RESTART_PASSIVE_SKILLS_COST_IN_DIAMONDS);
  const int32_t diamonds = shared->Diamonds();
  if (diamonds < price) {
    // Passes on the missing amount: a price of 50 with 30 diamonds reports 20. Widening before the
    // subtraction keeps it in 64 bits.
    GameUtils::ShowNoDiamondsPopup(static_cast<int64_t>(price) - diamonds, {}, {}, false);
    return;
  }
  if (SkillsPopupController* screen = skillsPopupController.Get()) screen->SetCurrentSelectedSkill(S::DamageBonus);
  manager->ResetSkillPointsPassive();
  MarkPartyChanged();
  // Charged only after the points were reset, and never below zero, because the balance was
  // checked against the same price above.
  shared->SetDiamonds(static_cast<int64_t>(diamonds) - price, kResetSource, true);
  ::Orvandel::Log::Info(fmt::format("Skills: reset passive for {} diamonds", price));
  RefreshSeparators(true);
}

// Follows the passive reset step by step, but selects a special attack of the party, derived from
// the present selection, and also reports the reset to analytics.
void SkillDetail::ResetActiveConfirmed() {
  SharedManager* shared = SharedManager::Instance();
  SkillsManager* manager = SkillsManager::Instance();
  if (!shared || !manager) return;
  const int32_t price = Tuning::Read(Tuning::Shop::RESTART_ACTIVE_SKILLS_COST_IN_DIAMONDS);
  const int32_t diamonds = shared->Diamonds();
  if (diamonds < price) {
    GameUtils::ShowNoDiamondsPopup(static_cast<int64_t>(price) - diamonds, {}, {}, false);
    return;
  }
  if (SkillsPopupController* screen = skillsPopupController.Get())
    screen->SetCurrentSelectedSkill(SkillsPopupController::FirstSpecialAttackOfParty(screen->GetCurrentlySelectedSkill()));
  manager->ResetSkillPointsActive();
  MarkPartyChanged();
  if (ExponeaManager* analytics = ExponeaManager::Instance())
    analytics->OnResetSkillPoints(std::to_string(price), "Diamonds");
  shared->SetDiamonds(static_cast<int64_t>(diamonds) - price, kResetSource, true);
  ::Orvandel::Log::Info(fmt::format("Skills: reset active for {} diamonds", price));
  RefreshSeparators(true);
}

}  // namespace Quenthal
