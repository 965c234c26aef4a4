// The shop's chest card and the item focus: the chest's picture and currency,
// the rarity it guarantees, the first tap that enlarges the card and the
// tap on the copy that buys, the boxes of the guaranteed counts, the copy's
// fall after a purchase, and the unfocus button's one binding; the price's
// icon beside its text however long, and the enlarged copy's price clear of
// the box below it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/calculator/Chests.h"
#include "balance/calculator/Items.h"
#include "balance/constants/UIConstants.h"
#include "combat/records/StoryManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/FontRegistry.h"
#include "engine/math/Rect.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/ShopCardTemplates.h"
#include "engine/particles/ParticleSystem.h"
#include "game/content/ShopItemFocusContent.h"
#include "game/content/UIAtlases.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "screens/shop/ShopPopupController.h"
#include "screens/shop/UIShopCheckout.h"
#include "screens/shop/UIShopItemChest.h"
#include "screens/shop/UIShopItemFocusController.h"
#include "screens/shop/UIShopItemsController.h"
#include "state/SharedManager.h"
#include "tests/screens/shop/ShopTestFixture.h"
#include "tests/support/LayoutBoxes.h"

namespace Quenthal {
namespace {

// Builds the shop screen with its item focus on a test host and checks the chest cards by tapping
// them, stepping time and measuring where their parts stand. Card makes a card from the shop's
// template and sets it up. A tap on it, or a direct call to the focus, puts an enlarged copy in
// front, and the copy's own button makes the purchase. The focus, the screen's popup mode and the
// wallet are shared, so tests wait out the tweens before they read any of them.
class ShopChestCard : public Testing::ShopFixture {
 protected:
  void SetUp() override {
    // The shipped atlases, listed before the fixture points the resources
    // at its own folder.
    RegisterUIAtlases();
    // The built-in font too, so the prices' texts can be measured.
    Engine::FontRegistry::Default();
    ShopFixture::SetUp();
    RegisterShopCardTemplates();
    wallet = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    screenObject = Engine::GameObject::Create("Shop");
    screen = screenObject->AddComponent<ShopPopupController>();
    screenObject->AddComponent<UIShopCheckout>();
    // The focus is built on the screen object and given its controller, so both have to exist by
    // now. Its instance can be fetched only afterwards.
    BuildShopItemFocus(*screenObject, screenObject->GetTransform(), screen);
    focus = UIShopItemFocusController::Instance();
    // The guarantees are worked out from the level reached, so it is fixed before any card is set
    // up.
    StoryManager::SetLastPassedLevelMain(30);
  }
  // Each call makes a new card and sets it up at once, so its fields can be read straight away.
  // Anything that changes the chest's data has to come before the call.
  UIShopItemChest* Card(EnumChestType chest, int32_t id = 4, int32_t price = 100) {
    Engine::GameObject* object = Engine::Templates::Instantiate(UIShopItemsController::ChestTemplate);
    auto* card = object->GetComponent<UIShopItemChest>();
    card->Setup(id, price, chest, true, false);
    return card;
  }
  // Guarantees making `epic` epic items (and none of the others) at the card's level.
  void GuaranteeEpic(EnumChestType chest, int32_t epic) {
    // A reference into the shared chest data, so the change is seen by any card of this chest that
    // is set up afterwards.
    auto& data = GMCalculator::Chests::Instance()->chestsData[chest];
    const auto q = GMCalculator::Items::Instance()->GetItemQuantity(EnumItemType::Weapon, EnumItemRarity::Epic,
                                                                   StoryManager::LastPassedLevelMain_ForRewards() + 1,
                                                                   true);
    // The quantity is a divisor below, so it must not be 0. A failure here leaves only this
    // helper, and the test that called it goes on.
    ASSERT_GE(q, 1);
    data.itemData.itemsQuantityModifier = 1;
    // The other rarities are cleared first, so that epic is the highest one guaranteed.
    data.rarityGuarantee = {};
    // The extra half keeps float error from costing an item when the product is made whole. With a
    // quantity of 4 and 2 epics wanted, 2.5 / 4 gives 0.625, and 0.625 times 4 is 2.5, which
    // counts as 2.
    data.rarityGuarantee.epicItemGuarantee = (static_cast<float>(epic) + 0.5f) / static_cast<float>(q);
  }

  SharedManager* wallet = nullptr;
  Engine::GameObject* screenObject = nullptr;
  ShopPopupController* screen = nullptr;
  UIShopItemFocusController* focus = nullptr;
};

TEST_F(ShopChestCard, TheChestForGoldShowsTheGoldIconAndItsPictureAtSevenTenths) {
  UIShopItemChest* card = Card(EnumChestType::ChestForGold);
  EXPECT_EQ(card->currencyType, EnumCurrencyType::Gold);
  EXPECT_EQ(card->spriteCurrency->SpriteName(), "iconCurrencyGold");
  EXPECT_EQ(card->spriteChest->SpriteName(), "shopChestForGold");
  EXPECT_FLOAT_EQ(card->spriteChest->GetTransform()->LocalScale().x, 0.7f);
  // A second kind of chest shows that the icon follows the chest and is not fixed in the template.
  EXPECT_EQ(Card(EnumChestType::BigItems)->spriteCurrency->SpriteName(), "iconCurrencyDiamond");
}

TEST_F(ShopChestCard, TheHighestGuaranteedRarityPicksTheStackColoursAndTooltip) {
  GuaranteeEpic(EnumChestType::MediumItems, 2);
  UIShopItemChest* card = Card(EnumChestType::MediumItems);
  EXPECT_EQ(card->itemsQuantityGuaranteedEpic, 2);
  EXPECT_EQ(card->itemsQuantityGuaranteedLegendary, 0);
  EXPECT_EQ(card->maxGuaranteedItemRarity, EnumItemRarity::Epic);
  EXPECT_EQ(card->spriteRarity->SpriteName(), "cardsStackEpic");
  EXPECT_EQ(card->labelTooltip->labelController.localeKey(), "ID_TOOLTIP_ITEM_EPIC");
  // Only the red part is compared, with a small tolerance for the colour's float values.
  EXPECT_NEAR(card->labelGuaranteed->Color().r, UIConstants::colorUIRarityNormalEpic.r, 1e-3);

  auto& data = GMCalculator::Chests::Instance()->chestsData[EnumChestType::SmallItems];
  // All guarantees are emptied, so the rarity shown below can only be the card's fallback.
  data.rarityGuarantee = {};
  UIShopItemChest* none = Card(EnumChestType::SmallItems);
  EXPECT_EQ(none->maxGuaranteedItemRarity, EnumItemRarity::Rare) << "no guarantee still shows the rare stack";
  EXPECT_EQ(none->spriteRarity->SpriteName(), "cardsStackRare");
}

TEST_F(ShopChestCard, AFirstTapEnlargesACopyAndBuysNothingATapOnTheCopyBuysAndDropsIt) {
  // With 500 diamonds and a price of 100, a tap that buys leaves 400, so the balance alone tells
  // which tap paid.
  wallet->SetDiamonds(int64_t{500}, "test", true);
  UIShopItemChest* card = Card(EnumChestType::BigItems, 5, 100);
  card->buttonBuy->SimulateClick();
  EXPECT_EQ(wallet->Diamonds(), 500) << "the first tap only enlarges";
  EXPECT_EQ(screen->currentPopupMode, ShopPopupController::PopupMode::ItemFocus);
  ASSERT_TRUE(focus->focusedShopItemChest);
  UIShopItemChest* copy = focus->focusedShopItemChest.Get();
  EXPECT_TRUE(copy->isFocused);
  // The copy's guarantees stand in the box below it: its own rarity name goes with its card stack.
  EXPECT_FALSE(copy->labelTooltip->GetGameObject()->ActiveInHierarchy());
  EXPECT_FALSE(copy->spriteRarity->GetGameObject()->ActiveInHierarchy());
  EXPECT_TRUE(card->labelTooltip->GetGameObject()->ActiveInHierarchy()) << "the card in the list keeps its own";
  // The enlarging has to finish first, as the unfocus button is expected only after it.
  host->StepSeconds(1.2);
  EXPECT_TRUE(focus->buttonUnfocus->GetGameObject()->ActiveSelf());

  // The copy is destroyed during the wait below, and the handle notices this where the raw pointer
  // would be left dangling.
  const Engine::Handle<UIShopItemChest> held(copy);
  copy->buttonBuy->SimulateClick();
  EXPECT_EQ(wallet->Diamonds(), 400) << "the copy buys";
  // Its 0.1 s fall ends out of the screen, not back on its card, and it
  // lies there until the layer goes at 0.2 s.
  bool landed = false;
  ASSERT_TRUE(host->RunUntil(
      [&] {
        if (!held) return true;
        const float y = held->GetTransform()->LocalPosition().y;
        // Once set it stays set, because the copy's position can no longer be read after it is
        // gone. The 0.01 absorbs the tween's rounding.
        landed = landed || std::abs(y - UIShopItemFocusTweens::OutOfScreenY) < 0.01f;
        return false;
      },
      120));
  EXPECT_TRUE(landed) << "the copy dropped to y -370 before it went";
  // The focus has let go of the copy as well, so the next tap on a card starts afresh.
  EXPECT_FALSE(focus->focusedShopItemChest) << "the copy went, dropping out of the screen";
  EXPECT_EQ(screen->currentPopupMode, ShopPopupController::PopupMode::Scroll);
}

TEST_F(ShopChestCard, AsTheBoxComesInOnlyTheFocusedChestKindsSparksPlay) {
  UIShopItemFocusTweens* tweens = focus->focusTweens.Get();
  ASSERT_EQ(tweens->chestParticles.size(), 12u);
  // A chest without a pair counts as not playing, so a missing pair fails the check instead of
  // passing unnoticed.
  const auto playing = [&](EnumChestType chest) {
    for (const auto& pair : tweens->chestParticles)
      if (pair.chest == chest) return pair.focus->IsPlaying() && pair.glow->IsPlaying();
    return false;
  };
  for (const EnumChestType chest : {EnumChestType::ChestForGold, EnumChestType::ClassMage}) {
    SCOPED_TRACE(static_cast<int>(chest));
    UIShopItemChest* card = Card(chest);
    // Called directly with one rare item guaranteed, so no tap, price or wallet comes into it.
    focus->FocusOnItem(card->GetGameObject(), ShopItemType::Chest, "title", 1, 0, 0);
    host->StepSeconds(0.5);
    EXPECT_FALSE(playing(chest)) << "not before 0.6 s";
    // The two waits stand on either side of the 0.6 s start: the sparks are off at 0.5 s and on at
    // 0.7 s.
    host->StepSeconds(0.2);
    EXPECT_TRUE(tweens->containerParticles->ActiveSelf());
    EXPECT_TRUE(playing(chest));
    int others = 0;
    // Either half of a pair counts, so a glow left over from the chest focused in the pass before
    // would show up here.
    for (const auto& pair : tweens->chestParticles)
      if (pair.chest != chest && (pair.focus->IsPlaying() || pair.glow->IsPlaying())) ++others;
    EXPECT_EQ(others, 0);
    // Brings the time since the focus to 1.2 s, so that the copy is fully in before it is sent
    // back.
    host->StepSeconds(0.5);
    focus->Unfocus(false);
    host->StepSeconds(0.3);
    EXPECT_FALSE(tweens->containerParticles->ActiveSelf()) << "hidden as the copy goes back";
  }
}

TEST_F(ShopChestCard, FocusingSendsTheDockedVipBadgeAwayAndUnfocusingBringsItBack) {
  auto* badge = Engine::GameObject::Create("VipBadge")->AddComponent<UIVipProgressMini>();
  const auto settled = [&] { return !badge->isTweening; };
  badge->ShowInShop();
  // The badge has to be docked and at rest first, or its absence later would not show that the
  // focus sent it away.
  ASSERT_TRUE(host->RunUntil(settled, 100));
  ASSERT_TRUE(badge->IsShownInShop());
  UIShopItemChest* card = Card(EnumChestType::BigItems);
  card->buttonBuy->SimulateClick();
  ASSERT_TRUE(host->RunUntil(settled, 100));
  EXPECT_FALSE(badge->IsShownInShop()) << "not beside the enlarged copy";
  host->StepSeconds(1.2);
  focus->Unfocus(false);
  ASSERT_TRUE(host->RunUntil(settled, 100));
  EXPECT_TRUE(badge->IsShownInShop());
  // The badge is the test's own object, so it is removed here, with one more step to carry that
  // out before the fixture is torn down.
  Engine::Object::Destroy(badge->GetGameObject());
  host->Step();
}

// The guaranteed rarity's name runs along the card's top beside the card
// stack of that rarity: the whole box the name may fill ("Legendary item",
// longer in other languages) keeps left of the stack and inside the frame,
// and the "guaranteed" word under the stack off the frame's rims.
TEST_F(ShopChestCard, TheRarityNameKeepsLeftOfTheCardStackAndTheWordsInsideTheFrame) {
  UIShopItemChest* card = Card(EnumChestType::BigItems);
  const Engine::Transform* name = card->labelTooltip->GetTransform();
  // The label's limits are in its own units, so half of each is scaled to world units to compare
  // with the sprites' bounds. A limit of 100 at a scale of 0.5 reaches 25 to either side.
  const float halfWidth = card->labelTooltip->maximumWidth / 2 * name->LossyScale().x;
  const float halfHeight = card->labelTooltip->maximumHeight / 2 * name->LossyScale().y;
  const Engine::Rect stack = card->spriteRarity->WorldBounds();
  const Engine::Rect frame =
      card->GetTransform()->Find("Frame")->GetGameObject()->GetComponent<Engine::SlicedSprite>()->WorldBounds();
  // One of three is enough: the name's box ends left of the stack, or lies wholly below it, or
  // wholly above it.
  const bool beside = name->Position().x + halfWidth <= stack.xMin() ||
                      name->Position().y + halfHeight <= stack.yMin() || name->Position().y - halfHeight >= stack.yMax();
  EXPECT_TRUE(beside) << "the name's box reaches x " << name->Position().x + halfWidth << ", the stack starts at "
                      << stack.xMin();
  EXPECT_GE(name->Position().x - halfWidth, frame.xMin()) << "inside the frame";
  // The word under the stack keeps clear of the frame's rims, which take its outer 15 units.
  const Engine::Rect guaranteed = Testing::LabelBox(*card->labelGuaranteed.Get());
  EXPECT_LE(guaranteed.xMax(), frame.xMax() - 15) << "\"Guaranteed\" runs onto the frame's rims";
}

TEST_F(ShopChestCard, TheGuaranteedBoxesStandSideBySideAroundTheMiddle) {
  UIShopItemChest* card = Card(EnumChestType::BigItems);
  // Three rare items, no epic and one legendary: the box with a count of 0 is hidden, and the two
  // left share the row.
  focus->FocusOnItem(card->GetGameObject(), ShopItemType::Chest, "title", 3, 0, 1);
  EXPECT_TRUE(focus->containerGuaranteedItemsQuantityRare->ActiveSelf());
  EXPECT_FALSE(focus->containerGuaranteedItemsQuantityEpic->ActiveSelf());
  // The two boxes stand 140 apart with the middle at 0, so the hidden one leaves no gap between
  // them.
  EXPECT_FLOAT_EQ(focus->containerGuaranteedItemsQuantityRare->GetTransform()->LocalPosition().x, -70);
  EXPECT_FLOAT_EQ(focus->containerGuaranteedItemsQuantityLegendary->GetTransform()->LocalPosition().x, 70);
  EXPECT_EQ(focus->labelGuaranteedItemsQuantityRare->labelController.nonLocalizedText, "3x");
}

TEST_F(ShopChestCard, DisablingAndEnablingTheFocusLeavesOneUnfocusBinding) {
  // If enabling added a binding that disabling did not take away, three rounds would leave three
  // extra ones, and the count at the end would show them.
  for (int i = 0; i < 3; ++i) {
    focus->SetEnabled(false);
    focus->SetEnabled(true);
  }
  UIShopItemChest* card = Card(EnumChestType::BigItems);
  card->buttonBuy->SimulateClick();
  host->StepSeconds(1.2);
  int unfocused = 0;
  screen->currentPopupMode = ShopPopupController::PopupMode::ItemFocus;
  // The test's own binding comes second and only counts the click. What the focus does is read
  // from the button and the popup mode.
  focus->buttonUnfocus->OnClick.Add(Engine::Delegate<void()>([&] { ++unfocused; }));
  focus->buttonUnfocus->SimulateClick();
  EXPECT_EQ(unfocused, 1);
  EXPECT_FALSE(focus->buttonUnfocus->GetGameObject()->ActiveSelf()) << "one unfocus hid the button";
  host->StepSeconds(0.3);
  EXPECT_EQ(screen->currentPopupMode, ShopPopupController::PopupMode::Scroll);
  // Four bindings of the focus and one of the test's would make 5 if none had been removed, so 2
  // means that each round cleaned up after itself.
  EXPECT_EQ(focus->buttonUnfocus->OnClick.Count(), 2u) << "its own binding and the test's";
}

TEST_F(ShopChestCard, ThePricesIconStandsLeftOfItsTextHoweverLongThePrice) {
  // Prices of three, four and five digits, because the icon's place has to move with the width of
  // the text.
  const struct {
    EnumChestType chest;
    int32_t price;
  } cases[] = {{EnumChestType::SmallItems, 150}, {EnumChestType::BigItems, 1000}, {EnumChestType::ChestForGold, 14000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.price);
    UIShopItemChest* card = Card(c.chest, 4, c.price);
    // The fixture runs no localization: the text reaches the mesh as the label's controller would write it.
    card->labelPrice->TextMesh()->SetText(std::to_string(c.price));
    // The icon is placed from the measured text, so frames have to pass after the text changes
    // before its bounds are read.
    host->Step();
    host->Step();
    const Engine::TextMesh& text = *card->labelPrice->TextMesh();
    // A width of 0 would put the text's left edge at its middle and make the comparison below
    // meaningless.
    ASSERT_GT(UIObjectPositionToTextMesh::TextWidth(text), 0) << "the price \"" << text.Text() << "\" is measured";
    const Engine::Transform* label = card->labelPrice->GetTransform();
    // The text is centred on its label, so its left edge lies half a width to the left, in world
    // units. A width of 60 at a scale of 0.5 with the label at x 10 starts at 10 - 15 = -5.
    const float textLeft =
        label->Position().x - UIObjectPositionToTextMesh::TextWidth(text) / 2 * label->LossyScale().x;
    const Engine::Rect icon = card->spriteCurrency->WorldBounds();
    EXPECT_LE(icon.xMax(), textLeft) << "the icon reaches x " << icon.xMax() << ", the price starts at " << textLeft;
  }
}

TEST_F(ShopChestCard, TheEnlargedCopysPriceStandsClearOfTheBoxOfItsGuarantees) {
  UIShopItemChest* card = Card(EnumChestType::BigItems, 5, 100);
  card->buttonBuy->SimulateClick();
  // Both the copy and the box move while they come in, so they are measured only once they have
  // come to rest.
  host->StepSeconds(1.2);
  ASSERT_TRUE(focus->focusedShopItemChest);
  // The price is measured on the enlarged copy and not on the card in the list, which keeps its
  // own size and place.
  const Engine::Rect price = Testing::LabelBox(*focus->focusedShopItemChest->labelPrice.Get());
  const Engine::Transform* plate = focus->focusTweens->containerChestInformations->Find("Plate");
  // The plate is found by its name, so this stops the test before the pointer is used if no child
  // has that name.
  ASSERT_NE(plate, nullptr);
  const Engine::Rect box = plate->GetGameObject()->GetComponent<Engine::SlicedSprite>()->WorldBounds();
  EXPECT_TRUE(Testing::Apart(price, box)) << "the price (y " << price.yMin() << " to " << price.yMax()
                                          << ") lies on the box (y " << box.yMin() << " to " << box.yMax() << ")";
}

}  // namespace
}  // namespace Quenthal
