#pragma once
// The modes map's animations: the cross-fade with the hub under a full
// cover and the map's logo, the buildings' ribbons once the cover clears,
// the close button sliding in, and the lava's slow glow; the same in
// reverse when the map closes.
//
// In:  cover and logo in (0.2 s); hub out, background cleaner on, map shown;
//      0.3 s; cover and logo out (0.2 s); ribbons and lava glow; close
//      button in; at the end the cover goes, the opener's back-key level is
//      given back and a newly unlocked mode is introduced.
// Out: close button out with cover and logo in; cleaner off, hub in, map
//      hidden; 0.3 s; cover and logo out; at the end the map deactivates.
// Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/StdFunction.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace Engine

namespace Quenthal {

class ModesMapPopupController;
class UIButtonModesPotions;
class UIButtonModesWorldBoss;
class UIButtonModesTower;
class UIButtonModesPathOfGods;
class UIButtonModesEnchantments;
class UIButtonModesMythicForge;
class UIButtonModesColosseum;

class ModesMapPopupTweens final : public ::Engine::Behaviour {
 public:
  enum class EnumTweenDirection : int32_t { In = 0, Out = 1 };
  using Callback = std::function<void()>;

  ::Engine::Handle<ModesMapPopupController> modesMapPopupController;
  ::Engine::Handle<::Engine::Sprite> spriteOverlay;
  ::Engine::Handle<::Engine::Sprite> spriteLogo;
  ::Engine::Handle<::Engine::GameObject> containerArenaMap;
  ::Engine::Handle<::Engine::Transform> buttonClose;
  ::Engine::Handle<::Engine::Sprite> spriteLavaGlow;
  ::Engine::Handle<UIButtonModesPotions> buttonModesPotions;
  ::Engine::Handle<UIButtonModesWorldBoss> buttonModesWorldBoss;
  ::Engine::Handle<UIButtonModesTower> buttonModesTower;
  ::Engine::Handle<UIButtonModesPathOfGods> buttonPathOfGods;
  ::Engine::Handle<UIButtonModesEnchantments> buttonEnchantments;
  ::Engine::Handle<UIButtonModesMythicForge> buttonMythicForge;
  ::Engine::Handle<UIButtonModesColosseum> buttonColosseum;
  float sPosButtonClose = 120;
  float ePosButtonClose = -39;
  bool isTweeningOut = false;

  static constexpr float CoverSeconds = 0.2f, HoldSeconds = 0.3f;
  static constexpr float HiddenCloseScale = 0.7f;
  static constexpr float LavaDimAlpha = 0.2f, LavaBrightSeconds = 3, LavaDimSeconds = 2;

  // In activates the map first; each run calls `onComplete` at its end.
  void TweenScreen(EnumTweenDirection direction, Callback onComplete = {});
  // The looks the map starts from, each time it becomes active.
  void PrepareScreen();
  void TweenLavaGlow();
  // The entrance or the exit is under way.
  bool Running() const { return run_.IsPlaying(); }

 protected:
  void OnEnable() override { PrepareScreen(); }
  void OnDestroy() override { run_.Kill(); }

 private:
  void InPopup(Callback onComplete);
  void OutPopup(Callback onComplete);
  void ShowRibbons();

  ::Engine::Sequence run_;
};

}  // namespace Quenthal
