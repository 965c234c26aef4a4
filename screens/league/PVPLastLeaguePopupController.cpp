/*
 * Shows the final standings of the league the player has just left, then passes the outcome to the
 * league-result popup. Setup resets the state of one showing, UpdateRank queues the request, and
 * its two reply handlers either fill the list or bring up the no-data panel. After that LateUpdate
 * keeps the player's pinned row and the drawn part of the list in step with scrolling. Closing
 * runs from InitiateHidePopup through the out-tween and OutFinished to HidePopup, which reads the
 * position, group size and score that the reply left behind. Replies that come once `hide` is set
 * are ignored.
 */
#include "screens/league/PVPLastLeaguePopupController.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <string>

#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/LeagueConfig.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/text/DateTime.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/PlayerProfile.h"
#include "net/server/api/MultiplayerSettings.h"
#include "net/server/cache/PicturesCache.h"
#include "net/server/models/RankingArgs.h"
#include "screens/hub/MainMenuController.h"
#include "screens/league/BoardRows.h"
#include "screens/league/PositionSnapshot.h"
#include "screens/league/RankingEntry.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Screen = PVPMainViewPopupController;
using Action = ::Engine::Delegate<void()>;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// The tier counts from 0: it indexes the configured leagues directly, and the profile's league is
// the fallback for a missing save entry.
int32_t LastTier() { return Save().GetInt(Screen::LastTierKey, OPLUX::PlayerProfile::league()); }

// Null when there is no configuration or the id is out of range, so callers check the result
// before using it.
const OPLUX::LeagueConfig::League* LeagueOf(int32_t id) {
  const auto config = OPLUX::LeagueCalculator::Config();
  if (!config || id < 0 || id >= static_cast<int32_t>(config->leagues.size())) return nullptr;
  // The configuration is kept for the run, so its leagues outlive the call.
  return &config->leagues[static_cast<size_t>(id)];
}

}  // namespace

void PVPLastLeaguePopupController::Awake() {
  instance_ = ::Engine::Handle<PVPLastLeaguePopupController>(this);
  if (!popupController) popupController = GetComponent<PopupController>();
  // Standings avatars are small; the shared cache holds a screenful of them.
  OPLUX::MultiplayerSettings::facebookPictureResolution = 64;
  OPLUX::PicturesCache::SetMaxBufferSize(25);
}

void PVPLastLeaguePopupController::OnDestroy() {
  // Cleared only while it still points here, so a newer screen that has already registered itself
  // keeps its place.
  if (instance_.Get() == this) instance_ = {};
  // Covers a screen destroyed before HidePopup has moved the lock into its callback.
  if (closeLock_.IsHeld()) closeLock_.Release();
}

void PVPLastLeaguePopupController::Bind(bool bind) {
  using Method = void (PVPLastLeaguePopupController::*)();
  // One table serves both binding and unbinding, so a button added here is also released on
  // disable.
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, Method> buttons[] = {
      {&buttonNext, &PVPLastLeaguePopupController::InitiateHidePopup}};
  ::Engine::BindClicks(this, buttons, bind);
}

void PVPLastLeaguePopupController::OnEnable() { Bind(true); }
void PVPLastLeaguePopupController::OnDisable() { Bind(false); }

int32_t PVPLastLeaguePopupController::WeeksAgo(int32_t serverWeek, int32_t lastLeagueWeek) {
  // Week 12 against 11 gives 1, equal weeks give 0 and are raised to 1, and 12 against 5 gives 7
  // and is cut to 3.
  return std::clamp(serverWeek - lastLeagueWeek, 1, 3);
}

void PVPLastLeaguePopupController::Setup() {
  // The template sets the buttons after the first enable; binding again is harmless.
  Bind(true);
  // Must be false before the request goes out, since both reply handlers return at once while it
  // is set.
  hide = false;
  standingsArrived = false;
  nextButtonBroughtIn = false;
  if (auto* panel = noDataPanel.Get()) panel->SetActive(false);
  if (auto* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Action::Bind(this, &PVPLastLeaguePopupController::SetupBack);
  if (auto* icon = loading.Get()) icon->SetActive(true);
  const int32_t league = LastTier();
  // Sprite names count from 1, so tier 2 shows "badge3".
  if (auto* sprite = badge.Get()) sprite->SetSprite("badge" + std::to_string(league + 1));
  if (auto* label = divisionName.Get())
    if (const auto* left = LeagueOf(league)) label->SetText(left->LeagueNameLocaleKey);
  // The pinned row stays hidden until a reply contains the player's own ranking.
  if (auto* row = me.Get()) row->GetGameObject()->SetActive(false);
  ::Orvandel::Log::Info("Last league: league " + std::to_string(league) + " ended");
}

void PVPLastLeaguePopupController::SetupBack() {
  PopupController::AddBackActionOf(popupController.Get(),
                                   Action::Bind(this, &PVPLastLeaguePopupController::InitiateHidePopup));
}

void PVPLastLeaguePopupController::UpdateRank() {
  rankRequested = true;
  // Old rows go before the new request, so a repeated call does not stack two lists in the
  // container.
  ClearEntries();
  const int32_t weeksAgo = WeeksAgo(OPLUX::MultiplayerState::week, OPLUX::PlayerProfile::previousLeagueWeek());
  auto request = OPLUX::OPLUXRequests::GetLeagueList(
      OPLUX::OPLUXRequests::Callback<OPLUX::GetRankingsArgs>::Bind(this, &PVPLastLeaguePopupController::GetLeagueListSuccesful),
      weeksAgo, std::nullopt, true);
  ::Orvandel::Log::Info("Last league: standings of " + std::to_string(weeksAgo) + " weeks ago asked for");
  // The client reports the error; the screen only offers its way on.
  request->RequestFailed += OPLUX::ErrorHandler::Bind(this, &PVPLastLeaguePopupController::GetLeagueListFailed);
  if (OPLUX::Client* client = OPLUX::Client::Instance())
    client->requestQueue.Add(request);
  else
    ::Orvandel::Log::Error("PVPLastLeague: no game-server client runs; the standings are not asked for");
}

// Moves the current snapshot into the last one and empties the current one. It should run once per
// ended period: a second run would copy the emptied value over the snapshot just saved.
void PVPLastLeaguePopupController::SaveLastRank() {
  Save().SetString(Screen::LastPositionLeagueKey, Save().GetString(Screen::CurrentPositionLeagueKey, ""));
  Save().SetString(Screen::CurrentPositionLeagueKey, "");
}

void PVPLastLeaguePopupController::LoadLastRank() {
  if (SharedManager* shared = SharedManager::Instance())
    shared->lastPositionsInLeague = PositionSnapshot::Read(Save().GetString(Screen::LastPositionLeagueKey, ""));
}

::Engine::Transform* PVPLastLeaguePopupController::Place(const std::string& prefab, int32_t index, float step) {
  ::Engine::Transform* parent = playersContainer.Get();
  ::Engine::GameObject* item = prefab.empty() ? nullptr : ::Engine::Templates::Instantiate(prefab, parent);
  // The caller's index has advanced by now, so a missing prefab leaves a gap in the list instead
  // of shifting later items, and placedItems gets no entry for it.
  if (!item) return nullptr;
  ::Engine::Transform* t = item->GetTransform();
  placedItems.emplace_back(t);
  t->SetLocalScale({1, 1, 1});
  // Index counts rows and lines together. A row at index 2 lands at -35.8 * 2 - 5 = -76.6; a line
  // at index 3 lands at -35.79 * 3 - 5 = -112.37.
  t->SetLocalPosition({0, -step * static_cast<float>(index) + RowTop, 0});
  return t;
}

// The Next button comes in once: a late second answer (a failure after a
// reply, or the other way round) must not restart its entrance.
void PVPLastLeaguePopupController::BringInNextButton() {
  if (nextButtonBroughtIn) return;
  nextButtonBroughtIn = true;
  if (auto* tweens = tweensController.Get()) tweens->TweenNextButton();
}

void PVPLastLeaguePopupController::GetLeagueListFailed(OPLUX::ErrorType, const std::string&, const OPLUX::Request<>&) {
  if (hide) return;
  ::Orvandel::Log::Info("Last league: the standings did not come");
  BringInNextButton();
  if (auto* panel = noDataPanel.Get()) panel->SetActive(true);
  if (auto* icon = loading.Get()) icon->SetActive(false);
}

void PVPLastLeaguePopupController::GetLeagueListSuccesful(const OPLUX::GetRankingsArgs& args) {
  if (hide) return;
  BringInNextButton();
  // An empty reply leaves the saved snapshots alone and standingsArrived false, so HidePopup
  // reports position 0.
  if (args.rankings.empty()) {
    noData = true;
    if (auto* panel = noDataPanel.Get()) panel->SetActive(true);
    ::Orvandel::Log::Info("Last league: no standings");
  } else {
    noData = false;
    standingsArrived = true;
    if (auto* panel = noDataPanel.Get()) panel->SetActive(false);
    Save().SetString(Screen::LastUpdateLeagueKey, std::to_string(::Engine::DateTime::UtcNow().ToUnixSeconds()));
    // Has to come before LoadLastRank below, otherwise the rows would be compared with the
    // snapshot of an earlier period.
    SaveLastRank();
    SharedManager* shared = SharedManager::Instance();
    if (shared) shared->firstDownloadLeague = true;
    const int32_t league = LastTier();
    // Stands in when the league is unknown, so the rows are still placed, just with no ranges
    // given.
    static const std::vector<OPLUX::LeagueConfig::PromotionRange> noRanges;
    const auto* left = LeagueOf(league);
    LoadLastRank();
    playersInLeague = static_cast<int32_t>(args.rankings.size());
    placedKinds = Screen::PlaceGroupItems(args.rankings, left ? left->promotionRanges : noRanges, league);
    // Lines take a slot of their own, which pushes the rows after them down by one step.
    int32_t index = 0;
    for (const GroupItem& item : placedKinds) {
      const bool isRow = item.kind == GroupItem::Kind::Row;
      const std::string& prefab = isRow ? playerPrefab : item.kind == GroupItem::Kind::PromotionLine ? upPrefab : downPrefab;
      ::Engine::Transform* t = Place(prefab, index++, isRow ? RowStep : LineStep);
      // Lines carry no ranking, so item.row is used only past this point.
      if (!isRow) continue;
      const OPLUX::Ranking& c = args.rankings[static_cast<size_t>(item.row)];
      // A player absent from the snapshot keeps the current rank as the previous one. With 8 in
      // the snapshot and 5 now, the row is given 5 and 8.
      int32_t previous = c.rank;
      if (shared)
        if (const auto found = shared->lastPositionsInLeague.find(c.id); found != shared->lastPositionsInLeague.end())
          previous = found->second;
      if (t)
        if (auto* entry = t->GetGameObject()->GetComponentInChildren<RankingEntry>(true)) entry->Setup(c, previous, true, -1, false);
      if (!c.isUser) continue;
      // PinMe follows this list row; the separate `me` row below gets the same data.
      me_clone = ::Engine::Handle<::Engine::Transform>(t);
      if (auto* row = me.Get()) {
        row->GetGameObject()->SetActive(true);
        row->Setup(c, previous, true, -1, false);
      }
      positionInLeague = c.rank;
      score = static_cast<int32_t>(std::trunc(c.score));
    }
    if (auto* area = playersScrollableArea.Get()) {
      // Measured only after every item is placed, because the length depends on them; the scroll
      // value is then put back to 0.
      area->SetContentLength(area->MeasureContentLength() - 285);
      area->SetValue(0);
    }
    ::Orvandel::Log::Info("Last league: " + std::to_string(playersInLeague) + " players, the player " +
                          std::to_string(positionInLeague));
  }
  if (auto* icon = loading.Get())
    if (icon->ActiveSelf()) icon->SetActive(false);
}

void PVPLastLeaguePopupController::ClearEntries() {
  // Destroys all children of the container, not just those in placedItems. Going from the last to
  // the first keeps the remaining indices valid even if a child leaves the parent at once.
  if (::Engine::Transform* parent = playersContainer.Get())
    for (int32_t i = parent->ChildCount() - 1; i >= 0; --i) ::Engine::Object::Destroy(parent->GetChild(i)->GetGameObject());
  placedItems.clear();
  placedKinds.clear();
  // Dropped together with the rows, so PinMe has no old row to follow until the next reply.
  me_clone = {};
  if (auto* row = me.Get()) row->GetGameObject()->SetActive(false);
}

void PVPLastLeaguePopupController::PinMe() { BoardRows::Pin(me_clone.Get(), me.Get(), PinnedLowest, RowTop); }

// A quarter row of 35.8 is 8.95, so the window reaches from -263.95 to 3.95.
void PVPLastLeaguePopupController::BandItems() {
  // An item whose middle has left the window is not drawn.
  BoardRows::ShowInWindow(playersScrollableArea.Get(), placedItems, PinnedLowest - RowStep / 4, RowTop + RowStep / 4);
}

void PVPLastLeaguePopupController::LateUpdate() {
  PinMe();
  BandItems();
}

void PVPLastLeaguePopupController::InitiateHidePopup() {
  // A false result ends the call here, so a second press of Next or the back key does not start
  // the out-tween again.
  if (!BoardRows::BeginClosing("Last league", "popup LastLeague: closing", placedItems, FarFromView, hide, closeLock_)) return;
  if (auto* tweens = tweensController.Get())
    tweens->TweenPopup(ScreenTweens::EnumTweenDirection::Out);
  else
    OutFinished();
}

void PVPLastLeaguePopupController::OutFinished() {
  if (MainMenuController* hub = MainMenuController::Instance()) hub->RefreshPvPButton();
  HidePopup();
}

// The position handed on depends on what arrived: a player ranked 7 gives 7, a list of 40 without
// the player's row gives 40, and no standings give 0.
void PVPLastLeaguePopupController::HidePopup() {
  // Read now: the screen is gone by the time the popup has hidden.
  const int32_t players = playersInLeague;
  // Without standings no place is known: 0 tells the result popup so.
  const int32_t position = !standingsArrived ? 0 : positionInLeague == 0 ? players : positionInLeague;
  const int32_t points = score;
  // The closing lock lasts until the popup has hidden and the result is asked for.
  auto held = std::make_shared<::Engine::LockToken>(std::move(closeLock_));
  // Captures values and not `this`, because it may run after the screen has been destroyed.
  const Action hidden([held, position, players, points] {
    if (VARNPopupManager* popups = VARNPopupManager::Instance())
      popups->ShowPVPChangeTierPopup({}, {}, position, players, points);
    held->Release();
  });
  // With no popup to hide, the callback runs immediately, so the result is still asked for and the
  // lock is still released.
  if (PopupController* popup = popupController.Get())
    popup->Hide(hidden, true, ::Engine::Ease::InBack, HideSeconds, false);
  else
    hidden.InvokeIfSet();
}

}  // namespace Quenthal
