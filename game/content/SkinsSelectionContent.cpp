/*
 * Builds the object trees of the skin selection screen and the random skin popup, plus the row
 * template both lists name, and hands the parts to the controllers, tweens and carousel that drive
 * them. Each of the two popup builders expects a root that already carries a PopupController with
 * its Content. It adds the controller disabled, fills the fields, runs the tweens' prepare call
 * and enables the controller last. The skin list and the options are built inside the callback
 * given to BuildHeroCarousel, since they fill fields of the carousel it passes in. The lists hold
 * the row by template name, so RegisterSkinRowTemplate has to run before a row is made from it.
 */
#include "game/content/SkinsSelectionContent.h"

#include "app/popups/PopupController.h"
#include "app/widgets/icons/UIClassAvatarSetter.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/HeroCarouselContent.h"
#include "game/content/HeroSelectionContent.h"
#include "game/content/InventoryContent.h"
#include "game/content/MotionAnchors.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/heroes/BuyRandomSkinPopupController.h"
#include "screens/heroes/SkinsSelectionPopupController.h"
#include "screens/heroes/UICharactersSelector.h"
#include "screens/heroes/UISkinButton.h"
#include "screens/heroes/UISkinGroup.h"

namespace Quenthal {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Label = Orvandel::Localization::TextMeshOutline;

// The two picture collections used throughout: kS for the skins' own pictures, kH for the button
// backgrounds and currency icons shared with the hero carousel.
constexpr const char* kS = "Skins";
constexpr const char* kH = kHeroCarouselCollection;
// The screen is laid out on 1280 x 720 around its centre.
constexpr float kLeftEdge = -640, kRightEdge = 640, kBottomY = -360, kSidesY = -40;
// A row in list units; the list is drawn larger than its units.
constexpr float kRowWidth = 220, kRowHeight = 32, kListScale = 1.5f, kListVisible = 300;
// Width of the options panel. The labels on it take this width less 30 or 40, so their text keeps
// a margin on both sides.
constexpr float kSideWidth = 320;
// The list stands a little right of its side's centre, clear of the screen's edge,
// and low enough that its panel starts under the hero tabs' names.
constexpr float kListX = 22, kListDrop = 50;
// Two of these buttons stand at x -77 and 77, so they span -149.5 to 149.5 with 9 units between
// them, inside the 320 wide panel. A wider button needs new positions in BuildOptions.
constexpr float kBuyWidth = 145, kBuyHeight = 70;
constexpr float kBuyIconSize = 34, kBuyIconGap = 4;

// Makes a white, dark-outlined label; callers recolour it afterwards where they need to. A height
// of 0 means one line and becomes 1.4 times the pixel size, so 26 pixels give a box 36.4 high.
// Pass a real height together with wrap, or the wrapped text gets the room of a single line.
Label* Text(const char* name, Transform* parent, Engine::Vector3 at, int pixels, float width, float height = 0,
            bool wrap = false) {
  Label* label = AddUILabel(UIChild(name, parent, at), pixels, width, height > 0 ? height : pixels * 1.4f, wrap);
  label->SetColor(Color::white());
  label->SetOutlineColor(Color::FromBytes(42, 30, 83, 255));
  return label;
}

// Builds one row without a parent and leaves it inactive; nothing here switches it on again. The
// row component holds pointers to the parts, while the parts themselves belong to the tree under
// the root.
GameObject* BuildRow() {
  GameObject* root = UIChild("SkinRow", nullptr, {0, 0, 0});
  root->SetActive(false);
  Transform* t = root->GetTransform();
  auto* row = root->AddComponent<UISkinButton>();
  row->spriteBgInside = AddUISprite(UIChild("SpriteBgInside", t, {0, 0, 0.2f}), kS, "skinRowInside", kRowWidth, kRowHeight);
  row->spriteBgFrame = AddUISprite(UIChild("SpriteBgFrame", t, {0, 0, 0.15f}), kS, "skinRowFrame", kRowWidth, kRowHeight);
  GameObject* portrait = UIChild("Avatar", t, {-92, 0, 0.1f});
  Engine::Sprite* avatar = AddUISprite(portrait, UIClassAvatarSetter::PortraitCollection, "HumanWarrior_mini_00");
  auto* setter = portrait->AddComponent<UIClassAvatarSetter>();
  setter->spriteAvatar = avatar;
  // Repeats the position the portrait was created at a few lines up, so the two change together.
  setter->avatarPos = {-92, 0, 0.1f};
  setter->avatarScale = {0.28f, 0.28f, 1};
  setter->useMiniAvatar = true;
  row->avatarSetter = setter;
  row->labelSkinName = Text("LabelSkinName", t, {6, 0, 0.05f}, 15, 140);
  // Shares the row's middle with the skin name, and neither label is switched off here. The two
  // texts overlap, so the row has to show one at a time.
  Label* undiscovered = Text("LabelTextUndiscoveredRace", t, {0, 0, 0.05f}, 15, kRowWidth - 20);
  undiscovered->SetText("ID_SKIN_UNDISCOVERED");
  undiscovered->SetColor(Color::FromBytes(150, 120, 160, 255));
  row->labelTextUndiscoveredRace = undiscovered;
  // Lock and in-use mark share one spot at the row's right end. The wider of them reaches x 94 +
  // 11 = 105, still inside the row's half width of 110.
  GameObject* statuses = UIChild("ContainerStatuses", t, {94, 0, 0.05f});
  row->containerStatuses = statuses;
  row->spriteLock = AddUISprite(UIChild("SpriteLock", statuses->GetTransform(), {0, 0, 0}), kS, "skinRowLock", 18, 21);
  row->spriteSelectedIndicator =
      AddUISprite(UIChild("SpriteSelectedIndicator", statuses->GetTransform(), {0, 0, 0}), kS, "skinRowInUse", 22, 22);
  // The tap area sits on the root and covers the full row, so a tap on the portrait or a status
  // mark counts as a tap on the row.
  row->buttonSkin = AddTapArea(root, kRowWidth, kRowHeight);
  return root;
}

// The list with its separator and bubble, in the left side.
UISkinGroup* BuildSkinList(Transform* side, SkinsSelectionPopupController& screen, UICharactersSelector* carousel) {
  // The panel is sized in screen units, outside the list's scale: 220 * 1.5 + 24 = 354 wide and
  // 300 * 1.5 + 30 = 480 high, a rim of 12 at the sides and 15 above and below.
  AddUISlicedSprite(UIChild("SpriteBackground", side, {kListX, 0, 0.4f}), kUICollection, "popupFrame",
                    kRowWidth * kListScale + 24, kListVisible * kListScale + 30, 24);
  // The list's origin is its top edge, 225 above the side's centre, because the rows run downwards
  // from y 0 into negative y.
  GameObject* list = UIChild("SkinGroup", side, {kListX, kListVisible * kListScale / 2, 0});
  list->GetTransform()->SetLocalScale({kListScale, kListScale, 1});
  Transform* l = list->GetTransform();
  auto* group = list->AddComponent<UISkinGroup>();
  group->skinsSelectionPopupController = &screen;
  group->charactersSelector = carousel;
  group->containerSkinTemplate = kSkinRowTemplate;
  GameObject* scroll = UIChild("Scroll", l, {0, 0, 0});
  // Given in list units, x from -110 to 110 and y from -300 to 0. The parent's scale of 1.5 turns
  // that into 330 x 450 on the screen, so don't multiply by kListScale here.
  scroll->AddComponent<Engine::UIHitArea>()->FitTo(Engine::Rect{-kRowWidth / 2, -kListVisible, kRowWidth, kListVisible});
  auto* background = scroll->AddComponent<Engine::UIItem>();
  // The rows stand in front of the scroll's own hit area, so a tap reaches them.
  GameObject* content = UIChild("ContainerSkinsParent", scroll->GetTransform(), {0, 0, -0.1f});
  auto* area = scroll->AddComponent<Engine::UIScrollArea>();
  area->contentContainer = content->GetTransform();
  area->backgroundUIItem = background;
  // Must equal the height of the hit area above, or the scrolled length and the touchable part of
  // the list drift apart.
  area->SetVisibleAreaLength(kListVisible);
  group->scrollArea = area;
  group->containerSkinsParent = content->GetTransform();
  // Starts switched off and outside the content container, so it is not one of the rows' siblings
  // when the list is first filled.
  GameObject* separator = UIChild("ContainerSkinSeparatorStoryMode", scroll->GetTransform(), {0, 0, 0});
  AddUISprite(separator, kS, "skinSeparator", kRowWidth, 16);
  separator->SetActive(false);
  group->containerSkinSeparatorStoryMode = separator->GetTransform();
  // A smaller z is nearer the viewer. At -7 the bubble lies in front of the rows, which start at
  // -0.1, and its own parts step forward from the frame to the text.
  GameObject* tooltip = UIChild("ContainerTooltipSkin", scroll->GetTransform(), {0, 0, -7});
  Transform* tt = tooltip->GetTransform();
  group->spriteTooltipSkinBgFrame = AddUISprite(UIChild("SpriteFrame", tt, {0, 0, 0}), kS, "skinTooltipFrame", 240, 90);
  group->spriteTooltipSkinBgInside =
      AddUISprite(UIChild("SpriteInside", tt, {0, 0, -0.05f}), kS, "skinTooltipInside", 228, 78);
  group->spriteTooltipSkinArrow = AddUISprite(UIChild("SpriteArrow", tt, {-127, 0, -0.05f}), kS, "skinTooltipArrow", 18, 24);
  group->labelTooltipSkinDesc = Text("LabelTooltipSkinDesc", tt, {0, 0, -0.1f}, 15, 210, 70, true);
  tooltip->SetActive(false);
  group->containerTooltipSkin = tt;
  // Called once the bubble's pictures, label and container are all assigned; keep it after them
  // when adding parts.
  group->TooltipSkinInfoPrepare();
  return group;
}

// Builds the button for one currency and returns the handles the carousel drives it by. The
// objects belong to the parent's tree, not to the returned struct. The button comes back inactive,
// and so do its pad, mask, confirmation and sale group, so each has to be switched on in its own
// right.
UICharactersSelector::SkinBuyButton BuyButton(const char* name, Transform* parent, float x, const char* background,
                                              const char* currencyIcon) {
  UICharactersSelector::SkinBuyButton parts;
  GameObject* button = UIChild(name, parent, {x, 0, 0});
  Transform* b = button->GetTransform();
  // The pad lies behind the button face, z 0.3 against 0.2, and carries the confirmation text as
  // its child, so moving the pad moves the text with it.
  parts.spritePad = AddUISprite(UIChild("SpritePad", b, {0, UICharactersSelector::PadNormalY, 0.3f}), kS, "skinBuyPad",
                                kBuyWidth - 10, 50);
  Label* confirm = Text("LabelConfirmation", parts.spritePad->GetTransform(), {0, 13, -0.05f}, 18, kBuyWidth - 30);
  confirm->SetText("ID_CONFIRM");
  parts.labelConfirmation = confirm;
  AddUISprite(UIChild("SpriteBackground", b, {0, 0, 0.2f}), kH, background, kBuyWidth, kBuyHeight);
  // At z 0.01 the mask covers the button's face but stays behind the price and its icon, which lie
  // at 0.
  parts.spriteMask = AddUISprite(UIChild("SpriteMask", b, {0, 0, 0.01f}), kS, "skinBuyMask", kBuyWidth, kBuyHeight);
  GameObject* main = UIChild("ContainerMain", b, {0, UICharactersSelector::SkinPriceGroupNormalY, 0});
  parts.containerMain = main;
  // The price sits right by half the icon, and the icon just left of its
  // text, so the pair stays centred and apart for every length of price.
  Transform* pair = UIChild("PricePair", main->GetTransform(), {kBuyIconSize / 2, 0, 0})->GetTransform();
  Engine::Sprite* icon =
      AddUISprite(UIChild("SpriteCurrency", pair, {-42, 0, 0}), kH, currencyIcon, kBuyIconSize, kBuyIconSize);
  parts.labelPrice = Text("LabelPrice", pair, {0, 0, 0}, 26, 90);
  auto* beside = parts.labelPrice->GetGameObject()->AddComponent<UIObjectPositionToTextMesh>();
  // The positioner reads the plain TextMesh on the label's object, not the localized label that
  // parts.labelPrice points to.
  beside->label = parts.labelPrice->GetGameObject()->GetComponent<Engine::TextMesh>();
  beside->tSprite = icon->GetTransform();
  beside->selectedSide = UIObjectPositionToTextMesh::IconSide::Left;
  // Half the icon plus the gap, 17 + 4 = 21, counted from the text's edge to the icon's centre. A
  // price 60 wide then spans -13 to 47 and its icon -51 to -17, so the pair stays within 2 units
  // of the button's centre.
  beside->offsetValue = kBuyIconSize / 2 + kBuyIconGap;
  parts.iconBesidePrice = beside;
  GameObject* sale = UIChild("ContainerSaleInfo", b, {0, -24, 0});
  parts.containerSaleInfo = sale;
  Label* old = Text("LabelOldPrice", sale->GetTransform(), {14, 0, 0}, 16, 80);
  old->SetColor(Color::FromBytes(255, 200, 200, 255));
  parts.labelOldPrice = old;
  // The strike line borrows the separator picture, squeezed to 60 x 6, and lies slightly in front
  // of the old price so that it crosses the digits.
  AddUISprite(UIChild("SpriteStrike", sale->GetTransform(), {14, 0, -0.02f}), kS, "skinSeparator", 60, 6);
  sale->SetActive(false);
  parts.button = AddTapArea(button, kBuyWidth, kBuyHeight);
  for (const auto& hidden : {parts.spritePad, parts.spriteMask}) hidden->GetGameObject()->SetActive(false);
  // Switched off separately from the pad it hangs on, so showing the confirmation takes two steps:
  // the pad, then the text.
  confirm->GetGameObject()->SetActive(false);
  button->SetActive(false);
  return parts;
}

// The options under the previewed hero: the carousel's Skins-side parts.
void BuildOptions(UICharactersSelector& carousel, Transform* side, Transform* selectParent) {
  // The panel reaches from y -190 to 190. The notes and buy buttons fill its upper part, and the
  // random skin button ends at -160.
  AddUISlicedSprite(UIChild("SpriteBackground", side, {0, 0, 0.4f}), kUICollection, "popupFrame", kSideWidth, 380, 24);
  Label* limited = Text("LabelLimitedLaunchPrice", side, {0, 160, 0}, 22, kSideWidth - 30);
  limited->SetText("ID_SKIN_LIMITED_PRICE");
  limited->SetColor(Color::FromBytes(255, 208, 83, 255));
  // This label and the sale end below are not in the list of hidden labels further down, so both
  // are still active when this function returns.
  carousel.labelLimitedLaunchPrice = limited;
  Label* saleEnd = Text("LabelSaleEnd", side, {0, 132, 0}, 18, kSideWidth - 30);
  saleEnd->SetText("ID_SKIN_SALE_ENDS");
  carousel.labelSaleEnd = saleEnd;

  Transform* buys = UIChild("ContainerBuy", side, {0, 20, 0})->GetTransform();
  // The resting height comes from the carousel's own constant, as in BuyButton, so layout and
  // carousel share one value. Replacing it with a number here would break that link.
  Label* method = Text("LabelUnlockMethod", buys, {0, UICharactersSelector::UnlockMethodNormalY, -0.1f}, 22, kSideWidth - 30);
  method->SetText("ID_SKIN_UNLOCK_WITH");
  carousel.labelUnlockMethod = method;
  carousel.skinDiamonds = BuyButton("ButtonSkinDiamonds", buys, -77, "buttonSlicedBigGreen", "iconCurrencyDiamond");
  carousel.skinRubies = BuyButton("ButtonSkinRubies", buys, 77, "buttonSlicedBigYellow", "iconCurrencyRubies");

  // The locked note, the parts count and the event progress share the area around y 40 and
  // overlap; the parts caption and the event explanation even have the same position. They are
  // alternatives, so all of them start hidden.
  Label* locked = Text("LabelHeroLocked", side, {0, 40, 0}, 22, kSideWidth - 40, 70, true);
  locked->SetText("ID_SKIN_HERO_LOCKED");
  carousel.labelHeroLocked = locked;
  Label* partsCaption = Text("LabelSkinPartsCaption", side, {0, 62, 0}, 22, kSideWidth - 40);
  partsCaption->SetText("ID_SKIN_PARTS");
  carousel.labelSkinPartsCaption = partsCaption;
  Label* partsCount = Text("LabelSkinPartsCount", side, {0, 24, 0}, 32, kSideWidth - 40);
  partsCount->SetColor(Color::FromBytes(197, 141, 245, 255));
  carousel.labelSkinPartsCount = partsCount;
  carousel.labelEventExplanation = Text("LabelEventExplanation", side, {0, 62, 0}, 20, kSideWidth - 40, 60, true);
  Label* progress = Text("LabelEventProgress", side, {0, 8, 0}, 30, kSideWidth - 40);
  progress->SetColor(Color::FromBytes(129, 224, 76, 255));
  carousel.labelEventProgress = progress;
  // A braced list needs one element type, hence the Get() on the explanation, which was stored
  // straight into the carousel's field and is a handle there, not a plain Label pointer.
  for (Label* hidden : {locked, partsCaption, partsCount, carousel.labelEventExplanation.Get(), progress, method})
    hidden->GetGameObject()->SetActive(false);

  GameObject* random = UIChild("ButtonRandomSkin", side, {0, -120, 0});
  Transform* r = random->GetTransform();
  AddUISprite(UIChild("SpriteBackground", r, {0, 0, 0.2f}), kH, "buttonSlicedBigYellow", 250, 80);
  AddUISprite(UIChild("SpriteDice", r, {-92, 0, 0.1f}), kS, "skinRandomDice", 44, 44);
  Text("LabelRandom", r, {18, 15, 0}, 20, 170)->SetText("ID_SKIN_RANDOM");
  AddUISprite(UIChild("SpriteRubies", r, {-10, -16, 0}), kH, "iconCurrencyRubies", 26, 26);
  carousel.labelRandomSkinPrice = Text("LabelRandomSkinPrice", r, {28, -16, 0}, 22, 70);
  // At z -0.2 this mask lies in front of the texts and icons too, unlike the buy buttons' mask, so
  // switching it on covers the whole button.
  Engine::Sprite* mask = AddUISprite(UIChild("SpriteMask", r, {0, 0, -0.2f}), kS, "skinRandomMask", 250, 80);
  mask->GetGameObject()->SetActive(false);
  carousel.spriteRandomSkinMask = mask;
  carousel.buttonRandomSkin = AddTapArea(random, 250, 80);

  // Hangs from the holder at the screen's bottom, not from the options panel, so the tweens can
  // move it apart from the right side.
  GameObject* select = UIChild("ButtonSelectSkin", selectParent, {0, 0, 0});
  Transform* s = select->GetTransform();
  carousel.spriteSelectSkinBackground =
      AddUISprite(UIChild("SpriteBackground", s, {0, 0, 0.2f}), kH, "buttonSlicedBigYellow", 220, 80);
  Label* label = Text("LabelSelectSkin", s, {0, 0, 0}, 30, 190);
  label->SetText("ID_SELECT");
  carousel.labelSelectSkin = label;
  carousel.buttonSelectSkin = AddTapArea(select, 220, 80);
  select->SetActive(false);
}

}  // namespace

// Registers the builder function under the template's name, not a finished row.
void RegisterSkinRowTemplate() { Engine::Templates::Register(kSkinRowTemplate, &BuildRow); }

PopupFrameSpec SkinsSelectionFrame() { return SeeThroughScreenFrame(); }

void BuildSkinsSelectionPopup(GameObject& root) {
  auto* popup = root.GetComponent<PopupController>();
  Transform* panel = popup->Content->GetTransform();
  OpenOverHub(*popup);

  auto* screen = root.AddComponent<SkinsSelectionPopupController>();
  // It binds its close button as it is enabled, once it is in place.
  screen->SetEnabled(false);
  // Screen and tweens point at each other, and the tweens must exist before the layout below,
  // which reads its resting offsets from them.
  auto* tweens = root.AddComponent<SkinsSelectionPopupTweens>();
  screen->popupController = popup;
  screen->tweensController = tweens;
  tweens->skinsSelectionPopupController = screen;

  // One close button for two users: the screen takes the item for its taps, the tweens take its
  // transform for the motion.
  Engine::UIItem* close = BuildCornerClose(panel, SkinsSelectionPopupTweens::ButtonCloseX, tweens->ePosButtonClose);
  screen->buttonClose = close;
  tweens->buttonClose = close->GetTransform();

  // Each moving part is split in two: an anchor fixed at the screen's edge and a child that holds
  // the tweens' offset. The tweens get the child, so their offsets count from the edge. The left
  // anchor lies at y -40 - 50 = -90.
  Transform* leftAnchor = MotionAnchor("AnchorLeftSide", panel, {kLeftEdge, kSidesY - kListDrop, -1});
  Transform* left = UIChild("ContainerLeft", leftAnchor, {tweens->ePosContainerLeft, 0, 0})->GetTransform();
  tweens->containerLeft = left;
  Transform* rightAnchor = MotionAnchor("AnchorRightSide", panel, {kRightEdge, kSidesY, -1});
  Transform* right = UIChild("ContainerRight", rightAnchor, {tweens->ePosContainerRight, 0, 0})->GetTransform();
  tweens->containerRight = right;
  // Here the offset runs along y, up from the bottom edge, where the two sides use x.
  Transform* selectAnchor = MotionAnchor("AnchorButtonSelectSkin", panel, {0, kBottomY, -1});
  Transform* selectHolder = UIChild("SelectSkinHolder", selectAnchor, {0, tweens->ePosButtonSelect, 0})->GetTransform();
  tweens->buttonSelect = selectHolder;

  UISkinGroup* group = nullptr;
  // The callback captures this function's locals by reference, so BuildHeroCarousel has to run it
  // before returning and must not keep it for later.
  UICharactersSelector* carousel =
      BuildHeroCarousel(*panel, CharactersLocation::Skins, [&](UICharactersSelector& c) {
        c.skinsSelectionController = screen;
        // The hero selection's own buttons and statistics have no place here.
        Transform* t = c.GetTransform();
        // Each child is looked up by name and skipped if the carousel has none of that name; a
        // renamed anchor would leave its part showing.
        if (Transform* select = t->Find(kSelectAnchor)) select->GetGameObject()->SetActive(false);
        if (Transform* buy = t->Find(kBuyAnchor)) buy->GetGameObject()->SetActive(false);
        if (Transform* statistics = t->Find("Statistics")) statistics->GetGameObject()->SetActive(false);
        // The list receives the carousel, then the carousel the list, so each can reach the other.
        // Both links are in place before BuildOptions runs.
        group = BuildSkinList(left, *screen, &c);
        c.skinGroup = group;
        BuildOptions(c, right, selectHolder);
      });
  screen->charactersSelector = carousel;
  // Without a carousel the name label stays unset, yet the rest of the screen is still prepared
  // and enabled.
  if (carousel) {
    screen->labelCharacterName = carousel->labelHeroName;
    if (Transform* name = carousel->GetTransform()->Find(kHeroNameAnchor)) tweens->labelCharacterName = name->Find("HeroName");
  }
  // Needs the containers, close button and name assigned above. Enabling the screen follows it, so
  // the controller starts on a prepared layout.
  tweens->PrepareScreen();
  screen->SetEnabled(true);
}

PopupFrameSpec RandomSkinFrame() { return SkinsSelectionFrame(); }

// Builds the popup on a panel of its own inside the frame, whose looks are hidden. The parts hang
// from ContainerPanel, so the tweens move the lot through that one transform.
void BuildRandomSkinPopup(GameObject& root) {
  auto* popup = root.GetComponent<PopupController>();
  auto* controller = root.AddComponent<BuyRandomSkinPopupController>();
  controller->SetEnabled(false);
  auto* tweens = root.AddComponent<BuyRandomSkinPopupTweens>();
  controller->popupController = popup;
  controller->tweensController = tweens;
  tweens->buyRandomSkinPopupController = controller;
  // The panel and the dimming are this popup's own animation.
  popup->OverlayShowAlpha = 0;
  tweens->overlay = popup->Overlay;
  Transform* frame = popup->Content->GetTransform();
  HideFrameLooks(*popup);
  Transform* panel = UIChild("ContainerPanel", frame, {0, 16.32f, -1})->GetTransform();
  tweens->container = panel;
  AddUISlicedSprite(UIChild("SpriteBackground", panel, {0, 0, 0.3f}), kUICollection, "popupFrame", 560, 580, 24);
  Label* heading = Text("LabelTitle", panel, {0, 250, -0.5f}, 34, 480);
  heading->SetText("ID_RANDOM_SKIN");
  heading->SetColor(Color::FromBytes(255, 208, 83, 255));
  controller->containerSkinTemplate = kSkinRowTemplate;

  Text("LabelInfo", panel, {0, 190, -0.5f}, 22, 480)->SetText("ID_RANDOM_SKIN_INFO");
  // Height of the list in list units; drawn at 1.5 it covers 330, from y 170 down to -160. The buy
  // button's top edge is at -180, so a larger value soon runs into it.
  constexpr float visible = 220;
  GameObject* list = UIChild("SkinList", panel, {0, 170, -0.5f});
  list->GetTransform()->SetLocalScale({kListScale, kListScale, 1});
  GameObject* scroll = UIChild("Scroll", list->GetTransform(), {0, 0, 0});
  scroll->AddComponent<Engine::UIHitArea>()->FitTo(Engine::Rect{-kRowWidth / 2, -visible, kRowWidth, visible});
  auto* background = scroll->AddComponent<Engine::UIItem>();
  GameObject* content = UIChild("ContainerSkinsParent", scroll->GetTransform(), {0, 0, 0});
  auto* area = scroll->AddComponent<Engine::UIScrollArea>();
  area->contentContainer = content->GetTransform();
  area->backgroundUIItem = background;
  area->SetVisibleAreaLength(visible);
  controller->scrollArea = area;
  controller->containerSkinsParent = content->GetTransform();

  GameObject* buy = UIChild("ButtonBuy", panel, {0, -220, -0.5f});
  Transform* b = buy->GetTransform();
  AddUISprite(UIChild("SpriteBackground", b, {0, 0, 0.2f}), kH, "buttonSlicedBigYellow", 230, 80);
  Text("LabelBuy", b, {-40, 0, 0}, 28, 110)->SetText("ID_BUY");
  // The icon has a fixed place here, with no positioner beside the price, so a longer price does
  // not push it aside.
  AddUISprite(UIChild("SpriteRubies", b, {30, 0, 0}), kH, "iconCurrencyRubies", 34, 34);
  controller->priceLabel = Text("LabelPrice", b, {72, 0, 0}, 28, 60);
  controller->buttonBuy = AddTapArea(buy, 230, 80);
  tweens->PreparePopup();
  controller->SetEnabled(true);
}

}  // namespace Quenthal
