#include "game/content/ShopPopupContent.h"

#include <iterator>
#include <string>

#include "app/popups/PopupController.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIClipArea.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "game/content/MotionAnchors.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/ShopItemFocusContent.h"
#include "game/content/UIParts.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/shop/ShopPopupController.h"
#include "screens/shop/ShopPopupTweens.h"
#include "screens/shop/UIShopBannersController.h"
#include "screens/shop/UIShopCheckout.h"
#include "screens/shop/UIShopDirectDeal.h"
#include "screens/shop/UIShopGoldPackTimer.h"
#include "screens/shop/UIShopItemsController.h"
#include "screens/shop/UIShopScrollPosition.h"
#include "screens/shop/UIShopShortcutButton.h"
#include "screens/shop/UIShopShortcutButtonsController.h"

namespace Quenthal {
namespace {

using Label = Orvandel::Localization::TextMeshOutline;
using Engine::GameObject;
using Engine::Transform;

// The list's frame fills the screen under the top bar's row; the close
// button sits in that row at the right.
constexpr float kFrameWidth = 1180, kFrameHeight = 600, kFrameY = -36, kFrameBorder = 40;
// The frame art's rim, outside its inner line.
constexpr float kFrameRim = 22;
constexpr float kCloseAnchorX = 540, kTopEdge = 360;
constexpr float kCloseSize = 84;
constexpr float kRefreshWidth = 270, kRefreshHeight = 76;
constexpr float kScrollWidth = 560, kScrollThumbWidth = 200, kScrollHeight = 12;
// The list runs from the screen's left edge; cards sit a little below the
// frame's middle, under the section banners.
constexpr float kScreenHalfWidth = 640, kListY = -10, kVisibleHeight = 320;
// The list's own left edge stands this far in from the screen's, and its
// first section's margin is that much shorter: the list opens as before,
// while a shop opened on a section, which puts that section's start at the
// list's left edge, shows its first card whole inside the frame.
constexpr float kListLeftInset = 130;
constexpr float kBannerWidth = 396, kBannerHeight = 48, kBannerInset = 40;
// How far the list's clip reaches above the cards, over the banners' row.
constexpr float kBannerRowRaise = 110;
constexpr float kShortcutY = -214, kShortcutTile = 60;
// The gold packs' count: over the middle of the three packs, and far enough
// under the banners' row to clear a banner's lower edge above the cards' tops.
constexpr float kGoldCountX = 415, kGoldCountDrop = 63;
const Engine::Color kCaptionColor = Engine::Color::FromBytes(255, 243, 212, 255);
const Engine::Color kOutlineColor = Engine::Color::FromBytes(42, 24, 50, 255);

Label* Caption(Transform* parent, const char* name, Engine::Vector3 at, int pixels, float width, float height) {
  Label* label = AddUILabel(UIChild(name, parent, at), pixels, width, height);
  label->SetColor(kCaptionColor);
  label->SetOutlineColor(kOutlineColor);
  return label;
}

Engine::UIItem* RefreshButton(ShopPopupController& screen, Transform* frame) {
  // Right of the shortcut row, whose eight buttons reach x 310.
  GameObject* button = UIChild("ButtonRefreshDailyDeal", frame,
                               {kFrameWidth / 2 - kRefreshWidth / 2 - 10, -kFrameHeight / 2 + 62, -0.5f});
  Transform* t = button->GetTransform();
  AddUISlicedSprite(button, kShopCollection, "shopButtonRefresh", kRefreshWidth, kRefreshHeight, 24);
  AddUISprite(UIChild("Icon", t, {-kRefreshWidth / 2 + 34, 2, -0.1f}), kShopCollection, "shopIconRefresh", 40, 40);
  Label* caption = Caption(t, "Caption", {-8, 14, -0.2f}, 22, 150, 28);
  caption->SetText("ID_REFRESH_DEALS");
  GameObject* price = UIChild("Price", t, {-8, -16, -0.2f});
  AddUISprite(UIChild("Diamond", price->GetTransform(), {-30, 0, 0}), kShopCollection, "shopIconDiamond", 28, 28);
  screen.labelRefreshDailyDealCost = Caption(price->GetTransform(), "Cost", {14, 0, 0}, 24, 70, 28);
  return AddTapArea(button, kRefreshWidth, kRefreshHeight);
}

// The sections' titles and shortcut captions, in list order.
constexpr const char* kSectionTitles[] = {
    "ID_SHOP_SECTION_SPECIAL_OFFERS", "ID_SHOP_SECTION_SUBSCRIPTIONS", "ID_SHOP_SECTION_DIRECT_DEALS",
    "ID_SHOP_SECTION_DIAMONDS",       "ID_SHOP_SECTION_RUBIES",        "ID_SHOP_SECTION_CHESTS",
    "ID_SHOP_SECTION_GOLD",           "ID_SHOP_SECTION_SKIP_TOKENS"};
constexpr const char* kShortcutCaptions[] = {
    "ID_SHOP_SHORTCUT_OFFERS", "ID_SHOP_SHORTCUT_SUBSCRIPTION", "ID_SHOP_SHORTCUT_DEALS", "ID_SHOP_SHORTCUT_DIAMONDS",
    "ID_SHOP_SHORTCUT_RUBIES", "ID_SHOP_SHORTCUT_CHESTS",       "ID_SHOP_SHORTCUT_GOLD",  "ID_SHOP_SHORTCUT_SKIP_TOKENS"};
constexpr const char* kShortcutIcons[] = {"shopIconChest", "shopIconVip",  "shopIconDeal", "shopIconDiamond",
                                          "shopIconRuby",  "shopIconChest", "shopIconCoin", "shopIconSkipTokens"};
// Names a tour can tap them by.
constexpr const char* kSectionNames[] = {"SpecialOffers", "Subscriptions", "DirectDeals", "Diamonds",
                                         "Rubies",        "Chests",        "Gold",        "SkipTokens"};
constexpr EnumShopStartingTab kSectionTabs[] = {
    EnumShopStartingTab::SpecialOffers, EnumShopStartingTab::Subscriptions, EnumShopStartingTab::DirectDeals,
    EnumShopStartingTab::Diamonds,      EnumShopStartingTab::Rubies,        EnumShopStartingTab::Chests,
    EnumShopStartingTab::Gold,          EnumShopStartingTab::SkipTokens};
static_assert(std::size(kSectionNames) == kShopSectionCount &&
              std::size(kSectionTitles) == kShopSectionCount && std::size(kShortcutCaptions) == kShopSectionCount &&
              std::size(kShortcutIcons) == kShopSectionCount && std::size(kSectionTabs) == kShopSectionCount);

// The horizontal list: a scroll area from the screen's left edge whose
// content holds the sections, with the screen-edge markers.
UIShopItemsController* ItemList(GameObject& root, Transform* frame) {
  GameObject* list = UIChild("ShopItems", frame, {-kScreenHalfWidth + kListLeftInset, kListY, -0.3f});
  Transform* t = list->GetTransform();
  auto* scroll = list->AddComponent<Engine::UIScrollArea>();
  scroll->scrollAxes = Engine::UIScrollArea::Axes::XAxis;
  scroll->contentContainer = UIChild("Content", t, {0, 0, 0})->GetTransform();
  // The drag area is also the list's clip: it reaches up over the banners'
  // row, so what a section shows there (the deals' countdown) is cut at the
  // frame's edges like its cards, inside its rim so no card covers it.
  scroll->backgroundUIItem = AddTapArea(UIChild("DragArea", t, {kScreenHalfWidth - kListLeftInset, kBannerRowRaise / 2, 0.1f}),
                                        kFrameWidth - 2 * kFrameRim, kVisibleHeight + kBannerRowRaise);
  auto* items = root.AddComponent<UIShopItemsController>();
  items->scrollShopItems = scroll;
  items->screenAnchorLeft = UIChild("ScreenAnchorLeft", t, {0, 0, 0})->GetTransform();
  items->screenAnchorRight =
      UIChild("ScreenAnchorRight", t, {2 * kScreenHalfWidth - kListLeftInset, 0, 0})->GetTransform();
  items->spaceFromScreenEdgeLeft -= kListLeftInset;
  return items;
}

// The countdown to the next deals, above the deals.
void DealsTimer(Transform* parent, Engine::Vector3 at) {
  GameObject* timer = UIChild("DirectDealTimer", parent, at);
  auto* countdown = timer->AddComponent<UIShopDirectDealTimer>();
  countdown->labelTime = Caption(timer->GetTransform(), "Time", {12, 0, -0.1f}, 20, 300, 26);
  GameObject* clock = UIChild("Clock", timer->GetTransform(), {-90, 0, -0.1f});
  AddUISprite(clock, kShopCollection, "iconClock", 24, 24);
  countdown->containerClock = clock;
  auto* placer = clock->AddComponent<UIObjectPositionToTextMesh>();
  placer->label = countdown->labelTime->TextMesh();
  placer->tSprite = clock->GetTransform();
  placer->offsetValue = 6;
  countdown->clockPlacement = placer;
}

// The gold packs' purchases left today, or once none is left the time to
// the reset, above the gold packs.
void GoldPackTimer(Transform* parent, Engine::Vector3 at) {
  GameObject* timer = UIChild("GoldPackTimer", parent, at);
  auto* label = timer->AddComponent<UIShopGoldPackTimer>();
  GameObject* limit = UIChild("ContainerLimit", timer->GetTransform(), {0, 0, -0.1f});
  label->containerLimit = limit;
  label->labelLimit = Caption(limit->GetTransform(), "LabelLimit", {0, 0, 0}, 20, 320, 26);
  GameObject* clock = UIChild("ContainerClock", timer->GetTransform(), {0, 0, -0.1f});
  label->containerClock = clock;
  label->labelClock = Caption(clock->GetTransform(), "LabelClock", {12, 0, 0}, 20, 320, 26);
  GameObject* icon = UIChild("Clock", clock->GetTransform(), {-90, 0, 0});
  AddUISprite(icon, kShopCollection, "iconClock", 24, 24);
  auto* placer = icon->AddComponent<UIObjectPositionToTextMesh>();
  placer->label = label->labelClock->TextMesh();
  placer->tSprite = icon->GetTransform();
  placer->offsetValue = 6;
  label->clockIconPlacer = placer;
  clock->SetActive(false);
}

// The eight section banners; each banner's place is its left edge. They are
// cut where the list is: those waiting at the right edge would otherwise run
// over the frame and off the screen.
UIShopBannersController* Banners(Transform* frame, const UIShopItemsController& items) {
  GameObject* holder = UIChild("Banners", frame, {0, 0, -0.6f});
  auto* clip = holder->AddComponent<Engine::UIClipArea>();
  clip->contentContainer = holder->GetTransform();
  clip->bounds = items.scrollShopItems->backgroundUIItem->GetGameObject()->GetComponent<Engine::UIHitArea>();
  auto* banners = holder->AddComponent<UIShopBannersController>();
  Transform* t = holder->GetTransform();
  banners->leftAnchor = UIChild("LeftAnchor", t, {-kFrameWidth / 2 + kBannerInset, 0, 0})->GetTransform();
  banners->rightAnchor = UIChild("RightAnchor", t, {kFrameWidth / 2 - kBannerInset, 0, 0})->GetTransform();
  banners->buttonSizeX = kBannerWidth;
  for (size_t i = 0; i < kShopSectionCount; ++i) {
    // The banner's place is its left edge: its plate and tap area lie to the right of it.
    GameObject* banner = UIChild("Banner", t, {0, 0, 0});
    banner->SetName(std::string("Banner") + kSectionNames[i]);
    GameObject* plate = UIChild("Plate", banner->GetTransform(), {kBannerWidth / 2, 0, 0});
    AddUISprite(plate, kShopCollection, "shopBanner", kBannerWidth, kBannerHeight);
    Label* title = Caption(plate->GetTransform(), "Title", {-10, 2, -0.1f}, 26, kBannerWidth - 60, 34);
    title->SetText(kSectionTitles[i]);
    Engine::UIItem* tap = AddTapArea(banner, kBannerWidth, kBannerHeight);
    banner->GetComponent<Engine::UIHitArea>()->SetCenter({kBannerWidth / 2, 0, 0});
    banners->bannerButtons[i] = tap;
    banner->SetActive(false);
  }
  return banners;
}

// The shortcut row under the list, over the hub only.
UIShopShortcutButtonsController* ShortcutRow(Transform* frame, UIShopItemsController* items) {
  GameObject* row = UIChild("ShortcutRow", frame, {0, kShortcutY, -0.7f});
  auto* shortcuts = row->AddComponent<UIShopShortcutButtonsController>();
  shortcuts->itemsController = items;
  for (size_t i = 0; i < kShopSectionCount; ++i) {
    GameObject* button = UIChild("Shortcut", row->GetTransform(), {0, UIShopShortcutButton::PreparedY, 0});
    button->SetName(std::string("Shortcut") + kSectionNames[i]);
    auto* shortcut = button->AddComponent<UIShopShortcutButton>();
    shortcut->currentShortcut = kSectionTabs[i];
    GameObject* tile = UIChild("Tile", button->GetTransform(), {0, 0, 0});
    AddUISprite(tile, kShopCollection, "shopShortcutTile", kShortcutTile, kShortcutTile);
    AddUISprite(UIChild("Icon", tile->GetTransform(), {0, 0, -0.1f}), kShopCollection, kShortcutIcons[i], 38, 38);
    shortcut->tButtonTile = tile->GetTransform();
    shortcut->labelShortcut = Caption(button->GetTransform(), "Caption",
                                      {0, UIShopShortcutButton::LabelHiddenY, -0.2f}, 18, 78, 24);
    shortcut->labelShortcut->SetText(kShortcutCaptions[i]);
    shortcut->buttonShortcut = AddTapArea(button, kShortcutTile, kShortcutTile);
    shortcuts->buttons[i] = shortcut;
    button->SetActive(false);
  }
  return shortcuts;
}

void BuildShopScreen(GameObject& root) {
  auto* popup = root.GetComponent<PopupController>();
  // The shop moves its own parts; the panel behind them is not drawn, and
  // its overlay only keeps taps from what lies behind. The popup's entrance
  // moves nothing but still lasts its time, so a shop destroyed while it is
  // presented ends the presentation; its exit stays, so a shop closed by
  // someone else still shrinks away.
  popup->EnterAnimation = EnumEnterAnimation::SlideFromDown;
  popup->SlideUpAndDown_Value = 0;
  OpenOverHub(*popup);
  // Beside the popup's content, which its entrance scales.
  Transform* panel = UIChild("Screen", root.GetTransform(), {0, 0, -0.5f})->GetTransform();

  auto* screen = root.AddComponent<ShopPopupController>();
  auto* tweens = root.AddComponent<ShopPopupTweens>();
  screen->popupController = popup;
  screen->tweensController = tweens;
  tweens->shopPopupController = screen;

  // Over another screen: in front of the popup's overlay, behind the parts.
  GameObject* dimmer = UIChild("Dimmer", root.GetTransform(), {0, 0, 1});
  tweens->spriteBackground = AddUISprite(dimmer, kShopCollection, "shopDimmer", 4000, 4000);

  // Each moving part sits in an anchor placed so that its shown local place
  // is where the layout wants it; its hidden place is past the screen's edge.
  Transform* listAnchor = MotionAnchor("AnchorShopItems", panel, {0, kFrameY - tweens->ePosContainerShopItems, -1});
  GameObject* list = UIChild("ContainerShopItems", listAnchor, {0, tweens->ePosContainerShopItems, 0});
  Transform* frame = list->GetTransform();
  tweens->containerShopItems = frame;
  AddUISlicedSprite(UIChild("Frame", frame, {0, 0, 0}), kShopCollection, "shopFrame", kFrameWidth, kFrameHeight,
                    kFrameBorder);
  GameObject* plate = UIChild("TitlePlate", frame, {0, kFrameHeight / 2 - 6, -0.2f});
  AddUISprite(plate, kShopCollection, "shopTitlePlate", 320, 58);
  Caption(plate->GetTransform(), "Title", {0, 2, -0.1f}, 36, 260, 44)->SetText("ID_SHOP");
  UIShopItemsController* items = ItemList(root, frame);
  // The countdown to the next deals stands above the deals and travels with
  // them, at the banners' height right of where the deals' banner sits while
  // the section is on the screen; the list hides it with an empty section.
  Transform* deals = UIChild("ContainerDirectDeals", items->scrollShopItems->contentContainer.Get(), {0, 0, 0})
                         ->GetTransform();
  items->containers[static_cast<size_t>(ShopSection::DirectDeals)] = deals;
  DealsTimer(deals, {kBannerWidth + 170, UIShopBannersController::BannerWorldY - (kFrameY + kListY), -0.1f});
  // The gold packs' limit travels with the gold section too, but in a row of
  // its own between the banners and the cards, over the middle pack: the gold
  // banner sticks at the left edge while the section scrolls on under it, and
  // at the banners' height it would slide the count beneath the banner.
  Transform* gold =
      UIChild("ContainerGold", items->scrollShopItems->contentContainer.Get(), {0, 0, 0})->GetTransform();
  items->containers[static_cast<size_t>(ShopSection::Gold)] = gold;
  GoldPackTimer(gold,
                {kGoldCountX, UIShopBannersController::BannerWorldY - kGoldCountDrop - (kFrameY + kListY), -0.1f});
  items->popupController = screen;
  screen->shopItemsController = items;
  // The checkout the shop's cards buy through.
  root.AddComponent<UIShopCheckout>();
  screen->buttonRefreshDailyDeal = RefreshButton(*screen, frame);
  UIShopBannersController* banners = Banners(frame, *items);
  items->bannersController = banners;
  tweens->bannersController = banners;
  UIShopShortcutButtonsController* shortcuts = ShortcutRow(frame, items);
  items->shortcutButtonsController = shortcuts;
  tweens->shortcutButtonsController = shortcuts;

  GameObject* scroll = UIChild("ScrollPosition", frame, {0, -kFrameHeight / 2 + 20, -0.4f});
  tweens->spriteScrollPositionBackground =
      AddUISlicedSprite(UIChild("Background", scroll->GetTransform(), {0, 0, 0}), kShopCollection,
                        "shopScrollBackground", kScrollWidth, kScrollHeight, 6);
  tweens->spriteScrollPositionThumb =
      AddUISlicedSprite(UIChild("Thumb", scroll->GetTransform(), {-(kScrollWidth - kScrollThumbWidth) / 2, 0, -0.1f}),
                        kShopCollection, "shopScrollThumb", kScrollThumbWidth, kScrollHeight, 6);
  auto* position = scroll->AddComponent<UIShopScrollPosition>();
  position->scrollShopItems = items->scrollShopItems;
  position->spritePositionThumb = tweens->spriteScrollPositionThumb->GetTransform();
  // The thumb's run fills the track: its centre stops a half thumb from each end.
  position->minPos = -kScrollWidth / 2;
  position->maxPos = kScrollWidth / 2;
  position->thumbWidth = kScrollThumbWidth;
  items->scrollPosition = position;
  tweens->scrollPosition = position;

  Transform* closeAnchor = MotionAnchor("AnchorButtonClose", panel, {kCloseAnchorX, kTopEdge, -2});
  GameObject* close = UIChild("ButtonClose", closeAnchor, {43, tweens->ePosButtonClose, 0});
  AddUISprite(close, kShopCollection, "shopButtonClose", kCloseSize, kCloseSize);
  screen->buttonClose = AddTapArea(close, kCloseSize, kCloseSize);
  tweens->buttonClose = close->GetTransform();

  BuildShopItemFocus(root, panel, screen);
  tweens->PrepareScreen();
}

}  // namespace

PopupFrameSpec ShopScreenFrame() {
  PopupFrameSpec spec;
  spec.width = kFrameWidth;
  spec.height = kFrameHeight;
  spec.titleKey = "ID_SHOP";
  spec.withBody = false;
  return spec;
}

PopupFinish ShopScreenParts() { return [](GameObject& root) { BuildShopScreen(root); }; }

}  // namespace Quenthal
