#pragma once
// The fight result screen's animation half. It owns the screen's visual
// elements, resets them inside the controller's set-up, and builds the entry
// sequence "InPopup" that brings in the banner (victory or defeat, with the
// story stars), the reward and boss panels and the buttons, in an order
// chosen by the fight's origin and outcome. The back key or the skip button
// replaces that sequence by its fast form; the actions that follow the entry
// (interstitial, chest tokens, survival chest, the callback) run once, at the
// end of whichever sequence completes. Hiding cleans up and hands over to the
// controller's scene change; there is no exit animation.
//
// Rules it keeps:
//   - The callback given to InPopup runs exactly once, also across a skip.
//   - A skip kills the running sequence without its completion; it acts
//     only while the normal entry runs, and only once.
//   - The looping banner details start once per screen.
//   - The entry runs on unscaled time (the fight may leave the time scale
//     anywhere); its whooshes wait on game time from the build.
// Main thread. The newest result screen is the instance while it lives.

#include <array>
#include <cstdint>

#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class RadialFillSprite;
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class GameResultPopupController;
class UIChestTokensReward;

class GameResultPopupTweens final : public ScreenTweens, public ::Engine::SceneSingleton<GameResultPopupTweens> {
 public:
  using Action = ::Engine::Delegate<void()>;
  using Label = ::Orvandel::Localization::TextMeshOutline;
  template <class T>
  using H = ::Engine::Handle<T>;

  // The id of the entry sequence, for kill and is-running.
  static constexpr const char* kInPopupId = "InPopup";

  static GameResultPopupTweens* instance() { return Instance(); }

  // ---- Called by the controller and the popup framework ---------------------------
  // Everything hidden and at its start place; run inside the controller's set-up.
  void PrepareScreen();
  // A story fight's chest widget, stand-alone, moved into this screen.
  void PrepareChestProgress();
  // In: the back key skips the entry, whose end hands the controller's
  // EntranceCompleted on. Out: the clean-up, then the controller's HidePopup.
  void TweenPopup(EnumTweenDirection direction);
  // Builds and plays "InPopup"; `callback` runs once when it (or the fast
  // form a skip builds) completes.
  void InPopup(Action callback, bool fastTween);
  // The skip button and the forced back action: the fast form at once.
  void SkipInPopup();

  // ---- Blocks of the entry (each appends to `sequence`; `time` is the
  // schedule time of the whooshes, advanced in place) ----------------------------
  void SeqInStartedContainerResultVictory();
  void SeqInStartedContainerResultDefeat();
  void SeqInStartedContainerChestAward();
  void SeqInStartedContainerBossFightInformation();
  void SeqInStartedWorldBossDmgDone();
  void SeqInStartedButtonGoToMainMenu();
  void SeqInStartedButtonGoToMainMenuDefeat();
  void SeqInStartedButtonContinueStoryMode();
  void SeqInStartedButtonPlayAgain();
  void SeqInStartedButtonPlayAgainPvP();
  void InContainerResultVictory(::Engine::Sequence& sequence, bool fastTween, float& time);
  void InContainerResultDefeat(::Engine::Sequence& sequence, bool fastTween, float& time);
  // The reward icons' slide-in by origin, then the raid's health radials and
  // counters, and the world boss's damage counting up.
  void InContainerAwards(::Engine::Sequence& sequence, bool fastTween, float& time);
  void InContainerBossFightInformations(::Engine::Sequence& sequence);
  void InContainerWorldBoss(::Engine::Sequence& sequence, bool fastTween, float& time);
  void InButtonGoToMainMenu(::Engine::Sequence& sequence);
  void InButtonGoToMainMenuDefeat(::Engine::Sequence& sequence);
  void InButtonContinueStoryMode(::Engine::Sequence& sequence);
  void InButtonPlayAgain(::Engine::Sequence& sequence);
  void InButtonPlayAgainPvP(::Engine::Sequence& sequence);
  void TweenBackgroundAlpha(::Engine::Sequence& sequence, float alpha, bool isInPopup);
  // Callbacks of the banner.
  void VictoryBannerDetails();
  void DefeatBannerDetails();
  void PlayVictoryParticles();
  void StarParticle1();
  void StarParticle2();
  void StarParticle3();

  // ---- State ------------------------------------------------------------------------
  // The looping banner details have started on this screen.
  bool bannerDetailsAnimationPlayed = false;
  bool popupEntrySkipped = false;

  // ---- Layout (the template may override them) -------------------------------------------
  float sPosContainerResult = -455;
  float ePosContainerResult = 190;  // set by PrepareScreen
  float midPosContainerResult = 30;
  float sPosButtonGoToMainMenu = -80;
  float ePosButtonGoToMainMenu = 72;
  float sPosContainerCurrencyIconAward = -390;
  float ePosContainerCurrencyIconAward = -80;
  float sPosContainerCurrencyIconAwardX = 700;
  float ePosContainerCurrencyIconAwardX = 350;
  float sPosContainerChestAward = -390;
  float ePosContainerChestAward = -80;
  float sPosContainerBossFightInformation = -80;
  float ePosContainerBossFightInformation = -40;

  // ---- Content: set by the template's builders -------------------------------------------
  H<GameResultPopupController> gameResultPopupController;
  H<UIChestTokensReward> chestTokensReward;
  H<::Engine::UIItem> buttonSkipEntryAnimation;
  H<::Engine::Sprite> spriteBackground;

  // Banner.
  H<::Engine::Transform> containerResult, containerResultVictory, containerResultDefeat;
  H<::Engine::Sprite> spriteVictoryFlagLeft, spriteVictoryFlagRight, spriteCrown;
  H<::Engine::Transform> containerLightRays, containerLightRaysBig, containerLightRaysSmall;
  H<::Engine::Transform> containerTextVictory, containerStars;
  std::array<H<::Engine::Sprite>, 3> spriteStarsEmpty, spriteStarsFull;
  std::array<H<::Engine::ParticleSystem>, 3> particleStars;
  H<::Engine::ParticleSystem> particleConfettiLeft, particleConfettiRight, particleVictoryShine,
      particleVictoryGlowTop, particleVictoryGlowBottom, particleVictorySparks;
  H<::Engine::Sprite> spriteDefeatFlagLeft, spriteDefeatFlagRight;
  H<::Engine::Transform> containerSkull;
  H<::Engine::Sprite> spriteSkull, spriteBoneLeft, spriteBoneRight;

  // The controller's buttons.
  H<::Engine::Transform> buttonGoToMainMenu, buttonGoToMainMenuDefeat, buttonContinueStoryMode, buttonPlayAgain,
      buttonPlayAgainPvP;

  // Captions and panels.
  H<Label> labelTextRewardsLimited, labelTextRewards;
  H<::Engine::Transform> containerChestAward, containerBossFightInformations, containerWorldBossDmgDone;
  H<::Engine::RadialFillSprite> spriteRadialDmgDone, spriteRadialHpLeft;
  H<::Engine::Sprite> spriteRadialDecoration, spriteXp;
  H<Label> labelTextDmgDone, labelDmgDone, labelTextHpLeft, labelHpLeft, labelXpFromRaidBoss,
      labelTextWorldBossDmgDone, labelWorldBossDmgDone;
  // Where the chest widget's progress stands while the result shows.
  H<::Engine::Transform> containerChestsProgressParent;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void EntryCompleted();
  void ShowSkipButton(bool shown);
  // `clip` plays `time` seconds of game time from now.
  void PlayWhooshAt(float time, const char* clip);
  // A story fight's chest widget comes in `delay` seconds from now, at once after a skip.
  void TweenChestWidgetIn(float delay);

  // The running entry ("InPopup") and the callback its completion runs.
  ::Engine::Sequence entry_;
  Action entryCallback_;
  // The looping details, killed with the screen.
  ::Engine::Sequence detailsLoop_;
  ::Engine::Tween raysSmallSpin_, raysBigSpin_;
};

}  // namespace Quenthal
