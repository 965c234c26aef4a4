/*
 * Builds the hero selector in code: a row of eight hero slots across the top, the hero's name, a
 * select button, a rubies button, a statistics panel and the unlock effects. The general builder
 * does the work on a root that is switched off, storing each part in a field of the carousel as it
 * goes. The caller's callback then adds what it needs, and switching the root on comes last, so
 * nothing binds to a half-filled carousel. The overload taking a screen is a thin wrapper that
 * hands its controller over through that callback.
 */
#include "game/content/HeroCarouselContent.h"

#include <array>
#include <cmath>
#include <string>

#include "app/widgets/buttons/UIItemPressTween.h"
#include "app/widgets/icons/UIClassAvatarSetter.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "game/content/HeroStatisticsContent.h"
#include "game/content/UIParts.h"
#include "screens/heroes/CharactersSelectionPopupController.h"
#include "screens/heroes/UICharactersSelector.h"
#include "screens/heroes/UICharactersSelectorSlot.h"
#include "screens/inventory/UIHeroStatisticsController.h"

namespace Quenthal {
namespace {

using Color = Engine::Color;
using Label = Orvandel::Localization::TextMeshOutline;
using Engine::GameObject;
using Engine::Transform;

constexpr const char* kC = kHeroCarouselCollection;
// Left to right on screen, and also the order of charactersSlots. The length of eight is tied to
// the 3.5 in Slot that centres the row.
constexpr std::array<EnumClass, 8> kSlotOrder{EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage,
                                              EnumClass::Assassin,     EnumClass::Spearman, EnumClass::Reaper,
                                              EnumClass::Paladin,      EnumClass::Shinobi};
// The slot row across the screen's top; the buttons and the hero's name
// stand in anchors on the screen's bottom edge, which the screen's entrance
// raises them from.
constexpr float kRowY = 235, kSlotStep = 112, kSlotScale = 0.9f;
// The select button spans x -110 to 110 and the rubies button 150 to 370, which leaves 40 between
// them at full scale.
constexpr float kBottomY = -360, kSelectX = 0, kRubiesX = 260;
constexpr float kButtonWidth = 220, kButtonHeight = 80;
// The confirmation pads rise to show a 22-high strip above their button (the
// button stands in front); the "Confirm" label sits in the middle of it.
constexpr float kConfirmLabelY = 19;
constexpr float kPriceIconSize = 44, kPriceIconGap = 6;
// Back to front.
constexpr float kInsideZ = 0.2f, kFrameZ = 0.15f, kPortraitZ = 0.1f, kMarkZ = 0.05f;
constexpr float kPortraitScale = 0.36f;
// Lower z is nearer: the dimmer covers the slots and buttons at about z 0, while the effects stay
// bright in front of it.
constexpr float kDimmerZ = -5, kEffectsZ = -6;
constexpr float kHelixRadius = 150, kHelixRise = 260;
constexpr int kHelixWaypoints = 8;

// The box is 1.4 times the text size high, so 30 pixels give a height of 42. Colour and outline
// are set here to keep every caption of the carousel alike.
Label* Text(const char* name, Transform* parent, Engine::Vector3 at, int pixels, float width) {
  Label* label = AddUILabel(UIChild(name, parent, at), pixels, width, pixels * 1.4f);
  label->SetColor(Color::white());
  label->SetOutlineColor(Color::FromBytes(42, 30, 83, 255));
  return label;
}

// Makes an emitter that waits to be played. The cap of 60 matters for the bursts: at rate 120 for
// 0.6 s, 72 particles would be emitted, and since each lives 0.8 s none has died by then, so
// emission stops at 60. The helix stays below the cap, with 40 a second times 0.8 s, or 32 alive.
Engine::ParticleSystem* Particles(const char* name, Transform* parent, Engine::Vector3 at, bool loop, float rate,
                                  float size) {
  GameObject* object = UIChild(name, parent, at);
  // At alpha 0 the emitter's own sprite does not show as a still picture at its position.
  AddUISprite(object, kC, "unlockHelix", size, size)->SetAlpha(0);
  auto* particles = object->AddComponent<Engine::ParticleSystem>();
  particles->SetLoop(loop);
  particles->SetPlayOnAwake(false);
  particles->SetDuration(loop ? 1.0f : 0.6f);
  particles->SetRateOverTime(rate);
  particles->SetStartSpeed(40);
  particles->SetStartSize(size);
  particles->SetStartLifetime(0.8f);
  particles->SetMaxParticles(60);
  // Keeps the effects running while the game's time scale is slowed or zero.
  particles->SetUseUnscaledTime(true);
  return particles;
}

// Builds one slot and fills in its fields before switching it on. `screen` may be null, as it is
// in the call below; the wrapper overload sets it afterwards.
UICharactersSelectorSlot* Slot(Transform* row, int index, EnumClass hero, UICharactersSelector* carousel,
                               CharactersSelectionPopupController* screen, CharactersLocation location) {
  // Centres eight slots on the row's middle: index 0 gives -3.5 * 112 = -392 and index 7 gives
  // 392. Another number of slots needs another offset, (count - 1) / 2.
  const float x = (static_cast<float>(index) - 3.5f) * kSlotStep;
  GameObject* object = UIChild(("Slot" + std::string(EnumName(hero))).c_str(), row, {x, 0, 0});
  object->GetTransform()->SetLocalScale({kSlotScale, kSlotScale, 1});
  Transform* t = object->GetTransform();
  // Set up on its first activation, once its parts are in place.
  object->SetActive(false);
  auto* slot = object->AddComponent<UICharactersSelectorSlot>();
  slot->currentClassInSlot = hero;
  slot->currentCharactersLocation = location;
  slot->charactersSelector = carousel;
  slot->charactersSelectionController = screen;
  slot->spriteBackgroundInside = AddUISprite(UIChild("SpriteInside", t, {0, 0, kInsideZ}), kC, "carouselSlotInside");
  slot->spriteBackgroundFrame = AddUISprite(UIChild("SpriteFrame", t, {0, 0, kFrameZ}), kC, "carouselSlotFrame");
  GameObject* portrait = UIChild("SpriteAvatar", t, {0, 0, kPortraitZ});
  // Each slot starts with this same portrait, whatever its hero; the setter below receives the
  // sprite together with the place and scale for it.
  Engine::Sprite* avatar = AddUISprite(portrait, UIClassAvatarSetter::PortraitCollection, "HumanWarrior_big_01");
  slot->spriteAvatar = avatar;
  auto* setter = portrait->AddComponent<UIClassAvatarSetter>();
  setter->spriteAvatar = avatar;
  // Repeats kPortraitZ so that placing the portrait keeps it between the frame and the marks.
  setter->avatarPos = {0, 2, kPortraitZ};
  setter->avatarScale = {kPortraitScale, kPortraitScale, 1};
  slot->avatarSetter = setter;
  slot->spriteLock = AddUISprite(UIChild("SpriteLock", t, {34, -34, kMarkZ}), kC, "carouselSlotLock");
  slot->spritePartyIndicator =
      AddUISprite(UIChild("SpritePartyIndicator", t, {34, 34, kMarkZ}), kC, UICharactersSelectorSlot::PartyMarker);
  // At the slot's scale the 120 wide box takes 108 of the 112 step, so neighbouring names do not
  // run into each other.
  slot->labelClassName = Text("LabelClassName", t, {0, -66, kMarkZ}, 22, 120);
  // Scaled by 0.9 the area is about 94 across, leaving some 18 between neighbours, so a touch
  // lands on one slot at most.
  slot->buttonSelect = AddTapArea(object, 104, 104);
  auto* press = object->AddComponent<UIItemPressTween>();
  // Includes the slot's resting scale: 0.9 * 0.92 = 0.828. A plain 0.92 would make a pressed slot
  // larger than a resting one.
  press->onDownScale = {kSlotScale * 0.92f, kSlotScale * 0.92f, 1};
  slot->touchScale = press;
  // The carousel's root is still off at this point, which leaves time to fill in the slot's screen
  // controller.
  object->SetActive(true);
  return slot;
}

}  // namespace

UICharactersSelector* BuildHeroCarousel(Engine::Transform& parent, CharactersSelectionPopupController* screen) {
  // The callback runs inside this call and is not kept. The controller goes to the carousel and to
  // each slot, because the slots were built with a null one.
  return BuildHeroCarousel(parent, CharactersLocation::CharactersSelection, [screen](UICharactersSelector& carousel) {
    carousel.charactersSelectionController = screen;
    for (const auto& slot : carousel.charactersSlots) slot->charactersSelectionController = screen;
  });
}

// The order matters: root off, parts and fields, the caller's additions, root on. The returned
// carousel belongs to its object under `parent`.
UICharactersSelector* BuildHeroCarousel(Engine::Transform& parent, CharactersLocation location,
                                        const std::function<void(UICharactersSelector&)>& addParts) {
  CharactersSelectionPopupController* screen = nullptr;
  GameObject* root = UIChild(kHeroCarouselObject, &parent, {0, 0, -1});
  Transform* r = root->GetTransform();
  // Bound when enabled: its fields come first.
  root->SetActive(false);
  auto* carousel = root->AddComponent<UICharactersSelector>();
  carousel->currentCharactersLocation = location;

  Transform* row = UIChild("Slots", r, {0, kRowY, 0})->GetTransform();
  for (size_t i = 0; i < kSlotOrder.size(); ++i)
    carousel->charactersSlots.emplace_back(Slot(row, static_cast<int>(i), kSlotOrder[i], carousel, screen, location));

  // The anchor names are constants shared through the header, so renaming one here alone would
  // break a lookup by name.
  Transform* nameAnchor = UIChild(kHeroNameAnchor, r, {0, kBottomY, 0})->GetTransform();
  carousel->labelHeroName =
      Text("LabelHeroName", UIChild("HeroName", nameAnchor, {0, 0, 0})->GetTransform(), {0, 0, 0}, 34, 360);

  // The select button: background, label, free label, price with icon, confirmation set.
  Transform* selectAnchor = UIChild(kSelectAnchor, r, {kSelectX, kBottomY, 0})->GetTransform();
  GameObject* select = UIChild("ButtonSelect", selectAnchor, {0, 0, 0});
  Transform* s = select->GetTransform();
  // Lies behind the button's background (z 0.3 against 0.2). At rest its top is at 12.35 + 30 =
  // 42.35, barely above the button's top at 40.
  carousel->spriteConfirmationPad = AddUISprite(UIChild("SpriteConfirmationPad", s, {0, 12.35f, 0.3f}), kC,
                                                "confirmationPad", kButtonWidth - 20, 60);
  // The pad is 60 high, so a 22-high strip at its top runs from 8 to 30 above its centre, with the
  // middle at 19. As the pad's child, the label moves and hides with it.
  Label* confirm =
      Text("LabelConfirmation", carousel->spriteConfirmationPad->GetTransform(), {0, kConfirmLabelY, -0.05f}, 22, 180);
  confirm->SetText("ID_CONFIRM");
  carousel->labelConfirmation = confirm;
  carousel->spriteSelectBackground = AddUISprite(UIChild("SpriteBackground", s, {0, 0, 0.2f}), kC,
                                                 "buttonSlicedBigGreen", kButtonWidth, kButtonHeight);
  // Slightly in front of the labels at z 0, so it covers the caption or price as well as the
  // background.
  carousel->spriteConfirmationMask = AddUISprite(UIChild("SpriteConfirmationMask", s, {0, 0, -0.01f}), kC,
                                                 "confirmationMask", kButtonWidth, kButtonHeight);
  // This label, the free label and the price share the button's middle, and none is hidden here;
  // which one shows is decided through the carousel's fields.
  Label* selectLabel = Text("LabelSelect", s, {0, 0, 0}, 30, 190);
  selectLabel->SetText("ID_SELECT");
  carousel->labelSelect = selectLabel;
  Label* free = Text("LabelUnlockForFree", s, {0, 0, 0}, 26, 190);
  free->SetText("ID_UNLOCK_FOR_FREE");
  carousel->labelUnlockForFree = free;
  // The price stands at the group's centre and its icon just left of the
  // text; the group sits right by half the icon so the pair looks centred.
  GameObject* content = UIChild("UnlockContent", s, {kPriceIconSize / 2, 0, 0});
  carousel->unlockContent = content;
  carousel->labelPrice = Text("LabelPrice", content->GetTransform(), {0, 0, 0}, 30, 130);
  carousel->spriteCurrencyIcon = AddUISprite(UIChild("SpriteCurrency", content->GetTransform(), {-52, 0, 0}), kC,
                                             "iconCurrencyGold", kPriceIconSize, kPriceIconSize);
  auto* besidePrice = carousel->labelPrice->GetGameObject()->AddComponent<UIObjectPositionToTextMesh>();
  besidePrice->label = carousel->labelPrice->GetGameObject()->GetComponent<Engine::TextMesh>();
  besidePrice->tSprite = carousel->spriteCurrencyIcon->GetTransform();
  besidePrice->selectedSide = UIObjectPositionToTextMesh::IconSide::Left;
  // Measured to the icon's centre: half the icon, 22, plus the gap of 6 puts it 28 from the text's
  // edge, however long the price is.
  besidePrice->offsetValue = kPriceIconSize / 2 + kPriceIconGap;
  carousel->labelPricePosToTm = besidePrice;
  carousel->buttonSelect = AddTapArea(select, kButtonWidth, kButtonHeight);

  // The rubies button, for Paladin and Shinobi; it waits shrunk until shown.
  // It sits on the button row and rises from it (local heights 0 to 63.3).
  Transform* buyAnchor = UIChild(kBuyAnchor, r, {kRubiesX, kBottomY, 0})->GetTransform();
  Transform* rubiesHolder = UIChild("RubiesHolder", buyAnchor, {0, 0, 0})->GetTransform();
  GameObject* rubies = UIChild("ButtonRubies", rubiesHolder, {0, 0, 0});
  Transform* rb = rubies->GetTransform();
  carousel->spriteConfirmationPad_r = AddUISprite(UIChild("SpriteConfirmationPad_r", rb, {0, 12.35f, 0.3f}), kC,
                                                  "confirmationPad", kButtonWidth - 20, 60);
  Label* confirmRubies =
      Text("LabelConfirmation_r", carousel->spriteConfirmationPad_r->GetTransform(), {0, kConfirmLabelY, -0.05f}, 22,
           180);
  confirmRubies->SetText("ID_CONFIRM");
  carousel->labelConfirmation_r = confirmRubies;
  AddUISprite(UIChild("SpriteBackground", rb, {0, 0, 0.2f}), kC, "buttonSlicedBigYellow", kButtonWidth, kButtonHeight);
  carousel->spriteConfirmationMask_r = AddUISprite(UIChild("SpriteConfirmationMask_r", rb, {0, 0, -0.01f}), kC,
                                                   "confirmationMask", kButtonWidth, kButtonHeight);
  AddUISprite(UIChild("SpriteRubies", rb, {-52, 0, 0}), kC, "iconCurrencyRubies", 44, 44);
  carousel->labelRubiesPrice = Text("LabelRubiesPrice", rb, {18, 0, 0}, 30, 130);
  carousel->buttonRubies = AddTapArea(rubies, kButtonWidth, kButtonHeight);
  // The z scale squeezes the layers too: the background's 0.2 becomes 0.0002. They spread apart
  // again once z is back at 1.
  rb->SetLocalScale({0.5f, 0.5f, 0.001f});
  rubies->SetActive(false);
  // Hiding the two pads also hides their "Confirm" labels, which are their children.
  for (const auto& hidden : {carousel->spriteConfirmationPad, carousel->spriteConfirmationMask,
                             carousel->spriteConfirmationPad_r, carousel->spriteConfirmationMask_r})
    hidden->GetGameObject()->SetActive(false);

  // The panel is optional: when the builder returns null, heroStatistics is left unset and the
  // rest is built as usual.
  if (UIHeroStatisticsController* panel = BuildHeroStatisticsPanel(*UIChild("Statistics", r, {-330, -10, 0}))) {
    carousel->heroStatistics = panel;
    panel->GetGameObject()->SetActive(true);
  }

  Engine::Sprite* dimmer = AddUISprite(UIChild("SpriteDimmer", r, {0, 0, kDimmerZ}), kC, "unlockDimmer");
  carousel->spriteDimmer = dimmer;
  dimmer->GetGameObject()->SetActive(false);

  // Two helixes winding up around the hero in opposite phase.
  Transform* effects = UIChild("UnlockEffects", r, {0, -120, kEffectsZ})->GetTransform();
  for (size_t side = 0; side < 2; ++side) {
    carousel->psHelix[side] = Particles(side == 0 ? "PsHelixLeft" : "PsHelixRight", effects, {0, 0, 0}, true, 40, 26);
    for (int i = 0; i < kHelixWaypoints; ++i) {
      // Each step turns 1.6 radians, just over a quarter turn. The second side starts half a turn
      // later, which mirrors x: the first waypoints stand at 150 and -150.
      const float phase = static_cast<float>(i) * 1.6f + (side == 0 ? 0.f : 3.14159f);
      // Divided by the number of gaps, not of points, so the first waypoint is at 0 and the eighth
      // exactly at 260.
      const float y = kHelixRise * static_cast<float>(i) / (kHelixWaypoints - 1);
      carousel->helixWaypoints[side].emplace_back(
          UIChild("Waypoint", effects, {kHelixRadius * std::cos(phase), y, 0}));
    }
  }
  // These bursts share one spot and differ in particle size: 20, 30 and so on by index. The loop
  // follows the array's own length.
  for (size_t i = 0; i < carousel->psUnlockFinish.size(); ++i)
    carousel->psUnlockFinish[i] = Particles("PsUnlockFinish", effects, {0, 120, 0}, false, 120, 20.f + 10.f * i);
  for (size_t i = 0; i < carousel->psCharacterSwap.size(); ++i)
    carousel->psCharacterSwap[i] = Particles("PsCharacterSwap", effects, {0, 60, 0}, false, 80, 22);

  // An empty callback is allowed, and calling one would throw. This must stay after the last part
  // is made and before the root goes on, so the callback finds every field and its own changes are
  // in place at binding.
  if (addParts) addParts(*carousel);
  root->SetActive(true);
  return carousel;
}

}  // namespace Quenthal
