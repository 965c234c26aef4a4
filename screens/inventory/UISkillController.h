#pragma once
// One skill tile of the skills screen: a skill of the passive tree or one of
// a hero's two special attacks. It shows the skill's icon, name, bought
// levels (its point widget) and lock, selects itself on a tap and sends its
// data to the screen's detail panel.
//
// Rules it keeps:
//   - While active it answers the screen's three static events
//     (deselectAllSkills, refreshSelectedSkill, refreshAllSkills) and its
//     button's click; going inactive takes all four off.
//   - A tap on a locked tile or on the selected one changes and saves nothing.
//   - At most one tile per tab is selected: a selection first raises
//     deselectAllSkills.
//   - A refresh after an upgrade reads the tables and writes the widgets it
//     already holds: no finds by name, no allocation unless the level text
//     changes.
// Main thread.

#include <cstdint>
#include <string>

#include "balance/types/EnumSkills.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "screens/inventory/SkillsPopupController.h"

namespace Engine {
class GameObject;
class SlicedSprite;
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UIClassAvatarSetter;
class UISkillCharacter;
class UISkillPoints;

class UISkillController final : public ::Engine::Behaviour {
 public:
  enum class EnumSkillState : int32_t { Locked = 0, Unlocked = 1 };
  enum class SkillVideoPosition : int32_t { Upper = 0, Lower = 1 };
  using SkillTab = EnumSkillTab;
  using Label = ::Orvandel::Localization::TextMeshOutline;

  // Where a skill's icon sits inside its icon window.
  struct SkillIconPlacement {
    const char* sprite = nullptr;
    float x = 0;
    // Special attacks sit at the window's centre (and shrink on a tile).
    bool specialAttack = false;
  };
  static constexpr float SpecialAttackIconScaleOnTile = 0.75f;
  // The icon of a skill; null sprite for a value past the last skill, which
  // leaves the icon as it is.
  static SkillIconPlacement IconPlacement(EnumSkills skill);
  // Sets and places `icon` for the skill; `onTile` shrinks special attacks.
  static void ApplySkillIcon(::Engine::Sprite* icon, EnumSkills skill, bool onTile);

  // ---- set on the template ----
  SkillTab originSkillTab = SkillTab::Passive;
  EnumSkillState currentSkillState = EnumSkillState::Locked;
  SkillVideoPosition currentSkillVideoPosition = SkillVideoPosition::Upper;
  EnumSkills currentSkill = EnumSkills::DamageBonus;
  // A level number in place of the point slots.
  bool allowInfiniteLeveling = false;

  // ---- read state ----
  // The level has passed 3 once; the detail panel is handed it.
  bool isOutside3LvlScope = false;
  int32_t currentSkillLevel = 0;
  int32_t unlockThreshold = 0;
  std::string skillName;
  std::string skillDescription;
  bool isSelected = false;

  // ---- wiring (template) ----
  ::Engine::Handle<SkillsPopupController> skillsPopupController;
  // A hero tile's portrait: its currentClass is the tile's hero.
  ::Engine::Handle<UIClassAvatarSetter> avatarCharacter;
  ::Engine::Handle<UISkillCharacter> skillCharacter;
  ::Engine::Handle<::Engine::UIItem> buttonSkill;
  ::Engine::Handle<::Engine::GameObject> spriteSkillSelectedFrame;
  ::Engine::Handle<Label> labelSkillName;
  ::Engine::Handle<::Engine::GameObject> containerSkillLocked;
  ::Engine::Handle<UISkillPoints> skillPoints;
  // Optional.
  ::Engine::Handle<Label> labelSkillLevel;
  ::Engine::Handle<::Engine::Sprite> spriteSkillIcon;
  // Made on demand from the screen's template.
  ::Engine::Handle<::Engine::UIItem> buttonWatchSkillVideo;
  ::Engine::Handle<::Engine::SlicedSprite> spriteFrame;
  ::Engine::Handle<::Engine::SlicedSprite> spriteMain;
  ::Engine::Handle<::Engine::SlicedSprite> spriteIconWindow;
  ::Engine::Handle<::Engine::SlicedSprite> spriteSkillPoint1;
  ::Engine::Handle<::Engine::SlicedSprite> spriteSkillPoint2;
  ::Engine::Handle<::Engine::SlicedSprite> spriteSkillPoint3;
  // Hidden and shown places of the rewatch-video button.
  ::Engine::Vector3 sPosButtonWatchSkill{0, 0, 0};
  ::Engine::Vector3 ePosButtonWatchSkill{0, 0, 0};

  // First showing of the tile's tab: reads the skill's level, threshold,
  // costs and keys from the tables.
  void PrepareSkill();
  void SetupSkill(int32_t currentSkillLevel, int32_t unlockThreshold, int32_t costLevel1, int32_t costLevel2,
                  int32_t costLevel3, const std::string& skillName, const std::string& skillDescription);
  // The tile's button.
  void Select();
  void Deselect();
  void SelectSkillAfterTabChange();
  // Re-sends the tile's data to the detail panel without selecting.
  void RefreshSkillDetail();
  // All tiles after a reset.
  void RefreshSkill();
  // The selected tile after an upgrade (the others re-read their lock).
  void RefreshSkillAfterUpgrade();
  void SetSkillState();
  void SetStateToLocked();
  void SetStateToUnlocked();
  void SetSkillLevel(int32_t level, bool isAfterUpgrade);
  void SetSkillFrameColor(bool isSelected);
  void SetSkillIcon();
  void TweenScaleOnScreenIn();
  void TweenScaleOnScreenOut();

  void TryToInstantiateButtonWatchSkillVideo();
  void WatchSkillVideo();
  void TweenInButtonWatchSkillVideo();
  void TweenOutButtonWatchSkillVideo();

  // The skill's level, limit and the points spent on passive skills, as the
  // tables answer now.
  int32_t ReadSkillLevel() const;
  int32_t ReadSkillLevelLimit() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind(bool bind);
  void ShowSelectedLabels(bool selected);
  void RefreshColumn();
  // The passive list's scroll to this tile (0 on the heroes tab).
  void ScrollPassiveListToTile();
  void RunTutorialStepOnSelect();
  // The level text's last number, so an unchanged level writes nothing.
  int32_t shownLevelText_ = -1;
};

}  // namespace Quenthal
