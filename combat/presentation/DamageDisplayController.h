#pragma once
// The floating numbers and texts over a fighter's rig: damage, healing and
// short messages, with a blood burst and a hit spark on hits. Everything it
// shows comes from a pool made once at Init (five numbers, a blood burst
// for each, one spark); a show takes the first hidden number and, when all
// five are up, shows nothing at all. Hits that follow one another closely
// spread their numbers around the first one's place. Main thread.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/StdFunction.h"
#include "engine/math/Color.h"

namespace Engine {
class ParticleSystem;
class SpriteAnimator;
}  // namespace Engine

namespace Quenthal {

class DamageIndicatorController;
class SkeletonController;

class DamageDisplayController : public ::Engine::Behaviour {
 public:
  static constexpr const char* BloodTemplatePath = "Effects/BoolHitEffect";
  static constexpr const char* SparkTemplatePath = "Effects/GotDamageBlink";
  static constexpr int PoolSize = 5;
  // What each close follower of a hit adds to the spreading window.
  static constexpr float ShortDisplayDelay = 0.15f;

  // Makes the pool, once per rig; without a rig the blood keeps its colour.
  void Init(SkeletonController* rig);
  SkeletonController* Owner() const { return owner_.Get(); }

  // Each returns the pool index of the number it used, or -1 when every
  // number was busy and nothing showed.
  int ShowDamage(float damage, ::Engine::Color colour, bool isCritical, bool doBlood, float scaleFactor = 1);
  int ShowHealing(float heal);
  int ShowText(const std::string& text, ::Engine::Color colour, float time, float delay = 0);
  // Moves the spark from where it sits.
  void SetGotHitAnimatedSpritePositionOffset(float x, float y, float z);

  // What the last show asked for, as its number reads: the fighters' rules
  // are checked against it. `slot` is -1 when the pool was full.
  struct Shown {
    std::string text;
    ::Engine::Color colour = ::Engine::Color::white();
    bool critical = false;
    // The show calls for blood: asked for, and blood is switched on.
    bool blood = false;
    float scale = 1;
    // A text's time on screen and its delay before it shows.
    float time = 0;
    float delay = 0;
    bool healing = false;
    int slot = -1;
  };
  const Shown& LastShown() const { return last_; }

  // Template paths, kept once they are known to exist.
  std::string damagePrefab;
  std::string boolHitEffectPrefab;
  std::vector<::Engine::Handle<DamageIndicatorController>> Damages;
  std::vector<::Engine::Handle<::Engine::ParticleSystem>> bloodEffectsList;
  int numberOfCurrentlyShownDamages = 0;
  ::Engine::Color bloodColor{1, 0.25f, 0.25f, 1};
  ::Engine::Handle<::Engine::SpriteAnimator> gotHitAnimatedSprite;
  float GotHitAnimatedSpriteScale = 1;
  float initialXPosition = 0;
  float initialYPosition = 0;
  bool showSparkSpriteWhileHit = true;
  bool showBloodWhileHit = true;
  bool isWorldBoss = false;
  float shortDisplayDelayTimer = 0;
  int shortDisplayDelayIndex = 0;

 protected:
  void Update() override;

 private:
  int FreeSlot() const;
  // Places pool number `slot` for a show that spreads or not and counts it.
  DamageIndicatorController* Take(int slot, float xOffset, float yOffset);
  // What a number runs when its fade ends.
  std::function<void()> CountDown();
  void PlaySpark();

  Shown last_;
  ::Engine::Handle<SkeletonController> owner_;
};

}  // namespace Quenthal
