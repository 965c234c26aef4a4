/*
 * Builds one side's portraits under its AvatarsController and stores each part in the Avatar
 * record it belongs to. BuildFightPortraits works out the side and the row, then has one big
 * portrait and three small ones built, each starting from the same hidden frame. The layout is
 * computed for one side and mirrored by a sign, so a changed distance applies to both.
 */
#include "game/content/FightPortraits.h"

#include <string>

#include "combat/presentation/AvatarsController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"

namespace Quenthal {
namespace {

constexpr const char* kPortraits = AvatarsController::PortraitsCollection;

// The big portrait's outer edge lies at 570 + 60 = 630, 10 inside the edge of a view 1280 wide.
constexpr float kCornerX = 570;
constexpr float kCornerY = 280;
// A side's portraits reach from 60 above the big one's centre to 126 below it, 186 in all, so rows
// 200 apart do not touch.
constexpr float kRowHeight = 200;
constexpr float kBigSize = 120;
constexpr float kBigIconSize = 40;
constexpr float kBoostMarkSize = 30;
constexpr float kBoostMarkGap = 35;
constexpr float kSmallSize = 52;
constexpr float kSmallGap = 58;
constexpr float kSmallIconSize = 22;
constexpr int kSmallPortraits = 3;

// The portrait's whole and the part that shrinks and grows, shrunk until its
// first fighter comes.
Engine::GameObject* Frame(AvatarsController::Avatar& avatar, const std::string& name, Engine::Transform* parent,
                          Engine::Vector3 at) {
  Engine::GameObject* whole = UIChild(name.c_str(), parent, at);
  whole->SetActive(false);
  Engine::GameObject* icon = UIChild("Icon", whole->GetTransform(), {0, 0, 0});
  // Only the inner part is shrunk. A portrait therefore needs both its whole switched on and this
  // scale raised before it can be seen.
  icon->GetTransform()->SetLocalScale({0, 0, 1});
  avatar.avatarObject = whole;
  avatar.iconObject = icon;
  return icon;
}

void BuildBig(AvatarsController::Avatar& avatar, Engine::Transform* parent, Engine::Vector3 at, float inward) {
  Engine::GameObject* icon = Frame(avatar, "CurrentAvatar", parent, at);
  avatar.mainSprite =
      AddUISprite(UIChild("Portrait", icon->GetTransform(), {0, 0, 0}), kPortraits, "HumanWarrior_big_01", kBigSize,
                  kBigSize);
  // This puts the icon's centre at 60 - 10 = 50, so it overhangs the portrait's lower inward
  // corner by 10.
  const float corner = kBigSize / 2 - kBigIconSize / 4;
  avatar.typeSprite = AddUISprite(UIChild("ClassIcon", icon->GetTransform(), {inward * corner, -corner, -0.2f}),
                                  kPortraits, "WeaponShield_Icon", kBigIconSize, kBigIconSize);
  // The marks stand in a column inward of the portrait, the first at the top.
  const float markX = inward * (kBigSize / 2 + kBoostMarkSize / 2 + 8);
  for (int k = 0; k < 3; ++k) {
    // The marks hang on the whole, not on the icon, so the icon's shrinking and growing leaves
    // their size alone.
    Engine::GameObject* mark = UIChild(("BoostLvl" + std::to_string(k + 1)).c_str(), avatar.avatarObject->GetTransform(),
                                       {markX, kBoostMarkGap * (1 - k), 0});
    AddUISprite(mark, kUICollection, "boostLevel1", kBoostMarkSize, kBoostMarkSize);
    mark->SetActive(false);
    // Index 0 is the first level's mark. The list is appended to, so building twice on the same
    // avatar would leave six.
    avatar.boostLvl.emplace_back(mark);
  }
}

void BuildSmall(AvatarsController::Avatar& avatar, int index, Engine::Transform* parent, Engine::Vector3 at) {
  Engine::GameObject* icon = Frame(avatar, "Avatar" + std::to_string(index + 1), parent, at);
  Engine::Transform* t = icon->GetTransform();
  avatar.maskSprite = AddUISprite(UIChild("Background", t, {0, 0, 0.2f}), kPortraits,
                                  AvatarsController::SmallBackgroundSprite, kSmallSize + 4, kSmallSize + 4);
  avatar.mainSprite = AddUISprite(UIChild("Portrait", t, {0, 0, 0}), kPortraits, "HumanWarrior_mini_01", kSmallSize,
                                  kSmallSize);
  const float corner = kSmallSize / 2 - kSmallIconSize / 4;
  avatar.typeSprite = AddUISprite(UIChild("ClassIcon", t, {corner, -corner, -0.2f}), kPortraits, "WeaponShield_Icon",
                                  kSmallIconSize, kSmallIconSize);
  // The cross lies in front of the class icon and, as a child of the icon, scales with the
  // portrait.
  Engine::GameObject* dead = UIChild("DeadIcon", t, {0, 0, -0.4f});
  avatar.xSprite = AddUISprite(dead, kPortraits, AvatarsController::DeadCrossSprite, kSmallSize, kSmallSize);
  dead->SetActive(false);
  avatar.deadIcon = dead;
}

}  // namespace

void BuildFightPortraits(AvatarsController& avatars, bool player, int row) {
  avatars.player = player;
  // Left for the player, right for the others; inward points to the middle.
  const float side = player ? -1.0f : 1.0f;
  const float inward = -side;
  const float top = kCornerY - kRowHeight * static_cast<float>(row);
  Engine::Transform* root = avatars.GetTransform();
  BuildBig(avatars.currentAvatar, root, {side * kCornerX, top, 0}, inward);
  const float smallY = top - kBigSize / 2 - 12 - kSmallSize / 2;
  // This lines the first small portrait's outer edge up with the big one's: 604 + 26 = 630. The
  // player's three stand at -604, -546 and -488.
  const float firstX = side * (kCornerX + kBigSize / 2 - kSmallSize / 2);
  // The list gets its full size before the loop, so the references handed to BuildSmall stay
  // valid.
  avatars.avatars.resize(kSmallPortraits);
  for (int i = 0; i < kSmallPortraits; ++i)
    BuildSmall(avatars.avatars[static_cast<size_t>(i)], i, root,
               {firstX + inward * kSmallGap * static_cast<float>(i), smallY, 0});
}

}  // namespace Quenthal
