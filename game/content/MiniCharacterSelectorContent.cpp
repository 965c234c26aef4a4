#include "game/content/MiniCharacterSelectorContent.h"

#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "game/content/UIParts.h"
#include "screens/inventory/UIMiniCharacterSelectorController.h"
#include "screens/inventory/UIMiniCharacterSelectorSlot.h"

namespace Quenthal {
namespace {

using Slot = UIMiniCharacterSelectorSlot;

// A slot fits the row's 45-unit step with a small gap.
constexpr float kPlate = 42, kPlateBorder = 10, kIcon = 32, kTap = 44;
// Back to front inside the slot; the class name's depth is the slot's own rule.
constexpr float kPlateZ = 0, kSelectedZ = -0.1f, kLockedZ = -0.2f, kIconZ = -0.5f;

Engine::SlicedSprite* Plate(const char* name, Engine::Transform* parent, float z, const char* sprite) {
  return AddUISlicedSprite(UIChild(name, parent, {0, 0, z}), kMiniCharacterSelectorCollection, sprite, kPlate, kPlate,
                           kPlateBorder);
}

Engine::GameObject* BuildSlot() {
  Engine::GameObject* root = UIChild("Button - Class", nullptr, {0, 0, 0});
  // Hidden like the template it is copied from: the row's set-up shows each copy.
  root->SetActive(false);
  auto* slot = root->AddComponent<Slot>();
  slot->buttonSelect = AddTapArea(root, kTap, kTap);
  Engine::Transform* t = root->GetTransform();
  slot->spriteBackgroundUnselected = Plate("BackgroundUnselected", t, kPlateZ, "miniSelectorPlate");
  slot->spriteBackgroundSelected = Plate("BackgroundSelected", t, kSelectedZ, "miniSelectorPlateSelected");
  slot->spriteBackgroundLocked = Plate("BackgroundLocked", t, kLockedZ, "miniSelectorPlateLocked");
  slot->spriteClassIcon =
      AddUISprite(UIChild("ClassIcon", t, {0, 0, kIconZ}), kMiniCharacterSelectorCollection,
                  UIMiniCharacterSelectorController::GetClassIconSpriteName(EnumClass::WeaponShield), kIcon, kIcon);
  // The name stands on its place, so its lower edge clears the plate's top (half a plate
  // up); at 14 pixels it also stays under the screen's title bar just above the row.
  auto* name = AddUILabel(UIChild("ClassName", t, {0, Slot::NameY, Slot::NameZ}), 14, 120, 22, false,
                          [](auto& label) { label.outlineColor = UIConstants::colorUIButtonGreenLabelOutline; });
  name->TextMesh()->SetAnchor(Engine::TextAnchor::LowerCenter);
  slot->labelClassName = name;
  return root;
}

Engine::GameObject* BuildRow() {
  Engine::GameObject* root = UIChild("MiniCharacterSelector", nullptr, {0, 0, 0});
  auto* row = root->AddComponent<UIMiniCharacterSelectorController>();
  row->templateButton = kMiniCharacterSelectorSlotTemplate;
  row->parentButtons = UIChild("Buttons", root->GetTransform(), {0, 0, 0})->GetTransform();
  return root;
}

}  // namespace

void RegisterMiniCharacterSelectorTemplates() {
  Engine::Templates::Register(kMiniCharacterSelectorSlotTemplate, &BuildSlot);
  Engine::Templates::Register(kMiniCharacterSelectorTemplate, &BuildRow);
}

UIMiniCharacterSelectorController* AttachMiniCharacterSelector(Engine::Transform* parent, Engine::Vector3 at) {
  Engine::GameObject* made = Engine::Templates::Instantiate(kMiniCharacterSelectorTemplate, parent);
  if (!made) return nullptr;
  made->GetTransform()->SetLocalPosition(at);
  return made->GetComponent<UIMiniCharacterSelectorController>();
}

}  // namespace Quenthal
