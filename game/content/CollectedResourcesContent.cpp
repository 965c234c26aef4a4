/*
 * Builds the row of collected resources and registers the template for its slots.
 * AttachCollectedResourcesPanel creates the dimmers, the tooltip and a spawn point per resource,
 * but no slots: the panel makes those when it starts, from the template name stored in it, and
 * BuildSlot supplies the object. One look drives both functions, so the spacing of the spawn
 * points and the size of the slots come from the same place.
 */
#include "game/content/CollectedResourcesContent.h"

#include <string>

#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/PotionsContent.h"
#include "game/content/UIParts.h"
#include "screens/crafting/UICollectedResourceSlot.h"
#include "state/ItemResourcesManager.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;

// Counts the types from 0 up to WorldBoss3. A type added after it gets no spawn point until this
// names the new last one.
constexpr int kResources = static_cast<int>(ItemResourceType::WorldBoss3) + 1;
// The badges, tooltip and dimmer come from the cauldron's pictures on both screens.
constexpr const char* kShared = kPotionsCollection;
constexpr float kTooltipWidth = 240, kTooltipHeight = 96;

GameObject* BuildSlot(const CollectedResourcesLook& look) {
  GameObject* root = UIChild("Slot - Collected Resource", nullptr, {0, 0, 0});
  // The template is switched off, so a copy has to be activated before it shows.
  root->SetActive(false);
  auto* slot = root->AddComponent<UICollectedResourceSlot>();
  Transform* t = root->GetTransform();
  AddUISprite(UIChild("Frame", t, {0, look.slotY, 0.05f}), look.collection, look.frameSprite, look.frameSize,
              look.frameSize);
  slot->spriteResource = AddUISprite(UIChild("Resource", t, {0, look.iconY, -0.1f}), look.collection,
                                     ItemResourcesManager::GetItemResourceSpriteName(ItemResourceType::Beast),
                                     look.iconSize, look.iconSize);
  GameObject* badge = UIChild("ContainerQuantity", t, look.countAt);
  slot->containerQuantity = badge;
  // Two copies of one picture make a rimmed badge: the back is 4 wider and 4 higher than the
  // inside drawn over it, which leaves a rim of 2 all round.
  slot->spriteQuantityBg = AddUISprite(UIChild("QuantityBg", badge->GetTransform(), {0, 0, 0}), kShared,
                                       "resourceBadge", look.countWidth, look.countHeight + 4);
  slot->spriteQuantityInside = AddUISprite(UIChild("QuantityInside", badge->GetTransform(), {0, 0, -0.01f}), kShared,
                                           "resourceBadge", look.countWidth - 4, look.countHeight);
  slot->labelQuantity = LabelAt("Quantity", badge->GetTransform(), {0, 0, -0.02f}, look.countPixels, look.countWidth,
                                look.countHeight);
  // Hangs from the slot and not from the badge, so it can show while the quantity badge is hidden.
  Orvandel::Localization::TextMeshOutline* floating = LabelAt("QuantityFloating", t, {14, -15, -5}, 18, 50, 22);
  floating->SetColor(UIConstants::colorUIRed);
  floating->GetGameObject()->SetActive(false);
  slot->labelQuantityFloating = floating;
  auto* particles = UIChild("FloatingResource", badge->GetTransform(), {0, 0, -0.1f})->AddComponent<Engine::ParticleSystem>();
  // With automatic play and looping off, the burst has to be started by code, and it runs for 0.3
  // seconds.
  particles->SetPlayOnAwake(false);
  particles->SetLoop(false);
  particles->SetDuration(0.3f);
  particles->SetStartSpeed(50);
  particles->SetStartSize(6);
  particles->SetStartColor(Engine::Color::FromBytes(255, 120, 100));
  slot->psFloatingResource = particles;
  slot->buttonResource = AddTapArea(root, look.frameSize, look.frameSize);
  return root;
}

}  // namespace

UICollectedResources* AttachCollectedResourcesPanel(Transform* parent, Engine::Vector3 at,
                                                    const CollectedResourcesLook& look) {
  GameObject* root = UIChild("CollectedResources", parent, at);
  // Filled before it starts: the slots are made from the spawn points then.
  auto* panel = root->AddComponent<UICollectedResources>();
  panel->currentLocation = look.location;
  Transform* t = root->GetTransform();

  // The dimmers cover the screen behind the row.
  for (auto* dimmer : {&panel->spriteResourcesDimmer, &panel->spriteResourcesDimmer2}) {
    // Subtracting the panel's offset centres the dimmer on the parent: a panel at (100, -200)
    // places it at (-100, 200). It starts both transparent and inactive, so fading it in needs it
    // activated first.
    Engine::SlicedSprite* sprite =
        AddUISlicedSprite(UIChild("Dimmer", t, {-at.x, -at.y, 0.4f}), "UI", "popupOverlay", 1400, 760);
    sprite->SetColor(Engine::Color::black().WithAlpha(0));
    sprite->GetGameObject()->SetActive(false);
    *dimmer = sprite;
  }
  // The row's background shows with the dimmer, while the panel is open.
  if (*look.backgroundSprite)
    AddUISlicedSprite(UIChild("Background", panel->spriteResourcesDimmer->GetTransform(), {at.x, at.y, -0.3f}),
                      look.collection, look.backgroundSprite, kResources * look.slotStep + 16, 84, 20);

  // The collection is part of the name, so looks from different collections get separate
  // templates. Two looks from the same collection would share one name.
  const std::string slotTemplate = std::string("Zuli2/UIPrefabs/CollectedResources/Slot/") + look.collection;
  // The look is captured by copy because the builder can run after this function has returned,
  // when a reference to the parameter might no longer be valid.
  Engine::Templates::Register(slotTemplate, [look] { return BuildSlot(look); });
  panel->resourceSlotOriginal = slotTemplate;
  for (int i = 0; i < kResources; ++i) {
    // Centres the row on the panel for odd and even counts alike. Four slots with a step of 50
    // would stand at -75, -25, 25 and 75; the 2.0f keeps the half that integer division would
    // drop.
    const float x = (static_cast<float>(i) - (kResources - 1) / 2.0f) * look.slotStep;
    panel->resourcesSlotsSpawnPoints.emplace_back(UIChild("SpawnPoint", t, {x, 0, 0})->GetTransform());
  }

  // The tooltip stands above the tapped slot, its arrow pointing down at it.
  GameObject* tooltip = UIChild("ContainerTooltipInfo", t, {0, 0, -5.1f});
  Transform* tt = tooltip->GetTransform();
  // Half the slot, half the tooltip and a gap of 14. A frame of 60 gives 30 + 48 + 14 = 92, so the
  // tooltip's lower edge is at 44 and the arrow fills the gap down to 31, just over the frame's
  // top at 30. The offset is in the children, so the container itself can be put right at a slot's
  // position.
  const float above = look.frameSize / 2 + kTooltipHeight / 2 + 14;
  panel->spriteTooltipInfoBgFrame =
      AddUISlicedSprite(UIChild("Frame", tt, {0, above, 0}), kShared, "tooltipFrame", kTooltipWidth, kTooltipHeight, 12);
  panel->spriteTooltipInfoBgInside = AddUISlicedSprite(UIChild("Inside", tt, {0, above, -0.01f}), kShared,
                                                       "tooltipFrame", kTooltipWidth - 8, kTooltipHeight - 8, 10);
  panel->spriteTooltipInfoArrow =
      AddUISprite(UIChild("Arrow", tt, {0, above - kTooltipHeight / 2 - 6, -0.01f}), kShared, "tooltipArrow", 24, 14);
  panel->labelTooltipInfoDesc = LabelAt("Desc", tt, {0, above, -0.02f}, 13, kTooltipWidth - 20, kTooltipHeight - 14);
  tooltip->SetActive(false);
  panel->containerTooltipInfo = tooltip;
  return panel;
}

}  // namespace Quenthal
