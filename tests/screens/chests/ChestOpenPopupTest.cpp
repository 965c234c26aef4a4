// The chest opening popup as the game presents it: the taps and the skip,
// the reveal's order and its shared icons for identical items, the items-
// left card, the rows, the closing in the hub and in the fight, the chain
// of offer chests, the hub hints, and the back-key levels it takes.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/ItemIconCurrency.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "balance/calculator/Chests.h"
#include "balance/utils/CharactersManager.h"
#include "combat/rig/SkeletonController.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "screens/chests/ChestManager.h"
#include "screens/chests/ChestObject.h"
#include "screens/chests/ChestOpenPopupController.h"
#include "engine/particles/ParticleSystem.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/shop/ShopPopupController.h"
#include "screens/shop/ShopPopupTweens.h"
#include "screens/hub/MainMenuCharactersTweens.h"
#include "screens/inventory/InventoryItemScrollManager.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "state/SharedManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/screens/hub/HubScreenFixture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/RosterStates.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/LowestDraws.h"
#include "tests/support/ShippedIconPool.h"
#include "tests/support/StoryProgressSave.h"
#include "tests/support/UITutorialElementParts.h"

namespace Quenthal {
namespace {

using Chest = ChestOpenPopupController;
using State = Chest::PopupState;
using Kind = Chest::IconKind;
using Engine::Vector3;
using PopupTests::Action;

// What a test puts in the chest instead of a roll.
struct Contents {
  // Each amount above zero counts as one content with one icon, however large it is: 5 diamonds
  // and 120 gold make two. Zero means the chest does not hold that content. Designated
  // initialisers must follow this order of the fields.
  int32_t diamonds = 0, gold = 0, skipTokens = 0, skins = 0, resources = 0, books = 0;
  // (rarity, type) of each item record, in roll order; all of the first class.
  std::vector<std::pair<EnumItemRarity, EnumItemType>> items{};
};

// Each call makes a new record, so two calls with the same rarity and type give separate objects
// that count as identical items. IsNew is what lets the inventory count the record among its new
// items.
std::shared_ptr<JsonEntity_Item> Record(EnumItemRarity rarity, EnumItemType type) {
  auto item = std::make_shared<JsonEntity_Item>();
  item->Rarity = rarity;
  item->Type = type;
  item->ItemClass = EnumClass::WeaponShield;
  item->ItemQuantity = 3;
  item->IsNew = true;
  return item;
}

// Compares each axis on its own with a tolerance of 0.01, since tweened and computed positions
// need not match to the last bit.
bool Near(Vector3 a, Vector3 b) {
  return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f && std::fabs(a.z - b.z) < 0.01f;
}

// Presents chests through the real popup manager, with either chosen contents or a real roll, and
// drives them by taps and frames. The tests share a few waits: Present ends when the chest can be
// opened, SlotInDone when it can be closed, and Close when it has left the front.
class ChestOpenPopup : public PopupTests::PopupFixture {
 protected:
  void SetUp() override {
    // The core is a member and so is built before SetUp runs. If it did not start, the test ends
    // here, before anything that needs its services.
    ASSERT_TRUE(core.Started());
    PopupFixture::SetUp();
    Orvandel::Core::Locale()->SetActiveLanguage(std::string("English"));
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    pool = Testing::MakeShippedIconPool();
    Testing::SetRewardLevel(30);
    host.Step();
  }
  void TearDown() override {
    // Time scale, tweens, queued offer chests and the input switch are shared by the whole
    // process, and a failed assertion can leave a test at time scale 0 or with a chest queued.
    // They are put back here, before the scene goes, and the core is reset last.
    Engine::Time::SetTimeScale(1);
    Engine::Tweens::KillAll();
    SharedManager::SetspecialOffertChestSave({});
    SharedManager::EnableUiInput();
    PopupFixture::TearDown();
    Orvandel::Core::Reset();
  }
  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

  // The chest shown and, once its entrance is under way, filled with
  // `contents` in place of a roll; answers it ready to open.
  Chest* Present(EnumChestType type, const Contents& contents, Action hide = {}) {
    popups->ShowChestOpen(type, {}, std::move(hide));
    // Stops at the first frame on which the chest is in front, when its entrance is under way but
    // it has not rolled yet. The contents have to be written in that gap.
    EXPECT_TRUE(host.RunUntil([&] { return FrontChest() != nullptr; }, 40));
    Chest* chest = FrontChest();
    if (!chest) return nullptr;
    // Marks the roll as done, so the chest keeps the fields set below and does not fill them
    // itself. Nothing is granted to the player this way; a test that checks the granting calls
    // ShowChestOpen directly.
    chest->contentsGranted = true;
    chest->diamondsInChest = contents.diamonds;
    chest->goldInChest = contents.gold;
    chest->skipTokensInChest = contents.skipTokens;
    chest->skinsInChest = contents.skins;
    chest->skinTypeInChest = EnumSkeleton::HumanMale;
    chest->resourceInChest = contents.resources;
    chest->resourceTypeInChest = ItemResourceType::Beast;
    chest->booksInChest = contents.books;
    chest->enchantmentBookTypeInChest = EnchantmentType::Fire;
    for (const auto& [rarity, type] : contents.items) chest->gainedItems.push_back(Record(rarity, type));
    // One for each item record plus one for each other content above zero: two items with diamonds
    // and gold make 4. Identical records count separately here, while itemsLeftInChest counts them
    // once.
    chest->allItemsCount = static_cast<int32_t>(contents.items.size());
    for (int32_t n : {contents.diamonds, contents.gold, contents.skipTokens, contents.skins, contents.resources,
                      contents.books})
      if (n > 0) ++chest->allItemsCount;
    // Waits for the chest to leave NotReady and not for ReadyToOpen itself, since a quick chest
    // opens without a tap and may already be past that state.
    EXPECT_TRUE(host.RunUntil([&] { return chest->currentPopupState != State::NotReady; }, 40));
    return chest;
  }
  void Tap(Chest* chest) {
    // A failed assertion in a void helper only leaves the helper. The test itself goes on, so the
    // checks after a tap still run.
    ASSERT_NE(chest->buttonProceedPopupState.Get(), nullptr);
    chest->buttonProceedPopupState->SimulateClick();
  }
  // Everything is shown, in place, and the closing tap may come.
  static bool SlotInDone(Chest* chest) {
    // The state alone is too early: a skip sets Opened at once, while the icons are still on their
    // way to the row. The proceed button's object is active again only when the closing tap is
    // accepted.
    return chest->currentPopupState == State::Opened && chest->buttonProceedPopupState->GetGameObject()->ActiveSelf();
  }
  // Closes an opened chest by a tap and waits until it has gone.
  void Close(Chest* chest) {
    // The id is kept because the chest may be destroyed during the wait, so its pointer must not
    // be used afterwards. Comparing ids also ends the wait when another chest has taken the front.
    const int id = chest->GetInstanceID();
    Tap(chest);
    ASSERT_TRUE(host.RunUntil([&] { return !FrontChest() || FrontChest()->GetInstanceID() != id; }, 200));
    Settle();
  }
  // As drawn: a label first shown this frame takes its text at its start.
  std::string ItemsLeftLabel(Chest* chest) {
    Step();
    return chest->labelItemsLeftInChest->TextMesh()->Text();
  }

  Testing::ShippedCoreHost core{host};
  Testing::RemoteParametersFake remote;
  SharedManager* shared = nullptr;
  ItemIconManager* pool = nullptr;
};

// ---- Taps ----------------------------------------------------------------------------------

TEST_F(ChestOpenPopup, TwoQuickTapsOnTheClosedChestShowEverythingInItsRowAtOnce) {
  // Counts the hide answers, which must come exactly once, after the chest has closed.
  int hides = 0;
  Chest* chest = Present(EnumChestType::Regular,
                         {.diamonds = 5, .gold = 120, .items = {{EnumItemRarity::Common, EnumItemType::Helmet},
                                                                {EnumItemRarity::Rare, EnumItemType::Weapon}}},
                         Action([&] { ++hides; }));
  ASSERT_NE(chest, nullptr);
  // Diamonds, gold and two different items make 4.
  EXPECT_EQ(chest->itemsLeftInChest, 4);
  Tap(chest);
  EXPECT_EQ(chest->currentPopupState, State::ReadyToOpen) << "the chest opens on its own time";
  // Half a second keeps the second tap within one second of the first, which makes it a skip and
  // not an ordinary tap.
  StepSeconds(0.5);
  Tap(chest);
  EXPECT_TRUE(chest->skipAnimUsed);
  EXPECT_EQ(chest->currentPopupState, State::Opened);
  // The skip creates the icons that had not been revealed, so all four exist at once, though they
  // still have to travel to their places.
  ASSERT_EQ(chest->allIcons.size(), 4u);
  ASSERT_TRUE(host.RunUntil([&] { return SlotInDone(chest); }, 60));
  StepSeconds(0.5);
  EXPECT_EQ(ItemsLeftLabel(chest), "0");
  EXPECT_FALSE(chest->containerItemsLeftInChest->ActiveSelf()) << "the card has left";
  // allIcons and allPositions run in parallel: the icon at index i ends at position i, at full
  // scale because four icons fit without shrinking.
  for (size_t i = 0; i < chest->allIcons.size(); ++i) {
    SCOPED_TRACE(i);
    Engine::Transform* t = chest->allIcons[i].object->GetTransform();
    EXPECT_TRUE(Near(t->Position(), chest->allPositions[i]));
    EXPECT_FLOAT_EQ(t->LocalScale().x, 1.0f);
  }
  // The level the chest took on the back key is given back once everything is shown, before the
  // closing tap, so the counter is checked both here and after the close.
  EXPECT_EQ(back->LockCounter(), 0);
  Close(chest);
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(back->LockCounter(), 0);
  EXPECT_FALSE(pool->diamondIcon->GetGameObject()->ActiveSelf()) << "the icons go back to the pool";
}

TEST_F(ChestOpenPopup, TapsASecondApartFinishTheCurrentIconThenParkItAndRevealTheNext) {
  Chest* chest = Present(EnumChestType::Regular, {.diamonds = 5, .gold = 120});
  ASSERT_NE(chest, nullptr);
  Tap(chest);
  // Step 1 is the state in which an icon's entry is playing, here that of the diamonds, the first
  // content to come out.
  ASSERT_TRUE(host.RunUntil([&] { return chest->currentAnimationStep == 1; }, 60));
  Step(2);
  ItemIconCurrency* diamonds = pool->diamondIcon.Get();
  ASSERT_EQ(chest->itemIconCurrency.Get(), diamonds);
  ASSERT_TRUE(Engine::Tweens::IsTweening(ChestOpenPopupTweens::CurrencyEntryId));

  // The opening took more than a second, so this tap is not a skip. It ends the running entry by
  // putting the icon at its final spot and scale, and does not yet bring out the next one.
  Tap(chest);
  EXPECT_FALSE(chest->skipAnimUsed) << "more than a second after the opening tap";
  EXPECT_FALSE(Engine::Tweens::IsTweening(ChestOpenPopupTweens::CurrencyEntryId));
  EXPECT_TRUE(Near(diamonds->GetTransform()->Position(), {0, 20, chest->zStart}));
  EXPECT_FLOAT_EQ(diamonds->GetTransform()->LocalScale().x, Chest::RevealScale);
  EXPECT_EQ(chest->allIcons.size(), 1u) << "the icon stays at its spot";

  // The window is measured from the last tap, so 1.1 s must pass again; a quicker tap would skip
  // and show everything.
  StepSeconds(1.1);
  // With no entry running, the tap parks the diamonds at the parked height and the row's scale,
  // then starts the gold. The step is back at 1 and the list has grown to two.
  Tap(chest);
  EXPECT_FALSE(chest->skipAnimUsed);
  EXPECT_FLOAT_EQ(diamonds->GetTransform()->Position().y, Chest::ParkedHeight);
  EXPECT_FLOAT_EQ(diamonds->GetTransform()->LocalScale().x, chest->scalePercentageIcon);
  ASSERT_EQ(chest->allIcons.size(), 2u);
  EXPECT_EQ(chest->itemIconCurrency.Get(), pool->goldIcon.Get());
  EXPECT_EQ(chest->currentAnimationStep, 1);
}

// The skip window and the animations run on real time: a paused or slowed
// game still opens, and a flood of taps in one frame skips once and no more.
TEST_F(ChestOpenPopup, APausedOrSlowGameStillSkipsOnceOnAFloodOfTaps) {
  for (const float scale : {0.0f, 0.25f}) {
    SCOPED_TRACE(scale);
    int hides = 0;
    Chest* chest = Present(EnumChestType::Regular, {.diamonds = 5, .gold = 120}, Action([&] { ++hides; }));
    ASSERT_NE(chest, nullptr);
    // Set only after Present, so the entrance runs at normal speed and just the taps and the
    // opening meet the changed scale.
    Engine::Time::SetTimeScale(scale);
    Tap(chest);
    ASSERT_TRUE(host.RunUntil([&] { return chest->currentAnimationStep == 1; }, 60)) << "the chest opens";
    // 1.1 s of real time makes the next tap an ordinary one even at scale 0. If the window were
    // measured on scaled time, no time would have passed and the tap would count as a skip.
    StepSeconds(1.1);
    Tap(chest);
    EXPECT_FALSE(chest->skipAnimUsed) << "a second of real time has passed";
    StepSeconds(0.5);
    // The first of the six comes 0.5 s after the last tap and skips. The other five arrive in the
    // same frame and must change nothing, or the two contents would get more than two icons.
    for (int i = 0; i < 6; ++i) Tap(chest);
    EXPECT_TRUE(chest->skipAnimUsed);
    EXPECT_EQ(chest->allIcons.size(), 2u) << "each content shown once";
    ASSERT_TRUE(host.RunUntil([&] { return SlotInDone(chest); }, 60));
    EXPECT_EQ(back->LockCounter(), 0);
    Close(chest);
    // Back to normal before the next case, whose chest is presented at full speed.
    Engine::Time::SetTimeScale(1);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(back->LockCounter(), 0);
  }
}

TEST_F(ChestOpenPopup, QuickChestsOpenAndRevealWithoutATapAndOneTapCloses) {
  // Saved before the chest is presented, so the setting already holds when the chest comes in.
  Save().SetBoolFromCore(Chest::QuickChestsKey, true);
  int hides = 0;
  Chest* chest = Present(EnumChestType::Big, {.gold = 50, .items = {{EnumItemRarity::Epic, EnumItemType::Armor}}},
                         Action([&] { ++hides; }));
  ASSERT_NE(chest, nullptr);
  ASSERT_TRUE(host.RunUntil([&] { return SlotInDone(chest); }, 40));
  EXPECT_EQ(chest->allIcons.size(), 2u);
  EXPECT_EQ(back->LockCounter(), 0);
  Close(chest);
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(FrontChest(), nullptr);
}

TEST_F(ChestOpenPopup, ATapDuringABrandNewItemsEntryIsIgnoredSoItsPresentationCompletes) {
  // The hero's state outlives this test's objects, so the last line of the test sets it back to 0.
  CharactersManager::GetCharacterInfo(EnumClass::WeaponShield).state = 2;
  shared->BaseItems(shared->allItemsInInventory, EnumClass::WeaponShield);
  // The entry is looked up with the same rarity, type and class as the record that Present makes,
  // so the chest's item resolves to this very entry.
  const EnumItemType type = GMCalculator::Chests::GetType(2);
  const auto entry = shared->GetEntityFromInventory(EnumItemRarity::Common, type, EnumClass::WeaponShield);
  ASSERT_TRUE(entry);
  entry->ItemLevel = 0;
  // The entry holds 5 cards at level 0. If the chest gave all 5, the item is brand new; if it gave
  // 2, then 5 - 2 = 3 were owned before and the item is not new.
  entry->ItemQuantity = 5;
  struct Case {
    const char* name;
    int64_t gained;
    bool tapTaken;
  };
  for (const Case c : {Case{"every card from this chest", 5, false}, Case{"owned before", 2, true}}) {
    SCOPED_TRACE(c.name);
    Chest* chest = Present(EnumChestType::Regular, {.items = {{EnumItemRarity::Common, type}}});
    ASSERT_NE(chest, nullptr);
    chest->quantityPerItem[entry] = c.gained;
    Tap(chest);
    ASSERT_TRUE(host.RunUntil([&] { return chest->currentAnimationStep == 1; }, 60));
    ASSERT_EQ(chest->itemIcon->jsonEntity, entry);
    // For the item owned before, the tap ends the entry at once. For the new one the entry tween
    // must still be running after the tap.
    Tap(chest);
    EXPECT_FALSE(chest->skipAnimUsed);
    EXPECT_EQ(Engine::Tweens::IsTweening(ChestOpenPopupTweens::ItemEntryId), !c.tapTaken);
    // The chest is stopped in the middle of its reveal, where a tap would not close it, so the
    // popup is destroyed to make room for the next case.
    Engine::Object::Destroy(Front()->GetGameObject());
    Settle();
    Step();
  }
  CharactersManager::GetCharacterInfo(EnumClass::WeaponShield).state = 0;
}

// ---- Reveal --------------------------------------------------------------------------------

TEST_F(ChestOpenPopup, ContentsComeOutInTheirOrderAndIdenticalItemsShareOneIcon) {
  using R = EnumItemRarity;
  using T = EnumItemType;
  struct Case {
    const char* name;
    std::vector<std::pair<R, T>> items;
  };
  // Both cases hold three records of two distinct items. The duplicate stands next to its twin in
  // one and after another item in the other, so merging only neighbours would fail the second.
  const Case cases[] = {
      {"duplicate in the middle", {{R::Rare, T::Helmet}, {R::Rare, T::Helmet}, {R::Epic, T::Weapon}}},
      {"duplicate last", {{R::Rare, T::Helmet}, {R::Epic, T::Weapon}, {R::Rare, T::Helmet}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Chest* chest = Present(EnumChestType::Grand, {.diamonds = 3, .gold = 90, .skipTokens = 2, .skins = 1,
                                                  .resources = 4, .books = 2, .items = c.items});
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->itemsLeftInChest, 8) << "two distinct items and six other contents";
    Tap(chest);
    // The second tap falls 0.2 s after the first and skips before anything has been revealed, so
    // all the icons are made in one go.
    StepSeconds(0.2);
    Tap(chest);
    ASSERT_TRUE(host.RunUntil([&] { return SlotInDone(chest); }, 60));
    // The order is diamonds, gold, items, skin, resource, book, and skip tokens last. Three of the
    // kinds are Currency, so the kind alone cannot tell them apart; indexes 0, 1 and 7 are also
    // compared with the pool's own icons.
    const std::vector<Kind> kinds = {Kind::Currency, Kind::Currency, Kind::Item,     Kind::Item,
                                     Kind::Skin,     Kind::Resource, Kind::Book,     Kind::Currency};
    ASSERT_EQ(chest->allIcons.size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(chest->allIcons[i].kind, kinds[i]) << i;
    EXPECT_EQ(chest->allIcons[0].object.Get(), pool->diamondIcon->GetGameObject());
    EXPECT_EQ(chest->allIcons[1].object.Get(), pool->goldIcon->GetGameObject());
    EXPECT_EQ(chest->allIcons[7].object.Get(), pool->skipTokensIcon->GetGameObject());
    EXPECT_EQ(chest->allIcons[2].item->itemBasicInfo.itemType, T::Helmet);
    EXPECT_EQ(chest->allIcons[3].item->itemBasicInfo.itemType, T::Weapon);
    EXPECT_NE(chest->allIcons[2].object.Get(), chest->allIcons[3].object.Get());
    Close(chest);
  }
}

// A real roll whose items all land on one inventory entry: the one icon
// counts the cards of every record, not only of the first.
TEST_F(ChestOpenPopup, IdenticalRolledItemsShowTheSumOfTheirCardsOnTheirOneIcon) {
  // Replaces the random source until the end of the test, so the roll gives the same result on
  // each run.
  Engine::ScopedRandomSource draws{std::make_shared<Testing::LowestDraws>()};
  CharactersManager::GetCharacterInfo(EnumClass::WeaponShield).state = 2;
  shared->BaseItems(shared->allItemsInInventory, EnumClass::WeaponShield);
  Save().SetIntFromCore(GMCalculator::Chests::ChestOpenedKey, 5);
  std::string deck = "[2";
  // Makes a list of 201 twos, so whichever place a draw takes it yields group 2, and the rolled
  // items fall on one type. The deck must be saved before LoadGroupOfItems is called.
  for (int i = 0; i < 200; ++i) deck += ",2";
  Save().SetStringFromCore(GMCalculator::Chests::GroupOfItemsKey, deck + "]");
  GMCalculator::Chests::Instance()->LoadGroupOfItems();
  const auto entry = shared->GetEntityFromInventory(EnumItemRarity::Common, GMCalculator::Chests::GetType(2),
                                                    EnumClass::WeaponShield);
  ASSERT_TRUE(entry);
  // Taken before the popup is asked for, because the roll adds its cards to this same entry.
  const int64_t before = entry->ItemQuantity;

  // Shown directly and not through Present, which would put its own contents in place of the roll.
  popups->ShowChestOpen(EnumChestType::Regular, {}, {});
  ASSERT_TRUE(host.RunUntil([&] { return FrontChest() && FrontChest()->currentPopupState == State::ReadyToOpen; }, 60));
  Chest* chest = FrontChest();
  ASSERT_EQ(chest->gainedItems.size(), 2u);
  int64_t cards = 0;
  // The two records may hold different numbers of cards, so the sum is what the inventory gained
  // and what the single icon must show.
  for (const auto& record : chest->gainedItems) cards += record->ItemQuantity;
  EXPECT_EQ(entry->ItemQuantity - before, cards);
  // Each comparison adds 0 or 1, so this counts the kinds of other content the roll gave, whatever
  // their amounts.
  const int32_t others = (chest->diamondsInChest > 0) + (chest->goldInChest > 0) + (chest->skipTokensInChest > 0) +
                         (chest->skinsInChest > 0) + (chest->resourceInChest > 0) + (chest->booksInChest > 0);
  EXPECT_EQ(chest->itemsLeftInChest, 1 + others) << "the two records count once";

  Tap(chest);
  StepSeconds(0.2);
  Tap(chest);
  ASSERT_TRUE(host.RunUntil([&] { return SlotInDone(chest); }, 60));
  std::vector<ItemIcon*> items;
  for (const auto& icon : chest->allIcons)
    if (icon.kind == Kind::Item) items.push_back(icon.item.Get());
  ASSERT_EQ(items.size(), 1u);
  ASSERT_NE(items[0], nullptr);
  EXPECT_EQ(items[0]->jsonEntity, entry);
  EXPECT_EQ(items[0]->labelGainedItemQuantity->TextMesh()->Text(), "+" + std::to_string(cards));
  Close(chest);
  CharactersManager::GetCharacterInfo(EnumClass::WeaponShield).state = 0;
}

TEST_F(ChestOpenPopup, TheItemsLeftCardSitsOnTheOpenedChestByChestType) {
  struct Case {
    EnumChestType type;
    float x;
  };
  // Only x depends on the chest type; height and depth are the same for all the types listed.
  const Case cases[] = {{EnumChestType::Sponsor, 130},     {EnumChestType::SmallItems, 115},
                        {EnumChestType::MediumItems, 115}, {EnumChestType::ChestForGold, 115},
                        {EnumChestType::Regular, 125},     {EnumChestType::Big, 125},
                        {EnumChestType::Grand, 120},       {EnumChestType::Boss, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Chest* chest = Present(c.type, {.gold = 10});
    ASSERT_NE(chest, nullptr);
    Engine::Transform* card = chest->containerItemsLeftInChest->GetTransform();
    // The card hangs on the opened chest's container, so the position compared below is local to
    // it and follows the chest as it moves.
    EXPECT_EQ(card->Parent(), chest->chestOpenContainer.Get());
    EXPECT_TRUE(Near(card->LocalPosition(), {c.x, -28, -22}));
    Tap(chest);
    ASSERT_TRUE(host.RunUntil([&] { return chest->currentPopupState == State::Opening; }, 60));
    // The gold is still in the chest at this moment, so the count is 1.
    EXPECT_EQ(ItemsLeftLabel(chest), "1") << "as the chest has opened";
    // Gone mid-reveal: the gold icon it showed goes back to the pool, not with it.
    ASSERT_TRUE(host.RunUntil([&] { return !chest->allIcons.empty(); }, 20));
    Engine::Object::Destroy(Front()->GetGameObject());
    Settle();
    Step();
    // The pool and its icons serve the cases that follow. An icon destroyed together with the
    // popup would leave this handle empty, so it must be back under the pool's own transform
    // before that happens.
    ASSERT_TRUE(pool->goldIcon);
    EXPECT_EQ(pool->goldIcon->GetTransform()->Parent(), pool->GetTransform());
  }
}

// ---- Layout --------------------------------------------------------------------------------

TEST_F(ChestOpenPopup, IconsLieInOneOrTwoRowsSpacedByTheCamerasAspect) {
  Chest* chest = Present(EnumChestType::Regular, {.gold = 10});
  ASSERT_NE(chest, nullptr);
  const float aspect = chest->camera->Aspect();
  // The icons lie 2 in front of the popup along z.
  const float z = chest->GetTransform()->Position().z - 2;
  for (const float s : {1.0f, 0.9f}) {
    SCOPED_TRACE(s);
    chest->scalePercentageIcon = s;
    // The distance between icons is 165 at full scale, plus a term that is 0 on a 4:3 camera and
    // grows with the aspect. At 16:9 it is 80 - 60 = 20, so the distance is 185. Only the 165
    // shrinks with the scale.
    const float d = s * 165 + (aspect / 1.3333334f * 60 - 60);
    chest->GetEndPositionsForIcons(3);
    ASSERT_EQ(chest->allPositions.size(), 3u);
    EXPECT_TRUE(Near(chest->allPositions[0], {-d, s * 60, z}));
    EXPECT_TRUE(Near(chest->allPositions[2], {d, s * 60, z}));
    // Five icons break into four above and one below. The upper four stand at -1.5d, -0.5d, 0.5d
    // and 1.5d. At full scale the rows lie at 85 + 97.5 = 182.5 and 85 - 97.5 = -12.5.
    chest->GetEndPositionsForIcons(5);
    ASSERT_EQ(chest->allPositions.size(), 5u);
    for (int i = 0; i < 4; ++i)
      EXPECT_TRUE(Near(chest->allPositions[i], {d * i - d * 1.5f, s * 85 + s * 97.5f, z})) << i;
    EXPECT_TRUE(Near(chest->allPositions[4], {0, s * 85 - s * 97.5f, z})) << "one icon centred below";
  }
  Engine::Object::Destroy(Front()->GetGameObject());
  Settle();
  Step();

  // Thirteen icons or more sit at the smaller scale.
  using R = EnumItemRarity;
  using T = EnumItemType;
  // The diamonds add one icon to the items: 12 + 1 = 13 reaches the smaller scale, and 11 + 1 = 12
  // stays at full size.
  for (const auto& [extraItems, scale] : {std::pair{12, 0.9f}, std::pair{11, 1.0f}}) {
    Contents many{.diamonds = 1};
    // The rarity runs from 1 to 5 and the type moves on after each five, so no pair repeats; the
    // item at i = 11 has rarity 2 and type 2. A repeated pair would share an icon and lower the
    // count under test.
    for (int i = 0; i < extraItems; ++i)
      many.items.push_back({static_cast<R>(1 + i % 5), static_cast<T>(i / 5)});
    Chest* full = Present(EnumChestType::Grand, many);
    ASSERT_NE(full, nullptr);
    Tap(full);
    ASSERT_TRUE(host.RunUntil([&] { return full->currentPopupState == State::Opening; }, 60));
    EXPECT_FLOAT_EQ(full->scalePercentageIcon, scale) << extraItems + 1 << " icons";
    Engine::Object::Destroy(Front()->GetGameObject());
    Settle();
    Step();
  }
}

// ---- Closing -------------------------------------------------------------------------------

TEST_F(ChestOpenPopup, TheFightSceneGetsTheBackKeyBeforeTheOutAnimationAndTheHubAtItsEnd) {
  struct Case {
    const char* scene;
    int32_t locksDuringOut;
    // The inventory's counts, recounted when the icons have fallen out.
    int32_t newItemsCounted;
  };
  // One new item the inventory list has not counted yet.
  auto* inventory = Engine::GameObject::Create("Inventory")->AddComponent<InventoryItemScrollManager>();
  auto item = Record(EnumItemRarity::Rare, EnumItemType::Helmet);
  // The same record stays in the inventory for both cases, so the count differs only by whether
  // the scene recounts.
  shared->allItemsInInventory.push_back(item);
  for (const Case c : {Case{"Main_Scene", 1, 1}, Case{"FightScene", 0, 0}}) {
    SCOPED_TRACE(c.scene);
    if (std::string(c.scene) != "Main_Scene") EnterScene(c.scene);
    // Clears the counts left by the case before. In the hub the closing chest then brings the
    // count to 1, while in the fight it stays at 0.
    inventory->RefreshItemsCount({});
    Chest* chest = Present(EnumChestType::Regular, {.gold = 10});
    ASSERT_NE(chest, nullptr);
    Tap(chest);
    StepSeconds(0.2);
    Tap(chest);
    ASSERT_TRUE(host.RunUntil([&] { return SlotInDone(chest); }, 60));
    // A bare tap and not Close, since the checks below look at the middle of the closing, after
    // the icons have fallen and before the popup has gone.
    Tap(chest);
    ASSERT_TRUE(host.RunUntil([&] { return chest->allIcons.empty(); }, 60)) << "the icons have fallen out";
    EXPECT_TRUE(chest->tweensController->isTweening) << "the out-animation runs";
    // In the hub the chest still holds its level here and gives it back only at the end of the
    // out-animation. In the fight it has been given back already.
    EXPECT_EQ(back->LockCounter(), c.locksDuringOut);
    EXPECT_EQ(inventory->NewItemsCount(EnumClass::WeaponShield), c.newItemsCounted);
    ASSERT_TRUE(host.RunUntil([&] { return FrontChest() == nullptr; }, 60));
    Settle();
    EXPECT_EQ(back->LockCounter(), 0);
  }
}

TEST_F(ChestOpenPopup, TheShopsVipBadgeLeavesAsTheChestIsSetUpAndReturnsWithTheShopWhenItCloses) {
  Save().SetBoolFromCore(Chest::QuickChestsKey, true);
  auto* badge = Engine::GameObject::Create("UIVipProgressMini")->AddComponent<UIVipProgressMini>();
  for (const bool shopOpen : {true, false}) {
    SCOPED_TRACE(shopOpen);
    Engine::GameObject* shopObject = nullptr;
    // The shop only has to exist with its tweens in place. Whether it does is the one difference
    // between the two cases.
    if (shopOpen) {
      shopObject = Engine::GameObject::Create("Shop");
      auto* shop = shopObject->AddComponent<ShopPopupController>();
      shop->tweensController = shopObject->AddComponent<ShopPopupTweens>();
    }
    badge->ShowInShop();
    ASSERT_TRUE(host.RunUntil([&] { return !badge->isTweening; }, 100));
    ASSERT_TRUE(badge->IsShownInShop());
    Chest* chest = Present(EnumChestType::Regular, {.gold = 10});
    ASSERT_NE(chest, nullptr);
    // The badge leaves by an animation, so its state is read only when no tween is running.
    ASSERT_TRUE(host.RunUntil([&] { return !badge->isTweening; }, 100));
    EXPECT_FALSE(badge->IsShownInShop()) << "not over the chest's contents";
    ASSERT_TRUE(host.RunUntil([&] { return SlotInDone(chest); }, 60));
    Close(chest);
    ASSERT_TRUE(host.RunUntil([&] { return !badge->isTweening; }, 100));
    EXPECT_EQ(badge->IsShownInShop(), shopOpen) << "back with the shop, never docked on the hub";
    if (shopObject) Engine::Object::Destroy(shopObject);
    // Hidden again even if it did not return, so that the next case starts from the same state,
    // and waited for so that no tween runs into it.
    badge->HideInShop();
    ASSERT_TRUE(host.RunUntil([&] { return !badge->isTweening; }, 100));
  }
  Engine::Object::Destroy(badge->GetGameObject());
  Step();
  EXPECT_EQ(back->LockCounter(), 0);
}

TEST_F(ChestOpenPopup, AQueuedOfferChestOpensRightAfterTheFirstCloses) {
  Save().SetBoolFromCore(Chest::QuickChestsKey, true);
  // The queue is static, so the chest would outlast this test if the popup did not take it;
  // TearDown empties it as well.
  SharedManager::AddSpecialOfferChest(static_cast<int32_t>(EnumChestType::Big));
  // The VIP badge plays the points only once no offer chest waits.
  auto* badge = Engine::GameObject::Create("UIVipProgressMini")->AddComponent<UIVipProgressMini>();
  VipManager::Instance()->queuePointTiersOfAchievedLevels = {500};
  // So does the new-item hint: the first hub hero's class has a new item.
  Testing::HubScreen hub;
  auto* tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
  Engine::GameObject::Create("TutorialElements")->AddComponent<UITutorialElementsManager>();
  UITutorialElement* hint =
      Testing::MakeHighlightElement("Character1", nullptr, EnumUITutorialElements::buttonCharacter1);
  Testing::MakeHubFigure(*shared, 0);
  Engine::GameObject* inventory = Engine::GameObject::Create("Inventory");
  inventory->AddComponent<PopupController>();
  inventory->AddComponent<InventoryPopupControllerNew>()->scrollManager =
      inventory->AddComponent<InventoryItemScrollManager>();
  // The record's class is that of the first hub hero, so the hint for a new item has to point at
  // the first character's button.
  shared->allItemsInInventory.push_back(Record(EnumItemRarity::Rare, EnumItemType::Helmet));
  Step();
  tutorial->currentTutorialNewItem = EnumTutorialNewItem::Unlocked;
  int hides = 0;
  Chest* first = Present(EnumChestType::Regular, {.gold = 10}, Action([&] { ++hides; }));
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(host.RunUntil([&] { return SlotInDone(first); }, 40));
  const int firstId = first->GetInstanceID();
  // Close is not used, because it settles the queue after the tap and the second chest has to be
  // seen as it takes over.
  Tap(first);
  ASSERT_TRUE(host.RunUntil([&] { return FrontChest() && FrontChest()->GetInstanceID() != firstId; }, 200));
  Chest* second = FrontChest();
  EXPECT_TRUE(second->isBought);
  EXPECT_EQ(second->currentChestType, EnumChestType::Big);
  // The first chest's hide answer is carried on to the chest that follows. It must not run between
  // the two, or the caller would act while a chest is still to come.
  EXPECT_EQ(hides, 0) << "the caller hears after the last chest";
  EXPECT_FALSE(badge->isTweening) << "an offer chest still waits";
  EXPECT_FALSE(hint->isActive);
  ASSERT_TRUE(host.RunUntil([&] { return SlotInDone(second); }, 60));
  Close(second);
  EXPECT_EQ(hides, 1);
  EXPECT_TRUE(hint->isActive) << "after the last chest";
  EXPECT_FLOAT_EQ(hub.figures->containerPlayer1->LocalPosition().z, -40) << "its hero in front";
  EXPECT_TRUE(SharedManager::specialOffertChestSave().empty());
  // The badge has taken up the queued points, which it left waiting while the second chest was
  // open.
  EXPECT_EQ(badge->currentCurrencySourceKind(), UIVipProgressMini::CurrencySource::Fallback);
  ASSERT_TRUE(host.RunUntil([&] { return !badge->isTweening; }, 400));
  StepSeconds(1);
  // Emptied by hand, because the manager is reached through a shared instance and would keep the
  // points.
  VipManager::Instance()->queuePointTiersOfAchievedLevels.clear();
  Engine::Object::Destroy(badge->GetGameObject());
  Step();
  EXPECT_EQ(back->LockCounter(), 0);
}

// ---- Hints ---------------------------------------------------------------------------------

TEST_F(ChestOpenPopup, TheSecondRegularChestPointsAtTheHeroWhoseItemToUpgrade) {
  struct Case {
    int heroes;
    int32_t hero;
  };
  Testing::HubScreen hub;
  auto* elements = Engine::GameObject::Create("TutorialElements")->AddComponent<UITutorialElementsManager>();
  UITutorialElement* slots[] = {
      Testing::MakeHighlightElement("Character1", nullptr, EnumUITutorialElements::buttonCharacter1),
      Testing::MakeHighlightElement("Character2", nullptr, EnumUITutorialElements::buttonCharacter2)};
  ASSERT_EQ(elements->buttonCharacter2.Get(), slots[1]);
  PlayerUIController* figures[3];
  for (size_t slot = 0; slot < 3; ++slot) figures[slot] = Testing::MakeHubFigure(*shared, slot);
  Step();
  const EnumClass roster[] = {EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage};
  Save().SetBoolFromCore(Chest::QuickChestsKey, true);
  // The second hero is pointed at only when exactly two are available; one or three lead to the
  // first.
  for (const Case c : {Case{2, 2}, Case{1, 1}, Case{3, 1}}) {
    SCOPED_TRACE(c.heroes);
    // Resets the roster first. Otherwise the second hero of the first case would still be
    // available in the second, which allows only one.
    Testing::SetRosterStates();
    for (int i = 0; i < c.heroes; ++i) CharactersManager::GetCharacterInfo(roster[i]).state = 2;
    // Both values are written anew for each case, as the hint depends on the number of chests
    // opened and on no upgrade having been done.
    Save().SetIntFromCore(GMCalculator::Chests::ChestOpenedKey, 2);
    Save().SetBoolFromCore("UpgradeDone", false);
    Chest* chest = Present(EnumChestType::Regular, {.gold = 10});
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return SlotInDone(chest); }, 40));
    // Closed, and the first hero's darkening watched from its start to its end.
    const int id = chest->GetInstanceID();
    Tap(chest);
    // -1 means not seen yet, which the checks below read as no darkening at all.
    float dimFrom = -1, dimUntil = -1;
    ASSERT_TRUE(host.RunUntil(
        [&] {
          // Sampled on each frame, as the tween may begin and end before the chest's closing has
          // been fully waited for.
          const bool dimming = Engine::Tweens::IsTweening(figures[0]->GetGameObject());
          if (dimming && dimFrom < 0) dimFrom = Engine::Time::UnscaledTime();
          if (!dimming && dimFrom >= 0 && dimUntil < 0) dimUntil = Engine::Time::UnscaledTime();
          // Ends when the chest has gone and the darkening has either not begun or has finished.
          // For a hint at the first hero no start is seen, so the chest's leaving is enough.
          return (!FrontChest() || FrontChest()->GetInstanceID() != id) && (dimFrom < 0 || dimUntil >= 0);
        },
        300));
    Settle();
    Engine::Transform* shown =
        (c.hero == 2 ? hub.figures->containerPlayer2 : hub.figures->containerPlayer1).Get();
    EXPECT_FLOAT_EQ(shown->LocalPosition().z, -40) << "the hero comes to the front";
    EXPECT_TRUE(slots[c.hero - 1]->isActive);
    // The index picks the other slot: hero 2 gives slots[0] and hero 1 gives slots[1].
    EXPECT_FALSE(slots[2 - c.hero]->isActive);
    EXPECT_EQ(dimFrom >= 0, c.hero == 2) << "only beside a second hero is the first one darkened";
    const Engine::Color body = figures[0]->Skeleton->BodyColor;
    if (c.hero == 2) {
      // Start and end are each seen only at a frame, so the measured length may be off by up to
      // one frame.
      EXPECT_NEAR(dimUntil - dimFrom, 0.2f, kFrame + 0.001f) << "over 0.2 s";
      // The body starts white, so each channel goes from 1 to 1 - 0.7 = 0.3.
      EXPECT_NEAR(body.r, 0.3f, 1e-4f) << "0.7 of the way to black";
      EXPECT_NEAR(body.g, 0.3f, 1e-4f);
      EXPECT_NEAR(body.b, 0.3f, 1e-4f);
    } else {
      EXPECT_EQ(body, Engine::Color::white());
    }
    // The hub and its figures are shared by the cases, so the hero moved to the front, the lit
    // button and the darkened colour are all undone here.
    hub.figures->ResetFromTutorial();
    for (UITutorialElement* slot : slots) slot->Deactivate();
    figures[0]->Skeleton->SetColor_Skin(1, 1, 1, 1);  // lit again for the next case
    StepSeconds(0.5);
  }
}

// ---- Back-key levels, an empty chest, a popup gone early --------------------------------------

TEST_F(ChestOpenPopup, TheSlotInGivesBackOnlyTheLevelsTheChestTook) {
  struct Case {
    const char* name;
    bool skipBeforeReveal;
  };
  for (const Case c : {Case{"skip before the reveal", true}, Case{"skip during the reveal", false}}) {
    SCOPED_TRACE(c.name);
    Chest* chest = Present(EnumChestType::Regular, {.diamonds = 2, .gold = 10});
    ASSERT_NE(chest, nullptr);
    Tap(chest);
    if (c.skipBeforeReveal) {
      // Short enough to come before the reveal and to keep the next tap within its one-second
      // window.
      StepSeconds(0.3);
    } else {
      ASSERT_TRUE(host.RunUntil([&] { return chest->currentAnimationStep == 1; }, 60));
      // Long enough that the tap below is an ordinary one. The tap after the branch then follows
      // in the same frame and is the skip.
      StepSeconds(1.1);
      Tap(chest);  // finishes the diamonds' entry
    }
    Tap(chest);
    ASSERT_TRUE(chest->skipAnimUsed);
    // Another holder (a popup waiting in the queue) locks the key meanwhile.
    Engine::LockToken other = VARNBackButtonManager::Hold("queued popup");
    ASSERT_TRUE(host.RunUntil([&] { return SlotInDone(chest); }, 60));
    EXPECT_EQ(back->LockCounter(), 1) << "the other holder's level stays";
    other.Release();
    EXPECT_EQ(back->LockCounter(), 0);
    Close(chest);
    EXPECT_EQ(back->LockCounter(), 0);
  }
}

TEST_F(ChestOpenPopup, AChestWithNothingToShowOpensStraightToItsClosingTap) {
  int hides = 0;
  // Empty contents leave allItemsCount at 0, so there is no icon to reveal and no row to fill.
  Chest* chest = Present(EnumChestType::Regular, {}, Action([&] { ++hides; }));
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->itemsLeftInChest, 0);
  Tap(chest);
  // One tap is enough: the chest runs through its opening to the closing state without waiting for
  // taps on contents it does not have.
  ASSERT_TRUE(host.RunUntil([&] { return SlotInDone(chest); }, 80));
  EXPECT_TRUE(chest->allIcons.empty());
  StepSeconds(0.3);
  EXPECT_FALSE(chest->containerItemsLeftInChest->ActiveSelf()) << "no card counts nothing";
  EXPECT_EQ(back->LockCounter(), 0);
  Close(chest);
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(FrontChest(), nullptr);
  EXPECT_EQ(back->LockCounter(), 0);
}

TEST_F(ChestOpenPopup, AChestGoneDuringItsEntranceStillGrantsItsContentsOnce) {
  struct Case {
    const char* name;
    bool destroyEarly;
  };
  for (const Case c : {Case{"gone during the entrance", true}, Case{"opened and closed", false}}) {
    SCOPED_TRACE(c.name);
    int callbacks = 0;
    // Quick only in the second case, where the chest has to open with no taps. In the first it is
    // destroyed before it could open.
    Save().SetBoolFromCore(Chest::QuickChestsKey, !c.destroyEarly);
    const int32_t opened = Save().GetIntFromCore(GMCalculator::Chests::ChestOpenedKey, 0);
    // This callback answers the granting and not the hiding; below it has already run once before
    // the chest is closed. Present is not used, since it would mark the contents as granted.
    popups->ShowChestOpen(EnumChestType::Regular, Action([&] { ++callbacks; }));
    ASSERT_TRUE(host.RunUntil([&] { return FrontChest() != nullptr; }, 40));
    Chest* chest = FrontChest();
    EXPECT_FALSE(chest->contentsGranted);
    if (c.destroyEarly) {
      // Destroying the popup before its roll must itself bring on the granting, so the player
      // still gets the chest's contents.
      Engine::Object::Destroy(Front()->GetGameObject());
      Step();
    } else {
      ASSERT_TRUE(host.RunUntil([&] { return SlotInDone(chest); }, 60));
      EXPECT_EQ(callbacks, 1);
      Close(chest);
    }
    Settle();
    // Checked again after the popup has gone, so that a second granting at the close or at the
    // destruction would show.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Save().GetIntFromCore(GMCalculator::Chests::ChestOpenedKey, 0), opened + 1) << "counted once";
    EXPECT_EQ(back->LockCounter(), 0);
  }
}

// ---- The token chest's opening and its caller's hide answer -----------------------------

TEST_F(ChestOpenPopup, TheTokenChestIsGrantedOnceOrKeptWhenItsOpeningNeverShows) {
  auto* chests = Engine::GameObject::Create("ChestManager")->AddComponent<ChestManager>();
  ChestTokensData& data = chests->chestTokensData;
  // With the same price for all five kinds, whichever chest the saga holds costs 100 tokens, so
  // 150 are enough for one and leave 50.
  for (int32_t* needed : {&data.regularChestTokensNeeded, &data.bigChestTokensNeeded, &data.bossChestTokensNeeded,
                          &data.grandChestTokensNeeded, &data.sparkingChestTokensNeeded})
    *needed = 100;
  remote.remote["_GAME_CHESTS_SAGA"] = "0,1";
  enum class End { ClearedWhileQueued, DroppedAsDuplicate, ShownThenCleared };
  struct Case {
    const char* name;
    End end;
  };
  for (const Case c : {Case{"cleared while queued behind another popup", End::ClearedWhileQueued},
                       Case{"dropped as a duplicate of a queued chest", End::DroppedAsDuplicate},
                       Case{"shown, then cleared", End::ShownThenCleared}}) {
    SCOPED_TRACE(c.name);
    // A granted chest moves the saga on and spends tokens, so both are set back for each case.
    Save().SetIntFromCore(ChestManager::CurrentSagaStepKey, 0);
    chests->SetcurrentChestTokens(150);
    const int32_t tokens = chests->currentChestTokens();
    const int32_t opened = Save().GetIntFromCore(GMCalculator::Chests::ChestOpenedKey, 0);
    int hides = 0;
    // The chest waits in the queue while another popup's entrance goes on.
    Info("in front");
    Step();
    // The popup in front must still be coming in, or the chest would be shown at once and not wait
    // in the queue.
    ASSERT_TRUE(popups->IsWhileShowing());
    // This chest is queued first, so the one asked for next is refused as a duplicate and its
    // tokens are not taken.
    if (c.end == End::DroppedAsDuplicate) popups->ShowChestOpen(EnumChestType::Big);
    chests->OpenCurrentChest(Action([&] { ++hides; }));
    const bool taken = c.end != End::DroppedAsDuplicate;
    Step();
    EXPECT_EQ(FrontChest(), nullptr);
    if (c.end == End::ShownThenCleared) {
      // Waits for the contents to be granted and not only for the popup to show, since the
      // granting is what makes the spending final.
      ASSERT_TRUE(host.RunUntil([&] { return FrontChest() && FrontChest()->contentsGranted; }, 60));
    }
    popups->Clear();
    Settle();
    StepSeconds(1);
    const bool granted = c.end == End::ShownThenCleared;
    EXPECT_EQ(Save().GetIntFromCore(GMCalculator::Chests::ChestOpenedKey, 0), opened + (granted ? 1 : 0));
    // A granted chest leaves 150 - 100 = 50. In the other two cases the full 150 are there, either
    // given back or not taken at all.
    EXPECT_EQ(chests->currentChestTokens(), granted ? tokens - 100 : tokens) << (taken ? "given back" : "never taken");
    EXPECT_EQ(chests->currentStepInSaga(), granted ? 1 : 0);
    EXPECT_EQ(hides, 0) << "a cleared popup's caller leaves with the scene";
    EXPECT_EQ(FrontChest(), nullptr);
  }
  Engine::Object::Destroy(chests->GetGameObject());
  Step();
}

TEST_F(ChestOpenPopup, AChestDestroyedOnItsOwnAnswersItsCallerOnce) {
  enum class Gone { WhileShown, ByItsHideAnswer };
  struct Case {
    const char* name;
    Gone gone;
  };
  Save().SetBoolFromCore(Chest::QuickChestsKey, true);
  for (const Case c : {Case{"destroyed while shown", Gone::WhileShown},
                       Case{"destroyed by its own hide answer", Gone::ByItsHideAnswer}}) {
    SCOPED_TRACE(c.name);
    int hides = 0;
    // Declared before the chest is presented and filled after it, because the hide answer captures
    // it by reference. It turns empty when the popup is destroyed, which the answer tests first
    // and the wait below relies on.
    Engine::Handle<PopupController> shown;
    Chest* chest = Present(EnumChestType::Regular, {.gold = 10}, Action([&] {
                             ++hides;
                             if (c.gone == Gone::ByItsHideAnswer && shown)
                               Engine::Object::Destroy(shown->GetGameObject());
                           }));
    ASSERT_NE(chest, nullptr);
    shown = Front();
    ASSERT_TRUE(host.RunUntil([&] { return SlotInDone(chest); }, 60));
    if (c.gone == Gone::WhileShown) {
      Engine::Object::Destroy(shown->GetGameObject());
    } else {
      Tap(chest);
    }
    ASSERT_TRUE(host.RunUntil([&] { return !shown; }, 200));
    Settle();
    // One more second gives a late second answer time to arrive before the count is checked.
    StepSeconds(1);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(back->LockCounter(), 0);
  }
}


// ---- Motion --------------------------------------------------------------------------------

TEST_F(ChestOpenPopup, QuickChestsComeInWithoutBannerOrTapLabelWithTheChestInPlaceAndTakeNoTime) {
  Save().SetBoolFromCore(Chest::QuickChestsKey, true);
  // Present would run on until the chest is ready, and a quick chest may be past its entrance by
  // then, so the popup is shown directly and read early.
  popups->ShowChestOpen(EnumChestType::Regular, {}, {});
  ASSERT_TRUE(host.RunUntil([&] { return FrontChest() != nullptr; }, 40));
  Chest* chest = FrontChest();
  ChestOpenPopupTweens* tweens = chest->tweensController.Get();
  // The flag has to be set before the banner, the label and the chest's place are read, as they
  // are arranged for a quick chest from then on.
  ASSERT_TRUE(host.RunUntil([&] { return tweens->quickChests; }, 10));
  EXPECT_FALSE(tweens->containerBanner->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(tweens->transformLabelTapToOpen->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(tweens->chest->LocalPosition().y, ChestOpenPopupTweens::ePosContainerChest);
  EXPECT_FLOAT_EQ(tweens->chest->LocalScale().x, 1);
  ASSERT_TRUE(host.RunUntil([&] { return SlotInDone(chest); }, 8)) << "opened and shown without taps or waits";
  EXPECT_FALSE(Engine::Tweens::IsTweening(std::string(ChestOpenPopupTweens::TapLabelPulseId)));
}

TEST_F(ChestOpenPopup, TheShownBoostsStackFromTheFootAndAFourthKeepsItsTemplateHeight) {
  // The first three heights are small made-up values, so a hidden badge that was moved would stand
  // out against its template.
  const std::array<float, 4> templates{1, 2, 3, 460};
  const struct {
    std::array<bool, 4> shown;
    std::array<float, 4> heights;
  } cases[] = {{{true, true, true, true}, {82, 208, 334, 460}},
               {{false, true, false, true}, {1, 82, 3, 208}},
               {{false, false, false, true}, {1, 2, 3, 82}}};
  // Shown badges stand at 82, 208 and 334, each 126 above the last, whatever their index: with
  // only the second and fourth shown they get 82 and 208. Hidden ones keep their template height.
  // A fourth shown badge stands at its template's 460, which is also 82 + 3 * 126.
  for (const auto& c : cases) EXPECT_EQ(ChestOpenPopupTweens::BoostHeights(c.shown, templates), c.heights);
}

TEST_F(ChestOpenPopup, AShownBoostsSparksPlayWhileItIsUpAndFadeOutQuicklyWithIt) {
  Save().SetBoolFromCore(Chest::QuickChestsKey, true);
  Chest* chest = Present(EnumChestType::Regular, {.gold = 10});
  ASSERT_NE(chest, nullptr);
  ChestOpenPopupTweens::BoostBadge& league = chest->tweensController->boosts[ChestOpenPopupTweens::League];
  ASSERT_EQ(league.particles.size(), 3u);
  // The handles are copied, because the badge they come from belongs to the popup and goes with
  // it. The copies turn empty when the systems are destroyed, so they can still be tested.
  const std::vector<Engine::Handle<Engine::ParticleSystem>> sparks = league.particles;
  for (const auto& ps : sparks) EXPECT_FALSE(ps->IsPlaying()) << "not while the badge is down";
  // The badge is raised by hand, so the test does not depend on a league boost being active.
  // Turning its object on is what starts the sparks.
  league.shown = true;
  league.container->GetGameObject()->SetActive(true);
  for (const auto& ps : sparks) EXPECT_TRUE(ps->IsPlaying());
  ASSERT_TRUE(host.RunUntil([&] { return SlotInDone(chest); }, 60));
  Tap(chest);
  // An empty handle also ends the wait, so sparks that went with the popup without being stopped
  // fail the assertion below and do not run into the limit.
  ASSERT_TRUE(host.RunUntil([&] { return !sparks[0] || !sparks[0]->Loop(); }, 200));
  ASSERT_TRUE(sparks[0]) << "stopped as the popup leaves, before it goes";
  for (const auto& ps : sparks) {
    EXPECT_FALSE(ps->Loop());
    // The sparks already in the air live on after the emission stops; the higher simulation speed
    // makes them fade before the popup has gone.
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_FLOAT_EQ(ps->SimulationSpeed(), ChestOpenPopupTweens::BoostSparksFadeSpeed);
  }
  ASSERT_TRUE(host.RunUntil([&] { return !FrontChest(); }, 200));
}

TEST_F(ChestOpenPopup, ABasicItemShakesNothingAndAMythicOneShakesTheCameraByUpTo27) {
  Chest* chest = Present(EnumChestType::Regular, {.gold = 120});
  ASSERT_NE(chest, nullptr);
  ChestOpenPopupTweens* tweens = chest->tweensController.Get();
  Engine::Camera* camera = chest->camera.Get();
  ASSERT_NE(camera, nullptr);
  EXPECT_FALSE(ChestOpenPopupTweens::CameraShakeOf(EnumItemRarity::Basic));
  tweens->ShakeCamera(EnumItemRarity::Basic);
  // Keeps the largest offset seen on a frame. A shake swings around zero, so a single reading
  // could miss it.
  float most = 0;
  for (int i = 0; i < 30; ++i) {
    Step();
    most = std::max(most, std::abs(camera->ViewShakeOffset().x));
  }
  EXPECT_EQ(most, 0) << "Basic";
  tweens->ShakeCamera(EnumItemRarity::Mythic);
  for (int i = 0; i < 40; ++i) {
    Step();
    most = std::max({most, std::abs(camera->ViewShakeOffset().x), std::abs(camera->ViewShakeOffset().y)});
  }
  // The lower bound proves that the camera shook at all, and the upper one leaves a little room
  // above the strength of 27 for rounding.
  EXPECT_GT(most, 5);
  EXPECT_LE(most, 27.001f);
  EXPECT_EQ(ChestOpenPopupTweens::CameraShakeOf(EnumItemRarity::Mythic)->positionStrength, 27);
  EXPECT_EQ(camera->ViewShakeOffset(), (Engine::Vector3{0, 0, 0})) << "steady again at the end";
}

TEST_F(ChestOpenPopup, ASkipInTheOpeningsFirstSecondEndsItThroughTheForcedFinishAndItsCallbackNeverComes) {
  Chest* chest = Present(EnumChestType::Regular, {.diamonds = 5, .gold = 120});
  ASSERT_NE(chest, nullptr);
  // Fetched before the taps, so the model's open container can be read after the skip.
  ChestObject* model = chest->tweensController->chestObject.Get();
  ASSERT_NE(model, nullptr);
  Tap(chest);
  ASSERT_TRUE(Engine::Tweens::IsTweening(std::string(ChestObject::PlayChestAnimId)));
  // At 0.3 s the opening has not reached its step at 1 s, which would start the move and scale of
  // the opened chest.
  StepSeconds(0.3);
  Tap(chest);
  EXPECT_FALSE(Engine::Tweens::IsTweening(std::string(ChestObject::PlayChestAnimId)));
  Engine::Transform* open = model->containerChestOpen->GetTransform();
  bool moved = false;
  // Looks on each frame, since a tween that started and ended within the loop would leave no trace
  // after it.
  for (int i = 0; i < 90; ++i) {
    Step();
    moved = moved || Engine::Tweens::IsTweening(std::string(ChestObject::MoveAndScaleChestId));
  }
  EXPECT_FALSE(moved) << "the opening's step at 1 s never came";
  // The forced finish has set the final height and scale directly, so the chest stands as if the
  // move had been played.
  EXPECT_FLOAT_EQ(open->LocalPosition().y, ChestObject::OpenedY);
  EXPECT_FLOAT_EQ(open->LocalScale().x, ChestObject::OpenedScale);
}

}  // namespace
}  // namespace Quenthal
