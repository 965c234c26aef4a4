// The chest widget's boost refill panel (a video or diamonds for the pool,
// opened and closed by the boost bar, each way a fixed-length animation
// during which further taps do nothing) and the video token button beside
// the widget, which tops the chest up for a video and slides the panel aside
// while it shows.

#include <string>
#include <utility>

#include "app/widgets/SpriteGrayscale.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/chests/UIChestProgressMiniParts.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using namespace ChestWidgetParts;
using ::Engine::Color;
using ::Engine::Ease;
using ::Engine::Tweens;
using ::Engine::Vector2;
using ::Engine::Vector3;
using Label = UIChestProgressMini::Label;

// Runs two parts of the widget that animate separately. The refill panel goes from
// PrepareRefillInfo's closed pose through a show or hide sequence to the matching Finished method,
// which clears the guard, calls the caller's action and then any exit that was waiting.
// isTweeningRefillInfo means the panel is moving, isRefillInfoActive that it is open or on its way
// there or back. The video token button takes its look from the state ChestManager reports, and
// that stored state later decides what a tap does. Its fades belong to its own container and not
// to the widget's tween id.
constexpr Vector2 kBg1Closed{536, 12}, kBg1Open{536, 292};
// Closed and open differ in height only, so the panel unrolls vertically. The second background
// stays 10 wider than the first.
constexpr Vector2 kBg2Closed{546, 12}, kBg2Open{546, 297};
constexpr float kAdRefillSlideSeconds = 0.2f;

// A button's look: its background picture, its icon's grey and its caption's colours.
void SetLook(const ::Engine::Handle<::Engine::SlicedSprite>& bg, const ::Engine::Handle<::Engine::Sprite>& icon,
             const ::Engine::Handle<Label>& caption, bool active) {
  if (auto* b = bg.Get()) b->SetSprite(active ? "buttonSlicedBigYellow" : "buttonSlicedBigBW");
  // An icon without a SpriteGrayscale component keeps its colours.
  if (auto* i = icon.Get())
    if (auto* grey = i->GetComponent<SpriteGrayscale>()) grey->SetGrayscaleAmount(active ? 0.0f : 1.0f);
  if (Label* c = caption.Get()) {
    const Color colour = active ? UIConstants::colorUIButtonYellowLabel : UIConstants::colorUILabelDisabled;
    // The caption's present alpha is kept, so changing the look does not make a faded caption
    // visible. Only the appearance changes here; whether a button takes taps is set by
    // SetRefillOptionInputs.
    c->SetColor(colour.WithAlpha(c->Alpha()));
    c->SetOutlineColor(active ? UIConstants::colorUIButtonYellowLabelOutline
                              : UIConstants::colorUILabelOutlineDisabled);
  }
}

void Place(const ::Engine::Handle<UIObjectPositionToTextMesh>& placer) {
  if (auto* p = placer.Get()) p->SetSpritePosition(false, true);
}

}  // namespace

// ---- the refill panel -------------------------------------------------------------------------

void UIChestProgressMini::ToggleRefillInfo() {
  // A tap during either animation is dropped, not queued. At rest, isRefillInfoActive alone
  // decides between opening and closing.
  if (isTweeningRefillInfo) return;
  if (!isRefillInfoActive) {
    ShowRefillInfo({});
    return;
  }
  // The refill tutorial keeps the panel open until its diamond refill.
  if (TutorialRefill() == kTutorialRefillRunning) return;
  HideRefillInfo({});
}

// Switched on when the panel has fully opened, and off in the preparation and after closing.
void UIChestProgressMini::SetRefillOptionInputs(bool enabled) {
  SetInput(buttonRefillVideoAd, enabled);
  SetInput(buttonRefillDiamonds, enabled);
}

// Writes the closed pose that ShowRefillInfo animates from. The container is switched off first,
// so the resets below are not seen.
void UIChestProgressMini::PrepareRefillInfo() {
  ::Engine::SetActive(containerRefillInfo, false);
  SetRefillOptionInputs(false);
  Show(buttonRefillVideoAd, false);
  Show(buttonRefillDiamonds, false);
  for (const H<::Engine::GameObject>* dimmer : {&spriteButtonRefillVideoAdDimmer, &spriteButtonRefillDiamondsDimmer}) {
    ::Engine::SetActive(*dimmer, false);
    // The handle holds a game object while alpha belongs to its sprite. Opaque is the start value
    // for the fade to 0 in ShowRefillInfo.
    if (::Engine::GameObject* d = dimmer->Get())
      if (auto* sprite = d->GetComponent<::Engine::Sprite>()) sprite->SetAlpha(1);
  }
  if (auto* bg = spriteRefillInfoBg1.Get()) bg->SetDimensions(kBg1Closed);
  if (auto* bg = spriteRefillInfoBg2.Get()) bg->SetDimensions(kBg2Closed);
  for (const H<Label>* label : {&labelTextRefillMultiplier, &labelBoostMultiplierVideoAd, &labelBoostMultiplierDiamonds,
                                &labelAdditionalTokensVideoAd, &labelAdditionalTokensDiamonds, &labelAvailableAds,
                                &labelAvailableRefillByDiamonds})
    SetAlpha(*label, 0);
  SetAlpha(spriteChestTokenVideoAd, 0);
  SetAlpha(spriteChestTokenDiamonds, 0);
  // Without a model the diamond button keeps its last look, while CheckVideoAds below treats the
  // same case as no videos left.
  if (const ChestManager* model = ChestManager::Instance()) SetDiamondsOptionLook(*model);
  CheckVideoAds();
}

void UIChestProgressMini::SetDiamondsOptionLook(const ChestManager& model) {
  const SharedManager* state = SharedManager::Instance();
  const int32_t diamonds = state ? state->Diamonds() : 0;
  // Both conditions must hold for the yellow look. At a cost of 20, having 20 diamonds and one
  // refill left is enough; 19 diamonds, or a limit of 0, turns it grey. An absent SharedManager
  // counts as 0 diamonds.
  if (diamonds < model.GetCostRefillInDiamonds() || model.currentRefillByDiamondsLimit() < 1)
    DeactivateButtonRefillDiamonds();
  else
    ActivateButtonRefillDiamonds();
}

void UIChestProgressMini::ShowRefillInfo(Action actionOnComplete) {
  // A refused call also drops actionOnComplete, so a caller must not count on it being run.
  if (isTweeningRefillInfo) return;
  isTweeningRefillInfo = true;
  // Set at the start of the opening, so an exit that waited for it finds the panel open and closes
  // it before leaving.
  isRefillInfoActive = true;
  PrepareRefillInfo();
  ::Engine::SetActive(containerRefillInfo, true);
  Place(refillVideoAdIconPlacer);
  Place(refillDiamondsIconPlacer);

  ::Engine::Sequence s = Tweens::NewSequence();
  // The glow behind the chest shrinks to 0.85 while the panel is open; HideRefillInfo returns it
  // to 1.
  if (::Engine::GameObject* glow = spriteChestBackgroundReadyToOpen.Get())
    s.Insert(0, Tweens::Scale(glow->GetTransform(), 0.85f, 0.3f).SetEase(Ease::OutQuart));
  ScaleAt(s, 0, labelTextTapToRefill, 0.6f, 0.1f, Ease::OutQuart);
  FadeAt(s, 0, labelTextTapToRefill, 0, 0.1f);
  // Starts at 0.1, the moment the tap-to-refill hint has finished fading out.
  SizeAt(s, 0.1f, spriteRefillInfoBg1, kBg1Open, 0.2f, Ease::OutBack);
  SizeAt(s, 0.1f, spriteRefillInfoBg2, kBg2Open, 0.2f, Ease::OutBack);
  FadeAt(s, 0.15f, labelTextRefillMultiplier, 1, 0.2f);
  FadeAt(s, 0.2f, spriteChestTokenVideoAd, 1, 0.2f);
  FadeAt(s, 0.2f, spriteChestTokenDiamonds, 1, 0.2f);
  for (const H<Label>* label : {&labelBoostMultiplierVideoAd, &labelBoostMultiplierDiamonds,
                                &labelAdditionalTokensVideoAd, &labelAdditionalTokensDiamonds})
    FadeAt(s, 0.2f, *label, 1, 0.2f);
  for (const H<::Engine::GameObject>* dimmer : {&spriteButtonRefillVideoAdDimmer, &spriteButtonRefillDiamondsDimmer})
    if (::Engine::GameObject* d = dimmer->Get())
      if (auto* sprite = d->GetComponent<::Engine::Sprite>()) FadeAt(s, 0.25f, H<::Engine::Sprite>(sprite), 0, 0.2f);
  FadeAt(s, 0.25f, labelAvailableAds, 1, 0.2f);
  FadeAt(s, 0.25f, labelAvailableRefillByDiamonds, 1, 0.2f);
  ScaleAt(s, 0.25f, labelTextTapToClose, 1, 0.2f, Ease::OutBack);
  FadeAt(s, 0.25f, labelTextTapToClose, 1, 0.2f);
  // Buttons appear at 0.3 but take no input until ShowRefillInfoFinished, so a quick tap cannot
  // choose an option on a half-open panel.
  SetActiveAt(s, 0.3f, spriteButtonRefillVideoAdDimmer, true);
  SetActiveAt(s, 0.3f, spriteButtonRefillDiamondsDimmer, true);
  SetActiveAt(s, 0.3f, buttonRefillVideoAd, true);
  SetActiveAt(s, 0.3f, buttonRefillDiamonds, true);
  ::Engine::Handle<UIChestProgressMini> self(this);
  // The callback owns the action. If the widget is gone by then, the action is not called either.
  s.InsertCallback(RefillInfoShowSeconds, [self, action = std::move(actionOnComplete)] {
    if (UIChestProgressMini* w = self.Get()) w->ShowRefillInfoFinished(action);
  });
  s.SetId(TweensId()).SetTarget(GetGameObject());
}

void UIChestProgressMini::ShowRefillInfoFinished(Action actionOnComplete) {
  // Runs only once the panel is open, because the tutorial's pointer moves from the refill button
  // to the diamond button, which has just appeared.
  if (TutorialRefill() == kTutorialRefillRunning) {
    UITutorialElementsManager::DeactivateIfActive(&UITutorialElementsManager::buttonRefillTokens);
    if (UITutorialElement* diamonds =
            UITutorialElementsManager::Live(&UITutorialElementsManager::buttonRefillTokensDiamonds))
      diamonds->Activate(EnumIndicatorType::Hand, EnumIndicatorSide::Right, EnumIndicatorTweenType::Point, true, false,
                         true, 0);
  }
  // Cleared before the action and the postponed exit: HideRefillInfo returns at once while it is
  // set, and TweenOutModeIndependent would only store itself again.
  isTweeningRefillInfo = false;
  SetRefillOptionInputs(true);
  if (actionOnComplete) actionOnComplete();
  RunPostponedExit();
}

// isRefillInfoActive stays true through the whole closing and drops in HideRefillInfoFinished. As
// with opening, a call refused by the guard loses its action.
void UIChestProgressMini::HideRefillInfo(Action actionOnComplete) {
  if (isTweeningRefillInfo) return;
  isTweeningRefillInfo = true;
  const float p = progressBarBoosts ? progressBarBoosts->Value() : 0.0f;
  // A bar refilled to 0.8 switches the hint off, one at 0.5 still shows it, and an absent bar
  // counts as empty. The scale and fade steps below run either way, so a hint that is off still
  // ends at full size and alpha.
  Show(labelTextTapToRefill, p <= kRefillHintUpTo);

  ::Engine::Sequence s = Tweens::NewSequence();
  ScaleAt(s, 0, labelTextTapToClose, 0.6f, 0.2f, Ease::OutBack);
  FadeAt(s, 0, labelTextTapToClose, 0, 0.2f);
  // The dimmers turn opaque over the buttons first; at 0.2 both are switched off together, just as
  // the backgrounds begin to shrink.
  for (const H<::Engine::GameObject>* dimmer : {&spriteButtonRefillVideoAdDimmer, &spriteButtonRefillDiamondsDimmer})
    if (::Engine::GameObject* d = dimmer->Get())
      if (auto* sprite = d->GetComponent<::Engine::Sprite>()) FadeAt(s, 0, H<::Engine::Sprite>(sprite), 1, 0.2f);
  for (const H<Label>* label : {&labelAvailableAds, &labelAvailableRefillByDiamonds, &labelBoostMultiplierVideoAd,
                                &labelBoostMultiplierDiamonds, &labelAdditionalTokensVideoAd,
                                &labelAdditionalTokensDiamonds, &labelTextRefillMultiplier})
    FadeAt(s, 0, *label, 0, 0.2f);
  FadeAt(s, 0, spriteChestTokenVideoAd, 0, 0.2f);
  FadeAt(s, 0, spriteChestTokenDiamonds, 0, 0.2f);
  SetActiveAt(s, 0.2f, buttonRefillVideoAd, false);
  SetActiveAt(s, 0.2f, buttonRefillDiamonds, false);
  SetActiveAt(s, 0.2f, spriteButtonRefillVideoAdDimmer, false);
  SetActiveAt(s, 0.2f, spriteButtonRefillDiamondsDimmer, false);
  SizeAt(s, 0.2f, spriteRefillInfoBg1, kBg1Closed, 0.3f, Ease::OutQuart);
  SizeAt(s, 0.2f, spriteRefillInfoBg2, kBg2Closed, 0.3f, Ease::OutQuart);
  ScaleAt(s, 0.2f, labelTextTapToRefill, 1, 0.3f, Ease::OutBack);
  FadeAt(s, 0.2f, labelTextTapToRefill, 1, 0.3f);
  // Mirrors the shrink to 0.85 done on opening.
  if (::Engine::GameObject* glow = spriteChestBackgroundReadyToOpen.Get())
    s.Insert(0.2f, Tweens::Scale(glow->GetTransform(), 1.0f, 0.3f).SetEase(Ease::OutBack));
  ::Engine::Handle<UIChestProgressMini> self(this);
  // Must not come before the last step above, which ends at 0.5, because the finishing call
  // switches the container off.
  s.InsertCallback(RefillInfoHideSeconds, [self, action = std::move(actionOnComplete)] {
    if (UIChestProgressMini* w = self.Get()) w->HideRefillInfoFinished(action);
  });
  s.SetId(TweensId()).SetTarget(GetGameObject());
}

void UIChestProgressMini::HideRefillInfoFinished(Action actionOnComplete) {
  ::Engine::SetActive(containerRefillInfo, false);
  SetRefillOptionInputs(false);
  isTweeningRefillInfo = false;
  // Both flags are down before the callbacks run. With this one still set, a postponed exit would
  // try to close the panel a second time.
  isRefillInfoActive = false;
  if (actionOnComplete) actionOnComplete();
  RunPostponedExit();
}

void UIChestProgressMini::RunPostponedExit() {
  // The slot is emptied before the call because the exit may fill it again: if the caller's action
  // has started another panel animation, TweenOutModeIndependent finds the slot free and waits
  // once more. Clearing it afterwards would lose that request.
  Action exit = std::exchange(actionOnTweenDisruptionFallback, Action());
  if (exit) exit();
}

void UIChestProgressMini::RefillVideoAd() {
  // Ignored while the back button is locked. The call only passes the request to the model; the
  // panel is not changed here.
  if (BackLocked()) return;
  if (ChestManager* model = ChestManager::Instance()) model->RefillByAds();
}

void UIChestProgressMini::RefillDiamonds() {
  if (BackLocked()) return;
  if (ChestManager* model = ChestManager::Instance()) model->RefillByDiamonds();
  // Only a live and active highlight is taken down together with the mentor, so an ordinary
  // diamond refill leaves the mentor alone.
  if (UITutorialElement* highlight =
          UITutorialElementsManager::Live(&UITutorialElementsManager::buttonRefillTokensDiamonds);
      highlight && highlight->isActive) {
    highlight->Deactivate();
    if (MentorController* mentor = MentorController::Instance()) mentor->Hide();
  }
}

void UIChestProgressMini::ActivateButtonRefillVideoAd() {
  SetLook(spriteButtonRefillVideoAdBg, spriteButtonRefillVideoAdIcon, labelButtonRefillVideoAd, true);
}
void UIChestProgressMini::DeactivateButtonRefillVideoAd() {
  SetLook(spriteButtonRefillVideoAdBg, spriteButtonRefillVideoAdIcon, labelButtonRefillVideoAd, false);
}
void UIChestProgressMini::ActivateButtonRefillDiamonds() {
  SetLook(spriteButtonRefillDiamondsBg, spriteButtonRefillDiamondsIcon, labelButtonRefillDiamonds, true);
}
void UIChestProgressMini::DeactivateButtonRefillDiamonds() {
  SetLook(spriteButtonRefillDiamondsBg, spriteButtonRefillDiamondsIcon, labelButtonRefillDiamonds, false);
}

// Has three outcomes. With refills left and a video ready, the button turns yellow and checking
// stops. With refills left but no video, it turns grey and looks again every second. With none
// left, it turns grey and no further check is planned.
void UIChestProgressMini::CheckVideoAds() {
  const ChestManager* model = ChestManager::Instance();
  const int32_t left = model ? model->currentAdsLimit() : 0;
  // Drops a pending re-check first, so calling this again, as each opening of the panel does,
  // keeps one timer running and not several.
  videoRecheck_.Kill();
  if (left > 0 && SharedManager::IsVideoAvailable(VIDEO_VARIANTS::MENU)) {
    ActivateButtonRefillVideoAd();
    return;
  }
  DeactivateButtonRefillVideoAd();
  if (left < 1) return;
  ::Engine::Handle<UIChestProgressMini> self(this);
  // Real time: the re-check runs on while a popup has stopped the game's clock.
  videoRecheck_ = Tweens::DelayedCall(
                      1.0f,
                      [self] {
                        if (UIChestProgressMini* w = self.Get()) w->CheckVideoAds();
                      },
                      true)
                      .SetTarget(GetGameObject());
}

// ---- the video token button -------------------------------------------------------------------

void UIChestProgressMini::SetAdRefillAlpha(float alpha) {
  // Sets every part, including those the current state has switched off, so a part that a later
  // state switches on appears at the same alpha as the rest.
  SetAlpha(spriteButtonChestTokensAdRefillBg, alpha);
  SetAlpha(spriteButtonChestTokensAdRefillBgPad, alpha);
  SetAlpha(labelButtonChestTokensAdRefill, alpha);
  SetAlpha(spriteButtonChestTokensAdRefillIcon, alpha);
  SetAlpha(spriteChestTokensAdRefill, alpha);
  SetAlpha(labelChestTokensAdRefill, alpha);
  SetAlpha(labelTextOpenNow, alpha);
  SetAlpha(labelTimerChestTokenRefillNextAd, alpha);
}

void UIChestProgressMini::RefreshChestTokensAdRefill() {
  // Full alpha comes first because the preparation recolours parts while keeping their alpha, and
  // for a button already shown in the main menu it plays no fade that would raise it.
  SetAdRefillAlpha(1);
  PrepareChestTokensAdRefillState(false);
}

// Matches the button's look and the panel's offset to the model's current state. ignoreTween is
// true when ShowChestTokensAdRefill calls this as part of its own appearance; a refresh passes
// false and may animate.
void UIChestProgressMini::PrepareChestTokensAdRefillState(bool ignoreTween) {
  ChestManager* model = ChestManager::Instance();
  if (!model) return;
  ChestTokensAdRefillState state = ChestTokensAdRefillState::Disabled;
  // The call returns the token amount and also writes state, which the rest of the method branches
  // on.
  const int32_t amount = model->GetTokensRefiledByAds(state);
  // Kept for RefillChestTokensVideoAd, which acts on the look the player saw and does not ask the
  // model again.
  currentButtonChestTokensAdRefillState = state;
  const float shift = currentPosition == CurrentPosition::MainMenu ? AdRefillShiftMainMenu : AdRefillShiftIndependent;
  ::Engine::GameObject* container = containerChestTokensAdRefill.Get();
  ::Engine::GameObject* panel = containerChestProgress.Get();

  if (state == ChestTokensAdRefillState::Disabled) {
    // A button that is not on screen, or a caller that wants no tween, has nothing to fade and is
    // switched off directly. Otherwise it fades out while the panel slides back to x 0.
    if (ignoreTween || !container || !container->ActiveSelf()) {
      GetTransform()->SetLocalPosition({0, 0, 0});
      ::Engine::SetActive(containerChestTokensAdRefill, false);
      return;
    }
    HideChestTokensAdRefill();
    if (panel) Tweens::LocalMoveX(panel->GetTransform(), 0, kAdRefillSlideSeconds).SetEase(Ease::InOutSine);
    return;
  }

  // Everything optional goes off first, and each state below switches on just its own parts, so
  // nothing of the previous state is left showing.
  Show(spriteChestTokensAdRefill, false);
  Show(labelChestTokensAdRefill, false);
  Show(labelTextOpenNow, false);
  Show(spriteButtonChestTokensAdRefillBgPad, false);
  Show(labelTimerChestTokenRefillNextAd, false);
  Show(labelButtonChestTokensAdRefill, false);
  auto* bg = spriteButtonChestTokensAdRefillBg.Get();
  auto* pad = spriteButtonChestTokensAdRefillBgPad.Get();
  Label* caption = labelButtonChestTokensAdRefill.Get();
  auto* icon = spriteButtonChestTokensAdRefillIcon.Get();
  auto* token = spriteChestTokensAdRefill.Get();
  Label* amountLabel = labelChestTokensAdRefill.Get();
  // Accepts a null part and keeps its alpha, so a recolour during a fade does not make the part
  // jump to full opacity.
  auto colourKeepAlpha = [](auto* part, Color c) {
    if (part) part->SetColor(c.WithAlpha(part->Alpha()));
  };
  auto showToken = [&](const char* sprite) {
    if (!token) return;
    token->SetSprite(sprite);
    token->GetGameObject()->SetActive(true);
    ::Engine::Transform* t = token->GetTransform();
    const Vector3 at = t->LocalPosition();
    t->SetLocalPosition({at.x, at.y, -0.02f});
  };
  Show(spriteButtonChestTokensAdRefillBgPad, true);
  switch (state) {
    // An amount of 25 is shown as "+25" beside the token.
    case ChestTokensAdRefillState::Refill:
      if (bg) bg->SetSprite("buttonSlicedBigYellow");
      colourKeepAlpha(pad, colorBackgroundYellow);
      Show(labelButtonChestTokensAdRefill, true);
      colourKeepAlpha(caption, UIConstants::colorUIButtonYellowLabel);
      if (icon) icon->SetSprite("iconVideoAd");
      showToken("iconChestToken");
      if (amountLabel) {
        amountLabel->GetGameObject()->SetActive(true);
        amountLabel->SetTextDirectly("+" + std::to_string(amount));
        colourKeepAlpha(amountLabel, UIConstants::colorUIButtonYellowLabel);
        amountLabel->SetOutlineColor(UIConstants::colorUIButtonYellowLabelOutline);
      }
      break;
    // One more video opens the chest, so the open-now label takes the place of the token and its
    // amount.
    case ChestTokensAdRefillState::RefillToOpen:
      if (bg) bg->SetSprite("buttonSlicedBigGreen");
      colourKeepAlpha(pad, colorBackgroundGreen);
      Show(labelButtonChestTokensAdRefill, true);
      colourKeepAlpha(caption, UIConstants::colorUIButtonGreenLabel);
      if (icon) icon->SetSprite("iconVideoAd");
      Show(labelTextOpenNow, true);
      break;
    case ChestTokensAdRefillState::AdUnavailable:
    case ChestTokensAdRefillState::AdUnavailableWithTime: {
      // Both unavailable states share the grey look. With a known wait, the timer label replaces
      // the button's caption, so just one of the two is visible.
      const bool withTime = state == ChestTokensAdRefillState::AdUnavailableWithTime;
      if (bg) bg->SetSprite("buttonSlicedBigBW");
      colourKeepAlpha(pad, colorBackgroundGrey);
      Show(labelButtonChestTokensAdRefill, !withTime);
      colourKeepAlpha(caption, UIConstants::colorUILabelDisabled);
      if (icon) icon->SetSprite("iconVideoAdBW");
      showToken("iconChestTokenBW");
      if (amountLabel) {
        amountLabel->GetGameObject()->SetActive(true);
        if (withTime) amountLabel->SetTextDirectly("+" + std::to_string(amount));
        colourKeepAlpha(amountLabel, Color::white());
        amountLabel->SetOutlineColor(UIConstants::colorUILabelOutlineDisabled);
      }
      colourKeepAlpha(labelTimerChestTokenRefillNextAd.Get(), Color::white());
      Show(labelTimerChestTokenRefillNextAd, withTime);
      break;
    }
    // Already handled by the early return above; listed so the switch names this state too.
    case ChestTokensAdRefillState::Disabled: break;
  }

  // Read before ShowChestTokensAdRefill below activates the container, after which it would be
  // true whatever was on screen before.
  const bool shown = container && container->ActiveSelf();
  // In the main menu the panel jumps to its offset if the button is already visible or no tween is
  // wanted. Away from the main menu the sliding branch is taken each time, even with ignoreTween.
  if (currentPosition == CurrentPosition::MainMenu && (ignoreTween || shown)) {
    if (panel) panel->GetTransform()->SetLocalPosition({shift, 0, 0});
  } else {
    // Passing true stops the two methods from calling each other without end: showing with false
    // prepares, and preparing shows with true, which skips the preparation.
    ShowChestTokensAdRefill(true);
    if (panel) Tweens::LocalMoveX(panel->GetTransform(), shift, kAdRefillSlideSeconds).SetEase(Ease::InOutSine);
  }

  if (auto* placer = buttonChestTokensPosToTm.Get()) {
    // The icon is placed beside the text that is visible: the timer when a wait is shown,
    // otherwise the caption. If that label is absent, the placer keeps its former anchor.
    if (Label* anchor = state == ChestTokensAdRefillState::AdUnavailableWithTime ? labelTimerChestTokenRefillNextAd.Get()
                                                                                  : caption)
      placer->label = anchor->TextMesh();
    placer->SetSpritePosition(false, true);
  }
  if (state == ChestTokensAdRefillState::Refill || state == ChestTokensAdRefillState::AdUnavailableWithTime)
    Place(chestTokensAdRefillPosToTm);
}

void UIChestProgressMini::ShowChestTokensAdRefill(bool ignorePrepare) {
  ChestManager* model = ChestManager::Instance();
  if (!model) return;
  ChestTokensAdRefillState state = ChestTokensAdRefillState::Disabled;
  // Called just for the state it writes; the amount is not needed here.
  model->GetTokensRefiledByAds(state);
  if (state == ChestTokensAdRefillState::Disabled) return;
  if (!ignorePrepare) PrepareChestTokensAdRefillState(true);
  ::Engine::GameObject* container = containerChestTokensAdRefill.Get();
  if (!container) return;
  container->SetActive(true);
  ::Engine::Transform* t = container->GetTransform();
  // HideChestTokensAdRefill leaves the container 10 higher and at 0.8 scale. Without this reset
  // two hides in a row would leave it 20 too high.
  t->SetLocalPosition(posChestTokensAdRefill);
  t->SetLocalScale({0.8f, 0.8f, 1});
  SetAdRefillAlpha(0);
  ::Engine::Sequence in = Tweens::NewSequence();
  in.Insert(0, Tweens::Scale(t, 1.0f, 0.2f).SetEase(Ease::OutBack));
  ::Engine::Handle<UIChestProgressMini> self(this);
  // The eight parts have no common alpha to read, so the getter gives a fixed 0 and the setter
  // spreads each value over all of them.
  in.Insert(0, Tweens::To([] { return 0.0f; },
                          [self](float a) {
                            if (UIChestProgressMini* w = self.Get()) w->SetAdRefillAlpha(a);
                          },
                          1.0f, 0.2f)
                   .SetEase(Ease::InOutSine));
  // Carries no widget id, so Tweens::Kill(TweensId()) does not stop this fade; it is tied to the
  // container instead.
  in.SetTarget(container);
}

void UIChestProgressMini::HideChestTokensAdRefill() {
  ::Engine::GameObject* container = containerChestTokensAdRefill.Get();
  if (!container) return;
  ::Engine::Transform* t = container->GetTransform();
  ::Engine::Handle<UIChestProgressMini> self(this);
  ::Engine::Handle<::Engine::GameObject> held(container);
  ::Engine::Sequence out = Tweens::NewSequence();
  // The target is relative to where the button stands: from y 40 it drifts to 50 while it shrinks
  // and fades.
  out.Insert(0, Tweens::LocalMoveY(t, t->LocalPosition().y + 10, 0.2f).SetEase(Ease::InOutSine));
  out.Insert(0, Tweens::Scale(t, 0.8f, 0.2f).SetEase(Ease::OutQuart));
  out.Insert(0, Tweens::To([] { return 1.0f; },
                           [self](float a) {
                             if (UIChestProgressMini* w = self.Get()) w->SetAdRefillAlpha(a);
                           },
                           0.0f, 0.2f)
                    .SetEase(Ease::InOutSine));
  // Switches the container off once the 0.2 second fade is over. It holds the container's own
  // handle, so it does not depend on the widget.
  out.InsertCallback(0.2f, [held] {
    if (held) held->SetActive(false);
  });
  out.SetTarget(container);
}

void UIChestProgressMini::RefillChestTokensVideoAd() {
  // Also refused while tokens are still being added, since a finished video starts another
  // AddTokens.
  if (BackLocked() || isTweeningAddTokens) return;
  switch (currentButtonChestTokensAdRefillState) {
    case ChestTokensAdRefillState::Disabled:
    case ChestTokensAdRefillState::AdUnavailable:
    case ChestTokensAdRefillState::AdUnavailableWithTime: return;
    default: break;
  }
  ChestManager* model = ChestManager::Instance();
  if (!model) return;
  // Emptied before the refill, so the just-added counts hold this video's tokens and not those of
  // an earlier gain.
  model->ClearJustAddedVariables();
  model->RefillBaseTokensByAds();
}

void UIChestProgressMini::RefillChestTokensVideoAdFinished() {
  // The stored state still describes the button that was tapped, because it is overwritten only by
  // the refresh at the end. It tells an open-now refill from a plain one.
  const CurrencySource source = currentButtonChestTokensAdRefillState == ChestTokensAdRefillState::RefillToOpen
                                    ? CurrencySource::VideoAdRefillOpenNow
                                    : CurrencySource::VideoAdRefill;
  ::Engine::Handle<UIChestProgressMini> self(this);
  // The counts are cleared when AddTokens calls back, even if the widget is gone by then. The
  // button is refreshed last, so its look follows the model's state after the gain.
  AddTokens(source, Action([self] {
              if (ChestManager* model = ChestManager::Instance()) model->ClearJustAddedVariables();
              if (UIChestProgressMini* w = self.Get()) w->RefreshChestTokensAdRefill();
            }));
}

}  // namespace Quenthal
