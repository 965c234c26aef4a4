/*
 * Builds two pieces of the item details screen as trees of game objects: a statistic row and a
 * synergy widget of four pips. Each builder adds the controlling component first, then makes the
 * child sprites, labels and particles and stores them in that component's fields, so the component
 * holds its parts directly. Parts meant for special moments are left inactive or unplayed. The
 * constants at the top fix the layout, and the z values decide what covers what.
 */
#include "game/content/ItemStatContent.h"

#include "app/scenes/UIEffectFadeTransition.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "screens/inventory/ItemDetailsPopupController.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/UIParts.h"
#include "screens/inventory/ItemStat.h"
#include "screens/inventory/UIMythicSynergyController.h"
#include "screens/inventory/UIMythicSynergyPip.h"

namespace Quenthal {
namespace {

using Color = Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Label = Orvandel::Localization::TextMeshOutline;

// A row is centred on its origin; the flag stands at its left end.
constexpr float kHalfWidth = kItemStatRowWidth / 2;
// With a row 420 wide, kHalfWidth is 210 and the flag's centre falls at -180, so the 48 wide flag
// covers -204 to -156, 6 in from the left edge.
constexpr float kFlagX = -kHalfWidth + 30, kFlag = 48, kIcon = 38;
// The name starts at -140, right of the flag, and its width takes it to 90.
constexpr float kNameX = kFlagX + 40, kNameWidth = 230;
// The value is placed by its right end, at 196, and its width reaches back to 86. A wider name or
// value has to be paid for by the other.
constexpr float kValueX = kHalfWidth - 14, kValueWidth = 110;
// Added once to the full width and height, so the glow shows 8 on each side of the plate.
constexpr float kGlowMargin = 16;
// Back to front.
constexpr float kGlowZ = 0.3f, kPlateZ = 0.2f, kShineZ = 0.15f, kFlagZ = 0.1f, kIconZ = 0.05f, kTextZ = 0,
                kBurstZ = -0.1f, kDimmerZ = -0.2f;

// Four slots from the left; the widget is centred on its origin.
constexpr EnumItemType kPipSlots[] = {EnumItemType::Helmet, EnumItemType::Armor, EnumItemType::Weapon,
                                      EnumItemType::AdditionalGear};
// Frames of 32 at a step of 40 leave gaps of 8, and a fill of 22 leaves 5 of the frame showing on
// each side.
constexpr float kPipStep = 40, kPipFrame = 32, kPipFill = 22;

// The box is 1.4 times the pixel size high: 42 for 30 pixels, which still fits the row's height of
// 56. Without leftAligned the anchor stays as AddUILabel left it, and a caller wanting the right
// end sets that itself.
Label* Text(const char* name, Transform* parent, Engine::Vector3 at, int pixels, float width, bool leftAligned) {
  Label* label = AddUILabel(UIChild(name, parent, at), pixels, width, pixels * 1.4f);
  if (leftAligned) label->TextMesh()->SetAnchor(Engine::TextAnchor::MiddleLeft);
  return label;
}

// A one-shot puff over the flag that waits for an explicit play. At 60 a second for 0.3 seconds it
// emits about 18 particles, and the last of them fade about 0.7 seconds after the start.
Engine::ParticleSystem* Burst(const char* name, Transform* parent, Color colour) {
  GameObject* object = UIChild(name, parent, {kFlagX, 0, kBurstZ});
  auto* particles = object->AddComponent<Engine::ParticleSystem>();
  particles->SetLoop(false);
  particles->SetPlayOnAwake(false);
  particles->SetDuration(0.3f);
  particles->SetRateOverTime(60);
  particles->SetStartSpeed(90);
  particles->SetStartSize(10);
  particles->SetStartLifetime(0.4f);
  particles->SetStartColor(colour);
  return particles;
}

}  // namespace

// The screen pointer is stored and not dereferenced here, so null passes through safely to the
// row.
ItemStat* BuildItemStatRow(GameObject& parent, const char* name, Engine::Vector3 localPosition,
                           ItemDetailsPopupController* screen) {
  GameObject* object = UIChild(name, parent.GetTransform(), localPosition);
  Transform* t = object->GetTransform();
  auto* row = object->AddComponent<ItemStat>();
  row->itemDetailsPopupController = screen;

  auto* glow = AddUISlicedSprite(UIChild("SpriteOuterGlow", t, {0, 0, kGlowZ}), kItemDetailsRowsCollection, "RowGlow",
                                 kItemStatRowWidth + kGlowMargin, kItemStatRowHeight + kGlowMargin, 14);
  // The field refers to the sprite, but it is the sprite's object that is switched off; showing
  // the glow means activating that object.
  glow->GetGameObject()->SetActive(false);
  row->spriteOuterGlow = glow;
  auto* plate = AddUISlicedSprite(UIChild("SpriteBackground", t, {0, 0, kPlateZ}), kItemDetailsRowsCollection,
                                  "RowPlate", kItemStatRowWidth, kItemStatRowHeight, 12);
  // The colour is read from the row component itself, which is why the component has to exist
  // before the plate is tinted.
  plate->SetColor(row->colorBackgroundDisabled.ToColor());
  row->spriteBackground = plate;
  auto* dimmer = AddUISlicedSprite(UIChild("SpriteDimmer", t, {0, 0, kDimmerZ}), kItemDetailsRowsCollection,
                                   "RowDimmer", kItemStatRowWidth, kItemStatRowHeight, 12);
  // The dimmer is hidden twice, by zero alpha and by its inactive object, so both must change
  // before it darkens the row.
  dimmer->SetAlpha(0);
  dimmer->GetGameObject()->SetActive(false);
  row->spriteDimmer = dimmer;

  // The shine sweeps the plate from its left end; hidden until a preview starts it.
  GameObject* shine = UIChild("EffectFadeTransition", t, {-kHalfWidth, 0, kShineZ});
  // Switched off before the effect component is added, so its fields are filled while the object
  // is inactive.
  shine->SetActive(false);
  auto* sweep = AddUISlicedSprite(shine, kItemDetailsRowsCollection, "RowShine", 20, kItemStatRowHeight, 8);
  // Anchored at its left end, the sweep keeps that edge in place and grows to the right when its
  // width changes.
  sweep->SetAnchor(Engine::SpriteAnchor::MiddleLeft);
  sweep->SetColor(Color::clear());
  auto* effect = shine->AddComponent<UIEffectFadeTransition>();
  effect->spriteBase = plate;
  effect->spriteTransition = sweep;
  // The sweep starts 21 wide (420 / 20) at x -210 and ends 60 wide at x 150. Since x is its left
  // edge, it finishes at 210, flush with the plate's right end.
  effect->startingWidth = kItemStatRowWidth / 20;
  effect->startingHeight = kItemStatRowHeight;
  effect->startingPoxX = -kHalfWidth;
  effect->endXPositionValue = kHalfWidth - 60;
  effect->endXDimensionValue = 60;
  row->effectFadeTransition = effect;

  // Flag and icon share this container, so moving or hiding it affects both together.
  GameObject* container = UIChild("ContainerIcon", t, {kFlagX, 0, kFlagZ});
  row->containerIcon = container;
  Transform* c = container->GetTransform();
  row->spriteIconBackground =
      AddUISprite(UIChild("SpriteIconBackground", c, {0, 0, 0}), "Inventory", "flagSmallBlue", kFlag, kFlag * 1.15f);
  // The z here is relative to the container: 0.05 - 0.1 gives -0.05, which puts the icon at 0.05
  // in the row, in front of the flag.
  row->spriteIconStatistic = AddUISprite(UIChild("SpriteIconStatistic", c, {0, 3, kIconZ - kFlagZ}), kIconsAtlas,
                                         "iconBaseStatisticDamage", kIcon, kIcon);

  // Dark text on the light plate reads best without an outline.
  Label* statName = Text("LabelStatisticName", t, {kNameX, 0, kTextZ}, 26, kNameWidth, true);
  statName->outlinesEnabledAtStart = false;
  statName->SetOutlinesEnabled(false);
  row->labelStatisticName = statName;
  Label* value = Text("LabelStatisticValue", t, {kValueX, 0, kTextZ}, 30, kValueWidth, false);
  value->TextMesh()->SetAnchor(Engine::TextAnchor::MiddleRight);
  row->labelStatisticValue = value;
  // Stands at the same place and right alignment as the value, so it starts inactive; showing both
  // at once would print one over the other.
  Label* rarity = Text("LabelRarityAvailability", t, {kValueX, 0, kTextZ}, 26, kValueWidth, false);
  rarity->TextMesh()->SetAnchor(Engine::TextAnchor::MiddleRight);
  rarity->outlinesEnabledAtStart = false;
  rarity->SetOutlinesEnabled(false);
  rarity->GetGameObject()->SetActive(false);
  row->labelRarityAvailability = rarity;

  // The two bursts share place and timing and differ in tint alone.
  row->particleFlagBumpBlue = Burst("ParticleFlagBumpBlue", t, Color::FromBytes(120, 200, 255, 255));
  row->particleFlagBumpViolet = Burst("ParticleFlagBumpViolet", t, Color::FromBytes(196, 140, 255, 255));
  return row;
}

UIMythicSynergyController* BuildMythicSynergyWidget(GameObject& parent, const char* name,
                                                     Engine::Vector3 localPosition) {
  GameObject* object = UIChild(name, parent.GetTransform(), localPosition);
  Transform* t = object->GetTransform();
  auto* widget = object->AddComponent<UIMythicSynergyController>();

  // Half of the three steps between four pips: x runs -60, -20, 20, 60, which keeps the set
  // centred.
  float x = -kPipStep * 1.5f;
  for (const EnumItemType slot : kPipSlots) {
    GameObject* pipObject = UIChild("MythicSynergyPip", t, {x, 0, 0});
    // Filled before its first activation unlights it.
    pipObject->SetActive(false);
    auto* pip = pipObject->AddComponent<UIMythicSynergyPip>();
    // Pip and widget refer to each other: the pip through this field, the widget through its list
    // below.
    pip->mythicSynergyController = widget;
    pip->slotItemType = slot;
    GameObject* container = UIChild("ContainerPip", pipObject->GetTransform(), {0, 0, 0});
    pip->containerPip = container;
    Transform* c = container->GetTransform();
    pip->spriteFrame =
        AddUISlicedSprite(UIChild("SpriteFrame", c, {0, 0, 0.05f}), kItemDetailsRowsCollection, "PipFrame",
                          kPipFrame, kPipFrame, 8);
    pip->spriteFill = AddUISlicedSprite(UIChild("SpriteFill", c, {0, 0, 0}), kItemDetailsRowsCollection, "PipFill",
                                        kPipFill, kPipFill, 6);
    // Must stay after the assignments above, since activation may use the container and both
    // sprites.
    pipObject->SetActive(true);
    // The list keeps the order of kPipSlots, so index 0 is the helmet and index 3 the additional
    // gear.
    widget->mythicSynergyPips.emplace_back(pip);
    x += kPipStep;
  }

  GameObject* electricity = UIChild("PsMythicElectricity", t, {0, 0, -0.2f});
  // 180 wide, against the 152 the pips span from the first frame's edge to the last, so it reaches
  // 14 past them on each side.
  AddUISprite(electricity, kItemDetailsRowsCollection, "SynergyElectricity", kPipStep * 4 + 20, 48);
  auto* particles = electricity->AddComponent<Engine::ParticleSystem>();
  particles->SetLoop(true);
  particles->SetPlayOnAwake(true);
  particles->SetRateOverTime(12);
  particles->SetStartSpeed(30);
  particles->SetStartSize(14);
  particles->SetStartLifetime(0.5f);
  particles->SetStartColor(Color::FromBytes(255, 120, 120, 255));
  // The particles loop and play on awake, so it is the inactive object that holds them, and the
  // picture behind them, back.
  electricity->SetActive(false);
  widget->psMythicElectricity = particles;
  return widget;
}

}  // namespace Quenthal
