#pragma once
// The survival tower screen: the current floor over the one below it (from
// the second floor on) and under the next, the class group that gets the
// floor's damage bonus, the best progress of the wave, the tickets, the
// floor's first-clear rewards and the daily reward of the passed floors
// with its claim button or the time left until the next one. Its buttons
// lead to the hero picker (while a ticket is left), claim the daily
// reward, let the mentor explain the tower and open the floor leaderboard.
//
// Rules it keeps:
//   - every button and the close do nothing while the back key is locked
//     (the leaderboard's opening holds it until its entrance ends);
//   - a claim turns the claim area into the countdown at once, reading the
//     server day's time left again; the reward slots stay as they were;
//   - the countdown reads the claim area again at every tick, so a day's
//     change shows it without a refresh.
// Main thread.

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class Sprite;
class Transform;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class PopupController;
class SurvivalTowerPopupController;

// In: the top bar hides, the mask sweeps over the screen with its trails,
// then the parts move in and the current floor grows from nothing; the end
// gives back the request's levels and switches the touch input on. Out: the
// top bar shows at once, the parts leave, the mask sweeps back; the end
// hides the screen. On unscaled time.
class SurvivalTowerPopupTweens final : public ScreenTweens {
 public:
  using Anchor = ::Engine::Handle<::Engine::Transform>;
  using Callback = ScreenTweens::Callback;
  static constexpr float HiddenScale = 0.8f;
  static constexpr float MaskHiddenX = 1310;
  static constexpr float MaskSeconds = 0.5f;
  static constexpr float PartsInAt = 0.5f;
  static constexpr float OutParticlesAt = 0.1f;
  static constexpr float OutMaskAt = 0.4f;
  static constexpr float OutParticlesStopAt = 0.5f;
  static constexpr float RunEnd = 0.9f;

  // ---- Set by the template ----
  ::Engine::Handle<SurvivalTowerPopupController> popupController;
  Anchor buttonClose, containerLeftSide, containerUpperSide, containerRewards, containerCurrentFloor,
      containerScreenMask;
  ::Engine::Handle<::Engine::ParticleSystem> psMaskParticles1, psMaskParticles2;
  float sPosButtonClose = 40, ePosButtonClose = -39;
  float sPosContainerLeftSide = -400, ePosContainerLeftSide = 0;
  float sPosContainerUpperSide = 100, ePosContainerUpperSide = 0;
  float sPosContainerRewards = -400, ePosContainerRewards = 0;

  // Every part hidden at its start, the mask off screen.
  void PrepareScreen();
  void TweenScreen(EnumTweenDirection direction, Callback callback = {});

 protected:
  void OnDestroy() override { run_.Kill(); }

 private:
  void InScreen(Callback callback);
  void OutScreen(Callback callback);
  void Trails(bool loop, float speed1, float speed2) const;
  ::Engine::Sequence run_;
};

class SurvivalTowerPopupController final : public ScreenController<SurvivalTowerPopupTweens> {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  using Slot = std::pair<::Engine::Handle<::Engine::GameObject>, ::Engine::Handle<Label>>;
  static constexpr const char* RankingCategory = "survival:floor";
  static constexpr float HideSeconds = 0.35f;
  static constexpr const char* TimerName = "InvokeTimer";

  SurvivalTowerPopupController();

  // ---- Set by the template ----
  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<::Engine::UIItem> buttonClose, buttonFight, buttonClaim, buttonInfo, buttonRanking;
  ::Engine::Handle<::Engine::GameObject> buttonFight_Active, buttonFight_Inactive;
  ::Engine::Handle<Label> ticketsLabel;
  ::Engine::Handle<::Engine::GameObject> bottomFloorContainer;
  std::array<::Engine::Handle<Label>, 2> floorLabel;
  ::Engine::Handle<Label> currentBonus;
  ::Engine::Handle<Label> floorBest;
  // First-clear slots: gold, diamonds, tomes, chest.
  std::array<Slot, 4> rewards;
  ::Engine::Handle<::Engine::Sprite> spriteChest, spriteBook;
  ::Engine::Handle<::Engine::GameObject> dailyRewardContainer;
  ::Engine::Handle<Label> dailyRewardInfo;
  // Daily tome slots: lightning, fire, ice, poison.
  std::array<Slot, 4> dailyRewards;
  ::Engine::Handle<Label> coinsLabel;
  ::Engine::Handle<::Engine::GameObject> coinsObject;
  ::Engine::Handle<Label> inglotsLabel;
  ::Engine::Handle<::Engine::GameObject> inglotsObject;
  ::Engine::Handle<::Engine::GameObject> claimContainer, nextRewardContainer;

  // ---- State ----
  int32_t currentTime = 0;
  bool isActiveButtonFight = true;

  void Setup();
  void SetupBack();
  void SetupTower();
  void SetFightButtonStatus(bool active);
  void StartTimer();
  void StopTimer();
  void InvokeTimer();
  void SetTimeToEnd(int32_t seconds);

  void FightButton();
  void ClaimButton();
  void InfoButton();
  void RankingButton();
  void InitiateHidePopup();
  void HidePopup();
  void FinishSetup() {}
  // The entrance is over: the floor and tickets shown go to the log.
  void LogOpened();

  // The local x of each of `count` shown slots, in order: first-clear
  // slots, and daily tome slots.
  static const float* FirstRewardsLayout(size_t count);
  static const float* DailyTomesLayout(size_t count);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void SetupFirstRewards();
  void SetupDailyRewards();
  void ShowClaim(bool claimable);
  void BindButtons(bool bind);

  ::Engine::LockToken closeLock_;
};

}  // namespace Quenthal
