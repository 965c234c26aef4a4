#pragma once
// The skills screen's detail panel: the selected skill's icon, name,
// description, level, its bonus now and after the next level, the next
// level's cost and the unspent skill points, with the two buttons that
// change skills: upgrade (a tap buys one level, a hold repeats faster and
// faster) and reset (the shown tab's points back for diamonds; the heroes
// tab's reset is free by default).
//
// Rules it keeps:
//   - Nothing changes without the internet, without the points or past the
//     last level: each refusal shows its popup instead.
//   - A reset the player cannot pay for changes nothing, the selection included.
//   - One hold routine at a time: a new press replaces the previous one, which
//     otherwise would keep stepping beside it.
//   - Bonuses written with decimals use a point in every language.
// Main thread.

#include <cstdint>
#include <string>

#include "balance/types/EnumSkills.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "screens/inventory/UISkillController.h"

namespace Engine {
class GameObject;
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class LocalizedTextMesh;
}

namespace Quenthal {

class SkillsPopupController;
class UISkillPoints;

class SkillDetail final : public ::Engine::Behaviour {
 public:
  using EnumSkillState = UISkillController::EnumSkillState;
  using Label = ::Orvandel::Localization::LocalizedTextMesh;

  // Repeat waits of a held upgrade button: before the first repeat, and between repeats.
  static constexpr double HoldFirstWait = 2.0;
  static constexpr double HoldStepWait = 0.05;
  // Local places of the bonus texts: beside the arrow below the limit, alone at it.
  static constexpr float BonusTextOffsetX = 55;
  static constexpr float BonusTextZ = -5;

  EnumSkillState currentSkillState = EnumSkillState::Locked;
  EnumSkills currentSkill = EnumSkills::DamageBonus;
  int32_t currentSkillLevel = 0;
  int32_t unlockThreshold = 0;
  bool allowInfinityLeveling = false;

  // ---- set by the template ----
  ::Engine::Handle<SkillsPopupController> skillsPopupController;
  ::Engine::Handle<::Engine::UIItem> buttonResetSkills;
  ::Engine::Handle<Label> labelAvailableSkillPoints;
  ::Engine::Handle<Label> labelSkillName;
  ::Engine::Handle<Label> labelSkillDescription;
  ::Engine::Handle<Label> labelSkillBonusCurrentLevel;
  ::Engine::Handle<::Engine::GameObject> spriteBonusDifferenceArrow;
  ::Engine::Handle<Label> labelSkillBonusNextLevel;
  ::Engine::Handle<UISkillPoints> skillPoints;
  // Optional.
  ::Engine::Handle<Label> labelSkillLevel;
  ::Engine::Handle<::Engine::Sprite> spriteSkillIcon;
  ::Engine::Handle<::Engine::UIItem> buttonUpgradeSkill;
  ::Engine::Handle<::Engine::GameObject> containerUpgradeCost;
  ::Engine::Handle<Label> labelSkillCostNextLevel;
  ::Engine::Handle<Label> labelMaxSkillLevel;
  ::Engine::Handle<::Engine::GameObject> updateButtonEnabled;
  ::Engine::Handle<::Engine::GameObject> updateButtonDisabled;

  // ---- a hold of the upgrade button ----
  int32_t increase = 1;
  int32_t iteration = 0;
  bool breakCounter = false;

  // ---- the last upgrade, for analytics ----
  std::string dmg_value_diff = "0";
  std::string hp_value_diff = "0";
  std::string regen_value_diff = "0%";
  std::string movement_speed_value_diff = "0%";
  std::string slow_value_diff = "0%";
  std::string cd_red_value_diff = "0%";
  std::string stun_value_diff = "0%";
  std::string vamp_value_diff = "0%";
  std::string bleed_value_diff = "0%";
  std::string att_speed_value_diff = "0%";
  int32_t tierSkill = 1;

  // Shows the screen's selected skill of its current tab (the names are keys).
  void SetupSkillDetails(int32_t currentSkillLevel, int32_t unlockThreshold, int32_t costLevel1, int32_t costLevel2,
                         int32_t costLevel3, const std::string& skillName, const std::string& skillDescription,
                         bool isOutside3lvlScope, bool allowInfinityLeveling);
  // Re-reads the shown skill after it changed.
  void RefreshSkillAfterUpgrade();
  void SetResetSkillButton();

  // ---- the buttons ----
  void TryToUpgradeSkill();
  void ResetAllSkills();
  void StartIncrease();
  void StopIncrease();

  // ---- steps ----
  void SetSkillState();
  void SetSkillLevel(int32_t level, bool isAfterUpgrade, bool isSkillDetail);
  void SetSkillBonus();
  void SetSkillIcon();
  void SetSkillCost();
  void SetUpgradeButtonStatus();
  void SetDiffParameters(EnumSkills skillID, int32_t oldLvl, int32_t newLvl);
  void UpgradeSkill();

  // A bonus as the panel writes it on `tab`.
  static std::string FormatBonus(EnumSkills skill, int32_t bonus, EnumSkillTab tab);
  // The tier an upgrade of the skill reports.
  static int32_t SkillTier(EnumSkills skill);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind(bool bind);
  // The confirmed resets.
  void ResetPassiveConfirmed();
  void ResetActiveConfirmed();
  // After a reset: the tiles' group separators follow the refund.
  void RefreshSeparators(bool onReset);
  void MarkPartyChanged();
  // A repeat step may try one more upgrade.
  bool MayRepeat() const;
  void AdjustIncrease();
  ::Engine::Routine IncreaseRoutine();
  EnumSkillTab Tab() const;
  int32_t Limit() const;
  int32_t NextCost() const;
  void ShowUpgradeControls(bool shown);

  ::Engine::RoutineHandle holdRoutine_;
  // The handlers bound while active, to take them off again.
  ::Engine::Delegate<void()> onUpgradeClick_, onUpgradePress_, onUpgradeRelease_, onResetClick_;
};

}  // namespace Quenthal
