/*
 * Builds the three skill buttons into the given container and hands the fight manager a controller
 * and an icon for each, then puts the attack button at the centre of their arc. BuildButton makes
 * one button from its id and BuildFightSkillButtons stores the result, so slot id - 1 of
 * SkillButtons and the icon field with that number belong to the same button. The attack button
 * must exist before the call, or its placing and icon are skipped.
 */
#include "game/content/FightSkillButtons.h"

#include <array>
#include <cmath>
#include <string>

#include "app/widgets/RadialSprite.h"
#include "combat/fight/GameManager.h"
#include "combat/skills/SkillButtonController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIParts.h"

namespace Quenthal {

namespace {

// On the 1280 x 720 UI view: the buttons sit on an arc about a point just
// inside the lower right corner, leaving the space within it to the attack
// and jump buttons; button 1 is the nearest to the thumb's rest.
constexpr Engine::Vector3 kArcCentre{590, -310, 0};
// With a radius of 230 and steps of 31 degrees, neighbouring centres lie about 123 units apart (2
// * 230 * sin 15.5), a little more than the button size of 112. Change the radius, the steps and
// the size together.
constexpr float kArcRadius = 230;
constexpr std::array<float, 3> kArcDegrees{100, 131, 162};
constexpr float kButtonSize = 112;
constexpr float kIconSize = 88;

// Angles run anticlockwise from the right, so 90 is straight above the centre and 180 is to its
// left. For 100 degrees, x = 590 - 39.9 = 550.1 and y = -310 + 226.5 = -83.5.
Engine::Vector3 ArcPosition(float degrees) {
  constexpr float kPi = 3.14159265f;
  const float radians = degrees * kPi / 180;
  return {kArcCentre.x + kArcRadius * std::cos(radians), kArcCentre.y + kArcRadius * std::sin(radians), 0};
}

// The id must be 1, 2 or 3, since id - 1 indexes kArcDegrees unchecked. The icon comes back
// through the reference because the controller is given only the icon's container, while the
// sprite itself goes to the fight manager.
SkillButtonController* BuildButton(int32_t id, Engine::Transform& container, Engine::Sprite*& icon) {
  const std::string name = "SkillButton" + std::to_string(id);
  Engine::GameObject* root = UIChild(name.c_str(), &container, ArcPosition(kArcDegrees[static_cast<size_t>(id - 1)]));
  root->AddComponent<Engine::UIHitArea>()->SetSize({kButtonSize, kButtonSize, 1});
  auto* item = root->AddComponent<Engine::UIItem>();

  // Back to front: frame, icon, clock, lock, counter.
  AddUISprite(UIChild("Frame", root->GetTransform(), {0, 0, 4}), kSkillsCollection, "skillButtonFrame", kButtonSize,
              kButtonSize);
  Engine::GameObject* iconContainer = UIChild("SkillIconContainer", root->GetTransform(), {0, 0, 3});
  icon = AddUISprite(UIChild("Icon", iconContainer->GetTransform(), {0, 0, 0}), kSkillsCollection, "Icon_Charge",
                     kIconSize, kIconSize);
  Engine::GameObject* clock = UIChild("RadialBar", root->GetTransform(), {0, 0, 2});
  auto* radial = clock->AddComponent<RadialSprite>();
  // If the collection can't be found, the clock is still built and wired but has no picture.
  if (auto atlas = Engine::SpriteCollection::Get(kSkillsCollection)) radial->SetSprite(atlas, "skillButtonCooldown");
  // Partly transparent, so the skill's icon behind the clock stays visible.
  radial->SetColor(Engine::Color(1, 1, 1, 0.75f));
  Engine::GameObject* lock = UIChild("LockObject", root->GetTransform(), {0, 0, 1});
  AddUISprite(lock, kSkillsCollection, "skillButtonLock");
  Engine::GameObject* counter = UIChild("ProgressLabel", root->GetTransform(), {36, -36, 0});
  auto* label = AddUILabel(counter, 34, 40, 40);
  label->SetColor(Engine::Color::white());

  auto* button = root->AddComponent<SkillButtonController>();
  button->skillButtonId = id;
  button->button = item;
  button->ProgressLabel = label;
  button->RadialBar = radial;
  button->SkillIconContainer = iconContainer;
  button->LockObject = lock;
  return button;
}

}  // namespace

void BuildFightSkillButtons(GameManager& fight, Engine::Transform& container) {
  container.GetGameObject()->SetLayer(kUILayer);
  const std::array<Engine::Handle<Engine::Sprite>*, 3> icons{&fight.ButtonSkill1Icon, &fight.ButtonSkill2Icon,
                                                             &fight.ButtonSkill3Icon};
  // Emptied first so that a repeated call doesn't push the new buttons past index 2 and break the
  // match between slot and id.
  fight.SkillButtons.clear();
  for (int32_t id = 1; id <= 3; ++id) {
    Engine::Sprite* icon = nullptr;
    fight.SkillButtons.emplace_back(BuildButton(id, container, icon));
    *icons[static_cast<size_t>(id - 1)] = icon;
  }
  // The attack button sits within the arc; its icon is its hero class's "_A"
  // picture, set by the fight.
  if (Engine::UIItem* attack = fight.AttackButton.Get()) {
    // The attack button comes from the manager and not from the container, so it needs the layer
    // set on its own.
    attack->GetGameObject()->SetLayer(kUILayer);
    attack->GetTransform()->SetLocalPosition(kArcCentre);
    fight.ButtonAIcon = AddUISprite(UIChild("Icon", attack->GetTransform(), {0, 0, 0}), kSkillsCollection,
                                    "WeaponShield_A", kIconSize, kIconSize);
  }
}

}  // namespace Quenthal
