/*
 * Builds the challenge's two shops, one for bonuses and one for event currency, on frames without
 * a look of their own. Both builders go the same way: OwnFrame prepares the frame and returns its
 * panel, the screen and its animation are added to the root and linked, a dim layer is laid down,
 * and a container receives the panel, title and cards. The bonuses come from the table
 * kBonusPlaces, one widget for each entry; the currency packs fill three numbered sets of fields.
 * Prices and amounts get no text here, only labels that the controllers can reach.
 */
#include "game/content/EventShopsContent.h"

#include <array>
#include <string>

#include "app/popups/PopupController.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/EventMapContent.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/events/EventBonusesShopPopupController.h"
#include "screens/events/EventCurrencyShopPopupController.h"
#include "screens/events/Event_BonusController.h"
#include "screens/events/Event_BonusesManager.h"

namespace Quenthal {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using Label = Orvandel::Localization::TextMeshOutline;

constexpr const char* kE = kEventMapCollection;
constexpr Color kCream{1, 0.953f, 0.831f, 1};
constexpr Color kInk{0.22f, 0.1f, 0.12f, 1};
constexpr Color kGold{1, 0.85f, 0.2f, 1};
constexpr Color kGreen{0.55f, 1, 0.42f, 1};
constexpr Color kMaskGrey{0.25f, 0.25f, 0.28f, 0.75f};

// Gives all the shops' texts the same dark outline, so that a light colour stays readable on any
// card or button. Only the fill colour differs from call to call.
Label* Text(const char* name, Transform* parent, Vector3 at, int pixels, float width, float height,
            Color color = kCream) {
  Label* label = LabelAt(name, parent, at, pixels, width, height);
  label->SetColor(color);
  label->SetOutlineColor(kInk);
  return label;
}

// The see-through frame made the screen's own: no frame looks, no overlay of
// the popup's (the screen dims with its own background), no exit of its own.
Transform* OwnFrame(PopupController& popup) {
  OpenOverHub(popup);
  // The returned close button is not needed, since both shops build their own.
  HandMotionToScreen(&popup);
  // The content is used without a null test, so these builders work only with a frame that has
  // one.
  return popup.Content->GetTransform();
}

// The dim layer behind a screen's panel, which also takes the taps beside it.
Engine::SlicedSprite* ScreenBackground(Transform* parent) {
  // At z 5 it lies behind the container, which is at 0, so cards and buttons get their taps first.
  // Its 1400 by 800 reach past the panels, the larger of which is 1120 by 580.
  GameObject* object = UIChild("Background", parent, {0, 0, 5});
  Engine::SlicedSprite* sprite = AddUISlicedSprite(object, kUICollection, "popupOverlay", 1400, 800);
  // Black but fully transparent at first, so the screen behind is not darkened at once; the
  // builders pass this sprite to the animation. The tap area works from the start, whatever the
  // alpha.
  sprite->SetColor(Color::black().WithAlpha(0));
  AddTapArea(object, 1400, 800);
  return sprite;
}

// ---- the bonuses shop --------------------------------------------------------------------------

struct BonusPlace {
  Enum_Bonus bonus;
  const char* name;
  const char* icon;  // what the widget shows before its set-up draws it
  // Only an entry whose picture lies elsewhere names a collection, as the last one does with
  // "Portraits".
  const char* collection = kIconsAtlas;
};
// The order is the order on the screen, three to a row from the top left. The check below compares
// only the number of entries, so a bonus listed twice would still compile.
constexpr BonusPlace kBonusPlaces[] = {
    {Enum_Bonus::Damage, "BonusDamage", "iconBaseStatisticDamage"},
    {Enum_Bonus::HP, "BonusHP", "iconBaseStatisticDefense"},
    {Enum_Bonus::MovementSpeed, "BonusMovementSpeed", "iconEffectMovementSpeed"},
    {Enum_Bonus::Multishot, "BonusMultishot", "iconEffectMultishot"},
    {Enum_Bonus::MultiBlow, "BonusMultiBlow", "iconEffectMultishot"},
    {Enum_Bonus::ImmuneToHits, "BonusImmuneToHits", "iconEffectImmuneToDmg"},
    {Enum_Bonus::Rage, "BonusRage", "iconEffectRage"},
    {Enum_Bonus::Chest, "BonusChest", "iconRewardChest"},
    {Enum_Bonus::Shinobi, "BonusShinobi", "Shinobi_Icon", "Portraits"},
};
static_assert(std::size(kBonusPlaces) == Event_BonusesManager::BonusCount, "one widget per bonus");

// The size of a card, from which the place of its cancel button is also worked out. The grid steps
// of 360 and 160 leave gaps of 20 and 10 units, so a larger size needs larger steps.
constexpr float kWidgetWidth = 340, kWidgetHeight = 150;
// The icons' own pictures are 48 units; the holder scales the widget's icon
// scales up to the card's size.
constexpr float kIconHolderScale = 3.3f;

void BuildBonusWidget(Transform* grid, Transform* centre, const BonusPlace& place, Vector3 at) {
  GameObject* root = UIChild(place.name, grid, at);
  auto* widget = root->AddComponent<Event_BonusController>();
  widget->bonusType = place.bonus;
  // One centre is shared by all the cards, so only one of them can be zoomed there at a time
  // without overlap.
  widget->centerPivot = centre;
  // Behind the zoomed card, in front of every other card.
  widget->spriteBackground = AddHiddenDimmer(root->GetTransform(), {0, 0, -10});

  // All that is seen of the card hangs under this pivot, while the dimmer stays on the root. Moved
  // to the centre at z -20, the card passes in front of its dimmer at -10; the other cards, near
  // 0, stay behind it.
  GameObject* pivot = UIChild("AnimPivot", root->GetTransform(), {0, 0, 0});
  widget->animPivot = pivot->GetTransform();
  Transform* p = pivot->GetTransform();
  AddUISlicedSprite(UIChild("Card", p, {0, 0, 0.5f}), kUICollection, "popupFrame", kWidgetWidth, kWidgetHeight, 24);

  GameObject* holder = UIChild("IconHolder", p, {-110, 4, 0.2f});
  holder->GetTransform()->SetLocalScale({kIconHolderScale, kIconHolderScale, 1});
  Engine::Sprite* icon = AddUISprite(UIChild("Icon", holder->GetTransform(), {0, 0, 0}), place.collection, place.icon);
  // Both scales multiply: 3.3 times 0.5 is 1.65, which draws a 48 unit icon at about 79 units. The
  // holder's share remains when the icon's own scale is changed.
  icon->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
  widget->bonusIcon = icon;

  widget->NameLabel = Text("Name", p, {55, 45, -0.1f}, 24, 210, 30);

  GameObject* diff = UIChild("DiffValue", p, {55, 6, -0.1f});
  widget->currentValue = Text("CurrentValue", diff->GetTransform(), {-62, 0, 0}, 26, 90, 32);
  AddUISprite(UIChild("Arrow", diff->GetTransform(), {0, 0, 0}), kE, "arrow-green", 30, 22);
  widget->newValue = Text("NewValue", diff->GetTransform(), {62, 0, 0}, 26, 90, 32, kGreen);
  widget->diffValueContainer = diff;

  GameObject* max = UIChild("MaxValue", p, {55, -20, -0.1f});
  widget->maxValue = Text("Value", max->GetTransform(), {0, 0, 0}, 28, 210, 60, kGold);
  // The value pair, the maximum and the description occupy the same part of the card. Only the
  // value pair is active at first, or the texts would run into each other.
  max->SetActive(false);
  widget->maxValueContainer = max;

  GameObject* desc = UIChild("Description", p, {55, 6, -0.1f});
  widget->descValue = Text("Value", desc->GetTransform(), {0, 0, 0}, 20, 210, 40);
  desc->SetActive(false);
  widget->descContainer = desc;

  GameObject* buy = UIChild("ButtonUpgrade", p, {55, -42, -0.2f});
  AddUISlicedSprite(buy, kUICollection, "buttonSlicedBigYellow", 170, 50, 20);
  widget->upgradeButton = AddTapArea(buy, 170, 50);
  GameObject* price = UIChild("Price", buy->GetTransform(), {0, 0, -0.1f});
  Label* priceLabel = Text("PriceLabel", price->GetTransform(), {14, 0, 0}, 26, 120, 32);
  widget->priceLabel = priceLabel;
  Engine::Sprite* coin = AddUISprite(UIChild("Currency", price->GetTransform(), {-30, 0, 0}), kE, "shared-currency", 30, 30);
  widget->priceUIObjectPositionToTextMesh = IconBeside(coin->GetTransform(), priceLabel, 6);
  widget->priceObject = price;
  // Hangs on the card and not on the buy button, because it also holds the cancel cross in the
  // corner: 340 / 2 - 14 = 156 and 150 / 2 - 14 = 61. Its caption repeats the buy button's place,
  // (55, -42), to appear on that button.
  GameObject* confirm = UIChild("Confirm", p, {0, 0, -0.3f});
  Text("ConfirmLabel", confirm->GetTransform(), {55, -42, -0.1f}, 24, 150, 30)->SetText("ID_CONFIRM");
  GameObject* cancel = UIChild("ButtonCancel", confirm->GetTransform(), {kWidgetWidth / 2 - 14, kWidgetHeight / 2 - 14, 0});
  AddUISprite(cancel, kUICollection, "buttonClose", 36, 36);
  // A little larger than the 36 unit cross, to make the small target easier to hit.
  widget->cancelButton = AddTapArea(cancel, 44, 44);
  confirm->SetActive(false);
  widget->confirmObject = confirm;
  // Over the button, under its caption: the player cannot pay.
  GameObject* mask = UIChild("ButtonMask", buy->GetTransform(), {0, 0, -0.05f});
  // Just a tinted picture without a tap area, unlike the mask of a perk row, so it does not catch
  // presses meant for the button below it.
  AddUISlicedSprite(mask, kUICollection, "buttonSlicedBigYellow", 170, 50, 20)->SetColor(kMaskGrey);
  mask->SetActive(false);
  widget->buttonMask = mask;
}

void BuildBonusesShop(GameObject& root) {
  auto* popup = root.GetComponent<PopupController>();
  Transform* panel = OwnFrame(*popup);
  auto* shop = root.AddComponent<EventBonusesShopPopupController>();
  auto* tweens = root.AddComponent<EventBonusesShopPopupTweens>();
  shop->popupController = popup;
  shop->tweensController = tweens;
  tweens->popupController = shop;
  tweens->spriteBackground = ScreenBackground(panel);

  // Laid out at the height where the animation ends, so the positions below describe the open
  // screen.
  GameObject* container = UIChild("Container", panel, {0, tweens->ePosContainer, 0});
  tweens->container = container->GetTransform();
  Transform* c = container->GetTransform();
  AddUISlicedSprite(UIChild("Panel", c, {0, 0, 1}), kUICollection, "popupFrame", 1120, 580, 30);
  AddUISlicedSprite(UIChild("TitleBar", c, {0, 245, 0.5f}), kUICollection, "popupTitleBar", 1080, 70, 20);
  Text("Title", c, {0, 245, 0}, 36, 900, 50)->SetText("ID_EVENT_BONUSES");
  // Where a card grows to while its purchase waits for the confirm.
  GameObject* centre = UIChild("CenterPivot", c, {0, 0, -20});
  // A 340 by 150 card at this scale measures 510 by 225.
  centre->GetTransform()->SetLocalScale({1.5f, 1.5f, 1});
  for (size_t i = 0; i < std::size(kBonusPlaces); ++i) {
    // Entry 5 is in column 5 % 3 = 2 and row 5 / 3 = 1: x is -360 + 720 = 360 and y is 140 - 160 =
    // -20. The call below takes off another 20, which keeps the top row, at 120, clear of the
    // title bar.
    const float x = -360.0f + 360.0f * static_cast<float>(i % 3);
    const float y = 140.0f - 160.0f * static_cast<float>(i / 3);
    BuildBonusWidget(c, centre->GetTransform(), kBonusPlaces[i], {x, y - 20, 0});
  }

  // Top corners: the close button and the shared currency, which slide down as the screen opens.
  GameObject* top = UIChild("Top", panel, {0, 360, -2});
  GameObject* close = UIChild("ButtonClose", top->GetTransform(), {590, tweens->ePosButtonClose, 0});
  AddUISprite(close, kUICollection, "buttonClose", 64, 64);
  // The area is 80 units for a 64 unit picture, so a press just beside the cross still closes.
  shop->buttonClose = AddTapArea(close, 80, 80);
  tweens->buttonClose = close->GetTransform();
  GameObject* currency = UIChild("ButtonCurrency", top->GetTransform(), {470, tweens->ePosButtonClose, 0});
  currency->GetTransform()->SetLocalPosition({-500, tweens->ePosButtonClose, 0});
  AddUISlicedSprite(UIChild("Bar", currency->GetTransform(), {0, 0, 0.1f}), kE, "bar-currency", 230, 46, 20);
  AddUISprite(UIChild("Icon", currency->GetTransform(), {-100, 0, -0.05f}), kE, "shared-currency", 40, 40);
  shop->sharedCurrency = Text("Value", currency->GetTransform(), {0, 0, -0.05f}, 24, 140, 32);
  tweens->buttonCurrency = currency->GetTransform();
}

// ---- the event currency shop -------------------------------------------------------------------

void BuildCurrencyShop(GameObject& root) {
  auto* popup = root.GetComponent<PopupController>();
  Transform* panel = OwnFrame(*popup);
  auto* shop = root.AddComponent<EventCurrencyShopPopupController>();
  auto* tweens = root.AddComponent<EventCurrencyShopPopupTweens>();
  shop->popupController = popup;
  shop->tweensController = tweens;
  tweens->spriteBackground = ScreenBackground(panel);

  GameObject* container = UIChild("Container", panel, {0, tweens->ePosContainer, 0});
  tweens->container = container->GetTransform();
  Transform* c = container->GetTransform();
  AddUISlicedSprite(UIChild("Panel", c, {0, 0, 1}), kUICollection, "popupFrame", 960, 460, 30);
  AddUISlicedSprite(UIChild("TitleBar", c, {0, 185, 0.5f}), kUICollection, "popupTitleBar", 920, 70, 20);
  Text("Title", c, {0, 185, 0}, 36, 760, 50)->SetText("ID_EVENT_SHOP");
  // A child of the container, so it travels with the panel. In the bonuses shop the cross hangs
  // outside the container and is handed to the animation separately.
  GameObject* close = UIChild("ButtonClose", c, {450, 200, -1});
  AddUISprite(close, kUICollection, "buttonClose", 60, 60);
  shop->buttonClose = AddTapArea(close, 76, 76);

  // The screen has separately numbered fields. These arrays hold the addresses of those fields, so
  // writing through entry i fills the field numbered i + 1 and one loop can build all three packs.
  // The order must be the same in every array, or a pack would show another one's price.
  const std::array<Engine::Handle<Label>*, 3> titles{&shop->labelTitle1, &shop->labelTitle2, &shop->labelTitle3};
  const std::array<Engine::Handle<Label>*, 3> costs{&shop->labelCost1, &shop->labelCost2, &shop->labelCost3};
  const std::array<Engine::Handle<Label>*, 3> quantities{&shop->labelQuantity1, &shop->labelQuantity2,
                                                         &shop->labelQuantity3};
  const std::array<Engine::Handle<Engine::UIItem>*, 3> buttons{&shop->buttonBuy1, &shop->buttonBuy2, &shop->buttonBuy3};
  const std::array<Engine::Handle<Transform>*, 3> icons{&shop->currencyIconContainer1, &shop->currencyIconContainer2,
                                                        &shop->currencyIconContainer3};
  const char* names[] = {"Pack1", "Pack2", "Pack3"};
  for (size_t i = 0; i < 3; ++i) {
    // The packs stand at x -300, 0 and 300; with cards 270 wide, 30 units remain between
    // neighbours.
    GameObject* pack = UIChild(names[i], c, {-300.0f + 300.0f * static_cast<float>(i), -30, -0.1f});
    Transform* t = pack->GetTransform();
    AddUISlicedSprite(UIChild("Card", t, {0, 0, 0.3f}), kUICollection, "popupTitleBar", 270, 300, 20);
    *titles[i] = Text("Title", t, {0, 118, -0.1f}, 22, 250, 30);
    // Stays without a picture here: the shop receives only the transform under which an icon can
    // be placed.
    GameObject* holder = UIChild("CurrencyIcon", t, {0, 40, -0.1f});
    // The event's icon is 48 units: drawn at twice that on the card.
    holder->GetTransform()->SetLocalScale({2, 2, 1});
    *icons[i] = holder->GetTransform();
    *quantities[i] = Text("Quantity", t, {0, -30, -0.1f}, 34, 240, 44, kGold);
    GameObject* buy = UIChild("ButtonBuy", t, {0, -100, -0.2f});
    AddUISlicedSprite(buy, kUICollection, "buttonSlicedBigYellow", 200, 60, 20);
    *buttons[i] = AddTapArea(buy, 200, 60);
    *costs[i] = Text("Cost", buy->GetTransform(), {0, 0, -0.1f}, 26, 180, 34);
  }
}

}  // namespace

// Both use the see-through frame, which the builders rely on: they draw their own panel, title bar
// and close button, and a titled frame would show a second set.
void RegisterEventShopTemplates() {
  RegisterPopupTemplate("VARNPopupEventCurrencyShop", SeeThroughScreenFrame(), BuildCurrencyShop);
  RegisterPopupTemplate("VARNPopupEventBonusesShop", SeeThroughScreenFrame(), BuildBonusesShop);
}

}  // namespace Quenthal
