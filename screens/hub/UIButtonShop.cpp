/*
 * Shows the shop button's normal or special-offer face, depending on ShopManager's shortest offer
 * time. Enabling subscribes to the offer-time event and runs one forced pass. Each later event
 * runs an unforced pass, which switches the containers when the offer state flips and rewrites the
 * label when the whole second differs. The label holds either the localized line with the
 * count-down in parameter 0 or the last-chance text, and lastChanceShown_ tells which.
 */
#include "screens/hub/UIButtonShop.h"

#include <string>

#include "app/popups/VARNPopupManager.h"
#include "core/utility/TextUtility.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/Delegate.h"
#include "engine/math/Mathf.h"
#include "engine/text/Blanks.h"
#include "engine/text/StringFormat.h"
#include "engine/text/TimeSpan.h"
#include "screens/shop/DirectDealsManager.h"
#include "screens/shop/ShopManager.h"

namespace Quenthal {
namespace {

using Handler = ::Engine::Delegate<void()>;
constexpr int32_t NoOffer = static_cast<int32_t>(ShopManager::NoOfferTime);

std::string Capitals(std::string_view key) {
  return ::Orvandel::Utility::TextUtility::ToUpper(VARNPopupManager::Localized(key));
}

// The special offer's line, with the count-down as its parameter 0.
std::string AvailableForLine() {
  // Blanks at the end of the translation are cut off; the count-down brings its own line break.
  std::string line = Capitals("ID_AVAILABLE_FOR");
  while (!line.empty() && ::Engine::IsAsciiBlank(line.back())) line.pop_back();
  return line;
}

}  // namespace

UIButtonShop::UIButtonShop() { myStringBuilder.reserve(40); }

UIButtonShop::~UIButtonShop() = default;

void UIButtonShop::OnEnable() {
  // Read once per enable, so a later change of newDirectDeals shows at the next enable.
  const DirectDealsManager* deals = DirectDealsManager::Instance();
  ::Engine::SetActive(newDirectDealsIndicator, deals && deals->newDirectDeals);
  if (ShopManager* shop = ShopManager::Instance())
    shop->OnSpecialOfferTimeChange.Add(Handler::Bind(this, &UIButtonShop::OfferTimeChanged));
  if (labelSpecialOfferTime) labelSpecialOfferTime->SetTextDirectly(AvailableForLine());
  lastChanceShown_ = false;
  SetAvailabilityTime(true);
}

void UIButtonShop::OnDisable() {
  // Binding the same object and method again names the handler that OnEnable added.
  if (ShopManager* shop = ShopManager::Instance())
    shop->OnSpecialOfferTimeChange.Remove(Handler::Bind(this, &UIButtonShop::OfferTimeChanged));
}

void UIButtonShop::OfferTimeChanged() { SetAvailabilityTime(false); }

void UIButtonShop::SetAvailabilityTime(bool firstTime) {
  const ShopManager* shop = ShopManager::Instance();
  const int32_t seconds = ::Engine::Mathf::ToInt(shop ? shop->GetShortestTime() : ShopManager::NoOfferTime);
  if (seconds == NoOffer) {
    // The first pass switches the containers even if the flag already agrees, since its initial
    // false says nothing of which one is active.
    if (showSpecialOfferTime || firstTime) {
      ::Engine::SetActive(containerNormalState, true);
      ::Engine::SetActive(containerSpecialOfferState, false);
      showSpecialOfferTime = false;
    }
    return;
  }
  if (!showSpecialOfferTime || firstTime) {
    ::Engine::SetActive(containerNormalState, false);
    ::Engine::SetActive(containerSpecialOfferState, true);
    showSpecialOfferTime = true;
  }
  if (!labelSpecialOfferTime) return;
  if (seconds < 1) {
    labelSpecialOfferTime->SetTextDirectly(Capitals("ID_SPECIALOFFER_LASTCHANCE"));
    lastChanceShown_ = true;
    // A later offer's count-down is built afresh, whatever second it shows.
    lastTimeInSeconds = 0;
    return;
  }
  // An event within the same whole second leaves the label alone.
  if (seconds == lastTimeInSeconds) return;
  if (lastChanceShown_) {
    // The last-chance text replaced the line that holds the count-down.
    labelSpecialOfferTime->SetTextDirectly(AvailableForLine());
    lastChanceShown_ = false;
  }
  BuildCountdown(seconds);
  labelSpecialOfferTime->SetParameter(0, myStringBuilder);
  lastTimeInSeconds = seconds;
}

void UIButtonShop::BuildCountdown(int32_t seconds) {
  const ::Engine::TimeSpan span(0, 0, seconds);
  myStringBuilder.clear();
  myStringBuilder += '\n';
  myStringBuilder += "<color=#F0E55BFF>";
  // The two largest units are shown: 90061 s gives "1d 1h", 3661 s "1h 01m", 61 s "1m 01s" and 9 s
  // "9s".
  if (span.TotalDays() >= 1) {
    ::Engine::AppendFormat(myStringBuilder, "{0:0}d {1:0}h", span.Days(), span.Hours());
  } else if (span.TotalHours() >= 1) {
    ::Engine::AppendFormat(myStringBuilder, "{0:0}h {1:00}m", span.Hours(), span.Minutes());
  } else if (span.Minutes() > 0) {
    ::Engine::AppendFormat(myStringBuilder, "{0:0}m {1:00}s", span.Minutes(), span.Seconds());
  } else if (span.Seconds() > 0) {
    ::Engine::AppendFormat(myStringBuilder, "{0:0}s", span.Seconds());
  }
  myStringBuilder += "</color>";
}

}  // namespace Quenthal
