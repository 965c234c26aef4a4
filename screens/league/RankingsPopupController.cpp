/*
 * Shows one leaderboard at a time and slides its popup in and out. The choice buttons change a few
 * fields that together name a board, then RefreshRank empties the list, and after a short wait
 * RequestStep either redraws the rows still in memory or asks the server. A reply goes through
 * GetRankingListSuccesful, which saves places for the arrows before SetRank draws the rows. From
 * RefreshRank until the reply or the redraw, the refresh flag shuts out further choices. Closing
 * runs the other way: InitiateHidePopup starts the outward tween, whose end calls HidePopup.
 */
#include "screens/league/RankingsPopupController.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "app/popups/PopupController.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "config/PM_RemoteParameters.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/text/DateTime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "net/server/api/MultiplayerSettings.h"
#include "net/server/cache/PicturesCache.h"
#include "net/server/models/RankingArgs.h"
#include "screens/clans/RequestManager.h"
#include "screens/league/BoardRows.h"
#include "screens/league/PanelPartTweens.h"
#include "screens/league/PositionSnapshot.h"
#include "screens/league/RankingEntry.h"
#include "screens/league/UICharactersSelector_Rankings.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

int64_t UnixNow() { return ::Engine::DateTime::UtcNow().ToUnixSeconds(); }

// A stored moment in Unix seconds; a missing or unreadable one reads as 0,
// so a board never loaded counts as long ago.
int64_t StoredMoment(const std::string& key) {
  const std::string text = Save().GetString(key, "");
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be one number: "1700000000" reads as that moment, while "170x" stops
  // short of the end and a number too large for 64 bits sets error, so both give 0.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

}  // namespace

// ---------------------------------------------------------------- motion

void RankingsPopupTweens::OnDestroy() { run_.Kill(); }

// Puts the parts where the entrance starts. InPopup names only end values, so this has to come
// before it, or the parts would already stand in place and nothing would be seen to move.
void RankingsPopupTweens::PrepareScreen() {
  PanelPartTweens::Hide({{buttonClose.Get(), sPosButtonClose}, {containerRankingsView.Get(), sPosContainerRankingsView}},
                        HiddenScale);
  if (auto* dim = overlay.Get()) dim->SetAlpha(0);
}

// The tween may finish after this object is gone, so both endings go through a handle rather than
// this. They differ then: the entrance drops the caller's callback, while the exit still invokes
// it, so a caller waiting for the close isn't left hanging.
void RankingsPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  const ::Engine::Handle<RankingsPopupTweens> self(this);
  isTweening = true;
  if (direction == EnumTweenDirection::In) {
    InPopup(Callback([self, callback] {
      auto* t = self.Get();
      if (!t) return;
      // Cleared before FinishSetup and the callback, so that code run from either already sees the
      // entrance as over.
      t->isTweening = false;
      t->ReleaseEntranceLocks();
      if (auto* screen = t->GetComponent<RankingsPopupController>()) screen->FinishSetup();
      callback.InvokeIfSet();
    }));
    return;
  }
  if (SharedManager* shared = SharedManager::Instance()) shared->RefreshCharacters();
  OutPopup(Callback([self, callback] {
    if (auto* t = self.Get()) {
      t->isTweening = false;
      if (auto* screen = t->GetComponent<RankingsPopupController>()) screen->HidePopup();
    }
    callback.InvokeIfSet();
  }));
}

void RankingsPopupTweens::InPopup(Callback callback) {
  // Entrance and exit share run_. Killing the old sequence first keeps two of them from pulling
  // the same parts towards different places when one starts during the other.
  run_.Kill();
  const float time = UIConstants::tweenTimeIn;
  run_ = ::Engine::Tweens::NewSequence();
  for (::Engine::Transform* part : {buttonClose.Get(), containerRankingsView.Get()})
    if (part) part->GetGameObject()->SetActive(true);
  PanelPartTweens::MoveAndScale(
      run_, {{buttonClose.Get(), ePosButtonClose}, {containerRankingsView.Get(), ePosContainerRankingsView}}, 1.0f, time,
      UIConstants::tweenEaseIn);
  if (overlay) run_.Insert(0, SpriteAlphaTween(overlay, overlayAlpha, time));
  // The tweens above depend on handles that may be empty; this entry does not, so the sequence
  // still has something in it when the template lacks a part.
  run_.Insert(0, PanelPartTweens::Lasting(time));
  run_.SetUpdate(true).SetTarget(this).OnComplete([callback] { callback.InvokeIfSet(); });
}

void RankingsPopupTweens::OutPopup(Callback callback) {
  run_.Kill();
  const float time = UIConstants::tweenTimeOut;
  run_ = ::Engine::Tweens::NewSequence();
  PanelPartTweens::MoveAndScale(
      run_, {{buttonClose.Get(), sPosButtonClose}, {containerRankingsView.Get(), sPosContainerRankingsView}},
      HiddenScale, time, UIConstants::tweenEaseOut);
  if (overlay) run_.Insert(0, SpriteAlphaTween(overlay, 0, time));
  run_.Insert(0, PanelPartTweens::Lasting(time));
  run_.SetUpdate(true).SetTarget(this).OnComplete([callback] { callback.InvokeIfSet(); });
}

// ---------------------------------------------------------------- life

void RankingsPopupController::ButtonStates::Show(bool first) const {
  if (auto* a = chosen.Get()) a->SetActive(first);
  if (auto* b = notChosen.Get()) b->SetActive(!first);
}

void RankingsPopupController::Awake() {
  instance_ = ::Engine::Handle<RankingsPopupController>(this);
  // A handle set by the template wins; the lookup on this object is just the fallback.
  if (!popupController) popupController = GetComponent<PopupController>();
  // Board avatars are small; the shared cache holds a screenful of them.
  OPLUX::MultiplayerSettings::facebookPictureResolution = PictureResolution;
  OPLUX::PicturesCache::SetMaxBufferSize(PicturesBuffer);
  category = categoryTrophiesName;
}

void RankingsPopupController::OnDestroy() {
  // Cleared only while it still points here: if another popup has woken since and registered
  // itself, the old one's end must not wipe that entry.
  if (instance_.Get() == this) instance_ = {};
  yourRankTween_.Kill();
  // Covers a popup destroyed before HidePopup could release the lock.
  if (closeLock_.IsHeld()) closeLock_.Release();
}

void RankingsPopupController::Bind(bool bind) {
  using Method = void (RankingsPopupController::*)();
  // One table serves binding and unbinding, so a button added here gets both. InitiateHidePopup
  // has an overload taking a callback, hence the cast that picks the one without arguments.
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, Method> buttons[] = {
      {&buttonClose, static_cast<Method>(&RankingsPopupController::InitiateHidePopup)},
      {&globalRankButton, &RankingsPopupController::OnGlobalRank},
      {&localRankButton, &RankingsPopupController::OnLocalRank},
      {&totalTrophiesRankButton, &RankingsPopupController::OnTotalTrophies},
      {&heroesTrophiesRankButton, &RankingsPopupController::OnHeroesTrophies},
      {&totalPowerRankButton, &RankingsPopupController::OnTotalPower},
      {&heroesPowerRankButton, &RankingsPopupController::OnHeroesPower},
      {&topRankButton, &RankingsPopupController::OnTopRank}};
  ::Engine::BindClicks(this, buttons, bind);
}

void RankingsPopupController::OnEnable() { Bind(true); }
void RankingsPopupController::OnDisable() { Bind(false); }

// Names a board in the saved keys and in lastSufix. The global summary board gives "TrueT" plus
// the category; the local board of class 2 gives "False2" plus the category. topRanking is not
// part of it, so RequestStep compares that separately. Changing this format orphans the moments
// and places already saved.
std::string RankingsPopupController::sufix() const {
  return std::string(globalRank ? "True" : "False") + (summaryRank ? "T" : std::to_string(SelectedClass())) + category;
}

// Without a selector, or with Count standing for no choice, the result is 0, the same number as
// the first class value. It is therefore always usable in a key or a request.
int32_t RankingsPopupController::SelectedClass() const {
  const UICharactersSelector_Rankings* selector = charactersSelectorRankings.Get();
  if (!selector || selector->selectedClass == EnumClass::Count) return 0;
  return static_cast<int32_t>(selector->selectedClass);
}

void RankingsPopupController::Setup() {
  // The template sets the buttons after the first enable; binding again is harmless.
  Bind(true);
  // SetRank draws nothing while this is set, so a popup opened again after closing has to clear
  // it.
  hide = false;
  if (auto* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Action::Bind(this, &RankingsPopupController::SetupBack);
  HideYourRank();
  if (auto* icon = loading.Get()) icon->SetActive(true);
  if (auto* selector = charactersSelectorRankings.Get()) selector->Init(category == categoryTrophiesName);
  SetDefaultButtons();
  if (auto* label = topLabel.Get())
    label->SetText("ID_RANKINGS_TOP_PARAM", std::to_string(PMBindings::PM_RemoteParameters::LEADERBOARDS_RECORDS()));
  ::Orvandel::Log::Info("Rankings: opened");
}

void RankingsPopupController::SetupBack() {
  PopupController::AddBackActionOf(
      popupController.Get(),
      Action::Bind(this, static_cast<void (RankingsPopupController::*)()>(&RankingsPopupController::InitiateHidePopup)));
}

// The fields are set before ShowChoiceLooks and the selector calls, since those read them.
void RankingsPopupController::SetDefaultButtons() {
  globalRank = true;
  summaryRank = true;
  category = categoryTrophiesName;
  topRanking = false;
  ShowChoiceLooks();
  if (auto* selector = charactersSelectorRankings.Get()) {
    selector->HideButtons(true);
    selector->SetTotalPointsLabel(true, category, true);
  }
}

// Derives the looks from the fields, so callers change the fields first. Exactly one of the four
// measure buttons looks chosen: with summaryRank off and a category other than trophies, that is
// heroesPower.
void RankingsPopupController::ShowChoiceLooks() {
  const bool trophies = category == categoryTrophiesName;
  globalRankButtonStates.Show(globalRank);
  localRankButtonStates.Show(!globalRank);
  totalTrophiesRankButtonStates.Show(summaryRank && trophies);
  heroesTrophiesRankButtonStates.Show(!summaryRank && trophies);
  totalPowerRankButtonStates.Show(summaryRank && !trophies);
  heroesPowerRankButtonStates.Show(!summaryRank && !trophies);
  // A single toggle rather than one of a pair: its chosen look shows while topRanking is off.
  topRankButtonStates.Show(!topRanking);
}

void RankingsPopupController::RefreshRank() {
  if (auto* icon = loading.Get()) icon->SetActive(true);
  HideYourRank();
  if (auto* row = me.Get()) row->GetGameObject()->SetActive(false);
  ClearEntries();
  refresh = true;
  // A call during the wait, such as a resume from pause, replaces the waiting load, so that a
  // burst of calls ends in one request.
  StopRoutine(load_);
  load_ = StartRoutine(Load());
}

::Engine::Routine RankingsPopupController::Load() {
  co_await ::Engine::WaitForSecondsRealtime{LoadWaitSeconds};
  RequestStep();
}

void RankingsPopupController::RequestStep() {
  const std::string board = sufix();
  ::Orvandel::Log::Info("Rankings: board " + board + (topRanking ? " from the top" : " around the player"));
  // Rows are kept in memory for the last board alone, so a fresh stored moment isn't enough: the
  // board and topRanking must match too. Moments are whole seconds, and the + 1 lets an age of
  // exactly CacheSeconds still count as fresh.
  if (lastSufix == board && lastTopRanking == topRanking &&
      UnixNow() - StoredMoment(LastUpdateKey + board) < CacheSeconds + 1) {
    refresh = false;
    SetRank();
    return;
  }
  lastSufix = board;
  lastTopRanking = topRanking;
  const int32_t size = PMBindings::PM_RemoteParameters::LEADERBOARDS_RECORDS();
  const auto [amount, from] = BoardRows::RequestWindow(topRanking, size);
  // A summary board is asked for by its category alone, a class board with the class number added,
  // such as the category followed by ":2".
  const std::string asked = summaryRank ? category : category + ":" + std::to_string(SelectedClass());
  RequestManager::GetRankingsEntries(
      asked, ::Engine::Delegate<void(const OPLUX::GetRankingsArgs&)>::Bind(this, &RankingsPopupController::GetRankingListSuccesful),
      amount, from, !globalRank, false);
}

void RankingsPopupController::GetRankingListSuccesful(const OPLUX::GetRankingsArgs& args) {
  // Cleared before the empty check, so that a reply without rows still lets the player choose
  // another board.
  refresh = false;
  if (args.rankings.empty()) {
    ::Orvandel::Log::Error("No data.");
    return;
  }
  rankings = args.rankings;
  userRanking = args.userRanking;
  // Has to come before SetRank, which reads the saved places back for the arrows.
  SaveLastRank(args);
  Save().SetString(LastUpdateKey + sufix(), std::to_string(UnixNow()));
  SetRank();
}

// Keeps two generations of places per board, for top lists only. Once the last rotation is older
// than CacheSeconds, the current places become the last ones and this reply becomes the current.
// Replies in between change neither, so the arrows keep comparing against the same older list.
void RankingsPopupController::SaveLastRank(const OPLUX::GetRankingsArgs& args) {
  if (!topRanking) return;
  const std::string board = sufix();
  const int64_t now = UnixNow();
  if (now - StoredMoment(LastRotationKey + board) < CacheSeconds + 1) return;
  Save().SetString(LastRotationKey + board, std::to_string(now));
  // Must run before the current places are overwritten below, or both generations would hold this
  // reply and no arrow would show a move.
  Save().SetString(LastPositionsKey + board, Save().GetString(CurrentPositionsKey + board, ""));
  std::string snapshot;
  if (args.userRanking) snapshot += args.userRanking->id + ";" + std::to_string(args.userRanking->rank) + ";";
  for (const OPLUX::Ranking& row : args.rankings) {
    // The player's place was already written first from userRanking; skipping the row keeps the id
    // from appearing twice. A player "a" at 3 and a row "b" at 1 give "a;3;b;1;".
    if (args.userRanking && row.isUser) continue;
    snapshot += row.id + ";" + std::to_string(row.rank) + ";";
  }
  Save().SetString(CurrentPositionsKey + board, snapshot);
}

void RankingsPopupController::LoadLastRank() {
  lastPositionsInLeague.clear();
  if (!topRanking) return;
  const std::string board = sufix();
  std::string text = Save().GetString(LastPositionsKey + board, "");
  // After a board's first rotation the last places are empty. The current ones, just saved from
  // this reply, stand in, so the rows compare equal to themselves.
  if (text.empty()) text = Save().GetString(CurrentPositionsKey + board, "");
  lastPositionsInLeague = PositionSnapshot::Read(text);
}

void RankingsPopupController::SetRank() {
  // A reply can land after closing has begun; it must not build rows on a popup that is leaving.
  if (hide) return;
  if (rankings.empty()) {
    ::Orvandel::Log::Error("No data.");
    return;
  }
  // A reply of a request asked for again (a resume while it was due) comes
  // on top of the one before: its rows replace that one's.
  ClearEntries();
  LoadLastRank();
  const auto previousOf = [this](const OPLUX::Ranking& row) {
    const auto found = lastPositionsInLeague.find(row.id);
    // A player absent from the older list is given the present place as the previous one, so
    // newcomers count as not having moved.
    return found == lastPositionsInLeague.end() ? row.rank : found->second;
  };
  bool listed = false;
  ::Engine::Transform* last = nullptr;
  for (size_t i = 0; i < rankings.size(); ++i) {
    const OPLUX::Ranking& row = rankings[i];
    ::Engine::GameObject* item = nullptr;
    // Spare rows are taken from the back. A handle whose row no longer exists yields null and is
    // dropped, and the search goes on until a live row is found or none is left.
    while (!item && !spareRows_.empty()) {
      if (::Engine::Transform* spare = spareRows_.back().Get()) item = spare->GetGameObject();
      spareRows_.pop_back();
    }
    if (item)
      item->SetActive(true);
    else if (!playerPrefab.empty())
      item = ::Engine::Templates::Instantiate(playerPrefab, playersContainer.Get());
    if (!item) continue;
    ::Engine::Transform* t = item->GetTransform();
    rows.emplace_back(t);
    last = t;
    t->SetLocalScale({1, 1, 1});
    // Places follow the index in the reply, not the number of rows built: index 0 sits at RowTop
    // and index 2 two RowSteps lower. A row that couldn't be built leaves a gap instead of
    // shifting the rest.
    t->SetLocalPosition({0, -RowStep * static_cast<float>(i) + RowTop, 0});
    if (auto* entry = item->GetComponentInChildren<RankingEntry>(true)) entry->Setup(row, previousOf(row), topRanking, -1, false);
    if (row.isUser) {
      listed = true;
      // The list's own row for the player, which PinMe hands to Pin each frame along with the
      // separate pinned row.
      me_clone = ::Engine::Handle<::Engine::Transform>(t);
      if (auto* pinned = me.Get()) {
        pinned->GetGameObject()->SetActive(true);
        pinned->Setup(row, previousOf(row), topRanking, -1, false);
      }
    }
  }
  if (auto* area = playersScrollableArea.Get()) {
    area->SetContentLength(area->MeasureContentLength() - 365);
    area->SetValue(0);
  }
  if (userRanking) {
    StopRoutine(yourRank_);
    yourRank_ = StartRoutine(ShowYourRank(userRanking->rankText()));
    // The player beyond the list: pinned at its bottom edge.
    if (!listed) {
      // With no row of the player's own, the last one built serves as the anchor for pinning.
      me_clone = ::Engine::Handle<::Engine::Transform>(last);
      if (auto* pinned = me.Get()) {
        pinned->GetGameObject()->SetActive(true);
        pinned->Setup(*userRanking, previousOf(*userRanking), topRanking, -1, false);
      }
    }
  }
  if (auto* icon = loading.Get(); icon && icon->ActiveSelf()) icon->SetActive(false);
}

::Engine::Routine RankingsPopupController::ShowYourRank(std::string rankText) {
  // Two frames on, when the rows' layout has settled.
  co_await ::Engine::WaitForEndOfFrame{};
  co_await ::Engine::WaitForEndOfFrame{};
  // The text was taken by value, so it outlives both waits even if userRanking is replaced
  // meanwhile.
  yourRankText = std::move(rankText);
  BoardRows::RevealYourRank(yourRank.Get(), yourRankText, yourRankTween_, this);
}

void RankingsPopupController::HideYourRank() {
  // A rank line still waiting for its frames belongs to the list just cleared.
  StopRoutine(yourRank_);
  yourRankText.clear();
  BoardRows::HideYourRank(yourRank.Get(), yourRankTween_);
}

void RankingsPopupController::ClearEntries() {
  // Every choice reloads a board of the same size: its rows are kept hidden
  // for the next one rather than built again.
  for (const auto& handle : rows)
    if (::Engine::Transform* t = handle.Get()) {
      // Emptying rows afterwards makes a second call harmless: SetRank calls this again after
      // RefreshRank has, and no row lands among the spares twice.
      t->GetGameObject()->SetActive(false);
      spareRows_.push_back(handle);
    }
  rows.clear();
  // The row may next be filled for somebody else, so it must no longer count as the player's.
  me_clone = {};
}

void RankingsPopupController::PinMe() { BoardRows::Pin(me_clone.Get(), me.Get(), PinnedLowest, RowTop); }

void RankingsPopupController::BandRows() {
  // A row whose middle has left the board's window is not drawn.
  BoardRows::ShowInWindow(playersScrollableArea.Get(), rows, PinnedLowest - RowStep / 4, RowTop + RowStep / 4);
}

void RankingsPopupController::LateUpdate() {
  PinMe();
  BandRows();
}

void RankingsPopupController::OnApplicationPause(bool paused) {
  // Coming back reloads the board, though RequestStep reuses the rows in memory while they are
  // fresh enough.
  if (!paused) RefreshRank();
}

// ---------------------------------------------------------------- choices

void RankingsPopupController::OnGlobalRank() {
  // Choices are ignored during a load, and so is the one already active, which would only reload
  // the same board.
  if (refresh || globalRank) return;
  globalRank = true;
  ShowChoiceLooks();
  RefreshRank();
}

void RankingsPopupController::OnLocalRank() {
  if (refresh || !globalRank) return;
  globalRank = false;
  ShowChoiceLooks();
  RefreshRank();
}

// Shared by the four measure buttons. The steps before the fields change still need the old
// category and kind to take the right parts away; the steps after them show the new ones. From
// total trophies to total power, the trophies label goes first and the power label then appears.
void RankingsPopupController::ChooseMeasure(bool summary, const char* measure) {
  if (refresh || (summaryRank == summary && category == measure)) return;
  UICharactersSelector_Rankings* selector = charactersSelectorRankings.Get();
  const bool trophies = std::string(measure) == categoryTrophiesName;
  // Switching the measure within one kind: the old values go at once.
  if (selector && summary && summaryRank) selector->SetTotalPointsLabel(false, category, true);
  if (selector && !summary && !summaryRank) selector->HideButtons(true);
  summaryRank = summary;
  category = measure;
  if (selector) {
    if (summary) {
      selector->HideButtons(false);
      selector->SetTotalPointsLabel(true, category, false);
    } else {
      selector->ShowButtons(trophies);
      selector->SetTotalPointsLabel(false, category, false);
    }
  }
  ShowChoiceLooks();
  RefreshRank();
}

void RankingsPopupController::OnTotalTrophies() { ChooseMeasure(true, categoryTrophiesName); }
void RankingsPopupController::OnHeroesTrophies() { ChooseMeasure(false, categoryTrophiesName); }
void RankingsPopupController::OnTotalPower() { ChooseMeasure(true, categoryPowerName); }
void RankingsPopupController::OnHeroesPower() { ChooseMeasure(false, categoryPowerName); }

void RankingsPopupController::OnTopRank() {
  // As a toggle it has no choice that is already active, so a running load is the sole reason to
  // ignore it.
  if (refresh) return;
  topRanking = !topRanking;
  ShowChoiceLooks();
  RefreshRank();
}

// ---------------------------------------------------------------- closing

void RankingsPopupController::InitiateHidePopup(Action callback) {
  // A false result means no closing is to start, and the callback is then not invoked.
  if (!BoardRows::BeginClosing("Rankings", "popup Rankings: closing", rows, FarFromView, hide, closeLock_)) return;
  if (auto* tweens = tweensController.Get())
    tweens->TweenPopup(ScreenTweens::EnumTweenDirection::Out, std::move(callback));
  else {
    // Without a tweens controller nobody would call HidePopup at the end of a motion, so it
    // happens here at once, in the same order as after the exit tween: hide, then callback.
    HidePopup();
    callback.InvokeIfSet();
  }
}

void RankingsPopupController::HidePopup() {
  if (PopupController* popup = popupController.Get()) popup->Hide({}, true, ::Engine::Ease::InBack, HideSeconds, false);
  // Gives back the lock that InitiateHidePopup handed to BeginClosing.
  closeLock_.Release();
}

// The class is part of the board's name only while summaryRank is off; on a summary board this
// leads back to the same board.
void RankingsPopupController::OnClassChosen() {
  if (refresh) return;
  RefreshRank();
}

}  // namespace Quenthal
