/*
 * Runs one skill tile: it reads level, threshold and costs from the skill tables, draws them, and
 * passes them to the skills screen when the tile is selected. The tile works from its own copies
 * of these values, so PrepareSkill or a refresh has to fill them before Select hands them on.
 * Tiles don't call each other; they meet through three events of the screen's class, which
 * deselect them, refresh them after an upgrade or refresh them all. Lock and selection are written
 * before the hero's column is refreshed, since the column reads them back from its tiles.
 */
#include "screens/inventory/UISkillController.h"

#include <array>
#include <string>

#include "app/widgets/icons/UIClassAvatarSetter.h"
#include "balance/calculator/Skills.h"
#include "balance/constants/UIConstants.h"
#include "balance/skills/SkillsManager.h"
#include "balance/utils/CharactersManager.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/inventory/UISkillCharacter.h"
#include "screens/inventory/UISkillPoints.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/MentorEnums.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialElement.h"
#include "screens/tutorial/UITutorialElementEnums.h"
#include "screens/tutorial/UITutorialElementsManager.h"

namespace Quenthal {
namespace {

using Color = ::Engine::Color;
using Handler = ::Engine::Delegate<void()>;
using Skills = GMCalculator::Skills;
using Placement = UISkillController::SkillIconPlacement;

constexpr float kLockedLabelAlpha = 0.16f;
// The passive list scrolls so that a tile's place in the tree, past the first
// screenful, maps onto 0..1.
constexpr float kPassiveScrollStart = 562, kPassiveScrollLength = 2120;
constexpr float kVideoButtonHiddenScale = 0.7f;
constexpr const char* kTweenInVideoButton = "TweenInButtonRewatchSkillVideo";
constexpr const char* kTweenOutVideoButton = "TweenOutButtonRewatchSkillVideo";
constexpr const char* kSlotSelected = "skillsBackgroundPointSlotOrange";
constexpr const char* kSlotNormal = "skillsBackgroundPointSlotBlue";

constexpr Placement Icon(const char* sprite, float x) { return {sprite, x, false}; }
// Special attacks sit centred at x 0; the flag makes ApplySkillIcon scale them when they are drawn
// on a tile.
constexpr Placement Special(const char* sprite) { return {sprite, 0, true}; }

// Indexed by skill value.
constexpr std::array<Placement, static_cast<size_t>(EnumSkills::Count)> kIcons{{
    Icon("skillIconDamageBonus", 11.8f),                    // DamageBonus
    Icon("skillIconHealthPointsBonus", 6.6f),               // HealthPointsBonus
    Special("skillIconSpecialAttackWarrior1"),              // SpecialAttack1Warrior
    Special("skillIconSpecialAttackArcher1"),               // SpecialAttack1Archer
    Special("skillIconSpecialAttackMage1"),                 // SpecialAttack1Mage
    Special("skillIconSpecialAttackWarrior2"),              // SpecialAttack2Warrior
    Special("skillIconSpecialAttackArcher2"),               // SpecialAttack2Archer
    Special("skillIconSpecialAttackMage2"),                 // SpecialAttack2Mage
    Icon("skillIconBigChestChance", 0),                     // BigChestsChance
    Icon("skillIconHealthPointsRegen", 12.9f),              // HealthPointsRegen
    Icon("skillIconLifeSteal", 0),                          // LifeSteal
    Icon("skillIconSlow", 0),                               // Slow
    Icon("skillIconNormalChestOpenTimeReduction", 6.8f),    // NormalChestOpenTimeReduction
    Icon("skillIconCooldownReduction", 0),                  // CooldownReduction
    Icon("skillIconBleeding", 0),                           // Bleeding
    Icon("skillIconMovementSpeed", 0),                      // MovementSpeed
    Icon("skillIconBigChestOpenTimeReduction", 6.8f),       // BigChestOpenTimeReduction
    Icon("skillIconStunChance", 0),                         // StunChance
    Icon("skillIconAttackSpeed", 0),                        // AttackSpeed
    Icon("skillIconGoodSeller", 0),                         // GoodSeller
    Icon("skillIconChanceForUniqueItems", 0),               // ChanceForUniqueItems
    Icon("skillIconPercentageDamageBonus", 15.2f),          // PercentageDamageBonus
    Icon("skillIconPercentageHealthPointsBonus", 10.1f),    // PercentageHealthPointsBonus
    Special("skillIconSpecialAttackAssassin1"),             // SpecialAttack1Assassin
    Special("skillIconSpecialAttackAssassin2"),             // SpecialAttack2Assassin
    Special("skillIconSpecialAttackReaper1"),               // SpecialAttack1Reaper
    Special("skillIconSpecialAttackReaper2"),               // SpecialAttack2Reaper
    Special("skillIconSpecialAttackSpearman1"),             // SpecialAttack1Spearman
    Special("skillIconSpecialAttackSpearman2"),             // SpecialAttack2Spearman
    Icon("skillIconDamageReductionBonus", 10.1f),           // DamageReduction
    Icon("skillIconDodgeChanceBonus", 10.1f),               // DodgeChance
    Icon("skillIconImmobilityTimeReductionBonus", 10.1f),   // ImmobilityTimeReduction
    Icon("skillIconGoodSeller", 0),                         // GoodSmelter
    Icon("skillIconEnchant", 4),                            // DamageBonusEnchants
    Icon("skillIconUpgradeCost", 0),                        // UpgradeCostReduction
    Icon("skillIconExtraTokens", 0),                        // ExtraTokens
    Icon("skillIconExtraRefillTokens", 0),                  // ExtraRefillTokens
    Special("skillIconSpecialAttackPaladin1"),              // SpecialAttack1Paladin
    Special("skillIconSpecialAttackPaladin2"),              // SpecialAttack2Paladin
    Icon("skillIconDamageBonus", 11.8f),                    // EventDMG
    Icon("skillIconHealthPointsBonus", 6.6f),               // EventHP
    Special("skillIconSpecialAttackShinobi1"),              // SpecialAttack1Shinobi
    Special("skillIconSpecialAttackShinobi2"),              // SpecialAttack2Shinobi
}};

void Paint(const ::Engine::Handle<::Engine::SlicedSprite>& sprite, Color color) {
  if (sprite) sprite->SetColor(color);
}

// Writes the whole colour, alpha included, so it undoes an earlier FadeLabel. A tile that may be
// locked has to set its state after painting its labels.
void PaintLabel(const ::Engine::Handle<UISkillController::Label>& label, Color main, Color outline) {
  if (!label) return;
  label->SetColor(main);
  label->SetOutlineColor(outline);
}

// Keeps the colour and changes its alpha only; a refresh that finds the
// label as asked writes nothing. The outline copies take the text's alpha
// squared, so a locked name drops them whole instead.
void FadeLabel(const ::Engine::Handle<UISkillController::Label>& label, float alpha, bool outlined) {
  if (!label) return;
  if (label->Color().a != alpha) label->SetColor(label->Color().WithAlpha(alpha));
  // Only a label marked as outlined at the start is switched, so unlocking does not give outlines
  // to one that began without them.
  if (label->outlinesEnabledAtStart && label->AreOutlinesEnabled() != outlined) label->SetOutlinesEnabled(outlined);
}

void SlotPicture(const ::Engine::Handle<::Engine::SlicedSprite>& slot, const char* name) {
  if (slot) slot->SetSprite(name);
}

// Without a localization service the key itself is shown, so a label is not left empty.
std::string Localized(const char* key) {
  auto* locale = ::Orvandel::Core::Locale();
  return locale ? locale->GetString(key) : std::string(key);
}

EnumTutorialStep VideoStep(EnumSkills skill) {
  switch (skill) {
    case EnumSkills::SpecialAttack1Warrior: return EnumTutorialStep::TutorialSkillsWarrior1;
    case EnumSkills::SpecialAttack2Warrior: return EnumTutorialStep::TutorialSkillsWarrior2;
    case EnumSkills::SpecialAttack1Archer: return EnumTutorialStep::TutorialSkillsArcher1;
    case EnumSkills::SpecialAttack2Archer: return EnumTutorialStep::TutorialSkillsArcher2;
    case EnumSkills::SpecialAttack1Mage: return EnumTutorialStep::TutorialSkillsMage1;
    case EnumSkills::SpecialAttack2Mage: return EnumTutorialStep::TutorialSkillsMage2;
    default: return EnumTutorialStep::TutorialSkillsArcher1;
  }
}

// Without a tutorial manager this is false, and a selection then skips the lesson.
bool InSkillsUpgradeStep() {
  TutorialManager* tutorial = TutorialManager::Instance();
  return tutorial && static_cast<EnumTutorialSkillsStep>(tutorial->currentTutorialSkillsStep) ==
                         EnumTutorialSkillsStep::UpgradeSkill;
}

}  // namespace

// ---- icons --------------------------------------------------------------------------------

UISkillController::SkillIconPlacement UISkillController::IconPlacement(EnumSkills skill) {
  const auto index = static_cast<int32_t>(skill);
  // A value past the last skill gets an empty placement, whose null picture makes ApplySkillIcon
  // leave the icon as it is. Both range tests come before the table is read, because a negative
  // value cast to size_t would become a huge index.
  if (index > static_cast<int32_t>(EnumSkills::SpecialAttack2Shinobi)) return {};
  // Values below the first skill draw the default picture, as unknown ones up to the last do.
  if (index < 0) return kIcons[0];
  return kIcons[static_cast<size_t>(index)];
}

void UISkillController::ApplySkillIcon(::Engine::Sprite* icon, EnumSkills skill, bool onTile) {
  if (!icon) return;
  const SkillIconPlacement placement = IconPlacement(skill);
  if (!placement.sprite) return;
  icon->SetSprite(placement.sprite);
  ::Engine::Transform* t = icon->GetTransform();
  // The whole local position is replaced: a placement with x 6.6 puts the icon at (6.6, 0, 0),
  // whatever offset it had before.
  t->SetLocalPosition({placement.x, 0, 0});
  // Away from a tile, as when another panel draws the same icon, the scale is left to the owner of
  // the sprite.
  if (placement.specialAttack && onTile)
    icon->SetScale({SpecialAttackIconScaleOnTile, SpecialAttackIconScaleOnTile, 1});
}

void UISkillController::SetSkillIcon() { ApplySkillIcon(spriteSkillIcon.Get(), currentSkill, true); }

// ---- life cycle ---------------------------------------------------------------------------

void UISkillController::OnEnable() { Bind(true); }
void UISkillController::OnDisable() { Bind(false); }

// Handlers are removed first in both directions, so enabling twice in a row still leaves each one
// subscribed once. The removal passes newly bound delegates, so it relies on two delegates for the
// same object and method comparing equal.
void UISkillController::Bind(bool bind) {
  const Handler deselect = Handler::Bind(this, &UISkillController::Deselect);
  const Handler afterUpgrade = Handler::Bind(this, &UISkillController::RefreshSkillAfterUpgrade);
  const Handler all = Handler::Bind(this, &UISkillController::RefreshSkill);
  const Handler select = Handler::Bind(this, &UISkillController::Select);
  SkillsPopupController::deselectAllSkills.Remove(deselect);
  SkillsPopupController::refreshSelectedSkill.Remove(afterUpgrade);
  SkillsPopupController::refreshAllSkills.Remove(all);
  if (buttonSkill) buttonSkill->OnClick.Remove(select);
  if (!bind) return;
  SkillsPopupController::deselectAllSkills.Add(deselect);
  SkillsPopupController::refreshSelectedSkill.Add(afterUpgrade);
  SkillsPopupController::refreshAllSkills.Add(all);
  if (buttonSkill) buttonSkill->OnClick.Add(select);
}

// ---- reading the tables -------------------------------------------------------------------

int32_t UISkillController::ReadSkillLevel() const {
  const Skills* skills = Skills::Instance();
  const SkillsManager* manager = SkillsManager::Instance();
  // Level 0 stands in while either table is missing, the same as a skill without a level.
  if (!skills || !manager) return 0;
  // The level is not stored anywhere in the tile's data source as such: it is worked out from the
  // points spent on the skill.
  return skills->GetSkillLevel(currentSkill, manager->GetSkillPointsSpentOnSkill(currentSkill));
}

int32_t UISkillController::ReadSkillLevelLimit() const {
  const Skills* skills = Skills::Instance();
  // The fallback of 3 matches the three point slots of a tile, and SetSkillLevel shows the level
  // label only for limits above 3.
  return skills ? skills->GetSkillLevelLimit(currentSkill) : 3;
}

// ---- set-up -------------------------------------------------------------------------------

void UISkillController::PrepareSkill() {
  Deselect();
  // SetupSkill paints the name label but not the level label, so that one is painted here. It has
  // to happen before SetupSkill, whose lock state then fades both labels.
  PaintLabel(labelSkillLevel, UIConstants::colorSkillNameLabelDeselected,
             UIConstants::colorSkillNameLabelOutlineDeselected);
  const Skills* skills = Skills::Instance();
  const SkillsManager* manager = SkillsManager::Instance();
  if (!skills || !manager) {
    ::Engine::Debug::LogError("UISkillController.PrepareSkill: the skills table or the skills manager is missing.");
    // The tile stays deselected and keeps whatever values and icon it had before.
    return;
  }
  SetupSkill(ReadSkillLevel(), skills->GetSkillPointsThresholdToUnlock(currentSkill),
             manager->GetSkillPointsCost(currentSkill, 1), manager->GetSkillPointsCost(currentSkill, 2),
             manager->GetSkillPointsCost(currentSkill, 3), skills->GetSkillLocalizeKeyName(currentSkill),
             skills->GetSkillLocalizeKeyDescription(currentSkill));
  SetSkillIcon();
}

void UISkillController::SetupSkill(int32_t level, int32_t threshold, int32_t costLevel1, int32_t costLevel2,
                                   int32_t costLevel3, const std::string& name, const std::string& description) {
  currentSkillLevel = level;
  unlockThreshold = threshold;
  // The costs live in the points widget, not in the tile; RefreshSkillDetail reads them back from
  // there when the tile is selected.
  if (UISkillPoints* points = skillPoints.Get()) {
    points->costLevel1 = costLevel1;
    points->costLevel2 = costLevel2;
    points->costLevel3 = costLevel3;
  }
  skillName = name;
  skillDescription = description;
  // Level 4 is the first to raise the flag; RefreshSkillDetail passes it on to the screen's detail
  // panel.
  if (level > 3) isOutside3LvlScope = true;
  ::Engine::SetActive(spriteSkillSelectedFrame, false);
  if (spriteSkillSelectedFrame)
    if (auto* frame = spriteSkillSelectedFrame->GetComponent<::Engine::SlicedSprite>())
      frame->SetColor(UIConstants::colorSkillSelected);
  PaintLabel(labelSkillName, UIConstants::colorSkillNameLabelDeselected,
             UIConstants::colorSkillNameLabelOutlineDeselected);
  SetSkillFrameColor(false);
  if (labelSkillName) labelSkillName->SetText(skillName);
  // Must follow the threshold written above, which a passive tile is judged by, and the painting
  // of the name. Painting afterwards would replace a locked name's alpha of 0.16 with that of the
  // plain label colour.
  SetSkillState();
  SetSkillLevel(level, false);
  // Comes last because the column judges by this tile's lock state, which has only just been set.
  RefreshColumn();
}

// The three point slots change their picture along with the colours, whether or not their points
// are bought.
void UISkillController::SetSkillFrameColor(bool selected) {
  Paint(spriteFrame, selected ? UIConstants::colorSkillFrameSelected : UIConstants::colorSkillFrameNormal);
  Paint(spriteMain, selected ? UIConstants::colorSkillMainSelected : UIConstants::colorSkillMainNormal);
  Paint(spriteIconWindow, selected ? UIConstants::colorIconWindowSelected : UIConstants::colorIconWindowNormal);
  const char* slot = selected ? kSlotSelected : kSlotNormal;
  SlotPicture(spriteSkillPoint1, slot);
  SlotPicture(spriteSkillPoint2, slot);
  SlotPicture(spriteSkillPoint3, slot);
}

// ---- lock ---------------------------------------------------------------------------------

void UISkillController::SetSkillState() {
  // A hero's skill follows the state of the hero, a passive one the total of points spent on
  // passive skills. A tile without an avatar or without a tab keeps the state it has.
  switch (originSkillTab) {
    case SkillTab::Characters: {
      const UIClassAvatarSetter* avatar = avatarCharacter.Get();
      if (!avatar) return;
      // 1 unlocked, 2 in the party; 0 (and anything unknown) locked.
      const int32_t state = CharactersManager::GetCharacterState(avatar->currentClass);
      if (state == 1 || state == 2)
        SetStateToUnlocked();
      else
        SetStateToLocked();
      return;
    }
    case SkillTab::Passive: {
      const SkillsManager* manager = SkillsManager::Instance();
      // Without the manager nothing counts as spent, so only tiles with a threshold of 0 or less
      // are open.
      const int32_t spent = manager ? manager->GetSkillPointsSpentPassive() : 0;
      // Reaching the threshold is enough: with a threshold of 10, 10 points spent unlock the tile
      // and 9 do not.
      if (spent >= unlockThreshold)
        SetStateToUnlocked();
      else
        SetStateToLocked();
      return;
    }
    case SkillTab::Unselected: return;
  }
}

void UISkillController::SetStateToLocked() {
  currentSkillState = EnumSkillState::Locked;
  // At 0.16 the alpha squared is about 0.03, so the outline would hardly show anyway.
  FadeLabel(labelSkillName, kLockedLabelAlpha, false);
  FadeLabel(labelSkillLevel, kLockedLabelAlpha, false);
  ::Engine::SetActive(containerSkillLocked, true);
}

void UISkillController::SetStateToUnlocked() {
  currentSkillState = EnumSkillState::Unlocked;
  FadeLabel(labelSkillName, 1, true);
  FadeLabel(labelSkillLevel, 1, true);
  ::Engine::SetActive(containerSkillLocked, false);
}

// ---- level --------------------------------------------------------------------------------

void UISkillController::SetSkillLevel(int32_t level, bool isAfterUpgrade) {
  if (level > 3) isOutside3LvlScope = true;
  // There are two displays. With a limit, the point slots are shown, joined by the level label
  // when the limit is above 3; with infinite levelling the label alone tells the level and the
  // slots are hidden.
  if (!allowInfiniteLeveling) {
    const int32_t limit = ReadSkillLevelLimit();
    if (labelSkillLevel) {
      if (limit > 3) {
        ::Engine::SetActive(labelSkillLevel, true);
        // The number last written is remembered, so refreshes at the same level neither look up
        // the localized word nor rebuild the text.
        if (shownLevelText_ != level) {
          labelSkillLevel->SetTextDirectly(Localized("ID_LVL") + " " + std::to_string(level));
          shownLevelText_ = level;
        }
      } else {
        ::Engine::SetActive(labelSkillLevel, false);
      }
    }
    if (UISkillPoints* points = skillPoints.Get()) {
      ::Engine::SetActive(skillPoints, true);
      // The limit goes along with the level, and isAfterUpgrade tells the slots apart from a plain
      // refresh: only RefreshSkillAfterUpgrade sets it.
      points->SetSkillLevel(level, limit, isAfterUpgrade, false);
    }
    return;
  }
  if (!labelSkillLevel) return;
  if (shownLevelText_ != level) {
    labelSkillLevel->SetTextDirectly(Localized("ID_LVL") + std::to_string(level));
    shownLevelText_ = level;
  }
  ::Engine::SetActive(skillPoints, false);
}

// ---- selection ----------------------------------------------------------------------------

void UISkillController::Select() {
  // A locked tile ignores the tap, and a selected one does not go through deselection and the
  // detail panel again.
  if (currentSkillState != EnumSkillState::Unlocked || isSelected) return;
  // Has to come before isSelected is set: this tile listens to the event too and would deselect
  // itself at once. While the flag is still false, its own Deselect returns without doing
  // anything.
  SkillsPopupController::deselectAllSkills.Raise();
  ::Engine::SetActive(spriteSkillSelectedFrame, true);
  if (SkillsPopupController* screen = skillsPopupController.Get()) {
    screen->SetCurrentSelectedSkill(currentSkill);
    // Sends the tile's stored copies, so the level shown is the one from the last set-up or
    // refresh.
    RefreshSkillDetail();
  }
  isSelected = true;
  SetSkillFrameColor(true);
  if (InSkillsUpgradeStep()) RunTutorialStepOnSelect();
  ShowSelectedLabels(true);
  // The screen keeps one selected tile for each of the two tabs, so choosing a passive skill does
  // not replace the remembered hero skill.
  if (SkillsPopupController* screen = skillsPopupController.Get()) {
    if (originSkillTab == SkillTab::Characters)
      screen->currentlySelectedSkillCharacters = this;
    else if (originSkillTab == SkillTab::Passive)
      screen->currentlySelectedSkillPassive = this;
  }
  // Needs isSelected already set. Moving from one tile to the other in the same column first
  // paints the column without a selection, through the old tile's Deselect, and then as selected
  // here.
  RefreshColumn();
}

void UISkillController::Deselect() {
  // The deselect event reaches every tile that is bound, but only the selected one has anything to
  // undo. It also protects a locked tile's faded labels, which the repaint below would bring back.
  if (!isSelected) return;
  isSelected = false;
  ::Engine::SetActive(spriteSkillSelectedFrame, false);
  SetSkillFrameColor(false);
  ShowSelectedLabels(false);
  RefreshColumn();
}

void UISkillController::ShowSelectedLabels(bool selected) {
  const Color main = selected ? UIConstants::colorSkillNameLabelSelected : UIConstants::colorSkillNameLabelDeselected;
  const Color outline =
      selected ? UIConstants::colorSkillNameLabelOutlineSelected : UIConstants::colorSkillNameLabelOutlineDeselected;
  PaintLabel(labelSkillName, main, outline);
  PaintLabel(labelSkillLevel, main, outline);
}

// Moves the lesson on from picking a skill to upgrading it: the pointers on the five skill buttons
// go off, then the upgrade button gets the hand and the mentor changes his text.
void UISkillController::RunTutorialStepOnSelect() {
  UITutorialElementsManager* elements = UITutorialElementsManager::Instance();
  if (!elements) return;
  for (const ::Engine::Handle<UITutorialElement>* button :
       {&elements->buttonSkill1, &elements->buttonSkill2, &elements->buttonSkill3, &elements->buttonSkill4,
        &elements->buttonSkill5})
    if (UITutorialElement* element = button->Get(); element && element->isActive)
      element->DeactivateIndicatorsOnly();
  // The highlight's own state: its object is the upgrade button itself, shown
  // whenever the panel is.
  UITutorialElement* upgrade = elements->buttonUpgradeSkill.Get();
  // With the highlight already active, neither the hand nor the mentor's text is started again
  // when another tile is selected.
  if (upgrade && !upgrade->isActive) {
    upgrade->Activate(EnumIndicatorType::Hand, EnumIndicatorSide::Right, EnumIndicatorTweenType::Point, true, false,
                      true, 0);
    if (MentorController* mentor = MentorController::instance())
      mentor->ChangeText(EnumTutorialStep::TutorialSkillsUpgrade);
    ::Orvandel::Log::Info("Skills lesson: Upgrade pointed at, the mentor says " +
                          MentorController::StepKey(EnumTutorialStep::TutorialSkillsUpgrade));
  }
}

// The list is scrolled even when Select does nothing, as it does for a locked or already selected
// tile.
void UISkillController::SelectSkillAfterTabChange() {
  Select();
  ScrollPassiveListToTile();
}

void UISkillController::ScrollPassiveListToTile() {
  SkillsPopupController* screen = skillsPopupController.Get();
  if (!screen || !screen->scrollableAreaPassive) return;
  if (screen->currentSkillTab == SkillTab::Passive) {
    // The parent's x is the tile's place in the tree, since the tile sits inside it; only a tile
    // without a parent uses its own x.
    const ::Engine::Transform* place = GetTransform()->Parent();
    const float x = place ? place->LocalPosition().x : GetTransform()->LocalPosition().x;
    // A place at x 562 gives 0, one at 1622 gives (1622 - 562) / 2120 = 0.5, and one at 2682 gives
    // 1.
    screen->scrollableAreaPassive->SetValueWithoutEvent((x - kPassiveScrollStart) / kPassiveScrollLength);
  } else {
    // On another tab the passive list goes back to its start.
    screen->scrollableAreaPassive->SetValueWithoutEvent(0);
  }
}

void UISkillController::RefreshSkillDetail() {
  SkillsPopupController* screen = skillsPopupController.Get();
  if (!screen) return;
  const UISkillPoints* points = skillPoints.Get();
  // Without a points widget the three costs are sent as 0.
  screen->SetupSkillDetail(currentSkillLevel, unlockThreshold, points ? points->costLevel1 : 0,
                           points ? points->costLevel2 : 0, points ? points->costLevel3 : 0, skillName,
                           skillDescription, isOutside3LvlScope, allowInfiniteLeveling);
}

// ---- refreshes ----------------------------------------------------------------------------

void UISkillController::RefreshSkillAfterUpgrade() {
  // Done on every bound tile, not just the upgraded one, because points spent on one passive skill
  // can bring others to their threshold.
  SetSkillState();
  currentSkillLevel = ReadSkillLevel();
  // The event does not say which skill was upgraded; the selected tile takes it as its own, and
  // the others stop after updating their stored level.
  if (!isSelected) return;
  SetSkillLevel(currentSkillLevel, true);
  if (SkillsPopupController* screen = skillsPopupController.Get()) screen->SetResetSkillButton();
}

void UISkillController::RefreshSkill() {
  // Besides the look, this clears isSelected, without which the Select further down would return
  // early and leave the detail panel with old values.
  Deselect();
  currentSkillLevel = ReadSkillLevel();
  // The threshold is read before SetSkillState, which compares it with the points spent.
  if (const Skills* skills = Skills::Instance()) unlockThreshold = skills->GetSkillPointsThresholdToUnlock(currentSkill);
  ::Engine::SetActive(spriteSkillSelectedFrame, false);
  PaintLabel(labelSkillName, UIConstants::colorSkillNameLabelDeselected,
             UIConstants::colorSkillNameLabelOutlineDeselected);
  SetSkillFrameColor(false);
  SetSkillState();
  // The level just read: 0 for the reset tab's skills, and still right for
  // any skill the reset left alone.
  SetSkillLevel(currentSkillLevel, false);
  // Only the tile of the screen's current skill, on the tab being shown, selects itself again. If
  // the skill is locked by now, Select refuses and the tile stays deselected.
  if (SkillsPopupController* screen = skillsPopupController.Get();
      screen && screen->currentSkillTab == originSkillTab && screen->GetCurrentlySelectedSkill() == currentSkill)
    SelectSkillAfterTabChange();
  // Covers the tiles that were not selected again: their lock may have changed without any
  // selection to refresh the column.
  RefreshColumn();
}

void UISkillController::RefreshColumn() {
  // Only hero skills stand in a column; for passive tiles this does nothing.
  if (originSkillTab != SkillTab::Characters) return;
  if (UISkillCharacter* column = skillCharacter.Get()) column->SetCharacterState();
}

// ---- tile scale ---------------------------------------------------------------------------

void UISkillController::TweenScaleOnScreenIn() {
  ::Engine::Transform* t = GetTransform();
  // Sets the starting size at once, so the tile grows from half to full size whatever scale an
  // earlier tween left.
  t->SetLocalScale({0.5f, 0.5f, 0.5f});
  ::Engine::Tweens::Scale(t, 1.0f, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn);
}

void UISkillController::TweenScaleOnScreenOut() {
  ::Engine::Tweens::Scale(GetTransform(), 0.5f, UIConstants::tweenTimeOut).SetEase(UIConstants::tweenEaseOut);
}

// ---- rewatch-video button -----------------------------------------------------------------

void UISkillController::TryToInstantiateButtonWatchSkillVideo() {
  // The handle marks the button as made, so later calls add neither a second button nor a second
  // listener.
  if (buttonWatchSkillVideo) return;
  const auto value = static_cast<int32_t>(currentSkill);
  // The test goes by value, so it depends on the special attacks of the first three heroes lying
  // next to each other in the enum, as the icon table lists them.
  if (value < static_cast<int32_t>(EnumSkills::SpecialAttack1Warrior) ||
      value > static_cast<int32_t>(EnumSkills::SpecialAttack2Mage))
    return;
  const bool upper = currentSkillVideoPosition == SkillVideoPosition::Upper;
  // The button slides 100 units away from the tile: from y 40 to 140 for the upper position, from
  // -40 to -140 otherwise.
  sPosButtonWatchSkill = {0, upper ? 40.0f : -40.0f, 5};
  ePosButtonWatchSkill = {0, upper ? 140.0f : -140.0f, 5};
  SkillsPopupController* screen = skillsPopupController.Get();
  if (!screen || screen->templateButtonRewatchSkillVideo.empty()) return;
  ::Engine::GameObject* button =
      ::Engine::Templates::Instantiate(screen->templateButtonRewatchSkillVideo, GetTransform(), false);
  if (!button) return;
  // Starts hidden, at the pose the slide in begins from; TweenInButtonWatchSkillVideo switches it
  // on.
  button->SetActive(false);
  button->GetTransform()->SetLocalPosition(sPosButtonWatchSkill);
  button->GetTransform()->SetLocalScale({kVideoButtonHiddenScale, kVideoButtonHiddenScale, kVideoButtonHiddenScale});
  ::Engine::UIItem* item = button->GetComponentInChildren<::Engine::UIItem>(true);
  if (!item) {
    ::Engine::Debug::LogError("UISkillController: the rewatch-video template has no button.");
    return;
  }
  item->OnClick.Add(Handler::Bind(this, &UISkillController::WatchSkillVideo));
  // Kept only once the listener is in place; the two tween methods do nothing while this handle is
  // empty.
  buttonWatchSkillVideo = item;
}

void UISkillController::WatchSkillVideo() {
  MentorController* mentor = MentorController::instance();
  // Without a mentor there is nothing to play the video, and the tap has no effect.
  if (!mentor) return;
  mentor->Show(VideoStep(currentSkill), EnumMentorSide::Right, EnumMentorVisibility::Full,
               EnumSpeechBubblePosition::Up, true, true);
}

void UISkillController::TweenInButtonWatchSkillVideo() {
  ::Engine::UIItem* item = buttonWatchSkillVideo.Get();
  if (!item) return;
  // The id ends with the instance id of the tile's object, so one tile's kill does not stop the
  // button of another. The slide out must be killed, or its end would switch the button off while
  // it is coming in.
  const std::string id = std::to_string(GetGameObject()->GetInstanceID());
  ::Engine::Tweens::Kill(kTweenOutVideoButton + id);
  ::Engine::GameObject* button = item->GetGameObject();
  button->SetActive(true);
  ::Engine::Transform* t = button->GetTransform();
  ::Engine::Sequence in = ::Engine::Tweens::NewSequence();
  in.Append(::Engine::Tweens::LocalMove(t, ePosButtonWatchSkill, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn))
      .Join(::Engine::Tweens::Scale(t, 1.0f, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn));
  ::Engine::Handle<::Engine::Transform> held = t;
  // The slide runs at z 5 and the button drops to z 0 only on arrival; the slide out puts it back
  // to 5 before it moves. The callback holds a handle, not a pointer, because the button may be
  // gone by then.
  in.OnComplete([held] { ::Engine::SetLocalZ(held.Get(), 0); }).SetId(kTweenInVideoButton + id).SetTarget(button);
}

// Starts from wherever the button stands, so a slide in that was cut short turns back without a
// jump to its end position.
void UISkillController::TweenOutButtonWatchSkillVideo() {
  ::Engine::UIItem* item = buttonWatchSkillVideo.Get();
  if (!item) return;
  const std::string id = std::to_string(GetGameObject()->GetInstanceID());
  ::Engine::Tweens::Kill(kTweenInVideoButton + id);
  ::Engine::GameObject* button = item->GetGameObject();
  ::Engine::Transform* t = button->GetTransform();
  ::Engine::SetLocalZ(t, 5);
  ::Engine::Sequence out = ::Engine::Tweens::NewSequence();
  out.Append(::Engine::Tweens::LocalMove(t, sPosButtonWatchSkill, UIConstants::tweenTimeOut).SetEase(UIConstants::tweenEaseOut))
      .Join(::Engine::Tweens::Scale(t, kVideoButtonHiddenScale, UIConstants::tweenTimeOut)
                .SetEase(UIConstants::tweenEaseOut));
  ::Engine::Handle<::Engine::GameObject> held = button;
  out.OnComplete([held] {
       // Switched off only at the end of the slide, so the movement out can be seen.
       if (held) held->SetActive(false);
     })
      .SetId(kTweenOutVideoButton + id)
      .SetTarget(button);
}

}  // namespace Quenthal
