#include "game/content/CollectedResourcesContent.h"

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "game/content/UIParts.h"
#include "screens/crafting/UICollectedResources.h"
#include "state/ItemResourcesManager.h"

namespace Quenthal {
namespace {

constexpr const char* kForgeCollection = "MythicForge";
constexpr int kResources = 15;
constexpr float kSlotStep = 62, kSlotSize = 56;
// Below the anchor by this much while hidden: off the bottom of the screen.
constexpr float kHiddenDrop = 200;

}  // namespace

UICollectedResources* AttachCollectedResourcesPanel(Engine::Transform* parent, Engine::Vector3 at) {
  Engine::GameObject* root = UIChild("CollectedResources", parent, {at.x, 0, at.z});
  auto* panel = root->AddComponent<UICollectedResources>();
  Engine::GameObject* strip = UIChild("Slots", root->GetTransform(), {0, at.y - kHiddenDrop, 0});
  panel->containerSlots = strip->GetTransform();
  panel->shownY = at.y;
  panel->hiddenY = at.y - kHiddenDrop;
  panel->currentResourcesSlotsState = UICollectedResources::ResourcesSlotsState::Disabled;
  AddUISlicedSprite(UIChild("Background", strip->GetTransform(), {0, 0, 0.1f}), kForgeCollection, "forgePanel",
                    kResources * kSlotStep + 16, 84, 20);
  for (int i = 0; i < kResources; ++i) {
    const auto type = static_cast<ItemResourceType>(i);
    const float x = (static_cast<float>(i) - (kResources - 1) / 2.0f) * kSlotStep;
    Engine::GameObject* slot = UIChild("Slot", strip->GetTransform(), {x, 4, 0});
    AddUISprite(UIChild("Frame", slot->GetTransform(), {0, 0, 0}), kForgeCollection, "resourceSlot", kSlotSize,
                kSlotSize);
    AddUISprite(UIChild("Icon", slot->GetTransform(), {0, 4, -0.1f}), kForgeCollection,
                ItemResourcesManager::GetItemResourceSpriteName(type), 44, 44);
    UICollectedResources::Slot entry;
    entry.type = type;
    entry.labelCount = AddUILabel(UIChild("Count", slot->GetTransform(), {0, -24, -0.2f}), 15, kSlotSize, 18);
    auto* spent = AddUILabel(UIChild("Spent", slot->GetTransform(), {0, 36, -0.3f}), 18, 70, 22);
    spent->SetColor(Engine::Color::FromBytes(228, 6, 15, 255));
    spent->GetGameObject()->SetActive(false);
    entry.labelSpent = spent;
    panel->slots.push_back(entry);
  }
  return panel;
}

}  // namespace Quenthal
