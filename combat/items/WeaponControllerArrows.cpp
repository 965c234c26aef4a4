// WeaponController: the archer's arrows. The bow keeps a pool of arrows
// (made from "Prefabs/Weapons/Arrow", five when the quiver is set, one more
// only when every arrow is drawn or flying); an arrow cycles idle (hidden
// under the container) -> drawn (shown, moving back on the bow) -> flying
// (detached, forced active) -> idle again on a hit, after MaxDistance, on
// passing the world boss, or when stopped. Arrows are never destroyed
// during a fight. The bow moves them every frame.
#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "balance/utils/Converters.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/fighters/FighterNeighbours.h"
#include "combat/items/ArmorController.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

constexpr int32_t kPoolSize = 5;
constexpr float kShotInterval = 0.05f;
// These two depths are used twice: PrepareArrow sets one as the local z on the bow, and
// partialShotArrow adds it to the z of the arrow it has just detached.
constexpr float kDrawnDepthFlipped = 10;
constexpr float kDrawnDepth = -11;
constexpr float kDrawnTilt = 5;
constexpr float kShotSpread = 8;
constexpr float kStrongShotDownChance = 0.2f;

float Degrees(float radians) { return radians * 180.0f / std::numbers::pi_v<float>; }

// ShotArrow takes its arrow count from the fighter's forced multishot fields when this holds, and
// from E_Multishot otherwise.
bool ForcedRule() { return GameManager::CurrentGameType == GameType::Competitive || GameManager::IsBigEvent; }

// Null while the weapon has no fighter or the fighter has no rig, so callers test the result
// before using it.
SkeletonController* RigOf(const WeaponController& weapon) {
  const CharacterBase* fighter = weapon.Parent.Get();
  return fighter ? fighter->Skeleton.Get() : nullptr;
}

Engine::Vector3 ContainerPosition(const SkeletonController& rig) {
  const Engine::GameObject* container = rig.Container.Get();
  return container ? container->GetTransform()->Position() : rig.GetTransform()->Position();
}

}  // namespace

// The quiver piece is kept for every class, but the pool is built for an archer alone. Calling it
// again destroys the old arrows first, so the new ones take their sprite from the new quiver. The
// old ones are destroyed one by one because a flying arrow is detached and no longer sits under
// the container.
void WeaponController::InitArrows(ArmorController* quiverPiece) {
  quiver = quiverPiece;
  const SkeletonController* rig = RigOf(*this);
  if (!rig || rig->Type != EnumClass::Archer) return;
  if (!arrowsContainer) arrowsContainer = Engine::GameObject::Create("Arrows", GetTransform());
  for (const auto& old : arrows)
    if (WeaponController* arrow = old.Get()) Engine::Object::Destroy(arrow->GetGameObject());
  arrows.clear();
  for (int32_t i = 0; i < kPoolSize; ++i) initArrow();
}

// Needs the container that InitArrows makes, and returns null without it. A template that lacks a
// weapon is destroyed again before it reaches the pool, so the pool gets complete arrows.
WeaponController* WeaponController::initArrow() {
  Engine::GameObject* container = arrowsContainer.Get();
  if (!container) return nullptr;
  if (!Engine::Templates::Contains(ArrowTemplatePath)) {
    Engine::Debug::LogError(fmt::format("{}: no such template; the bow shoots no arrows.", ArrowTemplatePath));
    return nullptr;
  }
  Engine::GameObject* object = Engine::Templates::Instantiate(ArrowTemplatePath, container->GetTransform(), false);
  WeaponController* arrow = object ? object->GetComponent<WeaponController>() : nullptr;
  if (!arrow) {
    Engine::Debug::LogError(fmt::format("{}: the template carries no weapon; the arrow is dropped.", ArrowTemplatePath));
    if (object) Engine::Object::Destroy(object);
    return nullptr;
  }
  arrows.emplace_back(arrow);
  arrow->isArrow = true;
  arrow->arrowsContainer = container;
  arrow->isArrowInUse = false;
  arrow->isArrowWhilePrepare = false;
  // The arrow carries the bow's fighter as its own, and updateArrow reads it as the shooter when
  // an arrow passes the world boss.
  arrow->Parent = Parent;
  arrow->IsForcedActiveToDealDamage = false;
  arrow->ForcedNoHurtAnimation = true;
  // The callback holds a handle and not the raw pointer, so a call after the arrow is gone does
  // nothing.
  Engine::Handle<WeaponController> self = arrow;
  arrow->OnDealDamage = [self](const std::any&, CharacterBase*) {
    if (WeaponController* hit = self.Get()) hit->turnOffArrow();
  };

  const ArmorController* piece = quiver.Get();
  const Engine::Sprite* quiverSprite = piece && !piece->SpriteMeshes.empty() ? piece->SpriteMeshes.front().Get() : nullptr;
  Engine::Sprite* icon = arrow->arrowIcon.Get();
  const SkeletonController* rig = RigOf(*this);
  if (quiverSprite && icon && rig) {
    std::string name;
    if (rig->IsBoss()) {
      name = std::string(Converters::RaceToZuli2Name(rig->SkeletonType)) + "BossBody_arrow";
    } else {
      // Any outfit uses the level 1 arrow. Otherwise the rarity is held within 1 to 4, so a rarity
      // of 6 gives "ArcherLvl4_arrow" and 0 gives "ArcherLvl1_arrow".
      const int32_t level = rig->OutfitID != 0 ? 1 : std::clamp(static_cast<int32_t>(piece->Rarity), 1, 4);
      name = fmt::format("ArcherLvl{}_arrow", level);
    }
    icon->SetSprite(quiverSprite->Collection(), name);
  }
  // A new arrow starts idle and hidden, in the same state as one that has finished its flight, so
  // PrepareArrow can treat both alike.
  arrow->turnOffArrow();
  return arrow;
}

// Runs on the arrow itself, not on the bow. Clearing both flags is what frees it, since
// PrepareArrow looks for an arrow that is neither drawn nor flying.
void WeaponController::turnOffArrow() {
  if (Engine::GameObject* container = arrowsContainer.Get()) GetTransform()->SetParent(container->GetTransform(), false);
  isArrowInUse = false;
  isArrowWhilePrepare = false;
  GetGameObject()->SetActive(false);
  if (Engine::GameObject* particles = ArrowParticles.Get()) particles->SetActive(false);
}

// Flying arrows have left the container, so hiding it would not reach them; they are turned off
// one by one first.
void WeaponController::StopAllArrows() {
  for (const auto& handle : arrows)
    if (WeaponController* arrow = handle.Get()) arrow->turnOffArrow();
  if (Engine::GameObject* container = arrowsContainer.Get()) container->SetActive(false);
}

// Cancels a drawn arrow. Releasing a shot clears _currentArrow, so arrows already in flight go on.
void WeaponController::StopShot() {
  if (WeaponController* arrow = _currentArrow.Get()) arrow->turnOffArrow();
}

// The arrow stays visible where the pull has brought it. With both flags down the pool counts it
// as free, so a later PrepareArrow may pick this same arrow.
void WeaponController::StopArrowPreparationMove() {
  if (WeaponController* arrow = _currentArrow.Get()) arrow->isArrowWhilePrepare = false;
}

void WeaponController::NotifyFlipChanged(bool newFlip) {
  const SkeletonController* rig = RigOf(*this);
  if (!rig || rig->Type != EnumClass::Archer) return;
  for (const auto& handle : arrows) {
    WeaponController* arrow = handle.Get();
    // Flying arrows had this flag cleared at release, so a turn of the fighter does not touch
    // them.
    if (!arrow || !arrow->isArrowWhilePrepare) continue;
    Engine::Transform* t = arrow->GetTransform();
    const Engine::Vector3 p = t->LocalPosition();
    t->SetLocalPosition({p.x, p.y, newFlip ? -11.0f : 11.0f});
  }
}

// ---- drawing and releasing ----

void WeaponController::PrepareArrow(int32_t index, bool isStunArrow, bool isWhileJump_, bool autoAim,
                                    bool freezeEffect_, bool isFromSkill_) {
  CharacterBase* shooter = Parent.Get();
  const SkeletonController* rig = RigOf(*this);
  if (shooter)
    shooter->PlaySounds(CharacterBase::EnumCharacterSounds::ARCHER_BOW_PREPARE_WHOOSH, EnumClass::Count, false);
  WeaponController* arrow = nullptr;
  for (const auto& handle : arrows) {
    WeaponController* pooled = handle.Get();
    if (pooled && !pooled->isArrowInUse && !pooled->isArrowWhilePrepare) {
      arrow = pooled;
      break;
    }
  }
  if (!arrow) arrow = initArrow();
  if (!arrow) return;
  Engine::GameObject* container = arrowsContainer.Get();
  // A stop of every arrow hid the container; a new draw shows it again.
  if (container) container->SetActive(true);
  const bool flipped = rig && rig->IsFlipped;
  arrow->GetGameObject()->SetActive(true);
  arrow->isArrowWhilePrepare = true;
  // Without this, an arrow retired at MaxDistance would be turned off again in the first frame of
  // its next flight.
  arrow->arrowDistancePassed = 0;
  arrow->arrowDirection = flipped ? -1.0f : 1.0f;
  arrow->arrowDirectionY = 0;
  Engine::Transform* t = arrow->GetTransform();
  if (container) t->SetParent(container->GetTransform(), false);
  // Back to the container's origin, because updateArrow moves a drawn arrow a little further each
  // frame and the offset of the last draw would remain.
  t->SetLocalPosition({0, 0, flipped ? kDrawnDepthFlipped : kDrawnDepth});
  t->SetLocalEulerZ(kDrawnTilt);
  t->SetLocalScale({1, 1, 1});
  arrow->IsForcedActiveToDealDamage = false;
  arrow->isShotDown = false;
  arrow->shotIndex = index;
  arrow->IsStunArrow = isStunArrow;
  arrow->isWhileJump = isWhileJump_;
  arrow->IsAutoAimedArrow = autoAim;
  arrow->freezeEffect = freezeEffect_;
  arrow->isFromSkill = isFromSkill_;
  // Arrows are reused, so a result forced on the previous shot must not carry over to this one.
  arrow->ForcedCritical.reset();
  arrow->ForcedStrong.reset();
  _currentArrow = arrow;
}

void WeaponController::ShotArrow(std::optional<bool> forcedStrong, bool isLowerY) {
  if (!_currentArrow) return;
  const CharacterBase* shooter = Parent.Get();
  int32_t count = 1;
  if (ForcedRule())
    count = shooter && shooter->IS_FORCED_MULTISHOT ? shooter->FORCED_MULTISHOT + 1 : 1;
  else if (shooter && shooter->E_Multishot >= 1)
    count = shooter->E_Multishot + 1;
  ShotArrowHelper(forcedStrong, isLowerY);
  Engine::Handle<WeaponController> self = this;
  for (int32_t i = 1; i < count; ++i) {
    // Delays are measured from the first release, hence the factor i. The main weapon is looked up
    // again when the wait ends, so the shot comes from whatever the fighter holds then.
    VARNUtils::WaitForSecondsGlobal(this, static_cast<float>(i) * kShotInterval, [self, i, forcedStrong, isLowerY] {
      WeaponController* bow = self.Get();
      SkeletonController* rig = bow ? RigOf(*bow) : nullptr;
      WeaponController* main = rig ? rig->MainWeapon.Get() : nullptr;
      if (!main) return;
      // Extra arrows are drawn and released in one go, as plain arrows: no stun, freeze, auto aim
      // or skill flag from the first one.
      main->PrepareArrow(i, false, false, false, false, false);
      main->ShotArrowHelper(forcedStrong, isLowerY);
    });
  }
}

void WeaponController::ShotArrowHelper(std::optional<bool> forcedStrong, bool isLowerY) {
  WeaponController* arrow = _currentArrow.Get();
  if (!arrow) return;
  partialShotArrow(false, isLowerY);
  arrow->ForcedAttackType = EnumAttackType::AttackChain1;
  arrow->ForcedNoHurtAnimation = true;
  arrow->ForcedStrong = forcedStrong;
  // A strong arrow knocks its target down.
  if (forcedStrong && *forcedStrong) arrow->ForcedNoHurtAnimation = false;
  // The arrow now belongs to its flight. Clearing this keeps StopShot from recalling it and a
  // second ShotArrow from releasing it again.
  _currentArrow = nullptr;
}

CharacterBase* WeaponController::opponent() const {
  const GameManager* fight = GameManager::Instance();
  const SkeletonController* rig = RigOf(*this);
  if (!fight || !rig) return nullptr;
  return rig->IsEnemy ? fight->Player.Get() : fight->Enemy.Get();
}

// The release shared by level, jumping and downward shots. It detaches the arrow, arms it and sets
// a full-speed direction of 1 or -1, which the aiming below, or ShotArrowHelperDown afterwards,
// scales down.
void WeaponController::partialShotArrow(bool fromJump, bool isLowerY) {
  WeaponController* arrow = _currentArrow.Get();
  CharacterBase* shooter = Parent.Get();
  SkeletonController* rig = RigOf(*this);
  if (!arrow || !shooter || !rig) return;
  shooter->PlaySounds(CharacterBase::EnumCharacterSounds::WHOOSH, EnumClass::Count, false);
  Engine::Transform* t = arrow->GetTransform();
  t->SetParent(nullptr, true);
  arrow->isArrowInUse = true;
  arrow->isShotDown = false;
  arrow->isArrowWhilePrepare = false;
  arrow->IsForcedActiveToDealDamage = true;
  const bool flipped = rig->IsFlipped;
  arrow->arrowDirection = flipped ? -1.0f : 1.0f;
  const float spread = fromJump ? 0.0f : SharedManager::RandomFloat(-kShotSpread, kShotSpread);
  Engine::Vector3 p = t->Position();
  p.y += spread;
  p.z += flipped ? kDrawnDepthFlipped : kDrawnDepth;
  // Replaces the height including the random spread, so a shot during a jump back leaves exactly
  // at the shooter's height.
  if (rig->IsWhileJumpBack) p.y = shooter->Position2D().y;
  t->SetPosition(p);
  t->SetLocalEulerZ(flipped ? 180.0f : 0.0f);

  const CharacterBase* target = opponent();
  if (arrow->isWhileJump) {
    if (target) {
      const Engine::Vector2 own = shooter->Position2DYCenter();
      const Engine::Vector2 aim = target->Position2DYCenter();
      // Half the drop to the target is weighed against the distance across. With the target 100
      // lower and 150 away, d is 50 and h is 50 / 200 = 0.25, so the arrow flies 0.75 across and
      // 0.25 down. Anything steeper is held at those shares, and a target at the same height or
      // above gives level flight.
      const float d = std::fabs(std::min((aim.y - own.y) * 0.5f, 0.0f));
      const float w = std::fabs(aim.x - own.x);
      const float h = w + d > 0 ? d / (w + d) : 0.0f;
      const float share = h > 0.25f ? 0.75f : (w + d > 0 ? w / (w + d) : 1.0f);
      const float lowered = std::min(h, 0.25f);
      arrow->arrowDirection *= share;
      arrow->arrowDirectionY = -lowered;
      const Engine::Vector3 from = ContainerPosition(*rig);
      t->SetPosition({from.x, from.y + 20 * lowered, t->Position().z});
      // The tilt follows the uncapped h: 10 degrees at 0.25, and 20 from 0.5 on, where the path
      // itself is no longer getting steeper.
      const float e = 20 * std::clamp(2 * h, 0.0f, 1.0f);
      t->SetLocalEulerZ(flipped ? 180 + e : 360 - e);
    }
  } else {
    // A fixed height of 10 above the container replaces the spread chosen earlier.
    if (isLowerY) {
      const Engine::Vector3 from = ContainerPosition(*rig);
      const Engine::Vector3 at = t->Position();
      t->SetPosition({at.x, from.y + 10, at.z});
    }
    arrow->arrowDirectionY = 0;
    if (arrow->IsAutoAimedArrow && target) {
      const Engine::Vector2 own = shooter->Position2D();
      const Engine::Vector2 aim = target->Position2D();
      // Aims upward only at a jumping target that is not below the shooter; otherwise h and g keep
      // 1 and 0 and the arrow flies level. A target 40 higher and 150 away gives v = 60, h = 150 /
      // 210 = 0.71 and g = 0.29. One 100 higher and 100 away gives g = 0.6, which is held at a
      // rise of 0.3 with a share of 0.7, about 23 degrees.
      const float v = (aim.y - own.y) * 1.5f;
      const float dx = std::fabs(aim.x - own.x);
      const SkeletonController* targetRig = target->Skeleton.Get();
      float h = 1, g = 0;
      if (v >= 0 && targetRig && targetRig->IsWhileJump && dx + std::fabs(v) > 0) {
        arrow->arrowDirection *= 1.2f;
        arrow->arrowDirectionY *= 1.2f;
        h = dx / (dx + std::fabs(v));
        g = std::fabs(v) / (dx + std::fabs(v));
      }
      const float share = g > 0.3f ? 0.7f : h;
      const float rise = std::min(g, 0.3f);
      arrow->arrowDirection *= share;
      arrow->arrowDirectionY = (v > 0 ? 1.0f : v < 0 ? -1.0f : 0.0f) * rise;
      const float angle = Degrees(std::atan(rise / share));
      t->SetLocalEulerZ(flipped ? 180 - angle : angle);
    }
  }
  if (Engine::GameObject* particles = arrow->ArrowParticles.Get()) particles->SetActive(true);
}

// Needs no PrepareArrow beforehand, as ShotArrowHelperDown draws its own arrow for each shot.
// E_Multishot plays no part here.
void WeaponController::ShotArrowDown() {
  const CharacterBase* shooter = Parent.Get();
  int32_t count = 1;
  if (GameManager::CurrentGameType == GameType::Competitive && shooter && shooter->IS_FORCED_MULTISHOT)
    count = shooter->FORCED_MULTISHOT + 1;
  ShotArrowHelperDown();
  Engine::Handle<WeaponController> self = this;
  for (int32_t i = 1; i < count; ++i) {
    VARNUtils::WaitForSecondsGlobal(this, static_cast<float>(i) * kShotInterval, [self] {
      if (WeaponController* bow = self.Get()) bow->ShotArrowHelperDown();
    });
  }
}

void WeaponController::ShotArrowHelperDown() {
  PrepareArrow(0, false, false, false, false, false);
  WeaponController* arrow = _currentArrow.Get();
  const CharacterBase* shooter = Parent.Get();
  const SkeletonController* rig = RigOf(*this);
  if (!arrow || !shooter || !rig) return;
  // Passing true leaves out the spread. The arrow was prepared without the jump and auto aim
  // flags, so its direction is still a plain 1 or -1 for the scaling below.
  partialShotArrow(true, false);
  arrow->ForcedAttackType = EnumAttackType::AttackFromJump;
  arrow->ForcedNoHurtAnimation = false;
  arrow->ForcedStrong = SharedManager::RandomFloat(0.0f, 1.0f) <= kStrongShotDownChance;
  const CharacterBase* target = opponent();
  const Engine::Vector2 own = shooter->Position2DYCenter();
  // With no opponent the shooter's own position is the aim; a and b are then 0 and the arrow flies
  // level.
  const Engine::Vector2 aim = target ? target->Position2DYCenter() : own;
  const float a = std::fabs(aim.x - own.x);
  // A target less than 35 below the shooter gives b = 0 and level flight. At 115 below and 180
  // across, b is 80 * 1.5 = 120, so across is 0.6 and down 0.4. The factor 1.2 makes that 0.72 and
  // -0.48 of ArrowSpeed, and the tilt is about 34 degrees.
  const float b = std::fabs(std::min((aim.y + 35 - own.y) * 1.5f, 0.0f));
  float across = a + b > 0 ? a / (a + b) : 1.0f;
  float down = a + b > 0 ? b / (a + b) : 0.0f;
  // Never steeper than this.
  if (across < 0.4f) {
    across = 0.4f;
    down = 0.6f;
  }
  arrow->arrowDirection *= across * 1.2f;
  arrow->arrowDirectionY = -down * 1.2f;
  const float angle = Degrees(std::atan(down / across));
  Engine::Transform* t = arrow->GetTransform();
  t->SetLocalEulerZ(rig->IsFlipped ? angle + 180 : -angle);
  const Engine::Vector3 from = ContainerPosition(*rig);
  t->SetPosition({from.x, from.y + 50, t->Position().z});
  arrow->isShotDown = true;
  _currentArrow = nullptr;
}

// ---- flight ----

void WeaponController::updateArrows() {
  for (const auto& handle : arrows)
    if (WeaponController* arrow = handle.Get()) updateArrow(*arrow);
}

void WeaponController::updateArrow(WeaponController& arrow) {
  // Speeds are per sixtieth of a second. A frame of 1/30 second counts as two steps, so the flight
  // does not depend on the frame rate.
  const float steps = Engine::Time::DeltaTime() * 60;
  const SkeletonController* rig = RigOf(*this);
  Engine::Transform* t = arrow.GetTransform();
  if (arrow.isArrowWhilePrepare) {
    const float pull = arrow.shotIndex <= 1 ? 4.75f : 4.5f;
    // The pull goes against the facing direction: towards positive x for a flipped rig, negative
    // otherwise.
    const float side = rig && rig->IsFlipped ? 1.0f : -1.0f;
    t->Translate({pull * side * steps, 0, 0});
    return;
  }
  if (!arrow.isArrowInUse) return;
  t->Translate({arrow.arrowDirection * arrow.ArrowSpeed * steps, arrow.arrowDirectionY * arrow.ArrowSpeed * steps, 0});
  // Counts nominal speed, not the path really flown. At the default speed of 30 an arrow reaches
  // MaxDistance after 50 steps, about 0.83 seconds, whatever its angle.
  arrow.arrowDistancePassed += steps * arrow.ArrowSpeed;

  if (GameManager::CurrentGameType == GameType::WorldBoss && FighterNeighbours::WorldBossPosition2D) {
    const std::optional<Engine::Vector2> boss = FighterNeighbours::WorldBossPosition2D();
    const float x = t->Position().x;
    // Compares x alone, so an arrow passing above or below the boss's position counts too. The
    // damage then goes straight to the target's GotDamage, not through DealDamage.
    const bool passed = boss && (arrow.arrowDirection >= 0 ? x >= boss->x : x <= boss->x);
    GameManager* fight = GameManager::Instance();
    CharacterBase* target = fight ? fight->Enemy.Get() : nullptr;
    CharacterBase* shooter = arrow.Parent.Get();
    if (passed && target && shooter) {
      bool isCritical = false;
      const float damage = shooter->RandomDamage(EnumAttackType::AttackChain1, isCritical, false);
      GotDamageOptions options;
      options.isCritical = isCritical;
      options.direction = arrow.arrowDirection >= 0 ? 1.0f : -1.0f;
      options.isFromArcherMele = false;
      options.isFromSkill = arrow.isFromSkill;
      target->GotDamage(shooter, damage, options);
      // Must follow the hit: the arrow would still be past the boss in the next frame and would
      // strike again.
      arrow.turnOffArrow();
      return;
    }
  }
  if (arrow.arrowDistancePassed >= MaxDistance) arrow.turnOffArrow();
}

}  // namespace Quenthal
