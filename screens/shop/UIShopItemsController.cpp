/*
 * Builds the shop's scrolling list: each section gets a container, and the cards in it are laid
 * out from left to right. SetShopItems clears the old list and starts a routine that builds the
 * sections one after another, spreading the cards over frames. The sections share one running x
 * position, currentSpaceFromLeftToInstantiate, so the order of the calls is the order on screen,
 * and each section runs BeginSection, its cards, then EndSection. The lengths and starts recorded
 * on the way then feed the scroll area, the starting place, the banners and the automatic scroll.
 * When an offer is bought, only the special offers are rebuilt and the other containers slide to
 * their new places.
 */
#include "screens/shop/UIShopItemsController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/UIConstants.h"
#include "balance/loader/ShopDataHandler.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/Converters.h"
#include "combat/records/StoryManager.h"
#include "config/tuning/ShopTunables.h"
#include "config/tuning/Tunable.h"
#include "core/Core.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "core/logging/Log.h"
#include "data/IDataService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/hub/MenuManager.h"
#include "screens/shop/DirectDealsManager.h"
#include "screens/shop/ShopManager.h"
#include "screens/shop/ShopOfferRecords.h"
#include "screens/shop/ShopPopupTweens.h"
#include "screens/shop/UIShopBannersController.h"
#include "screens/shop/UIShopCard.h"
#include "screens/shop/UIShopDirectDeal.h"
#include "screens/shop/UIShopEventSpecialOffer.h"
#include "screens/shop/UIShopItemChest.h"
#include "screens/shop/UIShopItemDiamondPack.h"
#include "screens/shop/UIShopItemGoldPack.h"
#include "screens/shop/UIShopItemRubyPack.h"
#include "screens/shop/UIShopItemSkipTokens.h"
#include "screens/shop/UIShopItemSpecialOffer.h"
#include "screens/shop/UIShopItemSubscription.h"
#include "screens/shop/UIShopScrollPosition.h"
#include "screens/shop/UIShopShortcutButtonsController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Section = ShopSection;
using Tab = EnumShopStartingTab;

using ::PMBindings::Tuning::Shop::SKIP_TOKENS_IN_SHOP_ENABLED;
using ::PMBindings::Tuning::Shop::SUBSCRIPTIONS_ENABLED;

// A lone first special offer sits by its card's number of reward slots.
float FirstOfferX(size_t slots) {
  // One and two slots share a place, and a count outside 1 to 4 falls through to 0.
  if (slots == 1 || slots == 2) return 158;
  if (slots == 3) return 230;
  if (slots == 4) return 304;
  return 0;
}

// Moves along x alone, so the height and depth a template or the content gave the object are kept.
// A null transform is ignored, which lets callers pass a lookup result straight in.
void SetLocalX(::Engine::Transform* t, float x) {
  if (!t) return;
  const ::Engine::Vector3 p = t->LocalPosition();
  t->SetLocalPosition({x, p.y, p.z});
}

::Engine::JsonValue* ShopDataMember(std::string_view name) {
  // The pointer returned points into the handler's parsed data and is not a copy: AddSubscription
  // writes through it. It is null when there is no handler, no parsed data or no such member, so
  // callers check before reading.
  ShopDataHandler* handler = ShopDataHandler::Instance();
  return handler && handler->jsonParsedData ? handler->jsonParsedData->Find(name) : nullptr;
}

// A missing member and one that is not an array both count as empty, so the loops over the data
// need no check of their own.
size_t ArraySize(const ::Engine::JsonValue* value) { return value && value->IsArray() ? value->Size() : 0; }

// The chest type a shop chest id opens, and the hero class it belongs to
// for a class chest; a chest of no class is always shown.
struct ChestOfId {
  EnumChestType type;
  std::optional<EnumClass> heroClass;
};
// An id without a case, 3 among them, gets the warrior chest type but no class, so the party check
// in AddChest does not hide it. AddChest leaves out id 3 by itself.
ChestOfId ChestById(int32_t id) {
  switch (id) {
    case 0: return {EnumChestType::SmallItems, std::nullopt};
    case 1: return {EnumChestType::MediumItems, std::nullopt};
    case 2: return {EnumChestType::BigItems, std::nullopt};
    case 4: return {EnumChestType::ClassWarrior, EnumClass::WeaponShield};
    case 5: return {EnumChestType::ClassArcher, EnumClass::Archer};
    case 6: return {EnumChestType::ClassMage, EnumClass::Mage};
    case 7: return {EnumChestType::ChestForGold, std::nullopt};
    case 8: return {EnumChestType::ClassSpearman, EnumClass::Spearman};
    case 9: return {EnumChestType::ClassAssassin, EnumClass::Assassin};
    case 10: return {EnumChestType::ClassReaper, EnumClass::Reaper};
    case 11: return {EnumChestType::ClassPaladin, EnumClass::Paladin};
    case 12: return {EnumChestType::ClassShinobi, EnumClass::Shinobi};
    default: return {EnumChestType::ClassWarrior, std::nullopt};
  }
}

// The first of the three party members with this class decides the answer, and being in the party
// is not enough: the class must be unlocked too. With no member of the class the result is false.
bool ClassInParty(EnumClass heroClass) {
  for (const int32_t id : {CharactersManager::firstCharacterID(), CharactersManager::secondCharacterID(),
                           CharactersManager::thirdCharacterID()})
    if (Converters::GetClassByIdInJSON(id) == heroClass) return CharactersManager::CheckIfClassIsUnlocked(heroClass);
  return false;
}

}  // namespace

UIShopItemsController::UIShopItemsController() = default;
UIShopItemsController::~UIShopItemsController() = default;

void UIShopItemsController::Awake() { ClaimInstance(); }

// The completion callbacks of falling offer cards hold a bare `this`, so the tweens aimed at this
// object have to end before it does. The scroll tween is also killed by its id.
void UIShopItemsController::OnDestroy() {
  ::Engine::Tweens::Kill(this);
  ::Engine::Tweens::Kill(ScrollTweenId);
  ReleaseInstance();
}

// ---- Sections as the navigation reads them -------------------------------------------------

ShopSection UIShopItemsController::SectionOf(StartingTab tab) {
  // Leaves the loop-free mapping without a default case; a value outside the named tabs comes out
  // as Section::Count, which is no index. AutoScrollToTab tests for it before it reads a start.
  switch (tab) {
    case Tab::SpecialOffers: return Section::SpecialOffers;
    case Tab::Subscriptions: return Section::Subscriptions;
    case Tab::DirectDeals: return Section::DirectDeals;
    case Tab::Diamonds: return Section::Diamonds;
    case Tab::Rubies: return Section::Rubies;
    case Tab::Chests: return Section::Chests;
    case Tab::Gold: return Section::Gold;
    case Tab::SkipTokens: return Section::SkipTokens;
  }
  return Section::Count;
}

// Returns the field itself, so callers can add to it or reset it. The table must list the fields
// in the order of ShopSection, and Section::Count must not be passed, as it would read past the
// end.
float& UIShopItemsController::LengthRef(ShopSection section) {
  float* lengths[] = {&lengthGroupSpecialOffers, &lengthGroupSubscriptions, &lengthGroupDirectDeals,
                      &lengthGroupDiamonds,      &lengthGroupRubies,        &lengthGroupChests,
                      &lengthGroupGold,          &lengthGroupSkipTokens};
  // Catches a section added without its field, but not two fields listed in the wrong order.
  static_assert(std::size(lengths) == kShopSectionCount);
  return *lengths[Index(section)];
}

// Same order rule as LengthRef. The values for all sections but the special offers are stored as
// if there were no offers, so read them through SectionStart when a place on screen is wanted.
float& UIShopItemsController::StartRef(ShopSection section) {
  float* starts[] = {&scrollStartPosSpecialOffers, &scrollStartPosSubscriptions, &scrollStartPosDirectDeals,
                     &scrollStartPosDiamonds,      &scrollStartPosRubies,        &scrollStartPosChests,
                     &scrollStartPosGold,          &scrollStartPosSkipTokens};
  static_assert(std::size(starts) == kShopSectionCount);
  return *starts[Index(section)];
}

// These counts are what a section announces, not always the cards it built: a chest hidden for its
// class still counts. For the cards themselves use the item lists.
int32_t& UIShopItemsController::QuantityRef(ShopSection section) {
  int32_t* counts[] = {&specialOffersQuantity, &subscriptionsQuantity, &directDealsOffersQuantity,
                       &diamondOffersQuantity, &rubyOffersQuantity,    &chestOffersQuantity,
                       &goldOffersQuantity,    &skipTokensOffersQuantity};
  static_assert(std::size(counts) == kShopSectionCount);
  return *counts[Index(section)];
}

// The cast only lets the const readers share the tables above; nothing is written through it.
float UIShopItemsController::Length(ShopSection section) const {
  return const_cast<UIShopItemsController*>(this)->LengthRef(section);
}
int32_t UIShopItemsController::Quantity(ShopSection section) const {
  return const_cast<UIShopItemsController*>(this)->QuantityRef(section);
}
// The special offers' start comes back as stored: ClearCards sets it to 0 and BeginSection passes
// over it. The other starts leave out the offers' length, so they go through Shifted first.
float UIShopItemsController::SectionStart(ShopSection section) const {
  const float stored = const_cast<UIShopItemsController*>(this)->StartRef(section);
  return section == Section::SpecialOffers ? stored : Shifted(stored);
}

// ---- Containers and cards ------------------------------------------------------------------

void UIShopItemsController::EnsureContainers() {
  ::Engine::Transform* root = scrollShopItems && scrollShopItems->contentContainer
                                  ? scrollShopItems->contentContainer.Get()
                                  : GetTransform();
  // Listed in the order of ShopSection, since the same index picks the name, the container and the
  // items' parent.
  static constexpr const char* names[] = {"SpecialOffers", "Subscriptions", "DirectDeals", "Diamonds",
                                          "Rubies",        "Chests",        "Gold",        "SkipTokens"};
  static_assert(std::size(names) == kShopSectionCount);
  for (size_t i = 0; i < kShopSectionCount; ++i) {
    // Each slot is tested by itself, so containers that are already set are kept and a repeated
    // call creates nothing new. That is why BeginSection can call this for every section.
    if (!containers[i])
      containers[i] = ::Engine::GameObject::Create(std::string("Container") + names[i], root)->GetTransform();
    if (!itemParents[i])
      itemParents[i] = ::Engine::GameObject::Create("Items", containers[i].Get())->GetTransform();
  }
}

::Engine::Transform* UIShopItemsController::ParentFor(ShopSection section) const {
  // Gold, rubies and skip tokens sit on their container itself.
  const bool onContainer = section == Section::Gold || section == Section::Rubies || section == Section::SkipTokens;
  // The choice matters to whoever walks the cards: ClearCards has to look at both the container
  // and its items' parent to find them all.
  return onContainer ? containers[Index(section)].Get() : itemParents[Index(section)].Get();
}

// Makes a card from the template at `path`, or a bare object of that name when there is no such
// template, and adds the component if the object lacks it. Returns null when no object could be
// made, and callers then skip the card without touching the row's length.
template <class Card>
Card* UIShopItemsController::MakeCard(const char* path, ShopSection section) {
  ::Engine::Transform* parent = ParentFor(section);
  ::Engine::GameObject* object = ::Engine::Templates::Contains(path) ? ::Engine::Templates::Instantiate(path, parent)
                                                                     : ::Engine::GameObject::Create(path, parent);
  if (!object) return nullptr;
  Card* card = object->GetComponent<Card>();
  if (!card) card = object->AddComponent<Card>();
  // The card is also listed with the screen's tweens, so whoever destroys a card must take it out
  // of that list too, as ClearCards and OnOfferCardRemoved do.
  if (ShopPopupTweens* tweens = Tweens()) tweens->shopItems.emplace_back(object->GetTransform());
  return card;
}

// Opens a section at the running x position and resets its length, so it has to run before the
// section's first card is placed and after the section to its left was closed with EndSection.
void UIShopItemsController::BeginSection(ShopSection section) {
  EnsureContainers();
  // HideEmptySections may have switched the container off after an earlier build.
  if (::Engine::Transform* container = Container(section)) container->GetGameObject()->SetActive(true);
  LengthRef(section) = 0;
  SetLocalX(Container(section), currentSpaceFromLeftToInstantiate);
  // The start is stored without the offers so that it stays valid when they change. With a left
  // edge of 50, offers 600 long and a gap of 40, the next section stands at 690, and 690 - (600 +
  // 40) = 50 is stored.
  if (section != Section::SpecialOffers)
    StartRef(section) = lengthGroupSpecialOffers > 0
                            ? currentSpaceFromLeftToInstantiate - (lengthGroupSpecialOffers + spaceBetweenGroups)
                            : currentSpaceFromLeftToInstantiate;
  nextPos_ = 0;
}

// Moves the running position past the section. A section of length 0 adds no gap either, so the
// next one takes its place: from 50, a section of 300 with a gap of 40 moves it to 390, an empty
// one leaves it at 50.
void UIShopItemsController::EndSection(ShopSection section) {
  const float length = LengthRef(section);
  if (length > 0) currentSpaceFromLeftToInstantiate += length + spaceBetweenGroups;
}

// Puts a card in its section's row and adds it to the section's length. With first 100, cards 200
// long and a gap of 20, the cards stand at 100, 320 and 540 and the length grows to 220, 440 and
// 660. The step uses the new card's length, not that of the card before it. Callers usually tell
// the first card by their item list still being empty, so they must add the card to the list only
// after this call.
void UIShopItemsController::PlaceInRow(::Engine::Transform* card, float cardLength, float first, float gap,
                                       bool gapAfter, ShopSection section, bool isFirst) {
  nextPos_ = isFirst ? first : nextPos_ + cardLength + gap;
  SetLocalX(card, nextPos_);
  LengthRef(section) += cardLength + (gapAfter ? gap : 0);
}

// Takes back the gap PlaceInRow counted after the last card: 660 becomes 640 in the example there.
// The test keeps a row without cards at 0, where a negative length would upset the sums made from
// it.
void UIShopItemsController::FinishRowWithoutTrailingGap(ShopSection section, float gap) {
  if (LengthRef(section) > 0) LengthRef(section) -= gap;
}

// ---- The build -------------------------------------------------------------------------------

ShopPopupTweens* UIShopItemsController::Tweens() const {
  // Null until a screen is linked and has its tweens, so every user of this tests the result.
  const ShopPopupController* screen = popupController.Get();
  return screen ? screen->tweensController.Get() : nullptr;
}

// Without a screen the answer is false, and the shop is then built as the popup kind, with one
// tab's section.
bool UIShopItemsController::ShopOverHub() const {
  const ShopPopupController* screen = popupController.Get();
  return screen && screen->currentPopupLocation == EnumShopLocation::MainMenu;
}

// Destroys the cards and zeroes the lengths and starts, but keeps the containers for the next
// build. Handles to cards taken before this call no longer lead to a listed card.
void UIShopItemsController::ClearCards() {
  // A kept shop set up again builds its list afresh.
  ShopPopupTweens* tweens = Tweens();
  for (size_t i = 0; i < kShopSectionCount; ++i) {
    for (::Engine::Transform* parent : {containers[i].Get(), itemParents[i].Get()}) {
      if (!parent) continue;
      // Runs from the last child down, because taking a child out of its parent shifts the indexes
      // of those after it.
      for (int c = parent->ChildCount(); c-- > 0;) {
        ::Engine::Transform* child = parent->GetChild(c);
        // Only the cards go: what the screen's content stands on a section
        // (the deals' countdown) stays with it.
        if (child == itemParents[i].Get() || !child->GetGameObject()->GetComponent<UIShopCard>()) continue;
        // Detached first, so the parent stops counting the card at once and a build that follows
        // does not find it among the children.
        child->SetParent(nullptr);
        ::Engine::Object::Destroy(child->GetGameObject());
      }
    }
    // The counts stay: a section that builds nothing (deals not set yet) keeps its count.
    LengthRef(static_cast<ShopSection>(i)) = 0;
    StartRef(static_cast<ShopSection>(i)) = 0;
  }
  if (tweens) tweens->shopItems.clear();
  itemsSpecialOffer.clear();
  itemsEventSpecialOffer.clear();
  itemsSubscriptions.clear();
  itemsDirectDeals.clear();
  itemsDiamondPack.clear();
  itemsChest.clear();
  itemsGoldPack.clear();
  itemsRubyPack.clear();
  itemsSkipTokens.clear();
  totalLengthWithoutSpecialOffers = 0;
}

// Replaces the whole list, also in the middle of a build or a removal. The running routine is
// stopped before the cards are cleared; otherwise it would resume and add the old list's cards to
// the new one.
void UIShopItemsController::SetShopItems(StartingTab startingTab) {
  StopRoutine(build_);
  // Bought offers still falling, and the slide after them, belong to the old
  // list: landing now would build the offers a second time into this one.
  ::Engine::Tweens::Kill(this);
  removing_ = 0;
  EnsureContainers();
  ClearCards();
  // Both are set before the routine starts, so a build that ends at once is not marked as running
  // afterwards. RemoveSpecialOffers reads them to start the same tab anew.
  building_ = true;
  buildTab_ = startingTab;
  build_ = StartRoutine(BuildShopItems(startingTab));
}

// Stops where the build stands: cards already made remain, and the closing steps of BuildShopItems
// (scroll size, starting place, OnItemsBuilt) do not run.
void UIShopItemsController::CancelBuild() {
  StopRoutine(build_);
  building_ = false;
}

::Engine::Routine UIShopItemsController::BuildShopItems(StartingTab tab) {
  // The location is read once, so the choice of sections cannot change while the build is spread
  // over frames.
  const EnumShopLocation location = ShopOverHub() ? EnumShopLocation::MainMenu : EnumShopLocation::Popup;
  co_await Sections(location, tab);
  // From here on a bought offer takes the animated path in RemoveSpecialOffers and no longer
  // restarts the build.
  building_ = false;
  // Has to come before SetStartingTab, which works out its scroll value from the content and
  // visible lengths set here.
  SetScroll();
  if (ShopPopupController* screen = popupController.Get()) screen->OnItemsBuilt();
  if (MenuManager* menu = MenuManager::Instance()) menu->ToggleTopHUD(EnumTopHudState::VisibleCurrenciesOnly);
  SetStartingTab(tab);
  ::Orvandel::Log::Info([&] {
    return fmt::format("Shop: list built at {} ({} offers, {} diamond and {} chest cards), {:.0f} long",
                       EnumName(tab), specialOffersQuantity, diamondOffersQuantity, itemsChest.size(),
                       totalLengthWithoutSpecialOffers + lengthGroupSpecialOffers);
  });
  // Every section with its cards, so that a headless run shows what a player sees.
  ::Orvandel::Log::Info([&] {
    return fmt::format(
        "shop: {} {}; special offers {}, event offers {}, subscriptions {}, direct deals {}, diamonds {}, rubies {}, "
        "chests {}, gold {}, skip tokens {}",
        location == EnumShopLocation::MainMenu ? "MainMenu" : "Popup", EnumName(tab), itemsSpecialOffer.size(),
        itemsEventSpecialOffer.size(), itemsSubscriptions.size(), itemsDirectDeals.size(), itemsDiamondPack.size(),
        itemsRubyPack.size(), itemsChest.size(), itemsGoldPack.size(), itemsSkipTokens.size());
  });
}

::Engine::Routine UIShopItemsController::Sections(EnumShopLocation location, StartingTab tab) {
  // The running position starts at the left margin; from here only BeginSection reads it and
  // EndSection advances it while the sections are built.
  currentSpaceFromLeftToInstantiate = spaceFromScreenEdgeLeft;
  const bool restricted = SharedManager::IsChineseDeviceRegionForPurchases();
  const bool subscriptions = ::PMBindings::Tuning::Read(SUBSCRIPTIONS_ENABLED) &&
                             StoryManager::LastPassedLevelMain() >= SubscriptionsStoryLevel;
  // Over the hub the list holds all sections that apply, in this order from left to right. A
  // restricted region gets no special offers, subscriptions or rubies there, and its diamonds come
  // without paid packs.
  if (location == EnumShopLocation::MainMenu) {
    if (!restricted) co_await SpecialOffers();
    if (!restricted && subscriptions) co_await Subscriptions();
    co_await DirectDeals();
    co_await Diamonds(restricted);
    if (!restricted) co_await Rubies();
    co_await Chests();
    co_await Gold();
    if (StoryManager::LastPassedLevelMain_ForRewards() >= SkipTokensRewardLevel) co_await SkipTokens();
  } else {
    // In the popup only the section of the tab asked for is built, so the others keep length 0 and
    // end up hidden.
    switch (tab) {
      case Tab::SpecialOffers:
        co_await SpecialOffers();
        if (subscriptions) co_await Subscriptions();
        break;
      case Tab::Diamonds: co_await Diamonds(restricted); break;
      case Tab::Chests: co_await Chests(); break;
      case Tab::Gold: co_await Gold(); break;
      case Tab::DirectDeals: co_await DirectDeals(); break;
      case Tab::Rubies: co_await Rubies(); break;
      case Tab::SkipTokens:
        if (::PMBindings::Tuning::Read(SKIP_TOKENS_IN_SHOP_ENABLED)) co_await SkipTokens();
        break;
      // In the popup, subscriptions are built together with the special offers, so their own tab
      // adds no section.
      case Tab::Subscriptions: break;
    }
  }
  // Holds the left margin, the other sections and the gaps, the one after the offers included.
  // With a margin of 50, offers of 600, one section of 300 and gaps of 40, the position ends at
  // 1030 and 430 is kept; SetScroll adds the 600 back.
  totalLengthWithoutSpecialOffers = currentSpaceFromLeftToInstantiate - lengthGroupSpecialOffers;
}

// ---- Special offers ------------------------------------------------------------------------

void UIShopItemsController::BuildSpecialOffers() {
  // The same steps as the routine SpecialOffers, but within one call, because the slide after a
  // purchase needs the offers' new length straight away. A change to one of the two belongs in the
  // other as well.
  bool eventShown = false;
  const std::vector<EnumSpecialOffers> offers = BeginSpecialOffers(eventShown);
  for (int32_t i = 0; i < static_cast<int32_t>(offers.size()); ++i) AddSpecialOffer(offers, i, eventShown);
  EndSection(Section::SpecialOffers);
}

::Engine::Routine UIShopItemsController::SpecialOffers() {
  // Passed by reference to BeginSpecialOffers, which sets it, and then to each card, as the event
  // card takes the first place in the row.
  bool eventShown = false;
  const std::vector<EnumSpecialOffers> offers = BeginSpecialOffers(eventShown);
  for (int32_t i = 0; i < static_cast<int32_t>(offers.size()); ++i) {
    // An entry with no card (no data for it) costs no frame.
    const size_t before = itemsSpecialOffer.size();
    AddSpecialOffer(offers, i, eventShown);
    if (itemsSpecialOffer.size() != before) co_await ::Engine::WaitForEndOfFrame{};
  }
  EndSection(Section::SpecialOffers);
}

// Opens the section, places the event offer's card if there is one, and returns the regular offers
// still to be added. Without a ShopManager the list is empty and the section stays without cards.
std::vector<EnumSpecialOffers> UIShopItemsController::BeginSpecialOffers(bool& eventShown) {
  ShopManager* shop = ShopManager::Instance();
  std::vector<EnumSpecialOffers> offers = shop ? shop->GetCurrentSpecialOffers() : std::vector<EnumSpecialOffers>{};
  BeginSection(Section::SpecialOffers);
  float& length = lengthGroupSpecialOffers;
  const auto regular = static_cast<int32_t>(offers.size());
  eventShown = false;
  const DownloadAssetsManagerSpace::DownloadAssetsManager* bundles = SharedManager::AssetsManager();
  const std::optional<std::array<int32_t, 3>> subOfferIds = shop ? shop->CurrentEventSubOffers() : std::nullopt;
  // The event offer needs both its three sub-offers and its downloaded graphics; until the bundle
  // is there the card is left out. The ids can only be set when `shop` is not null, so it may be
  // used freely inside.
  if (subOfferIds && bundles &&
      bundles->AssetBundleExist("special_offer_" + std::to_string(shop->currentEventOffer->graphicId))) {
    const bool bought[] = {ShopManager::isEventOfferBoughtSlot1, ShopManager::isEventOfferBoughtSlot2,
                           ShopManager::isEventOfferBoughtSlot3};
    std::vector<EventSpecialOfferSubOfferContent> subOffers;
    // A sub-offer without content is skipped, so the card may get fewer than three. Each one is
    // still given its own position, which keeps it matched with the bought flag of its slot.
    for (int32_t position = 0; position < 3; ++position)
      if (auto content = ShopOfferRecords::EventSubOffer(
              static_cast<EnumSpecialOffers>((*subOfferIds)[static_cast<size_t>(position)]), regular, position,
              bought[position]))
        subOffers.push_back(std::move(*content));
    if (auto* card = MakeCard<UIShopEventSpecialOffer>(EventOfferTemplate, Section::SpecialOffers)) {
      // Set only once the card exists, so that without it the first regular offer still takes the
      // first place.
      eventShown = true;
      card->Setup(std::move(subOffers));
      SetLocalX(card->GetTransform(), 230);
      // The gap is counted only when a regular offer follows, so an event card alone ends the
      // section at its own edge.
      length += card->itemLength + (regular > 0 ? spaceBetweenSpecialOffersItems : 0);
      itemsEventSpecialOffer.emplace_back(card);
    }
  }
  // Counts the regular offers as the manager lists them, including one that AddSpecialOffer then
  // skips for lack of data.
  specialOffersQuantity = regular + (eventShown ? 1 : 0);
  return offers;
}

// Adds the offer at index `i`, or nothing if its data or card is missing. The index is also handed
// to the card, and the section's length so far decides the place, so offers are to be added in
// order.
void UIShopItemsController::AddSpecialOffer(const std::vector<EnumSpecialOffers>& offers, int32_t i, bool eventShown) {
  float& length = lengthGroupSpecialOffers;
  const auto regular = static_cast<int32_t>(offers.size());
  ::Engine::JsonValue* entry = ShopOfferRecords::OfferEntry(offers[static_cast<size_t>(i)]);
  // Nothing is built from missing data.
  if (!entry) {
    ::Orvandel::Log::Warning("Shop: no data-set entry for the offer " +
                             std::string(EnumName(offers[static_cast<size_t>(i)])));
    return;
  }
  auto* card = MakeCard<UIShopItemSpecialOffer>(SpecialOfferTemplate, Section::SpecialOffers);
  if (!card) return;
  std::vector<SpecialOfferContentSlot> slots = ShopOfferRecords::SpecialOfferSlots(offers[static_cast<size_t>(i)], *entry);
  const SpecialOfferEntryValues v = ShopOfferRecords::EntryValues(*entry);
  card->Setup(static_cast<int32_t>(offers[static_cast<size_t>(i)]), static_cast<int32_t>(SpecialOfferLocation::Shop),
              i, v.offerId, v.availabilityTime, v.spenderValue, v.spenderTierMin, v.spenderTierMax, v.discount,
              std::move(slots));
  // A card is placed by its middle. If the first card has three slots it stands at 230 and is 460
  // long; with a gap of 20 the length is then 480, and a second card 316 long goes to 480 + 158 =
  // 638.
  const float cardLength = card->itemLength;
  // The card's own slots, the hero's picture it adds included: the places
  // are half the card's length for each count, so the first card's left
  // edge stays at the section's start.
  SetLocalX(card->GetTransform(),
            i > 0 || eventShown ? length + cardLength * 0.5f : FirstOfferX(card->rewardSlotsController.size()));
  // The gap is counted by index, for each entry except the last, so this row is not passed to
  // FinishRowWithoutTrailingGap.
  length += cardLength + (i < regular - 1 ? spaceBetweenSpecialOffersItems : 0);
  itemsSpecialOffer.emplace_back(card);
}

// ---- Subscriptions ---------------------------------------------------------------------------

void UIShopItemsController::AddSubscription(int32_t index) {
  ::Engine::JsonValue* list = ShopDataMember("subscriptions");
  ::Engine::JsonValue* entry = list && list->IsArray() ? list->At(static_cast<size_t>(index)) : nullptr;
  // An index past what the data holds, or data that is no array, adds no card.
  if (!entry) return;
  auto* card = MakeCard<UIShopItemSubscription>(SubscriptionTemplate, Section::Subscriptions);
  if (!card) return;
  const int32_t id = (*entry)["itemId"].AsInt();
  const bool active = ShopManager::IsSubscriptionActive(id);
  const std::string key = ShopManager::RewardsKey(id);
  const Orvandel::Data::IDataService* data = Orvandel::Core::Data();
  // Only a subscription that is active and has rewards saved under its key takes this path; the
  // others show what the data set says.
  if (active && data && data->ContainsPropertyKey(key)) {
    // The rewards bought stay with an active subscription, whatever the data set says now.
    const std::string stored = VARNSaveLoadManager::Instance().GetStringFromCore(key, (*entry)["rewards"].ToJson());
    ::Engine::JsonReadResult parsed = ::Engine::JsonReader::Parse(stored);
    // Writes the saved rewards into the shared shop data, not into a copy, so later readers of
    // this entry see them too. If the text does not parse, the data set's rewards stay and are
    // shown.
    if (parsed.ok) entry->Set("rewards", std::move(parsed.value));
    else ::Orvandel::Log::Warning("Shop: the saved rewards of subscription " + std::to_string(id) + " do not parse");
  }
  // Taken after the possible Set above, so that the reference is to the rewards now in the entry.
  const ::Engine::JsonValue& rewards = (*entry)["rewards"];
  // Keeps the rewards as shown, in text form, under the subscription's id. Subscriptions() empties
  // this record before the first card.
  if (ShopManager* shop = ShopManager::Instance()) shop->lastSeenSubscriptions[id] = rewards.ToJson();
  card->Setup(UIShopItemSubscription::SubscriptionLocation::Shop, index, id,
              static_cast<UIShopItemSubscription::ActivityPeriod>((*entry)["activity"].AsInt()),
              ShopOfferRecords::SubscriptionSlots(rewards), active);
  PlaceInRow(card->GetTransform(), card->itemLength, firstPosSubscriptions, spaceBetweenSpecialOffersItems, true,
             Section::Subscriptions, itemsSubscriptions.empty());
  itemsSubscriptions.emplace_back(card);
}

::Engine::Routine UIShopItemsController::Subscriptions() {
  BeginSection(Section::Subscriptions);
  // Cleared before the loop, because AddSubscription fills it again and a subscription no longer
  // in the data would otherwise linger.
  if (ShopManager* shop = ShopManager::Instance()) shop->lastSeenSubscriptions.clear();
  const size_t count = ArraySize(ShopDataMember("subscriptions"));
  subscriptionsQuantity = static_cast<int32_t>(count);
  for (size_t i = 0; i < count; ++i) {
    AddSubscription(static_cast<int32_t>(i));
    // Waits after each entry, whether or not it gave a card, to spread the work over frames.
    co_await ::Engine::WaitForEndOfFrame{};
  }
  FinishRowWithoutTrailingGap(Section::Subscriptions, spaceBetweenSpecialOffersItems);
  EndSection(Section::Subscriptions);
}

// ---- Direct deals ------------------------------------------------------------------------------

namespace {
// Slots 2 and 3 are always on sale; 1, 4, 5 and 6 when available.
bool DealShown(DirectDealsManager& deals, int32_t slot) {
  if (slot == 2 || slot == 3) return true;
  const std::optional<DirectDealsManager::DirectDeal>* deal = deals.Slot(slot);
  // A slot that does not exist and a slot that holds no deal are both hidden; only a deal marked
  // available passes.
  return deal && deal->has_value() && (*deal)->available;
}
// Sets `card` up with the manager's own record, so a purchase marks it; an
// empty slot shows a fresh deal of the card's own.
void SetupDeal(UIShopDirectDeal& card, DirectDealsManager& deals, int32_t slot) {
  std::optional<DirectDealsManager::DirectDeal>* deal = deals.Slot(slot);
  if (deal && deal->has_value()) card.Setup(**deal, true);
  else card.Setup(DirectDealsManager::DirectDeal{}, true);
}
}  // namespace

// Does not test whether the slot should be shown: the caller asks DealShown first, and
// RefreshDirectDeals relies on the same test to match cards with slots.
void UIShopItemsController::AddDirectDeal(int32_t slot) {
  DirectDealsManager* deals = DirectDealsManager::Instance();
  if (!deals) return;
  auto* card = MakeCard<UIShopDirectDeal>(DirectDealTemplate, Section::DirectDeals);
  if (!card) return;
  SetupDeal(*card, *deals, slot);
  PlaceInRow(card->GetTransform(), card->itemLength, firstPosNormal, spaceBetweenNormalItems, true,
             Section::DirectDeals, itemsDirectDeals.empty());
  itemsDirectDeals.emplace_back(card);
}

::Engine::Routine UIShopItemsController::DirectDeals() {
  BeginSection(Section::DirectDeals);
  DirectDealsManager* deals = DirectDealsManager::Instance();
  // Done before the deals are read, so that the cards are set up with the refreshed amounts.
  if (deals) deals->RefreshDirectDealsAmounts();
  // No set yet: the section stays empty and its count as it was.
  if (!deals || !deals->directDealsAreSet) co_return;
  directDealsOffersQuantity = 3 + (DealShown(*deals, 5) ? 1 : 0) + (DealShown(*deals, 6) ? 1 : 0);
  // Slots count from 1. A hidden slot is passed over without a wait and leaves no hole in the row,
  // as the next card simply follows the last one placed.
  for (int32_t slot = 1; slot <= DirectDealsManager::kSlots; ++slot) {
    if (!DealShown(*deals, slot)) continue;
    AddDirectDeal(slot);
    co_await ::Engine::WaitForEndOfFrame{};
  }
  FinishRowWithoutTrailingGap(Section::DirectDeals, spaceBetweenNormalItems);
  EndSection(Section::DirectDeals);
}

// Sets the existing cards up again without moving or rebuilding them. Cards are matched to slots
// by walking the slots in build order, which fits as long as the same slots are shown as when the
// list was built.
void UIShopItemsController::RefreshDirectDeals() {
  DirectDealsManager* deals = DirectDealsManager::Instance();
  if (!deals) return;
  size_t card = 0;
  for (int32_t slot = 1; slot <= DirectDealsManager::kSlots && card < itemsDirectDeals.size(); ++slot) {
    if (!DealShown(*deals, slot)) continue;
    // The card index advances only for shown slots: if slot 1 is hidden, card 0 belongs to slot 2
    // and card 1 to slot 3. It advances for a destroyed card as well, so the later ones stay
    // matched.
    if (UIShopDirectDeal* deal = itemsDirectDeals[card++].Get()) SetupDeal(*deal, *deals, slot);
  }
}

// ---- Diamonds ----------------------------------------------------------------------------------

void UIShopItemsController::AddFreeDiamondPack() {
  // Reads the data again without looking at isEnabled; whether the pack is on offer was decided by
  // Diamonds().
  const ::Engine::JsonValue* packs = ShopDataMember("diamondPacks");
  const ::Engine::JsonValue* free = packs ? packs->Find("free") : nullptr;
  if (!free) return;
  auto* card = MakeCard<UIShopItemDiamondPack>(DiamondPackTemplate, Section::Diamonds);
  if (!card) return;
  card->Setup(SpecialOfferLocation::Shop, (*free)["itemId"].AsInt(), (*free)["quantityDiamondsInPack"].AsInt(),
              (*free)["useIncentivePopup"].AsBool(), false, 0);
  // Its gap stays also when no paid pack follows.
  PlaceInRow(card->GetTransform(), card->itemLength, firstPosNormal, spaceBetweenNormalItems, true, Section::Diamonds,
             true);
  itemsDiamondPack.emplace_back(card);
}

// `index` is the place among the paid packs, so the free pack in front does not shift it.
// `packType` is turned into its enum name, which is the key of the pack in the shop data.
void UIShopItemsController::AddDiamondPack(int32_t index, int32_t packType) {
  const ::Engine::JsonValue* packs = ShopDataMember("diamondPacks");
  const ::Engine::JsonValue* entry = packs ? packs->Find(EnumName(static_cast<EnumDiamondPackTypes>(packType))) : nullptr;
  if (!entry) return;
  auto* card = MakeCard<UIShopItemDiamondPack>(DiamondPackTemplate, Section::Diamonds);
  if (!card) return;
  if (const ShopManager* shop = ShopManager::Instance()) {
    // Both marks are set before Setup, so they are in place when it runs. Without a manager the
    // card keeps its own values.
    card->isBestOffer = index == shop->bestOfferPlace;
    card->isMostPopular = index == shop->mostPopularPlace;
  }
  card->Setup(SpecialOfferLocation::Shop, (*entry)["itemId"].AsInt(), (*entry)["quantityDiamondsInPack"].AsInt(), false,
              false, 0);
  // The list is not empty when a free pack was added, and then the first paid pack lines up as the
  // second card.
  PlaceInRow(card->GetTransform(), card->itemLength, firstPosNormal, spaceBetweenNormalItems, true, Section::Diamonds,
             itemsDiamondPack.empty());
  itemsDiamondPack.emplace_back(card);
}

::Engine::Routine UIShopItemsController::Diamonds(bool restricted) {
  BeginSection(Section::Diamonds);
  const ShopManager* shop = ShopManager::Instance();
  std::vector<EnumDiamondPackTypes> paid;
  // In a restricted region the paid list stays empty, and the section can still show the free
  // pack.
  if (shop && !restricted) paid = shop->GetCurrentDiamondPacks();
  const ::Engine::JsonValue* packs = ShopDataMember("diamondPacks");
  const ::Engine::JsonValue* free = packs ? packs->Find("free") : nullptr;
  // The free pack needs its entry in the data, its isEnabled flag and a player whose ads are not
  // limited.
  const bool freeShown = !SharedManager::IsAdLimited() && free && (*free)["isEnabled"].AsBool();
  diamondOffersQuantity = (freeShown ? 1 : 0) + static_cast<int32_t>(paid.size());
  if (freeShown) {
    AddFreeDiamondPack();
    co_await ::Engine::WaitForEndOfFrame{};
  }
  for (size_t i = 0; i < paid.size(); ++i) {
    AddDiamondPack(static_cast<int32_t>(i), static_cast<int32_t>(paid[i]));
    co_await ::Engine::WaitForEndOfFrame{};
  }
  // Skipped when the free pack stands alone, so its gap remains counted: a card 200 long with a
  // gap of 20 gives a section of 220. With two paid packs behind it the length is 660 - 20 = 640.
  if (!paid.empty()) FinishRowWithoutTrailingGap(Section::Diamonds, spaceBetweenNormalItems);
  EndSection(Section::Diamonds);
}

// ---- Rubies, gold, skip tokens -----------------------------------------------------------------

void UIShopItemsController::AddRubyPack(int32_t index) {
  auto* card = MakeCard<UIShopItemRubyPack>(RubyPackTemplate, Section::Rubies);
  if (!card) return;
  card->Setup(SpecialOfferLocation::Shop, index);
  PlaceInRow(card->GetTransform(), card->itemLength, firstPosNormal, spaceBetweenNormalItems, true, Section::Rubies,
             itemsRubyPack.empty());
  itemsRubyPack.emplace_back(card);
}

::Engine::Routine UIShopItemsController::Rubies() {
  BeginSection(Section::Rubies);
  // The number of packs is fixed here and does not come from the shop data; the loop bound below
  // has to match it.
  rubyOffersQuantity = 3;
  for (int32_t i = 0; i < 3; ++i) {
    AddRubyPack(i);
    co_await ::Engine::WaitForEndOfFrame{};
  }
  FinishRowWithoutTrailingGap(Section::Rubies, spaceBetweenNormalItems);
  EndSection(Section::Rubies);
}

void UIShopItemsController::AddGoldPack(int32_t index) {
  auto* card = MakeCard<UIShopItemGoldPack>(GoldPackTemplate, Section::Gold);
  if (!card) return;
  const ShopManager* shop = ShopManager::Instance();
  // Without a manager the card is still made, with a cost and an amount of 0.
  card->Setup(index, shop ? shop->GetGoldPackCost(index) : 0, shop ? shop->GetGoldInPack(index) : 0, true, false);
  PlaceInRow(card->GetTransform(), card->itemLength, firstPosNormal, spaceBetweenNormalItems, true, Section::Gold,
             itemsGoldPack.empty());
  itemsGoldPack.emplace_back(card);
}

::Engine::Routine UIShopItemsController::Gold() {
  BeginSection(Section::Gold);
  // Fixed at three, like the loop below; the index of each pack is what the manager looks its cost
  // and amount up by.
  goldOffersQuantity = 3;
  for (int32_t i = 0; i < 3; ++i) {
    AddGoldPack(i);
    co_await ::Engine::WaitForEndOfFrame{};
  }
  FinishRowWithoutTrailingGap(Section::Gold, spaceBetweenNormalItems);
  EndSection(Section::Gold);
}

void UIShopItemsController::AddSkipTokensPack(int32_t index) {
  auto* card = MakeCard<UIShopItemSkipTokens>(SkipTokensTemplate, Section::SkipTokens);
  if (!card) return;
  const ShopPopupController* screen = popupController.Get();
  // A list without a screen passes the popup location, in line with ShopOverHub().
  card->Setup(SpecialOfferLocation::Shop, index,
              screen ? screen->currentPopupLocation : EnumShopLocation::Popup);
  PlaceInRow(card->GetTransform(), card->itemLength, firstPosNormal, spaceBetweenNormalItems, true,
             Section::SkipTokens, itemsSkipTokens.empty());
  itemsSkipTokens.emplace_back(card);
}

::Engine::Routine UIShopItemsController::SkipTokens() {
  BeginSection(Section::SkipTokens);
  skipTokensOffersQuantity = 3;
  for (int32_t i = 0; i < 3; ++i) {
    AddSkipTokensPack(i);
    co_await ::Engine::WaitForEndOfFrame{};
  }
  FinishRowWithoutTrailingGap(Section::SkipTokens, spaceBetweenNormalItems);
  // Only the medium pack's card shows the balance: every pack flies to it.
  if (itemsSkipTokens.size() >= 2)
    if (const UIShopItemSkipTokens* medium = itemsSkipTokens[1].Get())
      for (const auto& card : itemsSkipTokens)
        if (UIShopItemSkipTokens* c = card.Get()) c->currentValueIcon = medium->currentValueIcon;
  EndSection(Section::SkipTokens);
}

// ---- Chests ------------------------------------------------------------------------------------

void UIShopItemsController::AddChest(int32_t entryIndex) {
  // Adds the chest at this place in the data's list, unless its id is 3 or it is a class chest
  // whose class is not unlocked in the party. A skipped entry changes neither the length nor the
  // next place.
  const ::Engine::JsonValue* list = ShopDataMember("chests");
  const ::Engine::JsonValue* entry = list && list->IsArray() ? list->At(static_cast<size_t>(entryIndex)) : nullptr;
  if (!entry) return;
  const int32_t id = (*entry)["itemId"].AsInt();
  const ChestOfId chest = ChestById(id);
  if (id == 3 || (chest.heroClass && !ClassInParty(*chest.heroClass))) return;
  auto* card = MakeCard<UIShopItemChest>(ChestTemplate, Section::Chests);
  if (!card) return;
  card->Setup(id, (*entry)["priceVirtualCurrency"].AsInt(), chest.type, true, false);
  const float cardLength = card->itemLength;
  // The first entry of the list sits at the first place; every other advances it.
  if (entryIndex != 0) nextPos_ += cardLength + spaceBetweenNormalItems;
  SetLocalX(card->GetTransform(), nextPos_);
  lengthGroupChests += cardLength + spaceBetweenNormalItems;
  itemsChest.emplace_back(card);
}

::Engine::Routine UIShopItemsController::Chests() {
  BeginSection(Section::Chests);
  // Must follow BeginSection, which sets the position to 0. Chests do not go through PlaceInRow,
  // so nothing else would supply the first place.
  nextPos_ = firstPosNormal;
  const size_t count = ArraySize(ShopDataMember("chests"));
  // Every entry counts, shown or not.
  chestOffersQuantity = static_cast<int32_t>(count);
  for (size_t i = 0; i < count; ++i) {
    // A frame is spent only when a card was really added, so hidden chests do not slow the build.
    const size_t before = itemsChest.size();
    AddChest(static_cast<int32_t>(i));
    if (itemsChest.size() != before) co_await ::Engine::WaitForEndOfFrame{};
  }
  FinishRowWithoutTrailingGap(Section::Chests, spaceBetweenNormalItems);
  EndSection(Section::Chests);
}

// ---- Scroll size, starting place, banners --------------------------------------------------

void UIShopItemsController::SetScroll() {
  ::Engine::UIScrollArea* scroll = scrollShopItems.Get();
  if (!scroll) return;
  // The offers are added separately because their length changes after a purchase while the rest
  // stays.
  const float content = totalLengthWithoutSpecialOffers + lengthGroupSpecialOffers;
  // The visible width is measured between two anchors; a missing one counts as standing at 0.
  const float left = screenAnchorLeft ? screenAnchorLeft->Position().x : 0;
  const float right = screenAnchorRight ? screenAnchorRight->Position().x : 0;
  const float w = right - left;
  scroll->SetContentLength(content);
  // The visible length is the width less the right margin, with one unit more when the content
  // does not fit with at least one unit to spare. With a width of 1000 and a margin of 30, content
  // of 1500 gives 971 and content of 400 gives 970.
  scroll->SetVisibleAreaLength((w - content < 1 ? w + 1 : w) - spaceFromScreenEdgeRight);
}

// Puts the list at the tab's section without an animation. Needs the section starts and the scroll
// lengths, so it runs after the build and after SetScroll.
void UIShopItemsController::SetStartingTab(StartingTab tab) {
  float offset = startingPosScroll;
  // Outside the hub the list begins with the section asked for, so it starts at 0. Over the hub
  // the subscriptions tab keeps the offset used last, and the other tabs move the content left by
  // their section's start, hence the minus sign.
  if (!ShopOverHub()) offset = 0;
  else if (tab != Tab::Subscriptions) offset = -SectionStart(SectionOf(tab));
  startingPosScroll = offset;
  if (::Engine::UIScrollArea* scroll = scrollShopItems.Get()) {
    const float range = scroll->ContentLength() - scroll->VisibleAreaLength();
    // The value that shows the same place, so the first drag starts from it.
    scroll->SetValueWithoutEvent(range > 0 ? -offset / range : 0);
    // The value was set without raising its event, so the content is moved here directly.
    SetLocalX(scroll->contentContainer.Get(), offset);
  }
  // Comes after the scroll area has its value and the content its place, so the indicator starts
  // from the final state.
  if (UIShopScrollPosition* indicator = scrollPosition.Get()) indicator->SetStartingPosition();
  SetupBanners();
}

// A section that built no card hides its container, and with it what the
// screen's content stands on it (the deals' countdown). The offers' container
// stays shown: bought cards may still be falling in it.
void UIShopItemsController::HideEmptySections() {
  // Starts after the special offers. A container hidden here is shown again by BeginSection the
  // next time its section is built.
  for (size_t i = Index(Section::SpecialOffers) + 1; i < kShopSectionCount; ++i)
    if (::Engine::Transform* container = containers[i].Get())
      container->GetGameObject()->SetActive(Length(static_cast<ShopSection>(i)) > 0);
}

// Runs after every change of the sections' lengths. The empty sections are hidden even when there
// is no banners controller.
void UIShopItemsController::SetupBanners() {
  HideEmptySections();
  UIShopBannersController* banners = bannersController.Get();
  if (!banners) return;
  // Both arrays are indexed by section, so a length and a container at the same index belong
  // together; a section that was not built has length 0.
  std::array<float, kShopSectionCount> lengths{};
  std::array<::Engine::Transform*, kShopSectionCount> sectionContainers{};
  for (size_t i = 0; i < kShopSectionCount; ++i) {
    lengths[i] = Length(static_cast<ShopSection>(i));
    sectionContainers[i] = containers[i].Get();
  }
  banners->Setup(lengths, sectionContainers);
}

// ---- Automatic scroll ------------------------------------------------------------------------

void UIShopItemsController::AutoScrollToTab(StartingTab tab) {
  ::Engine::UIScrollArea* scroll = scrollShopItems.Get();
  // Stays 0 for a tab that has no section, so the list then scrolls to its beginning.
  float p = 0;
  const ShopSection section = SectionOf(tab);
  // Other sections stop half a left margin early, so that their first card does not touch the
  // edge. With a helper value of 1, a start of 690 and a margin of 50, the target is 665.
  if (section == Section::SpecialOffers) p = scrollStartPosSpecialOffers * autoScrollHelperValue;
  else if (section != Section::Count) p = SectionStart(section) * autoScrollHelperValue - spaceFromScreenEdgeLeft * 0.5f;
  // The distance is turned into a scroll value by dividing by the list's length without the gold
  // section: 665 of 1330 gives 0.5.
  const float c = totalLengthWithoutSpecialOffers + lengthGroupSpecialOffers - lengthGroupGold;
  ::Engine::Tweens::Kill(ScrollTweenId);
  // Also covers a list that was not built yet, where the length is 0 and could not be divided by.
  // The scroll under way has been stopped by then.
  if (!scroll || c <= 0) return;
  ::Engine::Handle<::Engine::UIScrollArea> target = scroll;
  ::Engine::Tween tween = ::Engine::Tweens::To([target] { return target ? target->Value() : 0.f; },
                                               [target](float v) {
                                                 // The scroll area is held by a handle and tested on
                                                 // each step, so a scroll area destroyed during the
                                                 // tween is simply left alone.
                                                 if (target) target->SetValue(v);
                                               },
                                               p / c, UIConstants::tweenTimeOut)
                              .SetEase(UIConstants::tweenEaseOut)
                              .SetId(ScrollTweenId)
                              .SetTarget(this)
                              .SetUpdate(true);
  if (scrollPosition) {
    ::Engine::Handle<UIShopScrollPosition> indicator = scrollPosition;
    // The indicator is held by a handle as well, since it may be gone by the time the scroll ends.
    tween.OnComplete([indicator] {
      if (UIShopScrollPosition* i = indicator.Get()) i->TweenMove(0);
    });
  }
}

// ---- After a special offer was bought --------------------------------------------------------

void UIShopItemsController::RemoveSpecialOffers() {
  // Lets the offer cards fall out and then rebuilds the offers. An inactive list does nothing
  // here.
  if (!GetGameObject()->ActiveInHierarchy()) return;
  // A list still spreading its build would go on adding the old list's
  // cards and placing the later sections after it: it is built anew.
  if (building_) {
    SetShopItems(buildTab_);
    // Shown right away on this path, because no card falls and OnOfferCardRemoved, which shows it
    // otherwise, is not called.
    ShowBoughtOfferChest();
    return;
  }
  EnsureContainers();
  ::Engine::Transform* parent = itemParents[Index(Section::SpecialOffers)].Get();
  if (!parent) return;
  std::vector<::Engine::Handle<::Engine::GameObject>> cards;
  // Collected as handles before any tween starts, so the rebuild that adds new cards to the same
  // parent does not mix them with the falling ones.
  for (int i = parent->ChildCount(); i-- > 0;) cards.emplace_back(parent->GetChild(i)->GetGameObject());
  // Reset for each removal; the first card to land sets it, and the others then know that the
  // offers are already rebuilt.
  rebuiltAfterRemove_ = false;
  removing_ = static_cast<int32_t>(cards.size());
  // With nothing to drop there will be no landing card to start the rebuild, so it is started
  // here.
  if (cards.empty()) {
    InstantiateSpecialOffersAfterRemove();
    return;
  }
  for (const auto& card : cards) {
    ::Engine::Transform* t = card->GetTransform();
    ::Engine::Sequence fall = ::Engine::Tweens::NewSequence();
    fall.Insert(0, ::Engine::Tweens::LocalMoveY(t, RemovedCardY, UIConstants::tweenTimeOut)
                       .SetEase(UIConstants::tweenEaseOut));
    fall.Insert(0, ::Engine::Tweens::Scale(t, RemovedCardScale, UIConstants::tweenTimeOut)
                       .SetEase(UIConstants::tweenEaseOut));
    // An empty callback that keeps the sequence running at least until RemoveSeconds, even if the
    // move and the scaling end sooner.
    fall.InsertCallback(RemoveSeconds, [] {});
    ::Engine::Handle<::Engine::GameObject> held = card;
    // The handle is copied into the callback because the list of cards is gone by then. `this` is
    // held bare, which is why the sequence is aimed at this object and killed with it.
    fall.OnComplete([this, held] { OnOfferCardRemoved(held.Get()); });
    fall.SetTarget(this).SetUpdate(true);
  }
}

// Called once for each fallen card. Every call removes its own card, but only the first rebuilds
// the offers and shows the chest.
void UIShopItemsController::OnOfferCardRemoved(::Engine::GameObject* card) {
  if (card) {
    // Matches by object and also drops entries whose card is already gone. The lists can hold new
    // cards beside the falling ones, so they must not simply be cleared.
    const auto gone = [card](const auto& item) { return !item || item->GetGameObject() == card; };
    std::erase_if(itemsSpecialOffer, gone);
    std::erase_if(itemsEventSpecialOffer, gone);
    if (ShopPopupTweens* tweens = Tweens())
      std::erase_if(tweens->shopItems, [card](const auto& t) { return !t || t->GetGameObject() == card; });
    // Detached so that the offers' parent no longer counts it, and only after the lists have let
    // go of it.
    card->GetTransform()->SetParent(nullptr);
    ::Engine::Object::Destroy(card);
  }
  --removing_;
  if (rebuiltAfterRemove_) return;
  // Set before the rebuild, so a card landing later stops at the test above.
  rebuiltAfterRemove_ = true;
  InstantiateSpecialOffersAfterRemove();
  // InstantiateSpecialOffersAfterRemove refreshes the buttons only while offers remain; this
  // covers the case in which the last one went.
  if (specialOffersQuantity == 0)
    if (ShopPopupTweens* tweens = Tweens()) tweens->RefreshShortcutButtons();
  ShowBoughtOfferChest();
}

void UIShopItemsController::ShowBoughtOfferChest() {
  const std::vector<int32_t> chests = SharedManager::specialOffertChestSave();
  // The saved list may be empty, as when the offer held no chest; otherwise the last one saved is
  // opened.
  if (!chests.empty())
    if (VARNPopupManager* popups = VARNPopupManager::Instance())
      popups->ShowChestOpen(static_cast<EnumChestType>(chests.back()), {}, {}, true, false, false, 0, false);
}

// Rebuilds only the offers and moves the other sections to fit. Their cards and stored starts are
// kept, since those starts do not include the offers' length.
void UIShopItemsController::InstantiateSpecialOffersAfterRemove() {
  // Back to the left margin, because the build left the position behind the last section and the
  // offers belong at the front.
  currentSpaceFromLeftToInstantiate = spaceFromScreenEdgeLeft;
  BuildSpecialOffers();
  // With no offers left, the gap counted after them has to go as well: in the example in
  // Sections(), 430 becomes 390, which is the margin of 50, the section of 300 and its own gap of
  // 40.
  if (lengthGroupSpecialOffers <= 0) totalLengthWithoutSpecialOffers -= spaceBetweenGroups;
  // Starts at 1 to leave out the special offers. It runs after the build above, so the slide is
  // aimed at places that go with the new set of offers.
  for (size_t i = 1; i < kShopSectionCount; ++i) {
    ::Engine::Transform* container = containers[i].Get();
    if (!container) continue;
    ::Engine::Tweens::LocalMoveX(container, SectionStart(static_cast<ShopSection>(i)), SlideSeconds)
        .SetEase(UIConstants::tweenEaseOut)
        .SetTarget(this)
        .SetUpdate(true);
  }
  // The content length depends on both totals changed above, and the banners on the new offers'
  // length, so these two come last.
  SetScroll();
  SetupBanners();
  if (specialOffersQuantity > 0)
    if (ShopPopupTweens* tweens = Tweens()) tweens->RefreshShortcutButtons();
}

// Tells the player that gold or diamonds are short, and scrolls the list to that section when the
// popup's action runs.
void UIShopItemsController::ShowMissingCurrencyPopup(bool gold) {
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (!popups) return;
  // Becomes part of the text keys, for instance ID_NO_GOLD_AVAILABLE_TITLE, so its spelling has to
  // match them.
  const std::string kind = gold ? "GOLD" : "DIAMONDS";
  const StartingTab tab = gold ? StartingTab::Gold : StartingTab::Diamonds;
  popups->ShowInformationPopup(VARNPopupManager::Localized("ID_NO_" + kind + "_AVAILABLE_TITLE"),
                               VARNPopupManager::Localized("ID_NO_" + kind + "_AVAILABLE_BODY"),
                               VARNPopupManager::Localized("ID_NO_" + kind + "_AVAILABLE_CONFIRMATION"), {}, {},
                               VARNPopupManager::Action([tab] {
                                 // Looks the list up when the action runs and does not hold
                                 // `this`, since the shop may have been closed while the popup was
                                 // open.
                                 if (UIShopItemsController* list = Instance()) list->AutoScrollToTab(tab);
                               }),
                               true, false);
}

}  // namespace Quenthal
