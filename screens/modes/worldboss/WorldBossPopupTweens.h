#pragma once
// The world boss screen's motion. In: the top bar hides, a mask sweeps in
// with its sparks while the left side slides in and the panels grow, then
// the close and fight buttons drop into place; the end fills the panel
// (the screen's FinishSetup) and gives back the back-key level the
// opener's request held. Out: everything goes back, the mask sweeps off
// and the screen hides. The damage rewards' panel rises while a boss is
// on and sinks while none is. Parts the template lacks are skipped.
// On unscaled time. Main thread.

#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Quenthal {

class WorldBossPopupController;

class WorldBossPopupTweens final : public ScreenTweens {
 public:
  static constexpr float MaskOffX = 1310;
  static constexpr float HiddenScale = 0.7f;
  static constexpr float PanelsHiddenScale = 0.9f;
  static constexpr float MaskTime = 0.5f;

  // ---- Set by the template ----
  ::Engine::Handle<WorldBossPopupController> worldBossPopupController;
  ::Engine::Handle<::Engine::Transform> buttonClose, containerLeftSide, containerLeaderboards, containerRewards,
      containerFightButton, containerScreenMask;
  ::Engine::Handle<::Engine::ParticleSystem> psMaskParticles1, psMaskParticles2;
  float sPosButtonClose = 40, ePosButtonClose = -39;
  float sPosContainerLeftSide = -375, ePosContainerLeftSide = 245.6f;
  float sPosContainerLeaderboards = -12.4f, ePosContainerLeaderboards = -90;
  float sPosContainerRewards = -600, ePosContainerRewards = -330;
  float sPosButtonFight = -80, ePosButtonFight = 70;

  // The creation's placing of every part.
  void PrepareScreen();
  void TweenScreen(EnumTweenDirection direction);
  // At once: the rewards panel up and shown (S), else down and hidden.
  void SetRewardsPanel(bool shown);
  void ShowRewardsPanel();
  void HideRewardsPanel();

 protected:
  void OnDestroy() override;

 private:
  void InSequence();
  void OutSequence();
  bool BossActive() const;
  ::Engine::Sequence run_;
  ::Engine::Sequence panel_;
};

}  // namespace Quenthal
