/*
 * Builds the story map's level buttons as wired-up objects and registers a factory for each of the
 * two template paths. Both factories go through BuildButton, which varies the name, the size, the
 * puck's picture and the number's place by type. The root keeps what belongs to the ground (tap
 * area, shadow, landing dust), while the parts that move hang under the tween target. Parts are
 * stored in the button component's fields as they are made, and the object is handed back
 * inactive.
 */
#include "game/content/StoryLevelButtonContent.h"

#include <string>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/StoryMapContent.h"
#include "game/content/UIParts.h"
#include "screens/fight_entry/ArenaMapLevelButton.h"

namespace Quenthal {
namespace {

using Button = ArenaMapLevelButton;

constexpr float kPuckSize = 84, kBossSize = 120, kShadowWidth = 96, kShadowHeight = 36;
constexpr float kStarSize = 26, kStarGap = 28;
constexpr int kNumberPixels = 34;
// Back to front inside the falling part: puck, icon and number, padlock, stars.
constexpr float kPuckZ = 0.2f, kIconZ = 0, kPadlockZ = -0.2f, kStarsZ = -0.3f;
const Engine::Color kDust = Engine::Color::FromBytes(214, 196, 160, 200);
const Engine::Color kSparkle = Engine::Color::FromBytes(255, 236, 140, 255);

// A burst that stays silent until it is played, since it neither starts on awake nor loops.
// Emission lasts 0.2 s, so the rate sets the number of particles: 120 a second gives about 24, and
// with a lifetime of 0.6 s the last of them is gone some 0.8 s after the start.
Engine::ParticleSystem* Particles(const char* name, Engine::Transform* parent, float rate, float speed,
                                  Engine::Color color) {
  auto* particles = UIChild(name, parent, {0, 0, -1})->AddComponent<Engine::ParticleSystem>();
  particles->SetPlayOnAwake(false);
  particles->SetLoop(false);
  particles->SetDuration(0.2f);
  particles->SetRateOverTime(rate);
  particles->SetStartLifetime(0.6f);
  particles->SetStartSpeed(speed);
  particles->SetStartSize(8);
  particles->SetStartColor(color);
  return particles;
}

Engine::Sprite* Picture(const char* name, Engine::Transform* parent, Engine::Vector3 at, const char* sprite,
                        float width, float height, const char* collection = kStoryLevelButtonCollection) {
  return AddUISprite(UIChild(name, parent, at), collection, sprite, width, height);
}

Engine::GameObject* BuildButton(Button::EnumButtonType type) {
  const bool boss = type == Button::EnumButtonType::Boss;
  const float size = boss ? kBossSize : kPuckSize;
  // On the UI layer, so the map's camera draws it and its taps reach it.
  Engine::GameObject* root = UIChild(boss ? "Arena Map Button Boss" : "Arena Map Button", nullptr, {0, 0, 0});
  Engine::Transform* t = root->GetTransform();
  AddTapArea(root, size, size);
  auto* button = root->AddComponent<Button>();
  button->currentButtonType = type;

  // The shadow constants are measured for the normal puck and scale with the size: the boss's is
  // 96 * 120 / 84, about 137 wide, and about 51 high.
  button->spriteButtonShadow = Picture("Shadow", t, {0, -size * 0.4f, 0.5f}, "levelButtonShadow",
                                       kShadowWidth * size / kPuckSize, kShadowHeight * size / kPuckSize);
  Engine::GameObject* target = UIChild("TweenTarget", t, {0, 0, 0});
  Engine::Transform* tt = target->GetTransform();
  button->tweenTarget = tt;
  // The pucks carry their own base and rim.
  button->spriteButtonColorPuck = boss ? Picture("Puck", tt, {0, 0, kPuckZ}, "levelButtonBoss", size, size)
                                       : Picture("Puck", tt, {0, 0, kPuckZ}, "buttonPuckPurple", size, size,
                                                 kStoryMapCollection);
  Engine::Sprite* icon = Picture("Icon", tt, {0, 0, kIconZ}, "levelButtonSpecial", size * 0.5f, size * 0.5f);
  icon->GetGameObject()->SetActive(false);
  button->spriteButtonIcon = icon;
  // The boss's number sits 36 below the centre (0.3 * 120), the normal one in the middle.
  button->labelLevelNumber = AddUILabel(UIChild("Number", tt, {0, boss ? -size * 0.3f : 0, kIconZ}), kNumberPixels,
                                        size * 0.8f, size * 0.5f);
  // Low on the puck's right, clear of the number.
  button->padlock = Picture("Padlock", tt, {size * 0.32f, -size * 0.26f, kPadlockZ}, "padlock", size * 0.33f,
                            size * 0.4f, kStoryMapCollection)
                        ->GetTransform();
  Engine::Transform* stars = UIChild("Stars", tt, {0, size * 0.55f, kStarsZ})->GetTransform();
  for (int k = 0; k < 3; ++k) {
    // Slots 0, 1 and 2 land at x -28, 0 and 28, the middle one raised by 6. The earned star shares
    // its slot's place but stands 0.05 nearer, so it covers the empty one when shown.
    const Engine::Vector3 at{(static_cast<float>(k) - 1) * kStarGap, k == 1 ? 6.0f : 0.0f, 0};
    const std::string n = std::to_string(k + 1);
    button->spritesStarsEmpty[k] =
        Picture(("StarEmpty" + n).c_str(), stars, at, "levelStarEmpty", kStarSize, kStarSize);
    button->spritesStars[k] = Picture(("Star" + n).c_str(), stars, {at.x, at.y, -0.05f}, "levelStar", kStarSize, kStarSize);
  }
  // The dust hangs from the root, so it stays at the ground while the tween target moves; the two
  // unlock effects travel with the target.
  button->particleButtonDrop = Particles("Dust", t, 120, 60, kDust);
  button->particleStars = Particles("UnlockStars", tt, 160, 140, kSparkle);
  button->particleExplodeLight = Particles("UnlockLight", tt, 40, 10, Engine::Color::white());
  // The map makes its buttons inactive and shows them once placed.
  root->SetActive(false);
  return root;
}

}  // namespace

void RegisterStoryLevelButtonTemplates() {
  Engine::Templates::Register(kStoryLevelButtonTemplate, [] { return BuildButton(Button::EnumButtonType::Normal); });
  Engine::Templates::Register(kStoryBossLevelButtonTemplate, [] { return BuildButton(Button::EnumButtonType::Boss); });
}

}  // namespace Quenthal
