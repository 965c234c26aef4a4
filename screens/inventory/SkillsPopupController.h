#pragma once
// The skills screen: two tabs (the passive tree and the heroes' special
// attacks in one column per hero), the detail panel beside them, the
// remembered tab and selections, and the save of the party heroes on close
// when something was upgraded.
//
// Rules it keeps:
//   - Each tab's tiles are prepared once, on its first showing; after that
//     they change only through the three static events, which the tiles of
//     the shown tab subscribe to while active.
//   - Instance() is the live screen, null once it is destroyed.
//   - Closing runs once however often it is asked (the back key is locked
//     from the first ask until the hub is back).
// Main thread.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "balance/types/EnumClass.h"
#include "balance/types/EnumSkills.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "screens/ScreenStandIn.h"
#include "screens/inventory/SkillsPopupTweens.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class SlicedSprite;
class Transform;
class UIItem;
class UIScrollArea;
}  // namespace Engine

namespace Orvandel::Localization {
class LocalizedTextMesh;
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class SkillDetail;
class UISkillController;
class UISkillGroupSeparator;

// The tab the skills screen opens on; the popup manager declares it opaquely.
enum class EnumSkillTab : int32_t { Passive = 0, Characters = 1, Unselected = 2 };

class SkillsPopupController final : public ScreenController<SkillsPopupTweens>,
                                    public ::Engine::SceneSingleton<SkillsPopupController> {
 public:
  using SkillTab = ::Quenthal::EnumSkillTab;
  using Label = ::Orvandel::Localization::TextMeshOutline;

  // Raised before a tile becomes selected: every active tile deselects itself.
  static inline ::Engine::Event<> deselectAllSkills;
  // Raised after an upgrade: every active tile re-reads its state and level.
  static inline ::Engine::Event<> refreshSelectedSkill;
  // Raised after a reset (relayed from the skills manager): every active tile rebuilds itself.
  static inline ::Engine::Event<> refreshAllSkills;
  // Put back to empty by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{deselectAllSkills, refreshSelectedSkill, refreshAllSkills};

  SkillTab currentSkillTab = SkillTab::Unselected;

  // Set by the template.
  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<::Engine::UIItem> buttonClose;
  ::Engine::Handle<SkillDetail> skillDetail;
  ::Engine::Handle<::Orvandel::Localization::LocalizedTextMesh> labelResetSkills;
  ::Engine::Handle<::Engine::UIItem> buttonSkillTabPassive;
  ::Engine::Handle<::Engine::UIItem> buttonSkillTabCharacters;
  ::Engine::Handle<::Engine::SlicedSprite> spriteButtonSkillTabPassive;
  ::Engine::Handle<::Engine::SlicedSprite> spriteButtonSkillTabCharacters;
  ::Engine::Handle<Label> labelSkillTabPassive;
  ::Engine::Handle<Label> labelSkillTabCharacters;
  std::vector<::Engine::Handle<::Engine::ParticleSystem>> listParticlesUpgradeSkillPoint;
  std::deque<::Engine::Handle<::Engine::ParticleSystem>> queueParticlesUpgradeSkillPoint;
  ::Engine::Handle<::Engine::UIScrollArea> scrollableAreaPassive;
  ::Engine::Handle<::Engine::UIScrollArea> scrollableAreaCharacters;
  // Resource path of the hero tiles' rewatch-video button.
  std::string templateButtonRewatchSkillVideo;

  EnumSkills lastSelectedSkillPassive = EnumSkills::DamageBonus;
  // -1 (no hero skill preselected) during the first tutorial steps of a fresh save.
  EnumSkills lastSelectedSkillCharacters = EnumSkills::SpecialAttack1Warrior;

  std::vector<::Engine::Handle<UISkillController>> skillsPassive;
  std::vector<::Engine::Handle<UISkillController>> skillsCharacters;
  bool passiveSkillsSet = false;
  bool charactersSkillsSet = false;
  ::Engine::Handle<UISkillController> currentlySelectedSkillPassive;
  ::Engine::Handle<UISkillController> currentlySelectedSkillCharacters;

  // Hero column slots of the heroes tab, in display order.
  std::vector<::Engine::Handle<::Engine::Transform>> characterSlots;
  ::Engine::Handle<::Engine::Transform> containerContentWarrior;
  ::Engine::Handle<::Engine::Transform> containerContentArcher;
  ::Engine::Handle<::Engine::Transform> containerContentMage;
  ::Engine::Handle<::Engine::Transform> containerContentAssassin;
  ::Engine::Handle<::Engine::Transform> containerContentSpearman;
  ::Engine::Handle<::Engine::Transform> containerContentReaper;
  ::Engine::Handle<::Engine::Transform> containerContentPaladin;
  ::Engine::Handle<::Engine::Transform> containerContentShinobi;

  ::Engine::Color colorLabelTabSelectedMain = ::Engine::Color::FromBytes(255, 227, 169, 255);
  ::Engine::Color colorLabelTabSelectedOutline = ::Engine::Color::FromBytes(159, 26, 0, 255);
  ::Engine::Color colorLabelTabUnselectedMain = ::Engine::Color::FromBytes(178, 234, 255, 255);
  ::Engine::Color colorLabelTabUnselectedOutline = ::Engine::Color::FromBytes(0, 60, 159, 255);

  // A skill was upgraded since the screen opened: the party heroes are saved on close.
  bool isDirty = false;

  SkillsPopupController();
  ~SkillsPopupController() override;

  // Called once by the popup manager before the popup is shown. With
  // useLastTab the tab saved under "LastSkillTab" (Characters when none is
  // saved) opens, else startingTab.
  void Setup(bool useLastTab, SkillTab startingTab);

  void SwitchTabToPassive();
  void SwitchTabToCharacters();
  // The close button and the back key; a second ask while closing does nothing.
  void InitiateHidePopup();

  // Records the selection of the current tab (tiles and the resets).
  void SetCurrentSelectedSkill(EnumSkills enumSkill);
  EnumSkills GetCurrentlySelectedSkill() const;
  // A tile's data for the detail panel.
  void SetupSkillDetail(int32_t currentSkillLevel, int32_t unlockThreshold, int32_t costLevel1, int32_t costLevel2,
                        int32_t costLevel3, const std::string& skillName, const std::string& skillDescription,
                        bool isOutside3lvlScope, bool allowInfinityLeveling);
  void SetResetSkillButton();
  // Plays the next upgrade particle of the rotating queue at the point's place.
  void PlayParticleUpgradeSkillPoint(::Engine::Vector3 particlePos);
  // Rebuilds and writes the three party heroes when something was upgraded.
  void SaveCharacters();
  // A free reset of every player skill; bound to no control.
  void ResetSkill();
  // The hero column of a class (index as the hero roster numbers classes).
  ::Engine::Transform* GetCharacterContent(int32_t classIndex) const;
  void SetCharacterInSlot(::Engine::Transform& slot, ::Engine::Transform& character);

  // The party's first class's first special attack, or `fallback`.
  static EnumSkills FirstSpecialAttackOfParty(EnumSkills fallback);

  // The tab buttons painted for a tab (Unselected paints nothing).
  void PaintTabButtons(SkillTab tab);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnSkillsReset();
  void SetupTab(SkillTab tab, bool isSwitch);
  void SetupTiles(SkillTab tab);
  void OrderCharacterColumns();
  void HidePopup();
  void PushBackAction();
  // The party heroes rebuilt and written when `dirty`; needs no screen.
  static void SaveCharacters(bool dirty);

  // The back-key level held from the first close until the hub is back.
  ::Engine::LockToken closeLock_;
};

}  // namespace Quenthal
