/*
 * Builds the wheel of fortune popup in code and connects its parts to the controllers that run it.
 * The two entry points give the caller a bare popup frame and a finishing function; asking for
 * that function also registers the templates for a reward slot and a token offer. The finishing
 * function adds the controllers to the popup's root and passes them, held in one struct, from
 * builder to builder, each of which creates a region of objects and stores pointers to them in the
 * controllers' fields. Order matters: the wheel's view and reward strip must exist before the
 * builders that write through them, and the closing preparation calls come after everything they
 * work on is in place.
 */
#include "game/content/WheelOfFortuneContent.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/popups/PopupController.h"
#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/ItemIconBook.h"
#include "app/widgets/icons/ItemIconCurrency.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "game/content/ItemIconPrefabs.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/engagement/wheel/UISpinTokensOffer.h"
#include "screens/engagement/wheel/UIWheelOfFortuneController.h"
#include "screens/engagement/wheel/UIWheelOfFortuneRewardIndicator.h"
#include "screens/engagement/wheel/UIWheelOfFortuneRewardSlot.h"
#include "screens/engagement/wheel/UIWheelOfFortuneRewardsController.h"
#include "screens/engagement/wheel/WheelOfFortunePopupController.h"
#include "screens/engagement/wheel/WheelOfFortunePopupTweens.h"

namespace Quenthal {
namespace {

using Label = Orvandel::Localization::TextMeshOutline;
using Engine::GameObject;
using Engine::Transform;

// The collection most pictures here come from; the close buttons take theirs from kUICollection
// instead.
constexpr const char* kC = kWheelOfFortuneCollection;
// Where the slot icons sit from the ring's centre, and the slot borders' dots.
constexpr float kSlotRadius = 168, kBorderRadius = 222;
// Shrinks a reward card to the ring's scale: with slots 45 degrees apart at radius 168,
// neighbouring centres are only about 129 units apart (2 * 168 * sin 22.5).
constexpr float kIconScale = 0.45f;

// Positions are local to the parent, and a smaller z lies nearer the viewer. Throughout the
// screen, text therefore has a lower z than the picture it is written on.
Label* LabelAt(const char* name, Transform* parent, Engine::Vector3 at, int pixels, float width, float height) {
  return AddUILabel(UIChild(name, parent, at), pixels, width, height);
}

Engine::Sprite* SpriteAt(const char* name, Transform* parent, Engine::Vector3 at, const char* sprite, float w = 0,
                         float h = 0, const char* collection = kC) {
  return AddUISprite(UIChild(name, parent, at), collection, sprite, w, h);
}

// The border keeps its size while the middle stretches, so corners stay undistorted both on a 190
// by 52 counter and on the 1100 by 470 offers panel.
Engine::SlicedSprite* SlicedAt(const char* name, Transform* parent, Engine::Vector3 at, const char* sprite, float w,
                               float h, float border) {
  return AddUISlicedSprite(UIChild(name, parent, at), kC, sprite, w, h, border);
}

// A single burst that waits for a controller to play it. Particles are emitted for 0.4 s and live
// 0.5 s, so the last are gone about 0.9 s after the start. Speed sets the reach: at 120 units a
// second a spark travels about 60 units, at 40 about 20.
Engine::ParticleSystem* Sparks(const char* name, Transform* parent, Engine::Vector3 at, float speed, float size) {
  auto* system = UIChild(name, parent, at)->AddComponent<Engine::ParticleSystem>();
  // Without this the burst would go off as soon as its slot or pointer came to life, before there
  // is anything to celebrate.
  system->SetPlayOnAwake(false);
  system->SetLoop(false);
  system->SetDuration(0.4f);
  system->SetStartSpeed(speed);
  system->SetStartSize(size);
  system->SetStartLifetime(0.5f);
  system->SetMaxParticles(24);
  return system;
}

// Ties an icon to the left side of a label whose text changes length. The text mesh is looked up
// on the label's own object, so the label must be built first. Callers store the returned placer
// next to the label in the same controller.
UIObjectPositionToTextMesh* IconBeside(Label* label, Engine::Sprite* icon, float offset) {
  auto* placer = label->GetGameObject()->AddComponent<UIObjectPositionToTextMesh>();
  placer->label = label->GetGameObject()->GetComponent<Engine::TextMesh>();
  placer->tSprite = icon->GetTransform();
  placer->selectedSide = UIObjectPositionToTextMesh::IconSide::Left;
  placer->offsetValue = offset;
  return placer;
}

// Creates one kind of reward card from its registered template and returns the component the slot
// works with. The result is null if no object came back or if the template's root does not carry a
// Card, so a slot's card fields may be null.
template <class Card>
Card* CardAt(const char* templatePath, Transform* parent) {
  GameObject* object = Engine::Templates::Instantiate(templatePath, parent);
  if (!object) return nullptr;
  object->SetLayer(kUILayer);
  // Replaces whatever position and scale the template's root brought along, so the card is centred
  // on its slot at the ring's scale.
  object->GetTransform()->SetLocalPosition({0, 0, 0});
  object->GetTransform()->SetLocalScale({kIconScale, kIconScale, 1});
  // A slot stacks its four kinds of card on the same spot, so each starts hidden.
  object->SetActive(false);
  return object->GetComponent<Card>();
}

// ---- Templates -------------------------------------------------------------------------------

GameObject* BuildRewardSlot() {
  // The root stays at the ring's centre and everything visible hangs from Place, so turning the
  // root alone carries the slot around the ring. A copy turned by -45 degrees, for example, has
  // its Place at about (119, 119).
  GameObject* root = UIChild("Container - Reward Slot", nullptr, {0, 0, 0});
  auto* slot = root->AddComponent<UIWheelOfFortuneRewardSlot>();
  // The slot's place on the ring: up from the centre, turned with the copy.
  Transform* place = UIChild("Place", root->GetTransform(), {0, kSlotRadius, 0})->GetTransform();
  slot->labelSlotId = LabelAt("SlotId", place, {0, 50, -6}, 16, 40, 20);
  // The cards are made under this inactive object, so none of them can show while it is their
  // parent, even if the card itself is active. The CurrentReward group beside it starts empty.
  GameObject* waiting = UIChild("Content", place, {0, 0, 0});
  waiting->SetActive(false);
  slot->containerContent = waiting->GetTransform();
  GameObject* group = UIChild("CurrentReward", place, {0, 0, UIWheelOfFortuneRewardSlot::GroupZ});
  slot->containerCurrentReward = group->GetTransform();
  Transform* cards = waiting->GetTransform();
  slot->rewardItemIcon = CardAt<ItemIcon>(kItemIconTemplate, cards);
  slot->rewardItemIconResource = CardAt<ItemIconResource>(kItemIconResourceTemplate, cards);
  slot->rewardItemIconCurrency = CardAt<ItemIconCurrency>(kItemIconCurrencyTemplate, cards);
  slot->rewardItemIconBook = CardAt<ItemIconBook>(kItemIconBookTemplate, cards);
  // The bursts lie at depth -7, in front of the slot number at -6.
  slot->psGemExplodeLight = Sparks("GemExplodeLight", place, {0, 0, -7}, 40, 18);
  slot->psGemExplodeSparks = Sparks("GemExplodeSparks", place, {0, 0, -7}, 120, 6);
  slot->psSlotBottomSparks = Sparks("SlotBottomSparks", place, {0, -40, -7}, 90, 8);
  return root;
}

// One template serves both standard and premium offers. It holds both backgrounds, both quantity
// plates and the pictures for four offer sizes, laid over each other at nearly the same places.
// Nothing is hidden here; choosing what shows is left to UISpinTokensOffer.
GameObject* BuildOffer() {
  constexpr float kW = 236, kH = 330;
  GameObject* root = UIChild("Container - Offer Tokens", nullptr, {0, 0, 0});
  auto* offer = root->AddComponent<UISpinTokensOffer>();
  Transform* t = root->GetTransform();
  offer->containerBackgroundOfferStandard = SlicedAt("BackgroundStandard", t, {0, 0, 0.1f}, "offerTileGreen", kW, kH, 24)->GetGameObject();
  offer->containerBackgroundOfferPremium = SlicedAt("BackgroundPremium", t, {0, 0, 0.1f}, "offerTileRed", kW, kH, 24)->GetGameObject();
  offer->labelItemTitle = LabelAt("Title", t, {0, 138, -0.5f}, 24, kW - 30, 32);
  GameObject* pictures = UIChild("Pictures", t, {0, 40, -0.3f});
  Transform* p = pictures->GetTransform();
  offer->spriteOfferIcon1 = SpriteAt("Offer1", p, {0, 0, 0}, "spinTokensGreen1");
  offer->spriteOfferIcon2 = SpriteAt("Offer2", p, {0, 0, 0}, "spinTokensGreen2");
  offer->spriteOfferIcon3 = SpriteAt("Offer3", p, {0, 0, 0}, "spinTokensGreen3");
  // The fourth picture is made of two. The smaller one is a child, so it moves and hides with the
  // larger, and its depth of 0.05 puts it behind. Its offset counts from the parent: (12 - 44, -6
  // + 14) places it at (-32, 8) among the pictures.
  Engine::Sprite* fourth = SpriteAt("Offer4", p, {12, -6, 0}, "spinTokensGreen3");
  offer->spriteOfferIcon4 = fourth;
  offer->spriteOfferIcon4_2 = SpriteAt("Offer4Part2", fourth->GetTransform(), {-44, 14, 0.05f}, "spinTokensGreen2", 96, 96);
  offer->containerBackgroundOfferQuantityStandard =
      SlicedAt("QuantityStandard", t, {0, -58, -0.2f}, "offerQuantityGreen", 150, 44, 14)->GetGameObject();
  offer->containerBackgroundOfferQuantityPremium =
      SlicedAt("QuantityPremium", t, {0, -58, -0.2f}, "offerQuantityRed", 150, 44, 14)->GetGameObject();
  Label* quantity = LabelAt("Quantity", t, {14, -58, -0.4f}, 28, 100, 34);
  offer->labelTokensQuantity = quantity;
  Engine::Sprite* token = SpriteAt("TokenIcon", t, {-30, -58, -0.4f}, "spinTokensGreenSide", 36, 36);
  offer->spriteTokensQuantityIcon = token;
  offer->labelTokensQuantityPosToTm = IconBeside(quantity, token, 24);

  GameObject* button = UIChild("ButtonBuy", t, {0, -122, -0.3f});
  // The tap area reaches 5 units past the 180 by 64 face at each side and 3 at top and bottom.
  offer->buttonBuy = AddTapArea(button, 190, 70);
  Transform* b = button->GetTransform();
  // The pad lies behind the button's face, and the confirmation text is its child, so moving the
  // pad brings the text along.
  offer->spriteButtonBuyBackgroundPad = SlicedAt("Pad", b, {0, UISpinTokensOffer::PadRestY, 0.2f}, "confirmationPad", 196, 76, 20);
  offer->labelTextBuyConfirmation =
      LabelAt("Confirmation", offer->spriteButtonBuyBackgroundPad->GetTransform(), {0, 26, -0.1f}, 15, 180, 18);
  offer->labelTextBuyConfirmation->SetText("ID_WHEEL_OF_FORTUNE_BUY_CONFIRMATION");
  offer->spriteButtonBuyBackground = SlicedAt("Background", b, {0, 0, 0}, "buttonSlicedBigGreen", 180, 64, 20);
  // Just in front of the face but behind the price and the currency icon at -0.4, so the mask
  // covers the face and leaves the price readable.
  offer->spriteButtonBuyMask = SlicedAt("Mask", b, {0, 0, -0.01f}, "confirmationMask", 180, 64, 20);
  Label* price = LabelAt("Price", b, {14, 0, -0.4f}, 28, 120, 34);
  offer->labelButtonBuy = price;
  Engine::Sprite* currency = SpriteAt("CurrencyIcon", b, {-36, 0, -0.4f}, "iconCurrencyDiamond", 38, 38);
  offer->spriteButtonBuyCurrencyIcon = currency;
  offer->labelButtonBuyPosToTm = IconBeside(price, currency, 24);
  return root;
}

// ---- The screen's parts ----------------------------------------------------------------------

struct Parts {
  // These pointers own nothing: the components belong to the objects they were added to.
  WheelOfFortunePopupController* screen;
  WheelOfFortunePopupTweens* tweens;
  // The view and the strip are null until BuildScreen has created their objects. The builders use
  // them unchecked, so BuildSkins, BuildRing and BuildSpinArea may run only after that.
  UIWheelOfFortuneController* view;
  UIWheelOfFortuneRewardsController* strip;
};

// One counter: its background, the token icon, the amount and the plus
// button that opens its offers.
void BuildCounter(Parts& p, Transform* parent, const char* name, float x, bool red) {
  GameObject* counter = UIChild(name, parent, {x, 0, 0});
  Transform* c = counter->GetTransform();
  Engine::Sprite* background = SlicedAt("Background", c, {0, 0, 0.2f}, "counterBack", 190, 52, 20);
  Engine::Sprite* icon = SpriteAt("Icon", c, {-88, 0, -0.3f}, red ? "spinTokensRedSide" : "spinTokensGreenSide", 58, 58);
  Label* amount = LabelAt("Amount", c, {-6, 0, -0.3f}, 28, 110, 34);
  GameObject* plusObject = UIChild("ButtonMore", c, {88, 0, -0.3f});
  Engine::Sprite* plus = AddUISprite(plusObject, kC, "counterPlus", 44, 44);
  // The tap area sits on the plus picture's own object and is larger than it, 60 units against 44,
  // which makes the small sign easier to hit.
  Engine::UIItem* more = AddTapArea(plusObject, 60, 60);
  // The icon and the amount go to both the tweens and the screen controller, and both must point
  // to the same objects. Whoever replaces one of them has to update both fields.
  if (red) {
    p.tweens->spriteBackgroundCurrencyTokensRed = background;
    p.tweens->spriteIconCurrencyTokensRed = icon;
    p.tweens->spriteIconCurrencyPlusSignTokensRed = plus;
    p.tweens->labelCurrencyTokensRed = amount;
    p.screen->spriteCurrencyIconTokensRed = icon;
    p.screen->labelCurrencyTokensRed = amount;
    p.screen->buttonGetMoreTokensPremium = more;
  } else {
    p.tweens->spriteBackgroundCurrencyTokensGreen = background;
    p.tweens->spriteIconCurrencyTokensGreen = icon;
    p.tweens->spriteIconCurrencyPlusSignTokensGreen = plus;
    p.tweens->labelCurrencyTokensGreen = amount;
    p.screen->spriteCurrencyIconTokensGreen = icon;
    p.screen->labelCurrencyTokensGreen = amount;
    p.screen->buttonGetMoreTokensStandard = more;
  }
}

// Both skins, their stands and feathers; the premium skin lies over the standard one.
void BuildSkins(Parts& p, Transform* wheel) {
  struct Skin {
    const char* frame;
    const char* stand;
    const char* feather;
    float z;
  };
  // The z shift puts each premium part in front of its standard counterpart, for example the frame
  // at 0.2 against 0.3. It does not lift the whole skin over the other: the premium stand at 0.4
  // is still behind the standard frame.
  const Skin skins[] = {{"wheelFrameStandard", "wheelStandStandard", "featherStandard", 0},
                        {"wheelFramePremium", "wheelStandPremium", "featherPremium", -0.1f}};
  // The feathers' resting places on the left; the right ones mirror them.
  struct Feather {
    float x, y, angle;
  };
  const Feather feathers[] = {{-262, 110, 30}, {-290, 0, 5}, {-262, -110, -20}};
  for (int k = 0; k < 2; ++k) {
    // Relies on the table's order: entry 1 must remain the premium skin, because this flag also
    // selects the lists the parts go into.
    const bool premium = k == 1;
    GameObject* skin = UIChild(premium ? "SkinPremium" : "SkinStandard", wheel, {0, 0, skins[k].z});
    Transform* s = skin->GetTransform();
    // Left and right feathers are added in the same order, top to bottom, so equal indices in the
    // two lists form a mirrored pair.
    auto& feathersL = premium ? p.view->spritesDecorFeathersPremiumL : p.view->spritesDecorFeathersStandardL;
    auto& feathersR = premium ? p.view->spritesDecorFeathersPremiumR : p.view->spritesDecorFeathersStandardR;
    for (const Feather& f : feathers) {
      Engine::Sprite* left = SpriteAt("FeatherL", s, {f.x, f.y, 0.6f}, skins[k].feather);
      left->GetTransform()->SetLocalEulerZ(f.angle);
      feathersL.emplace_back(left);
      // Mirroring negates x and the angle and flips the picture: the feather at (-262, 110) turned
      // by 30 degrees gets a partner at (262, 110) turned by -30.
      Engine::Sprite* right = SpriteAt("FeatherR", s, {-f.x, f.y, 0.6f}, skins[k].feather);
      right->SetFlipX(true);
      right->GetTransform()->SetLocalEulerZ(-f.angle);
      feathersR.emplace_back(right);
    }
    (premium ? p.view->spritesSlicedWheelTypePremium : p.view->spritesSlicedWheelTypeStandard)
        .emplace_back(SlicedAt("Stand", s, {0, -250, 0.5f}, skins[k].stand, 330, 110, 30));
    (premium ? p.view->spritesWheelTypePremium : p.view->spritesWheelTypeStandard)
        .emplace_back(SpriteAt("Frame", s, {0, 0, 0.3f}, skins[k].frame));
  }
}

// The ring with its slots and border colliders, the decorative rings and the pointer.
void BuildRing(Parts& p, Transform* wheel) {
  GameObject* ring = UIChild("Ring", wheel, {0, 0, -0.2f});
  Transform* r = ring->GetTransform();
  SpriteAt("RingPicture", r, {0, 0, 0.05f}, "wheelRing");
  // The slot copies get the same parent as the ring picture and the borders, so turning the ring
  // moves them together. The decorative rings and the pointer hang from the wheel instead and are
  // not carried along.
  p.strip->containerContent = r;
  p.strip->parentRewardSlots = r;
  for (int n = 0; n < UIWheelOfFortuneRewardsController::SlotCount; ++n) {
    // A border lies half a slot past slot n's centre.
    const float angle = (-45.0f * static_cast<float>(n) - 22.5f) * 3.14159265f / 180.0f;
    // Turns the upward direction by the angle, clockwise from the top as n grows. Border 0 at
    // -22.5 degrees lands at about (85, 205), border 1 at -67.5 degrees at about (205, 85). The 45
    // degree step closes the circle with eight slots; another slot count needs another step.
    const Engine::Vector3 at{-std::sin(angle) * kBorderRadius, std::cos(angle) * kBorderRadius, -0.1f};
    GameObject* border = UIChild("SlotBorder", r, at);
    AddUISprite(border, kC, "wheelSlotBorder");
    // A trigger 10 units wide. Together with the pointer's 8 unit box it overlaps while the border
    // is within about 9 units of the top, roughly 2 degrees of turn to either side.
    border->AddComponent<Engine::BoxCollider>(Engine::Vector2{0, 0}, Engine::Vector2{10, 10}, true);
  }
  // Far enough forward to cover the slots' numbers and bursts, which reach about -7.2 from the
  // same parent: -0.2 for the ring and -7 within the slot.
  p.strip->tDecorMiddle = SpriteAt("DecorMiddle", wheel, {0, 0, -10}, "wheelDecorMiddle")->GetTransform();
  // The centre ring rests just in front of its holder, which stands before the slots.
  Transform* holder = UIChild("DecorCenterHolder", wheel, {0, 0, -10.5f})->GetTransform();
  p.strip->tDecorCenter = SpriteAt("DecorCenter", holder, {0, 0, -0.06f}, "wheelDecorCenter")->GetTransform();

  GameObject* indicatorObject = UIChild("RewardIndicator", wheel, {0, 0, 0});
  // The pointer's tip meets the border dots as they pass under it.
  indicatorObject->AddComponent<Engine::BoxCollider>(Engine::Vector2{0, kBorderRadius}, Engine::Vector2{8, 26}, true);
  auto* indicator = indicatorObject->AddComponent<UIWheelOfFortuneRewardIndicator>();
  indicator->rewardsController = p.strip;
  // The picture is a child of the object that carries the collider, so tilting the pointer leaves
  // the contact area where it is.
  GameObject* pointer = UIChild("Pointer", indicatorObject->GetTransform(), {0, 0, 0});
  AddUISprite(pointer, kC, "wheelIndicator");
  indicator->tRewardIndicator = pointer->GetTransform();
  indicator->psRewardIndicatorSnap = Sparks("Snap", pointer->GetTransform(), {0, -30, -0.2f}, 60, 6);
  indicator->psRewardIndicatorSparks = Sparks("Sparks", pointer->GetTransform(), {0, 0, -0.2f}, 120, 7);
  indicator->psRewardIndicatorExplode = Sparks("Explode", pointer->GetTransform(), {0, 0, -0.2f}, 60, 20);
  p.strip->rewardIndicator = indicator;
}

// The spin button with its price or free-spin text and its confirmation, and the bet toggle above it.
void BuildSpinArea(Parts& p, Transform* parent) {
  GameObject* area = UIChild("SpinArea", parent, {430, -150, -1});
  Transform* a = area->GetTransform();
  GameObject* button = UIChild("ButtonSpin", a, {0, 0, 0});
  p.view->buttonSpin = AddTapArea(button, 210, 90);
  Transform* b = button->GetTransform();
  Engine::SlicedSprite* pad = SlicedAt("Pad", b, {0, UIWheelOfFortuneController::PadRestY, 0.2f}, "confirmationPad", 214, 96, 20);
  pad->SetColor(Engine::Color::FromBytes(90, 50, 10, 255));
  p.view->spriteButtonSpinBackgroundPad = pad;
  p.view->labelTextSpinConfirmation = LabelAt("Confirmation", pad->GetTransform(), {0, 34, -0.1f}, 16, 200, 20);
  p.view->labelTextSpinConfirmation->SetText("ID_WHEEL_OF_FORTUNE_SPIN_CONFIRMATION");
  SlicedAt("Face", b, {0, 0, 0}, "buttonSpin", 200, 84, 24);
  p.view->spriteButtonSpinMask = SlicedAt("Mask", b, {0, 0, -0.01f}, "confirmationMask", 200, 84, 24);
  LabelAt("Caption", b, {0, 16, -0.3f}, 30, 180, 34)->SetText("ID_WHEEL_OF_FORTUNE_SPIN");
  // The price and the free spin text below occupy the same place as alternatives. Both are left
  // active here, so the view has to show one and hide the other.
  GameObject* price = UIChild("Price", b, {0, -18, -0.3f});
  p.view->containerPrice = price;
  Label* priceLabel = LabelAt("Label", price->GetTransform(), {12, 0, 0}, 26, 90, 30);
  p.view->labelSpinPrice = priceLabel;
  Engine::Sprite* priceIcon = SpriteAt("Icon", price->GetTransform(), {-20, 0, 0}, "spinTokensGreenSide", 32, 32);
  p.view->spriteIconSpinCurrency = priceIcon;
  p.view->labelSpinPricePosToTm = IconBeside(priceLabel, priceIcon, 20);
  p.view->labelTextFreeSpin = LabelAt("FreeSpin", b, {0, -18, -0.3f}, 24, 180, 28);
  p.view->labelTextFreeSpin->SetText("ID_WHEEL_OF_FORTUNE_FREE_SPIN");

  // The anchor lets BetRestY count from a point 50 units above the spin button's centre. At depth
  // 0.4 the toggle lies behind the button's pad and face, so it can slide out from behind them.
  GameObject* betAnchor = UIChild("BetAnchor", a, {0, 50, 0});
  GameObject* bet = UIChild("ToggleBet", betAnchor->GetTransform(), {0, UIWheelOfFortuneController::BetRestY, 0.4f});
  p.view->containerToggleBet = bet->GetTransform();
  GameObject* betButton = UIChild("ButtonToggleBet", bet->GetTransform(), {0, 0, 0});
  p.view->buttonToggleBet = AddTapArea(betButton, 150, 50);
  p.view->spriteToggleBetBackground = SlicedAt("Background", betButton->GetTransform(), {0, 0, 0}, "buttonSlicedRoundedBlue", 150, 46, 20);
  Label* betLabel = LabelAt("Label", betButton->GetTransform(), {12, 0, -0.3f}, 24, 110, 28);
  // Shows a bet of 1 until the view sets the current one.
  betLabel->SetText("ID_WHEEL_OF_FORTUNE_BET", "1");
  p.view->labelCurrentBet = betLabel;
  Engine::Sprite* betIcon = SpriteAt("Icon", betButton->GetTransform(), {-40, 0, -0.3f}, "spinTokensGreenSide", 30, 30);
  p.view->spriteIconBetCurrency = betIcon;
  p.view->labelCurrentBetPosToTm = IconBeside(betLabel, betIcon, 20);
}

void BuildOffersPanel(Parts& p, Transform* screenRoot) {
  // In front of the whole wheel: its slots, pointer and rings stand well before the screen's plane.
  Transform* root = UIChild("OffersLayer", screenRoot, {0, 0, -30})->GetTransform();
  // Lies at -38 from the screen's plane, against about -11 for the wheel's centre ring and -1.3
  // for the counters' amounts, so it darkens those as well.
  Engine::Sprite* dimmer = SpriteAt("TokenOffersDimmer", root, {0, 0, -8}, "wheelDimmer", 1400, 800);
  dimmer->GetGameObject()->AddComponent<Engine::UIItem>();
  p.tweens->spriteTokenOffersDimmer = dimmer;
  // Built at its hidden height and switched off below, so it neither shows nor jumps when it is
  // first moved in.
  GameObject* panel = UIChild("TokenOffers", root, {0, WheelOfFortunePopupTweens::OffersHiddenY, WheelOfFortunePopupTweens::OffersZ});
  Transform* t = panel->GetTransform();
  p.screen->containerTokenOffers = panel;
  p.tweens->containerTokenOffers = t;
  SlicedAt("Panel", t, {0, -10, 0.5f}, "offersPanel", 1100, 470, 40);
  LabelAt("Title", t, {0, 196, -0.2f}, 34, 700, 44)->SetText("ID_WHEEL_OF_FORTUNE_TOKENS_OFFERS");
  GameObject* close = UIChild("ButtonHide", t, {520, 200, -0.3f});
  AddUISprite(close, kUICollection, "buttonClose");
  p.screen->buttonHideTokensOffers = AddTapArea(close, 70, 70);
  // Both groups of offers share one place on the panel, so only one of them should be visible at a
  // time.
  p.screen->containerStandardOffersParent = UIChild("StandardOffers", t, {-127.5f, -20, -0.2f});
  p.screen->containerPremiumOffersParent = UIChild("PremiumOffers", t, {-127.5f, -20, -0.2f});
  // Only the template's path is stored; the offer tiles are not created here.
  p.screen->containerOfferTokensTemplate = kSpinTokensOfferTemplate;
  panel->SetActive(false);
}

// Runs on a popup root whose frame is already built. A root without a PopupController is
// tolerated: the frame is left as it is and the screen's popupController becomes null.
void BuildScreen(GameObject& root) {
  auto* popup = root.GetComponent<PopupController>();
  // The screen moves its own parts in and out; the frame's panel stays hidden.
  if (GameObject* content = popup ? popup->Content.Get() : nullptr) {
    // Only the frame's picture is made transparent. Switching off the whole content object would
    // also hide its children.
    if (auto* frame = content->GetComponent<Engine::Sprite>()) frame->SetAlpha(0);
    // Found by name, so renaming the bar where the frame is built would leave it visible here.
    if (Transform* bar = content->GetTransform()->Find("TitleBar")) bar->GetGameObject()->SetActive(false);
  }
  Transform* r = root.GetTransform();
  Parts p{root.AddComponent<WheelOfFortunePopupController>(), root.AddComponent<WheelOfFortunePopupTweens>(), nullptr,
          nullptr};
  p.screen->tweensController = p.tweens;
  p.screen->popupController = popup;
  p.tweens->wheelOfFortunePopupController = p.screen;

  // Behind everything else and larger than the 1240 by 700 frame. It starts fully transparent, and
  // the tweens get it to fade it in.
  Engine::Sprite* backdrop = SpriteAt("Backdrop", r, {0, 0, 1}, "wheelBackdrop", 1400, 800);
  backdrop->SetAlpha(0);
  p.tweens->spriteBackground = backdrop;

  GameObject* wheel = UIChild("ContainerWheelOfFortune", r, {0, 0, 0});
  Transform* w = wheel->GetTransform();
  p.tweens->containerWheelOfFortune = w;
  GameObject* viewObject = UIChild("WheelOfFortune", w, {0, 0, 0});
  p.view = viewObject->AddComponent<UIWheelOfFortuneController>();
  // The view and the screen controller point to each other, as do the view and the strip below.
  // Both directions have to be set by hand.
  p.screen->wheelOfFortuneController = p.view;
  p.view->popupController = p.screen;
  GameObject* stripObject = UIChild("Rewards", viewObject->GetTransform(), {0, 20, -0.5f});
  p.strip = stripObject->AddComponent<UIWheelOfFortuneRewardsController>();
  p.strip->wheelOfFortuneController = p.view;
  p.strip->rewardSlotTemplate = kWheelRewardSlotTemplate;
  p.view->rewardsController = p.strip;
  BuildSkins(p, stripObject->GetTransform());
  BuildRing(p, stripObject->GetTransform());
  BuildSpinArea(p, w);

  // The type buttons and the close button hang from anchors whose heights the motion tables count from.
  GameObject* typeAnchor = UIChild("WheelTypeButtonsAnchor", r, {-440, 330, -1});
  // The height is read from the tweens, so the built position and the motion start from the same
  // number. Picture, caption and tap area share one object or its children, so moving the returned
  // item's transform moves the complete button.
  const auto typeButton = [&](const char* name, const char* sprite, const char* caption) {
    GameObject* b = UIChild(name, typeAnchor->GetTransform(), {0, p.tweens->sPosButtonWheelType, 0});
    AddUISprite(b, kC, sprite);
    LabelAt("Caption", b->GetTransform(), {0, -62, -0.3f}, 22, 200, 26)->SetText(caption);
    return AddTapArea(b, 170, 150);
  };
  p.view->buttonWheelTypeStandard = typeButton("ButtonWheelStandard", "buttonWheelStandard", "ID_WHEEL_OF_FORTUNE_STANDARD");
  p.view->buttonWheelTypePremium = typeButton("ButtonWheelPremium", "buttonWheelPremium", "ID_WHEEL_OF_FORTUNE_PREMIUM");
  p.tweens->buttonWheelStandard = p.view->buttonWheelTypeStandard->GetTransform();
  p.tweens->buttonWheelPremium = p.view->buttonWheelTypePremium->GetTransform();

  GameObject* top = UIChild("AnchorTop", r, {0, 360, -1});
  GameObject* close = UIChild("CloseButton", top->GetTransform(), {590, p.tweens->sPosButtonClose, 0});
  AddUISprite(close, kUICollection, "buttonClose");
  p.screen->buttonClose = AddTapArea(close, 80, 80);
  p.tweens->buttonClose = close->GetTransform();
  LabelAt("Title", top->GetTransform(), {120, -40, 0}, 38, 520, 48)->SetText("ID_WHEEL_OF_FORTUNE");

  // Counts from the top anchor: the green counter ends up at (-520, 320) on the screen and the red
  // one 220 units to its right.
  GameObject* counters = UIChild("TokenCounters", top->GetTransform(), {-520, -40, 0});
  BuildCounter(p, counters->GetTransform(), "CounterGreen", 0, false);
  BuildCounter(p, counters->GetTransform(), "CounterRed", 220, true);

  BuildOffersPanel(p, r);

  // What the editor would hold: the slot copies, the pointer's rest, the
  // feathers' angles and the hidden pose.
  p.strip->InstantiateRewardSlots();
  // The pointer comes from BuildRing, so this must stay after it.
  if (auto* indicator = p.strip->rewardIndicator.Get()) indicator->PrepareRewardIndicator();
  // Reads the angles BuildSkins gave the feathers, so it must run before anything turns them.
  p.view->RecordFeatherAngles();
  // Stays last: the hidden pose moves parts whose pointers and resting places were set above.
  p.tweens->PrepareScreen();
}

}  // namespace

// A frame without body or close button, since the screen supplies its own close button and hides
// what remains of the frame's panel.
PopupFrameSpec WheelOfFortunePopupFrame() {
  PopupFrameSpec spec;
  spec.width = 1240;
  spec.height = 700;
  spec.withBody = false;
  spec.closeButton = false;
  return spec;
}

// The templates are registered before the finishing function is handed out, because BuildScreen
// already creates slot copies by path. The four item icon templates a slot is made from must
// likewise be registered before it runs.
PopupFinish WheelOfFortuneScreenParts() {
  Engine::Templates::Register(kWheelRewardSlotTemplate, &BuildRewardSlot);
  Engine::Templates::Register(kSpinTokensOfferTemplate, &BuildOffer);
  return &BuildScreen;
}

}  // namespace Quenthal
