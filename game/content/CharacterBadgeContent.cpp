/*
 * Assembles one opponent badge from a plate, a portrait, a class icon and a power number, all
 * placed around the badge's own origin. The portrait, icon and number are handed to the
 * CharacterBadgeController on the root, which fills them in later; the plate is fixed decoration
 * and is not kept.
 */
#include "game/content/CharacterBadgeContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "game/content/UIParts.h"
#include "screens/fight_entry/CharacterBadgeController.h"

namespace Quenthal {
namespace {

constexpr const char* kClassIconsCollection = "Portraits";
constexpr float kPortraitSize = 72, kPortraitY = 10;
constexpr float kIconSize = 30;
// The plate touches the portrait without covering it: the portrait reaches from -26 to 46 and the
// plate from -48 to -26, which together make the 96 units of kCharacterBadgeHeight.
constexpr float kPlateWidth = 70, kPlateHeight = 22, kPlateY = -37;
constexpr int kPowerPixels = 18;
// Back to front: plate, portrait, class icon, power.
constexpr float kPlateZ = 0.1f, kPortraitZ = 0, kIconZ = -0.1f, kPowerZ = -0.2f;
const Engine::Color kPowerColor = Engine::Color::FromBytes(255, 243, 212, 255);

}  // namespace

Engine::GameObject* BuildCharacterBadge(const char* name, Engine::Transform* parent) {
  Engine::GameObject* root = UIChild(name, parent, {0, 0, 0});
  Engine::Transform* t = root->GetTransform();
  auto* badge = root->AddComponent<CharacterBadgeController>();

  AddUISprite(UIChild("Plate", t, {0, kPlateY, kPlateZ}), kFightEntryPortraitsCollection, "badgePowerPlate",
              kPlateWidth, kPlateHeight);
  // Any portrait name sets the size the frame keeps; Setup picks the face.
  badge->spriteAvatar = AddUISprite(UIChild("Avatar", t, {0, kPortraitY, kPortraitZ}), kFightEntryPortraitsCollection,
                                    "HumanWarrior_big_00", kPortraitSize, kPortraitSize);
  // The icon's centre lies 8 units inside the portrait's upper left corner: the corner is at (-36,
  // 46), the icon at (-28, 38).
  badge->spriteClassIcon =
      AddUISprite(UIChild("ClassIcon", t, {-kPortraitSize / 2 + 8, kPortraitY + kPortraitSize / 2 - 8, kIconZ}),
                  kClassIconsCollection, "WeaponShield_Icon", kIconSize, kIconSize);

  // A plain number, never looked up or fitted.
  Engine::GameObject* power = UIChild("Power", t, {0, kPlateY, kPowerZ});
  auto* mesh = power->AddComponent<Engine::TextMesh>();
  mesh->SetFont(Engine::FontRegistry::Default());
  mesh->SetFontSize(kPowerPixels);
  mesh->SetCharacterSize(10);
  mesh->SetAnchor(Engine::TextAnchor::MiddleCenter);
  mesh->SetAlignment(Engine::TextAlignment::Center);
  mesh->SetColor(kPowerColor);
  mesh->SetText("0");
  // The TextMesh only holds the text; without a renderer beside it the number would not be drawn.
  power->AddComponent<Engine::MeshRenderer>();
  badge->labelStatisticPower = mesh;
  return root;
}

}  // namespace Quenthal
