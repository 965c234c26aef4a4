// The shop as the game builds it, opened over the hub as a player opens it:
// the gold packs' purchases left today stay clear of the gold banner wherever
// the list is scrolled, the section banners waiting at the right are cut
// where the list is, the docked VIP badge stays clear of the top bar's
// counters and of the list's frame, a shop opened on a section shows its first
// card whole, the badge's hint stands below the top bar's gold line,
// every shortcut under the list shows a drawn picture rather than a blank
// plate, and a focused chest's dim covers the section banners.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/image/ImageDecoder.h"
#include "engine/math/Rect.h"
#include "engine/ui/UIClipArea.h"
#include "engine/ui/UIHitArea.h"
#include "engine/platform/SdlPictures.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "screens/hub/TopHUDTweens.h"
#include "screens/shop/ShopPopupController.h"
#include "screens/shop/ShopPopupTweens.h"
#include "screens/shop/UIShopBannersController.h"
#include "screens/shop/UIShopGoldPackTimer.h"
#include "screens/shop/UIShopItemChest.h"
#include "screens/shop/UIShopItemFocusController.h"
#include "screens/shop/UIShopItemsController.h"
#include "screens/shop/UIShopShortcutButton.h"
#include "screens/shop/UIShopShortcutButtonsController.h"
#include "tests/support/HubScene.h"
#include "tests/support/LayoutBoxes.h"
#include "tests/support/ShopOverHub.h"

namespace {

using namespace Quenthal;
using Engine::Rect;

using Testing::Apart;
using Testing::BoxText;
using Testing::LabelBox;

class ShopScreenLayout : public Testing::BootedHubTest {
 protected:
  ShopPopupController* OpenShop(EnumShopStartingTab tab, const std::function<void()>& onTheHub = {}) {
    return Testing::OpenShopOverHub(host, tab, onTheHub);
  }
};

// The section's leftmost drawn part lies inside the list's clip.
void ExpectTheFirstCardWhole(ShopPopupController* shop, ShopSection which) {
  ASSERT_NE(shop, nullptr);
  UIShopItemsController* list = shop->shopItemsController.Get();
  ASSERT_TRUE(list && list->scrollShopItems);
  const Rect clip =
      list->scrollShopItems->backgroundUIItem->GetGameObject()->GetComponent<Engine::UIHitArea>()->WorldBounds();
  Engine::Transform* section = list->containers[static_cast<size_t>(which)].Get();
  ASSERT_NE(section, nullptr);
  float left = std::numeric_limits<float>::max();
  for (const Engine::Sprite* sprite : section->GetGameObject()->GetComponentsInChildren<Engine::Sprite>())
    if (sprite->Alpha() > 0) left = std::min(left, sprite->WorldBounds().xMin());
  ASSERT_LT(left, clip.xMax()) << "the section shows";
  EXPECT_GE(left, clip.xMin()) << "the first card starts left of the list's clip at x " << clip.xMin();
}

TEST_F(ShopScreenLayout, ThePurchasesLeftTodayStayClearOfTheGoldBannerWhereverTheListIsScrolled) {
  ShopPopupController* shop = OpenShop(EnumShopStartingTab::Gold);
  ASSERT_NE(shop, nullptr);
  UIShopItemsController* list = shop->shopItemsController.Get();
  ASSERT_TRUE(list && list->bannersController);
  auto* timer = shop->GetGameObject()->GetComponentInChildren<UIShopGoldPackTimer>(true);
  ASSERT_TRUE(timer && timer->labelLimit);
  ASSERT_TRUE(timer->containerLimit->ActiveInHierarchy()) << "the day's purchases are left";
  Engine::UIItem* gold = list->bannersController->bannerButtons[static_cast<size_t>(ShopSection::Gold)].Get();
  ASSERT_NE(gold, nullptr);
  auto* plate = gold->GetTransform()->Find("Plate")->GetGameObject()->GetComponent<Engine::Sprite>();
  ASSERT_NE(plate, nullptr);
  // The section carried from the right edge to past the left one, as a
  // list with more sections after the gold scrolls it: the banner stands at
  // the section's edge, waits at the right edge or sticks at the left one,
  // and the count travels with the packs. Only a count on the screen counts.
  Engine::Transform* content = list->scrollShopItems->contentContainer.Get();
  Engine::Transform* section = list->containers[static_cast<size_t>(ShopSection::Gold)].Get();
  ASSERT_NE(section, nullptr);
  const Engine::Vector3 start = content->LocalPosition();
  const float length = list->lengthGroupGold;
  int seen = 0;
  for (float x = 640; x > -640 - length; x -= 20) {
    content->SetLocalPosition(content->LocalPosition() + Engine::Vector3{x - section->Position().x, 0, 0});
    host.Step();
    ASSERT_NEAR(section->Position().x, x, 0.5f) << "the list stays where it was carried";
    const Rect count = LabelBox(*timer->labelLimit);
    if (!gold->GetGameObject()->ActiveInHierarchy() || count.xMax() < -590 || count.xMin() > 590) continue;
    ++seen;
    const Rect banner = plate->WorldBounds();
    if (!Apart(banner, count)) {
      ADD_FAILURE() << "with the section at x " << section->Position().x << " the count (" << BoxText(count)
                    << ") lies under the gold banner (" << BoxText(banner) << ")";
      break;
    }
  }
  content->SetLocalPosition(start);
  EXPECT_GT(seen, 0) << "the gold banner was shown";
}

// A shop opened on a section (the top bar's gold counter) starts that
// section at the list's left edge: its first card shows whole, not cut by
// the frame's rim.
TEST_F(ShopScreenLayout, AShopOpenedOnASectionShowsItsFirstCardWhole) {
  ExpectTheFirstCardWhole(OpenShop(EnumShopStartingTab::Gold), ShopSection::Gold);
}

// The welcome offers' cards, three slots and the hero's picture each, are
// the widest of the list's first section.
TEST_F(ShopScreenLayout, AShopOpenedOnItsOffersShowsTheFirstOfferWhole) {
  ExpectTheFirstCardWhole(
      OpenShop(EnumShopStartingTab::SpecialOffers, [] { ASSERT_TRUE(Testing::AddWelcomeOffers()); }),
      ShopSection::SpecialOffers);
}

TEST_F(ShopScreenLayout, TheSectionBannersWaitingAtTheRightAreCutWhereTheListIs) {
  ShopPopupController* shop = OpenShop(EnumShopStartingTab::SpecialOffers);
  ASSERT_NE(shop, nullptr);
  UIShopItemsController* list = shop->shopItemsController.Get();
  ASSERT_TRUE(list && list->scrollShopItems && list->bannersController);
  const Engine::UIHitArea* listArea =
      list->scrollShopItems->backgroundUIItem->GetGameObject()->GetComponent<Engine::UIHitArea>();
  const Rect clip = listArea->WorldBounds();
  Engine::Transform* frame = shop->tweensController->containerShopItems->Find("Frame");
  ASSERT_NE(frame, nullptr);
  const Rect rim = frame->GetGameObject()->GetComponent<Engine::Sprite>()->WorldBounds();
  EXPECT_GE(clip.xMin(), rim.xMin());
  EXPECT_LE(clip.xMax(), rim.xMax());

  // The banners are drawn cut by the list's own rectangle.
  Engine::GameObject* holder = list->bannersController->GetGameObject();
  const auto* cut = holder->GetComponent<Engine::UIClipArea>();
  ASSERT_NE(cut, nullptr) << "nothing cuts the banners";
  EXPECT_TRUE(cut->IsActiveAndEnabled());
  EXPECT_EQ(cut->bounds.Get(), listArea);
  EXPECT_EQ(cut->contentContainer.Get(), holder->GetTransform());
  // And the cut matters: the banners waiting at the right reach past the
  // frame's right edge, where they would run off the screen.
  float right = std::numeric_limits<float>::lowest();
  for (const auto& button : list->bannersController->bannerButtons)
    if (button && button->GetGameObject()->ActiveInHierarchy())
      for (const Engine::Sprite* sprite : button->GetGameObject()->GetComponentsInChildren<Engine::Sprite>())
        right = std::max(right, sprite->WorldBounds().xMax());
  EXPECT_GT(right, rim.xMax()) << "no banner waits at the right edge";
}

TEST_F(ShopScreenLayout, TheDockedVipBadgeStaysClearOfTheTopBarsCountersAndTheListsFrame) {
  ShopPopupController* shop = OpenShop(EnumShopStartingTab::Chests);
  ASSERT_NE(shop, nullptr);
  UIVipProgressMini* badge = UIVipProgressMini::Instance();
  TopHUDTweens* bar = TopHUDTweens::Instance();
  ASSERT_TRUE(badge && bar);
  ASSERT_TRUE(badge->IsShownInShop());
  // What the badge draws once docked: its emblem, wings and bar, and its
  // labels' boxes.
  Engine::GameObject* group = badge->containerVipProgress->GetGameObject();
  std::vector<std::tuple<std::string, Rect>> parts;
  for (const Engine::Sprite* sprite : group->GetComponentsInChildren<Engine::Sprite>())
    if (sprite->Alpha() > 0) parts.emplace_back(sprite->GetGameObject()->Name(), sprite->WorldBounds());
  for (const auto* label : {&badge->labelVipProgress, &badge->labelTextBenefits, &badge->labelVipLevel})
    if (*label && (*label)->GetGameObject()->ActiveInHierarchy())
      parts.emplace_back((*label)->GetGameObject()->Name(), LabelBox(*label->Get()));
  ASSERT_FALSE(parts.empty());
  // Nor may its tap area take the counters' taps.
  ASSERT_TRUE(badge->boxColliderVipBenefits);
  parts.emplace_back("tap area", badge->boxColliderVipBenefits->WorldBounds());

  std::vector<std::tuple<std::string, Rect>> keepClear;
  for (const auto* counter : {&bar->containerCurrencySkipTokens, &bar->containerCurrencyGold,
                              &bar->containerCurrencyDiamonds, &bar->containerCurrencyRubies}) {
    if (!*counter || !(*counter)->GetGameObject()->ActiveInHierarchy()) continue;
    // The counter's plate and its icon, which stands out past the plate's left end.
    for (const Engine::Sprite* sprite : (*counter)->GetGameObject()->GetComponentsInChildren<Engine::Sprite>())
      if (const std::string& name = sprite->GetGameObject()->Name(); name == "Back" || name == "Icon")
        keepClear.emplace_back((*counter)->GetGameObject()->Name() + "'s " + name, sprite->WorldBounds());
  }
  ASSERT_TRUE(bar->containerCurrencySkipTokens->GetGameObject()->ActiveInHierarchy())
      << "the skip tokens' counter shows in the shop's top bar";
  Engine::Transform* frame = shop->tweensController->containerShopItems->Find("Frame");
  ASSERT_NE(frame, nullptr);
  const Rect rim = frame->GetGameObject()->GetComponent<Engine::Sprite>()->WorldBounds();
  // The frame's top edge, where the list's rim and title plate start.
  keepClear.emplace_back("the list's frame", Rect{rim.xMin(), rim.yMax() - 20, rim.width, 20});
  // The hint's gold would not read on the strip's gold foot line (the
  // picture's rows 82 to 88 of 96, a soft shadow under it): its text stands
  // below the line.
  ASSERT_TRUE(bar->containerCurrencies);
  Engine::Transform* strip = bar->containerCurrencies->Find("Strip");
  ASSERT_NE(strip, nullptr);
  const Rect band = strip->GetGameObject()->GetComponent<Engine::Sprite>()->WorldBounds();
  ASSERT_TRUE(badge->labelTextBenefits && badge->labelTextBenefits->GetGameObject()->ActiveInHierarchy());
  const Engine::TextMesh* hint = badge->labelTextBenefits->TextMesh();
  const float hintTop =
      hint->GetTransform()->Position().y + hint->LocalBounds().yMax() * hint->GetTransform()->LossyScale().y;
  EXPECT_LE(hintTop, band.yMin() + band.height * 8 / 96) << "the benefits hint lies on the top bar's gold line";

  for (const auto& [part, box] : parts)
    for (const auto& [other, clear] : keepClear)
      EXPECT_TRUE(Apart(box, clear)) << "the badge's " << part << " (" << BoxText(box) << ") lies over " << other
                                     << " (" << BoxText(clear) << ")";
}

// A shortcut's icon is a drawn mark: once decoded, the middle of the picture
// holds more than one colour, where a blank plate holds one.
TEST_F(ShopScreenLayout, EveryShortcutShowsADrawnPictureNotABlankPlate) {
  ShopPopupController* shop = OpenShop(EnumShopStartingTab::DirectDeals);
  ASSERT_NE(shop, nullptr);
  UIShopShortcutButtonsController* row = shop->shopItemsController->shortcutButtonsController.Get();
  ASSERT_NE(row, nullptr);
  // Every section's, shown now or not: the list here may leave some empty.
  for (const auto& button : row->buttons) {
    ASSERT_TRUE(button);
    SCOPED_TRACE(button->GetGameObject()->Name());
    Engine::Transform* icon = button->tButtonTile->Find("Icon");
    ASSERT_NE(icon, nullptr);
    const Engine::Sprite* sprite = icon->GetGameObject()->GetComponent<Engine::Sprite>();
    ASSERT_TRUE(sprite && sprite->CurrentSprite()) << "the icon names a sprite of its atlas";
    const Engine::SpriteDefinition& def = *sprite->CurrentSprite();
    const std::string picture = def.picture.empty() ? sprite->Collection()->Name() + "/" + def.name : def.picture;
    const auto text = Engine::Resources::LoadText("Sprites/" + picture + ".svg");
    ASSERT_TRUE(text.has_value()) << picture << " is drawn";
    Engine::DecodedImage image;
    std::string error;
    ASSERT_TRUE(Engine::SdlPictures::DecodeSvg(reinterpret_cast<const uint8_t*>(text->data()), text->size(), image,
                                               error))
        << error;
    std::set<uint32_t> colours;
    for (int y = image.height / 4; y < image.height * 3 / 4; ++y)
      for (int x = image.width / 4; x < image.width * 3 / 4; ++x) {
        const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
        // Coarse colours, so the edges' blending does not count as a mark.
        if (p[3] > 200) colours.insert((p[0] >> 5) << 6 | (p[1] >> 5) << 3 | (p[2] >> 5));
      }
    EXPECT_GE(colours.size(), 2u) << picture << " is a flat plate";
  }
}

// A chest card tapped in the shop comes up enlarged over a dimmed shop: the
// dim lies in front of every section banner, which stack a unit nearer each
// in list order, so none shines through it or over the enlarged copy.
TEST_F(ShopScreenLayout, TheFocusedChestsDimCoversEverySectionBanner) {
  // The shipped chests, which the booted hub's empty shop document lacks.
  ShopPopupController* shop =
      OpenShop(EnumShopStartingTab::Chests, [] { ASSERT_TRUE(Testing::UseShippedShopData()); });
  ASSERT_NE(shop, nullptr);
  UIShopItemsController* list = shop->shopItemsController.Get();
  ASSERT_TRUE(list && list->bannersController);
  ASSERT_FALSE(list->itemsChest.empty());
  list->itemsChest.front()->buttonBuy->SimulateClick();
  host.StepSeconds(1.2);
  UIShopItemFocusController* focus = UIShopItemFocusController::Instance();
  ASSERT_TRUE(focus && focus->focusedShopItemChest);
  const Engine::Sprite* dim = focus->focusTweens->spriteBackground.Get();
  ASSERT_TRUE(dim && dim->GetGameObject()->ActiveInHierarchy());
  const float dimZ = dim->GetTransform()->Position().z;
  // The chests' banner, sixth of the stack, is up with those of its neighbours.
  const auto& chests = list->bannersController->bannerButtons[static_cast<size_t>(ShopSection::Chests)];
  ASSERT_TRUE(chests && chests->GetGameObject()->ActiveInHierarchy());
  for (const auto& button : list->bannersController->bannerButtons) {
    if (!button || !button->GetGameObject()->ActiveInHierarchy()) continue;
    for (const Engine::Sprite* sprite : button->GetGameObject()->GetComponentsInChildren<Engine::Sprite>())
      EXPECT_GT(sprite->GetTransform()->Position().z, dimZ)
          << button->GetGameObject()->Name() << "'s " << sprite->GetGameObject()->Name() << " lies in front of the dim";
    for (const Engine::TextMesh* text : button->GetGameObject()->GetComponentsInChildren<Engine::TextMesh>())
      EXPECT_GT(text->GetTransform()->Position().z, dimZ)
          << button->GetGameObject()->Name() << "'s title lies in front of the dim";
  }
}

}  // namespace
