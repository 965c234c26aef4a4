// The welcome offers' cards in the shop as every new player first sees them:
// four slots wide with the hero's picture, their texts inside the inner
// frame, the discount badge off the title and the names, and the plates
// within the list's height.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/math/Rect.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/shop/ShopPopupController.h"
#include "screens/shop/UIShopItemSpecialOffer.h"
#include "screens/shop/UIShopItemsController.h"
#include "screens/shop/UISpecialOfferRewardSlot.h"
#include "tests/support/HubScene.h"
#include "tests/support/LayoutBoxes.h"
#include "tests/support/ShopOverHub.h"

namespace {

using namespace Quenthal;
using Engine::Rect;
using Label = Orvandel::Localization::TextMeshOutline;
using Testing::Apart;
using Testing::BoxText;
using Testing::LabelBox;

// Edges are inclusive and there is no tolerance: a box from x 10 to 50 is inside a frame from 10
// to 50, while one reaching 50.1 is not.
bool Inside(const Rect& box, const Rect& frame) {
  return box.xMin() >= frame.xMin() && box.xMax() <= frame.xMax() && box.yMin() >= frame.yMin() &&
         box.yMax() <= frame.yMax();
}

class ShopOfferCardLayout : public Testing::BootedHubTest {
 protected:
  // The hub, then the shop over it on its offers, with the two welcome
  // offers a new player has, run until its entrance has ended.
  ShopPopupController* OpenShopOnTheWelcomeOffers() {
    // ASSERT_TRUE needs a function returning void, which the lambda is. A failure there leaves
    // only the lambda, so the caller carries on and must still check the returned shop.
    return Testing::OpenShopOverHub(host, EnumShopStartingTab::SpecialOffers,
                                    [] { ASSERT_TRUE(Testing::AddWelcomeOffers()); });
  }
};

TEST_F(ShopOfferCardLayout, TheWelcomeOffersKeepTheirTextsInsideTheirFramesInEveryLanguage) {
  ShopPopupController* shop = OpenShopOnTheWelcomeOffers();
  ASSERT_NE(shop, nullptr);
  UIShopItemsController* list = shop->shopItemsController.Get();
  ASSERT_TRUE(list && list->scrollShopItems);
  // The list's visible window is taken from the hit area of its scroll background, in world units
  // like the other boxes compared below.
  const Rect clip =
      list->scrollShopItems->backgroundUIItem->GetGameObject()->GetComponent<Engine::UIHitArea>()->WorldBounds();
  Engine::Transform* section = list->containers[static_cast<size_t>(ShopSection::SpecialOffers)].Get();
  ASSERT_NE(section, nullptr);
  const std::vector<UIShopItemSpecialOffer*> cards =
      section->GetGameObject()->GetComponentsInChildren<UIShopItemSpecialOffer>();
  // The search covers this section's children only, so cards of other sections cannot add to the
  // count.
  ASSERT_EQ(cards.size(), 2u);

  // The translations are read straight from the shipped config, so each language's text can be put
  // on the labels without switching the game's language.
  const std::optional<std::string> config =
      Engine::Resources::LoadFile(Engine::Resources::Root() / "Core" / "config.json");
  ASSERT_TRUE(config.has_value());
  Engine::JsonReadResult parsed = Engine::JsonReader::Parse(*config);
  ASSERT_TRUE(parsed.ok) << parsed.error;
  // This refers into parsed, which must therefore stay alive and unchanged for as long as
  // languages is used.
  const Engine::JsonValue& languages = parsed.value["localization"]["languageTranslationsCollection"];

  for (UIShopItemSpecialOffer* card : cards) {
    SCOPED_TRACE(EnumName(static_cast<EnumSpecialOffers>(card->offerId)));
    ASSERT_EQ(card->contentSlots.size(), 4u) << "three rewards and the hero's picture";
    ASSERT_TRUE(card->outsideBorder && card->outsideBackground && card->labelTitle && card->labelVipPoints);
    const Rect frame = card->outsideBorder->WorldBounds();
    const Rect plate = card->outsideBackground->WorldBounds();
    // Only the height is held against the list. The list scrolls sideways, so a card may rightly
    // reach past its left or right edge.
    EXPECT_GE(plate.yMin(), clip.yMin())
        << "the card (" << BoxText(plate) << ") is cut by the list (" << BoxText(clip) << ")";
    EXPECT_LE(plate.yMax(), clip.yMax())
        << "the card (" << BoxText(plate) << ") is cut by the list (" << BoxText(clip) << ")";
    // Since the parts below must lie inside the frame, this check also keeps them on the plate.
    EXPECT_TRUE(Inside(frame, plate))
        << "the frame (" << BoxText(frame) << ") stands on its plate (" << BoxText(plate) << ")";

    // Each name with its key (the text a run without translations shows, or
    // the key of its English text), so the other languages' texts can be put
    // in its place; a name built from the item's own data has none.
    std::vector<std::tuple<Label*, std::string>> names;
    for (const auto& slot : card->rewardSlotsController)
      if (slot && slot->labelRewardName && slot->labelRewardName->GetGameObject()->ActiveInHierarchy()) {
        const std::string shown = slot->labelRewardName->TextMesh()->Text();
        // First case: the label shows a key itself, recognised because the English table has a
        // string under that name.
        std::string key = languages["english"][shown].IsString() ? shown : std::string();
        // Otherwise the table is searched for an entry whose English text equals the shown one.
        // The first match fills key and so ends the matching; if two keys share an English text,
        // the earlier one supplies the translations. An empty label matches nothing.
        for (const Engine::JsonMember& entry : languages["english"].Members())
          if (key.empty() && entry.value.IsString() && !shown.empty() && entry.value.AsString() == shown)
            key = entry.key;
        // A name without a key is kept as well: its text stays the same in every language, but its
        // box is still measured.
        names.emplace_back(slot->labelRewardName.Get(), key);
      }
    // Three names against four content slots, because the hero's picture takes a slot without
    // being a named reward.
    ASSERT_EQ(names.size(), 3u) << "each reward is named";
    Engine::GameObject* badge = card->containerDiscount.Get();
    ASSERT_TRUE(badge && badge->ActiveInHierarchy());
    ASSERT_TRUE(card->containerVipPoints);
    Engine::Transform* vipIcon = card->containerVipPoints->GetTransform()->Find("VipIcon");
    ASSERT_NE(vipIcon, nullptr);
    ASSERT_TRUE(card->buttonBuy);

    // The offer's number completes the key, so an offerId of 7 would give
    // "ID_SHOP_SPECIALOFFER_7".
    const std::string titleKey = "ID_SHOP_SPECIALOFFER_" + std::to_string(card->offerId);
    for (const char* language : {"english", "polish", "arabic", "chinesesimplified"}) {
      SCOPED_TRACE(language);
      // The labels are overwritten in place and not restored, so each pass must set all the texts
      // it measures. The VIP points label is not changed between languages.
      card->SetTitle(languages[language][titleKey].AsString());
      for (const auto& [name, key] : names)
        if (!key.empty()) name->SetTextDirectly(languages[language][key].AsString());
      // A frame runs with the new texts before anything is measured; boxes read ahead of this step
      // could still belong to the previous language.
      host.Step();
      const Rect title = LabelBox(*card->labelTitle);
      std::vector<std::tuple<std::string, Rect>> parts{
          {"the title", title},
          {"the VIP points", LabelBox(*card->labelVipPoints)},
          {"the VIP icon", vipIcon->GetGameObject()->GetComponent<Engine::Sprite>()->WorldBounds()},
          {"the buy button", card->buttonBuy->GetGameObject()->GetComponent<Engine::UIHitArea>()->WorldBounds()}};
      // The key doubles as the part's name in a failure message, so a name without a key is
      // reported with an empty one.
      for (const auto& [name, key] : names) parts.emplace_back(key, LabelBox(*name));
      for (const auto& [what, box] : parts)
        EXPECT_TRUE(Inside(box, frame)) << what << " (" << BoxText(box) << ") stands past the frame (" << BoxText(frame)
                                        << ")";
      // The badge's picture, with room for its breathing.
      const Engine::Vector3 at = badge->GetTransform()->Position();
      // At a world scale of 1 this gives 64 * 1.1 = 70.4 units. The x scale serves for both sides,
      // which holds only while the badge is scaled evenly.
      const float size = 64 * 1.1f * badge->GetTransform()->LossyScale().x;
      // The rectangle starts at its lower corner, hence the half size taken off: a badge centred
      // on x 100 with size 70.4 spans 64.8 to 135.2.
      const Rect badgeBox{at.x - size / 2, at.y - size / 2, size, size};
      EXPECT_TRUE(Apart(title, badgeBox))
          << "the badge (" << BoxText(badgeBox) << ") covers the title (" << BoxText(title) << ")";
      for (const auto& [name, key] : names) EXPECT_TRUE(Apart(LabelBox(*name), badgeBox)) << "the badge covers " << key;
      // The badge may stand out past the card's frame, so it is held only against the list's
      // height, with its enlarged size included.
      EXPECT_TRUE(badgeBox.yMin() >= clip.yMin() && badgeBox.yMax() <= clip.yMax())
          << "the badge (" << BoxText(badgeBox) << ") is cut by the list";
    }
  }
}

}  // namespace
