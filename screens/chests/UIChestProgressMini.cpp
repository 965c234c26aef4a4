/*
 * Fills and drives the small chest widget: the chest picture, its token bar, the boost pool below
 * it and the refill panel. PrepareMainModeMainMenu puts the parts into their hub layout and ends
 * in SetData, which writes the figures and switches the object on. After that, refill events and
 * an opened chest lead to RefreshDataAfterChestOpen, which moves the bars with tweens, while the
 * pack timer's event keeps the countdowns current. The figures come from ChestManager, so most
 * steps are skipped when it is absent. Layouts leave the main buttons disabled until
 * ActivateComponent is called.
 */
#include "screens/chests/UIChestProgressMini.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/UIEffectFadeTransition.h"
#include "balance/calculator/Chests.h"
#include "config/EnumNames.h"
#include "config/tuning/ChestsTunables.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/TransformAxes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/GeneralFormat.h"
#include "engine/text/StringFormat.h"
#include "engine/text/TimeSpan.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIProgressBar.h"
#include "screens/chests/FreePacksManager.h"
#include "screens/chests/UIChestProgressMiniParts.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using namespace ChestWidgetParts;

using ::Engine::Color;
using ::Engine::Tweens;
using ::Engine::Vector3;
namespace ChestsTuning = PMBindings::Tuning::Chests;

// The first-chest tutorial of the hub layout: while so few chests were opened.
constexpr int32_t kFirstChestTutorialUpTo = 2;
// The refill panel's two options side by side, or the diamond one alone.
constexpr float kRefillOptionX = 52;
// The boost figure beside its timer, or centred on the bar without one.
constexpr float kBoostsTimerX = 86;
constexpr float kBoostsCurrentBesideTimerX = 0;
constexpr float kBoostsCurrentAloneX = 50.5f;

void SetLocalX(const ::Engine::Handle<UIChestProgressMini::Label>& label, float x) {
  if (auto* l = label.Get()) ::Engine::SetLocalX(l->GetTransform(), x);
}

}  // namespace

UIChestProgressMini::UIChestProgressMini() = default;

UIChestProgressMini::~UIChestProgressMini() = default;

// ---- life cycle -------------------------------------------------------------------------------

void UIChestProgressMini::Awake() {
  ClaimInstance();
  // Set before the deactivation below, which may raise OnDisable on a widget that has not
  // subscribed to anything yet.
  ignoreNextDisable = true;
  tCurrencySource = ::Engine::GameObject::Create("CurrencySource", GetTransform())->GetTransform();
  // Hidden until a layout preparation shows it.
  GetGameObject()->SetActive(false);
}

void UIChestProgressMini::OnEnable() {
  // A creation-time deactivation that raised no disable is past once enabled.
  ignoreNextDisable = false;
  Subscribe(true);
}

void UIChestProgressMini::OnDisable() {
  // The exchange reads and clears the flag in one step, so one disable is skipped and the next one
  // unsubscribes as usual.
  if (std::exchange(ignoreNextDisable, false)) return;
  Subscribe(false);
}

void UIChestProgressMini::OnDestroy() {
  Tweens::Kill(TweensId());
  ReleaseInstance();
}

// One pair of tables serves both directions, so a button or event added here is also taken off
// again on disable. The events are static and can outlive the widget; a handler left on them would
// point at a destroyed object.
void UIChestProgressMini::Subscribe(bool subscribe) {
  using Self = UIChestProgressMini;
  const std::pair<H<::Engine::UIItem>*, void (Self::*)()> clicks[] = {
      {&buttonRefill, &Self::ToggleRefillInfo},
      {&buttonChestOpen, &Self::OpenChest},
      {&buttonRefillVideoAd, &Self::RefillVideoAd},
      {&buttonRefillDiamonds, &Self::RefillDiamonds},
      {&buttonChestTokensAdRefill, &Self::RefillChestTokensVideoAd},
  };
  ::Engine::BindClicks(this, clicks, subscribe);

  using Handler = ::Engine::Delegate<void()>;
  // The three boost refills share the handler that follows a chest opening, because they change
  // the same labels, bars and limits. Refilled base tokens and refilled ad videos have narrower
  // handlers of their own.
  const std::pair<::Engine::Event<>*, Handler> events[] = {
      {&ChestManager::OnRefillByTime, Handler::Bind(this, &Self::RefreshDataAfterChestOpen)},
      {&ChestManager::OnRefillByAds, Handler::Bind(this, &Self::RefreshDataAfterChestOpen)},
      {&ChestManager::OnRefillByDiamonds, Handler::Bind(this, &Self::RefreshDataAfterChestOpen)},
      {&ChestManager::OnRefillByAdsBaseTokens, Handler::Bind(this, &Self::RefillChestTokensVideoAdFinished)},
      {&ChestManager::OnAdsRefilled, Handler::Bind(this, &Self::RefreshChestTokensAdRefill)},
      {&FreePacksManager::OnFreePackTimerChange, Handler::Bind(this, &Self::UpdateTokenRefillTime)},
  };
  for (const auto& [event, handler] : events) {
    // Taken off first, so a second subscription still calls once.
    event->Remove(handler);
    if (subscribe) event->Add(handler);
  }
}

std::string UIChestProgressMini::TweensId() const {
  // The instance id keeps two widgets apart: instance 42 uses UIChestProgressMini42, so killing
  // its tweens leaves those of another widget running.
  return "UIChestProgressMini" + std::to_string(GetInstanceID());
}

// The suffix gives a bar its own id, so its tween can be addressed apart from the other bar's.
std::string UIChestProgressMini::BarTweenId(const char* bar) const { return TweensId() + bar; }

// ---- the layouts ------------------------------------------------------------------------------

void UIChestProgressMini::MovePanelUnder(::Engine::Transform* parent) {
  ::Engine::GameObject* panel = containerChestProgress.Get();
  if (!panel || !parent) return;
  ::Engine::Transform* t = panel->GetTransform();
  // The parent is changed first, because the local position and scale set next are relative to the
  // new parent. If the panel or the parent is missing, the panel stays where it is.
  t->SetParent(parent);
  t->SetLocalPosition({0, 0, 0});
  t->SetLocalScale({1, 1, 1});
}

// Brings the widget to a neutral state before a layout: no tween flags, a closed refill panel,
// disabled buttons and no call-out. The flags are cleared by hand because a tween cut short may
// not have reached the step that resets them.
void UIChestProgressMini::ResetForLayout() {
  isTweeningMain = false;
  isTweeningRefillInfo = false;
  isTweeningAddTokens = false;
  isRefillInfoActive = false;
  SetButtonsEnabled(false);
  Tweens::Kill(std::string(TapToOpenTweenId));
  Tweens::Kill(std::string(TapToOpenHideTweenId));
  ::Engine::SetActive(containerTapToOpen, false);
  ::Engine::SetActive(spriteChestBackgroundReadyToOpen, false);
  ::Engine::SetActive(spriteChestBackgroundReadyToOpenAd, false);
}

// Sets positions, scales and alphas to fixed values instead of adjusting the present ones, so the
// layout doesn't depend on where an interrupted tween left the parts. Glows and sparks are then
// started or stopped by the fill of the two bars, and SetData writes the numbers last.
void UIChestProgressMini::PrepareMainModeMainMenu() {
  ::Engine::SetActive(containerChestTokensAdRefill, false);
  ::Engine::SetActive(containerRefillInfo, false);
  ::Engine::SetActive(containerChestProgress, true);
  currentPosition = CurrentPosition::MainMenu;
  Show(labelBoostsMultiplier, isEnabledTokensBonus);

  const MainMenuTweens* hub = MainMenuTweens::Instance();
  if (hub && hub->containerChestsProgressParent) MovePanelUnder(hub->containerChestsProgressParent.Get());
  // The hub enables the buttons once it has come in.
  ResetForLayout();

  if (Label* hint = labelTextTapToRefill.Get()) {
    ::Engine::SetLocalY(hint->GetTransform(), -32);
    hint->GetTransform()->SetLocalScale({1, 1, 1});
    hint->SetAlpha(1);
  }
  // The closing hint starts small and transparent while the refill hint above is fully visible,
  // matching the closed refill panel. Its z scale is carried over.
  if (Label* hint = labelTextTapToClose.Get()) {
    const Vector3 scale = hint->GetTransform()->LocalScale();
    hint->GetTransform()->SetLocalScale({0.6f, 0.6f, scale.z});
    hint->SetAlpha(0);
  }
  // The alphas are restored before any colour is chosen: the colour steps further down keep the
  // alpha they find, so a label left transparent would stay so.
  for (const H<Label>* label : {&labelTokensCurrent, &labelBoostsMultiplier, &labelBoostsCurrent, &labelBoostsTimer})
    SetAlpha(*label, 1);
  if (::Engine::Sprite* token = spriteChestToken.Get()) {
    token->GetTransform()->SetLocalPosition({-124, 7, -0.5f});
    token->GetTransform()->SetLocalScale({1, 1, 1});
    token->SetAlpha(1);
  }
  if (::Engine::Transform* chest = containerChest.Get()) chest->SetLocalPosition({0, 0, -0.3f});
  if (::Engine::Sprite* chest = spriteChest.Get()) {
    chest->SetScale({1, 1, 1});
    chest->SetAlpha(1);
  }
  if (::Engine::SlicedSprite* bg = spriteProgressTokensBg.Get()) {
    bg->SetDimensions({344, 62});
    bg->SetAlpha(1);
  }
  SetAlpha(spriteProgressTokensThumb, 1);
  if (::Engine::Transform* boosts = containerProgressBarBoosts.Get()) boosts->SetLocalPosition({-102.1f, -26, 0.05f});
  SetAlpha(spriteProgressBoostsBg, 1);
  SetAlpha(spriteProgressBoostsThumb, 1);
  // Sparks from an earlier layout are faded here and started again below if the boost pool is
  // full.
  StopParticleWithQuickFade(psChestTokenSideSparks.Get(), 12);
  StopParticleWithQuickFade(psChestTokenPointSparks.Get(), 9);

  ChestManager* model = ChestManager::Instance();
  if (model) {
    SetBar(progressBarTokens, Fill(model->currentChestTokens(), model->GetNeededTokensForCurrentChest()));
    // The value is read back from the bar, so the effects agree with what the bar shows; without a
    // bar the fill is computed from the model instead.
    const float tokens = progressBarTokens ? progressBarTokens->Value()
                                           : Fill(model->currentChestTokens(), model->GetNeededTokensForCurrentChest());
    if (tokens >= 1) {
      ::Engine::SetActive(spriteProgressTokensFull, true);
      SetAlpha(spriteProgressTokensFull, 1);
      PlayParticleWithSetSimulationSpeed(psProgresTokensWanderingSparks.Get(), 3);
      StartFade(fadeTransitionProgressTokens, kTokensGlowAlpha);
      ShowTapToOpen();
      // The count includes its limit: with 0, 1 or 2 chests opened the tutorial is shown, from the
      // third on it is not.
      if (ChestOpened() <= kFirstChestTutorialUpTo) ShowTutorialFirstChest();
    } else {
      StopFade(fadeTransitionProgressTokens);
      StopParticleWithQuickFade(psProgresTokensWanderingSparks.Get(), kQuickFadeSpeed);
      ::Engine::SetActive(spriteProgressTokensFull, false);
      SetAlpha(spriteProgressTokensFull, 0);
    }

    const int32_t limit = model->chestTokensData.refillBaseLimit;
    SetBar(progressBarBoosts, Fill(model->currentChestTokensBoost(), limit));
    const float p = progressBarBoosts ? progressBarBoosts->Value() : Fill(model->currentChestTokensBoost(), limit);
    if (::Engine::Sprite* thumb = spriteProgressBoostsThumb.Get()) {
      // The limits belong to the lower band: a fill exactly at kBoostNormalUpTo still gets the
      // normal colour. The present alpha is put back into the new colour, so recolouring doesn't
      // undo a fade.
      const Color colour = p <= kBoostDepletedUpTo  ? colorProgressBoostDepleted
                           : p <= kBoostNormalUpTo ? colorProgressBoostNormal
                                                   : colorProgressBoostFull;
      thumb->SetColor(colour.WithAlpha(thumb->Alpha()));
    }
    // Needs both a depleted pool and a running refill tutorial, so an ordinary empty pool doesn't
    // bring up the mentor.
    if (p <= kBoostDepletedUpTo && TutorialRefill() == kTutorialRefillRunning) ShowTutorialRefill();
    // The numbers turn to the depleted colour at an empty pool, a separate test from the thumb's,
    // which uses kBoostDepletedUpTo.
    const Color numbers = p <= 0 ? colorProgressBoostDepleted : Color::white();
    for (const H<Label>* label : {&labelBoostsCurrent, &labelBoostsTimer})
      if (Label* l = label->Get()) l->SetColor(numbers.WithAlpha(l->Alpha()));
    Show(labelTextTapToRefill, p <= kRefillHintUpTo);
    if (p >= 1) {
      PlayParticleWithSetSimulationSpeed(psProgresBoostsExplodeGlow.Get(), 1);
      PlayParticleWithSetSimulationSpeed(psChestTokenSideSparks.Get(), 3);
      PlayParticleWithSetSimulationSpeed(psChestTokenPointSparks.Get(), 2);
      PlayParticleWithSetSimulationSpeed(psProgresBoostsWanderingSparks.Get(), 3);
      StartFade(fadeTransitionProgressBoosts, kBoostsGlowAlpha);
    } else {
      StopFade(fadeTransitionProgressBoosts);
      StopParticleWithQuickFade(psProgresBoostsWanderingSparks.Get(), kQuickFadeSpeed);
    }
  }
  // Called even without a model: SetData then still switches the object on and logs a warning.
  SetData(true);
}

void UIChestProgressMini::SetData(bool mainMenu) {
  // Ends the inactive state that Awake left. Being enabled is also what subscribes the buttons and
  // events, through OnEnable.
  if (!GetGameObject()->ActiveSelf()) GetGameObject()->SetActive(true);
  ChestManager* model = ChestManager::Instance();
  if (!model) {
    ::Orvandel::Log::Warning("UIChestProgressMini: there is no chest-token model to show; the numbers stay as they are");
    return;
  }
  const ChestTokensData& data = model->chestTokensData;

  // When ads are limited for the player, the diamond option stands alone in the middle at x 0.
  // Otherwise the video option goes to -52 and the diamond option to 52. Both positions are
  // written in both cases where an option shows, since the answer may differ from the last call.
  if (SharedManager::IsAdLimited()) {
    Show(containerRefillVideoAd, false);
    Show(containerRefillDiamonds, true);
    if (containerRefillDiamonds) ::Engine::SetLocalX(containerRefillDiamonds.Get(), 0);
  } else {
    Show(containerRefillVideoAd, true);
    Show(containerRefillDiamonds, true);
    if (containerRefillVideoAd) ::Engine::SetLocalX(containerRefillVideoAd.Get(), -kRefillOptionX);
    if (containerRefillDiamonds) ::Engine::SetLocalX(containerRefillDiamonds.Get(), kRefillOptionX);
  }

  SetCurrentChest();
  // Its answer is not wanted: a run-out video timer restores the base-token
  // videos and starts again inside the call.
  if (FreePacksManager* timers = FreePacksManager::Instance()) timers->IsAdsReady();

  // The model already contains the tokens just won, while the label shows the figure before them:
  // 25 tokens, of which 3 base and 2 boost tokens were just added, show as 20.
  // RefreshDataAfterChestOpen shows the model's count without this correction.
  const int32_t shown = model->currentChestTokens() - model->justAddedTokensBase - model->justAddedTokensBoost;
  SetTokensLabel(*model, shown, mainMenu);
  SetBoostsMultiplier(*model, true);
  // The boost tokens just spent are added back for the same reason: a pool now at 8 after giving 2
  // still reads 10. BoostPoolText caps the sum at the pool's size.
  SetText(labelBoostsCurrent, BoostPoolText(model->currentChestTokensBoost() + model->justReducedBoostBy,
                                            data.refillBaseLimit));
  SetText(labelAdditionalTokensVideoAd, "+" + std::to_string(data.tokensBoostRefilledByAds));
  SetText(labelAdditionalTokensDiamonds, "+" + std::to_string(data.tokensBoostRefilledByDiamonds));
  SetText(labelButtonRefillDiamonds, std::to_string(model->GetCostRefillInDiamonds()));
  SetLimitLabels(*model);
  SetDiamondsOptionLook(*model);
  CheckVideoAds();
  PlaceBoostTimer(*model);
  if (mainMenu) RefreshChestTokensAdRefill();

  std::string line = fmt::format("chest widget: {} {}/{}, pool {} x{}", EnumName(model->currentChestType()), shown,
                                 model->GetNeededTokensForCurrentChest(),
                                 BoostPoolText(model->currentChestTokensBoost() + model->justReducedBoostBy,
                                               data.refillBaseLimit),
                                 ::Engine::FloatToText(data.tokensBoostMultiplier));
  // Said when the figures change, not at every refresh.
  if (line != lastDataLine_) {
    ::Orvandel::Log::Info(line);
    lastDataLine_ = std::move(line);
  }
}

// Caps what is shown, not what is held: 35 tokens in a pool of 30 read "30/30", while 12 read
// "12/30". With a size of 0, 5 tokens read "5/0".
std::string UIChestProgressMini::BoostPoolText(int32_t tokens, int32_t size) {
  // A size of 0 or less (a broken chest table) shows the tokens as they are.
  const int32_t shown = size > 0 ? std::min(tokens, size) : tokens;
  return std::to_string(shown) + "/" + std::to_string(size);
}

// Redraws after a chest was opened or a boost refill arrived. Unlike SetData it shows the model's
// counts as they are, lets the bars travel to their new fill, and leaves the layout of the refill
// options alone.
void UIChestProgressMini::RefreshDataAfterChestOpen() {
  ChestManager* model = ChestManager::Instance();
  if (!model) return;
  const ChestTokensData& data = model->chestTokensData;
  SetCurrentChest();
  const int32_t tokens = model->currentChestTokens();
  const int32_t needed = model->GetNeededTokensForCurrentChest();
  SetTokensLabel(*model, tokens, true);
  // The false leaves the two multiplier labels of the refill panel untouched; SetData writes those
  // as well.
  SetBoostsMultiplier(*model, false);
  SetText(labelBoostsCurrent, BoostPoolText(model->currentChestTokensBoost(), data.refillBaseLimit));
  SetLimitLabels(*model);
  SetText(labelButtonRefillDiamonds, std::to_string(model->GetCostRefillInDiamonds()));

  TweenProgressBarTokens(Fill(tokens, needed), BarTweenSeconds, false);
  TweenProgressBarBoosts(Fill(model->currentChestTokensBoost(), data.refillBaseLimit), BarTweenSeconds, false);
  // Compares the token counts, not the bar, whose tween was started just above and may still be on
  // its way.
  if (tokens >= needed) {
    ShowTapToOpen();
  } else {
    // Its entrance or loop takes the call-out down as it is killed.
    Tweens::Kill(std::string(TapToOpenTweenId));
  }
  SetDiamondsOptionLook(*model);
  CheckVideoAds();
  PlaceBoostTimer(*model);
  RefreshChestTokensAdRefill();
}

void UIChestProgressMini::SetTokensLabel(ChestManager& model, int32_t shown, bool withMax) {
  const std::string needed = std::to_string(model.GetNeededTokensForCurrentChest());
  // The maximum is marked on an exact match with the cap. With a cap of 60 and 20 tokens needed, a
  // count of 60 stands between MaxPrefix and MaxSuffix, followed by "/20"; 59 reads plain "59/20".
  if (withMax && shown == model.maxCapChestTokens()) {
    SetText(labelTokensCurrent, std::string(MaxPrefix) + std::to_string(shown) + MaxSuffix + "/" + needed);
  } else {
    SetText(labelTokensCurrent, std::to_string(shown) + "/" + needed);
  }
}

void UIChestProgressMini::SetBoostsMultiplier(const ChestManager& model, bool refillPanelToo) {
  const std::string text = "x" + ::Engine::FloatToText(model.chestTokensData.tokensBoostMultiplier);
  SetText(labelBoostsMultiplier, text);
  if (!refillPanelToo) return;
  SetText(labelBoostMultiplierVideoAd, text);
  SetText(labelBoostMultiplierDiamonds, text);
}

void UIChestProgressMini::SetLimitLabels(const ChestManager& model) {
  const ChestTokensData& data = model.chestTokensData;
  const int32_t ads = model.currentAdsLimit();
  // The tunable can hide the label only while videos are left. At 0 it is shown regardless, so the
  // player sees why no more can be watched. The diamond label below follows the same rule with its
  // own tunable.
  Show(labelAvailableAds, ads == 0 || !PMBindings::Tuning::Read(ChestsTuning::CHEST_DISABLE_ADS_LIMIT_LABEL));
  SetText(labelAvailableAds, std::to_string(ads) + "/" + std::to_string(data.adsLimitDaily));
  const int32_t diamonds = model.currentRefillByDiamondsLimit();
  Show(labelAvailableRefillByDiamonds,
       diamonds == 0 || !PMBindings::Tuning::Read(ChestsTuning::CHEST_DISABLE_DIAMONDS_LIMIT_LABEL));
  SetText(labelAvailableRefillByDiamonds, std::to_string(diamonds) + "/" + std::to_string(data.refillByDiamondsLimit));
}

void UIChestProgressMini::PlaceBoostTimer(const ChestManager& model) {
  // The timer is of use only while the pool is below its base limit. At or above it the timer is
  // hidden, and the pool's figure moves from x 0 to 50.5 to fill the gap.
  const bool refilling = model.currentChestTokensBoost() < model.chestTokensData.refillBaseLimit;
  Show(labelBoostsTimer, refilling);
  if (refilling) SetLocalX(labelBoostsTimer, kBoostsTimerX);
  SetLocalX(labelBoostsCurrent, refilling ? kBoostsCurrentBesideTimerX : kBoostsCurrentAloneX);
}

void UIChestProgressMini::SetCurrentChest() {
  const ChestManager* model = ChestManager::Instance();
  ::Engine::Sprite* chest = spriteChest.Get();
  if (!model || !chest) return;
  const char* name = nullptr;
  switch (model->currentChestType()) {
    case EnumChestType::Regular: name = "chestNormal"; break;
    case EnumChestType::Big: name = "chestBig"; break;
    case EnumChestType::Grand: name = "chestGrand"; break;
    case EnumChestType::Sparking: name = "chestSparkling"; break;
    case EnumChestType::Boss: name = "chestBoss"; break;
    // A chest type without a picture here keeps the sprite shown before, so a new type needs its
    // own case.
    default: return;
  }
  chest->SetSprite(name);
}

// ---- the chest and the buttons -----------------------------------------------------------------

void UIChestProgressMini::OpenChest() {
  // While the refill tutorial runs, a tap on the chest is ignored, so the player can't leave that
  // step by opening one.
  if (BackLocked() || TutorialRefill() == kTutorialRefillRunning) return;
  ChestManager* model = ChestManager::Instance();
  if (!model) {
    ::Orvandel::Log::Warning("UIChestProgressMini: there is no chest-token model to open the chest of");
    return;
  }
  // No token count is checked here: the request goes to the model whatever the bar shows. The
  // refresh is handed along as a callback instead of being called directly after.
  model->OpenCurrentChest(::Engine::Delegate<void()>::Bind(this, &UIChestProgressMini::RefreshDataAfterChestOpen));
  // Runs after the request, and hides the mentor only if the chest's highlight was active, so a
  // mentor speaking for another step is left alone.
  if (UITutorialElement* highlight = UITutorialElementsManager::Live(&UITutorialElementsManager::buttonChest);
      highlight && highlight->isActive) {
    highlight->Deactivate();
    if (MentorController* mentor = MentorController::Instance()) mentor->Hide();
  }
}

void UIChestProgressMini::ActivateComponent() { SetButtonsEnabled(true); }

void UIChestProgressMini::DeactivateComponent() { SetButtonsEnabled(false); }

// Covers the refill and chest buttons. The buttons inside the refill panel are not switched here.
void UIChestProgressMini::SetButtonsEnabled(bool enabled) {
  SetInput(buttonRefill, enabled);
  SetInput(buttonChestOpen, enabled);
}

// ---- the timers -------------------------------------------------------------------------------

std::string UIChestProgressMini::TimerText(float seconds) {
  if (std::isinf(seconds) && seconds < 0) return {};
  // NaN compares false with everything, so the test for 0 or less would let it through; it needs
  // its own check before the conversion to a time span.
  if (std::isnan(seconds) || seconds <= 0) return {};
  const ::Engine::TimeSpan span = ::Engine::TimeSpan::FromSeconds(seconds);
  // Total hours are used so that days are not lost: 90000 seconds give "25h 00m", and 5400 give
  // "1h 30m". Smaller units are cut off, not rounded: 150 seconds read "2m" and 45 read "45s".
  // Less than a second gives an empty text.
  const auto hours = static_cast<int32_t>(span.TotalHours());
  if (hours >= 1) return ::Engine::Format("{0:0}h {1:00}m", hours, span.Minutes());
  const auto minutes = static_cast<int32_t>(span.TotalMinutes());
  if (minutes > 0) return ::Engine::Format("{0:0}m", minutes);
  if (span.Seconds() > 0) return ::Engine::Format("{0:0}s", span.Seconds());
  return {};
}

void UIChestProgressMini::UpdateTokenRefillTime() {
  const FreePacksManager* timers = FreePacksManager::Instance();
  if (!timers) return;
  // Written before the test of the token timer below, so the countdown to the next video stays
  // current even when no token refill is timed.
  SetText(labelTimerChestTokenRefillNextAd, TimerText(timers->GetTimeToNextAds()));

  const float left = timers->GetTimeToTokensRefill();
  // Minus infinity (no timer known) and NaN stay below a second too.
  if (!(left >= 1)) return;
  // Cut to whole seconds before formatting: 59.9 becomes 59.
  const auto whole = static_cast<float>(std::trunc(left));
  const ChestManager* model = ChestManager::Instance();
  const int32_t tokens = model ? model->chestTokensData.tokensBoostRefilledInTime : 0;
  if (Label* timer = labelBoostsTimer.Get()) {
    // The label's own text has two places: place 1 takes the remaining time, place 0 the tokens
    // the refill will bring. A missing model or a negative amount shows as 0.
    timer->SetParameter(1, TimerText(whole));
    timer->SetParameter(0, std::to_string(tokens < 1 ? 0 : tokens));
  }
}

// ---- the tutorial hooks -----------------------------------------------------------------------

void UIChestProgressMini::ShowTutorialFirstChest() {
  // An active highlight doubles as the sign that this step is already showing. If the highlight is
  // missing, the mentor still appears.
  UITutorialElement* highlight = UITutorialElementsManager::Live(&UITutorialElementsManager::buttonChest);
  // The hub layout and its call-out may both ask for it: the mentor speaks once.
  if (highlight && highlight->isActive) return;
  if (highlight)
    highlight->Activate(EnumIndicatorType::Hand, EnumIndicatorSide::Bottom, EnumIndicatorTweenType::Point, true,
                        false, true, 0);
  if (MentorController* mentor = MentorController::Instance())
    mentor->Show(EnumTutorialStep::TutorialQuickFightFirstChest, EnumMentorSide::Left, EnumMentorVisibility::Partial,
                 EnumSpeechBubblePosition::Down, true, false);
  // A tap has to get past touch input and then past the back-button lock that OpenChest checks, so
  // both are opened. The loop below releases at most three locks and stops earlier once none is
  // left.
  SharedManager::EnableTouchUiInput();
  // The hub's arrival may still hold the key: the chest must take the tap.
  if (VARNBackButtonManager* back = VARNBackButtonManager::Instance())
    for (int i = 0; i < 3 && back->isLocked(); ++i) back->UnlockNewest();
}

void UIChestProgressMini::ShowTutorialRefill() {
  if (UITutorialElement* highlight = UITutorialElementsManager::Live(&UITutorialElementsManager::buttonRefillTokens))
    highlight->Activate(EnumIndicatorType::Hand, EnumIndicatorSide::Bottom, EnumIndicatorTweenType::Point, true,
                        false, true, 0);
  // The refill panel opens when the mentor's line is dismissed. Without a mentor the highlight on
  // the refill button remains, and the player's own tap opens the panel.
  MentorController* mentor = MentorController::Instance();
  if (!mentor) return;
  ::Engine::Handle<UIChestProgressMini> self(this);
  // The callback runs when the mentor hides, by which time the widget may be gone; the handle then
  // gives null and nothing happens.
  mentor->Show(VARNPopupManager::Localized("ID_TUTORIALREFILLBOOST"), "ID_TUTORIALREFILLBOOST", EnumMentorSide::Left,
               EnumMentorVisibility::Partial, EnumSpeechBubblePosition::UpHigh, true, false, [self] {
                 if (UIChestProgressMini* widget = self.Get()) widget->OnRefillTutorialMentorHidden();
               });
}

// Takes the same path as a tap on the refill button, which is bound to ToggleRefillInfo too. Since
// that method toggles, the step counts on the panel being closed, as ResetForLayout leaves it.
void UIChestProgressMini::OnRefillTutorialMentorHidden() { ToggleRefillInfo(); }

}  // namespace Quenthal
