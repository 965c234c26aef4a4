#pragma once
// The chest opening screen: its controller and its animation class. The
// controller is prepared for one chest (its kind, level, flags and the
// caller's callback), shows the four boosts of the item roll and, once the
// entrance is over, rolls, grants, reports and saves the whole contents at
// once, before the player taps anything; what follows only shows what was
// granted. The roll and grant live in ChestOpenPopupControllerRoll.cpp, the
// reveal in ChestOpenPopupControllerReveal.cpp, the hub hints after closing
// in ChestOpenPopupControllerHints.cpp, the animations in
// ChestOpenPopupTweens.cpp.
//
// Rules it keeps:
//   - The contents are granted exactly once: at the entrance's end, or when
//     the popup goes before it (its tokens are already spent by then).
//   - Each tap (the proceed button or the back key) moves the states
//     NotReady -> ReadyToOpen -> Opening -> Opened -> Finished; a second tap
//     within a second of unscaled real time skips to everything shown.
//   - Every back-key level it takes is a token of its own, given back once:
//     the opening tap's, the slot-in's and the closing tap's.
//   - A chest with nothing to show goes straight to Opened.
// Main thread; instance is set when created and cleared when destroyed.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/widgets/CameraShake.h"
#include "app/widgets/icons/ChestOpenGains.h"
#include "balance/types/EnumChestType.h"
#include "balance/types/EnumCurrencyType.h"
#include "balance/types/EnumSkeleton.h"
#include "balance/types/ItemEnums.h"
#include "balance/types/ItemStatEnums.h"
#include "combat/records/JsonEntity_Item.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class Camera;
class ParticleSystem;
class Sprite;
class Transform;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class ChestObject;
class ItemStats;
class ItemIcon;
class ItemIconBook;
class ItemIconCurrency;
class ItemIconResource;
class ItemIconSkin;
class PopupController;
class UIWovenBackgroundController;

// The chest screen's animations. Each runs on unscaled time, is tied to the
// popup's object (it stops, callbacks and all, when the popup goes) and
// takes no time while the quick-chests option is on.
class ChestOpenPopupTweens final : public ScreenTweens {
 public:
  using Step = std::function<void()>;
  template <class T>
  using Ref = ::Engine::Handle<T>;

  static constexpr const char* PlayChestAnimId = "PlayChestAnim";
  static constexpr const char* MoveAndScaleChestId = "MoveAndScaleChest";
  static constexpr const char* DecreaseItemsLeftId = "DecreaseItemsLeftInChest";
  static constexpr const char* ItemEntryId = "iconAnimStep1";
  static constexpr const char* CurrencyEntryId = "iconAnimCurrencyStep1";
  static constexpr const char* SkinEntryId = "iconAnimSkinStep1";
  static constexpr const char* ResourceEntryId = "iconAnimResourceStep1";
  static constexpr const char* BookEntryId = "iconAnimBookStep1";
  static constexpr const char* FinishCurrencyId = "finishCurrency";
  static constexpr const char* FinishIconId = "finishIcon";
  static constexpr const char* HideChestId = "HideChest";
  static constexpr const char* TapLabelPulseId = "LoopScaleLabelTapToOpen";

  // Heights (local y) of the banner, the chest and the tap label when made and when shown.
  static constexpr float sPosContainerBanner = 340, ePosContainerBanner = 249.8f;
  static constexpr float sPosContainerChest = -550, ePosContainerChest = -35;
  static constexpr float sPosLabelTapToOpen = -640, ePosLabelTapToOpen = -230;
  // The shown boosts take these heights in turn; a fourth keeps its template's.
  static constexpr float BoostBadgeHeights[3] = {82, 208, 334};
  static constexpr float BoostSpriteShownY = 12;
  static constexpr float BoostSpriteHiddenY = 24;
  // The simulation speed a badge's sparks fade out at.
  static constexpr float BoostSparksFadeSpeed = 6;

  // One boost badge: its container, sprite (two for the master level) and label.
  struct BoostBadge {
    Ref<::Engine::Transform> container;
    Ref<::Engine::Sprite> sprite, sprite2;
    Ref<::Orvandel::Localization::TextMeshOutline> label;
    // Its sparks: they play while the badge is up and fade out quickly with it.
    std::vector<Ref<::Engine::ParticleSystem>> particles;
    bool shown = false;
  };
  enum BoostIndex { League = 0, Characters = 1, Subscription = 2, MasterLevel = 3 };

  // The chest's open animation calls back this long after its start.
  static constexpr float ChestOpenCallbackTime = 1.0f;
  static constexpr float MoveAndScaleTime = 0.4f;
  // An icon's entry: the first callback at its start, the second once it
  // has reached its spot, the end after the item's or the other kinds' length.
  static constexpr float IconAtSpotTime = 0.5f;
  static constexpr float ItemEntryTime = 0.7f;
  static constexpr float OtherEntryTime = 0.9f;
  static constexpr float ItemsLeftFlipTime = 0.3f;
  static constexpr float HideChestTime = 0.3f;
  static constexpr float IconDropTime = 0.25f;
  static constexpr float IconDropStagger = 0.05f;
  static constexpr float IconFallTime = 0.3f;
  // Where the opened chest settles, and its scale there.
  static constexpr float ChestOpenedY = -200;
  static constexpr float ChestOpenedScale = 0.8f;

  // Switches touch input off. In reads the quick-chests setting; at its end
  // it gives back the levels its request held, switches input on and runs
  // the controller's PopupInFinished. Out ends with `callback`.
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});

  // The quick-chests setting as the last entrance read it.
  bool quickChests = false;

  // ---- Set by the template's builder ----
  Ref<::Engine::Transform> chest, containerBanner, transformLabelTapToOpen, itemsLeftCard, itemsLeftCardBg;
  Ref<::Engine::GameObject> chestClosed, chestOpened;
  // The chest model on `chest`, when the template has one.
  Ref<ChestObject> chestObject;
  Ref<::Engine::Sprite> spriteBackground;
  // The full-screen backdrop that hides the screen the chest opens over.
  Ref<UIWovenBackgroundController> wovenBackgroundController;
  std::array<BoostBadge, 4> boosts;

  // The start state: banner, tap label and boosts hidden, each element at its
  // creation height and 0.7 of its size.
  void PrepareScreen();
  // The height of each badge in league, heroes, subscription, master-level
  // order: the shown ones take BoostBadgeHeights in turn, a fourth shown one
  // and the hidden ones keep `templateHeights`.
  static std::array<float, 4> BoostHeights(const std::array<bool, 4>& shown, const std::array<float, 4>& templateHeights);
  // The camera shake of a revealed item's rarity; none for Basic and others.
  static std::optional<CameraShakeSpec> CameraShakeOf(EnumItemRarity rarity);

  // Seconds as the option wants them.
  float T(float seconds) const { return quickChests ? 0.0f : seconds; }

  void PulseTapLabel();
  // The tap label and the banner leave.
  void HideBannerAndTapLabel();
  // The chest's open animation: a shake, `onOpen` after a second.
  void PlayChestAnim(Step onOpen);
  // The opened chest moves down and shrinks, then `done`; `quick` (a skip)
  // takes it there in the forced finish's tenth of a second.
  void MoveAndScaleChest(Step done, bool quick);
  void ShowChestOpened();
  // The entry of one icon from the chest to its spot (id per kind).
  void IconEntry(const char* id, ::Engine::Transform* icon, ::Engine::Vector3 spot, float spotScale, float length,
                 Step atStart, Step atSpot, Step end);
  // The items-left card's flip: `half` halfway, `end` at its end.
  void FlipItemsLeftCard(Step half, Step end);
  void ScaleItemsLeftCard(bool in);
  // The chest shrinks away, then `done`.
  void HideChest(Step done);
  // An icon drops by `by` after `delay`, then `landed`.
  void DropIcon(::Engine::Transform* icon, float by, float delay, float time, Step landed);
  void ShakeCamera(EnumItemRarity rarity);
  // The exit leaves touch input off for the one closing the popup; this gives it back.
  void GiveInputBack() { inputOff_.Release(); }

 protected:
  void OnDestroy() override;

 private:
  void TweenIn();
  void TweenBoostsOut();

  ::Engine::LockToken inputOff_;
  ::Engine::Tween cameraShake_;
  ::Engine::Sequence entrance_;
  // The background cleaner was already on when the chest came in.
  bool cleanerWasOn_ = false;
};

class ChestOpenPopupController final : public ScreenController<ChestOpenPopupTweens>,
                                       public ::Engine::SceneSingleton<ChestOpenPopupController>,
                                       public IChestOpenGains {
 public:
  using Callback = ::Engine::Delegate<void()>;
  template <class T>
  using Ref = ::Engine::Handle<T>;
  using Label = ::Orvandel::Localization::TextMeshOutline;

  enum class PopupState : int32_t { NotReady = 0, ReadyToOpen = 1, Opening = 2, Opened = 3, Finished = 4 };

  static constexpr const char* QuickChestsKey = "_quick_chests";
  // Icons at or above this count sit in their rows at the smaller scale.
  static constexpr int32_t ManyIconsCount = 13;
  static constexpr float ManyIconsScale = 0.9f;
  static constexpr float FewIconsScale = 1.0f;
  static constexpr float RevealScale = 1.7f;
  static constexpr float ParkedHeight = 450;
  static constexpr float SkipWindowSeconds = 1.0f;
  static constexpr float SlotInWait = 0.3f;
  static constexpr float SlotInSecondWait = 0.1f;
  static constexpr size_t MaxLaidOutIcons = 64;

  static ChestOpenPopupController* instance() { return Instance(); }

  ChestOpenPopupController();
  ~ChestOpenPopupController() override;

  // An arena level of 0 means the story level for rewards; a champions
  // chest is always of that kind. The callback runs once, right after the
  // contents are granted.
  void PrepareChest(EnumChestType chest, Callback callback, bool bought, bool fromGame, bool championsChest,
                    int32_t level);
  // The back action and the four boosts.
  void Setup();
  // Run by the popup once its back action is pushed: the proceed action
  // goes on top, so the key taps.
  void SetupBack();
  // The end of the entrance: the roll, grant and save (once), then ready to open.
  void PopupInFinished();
  // Rolls the contents (the bought roll for a bought chest), grants them,
  // reports every item, runs the callback, then saves.
  void EnqueueAndSaveItems();

  // ---- The taps -----------------------------------------------------------------
  void ProceedPopupState();
  void ChestOpen();
  void ChestOpenAnimComplete();
  void ShowAllItemsInChest();
  void ShowItemDetails();

  // ---- The reveal (ChestOpenPopupControllerReveal.cpp) ----------------------------
  void SetupAndAnimateItemIcon(bool skipAnimation);
  void SetupAndAnimateCurrencyIcon(EnumCurrencyType currency, bool skipAnimation);
  void SetupAndAnimateSkinIcon(bool skipAnimation);
  void SetupAndAnimateResourceIcon(bool skipAnimation);
  void SetupAndAnimateBookIcon(bool skipAnimation);
  void FinishAnimationIcon(bool skipAnimation);
  void FinishCurrencyAnimation(bool skipAnimation);
  void FinishSkinAnimation(bool skipAnimation);
  void FinishResourceAnimation(bool skipAnimation);
  void FinishBookAnimation(bool skipAnimation);
  // Same rarity, item type and class.
  bool CheckIfItemIsOnList(const JsonEntity_Item& item) const;

  void SetupItemsLeftInChest();
  void ShowItemsLeftInChest();
  void DecreaseItemsLeftInChest();
  void FinishItemsLeftInChest();
  void HideItemsLeftInChest();
  // The card's x on the open chest for a chest type.
  static float ItemsLeftCardX(EnumChestType type);

  // Fills allPositions for `count` icons; no allocation once it has held that many.
  void GetEndPositionsForIcons(int32_t count);
  void TweenShowAllIcons();
  void SetAllItemsInSlots(float offset, bool instant);
  void TweenHideAllIconsAndPopup();
  void DisableAllIconsAndHidePopup();
  void HidePopup();
  // The hub's tutorial hints (ChestOpenPopupControllerHints.cpp).
  void SetTutorial();

  std::optional<int64_t> GainedParts(const std::shared_ptr<JsonEntity_Item>& item) const override;

  // One of the boosts the item roll applies, as the screen shows it.
  struct Boost {
    bool shown = false;
    // The label's localized text with parameter 0 filled in ("+15%").
    std::string labelKey;
    std::string parameter;
  };

  // What an icon of the reveal is.
  enum class IconKind : int32_t { Item, Currency, Skin, Resource, Book };
  struct RevealedIcon {
    IconKind kind = IconKind::Item;
    Ref<::Engine::GameObject> object;
    Ref<ItemIcon> item;
  };

  // ---- Set by the template's builder ----
  Ref<PopupController> popupController;
  Ref<::Engine::UIItem> buttonProceedPopupState;
  Ref<::Engine::Camera> camera;
  Ref<::Engine::Transform> transformIconContainer;
  Ref<::Engine::GameObject> containerItemsLeftInChest, containerItemsLeftInChestCardBg;
  Ref<Label> labelItemsLeftInChest, labelTextBanner;
  // Where the items-left card sits on the opened chest.
  Ref<::Engine::Transform> chestOpenContainer;
  Ref<Label> labelBoostLeague, labelBoostCharacters, labelBoostSubscription, labelBoostMasterLevel;

  // ---- State ----
  EnumChestType currentChestType = EnumChestType::Regular;
  int32_t currentArenaLevel = 0;
  bool isBought = false;
  bool isFromGame = true;
  bool isChampionsChest = false;
  bool chestWasOpen = false;
  // The banner's text key; empty leaves the template's banner.
  std::string bannerName;
  bool readyToOpen = false;
  // The contents have been rolled and granted (at most once).
  bool contentsGranted = false;
  PopupState currentPopupState = PopupState::NotReady;

  int32_t goldInChest = 0;
  int32_t diamondsInChest = 0;
  int32_t skipTokensInChest = 0;
  int32_t skinsInChest = 0;
  int32_t resourceInChest = 0;
  int32_t booksInChest = 0;
  EnumSkeleton skinTypeInChest = EnumSkeleton::HumanMale;
  ItemResourceType resourceTypeInChest = ItemResourceType::None;
  EnchantmentType enchantmentBookTypeInChest = EnchantmentType::None;
  // One new record per rolled item, in roll order; the reveal takes them out.
  std::deque<std::shared_ptr<JsonEntity_Item>> gainedItems;
  // The parts the chest grants each entry, keyed by the inventory's own
  // record (the object, not its value).
  std::map<std::shared_ptr<JsonEntity_Item>, int64_t> quantityPerItem;
  // Icons the reveal will show.
  int32_t allItemsCount = 0;

  float lastTime = 0;
  bool skipAnimUsed = false;
  bool lockSkip = false;
  int32_t currentAnimationStep = 0;
  bool currentIconIsCurrency = false, currentIconIsSkin = false, currentIconIsResource = false,
       currentIconIsBook = false;
  Ref<ItemIcon> itemIcon;
  Ref<ItemIconCurrency> itemIconCurrency;
  Ref<ItemIconSkin> itemIconSkin;
  Ref<ItemIconResource> itemIconResource;
  Ref<ItemIconBook> itemIconBook;
  std::vector<std::shared_ptr<JsonEntity_Item>> noDuplicateList;
  int32_t itemsLeftInChest = 0;
  std::vector<RevealedIcon> allIcons;
  std::vector<::Engine::Vector3> allPositions;
  float scalePercentageIcon = 0.7f;
  float zStart = 0;
  bool putDownIcon = false;

  // The boosts: league and subscription as fractions, heroes and master
  // level in percent (heroes may be negative).
  float boostLeague = 0;
  int32_t boostCharacters = 0;
  float boostSubscribtion = 0;
  float boostMasterLevel = 0;
  Boost league, characters, subscription, masterLevel;
  // The league badge's sprite: "badge" and the best league + 1.
  std::string leagueBadgeSprite;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // One rolled item: a new record queued, reported and counted for its entry.
  void ItemStep(const ItemStats& stats, bool bought);
  void ComputeBoosts();
  void ShowBoosts();
  void GrantOnce();
  void Skip();
  void SetProceedShown(bool shown);
  ::Engine::Routine SlotIn();
  void SlotInLanded();
  // The icon being revealed goes to its spot, or its entry starts.
  void RevealIcon(IconKind kind, ::Engine::GameObject* object, const char* entryId, float entryTime, bool skip);
  void AtIconStart();
  void AtIconSpot();
  void ParkIcon(::Engine::Transform* icon);
  ::Engine::Vector3 RevealSpot() const;
  float PopupDepth() const;
  float CameraAspect() const;
  // The item being revealed came to the player with this chest.
  bool IsBrandNew(const ItemIcon& icon) const;

  Callback callback_;
  ::Engine::LockToken openingLock_, slotInLock_, closingLock_;
  bool hasProceeded_ = false;
  bool prepared_ = false;
};

}  // namespace Quenthal
