#pragma once
// The clan screen's motion: the close button, the two bottom bars (1 the
// no-clan bar, 2 the clan bar) and the seven view containers, all moved on
// local y with a uniform scale, on unscaled time. Every element waits
// hidden from creation; the screen's own in and out move the close button
// and the hub's background light; a switch takes the leaving view out,
// then brings the new one in with the bar it belongs to, the clan buttons
// locked from its start to the end of the new view's entrance.
//
// Rules it keeps:
//   - A switch to the view that is already in does nothing; its follow-up
//     does not run.
//   - The first view comes in with no out-phase, and the follow-up runs
//     when the new view's entrance starts, not when it ends.
//   - The no-clan bar leaves with a tween, the clan bar at once, and only
//     when the new view belongs to the other bar.
// Main thread.

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"
#include "screens/clans/ClanView.h"

namespace Quenthal {

class ClanPopupController;

class ClanPopupTweens final : public ScreenTweens {
 public:
  template <class T>
  using H = ::Engine::Handle<T>;

  static constexpr float kHiddenScale = 0.7f;
  static constexpr float kBarShownScale = 0.8f;
  static constexpr float kCloseX = 43;
  // The shared in and out times and eases of the clan screens.
  static constexpr float kTimeIn = 0.24f;
  static constexpr float kTimeOut = 0.18f;

  H<ClanPopupController> clanPopupController;
  // True while the screen's out-animation plays.
  bool hide = false;
  H<::Engine::Transform> buttonClose;
  H<::Engine::Transform> containerDownSide_Clan, containerDownSide_NoClan;
  H<::Engine::Transform> containerJoinView, containerCreateView, containerMembersView, containerUpgradesView,
      containerClanWarsView;
  // Only shown and hidden: their rows move.
  H<::Engine::Transform> containerRankView, containerRaidsView;
  std::vector<H<::Engine::Transform>> containerRanksObjects, containerRaidsObjects;
  // Parts of the clan-wars view: 0 and 1 move in, every one scales in.
  std::vector<H<::Engine::Transform>> containerClanWarsObjects;

  float sPosButtonClose = 120, ePosButtonClose = -39;
  float sPosContainerRightSide = 630, ePosContainerRightSide = 0;
  float sPosContainerDownSide = -53, ePosContainerDownSide = 50;
  float sPosContainerCenterSide = 500, ePosContainerCenterSide = -5;

  // The view that is in; Length: none.
  ClanContentView currentView = ClanContentView::Length;
  // The bar of the view that came in last.
  int32_t lastBottomHudID = 1;

  // Switches to `view` (Length: none, as the screen closes).
  void TweenScreen(ClanContentView view, Callback followUp = {});
  // The screen's own in (then the clan buttons unlocked, then the callback)
  // and out (then the controller's HidePopup, then the callback).
  void TweenScreen(EnumTweenDirection direction, Callback callback = {});
  // Replays the scale-in of the clan-wars parts.
  void ShowLinesInfo();
  // The bar a view belongs to: 1 the no-clan bar, 2 the clan bar.
  static int32_t GetBottomHudID(ClanContentView view);
  // Every element hidden and at its start place.
  void Prepare();

 // The clan buttons held while the screen moves (also the close's follow-ups).
  static void LockClanButtons();
  static void UnlockClanButtons();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  using Sequence = ::Engine::Sequence;
  Sequence NewRun() const;
  void PlayOut(ClanContentView towards, Callback done);
  void PlayIn(ClanContentView view, Callback done);
  void ElementIn(Sequence& run, ::Engine::Transform* element, float y, ::Engine::Ease yEase, float scale,
                 float duration) const;
  void ElementOut(Sequence& run, ::Engine::Transform* element, float y, float duration) const;
  void BarsOutAtTheEnd(ClanContentView leaving, int32_t towardsBar) const;
  void ResetClanWarsParts() const;
  H<::Engine::Transform>* ContainerOf(ClanContentView view);
  Sequence switch_;
  Sequence screen_;
  Sequence lines_;
};

}  // namespace Quenthal
