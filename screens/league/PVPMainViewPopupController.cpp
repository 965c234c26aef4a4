/*
 * Shows the player's league group, the list of divisions, the fight limit and the time to the
 * league's end, and pays out league rewards. Setup fills the fixed parts; FinishSetup starts the
 * reward routine and the first UpdateRank. UpdateRank either uses the list kept in SharedManager
 * or requests a new one, and both paths meet in SetRank, which places the rows and boundary lines.
 * Rank snapshots in the save supply each row's previous place. The hide flag stops SetRank from
 * drawing once the screen is on its way out, and closeLock_ is held from the start of closing
 * until HidePopup, or OnDestroy if that comes first.
 */
#include "screens/league/PVPMainViewPopupController.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/types/EnumChestType.h"
#include "balance/utils/CharactersManager.h"
#include "combat/records/CurrentFight.h"
#include "config/analytics/ExponeaManager.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/text/DateTime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "app/widgets/SpriteTweens.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/PlayerProfile.h"
#include "net/server/RewardManager.h"
#include "net/server/models/RankingArgs.h"
#include "screens/chests/FreePacksManager.h"
#include "screens/fight_entry/UIPartyFormationController.h"
#include "screens/hub/MainMenuController.h"
#include "screens/league/BoardRows.h"
#include "screens/league/DivisionEntry.h"
#include "screens/league/PositionSnapshot.h"
#include "screens/league/RankingEntry.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;
using Item = PVPMainViewPopupController::GroupItem;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

int64_t UnixNow() { return ::Engine::DateTime::UtcNow().ToUnixSeconds(); }

// A stored moment in Unix seconds; a missing or unreadable one reads as now.
int64_t StoredMoment(const char* key) {
  const std::string text = Save().GetString(key, "");
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "12x" is refused although from_chars reads the 12. Since now
  // is returned for bad text, an age worked out from it is about 0, not a huge one.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return UnixNow();
  return value;
}

const OPLUX::LeagueConfig::League* LeagueOf(int32_t id) {
  const auto config = OPLUX::LeagueCalculator::Config();
  // An id outside the configured leagues gives null; Setup then leaves the name label alone and
  // SetRank works without promotion ranges.
  if (id < 0 || id >= static_cast<int32_t>(config->leagues.size())) return nullptr;
  // The configuration is kept for the run, so its leagues outlive the call.
  return &config->leagues[static_cast<size_t>(id)];
}

// Pads to two digits, so 5 becomes "05" and 12 stays "12". The buffer has room for the longest
// 64-bit value with its sign.
std::string Two(int64_t n) {
  char text[24];
  std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(n));
  return text;
}

// Ids by which showing and hiding the tooltip each stop the other's sequence.
const std::string kTooltipShow = "ShowGameLimitTooltip";
const std::string kTooltipHide = "HideGameLimitTooltip";

}  // namespace

// ---------------------------------------------------------------- pure rules

std::vector<Item> PVPMainViewPopupController::PlaceGroupItems(
    const std::vector<OPLUX::Ranking>& rows, const std::vector<OPLUX::LeagueConfig::PromotionRange>& ranges,
    int32_t league) {
  // One pass over the rows in the given order, with p and q holding the rank and score of the row
  // before. A line is placed ahead of the row that crosses its boundary, and each kind at most
  // once, hence the two extra slots.
  std::vector<Item> items;
  items.reserve(rows.size() + 2);
  const OPLUX::LeagueConfig::PromotionRange none{};
  const OPLUX::LeagueConfig::PromotionRange& r0 = ranges.empty() ? none : ranges[0];
  int32_t p = 0;
  float q = 0;
  bool up = false, down = false;
  for (size_t i = 0; i < rows.size(); ++i) {
    const OPLUX::Ranking& c = rows[i];
    // The first row without points after one with points counts as a boundary of its own. With
    // scores 40, 12, 0 and a promotion range up to rank 10, the promotion line lands above the
    // third row, not after rank 10. In a league above 0 the relegation line follows it directly,
    // above the same row.
    const bool zeroAfterScoring = q > 0 && std::fabs(c.score) < 0.0001f;
    // The rank test looks for the step across r0.to. With to = 10, the row of rank 10 sees p = 9
    // and passes; the row of rank 11 sees p = 10 and gets the line above it.
    if (!up && ((r0.promotion > 0 && p <= r0.to && r0.to < c.rank) || (zeroAfterScoring && r0.promotion > 0))) {
      items.push_back({Item::Kind::PromotionLine, -1});
      up = true;
    }
    // The relegation zone starts at the first range if that one is negative, or else at the
    // second. With from = 21, ranks 20 and 22 in a row still give a line, because the crossing is
    // tested and not equality. Only the zero-score case asks for a league above 0, as the lowest
    // league has none below it.
    if (!down && ((r0.promotion < 0 && p < r0.from && r0.from <= c.rank) ||
                  (ranges.size() >= 2 && p < ranges[1].from && ranges[1].from <= c.rank) ||
                  (zeroAfterScoring && league > 0))) {
      items.push_back({Item::Kind::RelegationLine, -1});
      down = true;
    }
    items.push_back({Item::Kind::Row, static_cast<int32_t>(i)});
    p = c.rank;
    q = c.score;
  }
  return items;
}

// An absent time or one below 1 gives an empty text, which SetTimeToEnd takes as the sign to hide
// the clock. Two units are shown at most, rounded down: 93600 s gives "1d 2h", 5400 s "1h 30m",
// 2700 s "45m" and 45 s "<1m".
std::string PVPMainViewPopupController::LeagueTimeLeftText(std::optional<int32_t> seconds) {
  if (!seconds || *seconds < 1) return {};
  const int64_t t = *seconds;
  const int64_t days = t / 86400, hours = t / 3600, minutes = t / 60;
  if (days >= 1) return std::to_string(days) + "d " + std::to_string(hours % 24) + "h";
  if (hours < 1) return minutes < 1 ? "<1m" : std::to_string(minutes) + "m";
  return std::to_string(hours) + "h " + std::to_string(minutes % 60) + "m";
}

// The smaller unit is padded so the text keeps its width while counting: 3900 s gives "1h 05m", 65
// s "1m 05s" and 9 s "9s". Zero and negative values give an empty text.
std::string PVPMainViewPopupController::GameLimitResetText(int32_t seconds) {
  const int64_t t = std::max(seconds, 0);
  const int64_t hours = t / 3600, minutes = (t / 60) % 60, secs = t % 60;
  if (hours >= 1) return std::to_string(hours) + "h " + Two(minutes) + "m";
  if (minutes > 0) return std::to_string(minutes) + "m " + Two(secs) + "s";
  if (secs > 0) return std::to_string(secs) + "s";
  return {};
}

// ---------------------------------------------------------------- life

void PVPMainViewPopupController::Awake() {
  instance_ = ::Engine::Handle<PVPMainViewPopupController>(this);
  if (!popupController) popupController = GetComponent<PopupController>();
}

void PVPMainViewPopupController::OnDestroy() {
  tooltip_.Kill();
  // Covers a destruction between the start of closing and HidePopup. After a normal close the lock
  // is already released, so it is tested first.
  if (closeLock_.IsHeld()) closeLock_.Release();
}

void PVPMainViewPopupController::Bind(bool bind) {
  using Method = void (PVPMainViewPopupController::*)();
  // InitiateHidePopup is overloaded, and the cast picks the form without a callback for the click.
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, Method> buttons[] = {
      {&buttonClose, static_cast<Method>(&PVPMainViewPopupController::InitiateHidePopup)},
      {&buttonFight, &PVPMainViewPopupController::StartFight},
      {&buttonGameLimitInfo, &PVPMainViewPopupController::TooltipGameLimitShow}};
  ::Engine::BindClicks(this, buttons, bind);
  using Promoted = ::Engine::Delegate<void(const OPLUX::PromotedToLeagueEventArgs&)>;
  const Promoted promoted = Promoted::Bind(this, &PVPMainViewPopupController::HandlePromotedToLeague);
  // Removing first keeps one subscription however often Bind(true) runs, as it does from OnEnable
  // and again from Setup. A second one would handle the same promotion twice. With bind false only
  // the removal remains.
  OPLUX::Client::PromotedToLeague.Remove(promoted);
  if (bind) OPLUX::Client::PromotedToLeague.Add(promoted);
}

void PVPMainViewPopupController::OnEnable() { Bind(true); }
void PVPMainViewPopupController::OnDisable() { Bind(false); }

void PVPMainViewPopupController::OnApplicationPause(bool paused) {
  // Only the return to the app matters. The group may have aged past the cache time meanwhile, so
  // UpdateRank decides again whether to redraw or to ask the server.
  if (paused) return;
  if (auto* icon = loading.Get()) icon->SetActive(true);
  UpdateRank();
}

// ---------------------------------------------------------------- set-up

void PVPMainViewPopupController::Setup() {
  // The template sets the buttons after the first enable; binding again is harmless.
  Bind(true);
  const int32_t fightsLeft = CharactersManager::GetCurrentGamesLimitInPvP();
  // Update reads this flag: while fights are left, neither the reset count-down nor the tap that
  // closes the tooltip is handled.
  isFightsAvailable = fightsLeft > 0;
  TooltipGameLimitPrepare();
  if (auto* label = labelRemainingFights.Get()) label->SetText("ID_REMAINING_FIGHTS", std::to_string(fightsLeft));
  if (SharedManager* shared = SharedManager::Instance()) rankings = shared->leagueRankings;
  // OnFightSearchProceeds leaves this flag true, and SetRank would then place no rows.
  hide = false;
  if (auto* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Action::Bind(this, &PVPMainViewPopupController::SetupBack);
  if (auto* icon = loading.Get()) icon->SetActive(true);

  const int32_t league = OPLUX::PlayerProfile::league();
  // Leagues count from 0 but badge sprites from 1, so league 0 uses "badge1".
  if (auto* sprite = badge.Get()) sprite->SetSprite("badge" + std::to_string(league + 1));
  if (auto* label = divisionName.Get())
    if (const auto* mine = LeagueOf(league)) label->SetText(mine->LeagueNameLocaleKey);
  SetTimeToEnd(OPLUX::MultiplayerState::remainingLeagueTime);

  const auto n = static_cast<int32_t>(OPLUX::LeagueCalculator::Config()->leagues.size());
  ::Engine::Transform* parent = divisionsContainer.Get();
  if (parent && !divisonInfoPrefab.empty()) {
    for (int32_t d = 0; d < n; ++d) {
      ::Engine::GameObject* row = ::Engine::Templates::Instantiate(divisonInfoPrefab, parent);
      if (!row) break;
      row->GetTransform()->SetLocalScale({1, 1, 1});
      row->GetTransform()->SetLocalPosition({0, -DivisionStep * static_cast<float>(d) - 10, 0});
      // The highest league stands at the top: with five leagues the first row is set up as league
      // 4 and the last as league 0.
      if (auto* entry = row->GetComponent<DivisionEntry>()) entry->Setup(n - 1 - d);
    }
  }
  if (auto* area = divisionsScrollableArea.Get()) {
    // The rows' extent, counted rather than measured: the panel is still hidden
    // for its entrance, and hidden rows measure nothing.
    area->SetContentLength(DivisionStep * static_cast<float>(n) - DivisionsRangeShort);
    // Scrolls to the player's own division. The order of the rows is reversed, so the highest
    // league maps to 0 and league 0 to 1; league 3 of five gives 1 - 3/4 = 0.25. A single league
    // would divide by zero and is skipped.
    if (n > 1) area->SetValue(1.0f - static_cast<float>(league) / static_cast<float>(n - 1));
  }
  if (auto* party = partyController.Get())
    party->Setup(UIPartyFormationController::SelectionMode::Default, GameType::ArenaBattle, EnumClass::Count);
  ::Orvandel::Log::Info("PvP league: league " + std::to_string(league) + " of " + std::to_string(n) + ", " +
                        std::to_string(fightsLeft) + " fights left");
}

// Called through the popup's AfterAddBackButtonAction, set in Setup, so that the back key takes
// the same closing path as the close button.
void PVPMainViewPopupController::SetupBack() {
  PopupController::AddBackActionOf(
      popupController.Get(),
      Action::Bind(this, static_cast<void (PVPMainViewPopupController::*)()>(&PVPMainViewPopupController::InitiateHidePopup)));
}

// The two jobs do not wait for each other: the reward routine can stay suspended on a popup while
// the league list arrives and is drawn.
void PVPMainViewPopupController::FinishSetup() {
  rewards_ = StartRoutine(GetRewards());
  UpdateRank();
}

// ---------------------------------------------------------------- the group

void PVPMainViewPopupController::UpdateRank() {
  // The old group goes before either path is chosen, so none of it stays on view during a request.
  // SetRank switches the pinned row on again when it meets the user's own entry.
  if (auto* row = me.Get()) row->GetGameObject()->SetActive(false);
  ClearEntries();
  SharedManager* shared = SharedManager::Instance();
  // A change of league or a first download makes the kept list useless whatever its age, and
  // without SharedManager there is no kept list at all.
  const bool forced = !shared || shared->changeLeague || shared->firstDownloadLeague;
  // An age of exactly CacheSeconds still counts as fresh; one second more asks the server.
  if (!forced && UnixNow() - StoredMoment(LastUpdateLeagueKey) < CacheSeconds + 1) {
    ::Orvandel::Log::Info("PvP league: group from the cache");
    SetRank();
  } else {
    ::Orvandel::Log::Info("PvP league: group asked for");
    auto request = OPLUX::OPLUXRequests::GetLeagueList(
        OPLUX::OPLUXRequests::Callback<OPLUX::GetRankingsArgs>::Bind(this,
                                                                     &PVPMainViewPopupController::GetLeagueListSuccesful),
        std::nullopt, std::nullopt, true);
    // Past its re-sends, a request that fails (no server, no network) ends
    // the loading: the screen says it cannot reach the league.
    if (request)
      request->RequestFailed.Add(::Engine::Delegate<void(OPLUX::ErrorType, const std::string&, const OPLUX::OPLUXRequest&)>::Bind(
          this, &PVPMainViewPopupController::LeagueListFailed));
    // The request is queued last, once its failure handler is attached, so an early failure is not
    // missed.
    if (OPLUX::Client* client = OPLUX::Client::Instance())
      client->requestQueue.Add(request);
    else
      ::Orvandel::Log::Error("PVPMainView: no game-server client runs; the league list is not asked for");
  }
  // Runs on both paths without waiting for the answer; if the request fails later,
  // LeagueListFailed overwrites this text.
  SetTimeToEnd(OPLUX::MultiplayerState::remainingLeagueTime);
}

void PVPMainViewPopupController::LeagueListFailed(OPLUX::ErrorType, const std::string&, const OPLUX::OPLUXRequest&) {
  ::Orvandel::Log::Info("PvP league: the league cannot be reached");
  if (auto* icon = loading.Get()) icon->SetActive(false);
  // SetTimeToEnd switches the clock object off when there is no time to show, so it is switched on
  // here to make the offline text visible.
  if (auto* object = clock.Get()) object->SetActive(true);
  if (auto* label = timeToEnd.Get()) label->SetText(OfflineTextKey);
}

void PVPMainViewPopupController::GetLeagueListSuccesful(const OPLUX::GetRankingsArgs& args) {
  // An empty answer changes nothing in store: the earlier list, its time stamp and the flags stay
  // as they were, so the next UpdateRank decides from the same state.
  if (args.rankings.empty()) {
    ::Orvandel::Log::Error("No data.");
    return;
  }
  SharedManager* shared = SharedManager::Instance();
  if (!shared) return;
  shared->leagueRankings = args.rankings;
  // Must come before firstDownloadLeague is cleared below, because SaveLastRank reads that flag to
  // decide whether the snapshots move on.
  SaveLastRank(args);
  shared->changeLeague = false;
  Save().SetString(LastUpdateLeagueKey, std::to_string(UnixNow()));
  shared->firstDownloadLeague = false;
  SetRank();
}

void PVPMainViewPopupController::SaveLastRank(const OPLUX::GetRankingsArgs& args) {
  SharedManager* shared = SharedManager::Instance();
  const int64_t now = UnixNow();
  // Moves the current snapshot to the last one before it is overwritten below. Within CacheSeconds
  // of the previous move the older snapshot stays, so a reload forced by a league change does not
  // reset the ranks that movement is measured from. A missing time stamp reads as now, so the very
  // first move depends on firstDownloadLeague.
  if ((shared && shared->firstDownloadLeague) || now - StoredMoment(LastUpdatePositionLeagueKey) > CacheSeconds) {
    Save().SetString(LastUpdatePositionLeagueKey, std::to_string(now));
    Save().SetString(LastPositionLeagueKey, Save().GetString(CurrentPositionLeagueKey, ""));
  }
  std::string snapshot;
  // The format is id;rank; for each row: players a and b on ranks 1 and 2 give "a;1;b;2;". Ids are
  // written unescaped, so they must not contain a semicolon.
  for (const OPLUX::Ranking& row : args.rankings) snapshot += row.id + ";" + std::to_string(row.rank) + ";";
  Save().SetString(CurrentPositionLeagueKey, snapshot);
  if (shared) shared->updateLastPositionLeague = true;
}

void PVPMainViewPopupController::LoadLastRank() {
  SharedManager* shared = SharedManager::Instance();
  // The flag, raised by SaveLastRank, makes the snapshot be read once per save; redraws from the
  // cache go on using the map in SharedManager.
  if (!shared || !shared->updateLastPositionLeague) return;
  std::string text = Save().GetString(LastPositionLeagueKey, "");
  // On a first download the last snapshot can be a copy of an empty one. The current snapshot then
  // stands in, and a player's previous rank equals the present one.
  if (text.empty()) text = Save().GetString(CurrentPositionLeagueKey, "");
  shared->lastPositionsInLeague = PositionSnapshot::Read(text);
  shared->updateLastPositionLeague = false;
}

::Engine::Transform* PVPMainViewPopupController::Place(const std::string& prefab, int32_t index) {
  ::Engine::Transform* parent = playersContainer.Get();
  ::Engine::GameObject* item = prefab.empty() ? nullptr : ::Engine::Templates::Instantiate(prefab, parent);
  if (!item) return nullptr;
  ::Engine::Transform* t = item->GetTransform();
  // Remembered for InitiateHidePopup, which hands the placed items to BoardRows when closing
  // starts.
  placedItems.emplace_back(t);
  t->SetLocalScale({1, 1, 1});
  t->SetLocalPosition({0, -RowStep * static_cast<float>(index) + RowTop, 0});
  return t;
}

void PVPMainViewPopupController::SetRank() {
  SharedManager* shared = SharedManager::Instance();
  if (shared) rankings = shared->leagueRankings;
  // A list can arrive after closing or a fight search has begun. The rankings member is still
  // refreshed, but no rows are placed.
  if (hide) return;
  if (rankings.empty()) {
    ::Orvandel::Log::Error("No data.");
    return;
  }
  const int32_t league = OPLUX::PlayerProfile::league();
  const auto* config = LeagueOf(league);
  static const std::vector<OPLUX::LeagueConfig::PromotionRange> noRanges;
  // Has to precede the loop, which looks up each player's earlier rank in the map filled here.
  LoadLastRank();
  placedKinds = PlaceGroupItems(rankings, config ? config->promotionRanges : noRanges, league);
  // Counts lines as well as rows, so a boundary line takes a step of its own in the column. A
  // prefab that cannot be placed leaves its step empty.
  int32_t index = 0;
  for (const GroupItem& item : placedKinds) {
    const std::string& prefab = item.kind == GroupItem::Kind::Row             ? playerPrefab
                                : item.kind == GroupItem::Kind::PromotionLine ? upPrefab
                                                                              : downPrefab;
    ::Engine::Transform* t = Place(prefab, index++);
    if (item.kind != GroupItem::Kind::Row) continue;
    const OPLUX::Ranking& c = rankings[static_cast<size_t>(item.row)];
    // A player who is not in the snapshot, such as a newcomer to the group, is passed on with
    // equal ranks and so without movement.
    int32_t previous = c.rank;
    if (shared) {
      const auto found = shared->lastPositionsInLeague.find(c.id);
      if (found != shared->lastPositionsInLeague.end()) previous = found->second;
    }
    if (t)
      if (auto* entry = t->GetGameObject()->GetComponentInChildren<RankingEntry>(true)) entry->Setup(c, previous, true, -1, false);
    // The user appears twice: as a row in the list, kept in me_clone, and as the separate row me,
    // filled with the same data. PinMe works with the pair.
    if (c.isUser) {
      if (shared) shared->playerRank = c;
      me_clone = ::Engine::Handle<::Engine::Transform>(t);
      if (auto* row = me.Get()) {
        row->GetGameObject()->SetActive(true);
        row->Setup(c, previous, true, -1, false);
      }
    }
  }
  if (auto* area = playersScrollableArea.Get()) {
    // Measured only now that all items are placed; the list then returns to its start.
    area->SetContentLength(area->MeasureContentLength() - 322);
    area->SetValue(0);
  }
  if (auto* icon = loading.Get())
    if (icon->ActiveSelf()) icon->SetActive(false);
}

void PVPMainViewPopupController::ClearEntries() {
  // Counts down so the remaining indices stay valid even if a child leaves its parent at once. It
  // clears every child of the container, not only those in placedItems. The handles are dropped
  // afterwards so that PinMe and the closing do not work with rows of the old group.
  if (::Engine::Transform* parent = playersContainer.Get())
    for (int32_t i = parent->ChildCount() - 1; i >= 0; --i) ::Engine::Object::Destroy(parent->GetChild(i)->GetGameObject());
  placedItems.clear();
  placedKinds.clear();
  me_clone = {};
}

// Until SetRank has placed the user's own row, me_clone is empty and Pin gets null as its first
// argument.
void PVPMainViewPopupController::PinMe() { BoardRows::Pin(me_clone.Get(), me.Get(), PinnedLowest, RowTop); }

void PVPMainViewPopupController::BandDivisions() {
  ::Engine::UIScrollArea* area = divisionsScrollableArea.Get();
  ::Engine::Transform* rows = divisionsContainer.Get();
  if (!area || !rows) return;
  // A row counts as in view while any of it lies in the window: its top below
  // the window's top plus a row, and above the window's bottom.
  const float top = area->GetTransform()->TransformPoint({0, DivisionsWindowTop + DivisionStep, 0}).y;
  const float bottom = area->GetTransform()->TransformPoint({0, DivisionsWindowBottom, 0}).y;
  for (::Engine::Transform* child : rows->Children())
    if (auto* entry = child->GetGameObject()->GetComponent<DivisionEntry>()) {
      // Both limits are world heights, converted from the scroll area's own space, so the entries
      // can compare them with their world positions wherever the panel currently stands.
      entry->visibleTop = top;
      entry->visibleBottom = bottom;
    }
}

void PVPMainViewPopupController::LateUpdate() {
  PinMe();
  BandDivisions();
}

// ---------------------------------------------------------------- count-downs

void PVPMainViewPopupController::SetTimeToEnd(std::optional<int32_t> timeInSeconds) {
  const std::string text = LeagueTimeLeftText(timeInSeconds);
  // Without a time the clock disappears and the label keeps its old text unseen.
  if (auto* object = clock.Get()) object->SetActive(!text.empty());
  if (text.empty()) return;
  // The key too: a failed list request may have put the offline text there.
  if (auto* label = timeToEnd.Get()) label->SetText(TimeLeftTextKey, text);
}

void PVPMainViewPopupController::Update() {
  if (isFightsAvailable) return;
  UpdateTimeToGameLimitReset();
  // A press anywhere on the screen closes the tooltip, not only one on the tooltip itself.
  if (tooltipGameLimitActive && ::Engine::Input::GetMouseButtonDown(0)) TooltipGameLimitHide();
}

void PVPMainViewPopupController::UpdateTimeToGameLimitReset() {
  const int32_t left = OPLUX::MultiplayerState::remainingDayTime;
  // The day is over and there is nothing to count down, so the free packs' time is loaded instead
  // and the label keeps its last text.
  if (left < 1) {
    if (FreePacksManager* packs = FreePacksManager::Instance()) packs->LoadLastUpdateTime(false);
    return;
  }
  const std::string text = GameLimitResetText(left);
  // Update calls this constantly, but the text changes rarely: every value from 3959 down to 3900
  // gives "1h 05m", so the label is written once in that minute.
  if (text == currentGameLimitResetTime) return;
  if (auto* label = labelRemainingFightsTimer.Get()) label->SetTextDirectly(text);
  if (auto* placer = labelRemainingFightsTimerPosToTm.Get()) placer->SetSpritePosition(false, false);
  currentGameLimitResetTime = text;
}

void PVPMainViewPopupController::TooltipGameLimitPrepare() {
  // Sets the same scale and transparency that TooltipGameLimitHide ends with, so the first showing
  // starts like the later ones.
  if (auto* container = containerTooltipGameLimit.Get()) container->SetLocalScale({0, 0, 0});
  // The casts bring the sliced backgrounds and the plain arrow to one pointer type, which the
  // braced list needs.
  for (::Engine::Sprite* sprite : {static_cast<::Engine::Sprite*>(spriteTooltipGameLimitBackgroundFrame.Get()),
                                   static_cast<::Engine::Sprite*>(spriteTooltipGameLimitBackgroundInside.Get()),
                                   spriteTooltipGameLimitArrow.Get()})
    if (sprite) sprite->SetAlpha(0);
  if (auto* label = labelTooltipGameLimitDesc.Get()) {
    ::Engine::Color c = label->Color();
    c.a = 0;
    label->SetColor(c);
  }
}

void PVPMainViewPopupController::TooltipGameLimitShow() {
  // The flag stays true until the hiding has finished, so clicks while the tooltip grows, stands
  // or shrinks are ignored.
  if (tooltipGameLimitActive) return;
  tooltipGameLimitActive = true;
  Tweens::Kill(kTooltipHide);
  ::Engine::Transform* container = containerTooltipGameLimit.Get();
  // The completed hiding switches the object off, so it must be on again before its scale is
  // animated.
  if (container) container->GetGameObject()->SetActive(true);
  tooltip_ = Tweens::NewSequence();
  if (container) tooltip_.Insert(0, Tweens::Scale(container, 1.0f, 0.2f).SetEase(Ease::OutBack));
  if (spriteTooltipGameLimitBackgroundFrame)
    tooltip_.Insert(0, SpriteAlphaTween(::Engine::Handle<::Engine::Sprite>(spriteTooltipGameLimitBackgroundFrame.Get()), 1,
                                        0.25f)
                           .SetEase(Ease::InOutSine));
  if (spriteTooltipGameLimitBackgroundInside)
    tooltip_.Insert(0, SpriteAlphaTween(::Engine::Handle<::Engine::Sprite>(spriteTooltipGameLimitBackgroundInside.Get()),
                                        1, 0.2f)
                           .SetEase(Ease::InOutSine));
  if (spriteTooltipGameLimitArrow)
    tooltip_.Insert(0, SpriteAlphaTween(spriteTooltipGameLimitArrow, 1, 0.2f).SetEase(Ease::InOutSine));
  if (labelTooltipGameLimitDesc)
    tooltip_.Insert(0, LabelAlphaTween(labelTooltipGameLimitDesc, 1, 0.2f).SetEase(Ease::InOutSine));
  // Changes nothing visible; it keeps the sequence at 0.25 s, the length of the longest fade, when
  // parts are missing.
  tooltip_.Insert(0, Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 0.25f));
  tooltip_.SetId(kTooltipShow).SetUpdate(true).SetTarget(this);
}

void PVPMainViewPopupController::TooltipGameLimitHide() {
  // Without this a showing still in progress would pull scale and transparency the other way.
  Tweens::Kill(kTooltipShow);
  ::Engine::Transform* container = containerTooltipGameLimit.Get();
  tooltip_ = Tweens::NewSequence();
  if (container) tooltip_.Insert(0, Tweens::Scale(container, 0.0f, 0.15f).SetEase(Ease::InBack));
  if (spriteTooltipGameLimitBackgroundFrame)
    tooltip_.Insert(0, SpriteAlphaTween(::Engine::Handle<::Engine::Sprite>(spriteTooltipGameLimitBackgroundFrame.Get()), 0,
                                        0.25f)
                           .SetEase(Ease::InOutSine));
  if (spriteTooltipGameLimitBackgroundInside)
    tooltip_.Insert(0, SpriteAlphaTween(::Engine::Handle<::Engine::Sprite>(spriteTooltipGameLimitBackgroundInside.Get()),
                                        0, 0.2f)
                           .SetEase(Ease::InOutSine));
  if (spriteTooltipGameLimitArrow)
    tooltip_.Insert(0, SpriteAlphaTween(spriteTooltipGameLimitArrow, 0, 0.2f).SetEase(Ease::InOutSine));
  if (labelTooltipGameLimitDesc)
    tooltip_.Insert(0, LabelAlphaTween(labelTooltipGameLimitDesc, 0, 0.2f).SetEase(Ease::InOutSine));
  // The empty tween matters more here than when showing: the end of this sequence clears
  // tooltipGameLimitActive, and it gives the sequence a length even if the template has no tooltip
  // parts.
  tooltip_.Insert(0, Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 0.25f));
  const ::Engine::Handle<PVPMainViewPopupController> self(this);
  tooltip_.SetId(kTooltipHide).SetUpdate(true).SetTarget(this).OnComplete([self] {
    auto* screen = self.Get();
    if (!screen) return;
    screen->tooltipGameLimitActive = false;
    // Switched off only at the end, since the object has to stay active for its shrinking and
    // fading to be seen.
    if (auto* c = screen->containerTooltipGameLimit.Get()) c->GetGameObject()->SetActive(false);
  });
}

// ---------------------------------------------------------------- rewards

::Engine::Routine PVPMainViewPopupController::GetRewards() {
  std::optional<OPLUX::RewardManager::RewardList> pending = OPLUX::RewardManager::Rewards();
  if (!pending || pending->empty()) co_return;
  int64_t gold = 0, diamonds = 0;
  std::vector<int32_t> chests;
  OPLUX::RewardManager::RewardList kept;
  SharedManager* shared = SharedManager::Instance();
  for (const OPLUX::Reward& reward : *pending) {
    // Rewards from other sources are put back through SetRewards below, untouched, for whoever
    // handles them.
    if (reward.name != "league") {
      kept.push_back(reward);
      continue;
    }
    for (const auto& [name, amount] : reward.items) {
      if (name == "Coins" || name == "Gold") {
        gold += amount;
        // The balance is paid here, item by item. The sums gold and diamonds serve only the popups
        // and must not be paid again.
        if (shared) shared->SetGold(shared->Gold() + static_cast<float>(amount), "LeagueReward", true);
      } else if (name == "Diamonds") {
        diamonds += amount;
        // Widened to 64 bits before adding, so the sum cannot overflow a 32-bit balance.
        if (shared) shared->SetDiamonds(int64_t{shared->Diamonds()} + amount, "LeagueReward", true);
      } else {
        // Other names are matched against the chest types; a name that fits none pays nothing,
        // though its reward still counts as taken.
        for (int32_t type = 0; type < static_cast<int32_t>(EnumChestType::Count); ++type)
          if (EnumName(static_cast<EnumChestType>(type)) == name) {
            // One entry per chest: amount 3 of type 2 appends 2, 2, 2. A negative amount is raised
            // to 0 first, as it would turn into a huge count when cast to size_t.
            chests.insert(chests.end(), static_cast<size_t>(std::max(amount, 0)), type);
            break;
          }
      }
    }
  }
  // Paid and taken in one step: a quit from here on never pays them again.
  OPLUX::RewardManager::SetRewards(kept);
  // Handed over before the save below, and so before the routine can first be suspended.
  if (!chests.empty()) SharedManager::AddSpecialOfferChest(chests);
  // Saved before the popups: a quit while one shows keeps what was paid.
  Save().Save();
  VARNPopupManager* popups = VARNPopupManager::Instance();
  // Shared with the popups' callbacks, which may run after this routine is gone; each copy keeps
  // the flag alive.
  auto shownAndHidden = std::make_shared<bool>(false);
  // Named first: g++ 12 destroys a lambda written inside a co_await twice.
  const auto hidden = [shownAndHidden] { return *shownAndHidden; };
  // Without a popup manager the message is left out, but the gold is already paid.
  if (gold >= 1 && popups) {
    // Limited to what the popup's 32-bit number can hold; this affects the figure shown and not
    // the balance.
    popups->ShowGoldReceivedPopup(static_cast<int32_t>(std::min<int64_t>(gold, INT32_MAX)), {}, {},
                                  [shownAndHidden] { *shownAndHidden = true; }, "ID_CONGRATULATIONS",
                                  "ID_YOU_RECEIVED");
    co_await ::Engine::WaitUntil{hidden};
  }
  // The flag is used a second time and goes back to false first. The true left by the gold popup
  // would otherwise end the wait at once.
  if (diamonds >= 1 && popups) {
    *shownAndHidden = false;
    popups->ShowDiamondsReceivedPopup(static_cast<int32_t>(std::min<int64_t>(diamonds, INT32_MAX)), {}, {},
                                      [shownAndHidden] { *shownAndHidden = true; }, "ID_CONGRATULATIONS",
                                      "ID_YOU_RECEIVED");
    co_await ::Engine::WaitUntil{hidden};
  }
  if (chests.empty()) co_return;
  // From here on the saved list counts, not the chests gathered above: the analytics loop reports
  // its entries.
  const std::vector<int32_t> saved = SharedManager::specialOffertChestSave();
  if (ExponeaManager* analytics = ExponeaManager::Instance())
    for (int32_t type : saved)
      analytics->OnChestInteraction("open_pvp", std::string(EnumName(static_cast<EnumChestType>(type))), false, 0, 0,
                                    0, 0, 0);
  // Opens a single chest, the last in the saved list.
  if (popups && !saved.empty())
    popups->ShowChestOpen(static_cast<EnumChestType>(saved.back()), {}, {}, false, false, false, 0, false);
}

// ---------------------------------------------------------------- fight and closing

void PVPMainViewPopupController::StartFight() {
  CurrentFight::IsOldQuickFight = true;
  CurrentFight::CurrentGameType = GameType::QuickMatch;
  CurrentFight::CurrentGameMode = GameMode::SinglePlayer;
  SharedManager* shared = SharedManager::Instance();
  if (!shared) return;
  // The search can proceed after this screen has gone, so the callback goes through a handle.
  const ::Engine::Handle<PVPMainViewPopupController> self(this);
  shared->StartOld3v3PvPGame([self] {
    if (auto* screen = self.Get()) screen->OnFightSearchProceeds();
  });
}

// From now on SetRank places no rows, so a league list that arrives late does not draw while the
// fight is starting.
void PVPMainViewPopupController::OnFightSearchProceeds() { hide = true; }

void PVPMainViewPopupController::HandlePromotedToLeague(const OPLUX::PromotedToLeagueEventArgs& obj) {
  // Copied out because the action runs after the closing motion, when the event's arguments may no
  // longer exist.
  const int32_t oldLeague = obj.oldLeague;
  InitiateHidePopup(Action([oldLeague] {
    // Stored before the last-league popup is opened, so the old league is already in the save when
    // that popup starts.
    Save().SetInt(LastTierKey, oldLeague);
    if (VARNPopupManager* popups = VARNPopupManager::Instance()) popups->ShowPVPLastLeaguePopup();
  }));
}

void PVPMainViewPopupController::InitiateHidePopup(Action callback) {
  if (tooltipGameLimitActive) TooltipGameLimitHide();
  // If closing does not begin, the method ends here and the callback is dropped with it, so a
  // caller cannot count on its being called.
  if (!BoardRows::BeginClosing("PvP league", "popup PVPMainView: closing", placedItems, FarFromView, hide, closeLock_)) return;
  // With tweens the callback travels with the exit motion; without them the popup hides at once
  // and the callback follows directly.
  if (auto* tweens = tweensController.Get())
    tweens->TweenPopup(ScreenTweens::EnumTweenDirection::Out, std::move(callback));
  else {
    HidePopup();
    callback.InvokeIfSet();
  }
}

void PVPMainViewPopupController::HidePopup() {
  if (PopupController* popup = popupController.Get()) popup->Hide({}, true, Ease::InBack, HideSeconds, false);
  if (MainMenuController* hub = MainMenuController::Instance()) hub->CheckPVPIndicator(false);
  // Ends the hold that closing began. In the path without tweens this happens before the caller's
  // callback runs.
  closeLock_.Release();
}

}  // namespace Quenthal
