/*
 * Plays the token reward as a chain of sequences, each stage starting the next from a timed
 * callback instead of one long timeline. Prepare sets the positions, scales and alphas that the
 * later tweens start from, so it has to run before TweenIn. The stages share one id per panel,
 * which lets TweenIn and OnDestroy stop whichever is running. The bonus stage splits: an earned
 * bonus is first counted into the total, a missed one goes straight to the token flight. The
 * flight itself belongs to UIChestProgressMini, which calls back into HandleRefill when its bar
 * has filled.
 */
#include "screens/chests/UIChestTokensReward.h"

#include <memory>
#include <string>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "combat/fight/GameManager.h"
#include "combat/records/SoundEffects.h"
#include "engine/core/TransformAxes.h"
#include "engine/text/GeneralFormat.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "screens/chests/ChestManager.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/chests/UIChestProgressMiniParts.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/UITutorialElementsManager.h"

namespace Quenthal {
namespace {

using namespace ChestWidgetParts;
using ::Engine::Color;
using ::Engine::Ease;
using ::Engine::Tweens;
using ::Engine::Vector3;
using Label = UIChestTokensReward::Label;

constexpr float kFade = 0.2f;

// Changes the alpha and leaves the object active, so that a later FadeIn has something to reveal.
template <class T>
void Hide(const ::Engine::Handle<T>& part) {
  SetAlpha(part, 0);
}

template <class T>
void FadeIn(::Engine::Sequence& s, float at, const ::Engine::Handle<T>& part, float seconds = kFade) {
  // A part that was not set adds nothing to the sequence, and the other parts keep their times.
  if (!part) return;
  ::Engine::Handle<T> held(part);
  // The tween reads and writes through its own handle copy. If the part goes away midway, the
  // getter yields 0 and the writes are dropped.
  s.Insert(at, Tweens::To([held] { return held ? held->Alpha() : 0.0f; },
                          [held](float a) {
                            if (T* p = held.Get()) p->SetAlpha(a);
                          },
                          1.0f, seconds)
                   .SetEase(Ease::InOutSine));
}

// The target takes the alpha the part has when the tween is built, not the one in `colour`, so a
// tint does not also fade the part. Build it once the part has its final alpha.
template <class T>
void TintTo(::Engine::Sequence& s, float at, const ::Engine::Handle<T>& part, Color colour) {
  if (!part) return;
  ::Engine::Handle<T> held(part);
  s.Insert(at, Tweens::To([held] { return held ? held->GetColor() : Color(); },
                          [held](Color c) {
                            if (T* p = held.Get()) p->SetColor(c);
                          },
                          colour.WithAlpha(part->Alpha()), kFade)
                   .SetEase(Ease::InOutSine));
}

template <class T>
void Tint(const ::Engine::Handle<T>& part, Color colour) {
  if (T* p = part.Get()) p->SetColor(colour.WithAlpha(p->Alpha()));
}

void PlayCounter() {
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::Counter_Diamonds);
}

// No widget counts as bonus off. Prepare asks this and the end of the total's count asks it again.
bool BonusOn() {
  const UIChestProgressMini* widget = UIChestProgressMini::Instance();
  return widget && widget->isEnabledTokensBonus;
}

// An integer counted over `seconds` on an in-out sine, written only when it changes.
template <class Write>
::Engine::Tween Count(int32_t from, int32_t to, float seconds, Write write) {
  // The getter and the setter are separate closures, so they share the last written number through
  // one heap value that lives as long as either of them.
  auto shown = std::make_shared<int32_t>(from);
  return Tweens::To([shown] { return *shown; },
                    [shown, write](int v) {
                      // Many frames round to the same integer. Skipping them saves text updates
                      // and, in WriteTotal, ties the icon's punch to real changes. The start value
                      // is not written either, so the caller must have put it in the label
                      // already.
                      if (v == *shown) return;
                      *shown = v;
                      write(v);
                    },
                    to, seconds)
      .SetEase(Ease::InOutSine);
}

}  // namespace

// The instance id keeps two panels apart: killing one panel's tweens leaves the other's running.
std::string UIChestTokensReward::TweensId() const { return "UIChestTokensReward" + std::to_string(GetInstanceID()); }

bool UIChestTokensReward::IsTweening() const { return Tweens::IsTweening(TweensId(), true); }

void UIChestTokensReward::OnDestroy() { Tweens::Kill(TweensId()); }

void UIChestTokensReward::Prepare() {
  Hide(labelTextChestTokens);
  // The total starts 20 units low and at 0.7 of its size; TweenInTokensTotal brings it to y 0 and
  // scale 1.
  if (::Engine::GameObject* total = containerChestTokensTotal.Get()) {
    total->SetActive(false);
    ::Engine::SetLocalY(total->GetTransform(), -20);
    total->GetTransform()->SetLocalScale({0.7f, 0.7f, 1});
  }
  Hide(spriteTotalBg1);
  Hide(spriteTotalBg2);
  Hide(spriteTotalBg3);
  Hide(spriteTotalBgTop);
  Hide(labelTextTotal);
  Hide(spriteIconTotalChestTokens);
  Hide(labelTotalTokens);
  // With the bonus off its line is left as it was built, since no stage will show it.
  if (!BonusOn()) return;

  const ChestManager* model = ChestManager::Instance();
  // Less than one boost token means a missed bonus. Without a model the earned layout is set up.
  if (model && model->justAddedTokensBoost < 1) {
    Tint(spriteBonusBg2, colorBonusMissed1);
    Tint(spriteBonusBg3, colorBonusMissed2);
    Tint(spriteBonusBgTop, colorBonusMissed3);
    Show(spriteBonusArrow, false);
    if (Label* text = labelTextBonus.Get()) text->SetText("ID_LOST_BONUS");
    Hide(labelTextRefillInfo);
    // Active but at alpha 0: the missed branch of TweenInTokensBonus fades this label in, which
    // would show nothing on an inactive object.
    Show(labelTextRefillInfo, true);
    Tint(labelBonusTokens, UIChestProgressMini::colorProgressBoostDepleted);
    Show(spriteIconBonusChestTokens, false);
    Show(labelBonusMultiplier, false);
  } else {
    if (Label* text = labelTextBonus.Get()) text->SetText("ID_BONUS");
    Show(labelTextRefillInfo, false);
  }
  // Parked at BonusRestX, 209. The entrance moves it left to 115.4 for an earned bonus or to 148
  // for a missed one.
  if (::Engine::GameObject* bonus = containerChestTokensBonus.Get()) {
    bonus->SetActive(false);
    ::Engine::SetLocalX(bonus->GetTransform(), BonusRestX);
  }
  Hide(spriteBonusBg1);
  Hide(spriteBonusBg2);
  Hide(spriteBonusBg3);
  Hide(spriteBonusArrow);
  Hide(spriteBonusBgTop);
  Hide(labelTextBonus);
  Hide(labelBonusTokens);
  Hide(labelBonusMultiplier);
  if (::Engine::Sprite* icon = spriteIconBonusChestTokens.Get()) {
    icon->SetAlpha(0);
    icon->GetTransform()->SetLocalScale({0.3f, 0.3f, 1});
  }
  // The start of the arrow's small move: TweenInTokensBonus takes it from -35 to -50.
  if (::Engine::Sprite* arrow = spriteBonusArrow.Get()) ::Engine::SetLocalX(arrow->GetTransform(), -35);
}

void UIChestTokensReward::TweenIn() {
  // Stops any stage still running under this id, so that two chains do not animate the same parts.
  Tweens::Kill(TweensId());
  GetGameObject()->SetActive(true);
  ::Engine::Handle<UIChestTokensReward> self(this);
  ::Engine::Sequence wait = Tweens::NewSequence();
  wait.InsertCallback(StartDelay, [self] {
    if (UIChestTokensReward* r = self.Get()) r->TweenInTokensTotal();
  });
  wait.SetId(TweensId()).SetTarget(GetGameObject());
}

void UIChestTokensReward::WriteTotal(int32_t value) {
  SetText(labelTotalTokens, std::to_string(value));
  if (auto* placer = chestTokensTotalPosToTm.Get()) placer->SetSpritePosition(true, false);
  ::Engine::Sprite* icon = spriteIconTotalChestTokens.Get();
  // One tween at a time under this id. A punch started during another would take a scaled icon as
  // its rest size; the number is written above in either case.
  if (!icon || Tweens::IsTweening(std::string(TokensPunchTweenId))) return;
  Tweens::PunchScale(icon->GetTransform(), {0.1f, 0.1f, 1}, 0.08f, 6, 3)
      .SetEase(Ease::OutSine)
      .SetId(std::string(TokensPunchTweenId));
}

void UIChestTokensReward::TweenInTokensTotal() {
  const ChestManager* model = ChestManager::Instance();
  // Only the base tokens are counted here. The boost is added to the label later by
  // TweenTransferBonusToTotal.
  const int32_t base = model ? model->justAddedTokensBase : 0;
  // Count does not write its start value, and with a base of 0 it writes nothing at all, so the
  // zero has to be set here.
  SetText(labelTotalTokens, "0");
  if (auto* placer = chestTokensTotalPosToTm.Get()) placer->SetSpritePosition(false, true);
  ::Engine::SetActive(containerChestTokensTotal, true);

  ::Engine::Handle<UIChestTokensReward> self(this);
  ::Engine::Sequence s = Tweens::NewSequence();
  FadeIn(s, 0, labelTextChestTokens);
  if (::Engine::GameObject* total = containerChestTokensTotal.Get()) {
    s.Insert(0, Tweens::LocalMoveY(total->GetTransform(), 0, kFade).SetEase(Ease::OutBack));
    s.Insert(0, Tweens::Scale(total->GetTransform(), 1.0f, kFade).SetEase(Ease::OutBack));
  }
  FadeIn(s, 0, spriteTotalBg1);
  FadeIn(s, 0, spriteTotalBg2);
  FadeIn(s, 0, spriteTotalBg3);
  FadeIn(s, 0, spriteTotalBgTop);
  FadeIn(s, 0, labelTextTotal);
  FadeIn(s, 0.05f, spriteIconTotalChestTokens);
  FadeIn(s, 0.05f, labelTotalTokens);
  s.InsertCallback(0.25f, PlayCounter);
  // Runs from 0.25 s to 1.25 s. The callback at 1.15 s therefore overlaps its last tenth of a
  // second, and the bonus starts sliding in just before the total stands still.
  s.Insert(0.25f, Count(0, base, 1.0f, [self](int32_t v) {
             if (UIChestTokensReward* r = self.Get()) r->WriteTotal(v);
           }));
  s.InsertCallback(1.15f, [self] {
    UIChestTokensReward* r = self.Get();
    if (!r) return;
    if (::Engine::Sprite* icon = r->spriteIconTotalChestTokens.Get()) {
      Tweens::Kill(std::string(TokensPunchTweenId));
      // Under the punch's id, so the count's last changes (it runs to 1.25 s)
      // start no punch that would end off the icon's size.
      Tweens::Scale(icon->GetTransform(), 1.0f, 0.1f)
          .SetEase(Ease::InOutSine)
          .SetId(std::string(TokensPunchTweenId));
    }
    if (BonusOn()) r->TweenInTokensBonus();
  });
  s.SetId(TweensId()).SetTarget(GetGameObject());
}

void UIChestTokensReward::TweenInTokensBonus() {
  ChestManager* model = ChestManager::Instance();
  // Without a model the chain ends here: no bonus is shown and no flight starts.
  if (!model) return;
  const int32_t boost = model->justAddedTokensBoost;
  ::Engine::Handle<UIChestTokensReward> self(this);
  ::Engine::Sequence s = Tweens::NewSequence();
  if (boost >= 1) {
    SetText(labelBonusTokens, std::to_string(boost));
    SetText(labelBonusMultiplier, "x" + ::Engine::FloatToText(model->chestTokensData.tokensBoostMultiplier));
    BonusEntrance(s, BonusSlideEarnedX);
    // At 0.01 s this is in effect a switch: the arrow appears at 0.2 s, then makes its move at
    // 0.35 s.
    FadeIn(s, 0.2f, spriteBonusArrow, 0.01f);
    if (::Engine::Sprite* arrow = spriteBonusArrow.Get())
      s.Insert(0.35f, Tweens::LocalMoveX(arrow->GetTransform(), -50, 0.2f).SetEase(Ease::OutBack));
    // The total takes the bonus colours at 0.4 s, exactly when the 0.4 s slide in BonusEntrance
    // ends.
    TintTo(s, 0.4f, spriteTotalBg2, colorBonusActive1);
    TintTo(s, 0.4f, spriteTotalBg3, colorBonusActive2);
    TintTo(s, 0.4f, spriteTotalBgTop, colorBonusActive3);
    // By now the entrance is over: the arrow stops at 0.55 s and the tints end at 0.6 s, which
    // leaves 0.2 s of rest before the counting.
    s.InsertCallback(0.8f, [self] {
      if (UIChestTokensReward* r = self.Get()) r->TweenTransferBonusToTotal();
    });
    s.SetId(TweensId()).SetTarget(GetGameObject());
    return;
  }

  bool isMax = false;
  // The number shown is the maximum bonus less the current arena level's bonus: 40 and 10 would
  // show 30. isMax is there for the call and is not read afterwards.
  const int32_t missed = model->GetMaxBonus(false) - model->TokensFromCurrentArenaLevelBonus(isMax, false, false);
  // There is nothing to move into the total, so the flight starts at once, alongside the bonus
  // line's entrance.
  AddTokensToWidget();
  SetText(labelBonusTokens, std::to_string(missed));
  BonusEntrance(s, BonusSlideMissedX);
  FadeIn(s, 0.3f, labelTextRefillInfo);
  s.SetId(TweensId()).SetTarget(GetGameObject());
}

// Times count from the start of `s`. The caller adds its own steps and then sets the id and the
// target, without which Kill by TweensId would miss the sequence.
void UIChestTokensReward::BonusEntrance(::Engine::Sequence& s, float slideToX) {
  if (::Engine::GameObject* bonus = containerChestTokensBonus.Get()) {
    bonus->SetActive(true);
    s.Insert(0, Tweens::LocalMoveX(bonus->GetTransform(), slideToX, 0.4f).SetEase(Ease::OutCirc));
  }
  FadeIn(s, 0, spriteBonusBg1);
  FadeIn(s, 0, spriteBonusBg2);
  FadeIn(s, 0, spriteBonusBg3);
  FadeIn(s, 0, spriteBonusBgTop);
  FadeIn(s, 0.05f, labelTextBonus);
  FadeIn(s, 0.05f, labelBonusTokens);
  // The icon and the multiplier of a missed bonus stay inactive while they fade.
  if (::Engine::Sprite* icon = spriteIconBonusChestTokens.Get())
    s.Insert(0.2f, Tweens::Scale(icon->GetTransform(), 1.0f, 0.3f).SetEase(Ease::OutBack));
  FadeIn(s, 0.2f, spriteIconBonusChestTokens);
  FadeIn(s, 0.3f, labelBonusMultiplier);
}

void UIChestTokensReward::TweenTransferBonusToTotal() {
  ChestManager* model = ChestManager::Instance();
  if (!model) return;
  const int32_t base = model->justAddedTokensBase;
  const int32_t boost = model->justAddedTokensBoost;
  ::Engine::Handle<UIChestTokensReward> self(this);
  ::Engine::Sequence s = Tweens::NewSequence();
  s.InsertCallback(0, PlayCounter);
  // With base 30 and boost 12 the total runs from 30 to 42 in 1 s while the bonus runs from 12 to
  // 0 in 1.5 s. The two labels add up to 42 at the start but not at every moment between.
  s.Insert(0, Count(base, base + boost, 1.0f, [self](int32_t v) {
             if (UIChestTokensReward* r = self.Get()) r->WriteTotal(v);
           }));
  s.Insert(0, Count(boost, 0, 1.5f, [self](int32_t v) {
             if (UIChestTokensReward* r = self.Get()) SetText(r->labelBonusTokens, std::to_string(v));
           }));
  // The widget's boost bar moves over the same 1.5 s as the bonus countdown. Widget and model are
  // looked up when the callback fires, and the step is left out if either is missing.
  s.InsertCallback(0, [] {
    UIChestProgressMini* widget = UIChestProgressMini::Instance();
    const ChestManager* m = ChestManager::Instance();
    if (!widget || !m) return;
    widget->TweenProgressBarBoosts(Fill(m->currentChestTokensBoost(), m->chestTokensData.refillBaseLimit), 1.5f, true);
  });
  // The total is complete at 1 s, so the flight leaves from the final number while the bonus line
  // still counts its last half second.
  s.InsertCallback(1.0f, [self] {
    if (UIChestTokensReward* r = self.Get()) r->AddTokensToWidget();
  });
  s.SetId(TweensId()).SetTarget(GetGameObject());
}

// Reached once per chain, from the missed branch or from the end of the transfer. HandleRefill is
// handed over as the completion action, so without a widget it is not called from here.
void UIChestTokensReward::AddTokensToWidget() {
  UIChestProgressMini* widget = UIChestProgressMini::Instance();
  if (!widget) return;
  widget->AddTokens(UIChestProgressMini::CurrencySource::PostGameTotal,
                    UIChestProgressMini::Action::Bind(this, &UIChestTokensReward::HandleRefill));
}

void UIChestTokensReward::HandleRefill() {
  // Outside the running refill tutorial the end of the flight needs nothing further from this
  // panel.
  if (TutorialRefill() != kTutorialRefillRunning) return;
  // The fight's result took the back key and the input for this moment.
  if (GameManager* fight = GameManager::Instance()) fight->ReleaseRefillTutorialHold();
  // The highlight is optional: if the button's element is not live, the mentor still appears.
  if (UITutorialElement* highlight = UITutorialElementsManager::Live(&UITutorialElementsManager::buttonRefillTokens))
    highlight->Activate(EnumIndicatorType::Hand, EnumIndicatorSide::Bottom, EnumIndicatorTweenType::Point, true,
                        false, true, 0);
  MentorController* mentor = MentorController::Instance();
  if (!mentor) return;
  mentor->Show(VARNPopupManager::Localized("ID_TUTORIALREFILLBOOST"), "ID_TUTORIALREFILLBOOST", EnumMentorSide::Left,
               EnumMentorVisibility::Partial, EnumSpeechBubblePosition::UpHigh, true, false, [] {
                 // The closure captures nothing and finds the widget when it runs, so it does not
                 // depend on this panel still existing.
                 if (UIChestProgressMini* widget = UIChestProgressMini::Instance()) widget->ToggleRefillInfo();
               });
}

}  // namespace Quenthal
