/*
 * Plays the clan screen's motion in three independent runs: switch_ for changing views, screen_
 * for the close button's in and out, and lines_ for replaying the clan-wars parts. A switch goes
 * from TweenScreen through PlayOut to PlayIn: the old view's run ends by switching its container
 * off, and only then do currentView and lastBottomHudID move on. Elements start from wherever they
 * stand, which lets a new switch take over a half-played one. ClanManager's buttons are locked
 * when a switch starts and released when it ends.
 */
#include "screens/clans/ClanPopupTweens.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanPopupController.h"
#include "screens/hub/UIBackgroundLight.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Transform;
using ::Engine::Tweens;

constexpr Ease kEaseIn = Ease::OutBack;
constexpr Ease kEaseOut = Ease::OutQuad;
// Each row of the rankings and raids starts a little after the one above.
constexpr float kRankRowStep = 0.04f;
constexpr float kRaidRowStep = 0.02f;

void Place(Transform* t, float y, float scale) {
  if (!t) return;
  ::Engine::Vector3 p = t->LocalPosition();
  p.y = y;
  t->SetLocalPosition(p);
  t->SetLocalScale({scale, scale, scale});
}

bool Active(const ::Engine::Handle<Transform>& t) { return t && t->GetGameObject()->ActiveSelf(); }

void SetActive(const ::Engine::Handle<Transform>& t, bool active) {
  if (t) t->GetGameObject()->SetActive(active);
}

bool HasClan() { return ClanManager::myClan != nullptr; }

}  // namespace

void ClanPopupTweens::Awake() {
  if (!clanPopupController) clanPopupController = GetComponent<ClanPopupController>();
  Prepare();
}

// Going away in the middle of a switch could cut off the run that releases the buttons, so they
// are released here.
void ClanPopupTweens::OnDestroy() { UnlockClanButtons(); }

void ClanPopupTweens::LockClanButtons() {
  if (ClanManager* clans = ClanManager::Instance()) clans->LockButtons();
}

void ClanPopupTweens::UnlockClanButtons() {
  if (ClanManager* clans = ClanManager::Instance()) clans->UnlockButtons();
}

// Create and Ranks sit in both bars, so their answer follows the clan at the moment of the call
// and can differ between two calls. Length falls to the default, 1.
int32_t ClanPopupTweens::GetBottomHudID(ClanContentView view) {
  switch (view) {
    case ClanContentView::Create:
    case ClanContentView::Ranks: return HasClan() ? 2 : 1;
    case ClanContentView::Members:
    case ClanContentView::Raids:
    case ClanContentView::Upgrades:
    case ClanContentView::ClanWars: return 2;
    default: return 1;
  }
}

void ClanPopupTweens::Prepare() {
  if (Transform* close = buttonClose.Get()) {
    close->GetGameObject()->SetActive(false);
    ::Engine::Vector3 p = close->LocalPosition();
    close->SetLocalPosition({kCloseX, sPosButtonClose, p.z});
    close->SetLocalScale({kHiddenScale, kHiddenScale, kHiddenScale});
  }
  for (auto* bar : {&containerDownSide_Clan, &containerDownSide_NoClan}) {
    SetActive(*bar, false);
    Place(bar->Get(), sPosContainerDownSide, kHiddenScale);
  }
  for (auto* view : {&containerJoinView, &containerCreateView, &containerMembersView, &containerUpgradesView,
                     &containerClanWarsView}) {
    SetActive(*view, false);
    Place(view->Get(), sPosContainerCenterSide, kHiddenScale);
  }
  // These two containers are only switched; their rows carry the motion. The rows wait at y 630 by
  // default, since the RightSide positions are used as local y too.
  SetActive(containerRankView, false);
  SetActive(containerRaidsView, false);
  for (auto* rows : {&containerRanksObjects, &containerRaidsObjects})
    for (const H<Transform>& row : *rows) Place(row.Get(), sPosContainerRightSide, kHiddenScale);
  ResetClanWarsParts();
}

// Puts the parts back for the next entrance: 0 and 1 at the start height and hidden scale, the
// others at scale 0 so that they grow from nothing. PlayIn relies on this, as it sets no start
// values itself.
void ClanPopupTweens::ResetClanWarsParts() const {
  for (size_t i = 0; i < containerClanWarsObjects.size(); ++i) {
    Transform* part = containerClanWarsObjects[i].Get();
    if (!part) continue;
    if (i < 2)
      Place(part, sPosContainerCenterSide, kHiddenScale);
    else
      part->SetLocalScale({0, 0, 0});
  }
}

ClanPopupTweens::Sequence ClanPopupTweens::NewRun() const {
  return Tweens::NewSequence().SetTarget(const_cast<ClanPopupTweens*>(this)).SetUpdate(true);
}

::Engine::Handle<Transform>* ClanPopupTweens::ContainerOf(ClanContentView view) {
  switch (view) {
    case ClanContentView::Create: return &containerCreateView;
    case ClanContentView::Join: return &containerJoinView;
    case ClanContentView::Members: return &containerMembersView;
    case ClanContentView::Raids: return &containerRaidsView;
    case ClanContentView::Ranks: return &containerRankView;
    case ClanContentView::Upgrades: return &containerUpgradesView;
    case ClanContentView::ClanWars: return &containerClanWarsView;
    default: return nullptr;
  }
}

// Sets no start values: the element moves from where it stands, left there by Prepare or by its
// last way out. It is made active first so that it shows during the run.
void ClanPopupTweens::ElementIn(Sequence& run, Transform* element, float y, Ease yEase, float scale,
                                float duration) const {
  if (!element) return;
  element->GetGameObject()->SetActive(true);
  run.Join(Tweens::LocalMoveY(element, y, duration).SetEase(yEase));
  run.Join(Tweens::Scale(element, scale, duration).SetEase(kEaseIn));
}

void ClanPopupTweens::ElementOut(Sequence& run, Transform* element, float y, float duration) const {
  if (!element) return;
  // A row whose turn comes out at zero or less is at its end at once.
  if (duration <= 0) {
    Place(element, y, kHiddenScale);
    return;
  }
  run.Join(Tweens::LocalMoveY(element, y, duration).SetEase(kEaseOut));
  run.Join(Tweens::Scale(element, kHiddenScale, duration).SetEase(kEaseOut));
}

// ---- switching ------------------------------------------------------------------------

void ClanPopupTweens::TweenScreen(ClanContentView view, Callback followUp) {
  if (view == currentView) return;
  // A switch asked for while another plays (a clan change lands mid-way)
  // takes over from where the elements are: the old one must neither bring
  // its view in nor give the buttons back early.
  switch_.Kill();
  // The matching unlock travels as PlayIn's done callback and runs when the entrance ends.
  LockClanButtons();
  const Callback unlock(&ClanPopupTweens::UnlockClanButtons);
  if (currentView == ClanContentView::Length) {
    PlayIn(view, unlock);
    currentView = view;
    followUp.InvokeIfSet();
    return;
  }
  // The callback holds a handle because the component can be destroyed before the run ends; Get
  // then gives null and the rest is dropped.
  const ::Engine::Handle<ClanPopupTweens> self(this);
  PlayOut(view, Callback([self, view, unlock, followUp] {
    ClanPopupTweens* tweens = self.Get();
    if (!tweens) return;
    tweens->PlayIn(view, unlock);
    // Until here currentView still names the leaving view, so a switch that interrupts the
    // out-phase starts again from that same view.
    tweens->currentView = view;
    followUp.InvokeIfSet();
  }));
}

void ClanPopupTweens::PlayOut(ClanContentView towards, Callback done) {
  const ClanContentView leaving = currentView;
  const int32_t towardsBar = GetBottomHudID(towards);
  // lastBottomHudID is the bar of the view that came in last, towardsBar the one wanted now.
  // Members to Raids is 2 to 2 and leaves the bar alone; Members to Join is 2 to 1 and changes it.
  const bool barChanges = towardsBar != lastBottomHudID;
  switch_ = NewRun();
  if (Active(containerDownSide_NoClan) && barChanges)
    ElementOut(switch_, containerDownSide_NoClan.Get(), sPosContainerDownSide, kTimeOut);
  if (leaving != ClanContentView::Join && Active(containerDownSide_Clan) && barChanges)
    SetActive(containerDownSide_Clan, false);
  if (leaving == ClanContentView::Ranks || leaving == ClanContentView::Raids) {
    const bool ranks = leaving == ClanContentView::Ranks;
    if (Active(ranks ? containerRankView : containerRaidsView)) {
      const auto& rows = ranks ? containerRanksObjects : containerRaidsObjects;
      const float y = ranks ? sPosContainerCenterSide : sPosContainerRightSide;
      const float step = ranks ? kRankRowStep : kRaidRowStep;
      // All rows start together, and each takes one step less than the row before: ranking rows
      // last 0.18, 0.14, 0.10, 0.06 and 0.02 s, and the sixth comes to -0.02, so ElementOut places
      // it at once.
      for (size_t i = 0; i < rows.size(); ++i) ElementOut(switch_, rows[i].Get(), y, kTimeOut - step * i);
    }
  } else if (H<Transform>* container = ContainerOf(leaving); container && Active(*container)) {
    ElementOut(switch_, container->Get(), sPosContainerCenterSide, kTimeOut);
  }
  const ::Engine::Handle<ClanPopupTweens> self(this);
  switch_.OnComplete([self, leaving, towardsBar, done] {
    ClanPopupTweens* tweens = self.Get();
    if (!tweens) return;
    // Must come before done: it compares against lastBottomHudID, which PlayIn overwrites.
    tweens->BarsOutAtTheEnd(leaving, towardsBar);
    if (H<Transform>* container = tweens->ContainerOf(leaving)) {
      SetActive(*container, false);
      if (leaving == ClanContentView::ClanWars) tweens->ResetClanWarsParts();
    }
    done.InvokeIfSet();
  });
}

void ClanPopupTweens::BarsOutAtTheEnd(ClanContentView leaving, int32_t towardsBar) const {
  if (towardsBar == lastBottomHudID) return;
  SetActive(containerDownSide_NoClan, false);
  if (leaving != ClanContentView::Join) SetActive(containerDownSide_Clan, false);
}

void ClanPopupTweens::PlayIn(ClanContentView view, Callback done) {
  lastBottomHudID = GetBottomHudID(view);
  if (view == ClanContentView::Length) {
    done.InvokeIfSet();
    switch_ = NewRun();
    switch_.OnComplete([done] { done.InvokeIfSet(); });
    return;
  }
  switch_ = NewRun();
  // A bar that is already active is left as it is, so switching between views of one bar does not
  // replay its entrance.
  auto barIn = [&](const H<Transform>& bar) {
    if (!Active(bar))
      ElementIn(switch_, bar.Get(), ePosContainerDownSide, kEaseIn, kBarShownScale, kTimeIn);
  };
  switch (view) {
    case ClanContentView::Create:
    case ClanContentView::Ranks: barIn(HasClan() ? containerDownSide_Clan : containerDownSide_NoClan); break;
    case ClanContentView::Join: barIn(containerDownSide_NoClan); break;
    case ClanContentView::Members: barIn(containerDownSide_Clan); break;
    // Raids, Upgrades and ClanWars count as bar 2 in GetBottomHudID whatever the clan, but here
    // the bar comes in only with a clan.
    default:
      if (HasClan()) barIn(containerDownSide_Clan);
      break;
  }
  if (view == ClanContentView::Ranks || view == ClanContentView::Raids) {
    const bool ranks = view == ClanContentView::Ranks;
    SetActive(ranks ? containerRankView : containerRaidsView, true);
    const auto& rows = ranks ? containerRanksObjects : containerRaidsObjects;
    const float y = ranks ? ePosContainerCenterSide : ePosContainerRightSide;
    const float step = ranks ? kRankRowStep : kRaidRowStep;
    // The rows start together and differ in length: ranking rows take 0.24, 0.28, 0.32 s and so
    // on, so later ones settle later.
    for (size_t i = 0; i < rows.size(); ++i)
      ElementIn(switch_, rows[i].Get(), y, kEaseOut, 1, kTimeIn + step * i);
  } else if (H<Transform>* container = ContainerOf(view)) {
    ElementIn(switch_, container->Get(), ePosContainerCenterSide, kEaseOut, 1, kTimeIn);
  }
  // Appending starts the parts after the container's 0.24 s. AppendInterval(0) stands in when part
  // 0 is absent, so the joins that follow still anchor there and not beside the container.
  if (view == ClanContentView::ClanWars && !containerClanWarsObjects.empty()) {
    // The parts follow the container: part 0 appended, the rest with it.
    if (Transform* first = containerClanWarsObjects[0].Get())
      switch_.Append(Tweens::LocalMoveY(first, ePosContainerCenterSide, kTimeIn).SetEase(kEaseOut));
    else
      switch_.AppendInterval(0);
    if (containerClanWarsObjects.size() > 1)
      if (Transform* second = containerClanWarsObjects[1].Get())
        switch_.Join(Tweens::LocalMoveY(second, ePosContainerCenterSide, 0.29f).SetEase(kEaseOut));
    for (const H<Transform>& part : containerClanWarsObjects)
      if (Transform* t = part.Get()) switch_.Join(Tweens::Scale(t, 1.0f, kTimeOut).SetEase(kEaseOut));
  }
  // The done callback waits for the longest piece. With the second clan-wars part present that is
  // 0.24 + 0.29 = 0.53 s, during which the clan buttons stay locked.
  switch_.OnComplete([done] { done.InvokeIfSet(); });
}

// ---- the screen's own in and out ---------------------------------------------------------

void ClanPopupTweens::TweenScreen(EnumTweenDirection direction, Callback callback) {
  if (direction == EnumTweenDirection::In) {
    isTweening = true;
    if (UIBackgroundLight* light = UIBackgroundLight::instance()) light->BackgroundIn();
    screen_ = NewRun();
    ElementIn(screen_, buttonClose.Get(), ePosButtonClose, kEaseIn, 1, kTimeIn);
    const ::Engine::Handle<ClanPopupTweens> self(this);
    // The unlock and the callback run even when the component is gone; only the flag needs it. The
    // out-run below differs: without the component it stops before HidePopup and the callback.
    screen_.OnComplete([self, callback] {
      if (ClanPopupTweens* tweens = self.Get()) tweens->isTweening = false;
      UnlockClanButtons();
      callback.InvokeIfSet();
    });
    return;
  }
  if (direction != EnumTweenDirection::Out) return;
  hide = true;
  isTweening = true;
  if (UIBackgroundLight* light = UIBackgroundLight::instance()) light->BackgroundOut();
  screen_ = NewRun();
  ElementOut(screen_, buttonClose.Get(), sPosButtonClose, kTimeOut);
  if (SharedManager* state = SharedManager::Instance()) state->RefreshSkins();
  const ::Engine::Handle<ClanPopupTweens> self(this);
  // The flags are cleared before HidePopup, since that call starts the hiding that ends this
  // screen; the caller's callback comes last.
  screen_.OnComplete([self, callback] {
    ClanPopupTweens* tweens = self.Get();
    if (!tweens) return;
    SetActive(tweens->buttonClose, false);
    tweens->hide = false;
    tweens->isTweening = false;
    if (ClanPopupController* controller = tweens->clanPopupController.Get()) controller->HidePopup();
    callback.InvokeIfSet();
  });
}

// Parts from 2 on are set to 0 so that they grow again; 0 and 1 keep their scale, so at full size
// their tween changes nothing. The run is separate from switch_, so a switch's Kill does not stop
// it.
void ClanPopupTweens::ShowLinesInfo() {
  for (size_t i = 2; i < containerClanWarsObjects.size(); ++i)
    if (Transform* part = containerClanWarsObjects[i].Get()) part->SetLocalScale({0, 0, 0});
  lines_ = NewRun();
  for (const H<Transform>& part : containerClanWarsObjects)
    if (Transform* t = part.Get()) lines_.Join(Tweens::Scale(t, 1.0f, kTimeOut).SetEase(kEaseOut));
}

}  // namespace Quenthal
