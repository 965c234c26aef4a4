/*
 * Builds the forge popup's object tree in code and connects its controllers to the objects they
 * drive. MythicForgeScreenParts registers the bubble and strike builders and hands back
 * FinishScreen, which does the rest on a popup's root. FinishScreen passes one screen controller,
 * one tweens object, one items controller and one forging object through the Build functions,
 * which create children and store them in those objects' fields. The list comes first because it
 * creates the items controller that later steps write into. Moving parts are placed at the hidden
 * positions of MythicForgePopupTweens, and PrepareScreen runs last, once the fields are filled.
 */
#include "game/content/MythicForgeContent.h"

#include <string>

#include "app/popups/PopupController.h"
#include "app/widgets/icons/ItemIcon.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/CollectedResourcesContent.h"
#include "game/content/FrameAnimators.h"
#include "game/content/ItemIconPrefabs.h"
#include "game/content/SelfAnimatedScreen.h"
#include "game/content/UIParts.h"
#include "screens/crafting/MythicForgePopupController.h"
#include "screens/crafting/MythicForgePopupTweens.h"
#include "screens/crafting/UICollectedResources.h"
#include "screens/crafting/UIMythicForgeBubblePop.h"
#include "screens/crafting/UIMythicForgeBubblesController.h"
#include "screens/crafting/UIMythicForgeItemRequirement.h"
#include "screens/crafting/UIMythicForgePriceController.h"
#include "screens/crafting/UIMythicForgeResourceSlot.h"
#include "screens/crafting/UIMythicItemForgeTweens.h"
#include "screens/crafting/UIMythicItemsController.h"

namespace Quenthal {
namespace {

using Label = Orvandel::Localization::TextMeshOutline;
using Engine::GameObject;
using Engine::Transform;

constexpr const char* kC = kMythicForgeCollection;
constexpr const char* kBurstClip = "burst";
// The 1000 x 600 panel's anchors, and the two columns below the list.
constexpr float kPanelTop = 300, kPanelBottom = -300, kLeftX = -250, kRightX = 230;
constexpr float kListWidth = 920, kListHeight = 150;

// ---- Templates -----------------------------------------------------------------------------

GameObject* BuildBubble() {
  GameObject* root = UIChild("Container - Bubble", nullptr, {0, 0, 0});
  auto* bubble = root->AddComponent<UIMythicForgeBubblePop>();
  // The picture hangs under its own body, while the splashes hang under the root, so moving or
  // scaling tBubble does not drag the splashes along.
  GameObject* body = UIChild("Body", root->GetTransform(), {0, 0, 0});
  bubble->tBubble = body->GetTransform();
  GameObject* picture = UIChild("Bubble", body->GetTransform(), {0, 0, 0});
  Engine::Sprite* sprite = AddUISprite(picture, kC, "bubble");
  bubble->spriteBubble = sprite;
  // The clip runs once, and its event sits on index 3, the last of the four frames counted from 0.
  // If frames are added or removed, that index has to move with the end of the list. The event
  // name comes from the bubble class, so both sides use the same string.
  bubble->spriteAnimatedBubble =
      AddFrameAnimator(sprite, kC, kBurstClip, {"bubble", "bubbleBurst1", "bubbleBurst2", "bubbleBurst3"}, 12,
                       Engine::SpriteWrapMode::Once, {{3, UIMythicForgeBubblePop::EndEventName}});
  // Both splashes share these settings and differ only in name and side. They neither loop nor
  // start by themselves, so a bubble stays quiet until something plays them.
  const auto splash = [&](const char* name, float x) {
    auto* system = UIChild(name, root->GetTransform(), {x, 0, -0.05f})->AddComponent<Engine::ParticleSystem>();
    system->SetPlayOnAwake(false);
    system->SetLoop(false);
    system->SetDuration(0.4f);
    system->SetStartSpeed(80);
    system->SetStartSize(8);
    system->SetStartLifetime(0.5f);
    return system;
  };
  bubble->psSplashLeft = splash("SplashLeft", -20);
  bubble->psSplashRight = splash("SplashRight", 20);
  return root;
}

// The sparks sit on the root itself and the flash on a child. As with the bubble's splashes, the
// emitter waits to be played and runs once.
GameObject* BuildStrike() {
  GameObject* root = UIChild("ContainerParticlesHammerStrike", nullptr, {0, 0, 0});
  AddUISprite(UIChild("Flash", root->GetTransform(), {0, 0, 0}), kC, "hammerStrike", 120, 120);
  auto* sparks = root->AddComponent<Engine::ParticleSystem>();
  sparks->SetPlayOnAwake(false);
  sparks->SetLoop(false);
  sparks->SetDuration(0.5f);
  sparks->SetStartSpeed(160);
  sparks->SetStartSize(10);
  return root;
}

// ---- The screen's parts --------------------------------------------------------------------

void BuildBubbles(Transform* panel) {
  // Depth -0.2 puts the layer just in front of the backdrop at -0.1 and behind the list and the
  // views at -1. The layer is also the parent for the bubbles, so they share that depth and the
  // spawns' coordinates.
  GameObject* layer = UIChild("Bubbles", panel, {0, -60, -0.2f});
  auto* bubbles = layer->AddComponent<UIMythicForgeBubblesController>();
  bubbles->parentBubbles = layer->GetTransform();
  // The lava band along the bottom: big bubbles in the middle, small at the edges.
  struct Spawn {
    // Positions count from the layer, which is 60 below the panel's centre: y -150 here is -210 in
    // the panel, whose bottom edge is at -300.
    float x, y;
    int sizeMin, sizeMax;
  };
  const Spawn spawns[] = {{-420, -150, 0, 2}, {-330, -175, 1, 3}, {-200, -160, 2, 4}, {-80, -180, 1, 4},
                          {40, -165, 2, 4},   {160, -178, 1, 3},  {280, -160, 2, 4},  {400, -172, 0, 2},
                          {-260, -120, 0, 1}, {330, -125, 0, 1}};
  int i = 0;
  for (const Spawn& s : spawns) {
    auto* spawn = UIChild(("Spawn" + std::to_string(i++)).c_str(), layer->GetTransform(), {s.x, s.y, 0})
                      ->AddComponent<UIMythicForgeBubblePopSpawn>();
    spawn->sizeMin = s.sizeMin;
    spawn->sizeMax = s.sizeMax;
    // The name above has already advanced i, so the first spawn gets -0.01 and the tenth -0.10.
    // Each spawn has its own depth, which gives overlapping bubbles a fixed order.
    spawn->posZvalue = -0.01f * static_cast<float>(i);
    bubbles->bubblePopSpawns.emplace_back(spawn);
  }
  // Set last: Awake has run, so Start makes the bubbles.
  bubbles->bubbleOriginal = kForgeBubbleTemplate;
}

// Returns the items controller only partly connected: the anvil card, the two views, the button
// parts and the resources strip are filled in by the later steps of FinishScreen.
UIMythicItemsController* BuildList(Transform* panel, MythicForgePopupTweens& tweens) {
  GameObject* anchor = UIChild("AnchorTop", panel, {0, kPanelTop, 0});
  GameObject* list = UIChild("ContainerList", anchor->GetTransform(), {0, MythicForgePopupTweens::ListHiddenY, -1});
  tweens.containerList = list->GetTransform();
  // The background is 940 wide against the 920 of the scrolling window, so 10 shows at either end.
  AddUISlicedSprite(UIChild("Background", list->GetTransform(), {0, 0, 0.1f}), kC, "listBackground", kListWidth + 20,
                    kListHeight, 24);
  // The scroll object's origin is the window's left edge, not its middle: it stands at -460 and
  // its hit area runs from 0 to 920, ending at +460. Content at local x 0 therefore starts at the
  // left edge.
  GameObject* scroll = UIChild("Scroll", list->GetTransform(), {-kListWidth / 2, 0, 0});
  scroll->AddComponent<Engine::UIHitArea>()->FitTo(Engine::Rect{0, -kListHeight / 2, kListWidth, kListHeight});
  auto* scrollButton = scroll->AddComponent<Engine::UIItem>();
  GameObject* content = UIChild("Container", scroll->GetTransform(), {0, 0, 0});
  auto* area = scroll->AddComponent<Engine::UIScrollArea>();
  area->scrollAxes = Engine::UIScrollArea::Axes::XAxis;
  area->contentContainer = content->GetTransform();
  area->backgroundUIItem = scrollButton;
  // The visible length and the hit area's width must stay equal, so both come from kListWidth.
  area->SetVisibleAreaLength(kListWidth);

  // The controller lives on an object beside the list, not inside it, so hiding or moving the list
  // leaves the controller's own object as it is.
  auto* items = UIChild("MythicItems", panel, {0, 0, 0})->AddComponent<UIMythicItemsController>();
  items->scrollArea = area;
  items->containerMythicItemsParent = content->GetTransform();
  // The message is a child of the list rather than of the scrolled container, so it stays in place
  // whatever the scroll position.
  Label* none = LabelAt("NoMythicItemAvailable", list->GetTransform(), {0, 0, -0.2f}, 26, 800, 40);
  none->SetText("ID_FORGE_NO_ITEMS");
  none->GetGameObject()->SetActive(false);
  items->labelTextNoMythicItemAvailable = none;
  return items;
}

void BuildAnvil(Transform* panel, MythicForgePopupTweens& tweens, UIMythicItemsController& items,
                UIMythicItemForgeTweens& forging) {
  // Depth -4.5 is nearer than the dimmer's -4, which keeps the anvil lit while the rest darkens.
  // The children must respect that margin: the farthest, the shadow at 0.2, ends up at -4.3.
  GameObject* anvil = UIChild("Anvil", panel, {kLeftX, -90, -4.5f});
  Transform* a = anvil->GetTransform();
  Engine::Sprite* shadow = AddUISprite(UIChild("Shadow", a, {0, -80, 0.2f}), kC, "anvilShadow", 320, 64);
  Engine::Sprite* glow = AddUISprite(UIChild("Glow", a, {0, 90, 0.15f}), kC, "anvilGlow", 260, 260);
  glow->SetAlpha(0.7f);
  // The pairs carry 0, not the sprites' own alphas; at this point the glow's 0.7 is held only by
  // the sprite itself.
  tweens.spritesAnvilItemShadowDefaultAlpha = {{shadow, 0}, {glow, 0}};
  AddUISprite(UIChild("AnvilBody", a, {0, 0, 0}), kC, "anvil", 260, 150);
  GameObject* holder = UIChild("ItemHolder", a, {0, 130, -0.3f});
  // The scale is on the holder, so the card shown at 65 percent keeps its own local scale free.
  holder->GetTransform()->SetLocalScale({0.65f, 0.65f, 1});
  // If no card can be made, itemAnvil stays unset and the rest of the anvil is still built.
  if (GameObject* card = Engine::Templates::Instantiate(kItemIconTemplate, holder->GetTransform())) {
    card->SetLayer(kUILayer);
    card->SetActive(false);
    items.itemAnvil = card->GetComponent<ItemIcon>();
  }
  GameObject* strikes = UIChild("HammerStrikes", a, {0, 110, -1});
  forging.parentHammerStrikes = strikes->GetTransform();
  // The forging object gets the template's key, not an object, so each strike has to be
  // instantiated from the registered builder. Strikes go under a container at -1, in front of the
  // item at -0.3.
  forging.containerParticlesHammerStrikeTemplate = kForgeStrikeTemplate;

  GameObject* captionAnchor = UIChild("Caption", panel, {0, 40, -5});
  // The offsets add up with the anchor's: the caption stands at y 40 - 82 = -42 and depth -10 in
  // the panel, well in front of the dimmer.
  Label* caption = LabelAt("ItemForged", captionAnchor->GetTransform(), {0, -82, -5}, 40, 700, 56);
  caption->SetText("ID_FORGE_ITEM_FORGED");
  caption->SetColor(UIConstants::colorUIOrange);
  caption->GetGameObject()->SetActive(false);
  forging.labelTextItemForged = caption;
}

// Builds the requirement and price views, both hidden at first. The items controller and the
// forging object receive the same two views, so a change made through one is seen by the other.
void BuildViews(Transform* panel, UIMythicItemsController& items, UIMythicItemForgeTweens& forging) {
  // The requirement: the legendary item and its line.
  GameObject* requirementRoot = UIChild("Requirement", panel, {kRightX, 70, -1});
  auto* requirement = requirementRoot->AddComponent<UIMythicForgeItemRequirement>();
  Transform* r = requirementRoot->GetTransform();
  AddUISlicedSprite(UIChild("Background", r, {0, 0, 0.1f}), kC, "forgePanel", 420, 130, 20);
  LabelAt("Title", r, {0, 48, -0.1f}, 18, 380, 22)->SetText("ID_FORGE_REQUIREMENT_TITLE");
  GameObject* holder = UIChild("IconHolder", r, {-145, -8, -0.2f});
  holder->GetTransform()->SetLocalScale({0.45f, 0.45f, 1});
  // Unlike the anvil's card, this one is left active; it is hidden only because its root is
  // switched off below, and it appears together with the view.
  if (GameObject* card = Engine::Templates::Instantiate(kItemIconTemplate, holder->GetTransform())) {
    card->SetLayer(kUILayer);
    requirement->itemIcon = card->GetComponent<ItemIcon>();
  }
  Label* desc = LabelAt("Description", r, {45, -10, -0.2f}, 17, 290, 80, true);
  requirement->labelDesc = desc;
  requirementRoot->SetActive(false);

  // The price: nine resources and the diamonds.
  GameObject* priceRoot = UIChild("Price", panel, {kRightX, -110, -1});
  auto* price = priceRoot->AddComponent<UIMythicForgePriceController>();
  Transform* p = priceRoot->GetTransform();
  AddUISlicedSprite(UIChild("Background", p, {0, 0, 0.1f}), kC, "forgePanel", 420, 170, 20);
  LabelAt("Title", p, {0, 66, -0.1f}, 18, 380, 22)->SetText("ID_FORGE_PRICE");
  for (int i = 0; i < 9; ++i) {
    // Centres nine slots on the panel: i = 0 gives -180, i = 4 gives 0 and i = 8 gives 180. With
    // frames 42 wide the row ends at 201, inside the background's edge at 210. A different slot
    // count needs a different middle index than 4.
    const float x = (static_cast<float>(i) - 4) * 45;
    GameObject* slotRoot = UIChild("Resource", p, {x, 18, -0.2f});
    auto* slot = slotRoot->AddComponent<UIMythicForgeResourceSlot>();
    AddUISprite(UIChild("Frame", slotRoot->GetTransform(), {0, 0, 0.05f}), kC, "resourceSlot", 42, 42);
    // Every slot starts with the same picture; the slot keeps the sprite, so the picture can be
    // changed without touching the frame.
    slot->spriteResource = AddUISprite(UIChild("Icon", slotRoot->GetTransform(), {0, 0, 0}), kC, "resourceBeastFur",
                                       34, 34);
    slot->labelQuantity = LabelAt("Quantity", slotRoot->GetTransform(), {0, -30, -0.1f}, 15, 44, 18);
    // The slot objects all share one name, so their order in this list, left to right, is what
    // tells them apart.
    price->resourcesSlots.emplace_back(slot);
  }
  AddUISprite(UIChild("Diamond", p, {-40, -50, -0.2f}), kC, "iconCurrencyGems", 36, 36);
  Label* cost = LabelAt("DiamondsCost", p, {30, -50, -0.2f}, 24, 120, 30);
  // Left alignment fixes where the number begins, so a longer price grows to the right, away from
  // the diamond. The diamond's right edge is at -40 + 18 = -22, and the text starts at -12.
  if (Engine::TextMesh* mesh = cost->TextMesh()) {
    mesh->SetAnchor(Engine::TextAnchor::MiddleLeft);
    mesh->SetAlignment(Engine::TextAlignment::Left);
  }
  ::Engine::SetLocalX(cost->GetTransform(), -12);
  price->labelDiamondsCost = cost;
  priceRoot->SetActive(false);

  items.mythicForgeItemRequirement = requirement;
  items.mythicForgePriceController = price;
  forging.mythicForgeItemRequirement = requirement;
  forging.mythicForgePriceController = price;
}

void BuildForgeButton(Transform* panel, MythicForgePopupTweens& tweens, UIMythicItemsController& items) {
  GameObject* anchor = UIChild("AnchorBottom", panel, {kLeftX, kPanelBottom, 0});
  // Depth -4.6 puts the button in front of the anvil, whose shadow reaches down to where the
  // button stands once shown.
  GameObject* button = UIChild("ButtonForge", anchor->GetTransform(), {0, MythicForgePopupTweens::ForgeButtonHiddenY, -4.6f});
  tweens.buttonForge = button->GetTransform();
  // Counted from the anchor on the panel's bottom edge: -300 + 100 gives y -200 in the panel.
  tweens.ePosButtonForge = 100;
  Transform* b = button->GetTransform();
  // The confirmation pad rises behind the button.
  auto* pad = AddUISlicedSprite(UIChild("Pad", b, {0, UIMythicItemsController::PadDownY, 0.2f}), kC, "forgePad", 200,
                                96, 20);
  // The line lies between the pad at 0.2 and the button's face at 0. At y 42 its centre is above
  // the face, whose top edge is at 28, so it can be read there.
  Label* confirm = LabelAt("Confirmation", b, {0, 42, 0.15f}, 15, 190, 20);
  confirm->SetText("ID_FORGE_CONFIRM");
  items.spriteButtonCreateBackgroundPad = pad;
  items.labelTextCreateConfirmation = confirm;
  items.spriteButtonForgeBackground = AddUISlicedSprite(UIChild("Background", b, {0, 0, 0}), kC,
                                                        "buttonSlicedBigGreen", 180, 56, 12);
  Label* caption = LabelAt("Label", b, {0, 0, -0.1f}, 24, 160, 34);
  caption->SetText("ID_FORGE_BUTTON");
  items.labelButtonForge = caption;
  // Starts fully transparent. Its depth is between the face and the caption at -0.1, so the
  // caption stays readable when the mask is made visible.
  auto* mask = AddUISlicedSprite(UIChild("Mask", b, {0, 0, -0.01f}), kC, "forgeMask", 180, 56, 12);
  mask->SetColor(Engine::Color::white().WithAlpha(0));
  items.spriteButtonCreateMask = mask;
  items.buttonForge = AddTapArea(button, 180, 56);
  // The casts give the braced list a single element type, which the loop needs to deduce it. These
  // three are switched off one by one, so turning the button itself back on leaves them hidden
  // until each is turned on.
  for (Engine::Component* part : {static_cast<Engine::Component*>(pad), static_cast<Engine::Component*>(confirm),
                                  static_cast<Engine::Component*>(mask)})
    part->GetGameObject()->SetActive(false);
  button->SetActive(false);
}

// The button stays active from the start. Its background, icon and label go to the tweens as
// separate parts, so each can be animated by itself.
void BuildResourcesButton(Transform* panel, MythicForgePopupController& screen, MythicForgePopupTweens& tweens) {
  GameObject* button = UIChild("ButtonCollectedResources", panel, {468, -140, -1});
  tweens.spriteResourcesBackground = AddUISprite(UIChild("Background", button->GetTransform(), {0, 0, 0}), kC,
                                                 "resourcesButton", 64, 64);
  tweens.spriteResourcesIcon = AddUISprite(UIChild("Icon", button->GetTransform(), {0, 4, -0.1f}), kC,
                                           "resourcesBag", 46, 46);
  Label* label = LabelAt("Label", button->GetTransform(), {0, -42, -0.1f}, 14, 90, 18);
  label->SetText("ID_COLLECTED_RESOURCES");
  tweens.labelResources = label;
  // The tap area reaches 3 beyond the 64 wide picture on each side but ends at y -35, above the
  // centre of the label at -42.
  screen.buttonCollectedResources = AddTapArea(button, 70, 70);
}

// The mask is parented to the root rather than the panel and starts at MaskHiddenX. The helper's
// two particle systems are handed over in order, A first.
void BuildMask(Transform* root, MythicForgePopupTweens& tweens) {
  const ScreenMask mask = BuildScreenMask(root, MythicForgePopupTweens::MaskHiddenX, kC, "forgeScreenMask");
  tweens.containerScreenMask = mask.mask->GetTransform();
  tweens.particlesMaskA = mask.particles[0];
  tweens.particlesMaskB = mask.particles[1];
}

void FinishScreen(GameObject& root) {
  // The bindings follow the order of the returned members, so a change there must be matched here.
  // The member pointer tells the helper which tweens field takes the controller.
  const auto [screen, tweens, popup, panel] = LinkScreenPair(root, &MythicForgePopupTweens::controller);
  // The list takes the title bar's place.
  for (const char* part : {"TitleBar", "Title"})
    if (Transform* t = panel->Find(part)) t->GetGameObject()->SetActive(false);

  AddUISprite(UIChild("ForgeBackground", panel, {0, -20, -0.1f}), kC, "forgeBackground", 960, 540);
  BuildBubbles(panel);
  UIMythicItemsController* items = BuildList(panel, *tweens);
  auto* forging = UIChild("ForgeAnimation", panel, {0, 0, 0})->AddComponent<UIMythicItemForgeTweens>();
  // The links run both ways between items and forging, and between items and the screen, so each
  // pair has to be set on both sides.
  items->mythicForgePopupController = screen;
  items->mythicItemForgeTweens = forging;
  forging->mythicItemsController = items;
  screen->mythicItemsController = items;

  // The dimmer over everything but the anvil, the strikes and the caption.
  GameObject* dimmer = UIChild("Dimmer", root.GetTransform(), {0, 0, -4});
  // The sheet is 1400 by 760, parented to the root so that panel movement does not shift it. It
  // begins black, fully transparent and inactive, so raising its alpha alone does not show it.
  auto* dim = AddUISlicedSprite(dimmer, "UI", "popupOverlay", 1400, 760);
  dim->SetColor(Engine::Color::black().WithAlpha(0));
  dimmer->SetActive(false);
  forging->spriteDimmer = dim;

  BuildAnvil(panel, *tweens, *items, *forging);
  BuildViews(panel, *items, *forging);
  BuildForgeButton(panel, *tweens, *items);
  BuildResourcesButton(panel, *screen, *tweens);
  CollectedResourcesLook look;
  look.collection = kC;
  look.frameSprite = "resourceSlot";
  look.backgroundSprite = "forgePanel";
  look.slotY = 4;
  look.iconY = 4;
  look.location = UICollectedResources::Location::MythicForge;
  // Depth -3 places the strip in front of the views at -1 but behind the dimmer at -4. The screen
  // and the items controller share this one strip.
  UICollectedResources* resources = AttachCollectedResourcesPanel(panel, {0, -262, -3}, look);
  screen->collectedResources = resources;
  items->collectedResources = resources;

  // The frame's close button is the screen's: it closes through the screen's exit, not the popup's.
  GameObject* top = UIChild("AnchorClose", panel, {0, kPanelTop, 0});
  // When the frame has no close button to give, the screen and the tweens are both left without
  // one. Otherwise the screen gets the item for its taps and the tweens get its transform, whose
  // position counts from the panel's top edge.
  if (Engine::UIItem* close = TakeFrameCloseButton(popup)) {
    close->GetTransform()->SetParent(top->GetTransform(), false);
    close->GetTransform()->SetLocalPosition({470, MythicForgePopupTweens::CloseHiddenY, -2});
    screen->buttonClose = close;
    tweens->buttonClose = close->GetTransform();
  }
  BuildMask(root.GetTransform(), *tweens);
  tweens->PrepareScreen();
}

}  // namespace

// The two keys are the ones that the bubbles controller and the forging object hold by name, so
// they have to be registered before a finished screen looks them up. The screen itself is built
// only when the returned function is run on a root.
PopupFinish MythicForgeScreenParts() {
  Engine::Templates::Register(kForgeBubbleTemplate, &BuildBubble);
  Engine::Templates::Register(kForgeStrikeTemplate, &BuildStrike);
  return &FinishScreen;
}

}  // namespace Quenthal
