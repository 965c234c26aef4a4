#pragma once
// One of the fight HUD's three skill buttons: the skill's icon, a radial
// overlay with the part of the cool-down still to run, a lock overlay while
// the skill cannot be used, a counter for multi-use skills, and a pop with
// a short shake when the skill becomes ready. A tap asks the player's
// fighter for the button's slot. The fight binds it to a skill
// (SkillController::SetupSkillButton) or locks it; from then on the bound
// skill drives it. Main thread.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class LocalizedTextMesh;
}

namespace Quenthal {

class RadialSprite;

class SkillButtonController : public Engine::Behaviour {
 public:
  Engine::Handle<Orvandel::Localization::LocalizedTextMesh> ProgressLabel;
  // 1 covers the icon fully.
  Engine::Handle<RadialSprite> RadialBar;
  // The fighter whose skills the button uses.
  Engine::Handle<Engine::GameObject> Target;
  Engine::Handle<Engine::GameObject> SkillIconContainer;
  Engine::Handle<Engine::GameObject> LockObject;
  bool isActive = false;
  // Which slot button: 1, 2 or 3.
  int32_t skillButtonId = 1;
  Engine::Handle<Engine::UIItem> button;
  // No skill behind the button.
  bool isLocked = false;
  int32_t lastTime = -1;

  // No skill for the slot: the icon goes (at once when forced, else after
  // a short shrink) and taps are ignored.
  void Lock(bool force);
  void Disable();
  void InitIcon();
  // The literal text, not a localization key.
  void ShowCounter(const std::string& counter);
  void HideCounter();
  // value: the share of the cool-down still to run; time has no effect.
  void SetCDProgress(float value, int32_t time);
  void SetSkillReady();
  void SetSkillNotReady();
  void Click();

  // Seconds of the icon's shrink or grow, and of the ready pop and shake.
  static constexpr float IconTweenTime = 0.15f;
  static constexpr float ReadyPopTime = 0.35f;
  static constexpr float ReadyPopScale = 1.5f;
  static constexpr float ReadyShakeTime = 0.4f;
  static constexpr float ReadyShakeStrength = 25;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Quenthal
