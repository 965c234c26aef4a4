/*
 * Shows the leaderboard of one category, with toggles between the top and the player's
 * surroundings and between world and country. Setup resets the state, and the end of the entrance
 * calls RefreshRank, which empties the list and starts Load; the reply arrives in
 * GetRankingListSuccesful, and SetRank builds the rows. The refresh flag holds the toggles back
 * while a reply is due, and the hide flag keeps a late reply from filling a closing screen.
 * LateUpdate keeps the player's pinned row in step with me_clone. Closing runs from
 * InitiateHidePopup through the outward tween to HidePopup.
 */
#include "screens/modes/SurvivalRankingPopupController.h"

#include <utility>

#include "app/popups/PopupController.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/UIConstants.h"
#include "config/PM_RemoteParameters.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/Sprite.h"
#include "app/widgets/SpriteTweens.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "net/server/api/MultiplayerSettings.h"
#include "net/server/cache/PicturesCache.h"
#include "net/server/models/RankingArgs.h"
#include "screens/clans/RequestManager.h"
#include "screens/league/BoardRows.h"
#include "screens/league/PanelPartTweens.h"
#include "screens/league/RankingEntry.h"
#include "state/SharedManager.h"

namespace Quenthal {

// ---------------------------------------------------------------- motion

void SurvivalRankingPopupTweens::PrepareScreen() {
  // Both parts start from the same positions that the outward tween returns them to.
  PanelPartTweens::Hide({{buttonClose.Get(), sPosButtonClose}, {containerRanking.Get(), sPosContainerRanking}},
                        HiddenScale);
}

void SurvivalRankingPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  // Dropping the earlier sequence keeps an entrance and an exit from moving the same parts
  // together.
  run_.Kill();
  isTweening = true;
  const bool in = direction == EnumTweenDirection::In;
  const float time = in ? UIConstants::tweenTimeIn : UIConstants::tweenTimeOut;
  const ::Engine::Ease ease = in ? UIConstants::tweenEaseIn : UIConstants::tweenEaseOut;
  if (in)
    for (::Engine::Transform* part : {buttonClose.Get(), containerRanking.Get()})
      if (part) part->GetGameObject()->SetActive(true);
  run_ = ::Engine::Tweens::NewSequence();
  PanelPartTweens::MoveAndScale(run_,
                                {{buttonClose.Get(), in ? ePosButtonClose : sPosButtonClose},
                                 {containerRanking.Get(), in ? ePosContainerRanking : sPosContainerRanking}},
                                in ? 1.0f : HiddenScale, time, ease);
  if (overlay) run_.Insert(0, SpriteAlphaTween(overlay, in ? overlayAlpha : 0.0f, time).SetEase(ease));
  run_.Insert(0, PanelPartTweens::Lasting(time));
  // The sequence can outlast the screen, so its completion goes through a handle and does nothing
  // once the tweens are gone.
  const ::Engine::Handle<SurvivalRankingPopupTweens> self(this);
  run_.SetUpdate(true).SetTarget(this).OnComplete([self, in, callback] {
    auto* tweens = self.Get();
    if (!tweens) return;
    tweens->isTweening = false;
    // On the way out nothing is hidden here: the callback given by InitiateHidePopup does that.
    if (!in) {
      callback.InvokeIfSet();
      return;
    }
    // The first load waits for the entrance to end, so no rows are built while the panel is still
    // moving.
    if (auto* screen = tweens->GetComponent<SurvivalRankingPopupController>()) screen->RefreshRank();
    // The touch input and the back-key level its opener took come back here.
    tweens->ReleaseEntranceLocksAndInput();
    callback.InvokeIfSet();
    // Once the board has been entered, the saved first-entry flag reads false.
    VARNSaveLoadManager::Instance().SetBoolFromCore(FirstEntryPvpKey, false);
  });
}

void SurvivalRankingPopupTweens::SeqOutButtonCloseFinished() {
  if (auto* t = buttonClose.Get()) t->GetGameObject()->SetActive(false);
}

void SurvivalRankingPopupTweens::SeqOutContainerLeagueInformationsFinished() {
  if (auto* t = containerRanking.Get()) t->GetGameObject()->SetActive(false);
}

// ---------------------------------------------------------------- life

void SurvivalRankingPopupController::Awake() {
  // A newer screen takes over the instance from an older one that may still be alive.
  instance_ = ::Engine::Handle<SurvivalRankingPopupController>(this);
  if (!popupController) popupController = GetComponent<PopupController>();
  // Board avatars are small; the shared cache holds a screenful of them.
  OPLUX::MultiplayerSettings::facebookPictureResolution = PictureResolution;
  OPLUX::PicturesCache::SetMaxBufferSize(PicturesBuffer);
}

void SurvivalRankingPopupController::OnDestroy() {
  // Cleared only if it still names this screen; an older screen destroyed late must not wipe out
  // its successor.
  if (instance_.Get() == this) instance_ = {};
  yourRankTween_.Kill();
  // Covers a screen destroyed in the middle of closing, before HidePopup could give the lock back.
  closeLock_.Release();
}

void SurvivalRankingPopupController::Bind(bool bind) {
  using Method = void (SurvivalRankingPopupController::*)();
  // InitiateHidePopup also has a form that takes a callback, so the cast is needed to choose the
  // one without arguments for the click.
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, Method> buttons[] = {
      {&buttonClose, static_cast<Method>(&SurvivalRankingPopupController::InitiateHidePopup)},
      {&topRankButton, &SurvivalRankingPopupController::TopRankButton},
      {&globalRankButton, &SurvivalRankingPopupController::GlobalRankButton}};
  ::Engine::BindClicks(this, buttons, bind);
}

void SurvivalRankingPopupController::OnEnable() { Bind(true); }
void SurvivalRankingPopupController::OnDisable() { Bind(false); }

void SurvivalRankingPopupController::Setup(const std::string& givenCategory) {
  // A closing sets this flag, and SetRank ignores replies while it is set, so it has to be cleared
  // before the screen is used again.
  hide = false;
  if (PopupController* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Action::Bind(this, &SurvivalRankingPopupController::SetupBack);
  category = givenCategory;
  if (auto* tweens = tweensController.Get()) tweens->PrepareScreen();
  HideYourRank();
  if (auto* icon = loading.Get()) icon->SetActive(true);
  // This sets the toggles without asking for data; the request follows when the entrance has
  // finished.
  SetDefaultButtons();
}

void SurvivalRankingPopupController::SetupBack() {
  PopupController::AddBackActionOf(
      popupController.Get(), Action::Bind(this, static_cast<void (SurvivalRankingPopupController::*)()>(
                                                    &SurvivalRankingPopupController::InitiateHidePopup)));
}

// The board opens on the player's surroundings in the world ranking.
void SurvivalRankingPopupController::SetDefaultButtons() {
  topRanking = false;
  worldRank = true;
  ShowToggleLooks();
}

// The two pairs are indexed in opposite senses: the first global look means world is on, while the
// first top look means that top is off.
void SurvivalRankingPopupController::ShowToggleLooks() {
  ::Engine::SetActive(globalRankButtonStates[0], worldRank);
  ::Engine::SetActive(globalRankButtonStates[1], !worldRank);
  ::Engine::SetActive(topRankButtonStates[0], !topRanking);
  ::Engine::SetActive(topRankButtonStates[1], topRanking);
}

// Empties the screen before asking again, so rows of the former choice are never shown under the
// new toggles. It does not check the refresh flag itself, which lets a resume restart a load that
// is already due.
void SurvivalRankingPopupController::RefreshRank() {
  if (auto* icon = loading.Get()) icon->SetActive(true);
  HideYourRank();
  if (auto* row = me.Get()) row->GetGameObject()->SetActive(false);
  ClearEntries();
  // Stays set until the reply arrives; both toggle buttons do nothing in the meantime.
  refresh = true;
  // A load still in its opening wait is stopped before it sends anything. One that has already
  // sent its request can still be answered, which SetRank allows for.
  StopRoutine(load_);
  load_ = StartRoutine(Load());
}

::Engine::Routine SurvivalRankingPopupController::Load() {
  // Counted in real time, so a paused or slowed game clock does not delay the request.
  co_await ::Engine::WaitForSecondsRealtime{LoadWaitSeconds};
  const auto [amountText, fromText] =
      BoardRows::RequestWindow(topRanking, PMBindings::PM_RemoteParameters::LEADERBOARDS_RECORDS());
  ::Orvandel::Log::Info("Leaderboard: " + category + (topRanking ? " top" : " around the player") +
                        (worldRank ? ", world" : ", country"));
  // The toggle says world and the request asks for the country restriction, hence the negation.
  RequestManager::GetRankingsEntries(
      category,
      ::Engine::Delegate<void(const OPLUX::GetRankingsArgs&)>::Bind(
          this, &SurvivalRankingPopupController::GetRankingListSuccesful),
      amountText, fromText, !worldRank, true);
}

void SurvivalRankingPopupController::GetRankingListSuccesful(const OPLUX::GetRankingsArgs& args) {
  // Cleared before the reply is looked at, so the toggles work again even after an empty one.
  refresh = false;
  if (args.rankings.empty()) {
    ::Orvandel::Log::Error("No data.");
    return;
  }
  rankings = args.rankings;
  userRanking = args.userRanking;
  amount = args.fightersAmount;
  SetRank();
}

void SurvivalRankingPopupController::SetRank() {
  // The reply may arrive while the screen is on its way out; no rows are built then.
  if (hide) return;
  if (rankings.empty()) {
    ::Orvandel::Log::Error("No data.");
    return;
  }
  // A reply of a request asked for again (a resume while it was due) comes
  // on top of the one before: its rows replace that one's.
  ClearEntries();
  const bool isEvent = category == EventCategory;
  ::Engine::Transform* last = nullptr;
  for (size_t i = 0; i < rankings.size(); ++i) {
    const OPLUX::Ranking& row = rankings[i];
    ::Engine::GameObject* item =
        playerPrefab.empty() ? nullptr : ::Engine::Templates::Instantiate(playerPrefab, playersContainer.Get());
    // A row that could not be made leaves its place empty, because the positions below count by
    // index and not by the rows made.
    if (!item) continue;
    ::Engine::Transform* t = item->GetTransform();
    // These handles are what InitiateHidePopup later passes on for closing.
    rows.emplace_back(t);
    last = t;
    t->SetLocalScale({1, 1, 1});
    // The first row sits at RowTop and each further one RowStep lower, so the row at index 3 is
    // three steps below the top.
    t->SetLocalPosition({0, -RowStep * static_cast<float>(i) + RowTop, 0});
    if (auto* entry = item->GetComponentInChildren<RankingEntry>(true))
      entry->Setup(row, row.rank, topRanking, amount, isEvent);
    // The player's own row is remembered as the one to follow, and the pinned copy is filled with
    // the same data.
    if (row.isUser) {
      me_clone = ::Engine::Handle<::Engine::Transform>(t);
      if (auto* pinned = me.Get()) {
        pinned->GetGameObject()->SetActive(true);
        pinned->Setup(row, row.rank, topRanking, amount, isEvent);
      }
    }
  }
  if (userRanking) {
    // A reveal still waiting from an earlier reply would show an old rank, so it is stopped first.
    StopRoutine(yourRank_);
    yourRank_ = StartRoutine(ShowYourRank(userRanking->rankText()));
    // The player beyond the list: pinned through its last row.
    if (!me_clone) {
      // If no row was made, last is null and me_clone stays empty.
      me_clone = ::Engine::Handle<::Engine::Transform>(last);
      if (auto* pinned = me.Get()) {
        pinned->GetGameObject()->SetActive(true);
        pinned->Setup(*userRanking, userRanking->rank, topRanking, amount, isEvent);
      }
    }
  }
  if (auto* area = playersScrollableArea.Get()) {
    // The rows have changed, so the length is measured anew, and the scroll value then goes back
    // to zero for the new list.
    area->SetContentLength(area->MeasureContentLength() - ViewLength);
    area->SetValue(0);
  }
  if (auto* icon = loading.Get(); icon && icon->ActiveSelf()) icon->SetActive(false);
}

::Engine::Routine SurvivalRankingPopupController::ShowYourRank(std::string rankText) {
  // Two frames on, when the rows' layout has settled.
  co_await ::Engine::WaitForEndOfFrame{};
  co_await ::Engine::WaitForEndOfFrame{};
  // The tween is kept in a member so that HideYourRank and OnDestroy can stop it.
  BoardRows::RevealYourRank(yourRank.Get(), rankText, yourRankTween_, this);
}

void SurvivalRankingPopupController::HideYourRank() {
  // A rank line still waiting for its frames belongs to the list just cleared.
  StopRoutine(yourRank_);
  BoardRows::HideYourRank(yourRank.Get(), yourRankTween_);
}

void SurvivalRankingPopupController::ClearEntries() {
  // Walks over a copy of the children, since destroying them may change the container's own list.
  if (::Engine::Transform* container = playersContainer.Get())
    for (::Engine::Transform* child : std::vector<::Engine::Transform*>(container->Children()))
      ::Engine::Object::Destroy(child->GetGameObject());
  rows.clear();
  // It points at one of the rows just destroyed, and SetRank tests it to learn whether the new
  // list contains the player.
  me_clone = {};
}

void SurvivalRankingPopupController::PinMe() {
  BoardRows::Pin(me_clone.Get(), me.Get(), PinnedLowest, RowTop);
}

// Pinning runs late in the frame, after ordinary updates have had their chance to move the list.
void SurvivalRankingPopupController::LateUpdate() { PinMe(); }

// The ranking may have changed while the app was in the background, so a resume loads it again
// with the toggles as they are.
void SurvivalRankingPopupController::OnApplicationPause(bool paused) {
  if (!paused) RefreshRank();
}

// ---------------------------------------------------------------- toggles

void SurvivalRankingPopupController::GlobalRankButton() {
  if (refresh) return;
  worldRank = !worldRank;
  // The button looks change at once, without waiting for the reply.
  ShowToggleLooks();
  RefreshRank();
}

void SurvivalRankingPopupController::TopRankButton() {
  if (refresh) return;
  topRanking = !topRanking;
  ShowToggleLooks();
  RefreshRank();
}

// ---------------------------------------------------------------- closing

void SurvivalRankingPopupController::InitiateHidePopup(Action callback) {
  // A refused start returns without running the callback; hide and closeLock_ are handed over to
  // be set as part of the start.
  if (!BoardRows::BeginClosing("Leaderboard", "popup SurvivalRanking: closing", rows, FarFromView, hide, closeLock_))
    return;
  if (auto* tweens = tweensController.Get()) {
    const ::Engine::Handle<SurvivalRankingPopupController> self(this);
    tweens->TweenPopup(ScreenTweens::EnumTweenDirection::Out, Action([self, callback] {
                         // The callback runs after the hide, and also when the screen itself is
                         // already gone by then.
                         if (auto* screen = self.Get()) screen->HidePopup();
                         callback.InvokeIfSet();
                       }));
  } else {
    // Without a tween controller the same two steps follow directly, in the same order.
    HidePopup();
    callback.InvokeIfSet();
  }
}

void SurvivalRankingPopupController::HidePopup() {
  if (PopupController* popup = popupController.Get()) popup->Hide({}, true, ::Engine::Ease::InBack, HideSeconds, false);
  // Released last, so the back key stays held until the popup has been told to hide.
  closeLock_.Release();
}

}  // namespace Quenthal
