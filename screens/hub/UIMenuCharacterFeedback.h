#pragma once
// The feedback around a tap on one of the hub's three party heroes: a press
// indicator above the hero while the finger is down, a stats badge (class
// name, damage, maximum HP) once the finger is held past 0.35 s, a badge with
// the hero's new or upgradeable item count, and floating texts that rise
// above the hero after an equipment change in the inventory.
// Presses are ignored while the hub tweens, during the hero-choice tutorial
// steps (and for slots 2 and 3 until the tutorial reached them), while the
// back key is locked and while the hub marks this hero as clicked; a release
// always runs. Floating labels cycle between the free queue and a running
// sequence and go back exactly once per use. Main thread.

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "balance/types/EnumClass.h"
#include "balance/types/ItemStatEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
class Sprite;
class Transform;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class LocalizedTextMesh;
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class UIMenuCharacterFeedback : public ::Engine::Behaviour {
 public:
  using Label = ::Engine::Handle<Orvandel::Localization::LocalizedTextMesh>;
  using OutlinedLabel = ::Engine::Handle<Orvandel::Localization::TextMeshOutline>;

  static constexpr const char* FloatingStatisticsTweenId = "FloatingStatistics";
  static constexpr const char* ShowItemsBadgeTweenId = "ShowReadyForUpgradeItemsBadge";
  static constexpr const char* HideItemsBadgeTweenId = "HideNewItemsBadge";
  // Held longer than this, the stats badge shows.
  static constexpr float HoldThreshold = 0.35f;

  int32_t characterSlotId = 1;
  ::Engine::Handle<::Engine::Transform> containerInventoryClickFeedback;
  ::Engine::Handle<::Engine::Transform> containerCharacterStats;
  Label labelCharacterName;
  Label labelCharacterStat1;
  Label labelCharacterStat2;
  ::Engine::Handle<::Engine::Transform> containerReadyForUpgradeItemsIndicator;
  OutlinedLabel labelReadyForUpgradeItemsAmount;
  ::Engine::Handle<::Engine::Sprite> spriteBadgeNewItem;
  ::Engine::Handle<::Engine::Transform> containerFloatingText;
  // Outlined, so a fade of the colour's alpha fades the outline too.
  std::vector<OutlinedLabel> listLabelsFloatingStatDifference;
  std::deque<OutlinedLabel> queueLabelsFloatingStat;
  ::Engine::Handle<::Engine::UIItem> buttonCharacter;
  float posInventoryFeedback = 0;
  float posContainerFloatingTextMenuCharacter = 0;
  float posContainerFloatingTextInventoryCharacter = 0;
  ::Engine::Handle<::Engine::GameObject> placeholder;

  bool isHeld = false;
  bool additionalStatsInfoIsDisplayed = false;
  int32_t readyForUpgradeItemsAmount = 0;
  float timePressed = 0;
  bool isClicked = false;
  bool isNew = false;

  void OnDownEditCharacter();
  void OnReleaseEditCharacter();

  void ShowCharacterFeedbackIndicator();
  void HideCharacterFeedbackIndicator();

  void ShowCharacterBadge();
  void HideCharacterBadge();
  void SetupCharacterBadge();

  void SetReadyForUpgradeItemsAmount();
  void ShowReadyForUpgradeItemsBadge();
  void HideNewItemsBadge();

  // The hub's rank of the hero by power; nothing depends on it.
  void SetCharacterOrder(int32_t) {}

  // value is the absolute change; the text shows after delay seconds.
  void ShowFloatingStatDifference(float value, bool valueIsPositive, EnumItemStat stat, float delay);

  // The hero class of this slot's party id; Count for a slot outside 1 to 3.
  EnumClass SlotClass() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // A floating label that ran its course or was cut short goes back here.
  void ReturnFloatingLabel(const OutlinedLabel& label);
  void FadeOutFloatingLabel(const OutlinedLabel& label);

  ::Engine::Delegate<void()> downHandler_;
  ::Engine::Delegate<void()> releaseHandler_;
  // The labels whose rise still runs, by use; a use leaves this map when its
  // label goes back, so a second end of the same use returns nothing.
  std::map<int32_t, OutlinedLabel> risingLabels_;
  int32_t nextUse_ = 0;
};

}  // namespace Quenthal
