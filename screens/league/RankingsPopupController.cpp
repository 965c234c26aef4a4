#include "screens/league/RankingsPopupController.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "app/save/VARNSaveLoadManager.h"
#include "config/PM_RemoteParameters.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/text/DateTime.h"
#include "net/server/api/MultiplayerSettings.h"
#include "net/server/cache/PicturesCache.h"
#include "net/server/models/RankingArgs.h"
#include "screens/clans/RequestManager.h"
#include "screens/league/PositionSnapshot.h"
#include "screens/league/RankingEntry.h"
#include "screens/league/UICharactersSelector_Rankings.h"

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
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

}  // namespace

void RankingsPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  Play(
      direction, {},
      [this] {
        UnlockBackKey();
        if (auto* controller = GetComponent<RankingsPopupController>()) controller->FinishSetup();
      },
      callback);
}

void RankingsPopupController::Awake() {
  instance_ = ::Engine::Handle<RankingsPopupController>(this);
  // Board avatars are small; the shared cache holds a screenful of them.
  OPLUX::MultiplayerSettings::facebookPictureResolution = PictureResolution;
  OPLUX::PicturesCache::SetMaxBufferSize(PicturesBuffer);
  category = categoryTrophiesName;
}

void RankingsPopupController::OnDestroy() {
  if (instance_.Get() == this) instance_ = {};
}

std::string RankingsPopupController::sufix() const {
  return std::string(globalRank ? "True" : "False") + (summaryRank ? "T" : std::to_string(SelectedClass())) + category;
}

int32_t RankingsPopupController::SelectedClass() const {
  const UICharactersSelector_Rankings* selector = charactersSelectorRankings.Get();
  if (!selector || selector->selectedClass == EnumClass::Count) return 0;
  return static_cast<int32_t>(selector->selectedClass);
}

void RankingsPopupController::Setup() {
  hide = false;
  HookBackButton();
  HideYourRank();
  if (auto* icon = loading.Get()) icon->SetActive(true);
  if (auto* selector = charactersSelectorRankings.Get()) selector->Init(category == categoryTrophiesName);
  SetDefaultButtons();
}

void RankingsPopupController::SetDefaultButtons() {
  globalRank = true;
  summaryRank = true;
  category = categoryTrophiesName;
  topRanking = false;
  if (auto* selector = charactersSelectorRankings.Get()) selector->HideButtons(true);
}

void RankingsPopupController::RefreshRank() {
  if (auto* icon = loading.Get()) icon->SetActive(true);
  HideYourRank();
  if (auto* row = me.Get()) row->GetGameObject()->SetActive(false);
  ClearEntries();
  refresh = true;
  StopRoutine(load_);
  load_ = StartRoutine(Load());
}

::Engine::Routine RankingsPopupController::Load() {
  co_await ::Engine::WaitForSecondsRealtime{LoadWaitSeconds};
  RequestStep();
}

void RankingsPopupController::RequestStep() {
  const std::string board = sufix();
  if (lastSufix == board && lastTopRanking == topRanking &&
      UnixNow() - StoredMoment(LastUpdateKey + board) < CacheSeconds + 1) {
    refresh = false;
    SetRank();
    return;
  }
  lastSufix = board;
  lastTopRanking = topRanking;
  const int32_t size = PMBindings::PM_RemoteParameters::LEADERBOARDS_RECORDS();
  std::string amount, from;
  if (topRanking) {
    amount = std::to_string(size);
    from = "1";
  } else {
    // Single precision and truncation, as the server's windows were sized.
    amount = "+" + std::to_string(static_cast<int32_t>(0.7f * static_cast<float>(size)));
    from = "-" + std::to_string(static_cast<int32_t>(0.3f * static_cast<float>(size)));
  }
  const std::string asked = summaryRank ? category : category + ":" + std::to_string(SelectedClass());
  RequestManager::GetRankingsEntries(
      asked, ::Engine::Delegate<void(const OPLUX::GetRankingsArgs&)>::Bind(this, &RankingsPopupController::GetRankingListSuccesful),
      amount, from, !globalRank, false);
}

void RankingsPopupController::GetRankingListSuccesful(const OPLUX::GetRankingsArgs& args) {
  refresh = false;
  if (args.rankings.empty()) {
    ::Orvandel::Log::Error("No data.");
    return;
  }
  rankings = args.rankings;
  userRanking = args.userRanking;
  SaveLastRank(args);
  Save().SetString(LastUpdateKey + sufix(), std::to_string(UnixNow()));
  SetRank();
}

void RankingsPopupController::SaveLastRank(const OPLUX::GetRankingsArgs& args) {
  if (!topRanking) return;
  const std::string board = sufix();
  const int64_t now = UnixNow();
  if (now - StoredMoment(LastRotationKey + board) < CacheSeconds + 1) return;
  Save().SetString(LastRotationKey + board, std::to_string(now));
  Save().SetString(LastPositionsKey + board, Save().GetString(CurrentPositionsKey + board, ""));
  std::string snapshot;
  if (args.userRanking) snapshot += args.userRanking->id + ";" + std::to_string(args.userRanking->rank) + ";";
  for (const OPLUX::Ranking& row : args.rankings) {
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
  if (text.empty()) text = Save().GetString(CurrentPositionsKey + board, "");
  lastPositionsInLeague = PositionSnapshot::Read(text);
}

void RankingsPopupController::SetRank() {
  if (hide) return;
  if (rankings.empty()) {
    ::Orvandel::Log::Error("No data.");
    return;
  }
  me_clone = {};
  LoadLastRank();
  const auto previousOf = [this](const OPLUX::Ranking& row) {
    const auto found = lastPositionsInLeague.find(row.id);
    return found == lastPositionsInLeague.end() ? row.rank : found->second;
  };
  bool listed = false;
  ::Engine::Transform* last = nullptr;
  for (size_t i = 0; i < rankings.size(); ++i) {
    const OPLUX::Ranking& row = rankings[i];
    ::Engine::GameObject* item = nullptr;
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
    t->SetLocalPosition({0, -RowStep * static_cast<float>(i) + RowTop, 0});
    if (auto* entry = item->GetComponentInChildren<RankingEntry>(true)) entry->Setup(row, previousOf(row), topRanking, -1, false);
    if (row.isUser) {
      listed = true;
      me_clone = ::Engine::Handle<::Engine::Transform>(t);
      if (auto* pinned = me.Get()) {
        pinned->GetGameObject()->SetActive(true);
        pinned->Setup(row, previousOf(row), topRanking, -1, false);
      }
    }
  }
  if (userRanking) {
    StopRoutine(yourRank_);
    yourRank_ = StartRoutine(ShowYourRank(userRanking->rankText()));
    // The player beyond the list: pinned at its bottom edge.
    if (!listed) {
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
  yourRankText = std::move(rankText);
}

void RankingsPopupController::ClearEntries() {
  // Every choice reloads a board of the same size: its rows are kept hidden
  // for the next one rather than built again.
  for (const auto& handle : rows)
    if (::Engine::Transform* t = handle.Get()) {
      t->GetGameObject()->SetActive(false);
      spareRows_.push_back(handle);
    }
  rows.clear();
  me_clone = {};
}

void RankingsPopupController::PinMe() {
  ::Engine::Transform* real = me_clone.Get();
  RankingEntry* pinned = me.Get();
  if (!real || !pinned) return;
  ::Engine::Transform* t = pinned->GetTransform();
  t->SetPosition(real->Position());
  t->SetLocalPosition({0, std::clamp(t->LocalPosition().y, PinnedLowest, RowTop), -1});
}

void RankingsPopupController::LateUpdate() { PinMe(); }

void RankingsPopupController::OnApplicationPause(bool paused) {
  if (!paused) RefreshRank();
}

// ---------------------------------------------------------------- choices

void RankingsPopupController::OnGlobalRank() {
  if (refresh || globalRank) return;
  globalRank = true;
  RefreshRank();
}

void RankingsPopupController::OnLocalRank() {
  if (refresh || !globalRank) return;
  globalRank = false;
  RefreshRank();
}

void RankingsPopupController::ChooseMeasure(bool summary, const char* measure) {
  if (refresh || (summaryRank == summary && category == measure)) return;
  UICharactersSelector_Rankings* selector = charactersSelectorRankings.Get();
  const bool trophies = std::string(measure) == categoryTrophiesName;
  if (selector && !summary && !summaryRank) selector->HideButtons(true);
  summaryRank = summary;
  category = measure;
  if (selector) {
    if (summary)
      selector->HideButtons(false);
    else
      selector->ShowButtons(trophies);
  }
  RefreshRank();
}

void RankingsPopupController::OnTotalTrophies() { ChooseMeasure(true, categoryTrophiesName); }
void RankingsPopupController::OnHeroesTrophies() { ChooseMeasure(false, categoryTrophiesName); }
void RankingsPopupController::OnTotalPower() { ChooseMeasure(true, categoryPowerName); }
void RankingsPopupController::OnHeroesPower() { ChooseMeasure(false, categoryPowerName); }

void RankingsPopupController::OnTopRank() {
  if (refresh) return;
  topRanking = !topRanking;
  RefreshRank();
}

void RankingsPopupController::OnClassChosen() {
  if (refresh) return;
  RefreshRank();
}

}  // namespace Quenthal
