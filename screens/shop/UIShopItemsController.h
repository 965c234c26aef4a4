#pragma once
// The shop screen's single horizontal list: up to eight sections side by
// side (special offers with the event offer, subscriptions, direct deals,
// diamonds, rubies, chests, gold, skip tokens), each a row of cards of one
// kind, chosen from the player's state, the shop data set, the shop logic
// and remote switches.
//
// Rules it keeps:
//   - The build is a chain of section builders, each started when the one
//     before has finished; every builder but the special offers' waits to
//     the end of the frame after each card, so no frame makes two cards.
//   - Section starts are stored without the special-offer section (its
//     length and the gap after it are added when read), so that section can
//     change length after a purchase while the others only slide.
//   - Over the hub the whole list is built; over another screen only the
//     starting section, and such a build never adds the others later.
// Instance is the list made last, cleared when it goes. Main thread.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "config/analytics/ShopEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "screens/shop/ShopPopupController.h"

namespace Engine {
class GameObject;
class Transform;
class UIScrollArea;
}  // namespace Engine

namespace Quenthal {

class ShopPopupTweens;
class UIShopBannersController;
class UIShopShortcutButtonsController;
class UIShopScrollPosition;
class UIShopItemSpecialOffer;
class UIShopEventSpecialOffer;
class UIShopItemSubscription;
class UIShopDirectDeal;
class UIShopItemDiamondPack;
class UIShopItemChest;
class UIShopItemGoldPack;
class UIShopItemRubyPack;
class UIShopItemSkipTokens;

// The list's sections in list order.
enum class ShopSection : int32_t {
  SpecialOffers = 0,
  Subscriptions,
  DirectDeals,
  Diamonds,
  Rubies,
  Chests,
  Gold,
  SkipTokens,
  Count
};
inline constexpr size_t kShopSectionCount = static_cast<size_t>(ShopSection::Count);

class UIShopItemsController final : public ::Engine::Behaviour,
                                    public ::Engine::SceneSingleton<UIShopItemsController> {
 public:
  using StartingTab = EnumShopStartingTab;
  template <class T>
  using Ref = ::Engine::Handle<T>;

  // The card templates' paths; a path with no template builds a bare card.
  static constexpr const char* SpecialOfferTemplate = "Shop/ShopItemSpecialOffer";
  static constexpr const char* EventOfferTemplate = "Shop/ShopItemEventSpecialOffer";
  static constexpr const char* SubscriptionTemplate = "Shop/ShopItemSubscription";
  static constexpr const char* DirectDealTemplate = "Shop/ShopItemDirectDeal";
  static constexpr const char* DiamondPackTemplate = "Shop/ShopItemDiamondPack";
  static constexpr const char* ChestTemplate = "Shop/ShopItemChest";
  static constexpr const char* GoldPackTemplate = "Shop/ShopItemGoldPack";
  static constexpr const char* RubyPackTemplate = "Shop/ShopItemRubyPack";
  static constexpr const char* SkipTokensTemplate = "Shop/ShopItemSkipTokens";
  // The story level for subscriptions and the reward level for skip tokens.
  static constexpr int32_t SubscriptionsStoryLevel = 3;
  static constexpr int32_t SkipTokensRewardLevel = 60;
  // The removal of bought offers: the fall, the slide of the others.
  static constexpr float RemoveSeconds = 0.4f;
  static constexpr float RemovedCardY = -500;
  static constexpr float RemovedCardScale = 0.5f;
  static constexpr float SlideSeconds = 0.3f;

  UIShopItemsController();
  ~UIShopItemsController() override;
  static UIShopItemsController* instance() { return Instance(); }

  // --- set by the screen's builder ---
  Ref<ShopPopupController> popupController;
  Ref<::Engine::UIScrollArea> scrollShopItems;
  Ref<::Engine::Transform> screenAnchorLeft, screenAnchorRight;
  Ref<UIShopBannersController> bannersController;
  Ref<UIShopShortcutButtonsController> shortcutButtonsController;
  Ref<UIShopScrollPosition> scrollPosition;
  // Per section: the container moved along the list, and the parent of its
  // cards (gold, rubies and skip tokens sit on the container itself). Made
  // under the scroll area's content when the builder left them unset.
  std::array<Ref<::Engine::Transform>, kShopSectionCount> containers;
  std::array<Ref<::Engine::Transform>, kShopSectionCount> itemParents;

  float spaceFromScreenEdgeLeft = 130;
  float spaceFromScreenEdgeRight = 90;
  float spaceBetweenSpecialOffersItems = 55;
  float spaceBetweenNormalItems = 42;
  float spaceBetweenGroups = 100;
  float autoScrollHelperValue = 1;
  // Where a section's first card sits.
  float firstPosSubscriptions = 305.45f;
  float firstPosNormal = 114;

  float lengthGroupSpecialOffers = 0, lengthGroupSubscriptions = 0, lengthGroupDirectDeals = 0,
        lengthGroupDiamonds = 0, lengthGroupRubies = 0, lengthGroupChests = 0, lengthGroupGold = 0,
        lengthGroupSkipTokens = 0;
  int32_t specialOffersQuantity = 0, subscriptionsQuantity = 0, directDealsOffersQuantity = 0,
          diamondOffersQuantity = 0, rubyOffersQuantity = 0, chestOffersQuantity = 0, goldOffersQuantity = 0,
          skipTokensOffersQuantity = 0;
  float scrollStartPosSpecialOffers = 0, scrollStartPosSubscriptions = 0, scrollStartPosDirectDeals = 0,
        scrollStartPosDiamonds = 0, scrollStartPosRubies = 0, scrollStartPosChests = 0, scrollStartPosGold = 0,
        scrollStartPosSkipTokens = 0;
  float totalLengthWithoutSpecialOffers = 0;
  float startingPosScroll = 0;
  float currentSpaceFromLeftToInstantiate = 0;

  std::vector<Ref<UIShopItemSpecialOffer>> itemsSpecialOffer;
  std::vector<Ref<UIShopEventSpecialOffer>> itemsEventSpecialOffer;
  std::vector<Ref<UIShopItemSubscription>> itemsSubscriptions;
  std::vector<Ref<UIShopDirectDeal>> itemsDirectDeals;
  std::vector<Ref<UIShopItemDiamondPack>> itemsDiamondPack;
  std::vector<Ref<UIShopItemChest>> itemsChest;
  std::vector<Ref<UIShopItemGoldPack>> itemsGoldPack;
  std::vector<Ref<UIShopItemRubyPack>> itemsRubyPack;
  std::vector<Ref<UIShopItemSkipTokens>> itemsSkipTokens;

  // Section starts as the list reads them: the stored start, plus the
  // special offers' length and gap while that section has a length.
  float ScrollStartPosSpecialOffers() const { return scrollStartPosSpecialOffers; }
  float ScrollStartPosSubscriptions() const { return Shifted(scrollStartPosSubscriptions); }
  float ScrollStartPosDirectDeals() const { return Shifted(scrollStartPosDirectDeals); }
  float ScrollStartPosDiamonds() const { return Shifted(scrollStartPosDiamonds); }
  float ScrollStartPosRubies() const { return Shifted(scrollStartPosRubies); }
  float ScrollStartPosChests() const { return Shifted(scrollStartPosChests); }
  float ScrollStartPosGold() const { return Shifted(scrollStartPosGold); }
  float ScrollStartPosSkipTokens() const { return Shifted(scrollStartPosSkipTokens); }
  float SectionStart(ShopSection section) const;
  float Length(ShopSection section) const;
  int32_t Quantity(ShopSection section) const;
  ::Engine::Transform* Container(ShopSection section) const { return containers[Index(section)].Get(); }
  static ShopSection SectionOf(StartingTab tab);

  // Starts the build; the screen's set-up calls it once per opening.
  void SetShopItems(StartingTab startingTab);
  // A special offer was bought: the offer cards fall away and the section is built again.
  void RemoveSpecialOffers();
  // The direct deals were rolled again: the deal cards take the new deals.
  void RefreshDirectDeals();
  // Scrolls to a section's start over 0.3 s (tween id "ScrollTween").
  void AutoScrollToTab(StartingTab tab);
  // The popup that says the wallet lacks gold (or diamonds); its closing
  // scrolls the list made last to the section that sells it.
  static void ShowMissingCurrencyPopup(bool gold);
  static constexpr const char* ScrollTweenId = "ScrollTween";
  void SetScroll();
  void SetStartingTab(StartingTab tab);
  bool IsBuilding() const { return building_; }
  // Stops a build under way (the shop hid before it finished).
  void CancelBuild();

  // ===== One step of each builder: a card made, set up and placed =====
  void AddSubscription(int32_t index);
  void AddDirectDeal(int32_t slot);
  void AddFreeDiamondPack();
  void AddDiamondPack(int32_t index, int32_t packType);
  void AddRubyPack(int32_t index);
  void AddChest(int32_t entryIndex);
  void AddGoldPack(int32_t index);
  void AddSkipTokensPack(int32_t index);
  // The special offers in one go (the rebuild after a removal, a list
  // already built once), and the shop's first build, a card a frame as the
  // other sections are. The first two steps give the offers to build.
  void BuildSpecialOffers();
  std::vector<EnumSpecialOffers> BeginSpecialOffers(bool& eventShown);
  void AddSpecialOffer(const std::vector<EnumSpecialOffers>& offers, int32_t i, bool eventShown);
  // A section's first two steps: length 0, container to the next start, start stored.
  void BeginSection(ShopSection section);
  // The last step: the next section starts after this one's length and the gap.
  void EndSection(ShopSection section);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static size_t Index(ShopSection section) { return static_cast<size_t>(section); }
  float Shifted(float stored) const {
    return lengthGroupSpecialOffers > 0 ? stored + lengthGroupSpecialOffers + spaceBetweenGroups : stored;
  }
  float& LengthRef(ShopSection section);
  float& StartRef(ShopSection section);
  int32_t& QuantityRef(ShopSection section);
  void EnsureContainers();
  void ClearCards();
  ::Engine::Transform* ParentFor(ShopSection section) const;
  // Makes a card of `path` under the section's parent and lists it for the screen's motion.
  template <class Card>
  Card* MakeCard(const char* path, ShopSection section);
  // Places a card of a row with gaps (the first at `first`) and grows the length.
  void PlaceInRow(::Engine::Transform* card, float cardLength, float first, float gap, bool gapAfter,
                  ShopSection section, bool isFirst);
  void FinishRowWithoutTrailingGap(ShopSection section, float gap);

  ::Engine::Routine BuildShopItems(StartingTab tab);
  ::Engine::Routine Sections(EnumShopLocation location, StartingTab tab);
  ::Engine::Routine SpecialOffers();
  ::Engine::Routine Subscriptions();
  ::Engine::Routine DirectDeals();
  ::Engine::Routine Diamonds(bool restricted);
  ::Engine::Routine Rubies();
  ::Engine::Routine Chests();
  ::Engine::Routine Gold();
  ::Engine::Routine SkipTokens();
  void InstantiateSpecialOffersAfterRemove();
  void OnOfferCardRemoved(::Engine::GameObject* card);
  // The bought offer's chest, the last queued, opens over the shop.
  static void ShowBoughtOfferChest();
  void SetupBanners();
  void HideEmptySections();
  bool ShopOverHub() const;
  ShopPopupTweens* Tweens() const;

  ::Engine::RoutineHandle build_;
  bool building_ = false;
  // The tab the running build opens at, for a build started anew.
  StartingTab buildTab_{};
  // The next card's place in the section being built.
  float nextPos_ = 0;
  // Offer cards still falling; the first to land rebuilds the section.
  int32_t removing_ = 0;
  bool rebuiltAfterRemove_ = false;
};

}  // namespace Quenthal
