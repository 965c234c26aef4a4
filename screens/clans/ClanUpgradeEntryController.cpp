/*
 * Presents one clan upgrade as a list row with its level, progress and a fold-out panel of three
 * donation tiers, and carries out the donations. Setup derives everything shown from the donated
 * total and caches the tier amounts and prices, which the buttons and the payment then read.
 * Opening and closing go through the parent view when there is one, while the row animates its own
 * panel. A donation is charged only after the server accepts it; the clan is then fetched again,
 * and Setup runs once more with the raised total.
 */
#include "screens/clans/ClanUpgradeEntryController.h"

#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "config/PM_RemoteParameters.h"
#include "config/analytics/ExponeaManager.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/clans/ClanJoining.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanUtils.h"
#include "screens/clans/ClanViewUpgradesController.h"
#include "screens/clans/RequestManager.h"
#include "screens/engagement/missions/MissionsManager.h"
#include "screens/inventory/ItemStat.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Self = ::Engine::Handle<ClanUpgradeEntryController>;

// Each remote parameter key stands next to the default used with it, so the two must be kept in
// step.
struct TierKeys {
  const char* points;
  int32_t pointsDefault;
  const char* gold;
  int32_t goldDefault;
  const char* diamonds;
  int32_t diamondsDefault;
};
// The position in this table is the tier index used by the labels, the buttons and Pay. By these
// defaults the second tier gives 100 points for 1,000 gold or 50 diamonds.
constexpr TierKeys kTiers[3] = {
    {"_GAME_CLAN_DONATION_AMOUNT_TIER1", 10, "_GAME_CLAN_UPGRADE_PRICE_01", 100, "_GAME_CLAN_UPGRADE_PRICE_01_DIAMONDS", 5},
    {"_GAME_CLAN_DONATION_AMOUNT_TIER2", 100, "_GAME_CLAN_UPGRADE_PRICE_02", 1000, "_GAME_CLAN_UPGRADE_PRICE_02_DIAMONDS",
     50},
    {"_GAME_CLAN_DONATION_AMOUNT_TIER3", 1000, "_GAME_CLAN_UPGRADE_PRICE_03", 10000,
     "_GAME_CLAN_UPGRADE_PRICE_03_DIAMONDS", 500}};

void SetShown(const ::Engine::Handle<::Engine::GameObject>& part, bool shown) {
  if (::Engine::GameObject* p = part.Get()) p->SetActive(shown);
}

// For parts held as a component this switches the object they sit on. A GameObject handle picks
// the plain overload above, as a non-template function wins an equal match.
template <class T>
void SetShown(const ::Engine::Handle<T>& part, bool shown) {
  if (T* p = part.Get()) p->GetGameObject()->SetActive(shown);
}

// Without a member record nothing can be donated, so each tier with a positive amount is greyed
// out.
int32_t DonationsAvailable() { return ClanManager::myMember ? ClanManager::myMember->DonationsAvailable : 0; }

int32_t GoldBalance() {
  const SharedManager* shared = SharedManager::Instance();
  // The cast drops any fraction: 99.9 gold counts as 99 and does not reach a price of 100.
  return shared ? static_cast<int32_t>(shared->Gold()) : 0;
}

int32_t DiamondBalance() {
  const SharedManager* shared = SharedManager::Instance();
  return shared ? shared->Diamonds() : 0;
}

}  // namespace

void ClanUpgradeEntryController::OnEnable() { Bind(true); }

void ClanUpgradeEntryController::OnDisable() { Bind(false); }

void ClanUpgradeEntryController::Bind(bool bind) {
  using Method = void (ClanUpgradeEntryController::*)();
  // Each paying button is tied to one tier and one currency, while the three greyed-out ones share
  // a handler that only explains the refusal.
  const std::pair<H<::Engine::UIItem>*, Method> buttons[] = {
      {&buttonUpgrade, &ClanUpgradeEntryController::Click},
      {&buttonPayGoldTier1, &ClanUpgradeEntryController::ClickUpgradeTier1},
      {&buttonPayGoldTier2, &ClanUpgradeEntryController::ClickUpgradeTier2},
      {&buttonPayGoldTier3, &ClanUpgradeEntryController::ClickUpgradeTier3},
      {&buttonPayDiamondsTier1, &ClanUpgradeEntryController::ClickUpgradeTier1Diamonds},
      {&buttonPayDiamondsTier2, &ClanUpgradeEntryController::ClickUpgradeTier2Diamonds},
      {&buttonPayDiamondsTier3, &ClanUpgradeEntryController::ClickUpgradeTier3Diamonds},
      {&buttonNotAvailableTier1, &ClanUpgradeEntryController::ClickUpgradeNotAvailable},
      {&buttonNotAvailableTier2, &ClanUpgradeEntryController::ClickUpgradeNotAvailable},
      {&buttonNotAvailableTier3, &ClanUpgradeEntryController::ClickUpgradeNotAvailable}};
  ::Engine::BindClicks(this, buttons, bind);
}

std::string ClanUpgradeEntryController::BonusText(EnumItemStat stat, int32_t level) {
  // The bonus grows linearly with the level: a stat worth 0.5 per level would read 1.5 at level 3.
  const float value = ClanUtils::EnumItemStatToValuePerLevel(stat) * static_cast<float>(level);
  return ::Engine::FormatSingle(value, "0.0");
}

void ClanUpgradeEntryController::Setup(ClanViewUpgradesController* parentView, int64_t donated, int32_t position,
                                       EnumItemStat stat, const std::string& iconName) {
  if (Label* title = Title.Get()) title->SetText(ItemStat::NameKey(stat));
  if (::Engine::Sprite* icon = Icon.Get()) icon->SetSprite(iconName);
  // The arguments are kept because a finished donation calls Setup again with the same ones and
  // only a higher total.
  _parentView = parentView;
  _currentDonations = donated;
  _index = position;
  _itemStat = stat;
  _iconName = iconName;
  for (size_t k = 0; k < 3; ++k) {
    const TierKeys& keys = kTiers[k];
    // Amounts and prices are read here and cached, so a tap charges what the labels show even if
    // the remote values change later. The new values take effect at the next Setup.
    _donationsAmount[k] = PMBindings::PM_RemoteParameters::GET_REMOTE_PARAMETER_INT(keys.points, keys.pointsDefault);
    _price[k] = PMBindings::PM_RemoteParameters::GET_REMOTE_PARAMETER_INT(keys.gold, keys.goldDefault);
    _priceDiamonds[k] = PMBindings::PM_RemoteParameters::GET_REMOTE_PARAMETER_INT(keys.diamonds, keys.diamondsDefault);
    if (Label* l = XPPointsLabels[k].Get()) l->SetText("ID_CLAN_EXP_POINTS", ::Engine::FormatNumber(_donationsAmount[k], "N0"));
    if (Label* l = UpgradeButtonsLabels[k].Get()) l->SetTextDirectly(::Engine::FormatNumber(_price[k], "N0"));
    if (Label* l = UpgradeButtonsDiamondsLabels[k].Get())
      l->SetTextDirectly(::Engine::FormatNumber(_priceDiamonds[k], "N0"));
  }
  // The level is not stored anywhere in the row but worked out from the donated total each time.
  const int32_t level = ClanUtils::GetClanUpgradeLevelPerDontation(donated);
  const int32_t max = ClanUtils::UpgradeMaxLevel(stat);
  maxLeveReached = level >= max;
  if (maxLeveReached) {
    // The upgrade button that folds the panel is hidden at the maximum, so an open panel has to be
    // closed now.
    if (_isDetailsVisible) HideDetails();
    SetShown(maxContent, true);
    SetShown(UpgradeProgressBar, false);
    for (size_t k = 0; k < 3; ++k) {
      SetShown(ButtonsGold[k], false);
      SetShown(ButtonsDiamonds[k], false);
      SetShown(ButtonsGrayedOut[k], false);
      SetShown(XPPointsLabels[k], false);
      SetShown(UpgradeButtonsLabels[k], false);
      SetShown(UpgradeButtonsDiamondsLabels[k], false);
    }
  } else {
    SetShown(maxContent, false);
    SetShown(UpgradeProgressBar, true);
    // The gold, diamond and greyed-out buttons are left out here, since which of them show depends
    // on the balances and is settled in UpdateButtons.
    for (size_t k = 0; k < 3; ++k) {
      SetShown(XPPointsLabels[k], true);
      SetShown(UpgradeButtonsLabels[k], true);
      SetShown(UpgradeButtonsDiamondsLabels[k], true);
    }
  }
  if (Label* l = currentAndMaxLevelLabel.Get())
    l->SetText("ID_LEVEL_X", std::to_string(level) + " / " + std::to_string(max));
  Label* value = CurrentUpgradeValue.Get();
  if (maxLeveReached) {
    if (value) value->SetTextDirectly("<color=#F1FF08FF>+" + BonusText(stat, level) + "%</color>");
    SetShown(buttonUpgrade, false);
  } else {
    if (value)
      value->SetTextDirectly("+" + BonusText(stat, level) + "% -> <color=#F1FF08FF>+" + BonusText(stat, level + 1) +
                             "%</color>");
    SetShown(buttonUpgrade, true);
    // Progress is counted within the level, not from zero. If the level began at 100 points and
    // the next at 300, a total of 150 would read 50 / 200 and fill a quarter of the bar.
    const int64_t lo = ClanUtils::GetClanUpgradeSumDonationCostPerLevel(level);
    const int64_t hi = ClanUtils::GetClanUpgradeSumDonationCostPerLevel(level + 1);
    if (Label* progress = CurrentGoldProgressValue.Get())
      progress->SetText("ID_CLAN_UPGRADE_EXP_POINTS", ::Engine::FormatNumber(donated - lo, "N0") + " / " +
                                                          ::Engine::FormatNumber(hi - lo, "N0"));
    // The test keeps equal or falling level costs from dividing by zero or giving a negative span;
    // the bar is then empty.
    const float share = hi > lo ? static_cast<float>(donated - lo) / static_cast<float>(hi - lo) : 0.0f;
    // The bar's fill runs from its left edge over its width.
    if (::Engine::GameObject* fill = UpgradeProgressFill.Get()) {
      // An empty bar is switched off altogether, and its scale is still written so that it is
      // right when it comes back.
      fill->SetActive(share > 0);
      ::Engine::Vector3 scale = fill->GetTransform()->LocalScale();
      scale.x = share;
      fill->GetTransform()->SetLocalScale(scale);
    }
    UpdateButtons();
  }
  // Rows alternate between two colours: positions 0 and 2 take the first, 1 and 3 the second.
  SetupThemeColors(ColorsTheme00[static_cast<size_t>(position) % 2]);
}

void ClanUpgradeEntryController::UpdateButtons() {
  if (maxLeveReached) return;
  const int32_t available = DonationsAvailable();
  const int32_t gold = GoldBalance();
  for (size_t k = 0; k < 3; ++k) {
    // The grey cover and the currency are decided separately. With 150 points available, 500 gold
    // and the default values, tiers 1 and 2 are open and tier 3 is covered; tier 1 shows its gold
    // button, while tiers 2 and 3 show diamonds because 500 is short of 1,000 and 10,000.
    SetShown(ButtonsGrayedOut[k], available < _donationsAmount[k]);
    const bool diamonds = gold < _price[k];
    SetShown(ButtonsDiamonds[k], diamonds);
    SetShown(ButtonsGold[k], !diamonds);
  }
}

void ClanUpgradeEntryController::SetupThemeColors(::Engine::Color color) {
  for (const auto& sprite : ThemeSprites_00)
    if (::Engine::Sprite* s = sprite.Get()) s->SetColor(color);
}

// ---- the details panel ---------------------------------------------------------------------

void ClanUpgradeEntryController::Click() {
  if (_isDetailsVisible)
    HideDetails();
  else
    ShowDetails();
}

void ClanUpgradeEntryController::ShowDetails(Callback callback) {
  if (_isDetailsVisible) return;
  // The balances may have changed since Setup, so the buttons are brought up to date before the
  // panel appears.
  UpdateButtons();
  // The view is asked first because it manages the list around the row. The visible flag is not
  // touched here; OpenPanel sets it.
  if (ClanViewUpgradesController* view = _parentView.Get())
    view->ShowUpgradeDetails(this, _index, std::move(callback));
  else
    OpenPanel(callback);
}

void ClanUpgradeEntryController::HideDetails(Callback callback) {
  if (!_isDetailsVisible) return;
  // As with opening, the flag falls in ClosePanel and not here. Without a view the row closes its
  // own panel.
  if (ClanViewUpgradesController* view = _parentView.Get())
    view->HideUpgradeDetails(this, _index, std::move(callback));
  else
    ClosePanel(callback);
}

void ClanUpgradeEntryController::OpenPanel(const Callback& callback) {
  // A slide still under way is stopped first, or two would write the same height, alpha and
  // position.
  panel_.Kill();
  _isDetailsVisible = true;
  SetShown(DetailsContent, true);
  Animate(kOpenHeight, 1, kDetailsOpenY, callback);
}

void ClanUpgradeEntryController::ClosePanel(const Callback& callback) {
  panel_.Kill();
  // The flag falls when the closing starts, so a tap during the slide asks to open again. The
  // content stays on until the slide ends, otherwise the panel would vanish at once instead of
  // folding.
  _isDetailsVisible = false;
  const Self self(this);
  Animate(kClosedHeight, 0, kDetailsClosedY, Callback([self, callback] {
            if (ClanUpgradeEntryController* entry = self.Get()) SetShown(entry->DetailsContent, false);
            callback.InvokeIfSet();
          }));
}

void ClanUpgradeEntryController::Animate(float height, float alpha, float detailsY, const Callback& done) {
  ::Engine::SlicedSprite* bg = BG.Get();
  Label* progress = CurrentGoldProgressValue.Get();
  ::Engine::GameObject* details = DetailsContent.Get();
  struct From {
    float height, alpha, y;
  };
  // The slide starts from where the parts stand now, so one that interrupts another goes on
  // without a jump. A missing part takes its target as its start, which is harmless because it is
  // not written.
  const From from{bg ? bg->Dimensions().y : height, progress ? progress->Color().a : alpha,
                  details ? details->GetTransform()->LocalPosition().y : detailsY};
  // The tween outlives this call, so it reaches the parts through handles and skips any that have
  // gone.
  const H<::Engine::SlicedSprite> background(bg);
  const H<Label> text(progress);
  const H<::Engine::GameObject> panel(details);
  // One tween from 0 to 1 drives all three parts, which keeps them in step. Going from height 100
  // to 300, a value of 0.25 gives 150.
  panel_ = ::Engine::Tweens::To([] { return 0.0f; },
                                [=](float v) {
                                  if (auto* b = background.Get()) {
                                    ::Engine::Vector2 size = b->Dimensions();
                                    size.y = from.height + (height - from.height) * v;
                                    b->SetDimensions(size);
                                  }
                                  if (auto* t = text.Get()) t->SetAlpha(from.alpha + (alpha - from.alpha) * v);
                                  if (auto* p = panel.Get()) {
                                    ::Engine::Vector3 at = p->GetTransform()->LocalPosition();
                                    at.y = from.y + (detailsY - from.y) * v;
                                    p->GetTransform()->SetLocalPosition(at);
                                  }
                                },
                                1.0f, kPanelSeconds)
               .SetUpdate(true)
               .SetTarget(GetGameObject())
               .OnComplete([done] { done.InvokeIfSet(); });
}

// ---- donating ------------------------------------------------------------------------------

void ClanUpgradeEntryController::Pay(int tier, bool diamonds) {
  const auto found = ClanUtils::ClansUpgradesIdsReversed().find(_itemStat);
  // A stat without an upgrade id cannot be donated to, and the tap does nothing.
  if (found == ClanUtils::ClansUpgradesIdsReversed().end()) return;
  const size_t k = static_cast<size_t>(tier);
  // Exactly one currency gets a price and the other gets 0, which ClickUpgrade relies on to tell
  // them apart. By the defaults Pay(1, true) passes 100 points, 0 gold and 50 diamonds.
  ClickUpgrade(std::string(found->second), _donationsAmount[k], diamonds ? 0 : _price[k],
               diamonds ? _priceDiamonds[k] : 0);
}

void ClanUpgradeEntryController::ClickUpgradeTier1() { Pay(0, false); }
void ClanUpgradeEntryController::ClickUpgradeTier2() { Pay(1, false); }
void ClanUpgradeEntryController::ClickUpgradeTier3() { Pay(2, false); }
void ClanUpgradeEntryController::ClickUpgradeTier1Diamonds() { Pay(0, true); }
void ClanUpgradeEntryController::ClickUpgradeTier2Diamonds() { Pay(1, true); }
void ClanUpgradeEntryController::ClickUpgradeTier3Diamonds() { Pay(2, true); }
void ClanUpgradeEntryController::ClickUpgradeNotAvailable() { ClanJoining::Toast("ID_CLAN_CANNOT_DONATE_TODAY"); }

void ClanUpgradeEntryController::ClickUpgrade(const std::string& upgradeId, int32_t points, int32_t goldPrice,
                                              int32_t diamondPrice) {
  // Both balances are checked on each tap; the unused currency has price 0, so its check does not
  // stop a player whose balance is not negative.
  if (GoldBalance() < goldPrice) {
    ClanJoining::Toast("ID_NOT_ENOUGH_GOLD");
    return;
  }
  if (DiamondBalance() < diamondPrice) {
    ClanJoining::Toast("ID_NO_DIAMONDS_AVAILABLE_TITLE");
    return;
  }
  // One donation at a time.
  if (donating_.IsHeld()) return;
  ClanViewUpgradesController* view = _parentView.Get();
  if (view) view->SetLoading(true);
  // The hold does two jobs: it blocks the back key while the request runs, and it is the mark that
  // the check above looks for.
  donating_ = VARNBackButtonManager::Hold("clan screen: donating to an upgrade");
  const Self self(this);
  const ::Engine::Handle<ClanViewUpgradesController> list(view);
  // Success and failure both end here, so the loading and the hold are given back the same way.
  // The view and the row are tested separately, since either can go without the other.
  const auto release = [self, list] {
    if (ClanViewUpgradesController* v = list.Get(); v && v->IsLoading()) v->SetLoading(false);
    if (ClanUpgradeEntryController* entry = self.Get()) entry->donating_.Release();
  };
  RequestManager::DonateUpgradeRequest(
      upgradeId, points,
      RequestManager::PlainCallback([self, list, release, upgradeId, points, goldPrice, diamondPrice] {
        // A gold price of at least 1 means the donation was made in gold. For tier 2 in gold the
        // price becomes 1,000; in diamonds goldPrice is 0 and diamondPrice is used.
        const bool inGold = goldPrice >= 1;
        const int32_t price = inGold ? goldPrice : diamondPrice;
        SharedManager* shared = SharedManager::Instance();
        if (shared) {
          // The price is taken from the balance as it stands when the answer arrives, not as it
          // stood at the tap, so anything earned meanwhile is kept.
          if (inGold)
            shared->SetGold(shared->Gold() - static_cast<float>(goldPrice), "_");
          else
            shared->SetDiamonds(static_cast<int64_t>(shared->Diamonds()) - diamondPrice, "_");
        }
        ::Orvandel::Log::Info("Clan donate: " + upgradeId + " " + std::to_string(points) + " points for " +
                              std::to_string(price) + (inGold ? " gold" : " diamonds"));
        if (ExponeaManager* analytics = ExponeaManager::Instance())
          analytics->OnVirtualPayment("Clan_donate", price, "donate", 1,
                                      inGold ? EnumCurrencyType::Gold : EnumCurrencyType::Diamonds);
        if (MissionsManager* missions = MissionsManager::Instance()) {
          // The quest and the achievement advance by the points given, whatever was paid for them.
          missions->IncreaseProgressBy(EnumDailyQuest::UpgradeClan, points);
          missions->IncreaseProgressBy(EnumAchievement::AddExpInClan, points);
        }
        // The save comes after both the payment and the mission progress, so that the two are
        // written together.
        VARNSaveLoadManager::Instance().Save();
        const auto ended = [self, list, release, points](bool) {
          // The new total is the cached one plus the points, so 150 and a donation of 100 give
          // 250. This must run once per donation, as Setup stores the sum as the new base. The
          // flag from GetMyClan is ignored.
          if (ClanUpgradeEntryController* entry = self.Get())
            if (ClanViewUpgradesController* v = list.Get())
              entry->Setup(v, entry->_currentDonations + points, entry->_index, entry->_itemStat, entry->_iconName);
          // The hold is released after Setup, so the next donation starts from the raised total.
          release();
          if (ClanViewUpgradesController* v = list.Get()) v->SetupDonationsAvailable();
        };
        // The row is redrawn once the clan has been fetched. Without a ClanManager the ending is
        // called directly, otherwise the loading and the back-key hold would stay.
        if (ClanManager* clans = ClanManager::Instance())
          clans->GetMyClan(::Engine::Delegate<void(bool)>(ended));
        else
          ended(false);
      }),
      RequestManager::RequestFailure(
          [release](OPLUX::ErrorType type, const std::string& message, const OPLUX::OPLUXRequest& request) {
            // The loading and the hold go before the error is handled. No balance was touched, so
            // there is nothing to pay back.
            release();
            ClanManager::HandleError(type, message, request);
          }));
}

}  // namespace Quenthal
