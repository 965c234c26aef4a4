#include "game/content/CollectedResourcesContent.h"

#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "game/content/UIParts.h"
#include "screens/crafting/UICollectedResources.h"
#include "state/ItemResourcesManager.h"

namespace Quenthal {
namespace {

constexpr int kResources = static_cast<int>(ItemResourceType::WorldBoss3) + 1;

}  // namespace

UICollectedResources* AttachCollectedResourcesPanel(Engine::Transform* parent, Engine::Vector3 at,
                                                    const CollectedResourcesLook& look) {
  using State = UICollectedResources::ResourcesSlotsState;
  Engine::GameObject* root = UIChild("CollectedResources", parent, {at.x, 0, at.z});
  auto* panel = root->AddComponent<UICollectedResources>();
  panel->shownY = at.y;
  panel->hiddenY = at.y - look.hiddenDrop;
  panel->currentResourcesSlotsState = look.startsShown ? State::Enabled : State::Disabled;
  Engine::GameObject* strip =
      UIChild("Slots", root->GetTransform(), {0, look.startsShown ? panel->shownY : panel->hiddenY, 0});
  panel->containerSlots = strip->GetTransform();
  if (*look.backgroundSprite)
    AddUISlicedSprite(UIChild("Background", strip->GetTransform(), {0, 0, 0.1f}), look.collection,
                      look.backgroundSprite, kResources * look.slotStep + 16, 84, 20);
  for (int i = 0; i < kResources; ++i) {
    const auto type = static_cast<ItemResourceType>(i);
    const float x = (static_cast<float>(i) - (kResources - 1) / 2.0f) * look.slotStep;
    Engine::GameObject* slot = UIChild("Slot", strip->GetTransform(), {x, look.slotY, 0});
    Engine::Transform* t = slot->GetTransform();
    AddUISprite(UIChild("Frame", t, {0, 0, 0}), look.collection, look.frameSprite, look.frameSize, look.frameSize);
    AddUISprite(UIChild("Icon", t, {0, look.iconY, -0.1f}), look.collection,
                ItemResourcesManager::GetItemResourceSpriteName(type), look.iconSize, look.iconSize);
    UICollectedResources::Slot entry;
    entry.type = type;
    entry.labelCount = AddUILabel(UIChild("Count", t, look.countAt), look.countPixels, look.countWidth, look.countHeight);
    auto* spent = AddUILabel(UIChild("Spent", t, {0, look.spentY, -0.3f}), look.spentPixels, look.spentWidth,
                             look.spentHeight);
    spent->SetColor(UIConstants::colorUIRed);
    spent->GetGameObject()->SetActive(false);
    entry.labelSpent = spent;
    panel->slots.push_back(entry);
  }
  return panel;
}

}  // namespace Quenthal
