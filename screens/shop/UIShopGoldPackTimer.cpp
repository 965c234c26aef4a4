/*
 * Enabling the label and both shop events lead into one Refresh, which rereads the purchases left
 * and the time to the next deals and then shows one of the two containers. No count is kept
 * between calls, so a missed event is made good by the next one. The localized reset template is
 * the only kept text.
 */
#include "screens/shop/UIShopGoldPackTimer.h"

#include "app/popups/VARNPopupManager.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/text/TextCase.h"
#include "screens/chests/ChestCountdownText.h"
#include "screens/shop/ShopManager.h"

namespace Quenthal {
namespace {

// Only the first match is replaced; a translation without the placeholder comes back unchanged.
std::string ReplaceFirst(std::string text, std::string_view what, const std::string& with) {
  if (const size_t at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
  return text;
}

}  // namespace

void UIShopGoldPackTimer::OnEnable() {
  resetIn_ = VARNPopupManager::Localized("ID_LIMIT_RESET_IN");
  Subscribe(true);
  Refresh();
}

void UIShopGoldPackTimer::OnDisable() { Subscribe(false); }

void UIShopGoldPackTimer::Subscribe(bool subscribe) {
  ShopManager* shop = ShopManager::Instance();
  if (!shop) return;
  const auto refresh = ::Engine::Delegate<void()>::Bind(this, &UIShopGoldPackTimer::Refresh);
  // Removing before adding keeps one registration per event, so a repeated enable cannot double
  // the refreshes.
  shop->OnSpecialOfferTimeChange.Remove(refresh);
  shop->OnGoldPackStatusChange.Remove(refresh);
  if (!subscribe) return;
  shop->OnSpecialOfferTimeChange.Add(refresh);
  shop->OnGoldPackStatusChange.Add(refresh);
}

void UIShopGoldPackTimer::Refresh() {
  const ShopManager* shop = ShopManager::Instance();
  const int32_t left = shop ? shop->purchaseGoldPackLimit() : 0;
  ::Engine::SetActive(containerLimit, left != 0);
  ::Engine::SetActive(containerClock, left == 0);
  if (left != 0) {
    if (Label* label = labelLimit.Get())
      label->SetTextDirectly(ReplaceFirst(VARNPopupManager::Localized("ID_CURRENT_PURCHASE_LIMIT"), "{0}",
                                          std::string(Red) + std::to_string(left) + EndColor));
    return;
  }
  Label* label = labelClock.Get();
  if (!label) return;
  const float seconds = shop ? shop->GetTimeToNextDeals() : 0.0f;
  // A time not set yet counts as below a second.
  if (!(seconds >= 1)) {
    label->SetTextDirectly("");
    return;
  }
  const std::string time = std::string(Red) + ChestCountdownText(seconds) + EndColor;
  // The template is uppercased before the time goes in, so the color tags keep their case.
  label->SetTextDirectly(ReplaceFirst(::Engine::ToUpper(resetIn_), "{0}", time));
  // The icon is placed after the text is written, because its place follows the new text.
  if (auto* placer = clockIconPlacer.Get()) placer->SetSpritePosition(true, false);
}

}  // namespace Quenthal
