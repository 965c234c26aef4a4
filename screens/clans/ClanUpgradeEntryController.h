#pragma once
// One clan upgrade in the upgrades list: its title and icon, its level out
// of the maximum, its bonus now and at the next level, its progress
// towards the next level, and a details panel with the three donation
// tiers. A tier is paid in gold when the player has the gold for it, in
// diamonds otherwise, and covered by a grey button when it is beyond the
// points the player may still donate today. An upgrade at its maximum
// shows only its bonus. A donation is charged once the server accepts it,
// and the clan is fetched again for its totals. Main thread.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "balance/types/ItemStatEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace Engine {
class SlicedSprite;
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class ClanViewUpgradesController;

class ClanUpgradeEntryController final : public ::Engine::Behaviour {
 public:
  template <class T>
  using H = ::Engine::Handle<T>;
  using Label = ::Orvandel::Localization::TextMeshOutline;
  using Callback = ::Engine::Delegate<void()>;

  static constexpr float kClosedHeight = 421.4f, kOpenHeight = 633;
  static constexpr float kDetailsClosedY = 38, kDetailsOpenY = -25.7f;
  static constexpr float kPanelSeconds = 0.2f;

  H<Label> Title;
  H<::Engine::Sprite> Icon;
  H<Label> currentAndMaxLevelLabel, CurrentUpgradeValue, CurrentGoldProgressValue;
  H<::Engine::SlicedSprite> UpgradeProgressBar;
  H<::Engine::GameObject> UpgradeProgressFill;
  H<::Engine::GameObject> maxContent, DetailsContent;
  H<::Engine::SlicedSprite> BG;
  std::vector<H<::Engine::Sprite>> ThemeSprites_00;
  std::array<::Engine::Color, 2> ColorsTheme00{::Engine::Color{1, 1, 1, 1}, ::Engine::Color{1, 1, 1, 1}};
  std::array<H<Label>, 3> XPPointsLabels, UpgradeButtonsLabels, UpgradeButtonsDiamondsLabels;
  std::array<H<::Engine::GameObject>, 3> ButtonsGold, ButtonsDiamonds, ButtonsGrayedOut;
  H<::Engine::UIItem> buttonPayGoldTier1, buttonPayGoldTier2, buttonPayGoldTier3, buttonPayDiamondsTier1,
      buttonPayDiamondsTier2, buttonPayDiamondsTier3, buttonNotAvailableTier1, buttonNotAvailableTier2,
      buttonNotAvailableTier3, buttonUpgrade;
  bool maxLeveReached = false;

  void Setup(ClanViewUpgradesController* parentView, int64_t donated, int32_t position, EnumItemStat stat,
             const std::string& iconName);
  void Click();
  void ShowDetails(Callback callback = {});
  void HideDetails(Callback callback = {});
  void UpdateButtons();
  void SetupThemeColors(::Engine::Color color);
  void ClickUpgrade(const std::string& upgradeId, int32_t points, int32_t goldPrice, int32_t diamondPrice);
  void ClickUpgradeTier1();
  void ClickUpgradeTier2();
  void ClickUpgradeTier3();
  void ClickUpgradeTier1Diamonds();
  void ClickUpgradeTier2Diamonds();
  void ClickUpgradeTier3Diamonds();
  void ClickUpgradeNotAvailable();

  // The panel's own motion, for the view that moves the entries around it.
  void OpenPanel(const Callback& callback);
  void ClosePanel(const Callback& callback);

  bool IsDetailsVisible() const { return _isDetailsVisible; }
  int32_t Index() const { return _index; }
  int64_t CurrentDonations() const { return _currentDonations; }
  EnumItemStat Stat() const { return _itemStat; }
  // The tier's points, gold and diamond prices (tier 0 to 2).
  int32_t TierPoints(int tier) const { return _donationsAmount[static_cast<size_t>(tier)]; }
  int32_t TierGold(int tier) const { return _price[static_cast<size_t>(tier)]; }
  int32_t TierDiamonds(int tier) const { return _priceDiamonds[static_cast<size_t>(tier)]; }

  // "+1.5%"-style bonus text of the stat at a level.
  static std::string BonusText(EnumItemStat stat, int32_t level);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind(bool bind);
  void Pay(int tier, bool diamonds);
  void Animate(float height, float alpha, float detailsY, const Callback& done);

  ::Engine::Handle<ClanViewUpgradesController> _parentView;
  int32_t _index = 0;
  EnumItemStat _itemStat = EnumItemStat::Damage;
  int64_t _currentDonations = 0;
  std::string _iconName;
  bool _isDetailsVisible = false;
  std::array<int32_t, 3> _donationsAmount{}, _price{}, _priceDiamonds{};
  ::Engine::Tween panel_;
  // One donation at a time: held from the request until the clan refresh after it.
  ::Engine::LockToken donating_;
};

}  // namespace Quenthal
