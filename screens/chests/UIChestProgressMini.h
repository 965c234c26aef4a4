#pragma once
// The small chest panel: the current chest of the chest-token saga, the
// token bar (tokens held against tokens needed), the boost pool bar with its
// multiplier and its refill count-down, a tap-to-open call-out on a full
// chest, the refill panel's numbers and the chest's open button. It reads
// the chest-token model and shows it; it changes the model only through the
// model's own operations (opening the chest, refills).
//
// Rules it keeps:
//   - one widget; Instance is set when created and cleared when destroyed;
//   - created hidden: a layout preparation shows it (SetData activates it);
//   - while enabled it listens to its five buttons and six model and timer
//     events; the disable of its own creation-time deactivation only clears
//     ignoreNextDisable, any later one takes every handler off;
//   - on the hub its visible panel stands under the hub's chest holder with
//     its buttons off until the hub has come in; before every scene change
//     the panel goes back under the widget, hidden.
// Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Transform.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/RunWide.h"
#include "engine/tween/Tween.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "screens/chests/ChestManager.h"

namespace Engine {
class ParticleSystem;
class SlicedSprite;
class Sprite;
class UIItem;
class UIProgressBar;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UIChestTokensSource;
class UIEffectFadeTransition;
class UIObjectPositionToTextMesh;

class UIChestProgressMini final : public ::Engine::Behaviour, public ::Engine::SceneSingleton<UIChestProgressMini> {
 public:
  template <class T>
  using H = ::Engine::Handle<T>;
  using Label = ::Orvandel::Localization::TextMeshOutline;

  enum class CurrentPosition : int32_t { MainMenu = 0, Independent = 1 };
  // Where flying tokens start.
  enum class CurrencySource : int32_t { None = 0, Fallback = 1, PostGameTotal = 2, VideoAdRefill = 3,
                                        VideoAdRefillOpenNow = 4 };
  using Action = ::Engine::Delegate<void()>;
  using TokensChange = ::Engine::Delegate<void()>;

  // The boost bar's thumb colours by its fill, and the boost numbers' colour
  // of an empty pool.
  static inline const ::Engine::Color colorProgressBoostDepleted = ::Engine::Color::FromBytes(238, 0, 84, 255);
  static inline const ::Engine::Color colorProgressBoostNormal = ::Engine::Color::FromBytes(0, 130, 238, 255);
  static inline const ::Engine::Color colorProgressBoostFull = ::Engine::Color::FromBytes(149, 238, 0, 255);
  // The token label's prefix of a chest at the token cap.
  static constexpr const char* MaxPrefix = "<color=#EE0054FF>MAX ";
  static constexpr const char* MaxSuffix = "</color>";
  // The pool's figure, "<tokens>/<size>": a pool holding more than the size
  // it refills to (a fresh save starts with the tutorial's 200 in a pool of
  // 100) reads as full, as its bar shows it, never as "200/100".
  static std::string BoostPoolText(int32_t tokens, int32_t size);
  // The call-out's loop, one for the game.
  static constexpr const char* TapToOpenTweenId = "TapToOpen";
  static constexpr const char* TapToOpenHideTweenId = "TapToOpenHide";
  static constexpr const char* BumpChestTokenTweenId = "BumpChestToken";
  // The refill panel's opening and closing.
  static constexpr float RefillInfoShowSeconds = 0.45f;
  static constexpr float RefillInfoHideSeconds = 0.5f;
  // The panel's shift while the video token button shows, by placement.
  static constexpr float AdRefillShiftMainMenu = -113.4f;
  static constexpr float AdRefillShiftIndependent = -66.5f;
  // The token flight: the bar fills after this wait, over this long.
  static constexpr float AddTokensBarDelay = 0.6f;
  static constexpr float AddTokensBarSeconds = 1.1f;
  // The video token button's pad colours.
  static inline const ::Engine::Color colorBackgroundYellow = ::Engine::Color::FromBytes(86, 30, 40, 255);
  static inline const ::Engine::Color colorBackgroundGreen = ::Engine::Color::FromBytes(19, 64, 36, 255);
  static inline const ::Engine::Color colorBackgroundGrey = ::Engine::Color::FromBytes(117, 117, 117, 255);

  // The widget's call for token markers: every enabled one adds itself.
  static inline ::Engine::Event<> OnAddTokens;
  static inline ::Engine::RunWide runWide_{OnAddTokens};
  static constexpr float BarTweenSeconds = 0.4f;

  UIChestProgressMini();
  ~UIChestProgressMini() override;

  // ---- set by the widget's builder ----
  // Shows the multiplier beside the token icon.
  bool isEnabledTokensBonus = true;
  // The visible panel: the part that moves between holders.
  H<::Engine::GameObject> containerChestProgress;
  H<::Engine::Sprite> spriteChestToken;
  H<Label> labelBoostsMultiplier;
  H<::Engine::ParticleSystem> psChestTokenSideSparks;
  H<::Engine::ParticleSystem> psChestTokenPointSparks;
  // The chest's burst as the stand-alone entrance brings it in.
  H<::Engine::ParticleSystem> psChestExplodeTokenGlow;
  // Token bar.
  H<::Engine::UIProgressBar> progressBarTokens;
  H<::Engine::SlicedSprite> spriteProgressTokensBg;
  H<::Engine::Sprite> spriteProgressTokensThumb;
  H<::Engine::Sprite> spriteProgressTokensFull;
  H<Label> labelTokensCurrent;
  H<UIEffectFadeTransition> fadeTransitionProgressTokens;
  H<::Engine::ParticleSystem> psProgresTokensWanderingSparks;
  // Boost bar.
  H<::Engine::Transform> containerProgressBarBoosts;
  H<::Engine::UIProgressBar> progressBarBoosts;
  H<::Engine::Sprite> spriteProgressBoostsBg;
  H<::Engine::Sprite> spriteProgressBoostsThumb;
  H<Label> labelBoostsCurrent;
  // A localized text with the tokens of a time refill ({0}) and its time ({1}).
  H<Label> labelBoostsTimer;
  H<UIEffectFadeTransition> fadeTransitionProgressBoosts;
  H<::Engine::ParticleSystem> psProgresBoostsWanderingSparks;
  H<::Engine::ParticleSystem> psProgresBoostsExplodeGlow;
  // Chest and call-out.
  H<::Engine::Transform> containerChest;
  H<::Engine::Sprite> spriteChest;
  H<::Engine::GameObject> spriteChestBackgroundReadyToOpen;
  H<::Engine::GameObject> spriteChestBackgroundReadyToOpenAd;
  H<::Engine::GameObject> containerTapToOpen;
  H<::Engine::Sprite> spriteTapToOpenBg;
  H<Label> labelTextTapToOpen;
  H<::Engine::ParticleSystem> psChestFloatingSparks;
  H<::Engine::ParticleSystem> psChestPointSparks;
  // Hints and buttons.
  H<Label> labelTextTapToRefill;
  H<Label> labelTextTapToClose;
  // The boost bar: opens and closes the refill panel.
  H<::Engine::UIItem> buttonRefill;
  // The chest.
  H<::Engine::UIItem> buttonChestOpen;
  // Refill panel.
  H<::Engine::GameObject> containerRefillInfo;
  H<::Engine::SlicedSprite> spriteRefillInfoBg1;
  H<::Engine::SlicedSprite> spriteRefillInfoBg2;
  H<Label> labelTextRefillMultiplier;
  H<Label> labelAvailableAds;
  H<Label> labelAvailableRefillByDiamonds;
  H<::Engine::Transform> containerRefillVideoAd;
  H<Label> labelBoostMultiplierVideoAd;
  H<Label> labelAdditionalTokensVideoAd;
  H<::Engine::UIItem> buttonRefillVideoAd;
  H<::Engine::GameObject> spriteButtonRefillVideoAdDimmer;
  H<::Engine::Sprite> spriteChestTokenVideoAd;
  H<::Engine::SlicedSprite> spriteButtonRefillVideoAdBg;
  H<Label> labelButtonRefillVideoAd;
  H<::Engine::Sprite> spriteButtonRefillVideoAdIcon;
  H<UIObjectPositionToTextMesh> refillVideoAdIconPlacer;
  H<::Engine::Transform> containerRefillDiamonds;
  H<Label> labelBoostMultiplierDiamonds;
  H<Label> labelAdditionalTokensDiamonds;
  H<::Engine::UIItem> buttonRefillDiamonds;
  H<::Engine::GameObject> spriteButtonRefillDiamondsDimmer;
  H<Label> labelButtonRefillDiamonds;
  H<::Engine::Sprite> spriteChestTokenDiamonds;
  H<::Engine::SlicedSprite> spriteButtonRefillDiamondsBg;
  H<::Engine::Sprite> spriteButtonRefillDiamondsIcon;
  H<UIObjectPositionToTextMesh> refillDiamondsIconPlacer;
  // Video-ad token button.
  H<::Engine::GameObject> containerChestTokensAdRefill;
  H<::Engine::UIItem> buttonChestTokensAdRefill;
  H<Label> labelTimerChestTokenRefillNextAd;
  H<::Engine::SlicedSprite> spriteButtonChestTokensAdRefillBg;
  H<::Engine::Sprite> spriteButtonChestTokensAdRefillBgPad;
  H<Label> labelButtonChestTokensAdRefill;
  H<::Engine::Sprite> spriteButtonChestTokensAdRefillIcon;
  H<UIObjectPositionToTextMesh> buttonChestTokensPosToTm;
  H<::Engine::Sprite> spriteChestTokensAdRefill;
  H<Label> labelChestTokensAdRefill;
  H<UIObjectPositionToTextMesh> chestTokensAdRefillPosToTm;
  H<Label> labelTextOpenNow;
  ::Engine::Vector3 posChestTokensAdRefill{215, 0, 0};
  // Token sources: the marker used when no other answers for its source.
  H<UIChestTokensSource> fallbackCurrencySource;

  // ---- run-time state ----
  CurrentPosition currentPosition = CurrentPosition::Independent;
  // The stand-alone entrance or exit runs.
  bool isTweeningMain = false;
  bool isTweeningRefillInfo = false;
  bool isRefillInfoActive = false;
  bool isTweeningAddTokens = false;
  // The next disable is the creation's own deactivation.
  bool ignoreNextDisable = false;
  ChestTokensAdRefillState currentButtonChestTokensAdRefillState = ChestTokensAdRefillState::Disabled;
  // Where flying tokens start; made with the widget.
  H<::Engine::Transform> tCurrencySource;
  // The markers that answered OnAddTokens, in the order they did.
  std::vector<H<UIChestTokensSource>> chestTokensSources;
  H<UIChestTokensSource> currentCurrencySource;
  ::Engine::Vector3 initialPosOfCurrencySource{};
  Action actionOnCompleteAddingTokens;
  // From the last token landing until ResetData.
  bool finishingPointsTween = false;
  // AddTokens switched the touch input and the back key off on the hub.
  bool inputDisabled = false;
  // An exit postponed until the refill panel's animation has ended.
  Action actionOnTweenDisruptionFallback;

  // ---- the hub ----
  // The hub layout: the panel under the hub's chest holder, every fixed
  // element in place, both bars set at once, then SetData(true).
  void PrepareMainModeMainMenu();
  // Every number of the model. mainMenu: the hub layout (MAX prefix at the
  // cap, the video token button refreshed); the token figure leaves out the
  // last fight's or video's tokens, which the token flight adds visibly.
  void SetData(bool mainMenu);
  // The model's values after a chest opened or the pool refilled, the bars
  // moving there in BarTweenSeconds.
  void RefreshDataAfterChestOpen();
  // The chest sprite of the model's chest type; a type without one keeps the
  // sprite shown.
  void SetCurrentChest();
  // The chest's click: opens the current chest (or its information popup),
  // except while the back key is locked or the boost refill tutorial runs.
  void OpenChest();
  void ActivateComponent();
  void DeactivateComponent();
  // The free-pack timers' tick: the next video count-down and the boost
  // refill's tokens and time.
  void UpdateTokenRefillTime();
  // The bars move to endValue (0..1 and above) on an in-out sine; with
  // setText their label counts along. A full bar bursts and glows.
  void TweenProgressBarTokens(float endValue, float duration, bool setText);
  void TweenProgressBarBoosts(float endValue, float duration, bool setText);
  // The label of the token count: "N0" + "/" + needed, or the MAX form at
  // the cap. Written into a kept buffer, so a count allocates nothing.
  void WriteTokensCount(int32_t value, int32_t needed, int32_t cap);
  const std::string& TokensCountText() const { return countText_; }
  // Loops the system at the given pace and plays it.
  static void PlayParticleWithSetSimulationSpeed(::Engine::ParticleSystem* ps, float simulationSpeed);
  // Stops looping and emitting; the particles alive finish at the given pace.
  static void StopParticleWithQuickFade(::Engine::ParticleSystem* ps, float simulationSpeedEnd);
  // The call-out over a full chest: entrance, loop, exit.
  void ShowTapToOpen();
  void PrepareTapToOpen();
  void LoopTapToOpen();
  void HideTapToOpen();

  // ---- the token flight ----
  // Shows the gain the model recorded as just added, flying from the
  // marker of currencySource; the action runs when the display is done.
  void AddTokens(CurrencySource currencySource, Action actionOnCompleteAddingTokens);
  void SetCurrencySource(CurrencySource currencySource);
  void AddTokensStart();
  void BumpChestToken();
  void AddTokensFinished();
  void ResetData();

  // ---- the refill panel and the video token button ----
  void ToggleRefillInfo();
  void ShowRefillInfo(Action actionOnComplete);
  void HideRefillInfo(Action actionOnComplete);
  void PrepareRefillInfo();
  void RefillVideoAd();
  void RefillDiamonds();
  void ActivateButtonRefillVideoAd();
  void DeactivateButtonRefillVideoAd();
  void ActivateButtonRefillDiamonds();
  void DeactivateButtonRefillDiamonds();
  void CheckVideoAds();
  void RefillChestTokensVideoAd();
  void RefreshChestTokensAdRefill();
  void PrepareChestTokensAdRefillState(bool ignoreTween);
  void ShowChestTokensAdRefill(bool ignorePrepare);
  void HideChestTokensAdRefill();
  void RefillChestTokensVideoAdFinished();

  // ---- away from the hub ----
  // The stand-alone layout, at every scene change and on the result screen:
  // the panel hidden under the widget, buttons off, the widget's sequences
  // stopped and every part at the start of the entrance, the numbers as
  // before the last gain.
  void PrepareMainModeIndependent();
  // The entrance, assembling the widget piece by piece over
  // IndependentInSeconds (prepareComponent: the layout first); ignored
  // while an entrance or exit runs.
  void TweenInModeIndependent(bool prepareComponent);
  // On the result screen the buttons answer from here on.
  void TweenInModeIndependentFinished();
  // The exit over IndependentOutSeconds, closing an open refill panel
  // first; one asked while the panel animates waits for its end, and a
  // second such request is dropped.
  void TweenOutModeIndependent();
  void TweenOutModeIndependentMain();
  void TweenOutModeIndependentFinished();
  // When a result screen exists, the panel moves into its
  // containerChestsProgressParent at position 0 and scale 1.
  void ReparentForGameResult();
  static constexpr float IndependentInSeconds = 2.3f;
  static constexpr float IndependentOutSeconds = 0.9f;

  // The id of the widget's own tweens: this text and the instance id.
  std::string TweensId() const;

  // "h:mm"-style count-down text of the widget's timers: "{0:0}h {1:00}m"
  // from an hour, whole minutes ("{0:0}m") from a minute, seconds ("{0:0}s")
  // below; empty at 0 or less and for minus infinity (no timer known).
  static std::string TimerText(float seconds);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Subscribe(bool subscribe);
  void SetButtonsEnabled(bool enabled);
  // Both layouts: the panel under `parent` at position 0 and scale 1 (none
  // leaves it), and every flag, button and call-out back at rest.
  void MovePanelUnder(::Engine::Transform* parent);
  void ResetForLayout();
  void ShowTutorialFirstChest();
  void ShowTutorialRefill();
  void OnRefillTutorialMentorHidden();
  void ShowRefillInfoFinished(Action actionOnComplete);
  void HideRefillInfoFinished(Action actionOnComplete);
  void RunPostponedExit();
  void SetRefillOptionInputs(bool enabled);
  void RetryCheckVideoAds();
  // The eight parts of the video token button that fade together.
  void SetAdRefillAlpha(float alpha);
  // The token label at `shown` tokens; withMax: the MAX prefix at the cap.
  void SetTokensLabel(ChestManager& model, int32_t shown, bool withMax);
  void SetLimitLabels(const ChestManager& model);
  void SetDiamondsOptionLook(const ChestManager& model);
  void PlaceBoostTimer(const ChestManager& model);
  void SetBoostsMultiplier(const ChestManager& model, bool refillPanelToo);
  std::string BarTweenId(const char* bar) const;

  // The figures SetData logged last.
  std::string lastDataLine_;
  // The token count's text, kept so a count's writes reuse it.
  std::string countText_;
  // The touch input and the back key while a hub gain flies.
  ::Engine::LockToken flightInputOff_;
  ::Engine::LockToken flightBackLock_;
  // The once-a-second re-check of the video option.
  ::Engine::Tween videoRecheck_;
};

}  // namespace Quenthal
