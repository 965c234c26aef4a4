/*
 * Turns ready popup frames into the heroic challenge's screens. Each Finish function receives the
 * root of a frame, adds the screen's controller and animation to it, hangs the widgets under the
 * frame's content panel and stores them in the controller's fields. All but the terms screen begin
 * with LinkEventScreen, which does the wiring they share and hands back the pieces as
 * EventScreenParts. PrepareScreen closes every Finish function, once the panel, the heights and
 * the widgets are in place. RegisterEventScreenTemplates ties each function to its frame under a
 * template name. Nothing is remembered here between calls: all state lives in the objects that are
 * built.
 */
#include "game/content/EventScreensContent.h"

#include <string>

#include "app/popups/PopupController.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/EventMapContent.h"
#include "game/content/PartyFormationContent.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/events/EventCharacterSelectPopupController.h"
#include "screens/events/EventCharacterStatsPopupController.h"
#include "screens/events/EventCharacterUpgradePopupController.h"
#include "screens/events/EventInfoPopupController.h"
#include "screens/events/EventStartPopupController.h"
#include "screens/events/EventSummaryPopupController.h"
#include "screens/events/Event_PerkController.h"
#include "screens/events/Event_StatsView.h"

namespace Quenthal {

namespace {

using Engine::GameObject;
using Engine::Transform;
using Label = Orvandel::Localization::TextMeshOutline;

constexpr const char* kE = kEventMapCollection;
constexpr const char* kIcons = "Icons";
constexpr Engine::Color kCream{1, 0.953f, 0.831f, 1};

// The controller and its animation, the panel the animation moves, the
// dimming overlay, and the frame's close button taken over by the screen.
template <class Screen, class Tweens>
struct EventScreenParts {
  Screen* screen = nullptr;
  Tweens* tweens = nullptr;
  // Null when the root carries no PopupController; the panel is then the root's own transform, and
  // the title and body steps of the summary are skipped.
  PopupController* popup = nullptr;
  Transform* panel = nullptr;
  // May be null, so it is tested before use, both in CloseByButton and in the upgrade screen.
  Engine::UIItem* close = nullptr;
};

// hiddenY is the height at which the panel waits before it moves in, in the same space as its
// resting height. Larger y is higher up, so 520 lets a panel come down from above and -600 lets it
// rise from below.
template <class Screen, class Tweens>
EventScreenParts<Screen, Tweens> LinkEventScreen(GameObject& root, float hiddenY,
                                                 EventScreenTweens::CounterPlace counter, bool growsInPlace) {
  // Has to come first: the lines below fetch the screen and follow its tweensController without a
  // null test, so both components must already be on the root.
  ScreenPair<Screen, Tweens>()(root);
  EventScreenParts<Screen, Tweens> parts;
  parts.screen = root.GetComponent<Screen>();
  parts.tweens = parts.screen->tweensController.Get();
  parts.popup = root.GetComponent<PopupController>();
  parts.screen->popupController = parts.popup;
  parts.panel = parts.popup && parts.popup->Content ? parts.popup->Content->GetTransform() : root.GetTransform();
  parts.close = HandMotionToScreen(parts.popup);
  Tweens& tweens = *parts.tweens;
  tweens.container = parts.panel;
  tweens.sPosContainer = hiddenY;
  // The resting height is read from where the frame has put the panel. Moving the panel before
  // this call would make the animation end at the shifted height.
  tweens.ePosContainer = parts.panel->LocalPosition().y;
  tweens.spriteBackground = parts.popup ? parts.popup->Overlay : Engine::Handle<Engine::Sprite>{};
  tweens.counterPlace = counter;
  tweens.growsInPlace = growsInPlace;
  return parts;
}

// The frame's close button closes as the back key does.
template <class Screen>
void CloseByButton(Engine::UIItem* close, Screen* screen) {
  // Without a close button nothing is hooked up, and the screen needs no special case for such a
  // frame.
  if (close) close->OnClick.Add(Engine::Delegate<void()>::Bind(screen, &Screen::InitiateHidePopup));
}

// The label is returned so that a caller can go on styling it, as the start screen does when it
// gives the caption of its mask the disabled colour. The default height suits a single line.
Label* KeyLabel(const char* name, Transform* parent, Engine::Vector3 at, const char* key, int pixels, float width,
                float height = 40) {
  Label* label = LabelAt(name, parent, at, pixels, width, height);
  label->SetText(key);
  return label;
}

// A big yellow button with a label.
Engine::UIItem* BigButton(const char* name, Transform* parent, Engine::Vector3 at, const char* key, float width,
                          Label** labelOut = nullptr, Engine::SlicedSprite** backgroundOut = nullptr) {
  // The height is fixed at 64 for both the picture and the tap area, so that what is seen and what
  // can be pressed are the same rectangle. Only the width varies.
  GameObject* button = UIChild(name, parent, at);
  Engine::SlicedSprite* background = AddUISlicedSprite(button, kUICollection, "buttonSlicedBigYellow", width, 64, 20);
  Engine::UIItem* tap = AddTapArea(button, width, 64);
  // The smaller z is nearer to the viewer: -0.1 brings the caption in front of its button. The
  // text gets 30 units less than the button, so a 260 wide button leaves 230 and the rounded ends
  // stay free.
  Label* label = KeyLabel("Label", button->GetTransform(), {0, 2, -0.1f}, key, 28, width - 30, 50);
  // The out parameters may be left null. They serve a screen that restyles the button later, as
  // the hero selection does with its label and background.
  if (labelOut) *labelOut = label;
  if (backgroundOut) *backgroundOut = background;
  return tap;
}

// A round button of the event map with its icon and a caption under it.
Engine::UIItem* RoundButton(const char* name, Transform* parent, Engine::Vector3 at, const char* icon,
                            const char* key) {
  GameObject* button = UIChild(name, parent, at);
  AddUISprite(button, kE, "button-round", 96, 96);
  AddUISprite(UIChild("Icon", button->GetTransform(), {0, 0, -0.1f}), kE, icon, 56, 56);
  KeyLabel("Label", button->GetTransform(), {0, -64, -0.1f}, key, 22, 160, 30);
  // The area reaches 48 units from the centre, half of 96, so the caption at -64 lies below it and
  // does not enlarge the button.
  return AddTapArea(button, 96, 96);
}

// ---- the start screen ----------------------------------------------------------------------------------

void FinishStart(GameObject& root) {
  using Screen = EventStartPopupController;
  // A positive hidden height: the panel starts 520 up and comes down to the place the frame gave
  // it.
  auto parts = LinkEventScreen<Screen, EventStartPopupTweens>(root, 520, EventScreenTweens::CounterPlace::Untouched,
                                                              false);
  Screen& screen = *parts.screen;
  CloseByButton(parts.close, parts.screen);
  Transform* p = parts.panel;
  AddUISprite(UIChild("Banner", p, {0, 120, -0.5f}), kE, "panel-title", 640, 110);
  Label* description = LabelAt("Description", p, {0, 120, -0.6f}, 24, 560, 80, true);
  description->SetText("ID_EVENT_START_DESCRIPTION");
  description->SetColor(kCream);
  GameObject* timer = UIChild("Timer", p, {0, 30, -0.5f});
  AddUISprite(UIChild("Clock", timer->GetTransform(), {-190, 0, 0}), kE, "icon-target", 40, 40);
  screen.startInLabel = LabelAt("StartInLabel", timer->GetTransform(), {0, 0, -0.1f}, 28, 340, 40);
  screen.buttonStore = RoundButton("ButtonStore", p, {-300, -110, -0.5f}, "icon-bonuses", "ID_EVENT_BONUSES");
  screen.buttonRanking = RoundButton("ButtonRanking", p, {300, -110, -0.5f}, "icon-ranking", "ID_RANKINGS");
  screen.buttonStart = BigButton("ButtonStart", p, {0, -190, -0.5f}, "ID_EVENT_START", 260);
  // The mask lies over the start button and takes its taps while the event
  // does not run.
  GameObject* mask = UIChild("MaskPlayButton", p, {0, -190, -1.5f});
  AddUISlicedSprite(mask, kUICollection, "buttonSlicedBigBW", 260, 64, 20);
  // The same 260 by 64 as the button beneath, so that no rim of the button stays open to taps. At
  // z -1.5 the mask is also in front of the button's caption, which ends up at -0.6.
  AddTapArea(mask, 260, 64);
  KeyLabel("Label", mask->GetTransform(), {0, 2, -0.1f}, "ID_WAITING", 28, 230, 50)
      ->SetColor(UIConstants::colorUILabelDisabled);
  screen.maskPlayButton = mask;
  parts.tweens->PrepareScreen();
}

// ---- the terms -----------------------------------------------------------------------------------------

void FinishInfo(GameObject& root) {
  // Linked by hand instead of through LinkEventScreen: this animation is given a controller and an
  // overlay, but no hidden height, counter place or growth flag.
  ScreenPair<EventInfoPopupController, EventInfoPopupTweens>()(root);
  auto* screen = root.GetComponent<EventInfoPopupController>();
  auto* tweens = screen->tweensController.Get();
  // Needed by this screen: content, overlay, title and body are read from it below without a null
  // test, so the frame must carry a PopupController.
  auto* popup = root.GetComponent<PopupController>();
  screen->popupController = popup;
  tweens->controller = screen;
  Engine::UIItem* close = HandMotionToScreen(popup);
  if (close)
    close->OnClick.Add(Engine::Delegate<void()>([self = Engine::Handle<EventInfoPopupController>(screen)] {
      // The handle is resolved at the moment of the click, so a click that arrives after the
      // screen is gone does nothing.
      if (EventInfoPopupController* s = self.Get()) s->InitiateHidePopup();
    }));
  Transform* panel = popup->Content ? popup->Content->GetTransform() : root.GetTransform();
  tweens->container = panel;
  tweens->ePosContainer = panel->LocalPosition().y;
  tweens->overlay = popup->Overlay;
  screen->titleLabel = popup->Title;
  // The terms go into the frame's own body label instead of a new one. A frame without a body
  // simply shows no text.
  if (auto* body = popup->Body.Get()) body->SetText("ID_EVENT_TERMS_TEXT");
  tweens->PrepareScreen();
}

// ---- the hero selection --------------------------------------------------------------------------------

void FinishSelect(GameObject& root) {
  using Screen = EventCharacterSelectPopupController;
  auto parts =
      LinkEventScreen<Screen, EventCharacterSelectPopupTweens>(root, 520, EventScreenTweens::CounterPlace::Untouched,
                                                               false);
  Screen& screen = *parts.screen;
  CloseByButton(parts.close, parts.screen);
  screen.partyController = AttachPartyFormationRow(parts.panel, kPickerPartyRowAt);
  KeyLabel("Hint", parts.panel, {0, 170, -1}, "ID_EVENT_CHOOSE_HERO_HINT", 24, 760, 40);
  // BigButton hands its parts out through plain pointers, so these locals receive them before they
  // are stored in the screen.
  Label* label = nullptr;
  Engine::SlicedSprite* background = nullptr;
  screen.buttonSelect = BigButton("ButtonSelect", parts.panel, {0, -215, -1}, "ID_SELECT", 220, &label, &background);
  screen.labelButtonSelect = label;
  screen.spriteButtonSelectBg = background;
  // Kept below the assignments, so that the button, its label and its background are all known to
  // the screen when it sets the button's look.
  screen.SetFightButton();
  parts.tweens->PrepareScreen();
}

// ---- the hero statistics -------------------------------------------------------------------------------

void FinishStats(GameObject& root) {
  using Screen = EventCharacterStatsPopupController;
  // Waits below its resting place, at -520, while the start and selection screens wait above
  // theirs. It also asks for growth in place.
  auto parts =
      LinkEventScreen<Screen, EventCharacterStatsPopupTweens>(root, -520, EventScreenTweens::CounterPlace::Untouched,
                                                              true);
  CloseByButton(parts.close, parts.screen);
  Transform* p = parts.panel;
  // The view sits on a child of the panel, so its labels move with the panel, and their positions
  // count from the panel's centre.
  auto* view = UIChild("StatsView", p, {0, 0, -0.5f})->AddComponent<Event_StatsView>();
  Transform* v = view->GetTransform();
  view->baseDmg = LeftLabel("BaseDmg", v, {-400, 175, 0}, 24, 380, 32);
  view->baseMaxHP = LeftLabel("BaseMaxHP", v, {-400, 140, 0}, 24, 380, 32);
  view->currentDmg = LeftLabel("CurrentDmg", v, {20, 175, 0}, 24, 380, 32);
  view->currentMaxHP = LeftLabel("CurrentMaxHP", v, {20, 140, 0}, 24, 380, 32);
  // Binds a row's object name to the two fields of the view it fills. With pointers to members,
  // one loop can build all the rows instead of repeating the same lines for each pair of fields.
  struct RowSlot {
    const char* name;
    Engine::Handle<Label> Event_StatsView::*label;
    Engine::Handle<Engine::Sprite> Event_StatsView::*icon;
  };
  // The order decides the place on the screen: the first six entries fill the left column from the
  // top, the others the right one. Moving an entry moves its row, but it still fills the same
  // fields.
  const RowSlot rows[] = {
      {"Damage", &Event_StatsView::perkPercent_Damage, &Event_StatsView::perkPercent_Damage_Icon},
      {"HP", &Event_StatsView::perkPercent_HP, &Event_StatsView::perkPercent_HP_Icon},
      {"Perk1", &Event_StatsView::perkPercent_Perk1, &Event_StatsView::perkPercent_Perk1_Icon},
      {"Perk2", &Event_StatsView::perkPercent_Perk2, &Event_StatsView::perkPercent_Perk2_Icon},
      {"Perk3", &Event_StatsView::perkPercent_Perk3, &Event_StatsView::perkPercent_Perk3_Icon},
      {"Perk4", &Event_StatsView::perkPercent_Perk4, &Event_StatsView::perkPercent_Perk4_Icon},
      {"Perk5", &Event_StatsView::perkPercent_Perk5, &Event_StatsView::perkPercent_Perk5_Icon},
      {"Perk6", &Event_StatsView::perkPercent_Perk6, &Event_StatsView::perkPercent_Perk6_Icon},
      {"Multishot", &Event_StatsView::perkPercent_Multishot, &Event_StatsView::perkPercent_Multishot_Icon},
      {"Enchantment1", &Event_StatsView::perkPercent_Enchantment1, &Event_StatsView::perkPercent_Enchantment1_Icon},
      {"Enchantment2", &Event_StatsView::perkPercent_Enchantment2, &Event_StatsView::perkPercent_Enchantment2_Icon},
  };
  // Stops the build when the view's row count and this table drift apart; otherwise a row of the
  // view could be left with no label and no icon.
  static_assert(std::size(rows) == Event_StatsView::Rows, "one slot per row of the view");
  for (size_t i = 0; i < std::size(rows); ++i) {
    // Entry 7, "Perk6", goes to the right column at x 20; 7 % 6 is 1, so its y is 85 - 50 = 35.
    // The lowest row is entry 5, at 85 - 250 = -165.
    const float x = i < 6 ? -400.0f : 20.0f;
    const float y = 85.0f - 50.0f * static_cast<float>(i % 6);
    GameObject* row = UIChild(rows[i].name, v, {x, y, 0});
    // Each row is built with the same damage picture; the handle stored in the view is what allows
    // another one to be set for its perk.
    view->*rows[i].icon = AddUISprite(UIChild("Icon", row->GetTransform(), {20, 0, 0}), kIcons,
                                      "iconBaseStatisticDamage", 40, 40);
    view->*rows[i].label = LeftLabel("Label", row->GetTransform(), {50, 0, 0}, 22, 330, 32);
  }
  parts.screen->statsView = view;
  parts.tweens->PrepareScreen();
}

// ---- the hero upgrade ----------------------------------------------------------------------------------

// One perk control: icon, name, the value now and after the next level (or
// the maximum), and the price button with its confirmation.
Event_PerkController* PerkRow(Transform* parent, const std::string& name, Engine::Vector3 at, EnumPerkType type) {
  // Three things hang directly on the row and stay put: the background, the centre pivot and the
  // cancel area. The icon, texts and price button hang under AnimPivot, so moving or scaling that
  // one transform carries them all together.
  GameObject* row = UIChild(name.c_str(), parent, at);
  auto* perk = row->AddComponent<Event_PerkController>();
  perk->perkType = type;
  Transform* r = row->GetTransform();
  GameObject* background = UIChild("Background", r, {0, 0, 0.1f});
  perk->spriteBackground = AddUISlicedSprite(background, kUICollection, "popupFrame", 410, 70, 12);
  perk->background = background;
  // Starts hidden. The controller holds the object as well as its sprite, so it can switch the
  // whole background on and off.
  background->SetActive(false);
  GameObject* pivot = UIChild("AnimPivot", r, {0, 0, 0});
  perk->animPivot = pivot->GetTransform();
  // Has the same place and scale as AnimPivot, so going from one to the other shifts nothing. In
  // the bonuses shop the pivot of that name lies elsewhere and is enlarged.
  perk->centerPivot = UIChild("CenterPivot", r, {0, 0, 0})->GetTransform();
  Transform* a = pivot->GetTransform();
  perk->perkIcon = AddUISprite(UIChild("Icon", a, {-180, 0, -0.1f}), kIcons, "iconBaseStatisticDamage", 44, 44);
  perk->NameLabel = LeftLabel("Name", a, {-150, 12, -0.1f}, 20, 190, 26);
  GameObject* diff = UIChild("Diff", a, {-150, -14, -0.1f});
  perk->currentValue = LeftLabel("Current", diff->GetTransform(), {0, 0, 0}, 20, 80, 24);
  AddUISprite(UIChild("Arrow", diff->GetTransform(), {95, 0, 0}), kE, "arrow-green", 20, 16);
  perk->newValue = LeftLabel("New", diff->GetTransform(), {110, 0, 0}, 20, 80, 24);
  perk->diffValueContainer = diff;
  // Stands on the same spot as "Diff", at (-150, -14). The two are alternatives, so one has to be
  // hidden whenever the other shows; a new row starts with the value pair.
  GameObject* max = UIChild("Max", a, {-150, -14, -0.1f});
  perk->maxValue = LeftLabel("Value", max->GetTransform(), {0, 0, 0}, 20, 180, 24);
  perk->maxValueContainer = max;
  max->SetActive(false);
  GameObject* button = UIChild("ButtonUpgrade", a, {135, 0, -0.2f});
  AddUISlicedSprite(button, kUICollection, "buttonSlicedBigYellow", 120, 52, 16);
  perk->upgradeButton = AddTapArea(button, 120, 52);
  GameObject* price = UIChild("Price", button->GetTransform(), {0, 0, -0.1f});
  perk->priceLabel = LabelAt("Label", price->GetTransform(), {12, 2, 0}, 22, 70, 30);
  Engine::Sprite* currency = AddUISprite(UIChild("Currency", price->GetTransform(), {-30, 0, -0.1f}), kE,
                                         "shared-currency", 26, 26);
  perk->currencyIcon = currency;
  perk->priceUIObjectPositionToTextMesh = IconBeside(currency->GetTransform(), perk->priceLabel.Get(), 6);
  perk->priceObject = price;
  // Shares its place with the price and therefore starts hidden, or both captions would be drawn
  // over each other.
  GameObject* confirm = UIChild("Confirm", button->GetTransform(), {0, 0, -0.1f});
  KeyLabel("Label", confirm->GetTransform(), {0, 2, 0}, "ID_CONFIRM", 20, 100, 30);
  perk->confirmObject = confirm;
  confirm->SetActive(false);
  // At -0.3 it covers the price and the confirmation, which are at -0.1. It has a tap area of its
  // own and is left active, so until it is switched off the button is greyed and presses end on
  // the mask.
  GameObject* mask = UIChild("Mask", button->GetTransform(), {0, 0, -0.3f});
  AddUISlicedSprite(mask, kUICollection, "buttonSlicedBigBW", 120, 52, 16)->SetAlpha(0.8f);
  AddTapArea(mask, 120, 52);
  perk->buttonMask = mask;
  // Covers the whole 410 by 70 row but lies behind the upgrade button: 0.05 against -0.2. A press
  // on the button therefore reaches the button, and one elsewhere on the row reaches this area.
  GameObject* cancel = UIChild("Cancel", r, {0, 0, 0.05f});
  perk->cancelButton = AddTapArea(cancel, 410, 70);
  return perk;
}

// Rows are created first, then the reset button, and InitPerks runs when both are stored in the
// screen.
void FinishUpgrade(GameObject& root) {
  using Screen = EventCharacterUpgradePopupController;
  auto parts =
      LinkEventScreen<Screen, EventCharacterUpgradePopupTweens>(root, -600, EventScreenTweens::CounterPlace::Front,
                                                                false);
  Screen& screen = *parts.screen;
  Transform* p = parts.panel;
  // The close button rides an anchor at the panel's top and drops in after it.
  if (parts.close) {
    GameObject* anchor = UIChild("AnchorClose", p, {0, 280, 0});
    Transform* close = parts.close->GetTransform();
    // Reparenting must come before the position is set: the numbers in the next line count from
    // the anchor, and under the old parent they would mean another spot. The height is the
    // animation's start value, so the button begins out of its final place.
    close->SetParent(anchor->GetTransform(), false);
    close->SetLocalPosition({420, parts.tweens->sPosButtonClose, -3});
    // The button is given to the screen itself here, with no call to CloseByButton. If the frame
    // has no close button, this field and the animation's one stay unset.
    screen.buttonClose = parts.close;
    parts.tweens->buttonClose = close;
  }
  // The index is the row number and follows the order of the statistics screen: damage, health,
  // six perks, multishot, two enchantments. The six perk rows, 2 to 7, carry Count instead of a
  // type of their own, so they can be told apart only by their index.
  const EnumPerkType types[] = {EnumPerkType::Damage, EnumPerkType::HP,        EnumPerkType::Count,
                                EnumPerkType::Count,  EnumPerkType::Count,     EnumPerkType::Count,
                                EnumPerkType::Count,  EnumPerkType::Count,     EnumPerkType::Multishot,
                                EnumPerkType::RandomEnchantment, EnumPerkType::RandomEnchantment};
  GameObject* perks = UIChild("Perks", p, {0, 0, -0.5f});
  for (size_t i = 0; i < std::size(types); ++i) {
    // Six rows on the left and five on the right. Row 8, the multishot, gets x 215 and, with 8 % 6
    // = 2, y 170 - 144 = 26.
    const float x = i < 6 ? -215.0f : 215.0f;
    const float y = 170.0f - 72.0f * static_cast<float>(i % 6);
    // Appended in the order of the table, so perksControllers[i] is the row named "Perk" plus i
    // and has types[i]. Code that goes by index relies on this.
    screen.perksControllers.emplace_back(
        PerkRow(perks->GetTransform(), "Perk" + std::to_string(i), {x, y, 0}, types[i]));
  }
  // Takes the free twelfth cell of the grid: an index of 11 would give x 215 and y 170 - 360 =
  // -190. One more perk row would land on top of it.
  GameObject* reset = UIChild("ResetContainer", p, {215, -190, -0.5f});
  screen.buttonResetContainer = reset;
  GameObject* button = UIChild("ButtonReset", reset->GetTransform(), {0, 0, 0});
  AddUISlicedSprite(button, kUICollection, "buttonSlicedBigBlue", 300, 60, 20);
  screen.buttonReset = AddTapArea(button, 300, 60);
  KeyLabel("Label", button->GetTransform(), {-75, 2, -0.1f}, "ID_RESET", 24, 120, 40);
  // The price and its diamond share a holder: the diamond is placed beside the centred price.
  GameObject* priceHolder = UIChild("Price", button->GetTransform(), {60, 0, -0.1f});
  Label* price = LabelAt("Label", priceHolder->GetTransform(), {12, 2, 0}, 24, 90, 36);
  screen.buttonResetPrice = price;
  Engine::Sprite* diamond =
      AddUISprite(UIChild("Diamond", priceHolder->GetTransform(), {-30, 0, -0.1f}), kE, "diamond-currency", 30, 30);
  screen.priceUIObjectPositionToTextMesh = IconBeside(diamond->GetTransform(), price, 6);
  GameObject* mask = UIChild("ButtonResetMask", reset->GetTransform(), {0, 0, -0.5f});
  AddUISlicedSprite(mask, kUICollection, "buttonSlicedBigBW", 300, 60, 20)->SetAlpha(0.7f);
  // Covers the button, but the press must still reach it: too few diamonds
  // opens the no-diamonds popup.
  screen.buttonResetMask = mask;
  // Must follow the loop above, because the screen can only set up rows that are already in
  // perksControllers.
  screen.InitPerks();
  parts.tweens->PrepareScreen();
}

// ---- the node summary ----------------------------------------------------------------------------------

void FinishSummary(GameObject& root) {
  using Screen = EventSummaryPopupController;
  auto parts =
      LinkEventScreen<Screen, EventSummaryPopupTweens>(root, -600, EventScreenTweens::CounterPlace::Back, true);
  Screen& screen = *parts.screen;
  CloseByButton(parts.close, parts.screen);
  Transform* p = parts.panel;
  // Title and body belong to the popup, so both are left out when there is none. The body is
  // switched off because the description has a label of its own, placed lower to leave room for
  // the badge and the level.
  if (parts.popup) {
    screen.titleLabel = parts.popup->Title;
    if (auto* body = parts.popup->Body.Get()) body->GetGameObject()->SetActive(false);
  }
  GameObject* badge = UIChild("Badge", p, {0, 95, -0.5f});
  screen.wingsSprite = AddUISprite(badge, kE, "button-small-wings", 200, 120);
  screen.modeIcon = AddUISprite(UIChild("ModeIcon", badge->GetTransform(), {0, 0, -0.1f}), kE, "normal-fight-icon",
                                64, 64);
  GameObject* level = UIChild("Level", p, {0, 30, -0.5f});
  KeyLabel("Caption", level->GetTransform(), {-40, 0, 0}, "ID_EVENT_LEVEL", 24, 120, 32);
  screen.levelLabel = LabelAt("LevelLabel", level->GetTransform(), {40, 0, 0}, 26, 80, 32);
  Label* description = LabelAt("DescriptionLabel", p, {0, -25, -0.5f}, 22, 600, 60, true);
  screen.descriptionLabel = description;

  // Holds all that belongs to a node still to be fought. The reward container has the same origin
  // and its button the same place, (0, -160), so the two are meant to be shown in turn.
  GameObject* fight = UIChild("FightContainer", p, {0, 0, -0.5f});
  GameObject* reward = UIChild("RewardLine", fight->GetTransform(), {0, -85, 0});
  KeyLabel("Caption", reward->GetTransform(), {-90, 0, 0}, "ID_REWARDS", 22, 140, 30);
  screen.rewardValueLabel = LabelAt("RewardValueLabel", reward->GetTransform(), {20, 0, 0}, 24, 100, 30);
  // Only an empty transform at the end of the reward line; no currency picture is put into it
  // here.
  screen.currencyContainer = UIChild("Currency", reward->GetTransform(), {90, 0, -0.1f})->GetTransform();
  screen.buttonFight = BigButton("ButtonFight", fight->GetTransform(), {0, -160, 0}, "ID_PVP_FIGHT", 220);
  screen.fightContainer = fight;

  GameObject* claim = UIChild("RewardContainer", p, {0, 0, -0.5f});
  screen.buttonClaim = BigButton("ButtonClaim", claim->GetTransform(), {0, -160, 0}, "ID_CLAIM", 220);
  screen.rewardContainer = claim;
  // The popup is built in its fight state. With both containers active, the two buttons would lie
  // on each other and compete for the same taps.
  claim->SetActive(false);
  parts.tweens->PrepareScreen();
}

}  // namespace

// The last argument is true for the two frames whose Finish functions use the popup's body, the
// terms and the summary. The other four fill the panel with widgets of their own. A change of a
// frame's size also calls for a look at its function, since the widget positions there are fixed
// numbers.
void RegisterEventScreenTemplates() {
  RegisterPopupTemplate("VARNPopupEventStart", TitledPanel("ID_EVENT", 900, 560, false), &FinishStart);
  RegisterPopupTemplate("VARNPopupEventInfo", TitledPanel("ID_EVENT_INFO", 700, 440, true), &FinishInfo);
  RegisterPopupTemplate("VARNPopupEventCharacterSelect", TitledPanel("ID_CHOOSE_YOUR_HEROES", 900, 560, false),
                        &FinishSelect);
  RegisterPopupTemplate("VARNPopupEventCharacterStats", TitledPanel("ID_HERO_STATISTICS", 900, 560, false),
                        &FinishStats);
  RegisterPopupTemplate("VARNPopupEventCharacterUpgrade", TitledPanel("ID_HERO_UPGRADE", 900, 560, false),
                        &FinishUpgrade);
  RegisterPopupTemplate("SummaryPopup", TitledPanel("ID_EVENT_MEDIUM_FIGHT", 700, 440, true), &FinishSummary);
}

}  // namespace Quenthal
