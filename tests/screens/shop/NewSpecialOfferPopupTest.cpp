// The special offer popup as the popup manager opens it: the rewards its
// card shows for this player (an item's class is the records' test's), the close button, outline and particle frame
// by the card's width, the event offer's three sub-offers, the welcome chain,
// the flying close into the hub's offer button with its camera shake, a
// purchase's plain close that opens the last queued chest, and an offer the
// data set lacks.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "app/widgets/icons/ItemIconSkin.h"
#include "balance/calculator/LevelRewards.h"
#include "balance/loader/ShopDataHandler.h"
#include "combat/records/StoryManager.h"
#include "config/analytics/ExponeaManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/json/JsonReader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/chests/ChestOpenPopupController.h"
#include "screens/hub/MainMenuController.h"
#include "screens/shop/NewSpecialOfferPopupController.h"
#include "screens/shop/NewSpecialOfferPopupTweens.h"
#include "screens/shop/ShopManager.h"
#include "screens/shop/UIShopEventSpecialOffer.h"
#include "screens/shop/UIShopItemSpecialOffer.h"
#include "screens/shop/UISpecialOfferRewardSlot.h"
#include "screens/shop/WelcomeOfferManager.h"
#include "state/SharedManager.h"
#include "state/SkinsManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/LayoutBoxes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedIconPool.h"

namespace {

using namespace Quenthal;
using PopupTests::PopupFixture;
using Slot = SpecialOfferContentSlot;
using Content = SpecialOfferSlotContentType;
using Offer = EnumSpecialOffers;

// Each test works on the real popup: the fixture puts the shipped shop data in place, a test may
// swap one offer's rewards with OfferHolds, Open brings the popup up through the popup manager,
// and the checks read its card, tweens, camera or locks. The singletons are made afresh in SetUp.
// What outlives a test, the static event subscription and the stored start of the welcome sale, is
// taken back in TearDown.
class NewSpecialOfferPopup : public PopupFixture {
 protected:
  // The shop data goes in before the ShopManager is created, and the closing Step gives the new
  // components a frame before a test body touches them.
  void SetUp() override {
    PopupFixture::SetUp();
    shippedShop = ShopText();
    cloud.emplace(host);
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    skins = Engine::GameObject::Create("Skins")->AddComponent<SkinsManager>();
    Engine::GameObject::Create("Analytics")->AddComponent<ExponeaManager>();
    // The event is static while the delegate captures this fixture, so TearDown must remove the
    // same member object; left subscribed, it would call into a destroyed fixture.
    ExponeaManager::EventTracked().Add(recordChests);
    UseShopData(shippedShop);
    shop = Engine::GameObject::Create("ShopManager")->AddComponent<ShopManager>();
    Step();
  }
  void TearDown() override {
    ExponeaManager::EventTracked().Remove(recordChests);
    // Showing the small welcome offer starts the sale, and its start time sits in the player
    // prefs. Without the delete a later test would find the countdown already running.
    Engine::PlayerPrefs::DeleteKey(WelcomeOfferManager::StartTimeKey);
    cloud.reset();
    PopupFixture::TearDown();
  }

  static std::string ShopText() {
    // A file that cannot be read fails the expectation, yet the text falls back to an empty
    // object, so the parse that follows still has something valid to work on.
    std::optional<std::string> text =
        Engine::Resources::LoadFile(Engine::Resources::Root() / "JSONs" / "json_shopItemsData.json");
    EXPECT_TRUE(text.has_value());
    return text.value_or("{}");
  }
  // Replaces the whole data set at once. Text that does not parse fails the test and returns
  // before the assignment, so the earlier data stays; the assertion leaves only this helper, not
  // the calling test.
  void UseShopData(const std::string& text) {
    Engine::JsonReadResult parsed = Engine::JsonReader::Parse(text);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    ShopDataHandler::Instance()->jsonParsedData = std::move(parsed.value);
  }
  // Gives the handler's own data, not a copy, so an edit through the reference changes what the
  // handler holds. It needs a data set already in place, as SetUp leaves it.
  Engine::JsonValue& ShopData() { return *ShopDataHandler::Instance()->jsonParsedData; }
  // The shipped game configuration, its texts in every language among it.
  static Engine::JsonValue ShippedConfig() {
    const std::optional<std::string> text =
        Engine::Resources::LoadFile(Engine::Resources::Root() / "Core" / "config.json");
    EXPECT_TRUE(text.has_value());
    Engine::JsonReadResult parsed = Engine::JsonReader::Parse(text.value_or("{}"));
    EXPECT_TRUE(parsed.ok) << parsed.error;
    return std::move(parsed.value);
  }
  // The shipped data set with `offer` holding just these rewards.
  void OfferHolds(Offer offer, const std::string& rewards) {
    // The rewards must come as a JSON array, since the text is spliced unchanged into the offer
    // object. The item id is the offer's own enum number, so the entry agrees with the name it is
    // stored under.
    Engine::JsonReadResult parsed = Engine::JsonReader::Parse(R"({"itemId":)" +
                                                              std::to_string(static_cast<int>(offer)) +
                                                              R"(,"availabilityTime":3600,"rewards":)" + rewards + "}");
    ASSERT_TRUE(parsed.ok) << parsed.error;
    // Only this offer's entry is set and the other shipped offers stay. A test can call this again
    // for the same offer to replace the rewards between two openings.
    ShopData().Find("specialOffers")->Set(EnumName(offer), std::move(parsed.value));
  }

  // The popup as the hub opens it, its entrance over.
  NewSpecialOfferPopupController* Open(Offer offer, bool withParticles = true) {
    popups->ShowNewSpecialOfferPopup(offer, withParticles);
    Settle();
    StepSeconds(0.5);
    // Null when the offer is not the front popup after the wait, so callers assert on the result
    // before they use it.
    return Shown();
  }
  // Looks at the front popup alone: an offer lying under another popup counts as not shown, and so
  // does an empty screen.
  NewSpecialOfferPopupController* Shown() const {
    PopupController* front = Front();
    return front && front->Type == EnumPopup::NewSpecialOffer ? front->GetComponent<NewSpecialOfferPopupController>()
                                                              : nullptr;
  }
  // Closes the offer by the back key and waits for its exit (the flying
  // one lasts well over a second) and hide to end.
  void CloseOffer() {
    PressBack();
    // Both conditions matter: no popup may be left and the manager must have settled, so that the
    // next Open starts from an empty screen. The limit turns a close that never ends into a
    // failure instead of a hang.
    ASSERT_TRUE(host.RunUntil([&] { return Children() == 0 && Settled(); }, 400));
  }
  // Uses non-fatal expectations because a fatal assertion cannot stand in a function that returns
  // a value. A missing popup or card gives an empty list, which the caller's size check then
  // reports. The slots are returned as a copy, so they stay readable after the popup has closed.
  std::vector<Slot> CardSlots(Offer offer) {
    NewSpecialOfferPopupController* popup = Open(offer);
    EXPECT_NE(popup, nullptr);
    UIShopItemSpecialOffer* card = popup ? popup->shopItemSpecialOffer.Get() : nullptr;
    EXPECT_NE(card, nullptr);
    return card ? card->contentSlots : std::vector<Slot>{};
  }
  int ChestOpenings(const std::string& type) const {
    return static_cast<int>(std::count(chestsOpened.begin(), chestsOpened.end(), type));
  }

  std::string shippedShop;
  // Optional so that it can be built on the host after the base SetUp has run and be dropped
  // before the base TearDown.
  std::optional<Testing::CloudSaveCore> cloud;
  Testing::RemoteParametersFake remote;
  SharedManager* shared = nullptr;
  SkinsManager* skins = nullptr;
  ShopManager* shop = nullptr;
  // The chest types of the "open_specialoffert" reports, in order.
  std::vector<std::string> chestsOpened;
  Engine::Delegate<void(const std::string&, const PropertyMap&)> recordChests{
      [this](const std::string& name, const PropertyMap& p) {
        // Events of another name leave the action null and are skipped. Values are compared and
        // kept in their JSON form, so a Big chest is stored with its quotation marks, and
        // expectations have to spell them out.
        const PM::PropertyValue* action = name == "chest_interaction" ? p.Find("action_type") : nullptr;
        if (action && action->ToJson() == "\"open_specialoffert\"")
          if (const PM::PropertyValue* chest = p.Find("chest_type")) chestsOpened.push_back(chest->ToJson());
      }};
};

// ---- Rewards --------------------------------------------------------------------------------

TEST_F(NewSpecialOfferPopup, SkinsBecomeDiamondsOnceAllAreCompleteAndShardsStopAtWhatIsMissing) {
  StoryManager::SetLastPassedLevelMain(5000);
  // A named rig gives its best skin still missing pieces: three short of it.
  const EnumSkeleton best = skins->GetBestSkin(EnumSkeleton::OrcMale);
  // Count is the answer for "no skin", so this makes sure there is a skin to work with before its
  // pieces are counted.
  ASSERT_NE(best, EnumSkeleton::Count);
  // With all but three of the needed pieces collected, there is room for three more. The offer
  // below holds 10, so the card has to cut the quantity to 3 and not show more than the player can
  // use.
  skins->AddCollectedSkin(best, SkinsManager::GetSkinAmountNeededToUnlock(best) - 3);
  OfferHolds(Offer::offerNewLandSpender1, R"([{"contentType":"skin","skinType":"OrcMale","quantity":10}])");
  std::vector<Slot> slots = CardSlots(Offer::offerNewLandSpender1);
  ASSERT_EQ(slots.size(), 1u);
  EXPECT_EQ(slots[0].contentType, Content::Skin);
  EXPECT_EQ(slots[0].skinType, best);
  EXPECT_EQ(slots[0].quantity, 3);
  CloseOffer();

  // The first loop walks the enumeration by number up to HumanMale6, and the three dragons are
  // added by name. The list has to cover every skin that can be drawn, or the Random reward below
  // would still find one to give.
  std::vector<EnumSkeleton> all;
  for (int32_t s = 0; s <= static_cast<int32_t>(EnumSkeleton::HumanMale6); ++s) all.push_back(static_cast<EnumSkeleton>(s));
  for (const EnumSkeleton dragon : {EnumSkeleton::RedDragon, EnumSkeleton::GreenDragon, EnumSkeleton::BlueDragon})
    all.push_back(dragon);
  for (const EnumSkeleton skin : all) {
    // Tops each skin up by exactly what it lacks. The skin from the first half still wants its
    // last three pieces; one that is already complete gives zero or less and is left alone.
    const int32_t missing = SkinsManager::GetSkinAmountNeededToUnlock(skin) - skins->GetSkinsAmount(skin);
    if (missing > 0) skins->AddCollectedSkin(skin, missing);
  }
  // This is the precondition of the second half: only when the draw itself finds no skin does the
  // reward have to change its kind.
  ASSERT_EQ(skins->GetRandomSkin(true, 7), EnumSkeleton::Count) << "every skin is complete";
  OfferHolds(Offer::offerNewLandSpender1, R"([{"contentType":"skin","skinType":"Random","quantity":4}])");
  slots = CardSlots(Offer::offerNewLandSpender1);
  ASSERT_EQ(slots.size(), 1u);
  // With no skin left to give, the slot turns from a skin into currency: 4 pieces at 50 diamonds
  // each make one slot of 200, drawn with the monstrous pack's picture.
  EXPECT_EQ(slots[0].contentType, Content::VirtualCurrency);
  EXPECT_EQ(slots[0].currencyType, EnumCurrencyType::Diamonds);
  EXPECT_EQ(slots[0].quantity, 4 * 50) << "the default skin value in diamonds";
  EXPECT_EQ(slots[0].graphicPackId, "monstrous");
}

// A currency reward whose picture the card does not know stands empty on
// it: its amount and name never show.
TEST_F(NewSpecialOfferPopup, EveryShippedCurrencyRewardShowsItsPackOnTheCard) {
  // Maps the currency words of the shop data to the enum the card works with, so the test can ask
  // for a picture the way the card does.
  const struct {
    const char* currency;
    EnumCurrencyType type;
  } currencies[] = {{"diamonds", EnumCurrencyType::Diamonds},
                    {"gold", EnumCurrencyType::Gold},
                    {"rubies", EnumCurrencyType::Rubies}};
  // Counts the rewards really looked at. Without it, renamed keys in the data would leave the
  // loops empty and the test would pass having checked nothing.
  int checked = 0;
  for (const auto& [name, offer] : ShopData()["specialOffers"].Members())
    for (const Engine::JsonValue& reward : offer["rewards"].Items()) {
      if (reward["contentType"].AsString() != "virtualCurrency") continue;
      SCOPED_TRACE(name + " " + reward["currencyType"].AsString() + " " + reward["graphicPackId"].AsString());
      const auto* currency = std::find_if(std::begin(currencies), std::end(currencies),
                                          [&](const auto& c) { return reward["currencyType"].AsString() == c.currency; });
      // A currency word outside the table stops the test here, before the end iterator could be
      // dereferenced below.
      ASSERT_NE(currency, std::end(currencies));
      EXPECT_TRUE(UIShopItemSpecialOffer::CurrencyPicture(currency->type, reward["graphicPackId"].AsString()));
      ++checked;
    }
  ASSERT_GT(checked, 0);

  // As the player sees the small welcome offer: its diamonds on the card.
  NewSpecialOfferPopupController* popup = Open(Offer::welcomeOfferSmall);
  ASSERT_NE(popup, nullptr);
  UIShopItemSpecialOffer* card = popup->shopItemSpecialOffer.Get();
  ASSERT_NE(card, nullptr);
  ASSERT_FALSE(card->rewardSlotsController.empty());
  UISpecialOfferRewardSlot* diamonds = card->rewardSlotsController[0].Get();
  ASSERT_NE(diamonds, nullptr);
  // Slot controllers and content slots run in parallel, so index 0 in both is the same reward;
  // this confirms it is the diamonds before the picture is judged.
  ASSERT_EQ(card->contentSlots[0].currencyType, EnumCurrencyType::Diamonds);
  EXPECT_TRUE(diamonds->spriteRewardIcon->GetGameObject()->ActiveInHierarchy());
  // An active sprite with no name would still draw nothing, so being visible and having a picture
  // are checked separately.
  EXPECT_FALSE(diamonds->spriteRewardIcon->SpriteName().empty());
}

// Each slot shows the picture of its own reward: a pack or chest its
// picture, an item, skin or resource its icon.
TEST_F(NewSpecialOfferPopup, EachRewardSlotShowsItsOwnIcon) {
  // The icons come from the hub's reward icon pool.
  ASSERT_NE(Testing::MakeShippedIconPool(), nullptr);
  StoryManager::SetLastPassedLevelMain(5000);
  // One reward of each kind, in the same order as the contents table below; the loop pairs them by
  // index.
  OfferHolds(Offer::offerUpgradeSpender1,
             R"([{"contentType":"virtualCurrency","currencyType":"diamonds","quantity":70,"graphicPackId":"small"},)"
             R"({"contentType":"item","itemClass":"Mage","itemRarity":"Rare","itemType":"Weapon","quantity":3},)"
             R"({"contentType":"skin","skinType":"OrcMale","quantity":2},)"
             R"({"contentType":"resource","resourceTypeId":1,"quantity":2}])");
  NewSpecialOfferPopupController* popup = Open(Offer::offerUpgradeSpender1);
  ASSERT_NE(popup, nullptr);
  UIShopItemSpecialOffer* card = popup->shopItemSpecialOffer.Get();
  ASSERT_NE(card, nullptr);
  ASSERT_EQ(card->rewardSlotsController.size(), 4u);
  const Content contents[] = {Content::VirtualCurrency, Content::Item, Content::Skin, Content::Resource};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const UISpecialOfferRewardSlot* slot = card->rewardSlotsController[i].Get();
    ASSERT_NE(slot, nullptr);
    ASSERT_EQ(slot->currentSlotContent, contents[i]);
    // Takes any kind of handle and counts an unset one as not shown. It asks for the whole
    // hierarchy, so a part that is on under a hidden parent is not taken as visible.
    const auto shown = [](const auto& part) { return part && part->GetGameObject()->ActiveInHierarchy(); };
    // Each of the four parts is compared with the one kind it belongs to, on every slot. A slot
    // that shows its own icon together with another kind's therefore fails as well as one that
    // shows none.
    EXPECT_EQ(shown(slot->spriteRewardIcon), contents[i] == Content::VirtualCurrency);
    EXPECT_EQ(shown(slot->containerRewardItem), contents[i] == Content::Item);
    EXPECT_EQ(shown(slot->containerRewardSkin), contents[i] == Content::Skin);
    EXPECT_EQ(shown(slot->containerRewardResource), contents[i] == Content::Resource);
  }
}

// The offers' "discount" is the extra value over the pack prices (200 to
// 450 per cent): the badge reads as a gain, never as a price cut.
TEST_F(NewSpecialOfferPopup, TheDiscountBadgeReadsAsTheExtraValue) {
  NewSpecialOfferPopupController* popup = Open(Offer::welcomeOfferSmall);
  ASSERT_NE(popup, nullptr);
  UIShopItemSpecialOffer* card = popup->shopItemSpecialOffer.Get();
  ASSERT_NE(card, nullptr);
  const auto& badge = card->labelDiscount->labelController;
  ASSERT_FALSE(badge.parameters.empty());
  // The parameter is kept as the bare number; sign and per cent come from the translated text,
  // which is what the loop below checks.
  EXPECT_EQ(badge.parameters[0], "300");
  const Engine::JsonValue config = ShippedConfig();
  const Engine::JsonValue& languages = config["localization"]["languageTranslationsCollection"];
  for (const char* language : {"english", "polish", "arabic", "chinesesimplified"}) {
    SCOPED_TRACE(language);
    // A copy, because the placeholder is replaced in it further down.
    std::string text = languages[language][badge.localeKey()].AsString();
    const size_t at = text.find("{0}");
    ASSERT_NE(at, std::string::npos);
    // The comparison is exact, so the whole text must be "+{0}%" in each of these languages: with
    // 300 put in for the placeholder it reads "+300%". A minus sign or an added word would fail.
    EXPECT_EQ(text.replace(at, 3, badge.parameters[0]), "+300%");
  }
}

TEST_F(NewSpecialOfferPopup, GoldIsScaledToTheLevelAndAnUnknownCurrencyGivesNoGold) {
  // Remote parameters arrive as text, so the factor is given as a string.
  remote.remote["_GAME_SPECIAL_OFFER_GOLD_MODIFICATOR"] = "2";
  OfferHolds(Offer::offerItemsAndCurrencySpender1,
             R"([{"contentType":"virtualCurrency","currencyType":"gold","quantity":300,"graphicPackId":"goldPack"},)"
             R"({"contentType":"virtualCurrency","currencyType":"tokens","quantity":300},)"
             R"({"contentType":"virtualCurrency","currencyType":"diamonds","quantity":70}])");
  const std::vector<Slot> slots = CardSlots(Offer::offerItemsAndCurrencySpender1);
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(slots[0].currencyType, EnumCurrencyType::Gold);
  // The expected amount comes from the same calculation the card should use, so on its own it
  // would also hold if nothing were scaled. The next check, that 300 did not stay 300, shows that
  // scaling took place.
  EXPECT_EQ(slots[0].quantity, GMCalculator::LevelRewards::Instance()->SpecialOfferGold(300));
  EXPECT_NE(slots[0].quantity, 300);
  // A currency word the game does not know keeps its slot but becomes gold with a quantity of 0,
  // so the player is promised nothing and the slots after it keep their positions.
  EXPECT_EQ(slots[1].currencyType, EnumCurrencyType::Gold);
  EXPECT_EQ(slots[1].quantity, 0);
  EXPECT_EQ(slots[2].currencyType, EnumCurrencyType::Diamonds);
  // Diamonds are not scaled to the level: 70 in the data is 70 on the card.
  EXPECT_EQ(slots[2].quantity, 70);
}

TEST_F(NewSpecialOfferPopup, TheEventOfferShowsTheSubOffersAroundTheSpenderLevelOnAThreeSlotCard) {
  shop->currentEventOffer = ShopManager::EventOffer{};
  // The flag is static and would carry over into other tests, so it is put back at the end.
  ShopManager::isEventOfferBoughtSlot2 = true;
  const struct {
    int32_t bestCost;  // spender 3 from 20, 5 from 60 (the shop's tiers; the level never falls)
    std::array<Offer, 3> shown;
  } cases[] = {{20, {Offer::offerEventSpender2, Offer::offerEventSpender3, Offer::offerEventSpender4}},
               {60, {Offer::offerEventSpender3, Offer::offerEventSpender4, Offer::offerEventSpender5}}};
  // The costs must rise from case to case, since a spender level once reached stays. With 60
  // first, the round for 20 would still show the higher offers.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bestCost);
    VARNSaveLoadManager::Instance().SetIntFromCore(ShopManager::CurrentCostValueKey, c.bestCost);
    // The popup is asked for the first event offer in both rounds, yet the card picks by the
    // spender level: level 3 shows offers 2 to 4 with its own in the middle, level 5 shows 3 to 5
    // with its own last.
    NewSpecialOfferPopupController* popup = Open(Offer::offerEventSpender1);
    ASSERT_NE(popup, nullptr);
    UIShopEventSpecialOffer* card = popup->shopItemEventSpecialOffer.Get();
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->subOffersContent.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(card->subOffersContent[i].specialOfferType, c.shown[i]);
      EXPECT_EQ(card->subOffersContent[i].specialOfferLocation, SpecialOfferLocation::NewSpecialOfferPopup);
      // Slot 2 is index 1, and it is marked bought in both rounds although it holds a different
      // offer each time, spender 3 first and then spender 4.
      EXPECT_EQ(card->subOffersContent[i].isBought, i == 1) << "the bought flag goes by the card position";
    }
    // The same place the button takes on an ordinary card with three slots.
    EXPECT_EQ(popup->buttonClose->GetTransform()->LocalPosition().x, 231);
    CloseOffer();
  }
  ShopManager::isEventOfferBoughtSlot2 = false;
}

// ---- The screen -----------------------------------------------------------------------------

TEST_F(NewSpecialOfferPopup, TheCloseButtonOutlineAndParticleFrameFollowTheCardsSlots) {
  const std::string resource = R"({"contentType":"resource","resourceTypeId":1,"quantity":2})";
  // One and two slots share the narrow layout, three and four have one of their own, and five
  // falls back to the narrow values.
  const struct {
    size_t slots;
    float closeX;
    Engine::Vector2 outline;
    // Counted from 1, as in particlesContainerSize1 to particlesContainerSize3; the array of
    // frames below is counted from 0, hence the shifts by one.
    int frame;
  } cases[] = {{1, 161, {1238, 329}, 1}, {2, 161, {1238, 329}, 1}, {3, 231, {1846, 1298}, 2},
               {4, 307, {2454, 1298}, 3}, {5, 161, {1238, 329}, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slots);
    std::string rewards = "[";
    // Repeats the same reward, with a comma before each but the first, so that only the number of
    // slots differs between the rounds.
    for (size_t i = 0; i < c.slots; ++i) rewards += (i ? "," : "") + resource;
    OfferHolds(Offer::offerUpgradeSpender1, rewards + "]");
    NewSpecialOfferPopupController* popup = Open(Offer::offerUpgradeSpender1);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->shopItemSpecialOffer->contentSlots.size(), c.slots);
    const Engine::Vector3 close = popup->buttonClose->GetTransform()->LocalPosition();
    EXPECT_EQ(close.x, c.closeX);
    EXPECT_EQ(close.z, -3.5f) << "keeps its depth";
    EXPECT_EQ(popup->spriteSpecialOfferOutline->Dimensions().x, c.outline.x);
    EXPECT_EQ(popup->spriteSpecialOfferOutline->Dimensions().y, c.outline.y);
    const std::array<Engine::GameObject*, 3> frames{popup->particlesContainerSize1.Get(),
                                                    popup->particlesContainerSize2.Get(),
                                                    popup->particlesContainerSize3.Get()};
    // Exactly one frame may be on. Checking all three also catches a frame that stays on beside
    // the right one.
    for (int f = 0; f < 3; ++f) EXPECT_EQ(frames[static_cast<size_t>(f)]->ActiveSelf(), f + 1 == c.frame) << f;
    ASSERT_TRUE(popup->psCurrentEmiter1);
    // The emitter that the closing will stop has to be the one inside the visible frame, or the
    // particles on screen would run on.
    EXPECT_EQ(popup->psCurrentEmiter1->GetTransform()->Parent()->GetGameObject(), frames[static_cast<size_t>(c.frame - 1)]);
    EXPECT_TRUE(popup->psCurrentEmiter1->IsPlaying());
    // The close button is reachable at its place on the card.
    EXPECT_TRUE(popup->buttonClose->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(popup->buttonClose->GetTransform()->LocalPosition().y, -39);
    // Raised straight on the button, and the two checks follow without a step between, so the
    // click handler itself must end the looping and speed up the particles already in the air.
    popup->buttonClose->OnClick.Raise();
    EXPECT_FALSE(popup->psCurrentEmiter1->Loop()) << "the closing stops the frame's particles";
    EXPECT_EQ(popup->psCurrentEmiter1->SimulationSpeed(), 6);
    Settle();
    // Long enough for the flying close to finish, so that the lock counter is read when nothing
    // should hold the back key any more.
    StepSeconds(2.5);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(back->LockCounter(), 0);
  }
}

TEST_F(NewSpecialOfferPopup, TheDiscountBadgeStaysClearOfTheTitleInEveryLanguage) {
  const Engine::JsonValue config = ShippedConfig();
  const Engine::JsonValue& languages = config["localization"]["languageTranslationsCollection"];
  // The grand welcome offer is the widest card; the small one the narrowest
  // that the welcome chain shows.
  for (const Offer offer : {Offer::welcomeOfferBig, Offer::welcomeOfferSmall}) {
    SCOPED_TRACE(EnumName(offer));
    NewSpecialOfferPopupController* popup = Open(offer);
    ASSERT_NE(popup, nullptr);
    UIShopItemSpecialOffer* card = popup->shopItemSpecialOffer.Get();
    ASSERT_NE(card, nullptr);
    Engine::GameObject* badge = card->containerDiscount.Get();
    ASSERT_TRUE(badge && badge->ActiveInHierarchy());
    // The title's text key is built from the offer's number, so each offer has its own title in
    // every language.
    const std::string key = "ID_SHOP_SPECIALOFFER_" + std::to_string(card->offerId);
    for (const char* language : {"english", "polish", "arabic", "chinesesimplified"}) {
      SCOPED_TRACE(language);
      // The title is set directly from the shipped texts, without switching the game's language;
      // the step after it lets the label take its new size before it is measured.
      card->SetTitle(languages[language][key].AsString());
      Step();
      // The badge's picture, with room for the breathing the card can give it.
      const Engine::Vector3 at = badge->GetTransform()->Position();
      // The badge's position is its middle, so the box reaches half the size to each side. At a
      // scale of 1 the size is 64 times 1.1, or 70.4, which gives 35.2 on either side.
      const float size = 64 * 1.1f * badge->GetTransform()->LossyScale().x;
      const Engine::Rect badgeBox{at.x - size / 2, at.y - size / 2, size, size};
      EXPECT_TRUE(Testing::Apart(Testing::LabelBox(*card->labelTitle.Get()), badgeBox));
    }
    CloseOffer();
  }
}

TEST_F(NewSpecialOfferPopup, TheSmallWelcomeOfferOpensTheBigOneWithoutParticlesAndTheBigOneNothing) {
  shop->AddNewSpecialOffer(static_cast<int32_t>(Offer::welcomeOfferBig), false);
  shop->AddNewSpecialOffer(static_cast<int32_t>(Offer::welcomeOfferSmall), true);
  auto* countdown = Engine::GameObject::Create("Welcome")->AddComponent<WelcomeOfferManager>();
  Step();
  // The countdown must not be running yet, or the check after the opening could not show that the
  // popup started it.
  ASSERT_FALSE(countdown->isStartTimeSet);
  Testing::LogCapture log;
  NewSpecialOfferPopupController* small = Open(Offer::welcomeOfferSmall);
  ASSERT_NE(small, nullptr);
  EXPECT_TRUE(log.Contains("Special offer shown: welcomeOfferSmall"));
  EXPECT_TRUE(countdown->isStartTimeSet) << "its first showing starts the welcome sale";
  EXPECT_GT(countdown->TimeLeft(), 0);
  // Both offers are the same popup type, so the id is what tells the big one from the small one
  // that is still leaving.
  const int smallId = small->GetInstanceID();
  PressBack();
  // CloseOffer would wait for an empty screen, but here the close brings up the next popup. The
  // wait is therefore for an offer popup with a different id.
  ASSERT_TRUE(host.RunUntil([&] { return Shown() && Shown()->GetInstanceID() != smallId; }, 200));
  NewSpecialOfferPopupController* big = Shown();
  EXPECT_EQ(big->lastSpecialOfferType, Offer::welcomeOfferBig);
  EXPECT_FALSE(big->hideWithParticles);
  EXPECT_TRUE(log.Contains("Special offer shown: welcomeOfferBig"));
  Settle();
  StepSeconds(0.5);
  EXPECT_EQ(back->LockCounter(), 0) << "the big offer's entrance gave the chain's level back";

  CloseFront();
  StepSeconds(1);
  EXPECT_EQ(Shown(), nullptr);
  // An empty queue shows that the big offer has not lined up a further popup that would merely
  // come later.
  EXPECT_TRUE(popups->Queue().empty());
  EXPECT_EQ(back->LockCounter(), 0);

  // With the big offer alone left, the small one chains nothing either.
  shop->RemoveSpecialOfferAt(0, false);
  ASSERT_EQ(shop->GetCurrentSpecialOffers().size(), 1u);
  ASSERT_NE(Open(Offer::welcomeOfferSmall), nullptr);
  CloseFront();
  StepSeconds(2);
  EXPECT_EQ(Shown(), nullptr);
}

TEST_F(NewSpecialOfferPopup, TheFlyingCloseEndsAtTheHubsOfferButtonAndPutsTheCameraBack) {
  auto* hub = Engine::GameObject::Create("Hub")->AddComponent<MainMenuController>();
  // Placed well away from the origin, so that an icon which never left the middle could not pass
  // for one that arrived.
  hub->posButtonSpecialOffer = {300, -200};
  NewSpecialOfferPopupController* popup = Open(Offer::offerUpgradeSpender1);
  ASSERT_NE(popup, nullptr);
  NewSpecialOfferPopupTweens* tweens = popup->tweensController.Get();
  // With no main camera in the hub, the screen's own UI camera shakes.
  Engine::Transform* uiCamera = managersObject->GetTransform()->Find(kUICamera);
  ASSERT_NE(uiCamera, nullptr);
  Engine::Camera* camera = uiCamera->GetGameObject()->GetComponent<Engine::Camera>();
  ASSERT_NE(camera, nullptr);
  // Taken before the close begins; the camera is compared with it both during the shake and after
  // it.
  const Engine::Vector3 rest = camera->GetTransform()->LocalPosition();
  const Engine::Vector2 outline = popup->spriteSpecialOfferOutline->Dimensions();

  PressBack();
  // Read directly after the key: the tweens must note the outline's full size as the close starts,
  // before the collapse can change it.
  EXPECT_EQ(tweens->outlineInitialSize.x, outline.x);
  EXPECT_EQ(tweens->outlineInitialSize.y, outline.y);
  // The largest shift over all frames, as the sum of the x and y distances from rest. A shake
  // swings back through its rest place, so a single reading could miss it.
  float moved = 0;
  ASSERT_TRUE(host.RunUntil(
      [&] {
        const Engine::Vector3 at = camera->GetTransform()->LocalPosition();
        moved = std::max(moved, std::abs(at.x - rest.x) + std::abs(at.y - rest.y));
        // The end burst marks the arrival. Stopping on that frame lets the checks below see the
        // icon at the button, before the popup is gone.
        return tweens->psExplodeLightEnd->IsPlaying();
      },
      200));
  EXPECT_GT(moved, 0) << "the bursts shook the camera";
  EXPECT_EQ(tweens->camera.Get(), camera);
  EXPECT_FALSE(tweens->containerSpecialOffer->GetGameObject()->ActiveSelf()) << "the card collapsed";
  const Engine::Vector3 icon = tweens->spriteSpecialOfferIcon->GetTransform()->Position();
  EXPECT_NEAR(icon.x, 300, 0.5f);
  EXPECT_NEAR(icon.y, -200, 0.5f);
  const Engine::Vector3 end = tweens->containerParticlesEnd->Position();
  EXPECT_NEAR(end.x, 300, 0.01f);
  EXPECT_NEAR(end.y, -200, 0.01f);
  EXPECT_FALSE(tweens->psTrailingSparks->IsEmitting());

  Settle();
  StepSeconds(1.5);
  EXPECT_EQ(Shown(), nullptr);
  // Compared exactly, with no tolerance: a remainder left by the shake would add up over repeated
  // closes.
  EXPECT_EQ(camera->GetTransform()->LocalPosition().x, rest.x);
  EXPECT_EQ(camera->GetTransform()->LocalPosition().y, rest.y);
  EXPECT_EQ(camera->GetTransform()->LocalPosition().z, rest.z);
  // The shake may also tilt the camera, so the rotation has to return to zero along with the
  // position.
  EXPECT_EQ(camera->GetTransform()->LocalEulerZ(), 0);
  EXPECT_EQ(back->LockCounter(), 0);
}

TEST_F(NewSpecialOfferPopup, TheCloseButtonRidesDownWithTheCardAndBackUpOnAPlainClose) {
  // Frame by frame while the popup is there: where its close button stands.
  struct Seen {
    float y, scale;
  };
  std::vector<Seen> seen;
  // Adds one sample a call. While no offer is in front, or its button is gone, it adds nothing, so
  // the last sample is always from a frame with the button there.
  const auto watch = [&] {
    if (NewSpecialOfferPopupController* popup = Shown(); popup && popup->buttonClose)
      seen.push_back({popup->buttonClose->GetTransform()->LocalPosition().y,
                      popup->buttonClose->GetTransform()->LocalScale().x});
  };
  // Not through Open, which waits the entrance out; the frames to be sampled would be over by
  // then.
  popups->ShowNewSpecialOfferPopup(Offer::offerUpgradeSpender1, false);
  // The sample is taken before the condition is judged, so the wait ends on a frame whose own
  // reading is exactly the resting height of -39.
  ASSERT_TRUE(host.RunUntil([&] { watch(); return Settled() && !seen.empty() && seen.back().y == -39; }, 400));
  ASSERT_GE(seen.size(), 3u) << "the button moves over several frames, overshooting a little";
  // The tolerance allows for the first sample being taken when the button has already moved a
  // little; the scale below has one for the same reason.
  EXPECT_NEAR(seen.front().y, 120, 20) << "it starts above the card";
  EXPECT_NEAR(seen.front().scale, 0.7f, 0.1f);
  EXPECT_EQ(seen.back().scale, 1);

  seen.clear();
  NewSpecialOfferPopupController* popup = Shown();
  ASSERT_NE(popup, nullptr);
  // The popup was opened without particles, and the close is set to plain as well, so the button
  // rides up and is not drawn into the flight.
  popup->hideWithParticles = false;
  popup->InitiateHidePopupForced();
  host.RunUntil([&] { watch(); return Shown() == nullptr; }, 400);
  ASSERT_GE(seen.size(), 3u);
  EXPECT_NEAR(seen.back().y, 120, 20) << "it rides back up";
  EXPECT_NEAR(seen.back().scale, 0.7f, 0.1f);
  Settle();
}

TEST_F(NewSpecialOfferPopup, APurchaseClosesItPlainlyIgnoresTapsAndOpensTheLastQueuedChest) {
  // Two chests wait in the save, Big first and ClassMage last, so the order in which they are
  // opened and the one left on screen can be told apart.
  SharedManager::SetspecialOffertChestSave(
      {static_cast<int32_t>(EnumChestType::Big), static_cast<int32_t>(EnumChestType::ClassMage)});
  NewSpecialOfferPopupController* popup = Open(Offer::welcomeOfferSmall);
  ASSERT_NE(popup, nullptr);
  Engine::Handle<NewSpecialOfferPopupTweens> tweens = popup->tweensController;
  // As the checkout does after the store's success.
  popup->hideWithParticles = false;
  popup->InitiateHidePopupForced();
  Step(2);
  // Read two steps into the exit, as the mark against which the card's further way down is
  // measured.
  const float sinking = tweens->containerSpecialOffer->LocalPosition().y;
  popup->buttonClose->OnClick.Raise();
  PressBack();
  // A tap that was taken would start an ordinary close, which holds the back key under this name;
  // its absence shows that neither the button nor the key got through.
  const auto holders = back->LockHolders();
  EXPECT_TRUE(std::none_of(holders.begin(), holders.end(),
                           [](const std::string& h) { return h == "popup NewSpecialOffer: closing"; }))
      << "the taps during the forced close are ignored";
  // The card sinks as it leaves, so a lower height than the mark means the taps neither halted the
  // exit nor began it again from the top.
  EXPECT_LT(tweens->containerSpecialOffer->LocalPosition().y, sinking) << "the same exit runs on";
  EXPECT_FALSE(tweens->spriteSpecialOfferIcon->GetGameObject()->ActiveSelf()) << "no flying icon";

  ASSERT_NE(ReadyChest(), nullptr);
  EXPECT_EQ(FrontChest()->currentChestType, EnumChestType::ClassMage);
  // Both queued chests are reported as opened, in their saved order, although the player is shown
  // just the last one.
  EXPECT_EQ(chestsOpened, (std::vector<std::string>{"\"Big\"", "\"ClassMage\""}));
  EXPECT_EQ(Shown(), nullptr);
  CloseChest();
  // Leaves the queue empty behind the test.
  SharedManager::SetspecialOffertChestSave({});
}

TEST_F(NewSpecialOfferPopup, AnOfferTheDataSetLacksLogsOneErrorAndClosesWithoutACard) {
  // Takes out a single entry, so the rest of the data set is intact and the error can only concern
  // this offer.
  ShopData().Find("specialOffers")->Remove("offerHelpReaperBig");
  Testing::LogCapture log;
  popups->ShowNewSpecialOfferPopup(Offer::offerHelpReaperBig, true);
  Settle();
  StepSeconds(1);
  // Exactly one: an error repeated each frame, or a second one from a half-built card, would fail
  // here.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
  EXPECT_TRUE(log.Contains("offerHelpReaperBig"));
  EXPECT_FALSE(log.Contains("Special offer shown"));
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_EQ(Children(), 0);
  // The opening that was broken off must give back its hold on the back key too, or the player
  // could not use the key afterwards.
  EXPECT_EQ(back->LockCounter(), 0);
}

}  // namespace
