#pragma once
// The shop list's section banners: title plates that travel with their
// section and stick to the screen's edges. A banner sits at its section's
// left edge while that edge is on the screen, waits at its slot on the right
// edge before the section arrives, sticks at its slot on the left edge
// while the section scrolls past, and is pushed out with the section's
// right end. Later sections stack further right on the left edge and
// nearer the anchor on the right edge.
//
// Rules it keeps:
//   - Banners follow the list only while setupCompleted (from the end of the
//     screen's entrance to the start of its exit), placed after every other
//     per-frame step; the placement allocates nothing.
//   - Every set-up makes new records and runs the first-frame step again.
// Main thread.

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "screens/shop/UIShopItemsController.h"

namespace Engine {
class Transform;
class UIItem;
}  // namespace Engine

namespace Quenthal {

struct ShopBanner {
  ::Engine::Handle<::Engine::Transform> bannerTransform;
  float xLeftLimitScreen = 0;
  float xRightLimitScreen = 0;
  float lengthGroup = 0;
  ::Engine::Handle<::Engine::Transform> referencedContainer;
};

class UIShopBannersController final : public ::Engine::Behaviour {
 public:
  // The banners' world Y once placed; a section of this length or less has no banner.
  static constexpr float BannerWorldY = 203;
  static constexpr float EmptyLength = 2;

  // In list order: special offers, subscriptions, direct deals, diamonds,
  // rubies, chests, gold, skip tokens.
  std::array<::Engine::Handle<::Engine::UIItem>, kShopSectionCount> bannerButtons;
  ::Engine::Handle<::Engine::Transform> leftAnchor, rightAnchor;
  std::array<ShopBanner, kShopSectionCount> banners;
  float buttonSizeX = 396;
  float gapFromLeft = 30;
  float gapFromRight = 30;
  bool setupCompleted = false;
  bool initSetup = true;
  // Each banner's world Y and Z, from the first placement on.
  std::array<float, kShopSectionCount> storedY{}, storedZ{};

  void Setup(const std::array<float, kShopSectionCount>& lengths,
             const std::array<::Engine::Transform*, kShopSectionCount>& containers);
  // One frame's placement of every banner.
  void PlaceBanners();

  void GoToSpecialOffer() { GoTo(EnumShopStartingTab::SpecialOffers); }
  void GoToSubscriptions() { GoTo(EnumShopStartingTab::Subscriptions); }
  void GoToDirectDeals() { GoTo(EnumShopStartingTab::DirectDeals); }
  void GoToDiamonds() { GoTo(EnumShopStartingTab::Diamonds); }
  void GoToRubies() { GoTo(EnumShopStartingTab::Rubies); }
  void GoToChests() { GoTo(EnumShopStartingTab::Chests); }
  void GoToGold() { GoTo(EnumShopStartingTab::Gold); }
  void GoToSkipTokens() { GoTo(EnumShopStartingTab::SkipTokens); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  static void GoTo(EnumShopStartingTab tab);
  void Bind(bool bind);
  // x clamped into the banner's limits; the stored Y and Z kept.
  void Place(size_t index, float y, float z);
};

}  // namespace Quenthal
