// The chest widget's token flight: won tokens fly from a marker on the
// screen (the result screen's total, the video token button, else the
// widget's fallback) into the token icon, which bumps at each landing, and
// the token bar fills with its count. On the hub the touch input and the
// back key stay off until the last icon has landed.

#include <string>
#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIManager.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/chests/UIChestProgressMiniParts.h"
#include "screens/chests/UIChestTokensSource.h"
#include "screens/fight_entry/GameResultPopupTweens.h"
#include "screens/hub/CurrencyAnimationManager.h"
#include "screens/hub/TopHUDController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using namespace ChestWidgetParts;
using ::Engine::Ease;
using ::Engine::Tweens;
using ::Engine::Vector3;

CurrencyAnimationManager* FlyIns() {
  TopHUDController* hud = TopHUDController::Instance();
  return hud ? hud->currencyAnimationManager.Get() : nullptr;
}

// A missing UI manager counts as input on, so AddTokens still takes its holds in that case.
bool TouchInputOn() {
  const ::Engine::UIManager* ui = ::Engine::UIManager::Instance();
  return !ui || ui->InputEnabled();
}

}  // namespace

// The action is kept until ResetData runs it, so the caller hears the end when the bar has filled,
// not when the last icon lands. Starting a gain replaces an action still waiting from an earlier
// one.
void UIChestProgressMini::AddTokens(CurrencySource currencySource, Action onComplete) {
  actionOnCompleteAddingTokens = std::move(onComplete);
  isTweeningAddTokens = true;
  // The holds are taken only if touch input was on. inputDisabled remembers that they were, and
  // AddTokensFinished releases them only when it is set.
  if (currentPosition == CurrentPosition::MainMenu && TouchInputOn()) {
    inputDisabled = true;
    flightInputOff_ = SharedManager::HoldUiInputOff("chest widget: token flight");
    flightBackLock_ = VARNBackButtonManager::Hold("chest widget: token flight");
  }
  // This has to come before the check below, because it sets tCurrencySource, the point the icons
  // start from.
  SetCurrencySource(currencySource);

  ChestManager* model = ChestManager::Instance();
  const int32_t value = model ? model->justAddedTokensBase + model->justAddedTokensBoost : 0;
  CurrencyAnimationManager* flyIns = FlyIns();
  ::Engine::Sprite* token = spriteChestToken.Get();
  if (!flyIns || !token || !tCurrencySource) {
    // Nothing to fly with: the bar still fills and the caller still hears the end.
    AddTokensStart();
    // Both ends are called in the same frame here. The holds are released at once, while the
    // action still waits for the bar sequence that AddTokensStart has queued.
    AddTokensFinished();
    return;
  }
  using Self = UIChestProgressMini;
  flyIns->StartChestTokensAnimation(tCurrencySource.Get(), token->GetTransform(), value, 0,
                                    Action::Bind(this, &Self::AddTokensStart),
                                    Action::Bind(this, &Self::AddTokensFinished),
                                    Action::Bind(this, &Self::BumpChestToken));
}

void UIChestProgressMini::SetCurrencySource(CurrencySource currencySource) {
  // Walking backwards keeps the indices still to visit valid after an erase. With three entries i
  // takes 2, 1, 0, and an empty list ends the loop before the unsigned index could wrap.
  for (size_t i = chestTokensSources.size(); i-- > 0;)
    if (!chestTokensSources[i]) chestTokensSources.erase(chestTokensSources.begin() + static_cast<std::ptrdiff_t>(i));
  // Raised before the search, so changes a handler makes to the list or to which objects are
  // active count in the choice below.
  OnAddTokens.Raise();

  const float fallbackZ =
      fallbackCurrencySource ? fallbackCurrencySource->GetTransform()->Position().z : 0.0f;
  UIChestTokensSource* chosen = nullptr;
  for (const H<UIChestTokensSource>& source : chestTokensSources) {
    UIChestTokensSource* s = source.Get();
    // The first match in list order wins. A source whose object or a parent is inactive is passed
    // over, so the flight does not start from something hidden.
    if (s && s->currencySource == currencySource && s->GetGameObject()->ActiveInHierarchy()) {
      chosen = s;
      break;
    }
  }
  const bool fallback = chosen == nullptr;
  if (fallback) chosen = fallbackCurrencySource.Get();
  if (chosen) {
    currentCurrencySource = chosen;
    ::Engine::Transform* t = chosen->GetTransform();
    tCurrencySource = t;
    // Saved before the marker is moved in depth; ResetData uses it to put the marker back.
    initialPosOfCurrencySource = t->Position();
    // Every flight starts at the fallback marker's depth.
    t->SetPosition({initialPosOfCurrencySource.x, initialPosOfCurrencySource.y, fallbackZ});
  } else if (tCurrencySource) {
    // With neither a match nor a fallback the previous marker stays in use. Its position is read
    // again so that ResetData does not move it to an outdated place.
    initialPosOfCurrencySource = tCurrencySource->Position();
  }
  // After a fallback the list is empty, so a later gain can match only sources that were listed
  // after this one.
  if (fallback) chestTokensSources.clear();
}

void UIChestProgressMini::AddTokensStart() {
  ChestManager* model = ChestManager::Instance();
  // Casting before the division keeps the fraction: 30 tokens of 120 give 0.25, where integer
  // division would give 0. The value is fixed here and copied into the callback.
  const float end = model ? static_cast<float>(model->currentChestTokens()) /
                                static_cast<float>(model->GetNeededTokensForCurrentChest())
                          : 0.0f;
  ::Engine::Handle<UIChestProgressMini> self(this);
  ::Engine::Sequence fill = Tweens::NewSequence();
  // The callbacks hold a handle and look the widget up when they fire, so one that is gone by then
  // is skipped.
  fill.InsertCallback(AddTokensBarDelay, [self, end] {
    if (UIChestProgressMini* w = self.Get()) w->TweenProgressBarTokens(end, AddTokensBarSeconds, true);
  });
  // Placed at the moment the bar's tween ends, so the marker is restored and the caller's action
  // runs on a full bar.
  fill.InsertCallback(AddTokensBarDelay + AddTokensBarSeconds, [self] {
    if (UIChestProgressMini* w = self.Get()) w->ResetData();
  });
  fill.SetId(TweensId()).SetTarget(GetGameObject());
}

void UIChestProgressMini::BumpChestToken() {
  // Set by AddTokensFinished and cleared by ResetData. In between, a punch would compete with the
  // tween that brings the icon back to its size.
  if (finishingPointsTween) return;
  ::Engine::Sprite* token = spriteChestToken.Get();
  if (!token) return;
  ::Engine::Sequence bump = Tweens::NewSequence();
  bump.Append(Tweens::PunchScale(token->GetTransform(), {0.05f, 0.05f, 0}, 0.15f, 6, 3).SetEase(Ease::OutSine));
  bump.SetId(std::string(BumpChestTokenTweenId));
}

void UIChestProgressMini::AddTokensFinished() {
  finishingPointsTween = true;
  // A punch stopped midway leaves the icon at some other scale, so the kill comes first and the
  // tween below then settles it at 1.
  Tweens::Kill(std::string(BumpChestTokenTweenId));
  if (::Engine::Sprite* token = spriteChestToken.Get())
    Tweens::Scale(token->GetTransform(), 1.0f, 0.1f).SetEase(Ease::OutSine);
  isTweeningAddTokens = false;
  if (currentPosition == CurrentPosition::MainMenu && inputDisabled) {
    flightInputOff_.Release();
    flightBackLock_.Release();
    inputDisabled = false;
  }
  if (GameResultPopupTweens::instance()) ActivateComponent();
}

void UIChestProgressMini::ResetData() {
  finishingPointsTween = false;
  if (::Engine::Transform* t = tCurrencySource.Get()) t->SetPosition(initialPosOfCurrencySource);
  // Taken first: the action may start the next gain.
  Action done = std::exchange(actionOnCompleteAddingTokens, Action());
  // An empty action is skipped. As the member was emptied above, a second ResetData does not
  // repeat the call.
  if (done) done();
}

}  // namespace Quenthal
