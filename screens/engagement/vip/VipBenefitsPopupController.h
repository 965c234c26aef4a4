#pragma once
// The VIP benefits screen: the player pages through the VIP levels and sees
// what each grants, in two columns of ten slots (the previewed level's
// benefits, then the ones the next level adds, locked, then empty slots),
// with the player's level, the points bar, the daily login bonus, a row of
// level indicators with a marker on the previewed level, and a panel of
// three VIP-point offers bought with rubies. Opened from the VIP badge in
// the shop; closing gives the badge back to the shop.
//
// Rules it keeps:
//   - the previewed level stays within 1 .. count - 1;
//   - a previewed level without a record leaves the slots as they are;
//   - closing is refused while the back key is locked, during a preview
//     step or with the offers panel shown.
// Main thread.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "balance/types/BonusType.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "screens/ScreenStandIn.h"
#include "screens/engagement/vip/VipBenefitsPopupTweens.h"
#include "screens/engagement/vip/VipLevelData.h"

namespace Engine {
class Transform;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class PopupController;
class UIVipBenefitSlot;
class UIVipPointsOffer;

class VipBenefitsPopupController final : public ScreenController<VipBenefitsPopupTweens> {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr float offsetVerticalBenefitSlots = 25;
  static constexpr int32_t SlotRows = 10;
  static constexpr float OfferX[3] = {-255, 0, 255};

  // ---- Set by the template ----
  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<Label> labelVipLevelBadge, labelLoginBonusInfo, labelPreviewedLevel;
  ::Engine::Handle<::Engine::UIItem> buttonLevelPrevious, buttonLevelNext, buttonFlagArrowLevelPrevious,
      buttonFlagArrowLevelNext, buttonGetMoreVipPoints, buttonHideVipOffers;
  ::Engine::Handle<::Engine::Transform> containerOfferVipPoints;
  std::string containerOfferVipPointsTemplate;
  std::string benefitSlotTemplate;
  ::Engine::Handle<::Engine::Transform> parentSlotsLeft, parentSlotsRight;

  // ---- State ----
  std::vector<::Engine::Handle<UIVipBenefitSlot>> benefitSlotsTotal, benefitSlotsLeft, benefitSlotsRight;
  int32_t currentlyPreviewdLevel = 1;
  std::map<BonusType, float> statDifferences;
  // The player's own level's record; none before the data set.
  const VipLevelData* vipLevelDataLevelCurrent = nullptr;
  std::vector<::Engine::Handle<UIVipPointsOffer>> vipPointsOffers;

  void Setup();
  void SetData(bool isInit);
  void IncreasePreviewLevel();
  void DecreasePreviewLevel();
  void ShowVipOffers();
  void HideVipOffers();
  void SetupBack();
  void InitiateHidePopup();
  void HidePopup();
  void PopuplateSlots();
  void PopulateVipOffers();
  void SetupSlots(int32_t level, bool refreshData);

  // The player's current VIP level and the table's count, from the manager.
  static int32_t CurrentLevel();
  static int32_t LevelsCount();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  VipBenefitsPopupTweens* Tweens() const { return tweensController.Get(); }
  // Gives the close's level back, and the popup framework's one-shot skip
  // the close set with it: a follow-up popup that did not come by now never will.
  void ReleaseClosingLock();
  // The back key, from the close's start until the screen hides.
  ::Engine::LockToken closingLock_;
};

}  // namespace Quenthal
