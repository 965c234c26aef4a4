/*
 * Runs a fixed pool of numbers over a fighter, with blood bursts and a spark for hits. Init fills
 * the pool; after that each show asks FreeSlot for an inactive number, records the request in
 * last_ and places the number through Take. The number switches itself off when its fade ends and
 * runs the CountDown callback, so its slot and the shown count are released together. Update runs
 * down the window in which close hits are spread out.
 */
#include "combat/presentation/DamageDisplayController.h"

#include <array>
#include <fmt/format.h>

#include "balance/constants/VARNConstants.h"
#include "combat/presentation/DamageIndicatorController.h"
#include "combat/rig/SkeletonController.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"

namespace Quenthal {

namespace {

// An offset from the numbers' rest place, in the display's local space.
struct Spread {
  float x;
  float y;
};
// Where the close followers of a hit go, in order; any later ones stack on
// the first.
constexpr std::array<Spread, 4> kSpread{{{-300, -100}, {300, -100}, {-300, -300}, {300, -300}}};

constexpr Engine::Vector3 kSparkPlace{0, -123, 0};
// Blood and spark draw in front of the fighter's body (its parts lie no
// nearer than 0.06 before the rig) and behind the numbers (0.1 and nearer),
// blood over the spark. Depth is the draw order here, so they are kept
// relative to the rig: a fixed world depth would put them behind the arena.
constexpr float kBloodDepth = -0.08f;
constexpr float kSparkDepth = -0.07f;
constexpr Engine::Vector3 kBloodPlace{0, -250, kBloodDepth};
// The preload's empty texts, which run every number once.
constexpr float kPreloadTime = 0.1f;
constexpr float kPreloadDelay = 0.01f;

// A path that fails this check stays empty in Init, which then leaves out that part of the
// display.
bool Known(const char* path) {
  if (Engine::Templates::Contains(path)) return true;
  Engine::Debug::LogWarning(fmt::format("The damage display has no template \"{}\"; it shows without it.", path));
  return false;
}

}  // namespace

void DamageDisplayController::Init(SkeletonController* rig) {
  if (!Damages.empty()) {
    Engine::Debug::LogError("The damage display was readied twice; its pool stays as it is.");
    return;
  }
  owner_ = rig;
  Engine::Transform* self = GetTransform();
  if (Known(BloodTemplatePath)) boolHitEffectPrefab = BloodTemplatePath;
  if (Known(DamageIndicatorController::TemplatePath)) damagePrefab = DamageIndicatorController::TemplatePath;
  // A spark that is already set is kept.
  if (!gotHitAnimatedSprite.Get() && Known(SparkTemplatePath)) {
    Engine::GameObject* spark = Engine::Templates::Instantiate(SparkTemplatePath, self);
    spark->GetTransform()->SetLocalPosition(kSparkPlace);
    spark->GetTransform()->SetLocalScale(Engine::Vector3::one());
    gotHitAnimatedSprite = spark->GetComponent<Engine::SpriteAnimator>();
  }
  if (rig) bloodColor = {1, 0.25f, 0.25f, 1};

  numberOfCurrentlyShownDamages = 0;
  if (!damagePrefab.empty()) {
    for (int i = 0; i < PoolSize; ++i) {
      Engine::GameObject* number = Engine::Templates::Instantiate(damagePrefab, self);
      number->GetTransform()->SetLocalPosition(Engine::Vector3::zero());
      number->SetActive(false);
      Damages.emplace_back(number->GetComponent<DamageIndicatorController>());
    }
    // The rest place, to which Take adds each spread offset.
    const Engine::Vector3 first = Damages.front()->GetTransform()->LocalPosition();
    initialXPosition = first.x;
    initialYPosition = first.y;
    // Each call makes its number active, so the next call finds another slot and five calls reach
    // all five. Numbers with a label stay busy until their fades end, and a show that finds all
    // five busy returns -1.
    for (int i = 0; i < PoolSize; ++i) ShowText("", Engine::Color::white(), kPreloadTime, kPreloadDelay);
  }
  if (!boolHitEffectPrefab.empty()) {
    for (int i = 0; i < PoolSize; ++i) {
      Engine::GameObject* burst = Engine::Templates::Instantiate(boolHitEffectPrefab, self);
      auto* blood = burst->GetComponent<Engine::ParticleSystem>();
      if (blood) blood->SetStartColor(Engine::MinMaxGradient(bloodColor));
      burst->GetTransform()->SetLocalPosition(kBloodPlace);
      // Burst i belongs to number i. A burst without a particle system is stored as null, so the
      // indexes still match.
      bloodEffectsList.emplace_back(blood);
    }
  }
  // The flag has to be set before Init runs, as it is read only here.
  if (isWorldBoss) SetGotHitAnimatedSpritePositionOffset(200, 0, 0);
}

// The active state alone marks a number as busy. The lowest free index wins, and a destroyed
// number is passed over.
int DamageDisplayController::FreeSlot() const {
  for (size_t i = 0; i < Damages.size(); ++i)
    if (const DamageIndicatorController* number = Damages[i].Get(); number && !number->GetGameObject()->ActiveSelf())
      return static_cast<int>(i);
  return -1;
}

// Captures a handle, since a number's fade may end after the display is gone.
std::function<void()> DamageDisplayController::CountDown() {
  return [self = Engine::Handle<DamageDisplayController>(this)] {
    if (DamageDisplayController* d = self.Get()) --d->numberOfCurrentlyShownDamages;
  };
}

// Needs a slot from FreeSlot that is not -1. The count rises before it is used for depth, so a
// lone number sits at z -0.1 and a third one at -0.3.
DamageIndicatorController* DamageDisplayController::Take(int slot, float xOffset, float yOffset) {
  ++numberOfCurrentlyShownDamages;
  DamageIndicatorController* number = Damages[static_cast<size_t>(slot)].Get();
  // Newer numbers in front.
  number->GetTransform()->SetLocalPosition({initialXPosition + xOffset, initialYPosition + yOffset,
                                            -0.1f * static_cast<float>(numberOfCurrentlyShownDamages)});
  return number;
}

int DamageDisplayController::ShowDamage(float damage, Engine::Color colour, bool isCritical, bool doBlood,
                                        float scaleFactor) {
  const int slot = FreeSlot();
  // Recorded before the check for a full pool, so LastShown also reports a show that was turned
  // away, with slot -1.
  last_ = {DamageIndicatorController::AmountText(damage, isCritical, false),
           DamageIndicatorController::AmountColour(colour, isCritical, false),
           isCritical,
           doBlood && showBloodWhileHit,
           scaleFactor,
           0,
           0,
           false,
           slot};
  if (slot < 0) return -1;

  Spread offset{0, 0};
  // From a timer of 0, the first hit keeps the rest place and sets the timer to 0.15. A second hit
  // 0.1 seconds later finds 0.05 left, goes to (-300, -100) and raises the timer to 0.2, so every
  // close hit lengthens the window.
  if (shortDisplayDelayTimer > 0) {
    if (shortDisplayDelayIndex < static_cast<int>(kSpread.size()))
      offset = kSpread[static_cast<size_t>(shortDisplayDelayIndex)];
    ++shortDisplayDelayIndex;
  } else {
    shortDisplayDelayIndex = 0;
  }
  shortDisplayDelayTimer += ShortDisplayDelay;

  Take(slot, offset.x, offset.y)->Show(damage, colour, isCritical, CountDown(), false, scaleFactor);

  // The size check covers a missing blood template, which leaves the list empty.
  if (showBloodWhileHit && doBlood && static_cast<size_t>(slot) < bloodEffectsList.size())
    if (Engine::ParticleSystem* blood = bloodEffectsList[static_cast<size_t>(slot)].Get()) blood->Play();
  if (showSparkSpriteWhileHit) PlaySpark();
  return slot;
}

void DamageDisplayController::PlaySpark() {
  Engine::SpriteAnimator* spark = gotHitAnimatedSprite.Get();
  if (!spark) return;
  Engine::Transform* t = spark->GetTransform();
  const float size = Engine::PresentationRandom::Range(1.0f, 1.25f) * GotHitAnimatedSpriteScale;
  // Set outright from the base scale, so the random sizes do not build up from hit to hit.
  t->SetLocalScale({size, size, size});
  t->SetLocalEulerZ(Engine::PresentationRandom::Range(0.0f, 360.0f));
  const Engine::Vector3 place = t->LocalPosition();
  // Only the depth is replaced; x and y keep any offset added earlier.
  t->SetLocalPosition({place.x, place.y, kSparkDepth});
  spark->Play();
}

// Healing uses the rest place and leaves the spreading window alone, so it does not push the next
// hit aside.
int DamageDisplayController::ShowHealing(float heal) {
  const int slot = FreeSlot();
  last_ = {DamageIndicatorController::AmountText(heal, false, true), VARNConstants::HealingColor_Basic, false, false, 1,
           0, 0, true, slot};
  if (slot < 0) return -1;
  Take(slot, 0, 0)->Show(heal, VARNConstants::HealingColor_Basic, false, CountDown(), true, 1);
  return slot;
}

int DamageDisplayController::ShowText(const std::string& text, Engine::Color colour, float time, float delay) {
  const int slot = FreeSlot();
  last_ = {text, colour, false, false, 1, time, delay, false, slot};
  if (slot < 0) return -1;
  Take(slot, 0, 0)->ShowText(text, colour, CountDown(), time, delay);
  return slot;
}

// Offsets add up: 200 in x given twice moves the spark by 400. Without a spark the call has no
// effect and is not remembered.
void DamageDisplayController::SetGotHitAnimatedSpritePositionOffset(float x, float y, float z) {
  if (Engine::SpriteAnimator* spark = gotHitAnimatedSprite.Get()) {
    Engine::Transform* t = spark->GetTransform();
    t->SetLocalPosition(t->LocalPosition() + Engine::Vector3{x, y, z});
  }
}

void DamageDisplayController::Update() {
  // The timer stops once it is below 0, so a long quiet spell does not pile up a negative value
  // that would keep later hits from spreading.
  if (shortDisplayDelayTimer >= 0) shortDisplayDelayTimer -= Engine::Time::DeltaTime();
}

}  // namespace Quenthal
