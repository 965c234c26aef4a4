/*
 * Assembles the VIP badge, the benefits screen and two tile templates as trees of named objects,
 * and writes their parts into the fields of the components that run them. The badge is built once
 * and handed back on later calls. The slot and offer builders are registered under names that the
 * screen's controller also receives, and the screen itself is filled in by a callback that gets
 * the popup's root. There the controller mostly takes tap items and slot parents and the tweens
 * object takes the pictures, with some parts held by both. A smaller z lies nearer the viewer, so
 * the small z offsets decide what covers what.
 */
#include "game/content/VipContent.h"

#include <string>

#include "app/popups/PopupController.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIProgressBar.h"
#include "game/content/UIParts.h"
#include "screens/engagement/vip/UIVipBenefitSlot.h"
#include "screens/engagement/vip/UIVipPointsOffer.h"
#include "screens/engagement/vip/UIVipPointsSource.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "screens/engagement/vip/VipBenefitsPopupController.h"
#include "screens/engagement/vip/VipBenefitsPopupTweens.h"

namespace Quenthal {
namespace {

using Label = Orvandel::Localization::TextMeshOutline;
using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

// Each picture name below is paired with this collection, the general icons iconRuby and
// iconCurrencyDiamond included, so those have to be present in it too.
constexpr const char* kV = kVipCollection;
// In front of every popup, behind the idle overlay.
constexpr float kBadgeDepth = -200;
// Half of a 1280 by 720 layout, used here for the dock's position.
constexpr float kUIHalfWidth = 640;
// VARNManagers.h declares the same name in the enclosing namespace; including that header here
// would make the unqualified use in kDockY ambiguous.
constexpr float kUIHalfHeight = 360;
// Applied twice: as the scale of the badge's Parts object, and by hand to the tap area, which
// hangs outside Parts. A change here reaches both.
constexpr float kBadgePartsScale = 0.6f;
// Docked, the badge shares the top bar's row with the counters: the dock
// shows it at two thirds of its size, so that from its left wing to its
// bar's end it fits the corner left of the skip tokens' counter, and stands
// where the badge's place under it lands in that corner, in the counters' row.
constexpr float kDockScale = 2.0f / 3, kDockX = -kUIHalfWidth - 52, kDockY = kUIHalfHeight - 13;

// Serves as the outline of ordinary labels and, reversed, as the fill of the level numbers on the
// coins.
const Color kOutline = Color::FromBytes(42, 24, 50, 255);
const Color kCream = Color::FromBytes(255, 243, 212, 255);
const Color kGold = Color::FromBytes(255, 224, 34, 255);

// Sets the fill and the shared dark outline but no text, so a label made directly with this stays
// without text until its owner writes one. A caller that passes kOutline as the fill must change
// the outline afterwards, or glyph and outline have the same colour.
Label* Text(const char* name, Transform* parent, Vector3 at, int pixels, float width, float height,
            Color colour = kCream, bool wrap = false) {
  Label* label = LabelAt(name, parent, at, pixels, width, height, wrap);
  label->SetColor(colour);
  label->SetOutlineColor(kOutline);
  return label;
}

// Hands the label a localization key in place of finished wording; used where the wording is known
// when the object is built.
Label* Keyed(const char* name, Transform* parent, Vector3 at, int pixels, float width, float height, const char* key,
             Color colour = kCream, bool wrap = false) {
  Label* label = Text(name, parent, at, pixels, width, height, colour, wrap);
  label->SetText(key);
  return label;
}

// Leaves the system stopped and emptied, so nothing is emitted until the owner plays it. The
// looping effects of the offer tile and the screen's emblem are made without this helper for that
// reason.
Engine::ParticleSystem* Sparks(const char* name, Transform* parent, Vector3 at, Color colour) {
  auto* ps = UIChild(name, parent, at)->AddComponent<Engine::ParticleSystem>();
  ps->SetPlayOnAwake(false);
  ps->SetStartColor(colour);
  ps->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  return ps;
}

// Four wing sprites, pair 1 at the bottom; the right ones are mirrored.
void Wings(Transform* parent, bool right, Engine::Handle<Engine::Sprite> (&wings)[4], float spread) {
  // Heights and sideways steps are both multiples of spread, so one number resizes the whole wing.
  // With spread 100, the right side's fourth sprite lands at x 100 * (0.55 + 0.3) = 85 and y 48,
  // and its first at x 55 and y -33. Each higher sprite is also 0.01 further back, so the lower
  // one overlaps it.
  const float ys[4] = {-0.33f, -0.05f, 0.22f, 0.48f};
  for (int i = 0; i < 4; ++i) {
    const std::string name = std::string(right ? "WingR" : "WingL") + std::to_string(i + 1);
    const float x = (right ? 1.0f : -1.0f) * spread * (0.55f + 0.1f * static_cast<float>(i));
    Engine::Sprite* wing = AddUISprite(UIChild(name.c_str(), parent, {x, ys[i] * spread, 0.01f * static_cast<float>(i)}),
                                       kV, "vipWing" + std::to_string(i + 1));
    // Both sides share the same four pictures, so the flip is what makes the right wing.
    wing->SetFlipX(right);
    wings[i] = wing;
  }
}

// A fill sprite grown from its left end by its bar.
Engine::UIProgressBar* Bar(GameObject* object, Transform* parent, float left, float width, float height,
                           Engine::SlicedSprite** thumb) {
  // Here left is the fill's left edge, not its centre, because of the anchor set below: left 70
  // with width 300 covers 70 to 370.
  Engine::SlicedSprite* fill = AddUISlicedSprite(UIChild("Thumb", parent, {left, 0, -0.1f}), kV, "vipBarThumb", width,
                                                 height, 10);
  // Without the left anchor a change of width would spread to both sides of the position instead
  // of moving the right end alone.
  fill->SetAnchor(Engine::SpriteAnchor::MiddleLeft);
  auto* bar = object->AddComponent<Engine::UIProgressBar>();
  bar->slicedSpriteBar = fill;
  // The width that stands for a full bar; it has to equal the width the fill was made with, or a
  // full bar would miss the end of its track.
  bar->slicedFullWidth = width;
  *thumb = fill;
  return bar;
}

// ---- The badge -----------------------------------------------------------------------------

void BuildBadgeParts(UIVipProgressMini& b, Transform* root) {
  // Its picture is see-through: at full alpha it dims the screen, it does not black it out.
  Engine::SlicedSprite* dimmer =
      AddUISlicedSprite(UIChild("Dimmer", root, {0, 0, 2}), kV, "vipBadgeDimmer", 4000, 4000);
  // Starts fully transparent and, below, switched off, so showing it takes both activating the
  // object and raising its alpha. With the root at z -200 it lies at -198, behind the badge's
  // group at -201.
  dimmer->SetColor(Color::black().WithAlpha(0));
  b.spriteDimmer = dimmer;
  dimmer->GetGameObject()->SetActive(false);
  // The shop docks the badge in the top bar's left corner: it slides down
  // from above the screen's top edge into the counters' row.
  b.containerAnchorLeft = UIChild("AnchorLeft", root, {kDockX, kDockY, 0})->GetTransform();
  // The dock comes out at x -692 and y 347, that is 52 beyond the left edge and 13 below the top
  // one. Together with the scale on Parts, a docked piece is drawn at 0.6 * 2/3 = 0.4, so the
  // 120-unit coin measures 48. The z scale stays 1, which keeps the depth steps between layers
  // unchanged.
  b.containerAnchorLeft->SetLocalScale({kDockScale, kDockScale, 1});

  // Parts and the tap area both hang under this group, so moving it carries picture and touch
  // together, while the dimmer, the dock anchor and the fallback point stay where they are under
  // the root.
  Transform* group = UIChild("ContainerVipProgress", root, {0, 0, -1})->GetTransform();
  b.containerVipProgress = group;
  // The parts are drawn at the sizes the badge's motion names; the badge
  // shows them at this scale so that, docked, it keeps to the shop's edge.
  Transform* parts = UIChild("Parts", group, {0, 0, 0})->GetTransform();
  parts->SetLocalScale({kBadgePartsScale, kBadgePartsScale, 1});

  // The bar runs right from just inside the emblem; docked, it and the hint
  // under it end short of the skip tokens' icon, which stands out left of
  // its counter.
  Transform* bar = UIChild("ContainerProgressBar", parts, {-62, 0, 0.2f})->GetTransform();
  // Its depth of 0.2 puts the bar behind the emblem's container at -0.2, so the coin hides the
  // bar's left end.
  b.containerProgressBar = bar;
  Engine::SlicedSprite* bg = AddUISlicedSprite(UIChild("ProgressBg", bar, {0, 0, 0}), kV, "vipBarBg", 390, 100, 14);
  bg->SetAnchor(Engine::SpriteAnchor::MiddleLeft);
  b.spriteVipPointsProgressBg = bg;
  Engine::SlicedSprite* thumb = nullptr;
  // The fill starts at 70 to stay clear of the coin. The coin's right edge is at -75 + 60 = -15
  // and the bar begins at -62, so the coin hides the first 47 units. The fill ends at 370, inside
  // the 390-unit background.
  b.progressBarVipPoints = Bar(bar->GetGameObject(), bar, 70, 300, 56, &thumb);
  b.spriteVipPointsProgressThumb = thumb;
  // Centred on the fill and not on the background: 70 + 300 / 2 = 220.
  b.labelVipProgress = Text("LabelVipProgress", bar, {220, 0, -0.3f}, 30, 280, 44);
  // The hint shows only docked, where the badge is drawn smallest; it stands
  // below the top bar's gold edge, on which its gold would not read.
  b.labelTextBenefits =
      Keyed("LabelTextBenefits", bar, {216, -122, -0.3f}, 34, 366, 40, "ID_VIP_TAP_FOR_BENEFITS", kGold);

  Transform* badge = UIChild("ContainerBadge", parts, {-75, 0, -0.2f})->GetTransform();
  b.containerBadge = badge;
  // The wings hang under two separate parents so that each side can be moved or turned as one
  // piece, whatever its four sprites do.
  Transform* wingsLeft = UIChild("WingsLeft", badge, {-18, 0, 0.1f})->GetTransform();
  Transform* wingsRight = UIChild("WingsRight", badge, {18, 0, 0.1f})->GetTransform();
  wingsLeft->SetLocalScale({0.85f, 0.85f, 1});
  wingsRight->SetLocalScale({0.85f, 0.85f, 1});
  b.containerBadgeWingsLeft = wingsLeft;
  b.containerBadgeWingsRight = wingsRight;
  Wings(wingsLeft, false, b.spriteWingL, 100);
  Wings(wingsRight, true, b.spriteWingR, 100);
  Transform* coin = UIChild("ContainerVipBadge", badge, {0, 0, -0.1f})->GetTransform();
  b.containerVipBadge = coin;
  b.spriteBadgeCoin = AddUISprite(UIChild("BadgeCoin", coin, {0, 8, 0}), kV, "vipEmblemCoin", 120, 120);
  b.spriteBadgeText = AddUISprite(UIChild("BadgeText", coin, {0, -48, -0.1f}), kV, "vipBadgeText", 90, 45);
  b.labelVipLevel = Text("LabelVipLevel", coin, {0, 10, -0.2f}, 26, 100, 34, kOutline);
  // The number is dark on the gold coin, so its outline is switched from the dark default to gold.
  if (Label* level = b.labelVipLevel.Get()) level->SetOutlineColor(kGold);
  // At z -0.5 this stands in front of the three level-up bursts at -0.4, so the sparks do not
  // cover the wording.
  b.labelTextNextLevel =
      Keyed("LabelTextNextLevel", badge, {0, -65, -0.5f}, 30, 320, 40, "ID_VIP_LEVEL_UP", UIConstants::colorUIGreen);
  // Attached to the coin and so moves with it, while the wandering sparks and the bursts belong to
  // the whole badge.
  b.psSparksPoint = Sparks("SparksPoint", coin, {0, 8, -0.3f}, kGold);
  b.psSparksWandering = Sparks("SparksWandering", badge, {0, 0, -0.3f}, Color::white());
  // Short bursts, so each level-up starts its own.
  b.psNextLevel1 = Sparks("NextLevel1", badge, {0, 0, -0.4f}, kGold);
  b.psNextLevel2 = Sparks("NextLevel2", badge, {-40, 20, -0.4f}, UIConstants::colorVipLabelStatNew);
  b.psNextLevel3 = Sparks("NextLevel3", badge, {40, 20, -0.4f}, Color::white());
  for (auto* burst : {b.psNextLevel1.Get(), b.psNextLevel2.Get(), b.psNextLevel3.Get()}) {
    burst->SetLoop(false);
    burst->SetDuration(0.4f);
  }

  // The badge's own point sits in front of the dimmer, over the screen's middle.
  GameObject* fallback = UIChild("FallbackCurrencySource", root, {0, -200, -1.5f});
  // Hung on the root and not on the sliding group, so the point keeps its place when the group
  // moves to the dock.
  auto* own = fallback->AddComponent<UIVipPointsSource>();
  own->SetSource(EnumVipCurrencySource::Fallback);
  b.fallbackCurrencySource = own;

  // The tap covers the emblem and the bar.
  GameObject* tap = UIChild("ButtonVipBenefits", group, {95 * kBadgePartsScale, 0, -1});
  // The numbers are in the units of Parts and are scaled by hand, because this object is a child
  // of the group. Unscaled, the area runs from 95 - 235 = -140 to 330, which takes in the coin's
  // left edge at -135 and the bar's right end at 328. On the group that gives a 282 by 90 area
  // centred at x 57.
  b.buttonVipBenefits = AddTapArea(tap, 470 * kBadgePartsScale, 150 * kBadgePartsScale);
  // Reads back the hit area from the object AddTapArea has just worked on, so this has to come
  // after that call.
  b.boxColliderVipBenefits = tap->GetComponent<Engine::UIHitArea>();
}

// ---- The benefit slot ----------------------------------------------------------------------

constexpr float kSlotWidth = 280, kSlotHeight = 22;
// The columns show their slots larger than they are laid out, rows 25 apart.
constexpr float kSlotsScale = 1.3f;

// Layers one row from back to front: plate, content, lock plate with its icon, unlock level, and
// last a cover over everything. The content, the value group and the lock plate are separate
// objects, so each can be hidden with all its children in one step.
GameObject* BuildSlot() {
  GameObject* root = UIChild("UIVipBenefitSlot", nullptr, {0, 0, 0});
  auto* slot = root->AddComponent<UIVipBenefitSlot>();
  Transform* t = root->GetTransform();
  slot->spriteBackground = AddUISlicedSprite(UIChild("Background", t, {0, 0, 0}), kV, "vipSlotPlate", kSlotWidth,
                                             kSlotHeight, 6);
  Transform* content = UIChild("ContainerContent", t, {0, 0, -0.05f})->GetTransform();
  slot->containerContent = content->GetGameObject();
  // The text begins at -128 to leave room for an arrow: a 10-unit arrow centred at -134 covers
  // -139 to -129, just inside the plate's left edge at -140.
  slot->labelDesc = LeftLabel("LabelDesc", content, {-128, 0, 0}, 12, 146, 18);
  if (Label* desc = slot->labelDesc.Get()) {
    desc->SetColor(kCream);
    desc->SetOutlineColor(kOutline);
  }
  slot->spriteArrowDifference =
      AddUISprite(UIChild("ArrowDifference", content, {-134, 0, -0.02f}), kV, "vipArrowUp", 10, 12);
  // Shares its place with the other arrow, so the two are alternatives; with both shown they would
  // overlap.
  slot->spriteArrowNew = AddUISprite(UIChild("ArrowNew", content, {-134, 0, -0.02f}), kV, "vipArrowNew", 10, 12);
  // The position comes from the slot class, so the layout built here and the code that later moves
  // the value use the same number.
  Transform* value = UIChild("ContainerValue", content, {UIVipBenefitSlot::posHorizValueUnlocked, 0, 0})->GetTransform();
  slot->containerValue = value->GetGameObject();
  slot->labelValue = Text("LabelValue", value, {-2, 0, -0.02f}, 13, 50, 18, UIConstants::colorVipLabelStatNormal);
  if (Engine::TextMesh* mesh = slot->labelValue->TextMesh()) {
    // The anchor pins the right end of the number at -2, so longer values grow to the left, away
    // from the currency icon centred at 8.9.
    mesh->SetAnchor(Engine::TextAnchor::MiddleRight);
    mesh->SetAlignment(Engine::TextAlignment::Right);
  }
  slot->spriteIcon = AddUISprite(UIChild("Icon", value, {8.9f, 0, -0.03f}), kV, "iconCurrencyDiamond");
  slot->labelTextNew = Keyed("LabelTextNew", value, {-16, 7, -0.04f}, 8, 30, 10, "ID_NEW", UIConstants::colorVipLabelStatNew);
  slot->spriteDimmerLockedLevel =
      AddUISlicedSprite(UIChild("DimmerLockedLevel", t, {0, 0, -0.1f}), kV, "vipLock", kSlotWidth, kSlotHeight, 6);
  // A child of the lock plate, so it appears and disappears with it. The unlock level below hangs
  // on the row itself and has to be switched separately.
  AddUISprite(UIChild("LockIcon", slot->spriteDimmerLockedLevel->GetTransform(), {129, 0, -0.01f}), kV, "vipLockIcon",
              10, 12);
  slot->labelVipLevelUnlock = Text("LabelVipLevelUnlock", t, {106, 0, -0.12f}, 11, 34, 16, kGold);
  Engine::SlicedSprite* cover =
      AddUISlicedSprite(UIChild("Dimmer", t, {0, 0, -0.2f}), kV, "vipSlotPlate", kSlotWidth, kSlotHeight, 6);
  // The cover reuses the plate's picture, size and border, so the tint fills exactly the row's
  // outline and nothing around it.
  cover->SetColor(UIConstants::colorVipSlotDimmerBgBlend);
  slot->spriteDimmer = cover;
  // The slot template is handed over switched off, unlike the offer tile, which BuildOffer returns
  // active.
  root->SetActive(false);
  return root;
}

// ---- The offer tile ------------------------------------------------------------------------

GameObject* BuildOffer() {
  GameObject* root = UIChild("UIVipPointsOffer", nullptr, {0, 0, 0});
  auto* offer = root->AddComponent<UIVipPointsOffer>();
  Transform* t = root->GetTransform();
  AddUISlicedSprite(UIChild("Tile", t, {0, 0, 0.1f}), kV, "vipOfferTile", 230, 320, 18);
  offer->labelItemTitle = Text("LabelItemTitle", t, {0, 128, -0.1f}, 22, 200, 30, kGold);
  // Groups the coin and the side wings so they can be hidden together; the emblem picture is
  // attached to the tile itself and would stay visible.
  GameObject* wings = UIChild("ContainerVipPointsBadgeMainWings", t, {0, 40, -0.05f});
  AddUISprite(UIChild("Coin", wings->GetTransform(), {0, 0, -0.02f}), kV, "vipEmblemCoin", 96, 96);
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < 2; ++i) {
      // Object names count from 1 but pictures from 2: Wing1 shows vipWing2 at x 58 and y -14, and
      // Wing2 shows vipWing3 at x 68 and y 12. The left side gets the same values with x negated.
      const std::string name = std::string("Wing") + (side ? "R" : "L") + std::to_string(i + 1);
      Engine::Sprite* wing = AddUISprite(UIChild(name.c_str(), wings->GetTransform(),
                                                 {(side ? 1.0f : -1.0f) * (58 + 10.0f * static_cast<float>(i)),
                                                  -14 + 26.0f * static_cast<float>(i), 0}),
                                         kV, "vipWing" + std::to_string(i + 2));
      wing->SetFlipX(side == 1);
    }
  offer->containerVipPointsBadgeMainWings = wings;
  AddUISprite(UIChild("Emblem", t, {0, 40, -0.01f}), kV, "vipPointsIcon", 72, 72);
  GameObject* particles = UIChild("ContainerParticles", t, {0, 40, -0.1f});
  auto* sparkles = particles->AddComponent<Engine::ParticleSystem>();
  sparkles->SetStartColor(kGold);
  sparkles->SetLoop(true);
  offer->containerParticles = particles;

  offer->labelVipPointsQuantity = Text("LabelVipPointsQuantity", t, {12, -46, -0.1f}, 28, 150, 36, kGold);
  GameObject* pointsIcon = UIChild("VipPointsIcon", t, {-50, -46, -0.1f});
  AddUISprite(pointsIcon, kV, "vipPointsIcon", 30, 30);
  auto* keepPoints = pointsIcon->AddComponent<UIObjectPositionToTextMesh>();
  // The component is given both the label's mesh and the icon's transform, so the icon can keep
  // beside a number whose width varies. The label therefore has to exist first, and the x of -50
  // given to the icon is only a starting place. The ruby on the buy button is tied to its price in
  // the same way.
  keepPoints->label = offer->labelVipPointsQuantity->TextMesh();
  keepPoints->tSprite = pointsIcon->GetTransform();
  keepPoints->offsetValue = 20;
  offer->labelVipPointsQuantityPosToTm = keepPoints;
  auto* marker = UIChild("VipPointsSource", t, {0, -46, -0.3f})->AddComponent<UIVipPointsSource>();
  offer->vipPointsSource = marker;

  // The buy button: the pad rises behind the face with the confirmation on it.
  Transform* button = UIChild("ButtonBuy", t, {0, -112, -0.2f})->GetTransform();
  Engine::SlicedSprite* pad =
      AddUISlicedSprite(UIChild("Pad", button, {0, UIVipPointsOffer::PadRestY, 0.05f}), kV, "vipButtonPad", 170, 64, 12);
  offer->spriteButtonBuyBackgroundPad = pad;
  // Attached to the pad, so the confirmation wording travels with it when it rises from PadRestY
  // behind the face.
  offer->labelTextBuyConfirmation = Keyed("LabelTextBuyConfirmation", pad->GetTransform(), {0, 22, -0.01f}, 14, 150,
                                          18, "ID_VIP_BUY_CONFIRM", Color::white());
  offer->spriteButtonBuyBackground = AddUISlicedSprite(UIChild("Face", button, {0, 0, 0}), kV, "vipButtonGreen", 170,
                                                       56, 12);
  offer->spriteButtonBuyMask =
      AddUISlicedSprite(UIChild("Mask", button, {0, 0, -0.01f}), kV, "vipButtonMask", 170, 56, 12);
  offer->labelButtonBuy = Text("LabelButtonBuy", button, {12, 0, -0.05f}, 26, 110, 34, Color::white());
  GameObject* ruby = UIChild("RubyIcon", button, {-36, 0, -0.05f});
  AddUISprite(ruby, kV, "iconRuby", 28, 28);
  auto* keepRuby = ruby->AddComponent<UIObjectPositionToTextMesh>();
  keepRuby->label = offer->labelButtonBuy->TextMesh();
  keepRuby->tSprite = ruby->GetTransform();
  keepRuby->offsetValue = 18;
  offer->labelButtonBuyPosToTm = keepRuby;
  // The area sits on the button's own object and matches the 170 by 56 face, so sliding the pad
  // neither moves nor enlarges what can be tapped.
  offer->buttonBuy = AddTapArea(button->GetGameObject(), 170, 56);
  return root;
}

// ---- The screen ----------------------------------------------------------------------------

Engine::UIItem* Button(const char* name, Transform* parent, Vector3 at, const char* picture, float w, float h,
                       Engine::Sprite** sprite = nullptr) {
  // The tap area is made exactly as large as the picture. The sprite argument is optional: callers
  // that also animate the picture pass a pointer to receive it, others leave it null.
  GameObject* object = UIChild(name, parent, at);
  Engine::Sprite* s = AddUISprite(object, kV, picture, w, h);
  if (sprite) *sprite = s;
  return AddTapArea(object, w, h);
}

// Fills an existing popup root. ScreenPair has to run first, because the lines after it use the
// controller and its tweensController without a check; the popup controller, by contrast, is
// tested before its fields are touched.
void BuildScreen(GameObject& root) {
  ScreenPair<VipBenefitsPopupController, VipBenefitsPopupTweens>()(root);
  auto* screen = root.GetComponent<VipBenefitsPopupController>();
  VipBenefitsPopupTweens& tw = *screen->tweensController;
  tw.vipBenefitsPopupController = screen;
  auto* popup = root.GetComponent<PopupController>();
  screen->popupController = popup;
  // The controller gets template names and not objects. They are the same constants
  // RegisterVipTemplates uses, so the registered builders and the names the screen holds cannot
  // drift apart.
  screen->benefitSlotTemplate = kVipBenefitSlotTemplate;
  screen->containerOfferVipPointsTemplate = kVipPointsOfferTemplate;
  // The screen draws its own background and parts; the frame's panel stays clear.
  if (popup && popup->Content) {
    Transform* panel = popup->Content->GetTransform();
    // Only the panel's picture is made transparent; the object stays active, so any other children
    // it has are still shown.
    if (auto* frame = popup->Content->GetComponent<Engine::SlicedSprite>()) frame->SetColor(Color::clear());
    for (const char* part : {"TitleBar", "Title"})
      if (Transform* p = panel->Find(part)) p->GetGameObject()->SetActive(false);
  }
  if (popup) {
    // Keeps the popup's own overlay invisible, since the screen brings a background of its own.
    popup->OverlayShowAlpha = 0;
    // The screen's own back action stays on the stack while a refused close
    // leaves it open (during a preview step or with the offers shown).
    popup->ignoreDefaultBackQueue = true;
  }
  Transform* r = root.GetTransform();
  if (Engine::UIItem* close = HandMotionToScreen(popup)) {
    // Reparented before it is placed, because the position is meant in the root's space; the false
    // argument keeps the old world position from being carried over. At z -3 the button is in
    // front of the banner and the flag but behind the offers dimmer at -8.
    close->GetTransform()->SetParent(r, false);
    close->GetTransform()->SetLocalPosition({560, 300, -3});
    close->OnClick += Engine::Delegate<void()>::Bind(screen, &VipBenefitsPopupController::InitiateHidePopup);
  }

  Engine::SlicedSprite* background =
      AddUISlicedSprite(UIChild("Background", r, {0, 0, 1}), kV, "vipScreenBg", 1500, 900);
  // Built with zero alpha, so the backdrop is invisible until its alpha is raised. At 1500 by 900
  // it reaches 110 units past each side of a 1280 by 720 view and 90 past the top and bottom.
  background->SetColor(Color::FromBytes(20, 8, 32, 0));
  tw.spriteBackground = background;

  // The banner with the screen's heading.
  Transform* banner = UIChild("ContainerBanner", r, {0, VipBenefitsPopupTweens::sPosContainerBanner, -1})->GetTransform();
  tw.containerBanner = banner;
  AddUISprite(UIChild("Banner", banner, {0, 0, 0}), kV, "vipBanner", 520, 110);
  tw.labelTextVipBenefits = Keyed("LabelTextVipBenefits", banner, {0, 0, -0.1f}, 34, 380, 48, "ID_VIP_BENEFITS", kGold);

  // The flag: the previewed level's title over the two columns of slots.
  Transform* flag = UIChild("ContainerFlag", r, {0, VipBenefitsPopupTweens::sPosContainerFlag, -0.5f})->GetTransform();
  tw.containerFlag = flag;
  for (int side = 0; side < 2; ++side) {
    Engine::SlicedSprite* part =
        AddUISlicedSprite(UIChild(side ? "FlagBottomRight" : "FlagBottomLeft", flag, {side ? 190.0f : -190.0f, 150, 0.2f}),
                          kV, "vipFlagBottom", 379, 176, 18);
    // Anchored at the top, each half hangs down from y 150, so a change of height moves only its
    // lower edge. The upper edge stays hidden behind the flag's top piece, which covers y 105 to
    // 195.
    part->SetAnchor(Engine::SpriteAnchor::UpperCenter);
    (side ? tw.spriteFlagBottomRight : tw.spriteFlagBottomLeft) = part;
  }
  AddUISprite(UIChild("FlagTop", flag, {0, 150, 0.1f}), kV, "vipFlagTop", 760, 90);
  screen->labelPreviewedLevel =
      Keyed("LabelPreviewedLevel", flag, {0, 162, -0.1f}, 32, 300, 40, "ID_VIP_PREVIEW_LEVEL", kGold);
  // The same label is held twice: the controller and the tweens both act on it, so replacing it
  // means updating both.
  tw.labelVipBenefitsLevel = screen->labelPreviewedLevel;
  Engine::Sprite* flagLeft = nullptr;
  Engine::Sprite* flagRight = nullptr;
  // Button returns the tap item for the controller and passes the picture out for the tweens, so
  // clicking and animating the arrow are handled by different objects.
  screen->buttonFlagArrowLevelPrevious = Button("FlagArrowPrevious", flag, {-200, 162, -0.1f}, "vipArrowLeft", 24, 30, &flagLeft);
  screen->buttonFlagArrowLevelNext = Button("FlagArrowNext", flag, {200, 162, -0.1f}, "vipArrowRight", 24, 30, &flagRight);
  tw.spriteFlagArrowLeft = flagLeft;
  tw.spriteFlagArrowRight = flagRight;
  Transform* indicators = UIChild("ContainerLevelIndicators", flag, {0, 128, -0.1f})->GetTransform();
  tw.containerLevelIndicators = indicators;
  tw.spriteLevelIndicatorTemplate = AddUISprite(UIChild("LevelIndicatorTemplate", indicators, {0, 0, 0}), kV, "vipIndicator");
  tw.spriteLevelIndicatorCurrentlyPreviewd =
      AddUISprite(UIChild("LevelIndicatorPreviewed", indicators, {0, 0, -0.06f}), kV, "vipIndicatorMarker");
  screen->parentSlotsLeft = UIChild("SlotsLeft", flag, {-190, 92, -0.2f})->GetTransform();
  screen->parentSlotsRight = UIChild("SlotsRight", flag, {190, 92, -0.2f})->GetTransform();
  // A 280 by 22 row is shown at 364 by 28.6, so the right column spans x 8 to 372 and fits its
  // flag half, which spans 0.5 to 379.5. Rows 25 apart become 32.5 apart, leaving a gap of 3.9.
  screen->parentSlotsLeft->SetLocalScale({kSlotsScale, kSlotsScale, 1});
  screen->parentSlotsRight->SetLocalScale({kSlotsScale, kSlotsScale, 1});

  // The arrows beside the flag.
  Engine::Sprite* left = nullptr;
  Engine::Sprite* right = nullptr;
  // Larger arrows outside the flag: centred at 420 and 56 wide, the right one starts at 392, just
  // past the flag top's edge at 380.
  screen->buttonLevelPrevious = Button("ButtonLevelPrevious", r, {-420, -40, -0.6f}, "vipArrowLeft", 56, 70, &left);
  screen->buttonLevelNext = Button("ButtonLevelNext", r, {420, -40, -0.6f}, "vipArrowRight", 56, 70, &right);
  tw.spriteButtonVipBenefitsLeft = left;
  tw.spriteButtonVipBenefitsRight = right;

  // The player's emblem, bar and login bonus at the left.
  Transform* side = UIChild("ContainerPlayer", r, {-530, 0, -0.6f})->GetTransform();
  Transform* emblem = UIChild("Emblem", side, {0, 150, 0})->GetTransform();
  AddUISprite(UIChild("Coin", emblem, {0, 0, -0.05f}), kV, "vipEmblemCoin", 110, 110);
  AddUISprite(UIChild("BadgeText", emblem, {0, -46, -0.1f}), kV, "vipBadgeText", 80, 40);
  screen->labelVipLevelBadge = Text("LabelVipLevelBadge", emblem, {0, 2, -0.15f}, 34, 80, 40, kOutline);
  if (Label* level = screen->labelVipLevelBadge.Get()) level->SetOutlineColor(kGold);
  Transform* wingsL = UIChild("WingsLeft", emblem, {-14, 0, 0})->GetTransform();
  Transform* wingsR = UIChild("WingsRight", emblem, {14, 0, 0})->GetTransform();
  wingsL->SetLocalScale({0.75f, 0.75f, 1});
  wingsR->SetLocalScale({0.75f, 0.75f, 1});
  Wings(wingsL, false, tw.spriteWingL, 90);
  Wings(wingsR, true, tw.spriteWingR, 90);
  auto* sparks = UIChild("BadgeWanderingSparks", emblem, {0, 0, -0.3f})->AddComponent<Engine::ParticleSystem>();
  sparks->SetStartColor(kGold);
  sparks->SetLoop(true);
  // Unlike the badge's sparks, these start by themselves with the screen and need no call to play.
  sparks->SetPlayOnAwake(true);
  tw.psBadgeWanderingSparks = sparks;

  GameObject* barGroup = UIChild("ContainerProgressBar", side, {0, 60, 0});
  tw.containerProgressBar = barGroup;
  Engine::SlicedSprite* bg = AddUISlicedSprite(UIChild("ProgressBg", barGroup->GetTransform(), {0, 0, 0}), kV, "vipBarBg",
                                               200, 36, 12);
  tw.spriteVipPointsProgressBg = bg;
  Engine::SlicedSprite* thumb = nullptr;
  // The fill runs from -92 to 92, centred in the 200-unit background with 8 units free at each
  // end.
  tw.progressBarVipPoints = Bar(barGroup, barGroup->GetTransform(), -92, 184, 24, &thumb);
  tw.spriteVipPointsProgressThumb = thumb;
  tw.labelVipProgress = Text("LabelVipProgress", barGroup->GetTransform(), {0, 0, -0.2f}, 18, 180, 24);

  Transform* bonus = UIChild("LoginBonus", side, {0, -70, 0})->GetTransform();
  tw.spriteVipLoginBonusBg = AddUISlicedSprite(UIChild("Bg", bonus, {0, 0, 0}), kV, "vipPanel", 210, 150, 14);
  // The only label here that wraps: its 186 by 130 box leaves a margin of 12 at the sides and 10
  // above and below within the 210 by 150 panel.
  screen->labelLoginBonusInfo =
      Keyed("LabelLoginBonusInfo", bonus, {0, 0, -0.1f}, 16, 186, 130, "ID_VIP_LOGIN_BONUS_INFO", kCream, true);
  tw.labelVipLoginBonus = screen->labelLoginBonusInfo;
  // Has the size and picture of the box's background but lies in front of the text, so it covers
  // the wording along with the panel.
  Engine::SlicedSprite* bonusDimmer =
      AddUISlicedSprite(UIChild("Dimmer", bonus, {0, 0, -0.2f}), kV, "vipPanel", 210, 150, 14);
  tw.spriteVipLoginBonusDimmer = bonusDimmer;

  GameObject* more = UIChild("ButtonGetMoreVipPoints", side, {0, -200, 0});
  tw.spriteButtonGetVipPointsBg = AddUISlicedSprite(more, kV, "vipButtonPurple", 200, 60, 12);
  tw.labelButtonGetVipPoints =
      Keyed("Label", more->GetTransform(), {0, 0, -0.1f}, 20, 180, 40, "ID_VIP_GET_MORE", Color::white());
  screen->buttonGetMoreVipPoints = AddTapArea(more, 200, 60);

  // The offers panel over its own dimmer.
  Engine::SlicedSprite* offersDimmer =
      AddUISlicedSprite(UIChild("VipPointsDimmer", r, {0, 0, -8}), kV, "vipDimmer", 1500, 900);
  // Starts transparent and inactive like the badge's dimmer. Since its tap area is on the same
  // object, it does not take part until the dimmer is switched on.
  offersDimmer->SetColor(Color::black().WithAlpha(0));
  offersDimmer->GetGameObject()->SetActive(false);
  // Covers the screen in front of the arrows, the close button and the points button, so that taps
  // beside the offers do not fall through to them. The returned item is dropped, as no click
  // action is attached here.
  AddTapArea(offersDimmer->GetGameObject(), 1500, 900);
  tw.spriteVipPointsDimmer = offersDimmer;
  // Begins with its origin at y 500, above the screen's top edge at 360, and has to be moved down
  // for the offers to be seen. At z -8.2 it stays just in front of its dimmer.
  Transform* offers = UIChild("ContainerOfferVipPoints", r, {0, 500, -8.2f})->GetTransform();
  screen->containerOfferVipPoints = offers;
  tw.containerOfferVipPoints = offers;
  screen->buttonHideVipOffers = Button("ButtonHideVipOffers", offers, {370, 170, -0.5f}, "vipButtonClose", 48, 48);
}

}  // namespace

// Safe to call repeatedly only because Instance() finds the earlier badge; the early return must
// stay ahead of any building, or a second badge would be made.
UIVipProgressMini* BuildVipProgressMini() {
  if (UIVipProgressMini* badge = UIVipProgressMini::Instance()) return badge;
  GameObject* root = UIChild("UIVipProgressMini", nullptr, {0, 0, kBadgeDepth});
  GameObject::DontDestroyOnLoad(root);
  // Built inactive, so the badge wakes with every part set.
  root->SetActive(false);
  auto* badge = root->AddComponent<UIVipProgressMini>();
  BuildBadgeParts(*badge, root->GetTransform());
  root->SetActive(true);
  return badge;
}

// Passes the builder functions themselves, not finished objects. It has to have run before the
// benefits screen asks for a slot or an offer by name.
void RegisterVipTemplates() {
  Engine::Templates::Register(kVipBenefitSlotTemplate, &BuildSlot);
  Engine::Templates::Register(kVipPointsOfferTemplate, &BuildOffer);
}

// Nothing is built when this is called; the work happens when the returned callback is given a
// popup root. The callback captures nothing, so it can be kept and used for more than one root.
PopupFinish VipBenefitsScreenParts() { return [](GameObject& root) { BuildScreen(root); }; }

}  // namespace Quenthal
