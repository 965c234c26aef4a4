#pragma once
// The floating numbers and texts over a fighter's rig: damage, healing and
// short messages. Debt: the floating labels come with the fight's art; until
// then the controller keeps what it last showed. Main thread.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace Quenthal {

class SkeletonController;

class DamageDisplayController : public ::Engine::Behaviour {
 public:
  // Readies the display for the rig it floats over.
  void Init(SkeletonController* rig) { owner_ = rig; }
  SkeletonController* Owner() const { return owner_; }

  struct Shown {
    std::string text;
    ::Engine::Color colour = ::Engine::Color::white();
    bool critical = false;
    bool blood = false;
    float scale = 1;
    // A text's time on screen and its delay before it shows.
    float time = 0;
    float delay = 0;
    bool healing = false;
  };

  void ShowDamage(float damage, ::Engine::Color colour, bool critical, bool blood, float scale = 1);
  void ShowText(const std::string& text, ::Engine::Color colour, float time, float delay = 0);
  void ShowHealing(float heal);

  const Shown& LastShown() const { return last_; }

  // The world boss's display: no blood with its hits and a smaller hit
  // sprite.
  bool showBloodWhileHit = true;
  bool isWorldBoss = false;
  float GotHitAnimatedSpriteScale = 1;

 private:
  Shown last_;
  SkeletonController* owner_ = nullptr;
};

}  // namespace Quenthal
