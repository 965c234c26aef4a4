/*
 * Plays a grant of VIP points on the badge: points fly from a source element to the coin, then the
 * bar fills once for each tier in the manager's queue. AddPoints starts the flight at once in the
 * shop, or after the independent entrance elsewhere; StartFill, FillTowards and AchievedNextLevel
 * then follow one another through tween callbacks. These stages look the manager up again, since
 * the queue may empty between frames, and end through FinishGrant if it has. mode_ holds the
 * entrance or exit and fill_ the current fill stage, while isDisplayedInShop and isTweening decide
 * which moves may start.
 */
#include "screens/engagement/vip/UIVipProgressMini.h"

#include <cmath>
#include <string>
#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/widgets/ParticleStartStop.h"
#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/VARNExtensions.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIManager.h"
#include "engine/ui/UIProgressBar.h"
#include "screens/engagement/vip/UIVipPointsSource.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/hub/CurrencyAnimationManager.h"
#include "screens/hub/TopHUDController.h"
#include "screens/shop/DoubleSpecialOfferPopupController.h"
#include "screens/shop/NewSpecialOfferPopupController.h"
#include "state/LocalText.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;
using ::Engine::Vector3;

// Shared by the bumps of a flight, so AddPointsFinished can stop them by id and leave the badge's
// other tweens running.
constexpr const char* kBumpId = "BumpVipBadge";

// Without a runtime this is false, and AddPoints then takes no hold on the input.
bool UiInputEnabled() {
  auto* runtime = Engine::Runtime::Current();
  return runtime && Engine::UIManager::Install(*runtime).InputEnabled();
}

template <class T>
void SetShown(const ::Engine::Handle<T>& component, bool shown) {
  // Switches the whole GameObject, not just the component, and does nothing when the handle is
  // empty.
  if (T* c = component.Get()) c->GetGameObject()->SetActive(shown);
}

::Engine::Transform* TransformOf(const ::Engine::Handle<::Engine::Sprite>& sprite) {
  return sprite ? sprite->GetTransform() : nullptr;
}

::Engine::Tween LabelAlpha(const ::Engine::Handle<UIVipProgressMini::Label>& label, float alpha, float time) {
  return LabelAlphaTween(label, alpha, time).SetEase(Ease::InOutSine);
}

}  // namespace

// ---- The manager's figures ------------------------------------------------------------------

int32_t UIVipProgressMini::currentLevel() {
  // This getter and the four below read the manager afresh on each call, so a tween callback sees
  // the figures of its own moment. Without a manager they give 0, which BarValue turns into a full
  // bar.
  const VipManager* vip = VipManager::Current();
  return vip ? vip->currentVipLevel : 0;
}
int32_t UIVipProgressMini::currentPointsAmount() {
  const VipManager* vip = VipManager::Current();
  return vip ? vip->vipPoints() : 0;
}
int32_t UIVipProgressMini::pointsAdded() {
  const VipManager* vip = VipManager::Current();
  return vip ? vip->vipPointsDifference : 0;
}
int32_t UIVipProgressMini::pointsAmountForCurrentLevel() {
  const VipManager* vip = VipManager::Current();
  return vip ? vip->pointsAmountForCurrentLevel : 0;
}
int32_t UIVipProgressMini::pointsAmountForLastLevel() {
  const VipManager* vip = VipManager::Current();
  return vip ? vip->pointsAmountForLastLevel : 0;
}

float UIVipProgressMini::BarValue(int32_t points, int32_t start, int32_t end) {
  // A bar without length (no data set yet, or one level at 0) is full.
  if (end <= start) return 1;
  // The share of the way from start to end: 150 points between 100 and 300 give 50 / 200 = 0.25.
  // Nothing is clamped here, so points below start give a negative value.
  return static_cast<float>(static_cast<double>(points - start) / static_cast<double>(end - start));
}

// ---- Life ---------------------------------------------------------------------------------

void UIVipProgressMini::Awake() {
  // Claimed before the object goes inactive below, so callers can reach the hidden badge through
  // Instance().
  ClaimInstance();
  SetShown(labelTextNextLevel, false);
  SetShown(labelTextBenefits, false);
  GetGameObject()->SetActive(false);
}

void UIVipProgressMini::OnEnable() {
  // Paired with OnDisable: the badge is switched off and on with each showing, and a listener left
  // behind would make one tap count several times.
  if (auto* button = buttonVipBenefits.Get()) button->OnClick += Action::Bind(this, &UIVipProgressMini::GoToBenefits);
}

void UIVipProgressMini::OnDisable() {
  if (auto* button = buttonVipBenefits.Get()) button->OnClick -= Action::Bind(this, &UIVipProgressMini::GoToBenefits);
}

void UIVipProgressMini::OnDestroy() {
  // Whatever it took stays taken when it dies mid-fill: give it back.
  ReleaseInput();
  // Reaches the tweens that Track marked with this object. Their callbacks capture this and must
  // not run after it is gone.
  Tweens::Kill(this);
  ReleaseInstance();
}

// Sequences started here must pass through this: the target is what Kill(this) looks for in
// OnDestroy and DeactivateComponent. The parameter is const, so the settings go through a copy
// that refers to the same tween.
void UIVipProgressMini::Track(const ::Engine::Tween& tween) { ::Engine::Tween(tween).SetTarget(this).SetUpdate(true); }

// ---- Labels and bar -----------------------------------------------------------------------

void UIVipProgressMini::SetLevelLabel(int32_t level) {
  if (Label* label = labelVipLevel.Get()) label->SetTextDirectly(LocalText("ID_LVL") + " " + std::to_string(level));
}

void UIVipProgressMini::SetProgressLabel(int32_t count, int32_t tier) {
  if (Label* label = labelVipProgress.Get())
    label->SetTextDirectly(::Engine::FormatInt32(count, "N0") + "/" + VARNExtensions::KiloFormat(tier));
}

void UIVipProgressMini::SetBar(float value) {
  if (auto* bar = progressBarVipPoints.Get()) bar->SetValue(value);
}

namespace {

::Engine::Tween BarTween(const ::Engine::Handle<::Engine::UIProgressBar>& bar, float end, float time) {
  // Starts from whatever value the bar has when the tween begins, so callers set the bar first if
  // they need a fixed start. The handle is captured by value and checked on each step, so a bar
  // destroyed midway is skipped.
  return Tweens::To([bar] { return bar ? bar->Value() : 0.0f; },
                    [bar](float v) {
                      if (bar) bar->SetValue(v);
                    },
                    end, time)
      .SetEase(Ease::InOutSine);
}

}  // namespace

// ---- The source ---------------------------------------------------------------------------

void UIVipProgressMini::SetCurrencySource(CurrencySource source) {
  // Drops markers that have been destroyed. Going backwards keeps the indexes still to be visited
  // valid after an erase.
  for (size_t i = vipPointsSources.size(); i-- > 0;)
    if (!vipPointsSources[i]) vipPointsSources.erase(vipPointsSources.begin() + static_cast<std::ptrdiff_t>(i));
  // Has to come before the search: the active markers add themselves to the list during this call.
  OnAddPoints.Raise();
  UIVipPointsSource* chosen = nullptr;
  for (const auto& handle : vipPointsSources) {
    UIVipPointsSource* marker = handle.Get();
    // The first match in list order wins. The list also keeps markers that were since hidden or
    // changed their kind, so both are checked again here.
    if (marker && marker->currencySource == source && marker->GetGameObject()->ActiveInHierarchy()) {
      chosen = marker;
      break;
    }
  }
  if (!chosen) {
    // No element shows this kind, so the points start from the fallback point. The emptied list is
    // built up again by the next raise.
    chosen = fallbackCurrencySource.Get();
    vipPointsSources.clear();
  }
  currentCurrencySource = chosen;
  tCurrencySource = chosen ? chosen->GetTransform() : nullptr;
  // With neither a marker nor a fallback, tCurrencySource stays empty and StartFlyIn uses the coin
  // as its own starting point.
  if (!chosen) return;
  ::Engine::Transform* t = chosen->GetTransform();
  // Saved before the depth changes below, because ResetData puts the element back to this position
  // when the grant ends.
  initialPosOfCurrencySource = t->Position();
  // In front of the dimmer: at the fallback point's depth.
  if (UIVipPointsSource* fallback = fallbackCurrencySource.Get()) {
    Vector3 at = initialPosOfCurrencySource;
    at.z = fallback->GetTransform()->Position().z;
    t->SetPosition(at);
  }
}

// ---- Granting -----------------------------------------------------------------------------

void UIVipProgressMini::AddPoints(CurrencySource source, Action onComplete) {
  VipManager* vip = VipManager::Current();
  // Nothing is queued to fill, so the grant doesn't start. onComplete has not been stored yet and
  // is dropped without a call.
  if (!vip || vip->queuePointTiersOfAchievedLevels.empty()) return;
  actionOnCompleteAddingPoints_ = std::move(onComplete);
  // Taken only if the input is on and this badge doesn't hold it already. inputDisabled records
  // that the holds are the badge's own, so ReleaseInput never gives back something it didn't take.
  if (UiInputEnabled() && !inputDisabled) {
    inputDisabled = true;
    inputOff_ = SharedManager::HoldUiInputOff("UIVipProgressMini: adding points");
    backKeyLock_ = VARNBackButtonManager::Hold("UIVipProgressMini: adding points");
  }
  currentKind_ = source;
  SetCurrencySource(source);
  Orvandel::Log::Info("VIP badge: " + std::to_string(vip->vipPointsDifference) + " points from source " +
                      std::to_string(static_cast<int>(source)) + ", levels " + std::to_string(vip->lastLevel) +
                      " to " + std::to_string(vip->currentVipLevel));
  if (!isDisplayedInShop) {
    // The independent entrance calls StartFlyIn itself at kFlyInAt; in the shop the badge is
    // already on screen and can receive the points at once.
    TweenInModeIndependent();
  } else {
    StartFlyIn();
  }
}

void UIVipProgressMini::StartFlyIn() {
  TopHUDController* hud = TopHUDController::Instance();
  CurrencyAnimationManager* flyIns = hud ? hud->currencyAnimationManager.Get() : nullptr;
  ::Engine::Transform* to = TransformOf(spriteBadgeCoin);
  if (!flyIns || !to) {
    // Nothing to fly: the points are there at once.
    AddPointsFinished();
    StartFill();
    return;
  }
  ::Engine::Transform* from = tCurrencySource ? tCurrencySource.Get() : to;
  // The fly-in manager decides when these callbacks run, so in this branch the grant goes on only
  // once it calls StartFill.
  flyIns->StartVipPointsAnimation(from, to, pointsAdded(), 0, Action::Bind(this, &UIVipProgressMini::StartFill),
                                  Action::Bind(this, &UIVipProgressMini::AddPointsFinished),
                                  Action::Bind(this, &UIVipProgressMini::BumpVipBadge));
}

// ---- The fill -----------------------------------------------------------------------------

void UIVipProgressMini::StartFill() {
  // The manager's total already includes the grant, so the count starts from the total less what
  // was added: 150 points with 80 added start at 70.
  beforePointsAmount = currentPointsAmount() - pointsAdded();
  beforeLevel = VipManager::Current() ? VipManager::Current()->lastLevel : 0;
  VipManager* vip = VipManager::Current();
  // The queue emptied under the grant (the data set applied again): the
  // grant ends as a finished one, so the caller hears and the input returns.
  if (!vip || vip->queuePointTiersOfAchievedLevels.empty()) return FinishGrant();
  // Stops a fill stage still running, so two of them don't write the bar and label together or
  // take tiers from the same queue.
  fill_.Kill();
  fill_ = Tweens::NewSequence();
  fill_.InsertCallback(kFirstFillAt, [this] {
    VipManager* manager = VipManager::Current();
    if (!manager || manager->queuePointTiersOfAchievedLevels.empty()) return FinishGrant();
    // The tier is removed first, so an empty queue afterwards means this one is the last. With 100
    // and 300 queued, 100 fills as a passed level and 300 as the tier the points stop in.
    const int32_t tier = manager->queuePointTiersOfAchievedLevels.front();
    manager->queuePointTiersOfAchievedLevels.pop_front();
    FillTowards(tier, manager->queuePointTiersOfAchievedLevels.empty());
  });
  for (int i = 0; i < 4; ++i) {
    // The wings open by 20 degrees to either side as the first fill begins. FillTowards puts its
    // own sequence in fill_ meanwhile, but this one can still be killed through its target.
    if (auto* l = TransformOf(spriteWingL[i]))
      fill_.Insert(kFirstFillAt, Tweens::LocalRotate(l, -20, 0.3f).SetEase(Ease::OutBack));
    if (auto* r = TransformOf(spriteWingR[i]))
      fill_.Insert(kFirstFillAt, Tweens::LocalRotate(r, 20, 0.3f).SetEase(Ease::OutBack));
  }
  Track(fill_);
}

void UIVipProgressMini::FillTowards(int32_t tier, bool last) {
  // Kept for AchievedNextLevel, which rolls the label from this tier to the next one.
  shownTier_ = tier;
  const int32_t from = beforePointsAmount;
  // A passed tier fills the bar completely and counts up to the tier; the last one stops at the
  // real total. With a total of 150 and tiers 100 and 300, the count runs 70 to 100 with the bar
  // to 1, then 100 to 150 with the bar to 0.25, if the last level began at 100.
  const int32_t to = last ? currentPointsAmount() : tier;
  const float barEnd = last ? BarValue(currentPointsAmount(), pointsAmountForLastLevel(), tier) : 1.0f;
  // Shared by the getter and the setter below, which go on running after this method has returned.
  auto count = std::make_shared<int32_t>(from);
  SetProgressLabel(from, tier);
  ::Engine::Sequence fill = Tweens::NewSequence();
  fill.Insert(0, BarTween(progressBarVipPoints, barEnd, kFillTime));
  fill.Insert(0, Tweens::To([count] { return static_cast<int>(*count); },
                            [this, count, tier](int v) {
                              *count = v;
                              SetProgressLabel(v, tier);
                            },
                            to, kFillTime)
                     .SetEase(Ease::InOutSine));
  fill.OnComplete([this, tier, last, to] {
    SetProgressLabel(to, tier);
    if (!last) {
      // The next fill counts on from the tier just reached, not from the total before the grant.
      beforePointsAmount = tier;
      AchievedNextLevel();
      return;
    }
    // The order matters: ResetData runs the caller's callback, and by then the bump that will give
    // the input back is already scheduled.
    FinalBumpBadgeWings();
    ResetData();
  });
  Track(fill);
  fill_ = fill;
}

void UIVipProgressMini::AchievedNextLevel() {
  Label* text = labelTextNextLevel.Get();
  if (text) {
    // The starting pose for the tween below: lower, smaller and transparent, so that the text
    // rises and fades in. It is set again for each level, since the previous run left the text
    // higher up.
    text->GetTransform()->SetLocalPosition({0, -65, text->GetTransform()->LocalPosition().z});
    text->GetTransform()->SetLocalScale({0.8f, 0.8f, 0.8f});
    text->SetAlpha(0);
    text->GetGameObject()->SetActive(true);
  }
  PlayLevelUpEffects();
  // Goes up by one for each tier passed, so a grant across several levels shows every level in
  // turn, starting from the manager's lastLevel.
  ++beforeLevel;
  SetLevelLabel(beforeLevel);
  ::Engine::Sequence up = Tweens::NewSequence();
  if (text) {
    ::Engine::Transform* t = text->GetTransform();
    up.Insert(0, Tweens::LocalMoveY(t, -50, 0.2f).SetEase(Ease::OutBack));
    up.Insert(0, Tweens::Scale(t, 1.0f, 0.2f).SetEase(Ease::OutBack));
    up.Insert(0, LabelAlpha(labelTextNextLevel, 1, 0.15f));
    // The text has been in place since 0.2 s; from 0.5 s it moves on upwards and is gone by 0.65
    // s.
    up.Insert(0.5f, Tweens::LocalMoveY(t, -35, 0.15f).SetEase(Ease::OutQuart));
    up.Insert(0.5f, Tweens::Scale(t, 0.8f, 0.15f).SetEase(Ease::OutQuart));
    up.Insert(0.5f, LabelAlpha(labelTextNextLevel, 0, 0.15f));
  }
  // Does nothing itself, but makes the sequence last at least this long, so the next stage waits
  // even when there is no label to animate.
  up.InsertCallback(kLevelUpTextTime, [] {});
  up.OnComplete([this] {
    VipManager* vip = VipManager::Current();
    if (!vip || vip->queuePointTiersOfAchievedLevels.empty()) return FinishGrant();
    // The bar runs back and the label's tier moves on to the next one.
    const int32_t reached = shownTier_;
    // Only read here, for the label. The tier stays queued until the bar is back at 0, where the
    // queue is checked again before it is removed.
    const int32_t next = vip->queuePointTiersOfAchievedLevels.front();
    auto tier = std::make_shared<int32_t>(reached);
    ::Engine::Sequence back = Tweens::NewSequence();
    // The next fill starts from the bar's current value, so it has to be back at 0 before
    // FillTowards runs.
    back.Insert(0, BarTween(progressBarVipPoints, 0, kBarBackTime));
    // Only the tier part of the label moves: after reaching 100 with 300 next, the count stays at
    // 100 while the tier runs from 100 to 300.
    back.Insert(0, Tweens::To([tier] { return static_cast<int>(*tier); },
                              [this, tier](int v) {
                                *tier = v;
                                SetProgressLabel(beforePointsAmount, v);
                              },
                              next, kBarBackTime)
                       .SetEase(Ease::InOutSine));
    back.OnComplete([this] {
      VipManager* manager = VipManager::Current();
      if (!manager || manager->queuePointTiersOfAchievedLevels.empty()) return FinishGrant();
      SetShown(labelTextNextLevel, false);
      const int32_t t = manager->queuePointTiersOfAchievedLevels.front();
      manager->queuePointTiersOfAchievedLevels.pop_front();
      FillTowards(t, manager->queuePointTiersOfAchievedLevels.empty());
    });
    Track(back);
    fill_ = back;
  });
  Track(up);
  fill_ = up;
}

void UIVipProgressMini::PlayLevelUpEffects() {
  for (auto* ps : {psNextLevel1.Get(), psNextLevel2.Get(), psNextLevel3.Get()})
    if (ps) ps->Play();
}

void UIVipProgressMini::FinishGrant() {
  // The early end takes the same closing steps as the last fill and also hides the level text,
  // which may still be showing when the queue empties.
  FinalBumpBadgeWings();
  SetShown(labelTextNextLevel, false);
  ResetData();
}

void UIVipProgressMini::FinalBumpBadgeWings() {
  ::Engine::Sequence bump = Tweens::NewSequence();
  // The wing pairs follow one another; the last starts at 0.35 s and ends at 0.6 s.
  const float at[4] = {0, 0.15f, 0.25f, 0.35f};
  for (int i = 0; i < 4; ++i)
    for (auto* wing : {TransformOf(spriteWingL[i]), TransformOf(spriteWingR[i])})
      if (wing) bump.Insert(at[i], Tweens::PunchScale(wing, {0.2f, 0.2f, 0}, 0.25f, 6, 3).SetEase(Ease::OutSine));
  // This is where a grant normally gives the input back, kSettleTime into the bump. In the shop
  // the badge then stays up; elsewhere it leaves. Code that kills this sequence has to release the
  // input itself, as DeactivateComponent does.
  bump.InsertCallback(kSettleTime, [this] {
    if (inputDisabled) ReleaseInput();
    if (!isDisplayedInShop) TweenOutModeIndependent();
  });
  Track(bump);
}

void UIVipProgressMini::BumpVipBadge() {
  // Once the closing tweens of AddPointsFinished have begun, a late bump would pull the same
  // scales away from their resting values.
  if (finishingPointsTween) return;
  ::Engine::Sequence bump = Tweens::NewSequence();
  for (auto* t : {containerVipBadge.Get(), containerBadgeWingsLeft.Get(), containerBadgeWingsRight.Get()})
    if (t) bump.Join(Tweens::PunchScale(t, {-0.025f, -0.025f, 0}, 0.15f, 6, 3).SetEase(Ease::OutSine));
  bump.SetId(kBumpId);
  Track(bump);
}

void UIVipProgressMini::AddPointsFinished() {
  // Set before the bumps are killed, so no new one can start until ResetData clears it.
  finishingPointsTween = true;
  Tweens::Kill(kBumpId);
  // A bump killed midway leaves its scale where it was, so the badge is eased back to 1 and the
  // wing containers to their resting 0.85.
  if (auto* badge = containerVipBadge.Get()) Track(Tweens::Scale(badge, 1.0f, 0.1f).SetEase(Ease::OutSine));
  for (auto* wings : {containerBadgeWingsLeft.Get(), containerBadgeWingsRight.Get()})
    if (wings) Track(Tweens::Scale(wings, 0.85f, 0.1f).SetEase(Ease::OutSine));
  for (int i = 0; i < 4; ++i)
    for (auto* wing : {TransformOf(spriteWingL[i]), TransformOf(spriteWingR[i])})
      if (wing) Track(Tweens::LocalRotate(wing, 0, 0.2f).SetEase(Ease::InOutSine));
}

void UIVipProgressMini::ResetData() {
  isTweening = false;
  finishingPointsTween = false;
  beforePointsAmount = 0;
  // Drops tiers that were not played, so they can't leak into the next grant.
  if (VipManager* vip = VipManager::Current()) vip->queuePointTiersOfAchievedLevels.clear();
  if (::Engine::Transform* source = tCurrencySource.Get()) source->SetPosition(initialPosOfCurrencySource);
  // Moved out and cleared before the call, with the rest of the state already reset, so a callback
  // that starts another grant doesn't have its new callback wiped.
  Action done = std::move(actionOnCompleteAddingPoints_);
  actionOnCompleteAddingPoints_ = {};
  done.InvokeIfSet();
}

void UIVipProgressMini::ReleaseInput() {
  // Several paths end here, such as the settle callback, OnDestroy and DeactivateComponent; the
  // flag makes a second call do nothing.
  if (!inputDisabled) return;
  inputDisabled = false;
  inputOff_.Release();
  backKeyLock_.Release();
}

// ---- Shop mode ----------------------------------------------------------------------------

void UIVipProgressMini::ShowInShop() {
  // Set even while a tween is running. The end of a grant reads this flag and then keeps the badge
  // on screen instead of playing the independent exit.
  isDisplayedInShop = true;
  if (!isTweening) TweenInModeShop();
}

void UIVipProgressMini::HideInShop() {
  // A hidden badge has no exit to play; one that fills alone keeps its fill.
  if (!GetGameObject()->ActiveSelf() || (isTweening && !isDisplayedInShop)) {
    isDisplayedInShop = false;
    return;
  }
  TweenOutModeShop();
}

void UIVipProgressMini::PrepareShopLook() {
  // Stays set until the entrance completes, which keeps GoToBenefits from answering taps on a
  // badge still moving in.
  isTweening = true;
  if (auto* area = boxColliderVipBenefits.Get()) area->SetEnabled(true);
  SetShown(spriteDimmer, false);
  if (::Engine::Transform* group = containerVipProgress.Get()) {
    // The shop hangs the group on the left anchor if there is one; PrepareIndependentLook moves it
    // back under the badge. The local position and scale are set afterwards, relative to the new
    // parent.
    group->SetParent(containerAnchorLeft ? containerAnchorLeft.Get() : GetTransform(), false);
    group->SetLocalPosition({posHorizShop, 115, group->LocalPosition().z});
    group->SetLocalScale({0.7f, 0.7f, 1});
  }
  if (::Engine::Transform* badge = containerBadge.Get()) {
    badge->SetLocalPosition({-75, 0, badge->LocalPosition().z});
    badge->SetLocalScale({1, 1, 1});
  }
  for (int i = 0; i < 4; ++i) {
    if (auto* l = TransformOf(spriteWingL[i])) l->SetLocalEulerZ(-16);
    if (auto* r = TransformOf(spriteWingR[i])) r->SetLocalEulerZ(16);
  }
  if (Label* hint = labelTextBenefits.Get()) {
    hint->SetAlpha(0);
    hint->GetGameObject()->SetActive(true);
  }
  SetLevelLabel(currentLevel());
  if (Label* progress = labelVipProgress.Get()) {
    progress->SetAlpha(1);
    progress->SetTextDirectly("0/" + VARNExtensions::KiloFormat(pointsAmountForCurrentLevel()));
  }
  SetBar(0);
  beforePointsAmount = currentPointsAmount() - pointsAdded();
  // Activated after the pose is set, so the first visible frame already shows the start of the
  // entrance. The particles start only once the object is active.
  GetGameObject()->SetActive(true);
  StartParticle(psSparksPoint.Get(), 1);
  StartParticle(psSparksWandering.Get(), 1.5f);
}

void UIVipProgressMini::TweenInModeShop() {
  // An exit still running would hide the badge on completion, just after this entrance brought it
  // back.
  mode_.Kill();
  PrepareShopLook();
  const int32_t points = currentPointsAmount();
  const int32_t end = pointsAmountForCurrentLevel();
  ::Engine::Sequence in = Tweens::NewSequence();
  if (::Engine::Transform* group = containerVipProgress.Get()) {
    in.Insert(0, Tweens::LocalMoveY(group, -39, 0.4f).SetEase(Ease::OutBack));
    in.Insert(0, Tweens::Scale(group, 1.0f, 0.4f).SetEase(Ease::OutBack));
  }
  // The shop shows the present total, unlike the independent entrance, which stops at the points
  // before the grant and leaves the rest to the fill.
  in.Insert(0.4f, BarTween(progressBarVipPoints, BarValue(points, pointsAmountForLastLevel(), end), 0.2f));
  auto count = std::make_shared<int32_t>(0);
  in.Insert(0.4f, Tweens::To([count] { return static_cast<int>(*count); },
                             [this, count, end](int v) {
                               *count = v;
                               SetProgressLabel(v, end);
                             },
                             points, 0.2f)
                      .SetEase(Ease::InOutSine));
  in.Insert(0.4f, LabelAlpha(labelTextBenefits, 1, 0.2f));
  for (int i = 0; i < 4; ++i)
    for (auto* wing : {TransformOf(spriteWingL[i]), TransformOf(spriteWingR[i])})
      if (wing) in.Insert(0.45f + 0.05f * static_cast<float>(i), Tweens::LocalRotate(wing, 0, 0.2f).SetEase(Ease::InOutSine));
  // The last wings start at 0.6 s and turn for 0.2 s, so with all parts present taps count after
  // 0.8 s.
  in.OnComplete([this] { isTweening = false; });
  Track(in);
  mode_ = in;
}

void UIVipProgressMini::StopSparks() {
  StopParticleWithQuickFade(psSparksPoint.Get(), 8);
  StopParticleWithQuickFade(psSparksWandering.Get(), 12);
}

void UIVipProgressMini::TweenOutModeShop() {
  mode_.Kill();
  // Also makes GoToBenefits ignore a second tap while the badge is leaving.
  isTweening = true;
  StopSparks();
  ::Engine::Sequence out = Tweens::NewSequence();
  out.Insert(0, LabelAlpha(labelTextBenefits, 0, 0.1f));
  if (::Engine::Transform* group = containerVipProgress.Get()) {
    out.Insert(0, Tweens::LocalMoveY(group, 115, 0.3f).SetEase(Ease::OutQuad));
    out.Insert(0, Tweens::Scale(group, 0.7f, 0.3f).SetEase(Ease::OutQuad));
  }
  // Keeps the exit at 0.3 s even without the group, so the badge isn't hidden as soon as the hint
  // has faded.
  out.InsertCallback(0.3f, [] {});
  out.OnComplete([this] {
    SetShown(labelTextBenefits, false);
    GetGameObject()->SetActive(false);
    // Cleared only when the exit is over, so until then the badge still counts as shown in the
    // shop.
    isDisplayedInShop = false;
    isTweening = false;
  });
  Track(out);
  mode_ = out;
}

// ---- Independent mode ---------------------------------------------------------------------

void UIVipProgressMini::PrepareIndependentLook() {
  isTweening = true;
  // Outside the shop the badge only plays the grant and leaves, so it takes no taps;
  // PrepareShopLook turns the area on again.
  if (auto* area = boxColliderVipBenefits.Get()) area->SetEnabled(false);
  if (::Engine::Transform* group = containerVipProgress.Get()) {
    group->SetParent(GetTransform(), false);
    group->SetLocalPosition({0, 0, group->LocalPosition().z});
    group->SetLocalScale({1, 1, 1});
  }
  if (::Engine::Transform* badge = containerBadge.Get()) {
    badge->SetLocalPosition({0, -30, badge->LocalPosition().z});
    badge->SetLocalScale({0.6f, 0.6f, 1});
  }
  if (::Engine::Transform* bar = containerProgressBar.Get()) ::Engine::SetLocalX(bar, -62);
  // Starts as a narrow strip behind the badge; the entrance widens it to 448.5 by 100 as the badge
  // slides left.
  if (auto* bg = spriteVipPointsProgressBg.Get()) bg->SetDimensions({52, 90});
  const ::Engine::Color clearWhite = ::Engine::Color::white().WithAlpha(0);
  for (auto* s : {static_cast<::Engine::Sprite*>(spriteVipPointsProgressBg.Get()),
                  static_cast<::Engine::Sprite*>(spriteVipPointsProgressThumb.Get()), spriteBadgeCoin.Get(),
                  spriteBadgeText.Get()})
    if (s) s->SetColor(clearWhite);
  for (int i = 0; i < 4; ++i) {
    if (auto* l = spriteWingL[i].Get()) {
      l->SetColor(clearWhite);
      l->GetTransform()->SetLocalEulerZ(-16);
      l->GetTransform()->SetLocalScale({1, 1, 1});
    }
    if (auto* r = spriteWingR[i].Get()) {
      r->SetColor(clearWhite);
      r->GetTransform()->SetLocalEulerZ(16);
      r->GetTransform()->SetLocalScale({1, 1, 1});
    }
  }
  if (auto* dimmer = spriteDimmer.Get()) dimmer->SetColor(::Engine::Color::black().WithAlpha(0));
  for (auto* label : {labelVipLevel.Get(), labelVipProgress.Get()})
    if (label) label->SetAlpha(0);
  SetBar(0);
  beforePointsAmount = currentPointsAmount() - pointsAdded();
  // Shows the level from before the grant, which AchievedNextLevel then raises step by step.
  beforeLevel = VipManager::Current() ? VipManager::Current()->lastLevel : 0;
  SetLevelLabel(beforeLevel);
  if (Label* progress = labelVipProgress.Get())
    progress->SetTextDirectly("0/" + VARNExtensions::KiloFormat(pointsAmountForCurrentLevel()));
  SetShown(labelTextBenefits, false);
  SetShown(spriteDimmer, true);
  GetGameObject()->SetActive(true);
}

void UIVipProgressMini::TweenInModeIndependent() {
  mode_.Kill();
  PrepareIndependentLook();
  const int32_t before = beforePointsAmount;
  const int32_t start = pointsAmountForLastLevel();
  const int32_t end = pointsAmountForCurrentLevel();
  ::Engine::Sequence in = Tweens::NewSequence();
  // Holds the sequence by reference, so it may be used only inside this method and not in a tween
  // callback.
  auto alpha = [&in](float at, const ::Engine::Handle<::Engine::Sprite>& s, float a, float time) {
    if (s) in.Insert(at, SpriteAlphaTween(s, a, time).SetEase(Ease::InOutSine));
  };
  alpha(0, spriteDimmer, 1, 0.3f);
  if (::Engine::Transform* badge = containerBadge.Get()) {
    in.Insert(0, Tweens::LocalMoveY(badge, 0, 0.4f).SetEase(Ease::OutBack));
    in.Insert(0, Tweens::Scale(badge, 1.0f, 0.4f).SetEase(Ease::OutBack));
  }
  alpha(0, spriteBadgeCoin, 1, 0.2f);
  alpha(0.1f, spriteBadgeText, 1, 0.2f);
  for (int i = 0; i < 4; ++i) {
    // The wing pairs fade in one after another, at 0.1, 0.2, 0.3 and 0.4 s.
    alpha(0.1f * static_cast<float>(i + 1), spriteWingL[i], 1, 0.2f);
    alpha(0.1f * static_cast<float>(i + 1), spriteWingR[i], 1, 0.2f);
  }
  in.InsertCallback(0.4f, [this] {
    StartParticle(psSparksPoint.Get(), 1);
    StartParticle(psSparksWandering.Get(), 1.5f);
  });
  alpha(0.48f, spriteVipPointsProgressBg, 1, 0.1f);
  alpha(0.48f, spriteVipPointsProgressThumb, 1, 0.1f);
  if (spriteVipPointsProgressBg) {
    const ::Engine::Handle<::Engine::SlicedSprite> bg = spriteVipPointsProgressBg;
    in.Insert(0.5f, Tweens::To([bg] { return bg ? bg->Dimensions() : ::Engine::Vector2{}; },
                               [bg](::Engine::Vector2 d) {
                                 if (bg) bg->SetDimensions(d);
                               },
                               ::Engine::Vector2{448.5f, 100}, 0.2f)
                        .SetEase(Ease::OutQuart));
  }
  if (::Engine::Transform* badge = containerBadge.Get())
    in.Insert(0.5f, Tweens::LocalMoveX(badge, -75, 0.3f).SetEase(Ease::OutQuart));
  for (int i = 0; i < 4; ++i) {
    const float at = 0.55f + 0.05f * static_cast<float>(i);
    for (auto* wing : {TransformOf(spriteWingL[i]), TransformOf(spriteWingR[i])})
      if (wing) in.Insert(at, Tweens::LocalRotate(wing, 0, 0.3f).SetEase(Ease::OutBack));
  }
  in.Insert(0.65f, LabelAlpha(labelVipLevel, 1, 0.2f));
  in.Insert(0.65f, LabelAlpha(labelVipProgress, 1, 0.2f));
  // The rest of the grant hangs on this callback: if mode_ is killed before it, no points fly and
  // no fill starts.
  in.InsertCallback(kFlyInAt, [this] { StartFlyIn(); });
  for (int i = 0; i < 4; ++i) {
    const float at = 0.7f + 0.05f * static_cast<float>(i);
    for (auto* wing : {TransformOf(spriteWingL[i]), TransformOf(spriteWingR[i])})
      if (wing) in.Insert(at, Tweens::PunchScale(wing, {0.2f, 0.2f, 0}, 0.25f, 6, 3).SetEase(Ease::OutSine));
  }
  in.Insert(0.75f, BarTween(progressBarVipPoints, BarValue(before, start, end), 0.2f));
  auto count = std::make_shared<int32_t>(0);
  // Counts from 0 to the points before the grant, the same figure from which FillTowards goes on
  // counting.
  in.Insert(0.75f, Tweens::To([count] { return static_cast<int>(*count); },
                              [this, count, end](int v) {
                                *count = v;
                                SetProgressLabel(v, end);
                              },
                              before, 0.2f)
                       .SetEase(Ease::InOutSine));
  if (auto* text = TransformOf(spriteBadgeText))
    in.Insert(0.9f, Tweens::PunchScale(text, {0.2f, 0.2f, 0}, 0.3f, 6, 3).SetEase(Ease::OutSine));
  Track(in);
  mode_ = in;
}

void UIVipProgressMini::TweenOutModeIndependent() {
  mode_.Kill();
  isTweening = true;
  StopSparks();
  ::Engine::Sequence out = Tweens::NewSequence();
  if (spriteDimmer) out.Insert(0, SpriteAlphaTween(spriteDimmer, 0, 0.3f).SetEase(Ease::InOutSine));
  if (::Engine::Transform* group = containerVipProgress.Get()) {
    out.Insert(0, Tweens::LocalMoveY(group, 115, 0.3f).SetEase(Ease::OutQuad));
    out.Insert(0, Tweens::Scale(group, 0.7f, 0.3f).SetEase(Ease::OutQuad));
  }
  // Holds the exit to 0.3 s when the dimmer and the group are both missing.
  out.InsertCallback(0.3f, [] {});
  out.OnComplete([this] {
    GetGameObject()->SetActive(false);
    isTweening = false;
  });
  Track(out);
  mode_ = out;
}

// ---- Tap and reload -----------------------------------------------------------------------

void UIVipProgressMini::GoToBenefits() {
  if (isTweening) return;
  // A special offer on screen keeps the tap from leading away from it.
  if (NewSpecialOfferPopupController::Instance() || DoubleSpecialOfferPopupController::Instance()) return;
  // The badge starts to leave before the screen is requested, and its isTweening flag stops a
  // second request.
  TweenOutModeShop();
  // The request holds the level in place of the queue's own; the screen's
  // entrance gives it back, a dropped request as it goes.
  if (auto* popups = VARNPopupManager::Instance())
    popups->QueueHolding(VARNBackButtonManager::Hold("VIP badge: benefits", true),
                         [popups] { popups->ShowVipBenefitsPopup(); });
}

void UIVipProgressMini::DeactivateComponent() {
  mode_.Kill();
  fill_.Kill();
  // Also removes a pending settle callback, the usual way for the input to come back, so
  // ReleaseInput is called directly below.
  Tweens::Kill(this);
  // Dropped, not called: a caller whose grant is cut off this way gets no completion.
  actionOnCompleteAddingPoints_ = {};
  ReleaseInput();
  SetShown(labelTextBenefits, false);
  GetGameObject()->SetActive(false);
  isDisplayedInShop = false;
  isTweening = false;
}

}  // namespace Quenthal
