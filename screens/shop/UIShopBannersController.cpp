/*
 * Keeps the section banners in step with the scrolling list and turns a banner tap into a scroll
 * to its section. Setup turns section lengths and containers into one record per banner, and
 * LateUpdate then places each banner again from its container's current x. The button, method,
 * record and stored-position arrays share one section index, so their order must agree.
 */
#include "screens/shop/UIShopBannersController.h"

#include <algorithm>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIItem.h"

namespace Quenthal {

void UIShopBannersController::OnEnable() { Bind(true); }
void UIShopBannersController::OnDisable() { Bind(false); }

// Removing before adding leaves one handler per button however often the component is enabled;
// with bind false just the removal happens.
void UIShopBannersController::Bind(bool bind) {
  using Method = void (UIShopBannersController::*)();
  static constexpr Method methods[] = {
      &UIShopBannersController::GoToSpecialOffer, &UIShopBannersController::GoToSubscriptions,
      &UIShopBannersController::GoToDirectDeals,  &UIShopBannersController::GoToDiamonds,
      &UIShopBannersController::GoToRubies,       &UIShopBannersController::GoToChests,
      &UIShopBannersController::GoToGold,         &UIShopBannersController::GoToSkipTokens,
  };
  // This checks the count alone; a reordered entry would still compile and scroll to another
  // section.
  static_assert(std::size(methods) == kShopSectionCount);
  for (size_t i = 0; i < kShopSectionCount; ++i) {
    ::Engine::UIItem* button = bannerButtons[i].Get();
    if (!button) continue;
    const auto handler = ::Engine::Delegate<void()>::Bind(this, methods[i]);
    button->OnClick.Remove(handler);
    if (bind) button->OnClick.Add(handler);
  }
}

void UIShopBannersController::GoTo(EnumShopStartingTab tab) {
  if (UIShopItemsController* list = UIShopItemsController::instance()) list->AutoScrollToTab(tab);
}

void UIShopBannersController::Setup(const std::array<float, kShopSectionCount>& lengths,
                                    const std::array<::Engine::Transform*, kShopSectionCount>& containers) {
  banners = {};
  const auto shown = static_cast<float>(
      std::count_if(lengths.begin(), lengths.end(), [](float length) { return length > EmptyLength; }));
  // With three shown sections and gaps of 30, the right limits are right-90, right-60 and
  // right-30, while the left ones are left, left+30 and left+60.
  float fromRight = gapFromRight * shown;
  float fromLeft = 0;
  const float left = leftAnchor ? leftAnchor->Position().x : 0;
  const float right = rightAnchor ? rightAnchor->Position().x : 0;
  for (size_t i = 0; i < kShopSectionCount; ++i) {
    ShopBanner& banner = banners[i];
    ::Engine::UIItem* button = bannerButtons[i].Get();
    // A section without a banner uses up no slot, so the shown ones stack without holes.
    if (lengths[i] <= EmptyLength) {
      if (button) button->GetGameObject()->SetActive(false);
    } else {
      if (button) button->GetGameObject()->SetActive(true);
      banner.xLeftLimitScreen = left + fromLeft;
      banner.xRightLimitScreen = right - fromRight;
      fromRight -= gapFromRight;
      fromLeft += gapFromLeft;
    }
    if (button) banner.bannerTransform = button->GetTransform();
    banner.referencedContainer = containers[i];
    banner.lengthGroup = lengths[i];
  }
  for (size_t i = 0; i < kShopSectionCount; ++i) {
    const ::Engine::Transform* t = banners[i].bannerTransform.Get();
    if (!t) continue;
    const ::Engine::Vector3 p = t->Position();
    Place(i, p.y, p.z);
  }
  initSetup = true;
}

void UIShopBannersController::LateUpdate() {
  if (setupCompleted) PlaceBanners();
}

void UIShopBannersController::PlaceBanners() {
  // Depth is taken from the first banner before anything moves, then falls by one per index: 5, 4,
  // 3 and so on.
  if (initSetup) {
    const ::Engine::Transform* first = banners[0].bannerTransform.Get();
    const float z = first ? first->Position().z : 0;
    for (size_t k = 0; k < kShopSectionCount; ++k) {
      storedY[k] = BannerWorldY;
      storedZ[k] = z - static_cast<float>(k);
    }
    initSetup = false;
  }
  for (size_t i = 0; i < kShopSectionCount; ++i) Place(i, storedY[i], storedZ[i]);
}

void UIShopBannersController::Place(size_t index, float y, float z) {
  const ShopBanner& banner = banners[index];
  ::Engine::Transform* t = banner.bannerTransform.Get();
  const ::Engine::Transform* container = banner.referencedContainer.Get();
  if (!t || !container) return;
  const float x = container->Position().x;
  const float end = x + banner.lengthGroup - buttonSizeX;
  // With a left limit of 0 and a 396-wide button, a 600-long section at x -100 ends at 104, so the
  // banner sticks at 0; at x -500 it ends at -296 and the banner follows it there. The right limit
  // is applied last and wins.
  const float low = end > banner.xLeftLimitScreen ? banner.xLeftLimitScreen : end;
  t->SetPosition({std::min(std::max(x, low), banner.xRightLimitScreen), y, z});
}

}  // namespace Quenthal
