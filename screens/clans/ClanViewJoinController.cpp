/*
 * Fills the list of clan rows from the kept list, a request for suggestions or a typed search, and
 * all of these end in FillSearchWithData, which replaces the rows and stores the list in
 * ClanManager::searchClans. usedSearch tells whether that stored list came from a typed search, so
 * Show knows if it may reuse it. Answers come through callbacks that hold a Handle to the view and
 * touch it only if the handle still resolves. The scroll area is sized last, by a routine that
 * runs on SharedManager.
 */
#include "screens/clans/ClanViewJoinController.h"

#include <utility>

#include "app/widgets/text/UITextOutlineInput.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/text/TextCase.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/clans/ClanJoining.h"
#include "screens/clans/ClanListEntryController.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanRows.h"
#include "screens/clans/ClanUtils.h"
#include "screens/clans/RequestManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Self = ::Engine::Handle<ClanViewJoinController>;

// The word in brackets tells the list's source: suggestions, id or name. A failed search is logged
// too, with 0 clans.
void LogList(size_t count, const char* by) {
  ::Orvandel::Log::Info("Clan list: " + std::to_string(count) + " clans (" + by + ")");
}

}  // namespace

void ClanViewJoinController::OnEnable() { Bind(true); }

void ClanViewJoinController::OnDisable() { Bind(false); }

void ClanViewJoinController::Bind(bool bind) {
  using Method = void (ClanViewJoinController::*)();
  // One table serves binding and unbinding, so OnDisable undoes the same pairs that OnEnable
  // bound.
  const std::pair<::Engine::Handle<::Engine::UIItem>*, Method> buttons[] = {
      {&buttonSearch, &ClanViewJoinController::ClickSearchButton}};
  ::Engine::BindClicks(this, buttons, bind);
}

void ClanViewJoinController::Show(Callback callback) {
  ClanViewWithClanEntries::Show(std::move(callback));
  // An earlier empty result may have left the label showing; FillSearchWithData brings it back if
  // the new list is empty too.
  if (auto* label = NoDataLabel.Get()) label->SetActive(false);
  // The results of a typed search are not suggestions, so with usedSearch set the view asks again,
  // just as it does when nothing is kept.
  if (!ClanManager::searchClans.empty() && !usedSearch) {
    LogList(ClanManager::searchClans.size(), "suggestions");
    // FillSearchWithData assigns to ClanManager::searchClans, so it gets a copy rather than a
    // reference to the very list it overwrites.
    const std::vector<OPLUX::Clan> kept = ClanManager::searchClans;
    FillSearchWithData(kept);
    return;
  }
  SearchClansAndShow();
}

void ClanViewJoinController::Hide(Callback callback) {
  ClearEntries();
  ClanViewWithClanEntries::Hide(std::move(callback));
}

void ClanViewJoinController::SearchClansAndShow() {
  if (auto* search = SearchInput.Get()) search->SetText("");
  usedSearch = false;
  SetLoading(true);
  const Self self(this);
  RequestManager::GetClansRequest(
      RequestManager::Callback<std::vector<OPLUX::Clan>>([self](const std::vector<OPLUX::Clan>& clans) {
        ClanViewJoinController* view = self.Get();
        if (!view) return;
        view->SetLoading(false);
        LogList(clans.size(), "suggestions");
        view->FillSearchWithData(clans);
      }),
      RequestManager::RequestFailure(
          [self](OPLUX::ErrorType type, const std::string& message, const OPLUX::OPLUXRequest& request) {
            // Only the loading sign needs the view; the error goes to ClanManager even when the
            // view is gone.
            if (ClanViewJoinController* view = self.Get()) view->SetLoading(false);
            ClanManager::HandleError(type, message, request);
          }),
      ClanUtils::MyDeviceCountry());
}

// The text picks the request: an empty one goes back to suggestions, "#Ab12" asks for the clan
// with id "ab12", and "Ab12" searches by name for "ab12".
void ClanViewJoinController::ClickSearchButton() {
  const UITextOutlineInput* search = SearchInput.Get();
  const std::string text = search ? search->Text() : std::string();
  if (text.empty()) {
    SearchClansAndShow();
    return;
  }
  const Self self(this);
  // A failed search shows as one that found nothing.
  const auto failed = [self](const char* by) {
    // by is captured as a bare pointer, which holds until the answer because the callers pass
    // string literals.
    return RequestManager::RequestFailure([self, by](OPLUX::ErrorType, const std::string&, const OPLUX::OPLUXRequest&) {
      if (ClanViewJoinController* view = self.Get()) view->Searched({}, by);
    });
  };
  if (text[0] == '#') {
    RequestManager::GetClanRequest(::Engine::ToLowerInvariant(text.substr(1)),
                                   RequestManager::Callback<OPLUX::Clan>([self](const OPLUX::Clan& clan) {
                                     ClanViewJoinController* view = self.Get();
                                     if (!view) return;
                                     // An empty record is no clan: nothing to show or join.
                                     if (clan.ClanID.empty())
                                       view->Searched({}, "id");
                                     else
                                       view->Searched({clan}, "id");
                                   }),
                                   failed("id"));
    return;
  }
  RequestManager::SearchClansRequest(
      ::Engine::ToLowerInvariant(text),
      RequestManager::Callback<std::vector<OPLUX::Clan>>([self](const std::vector<OPLUX::Clan>& clans) {
        if (ClanViewJoinController* view = self.Get()) view->Searched(clans, "name");
      }),
      failed("name"));
}

// Typed searches end here, whether they found clans, found none or failed. The flag is set with
// the answer and not at the click, so it changes together with the list it describes.
void ClanViewJoinController::Searched(const std::vector<OPLUX::Clan>& clans, const char* by) {
  usedSearch = true;
  LogList(clans.size(), by);
  FillSearchWithData(clans);
  // A typed search that finds nothing (or fails) says so.
  if (clans.empty()) ClanJoining::Toast("ID_CLAN_NOT_FOUND_ONLY");
}

void ClanViewJoinController::FillSearchWithData(const std::vector<OPLUX::Clan>& clans) {
  // An empty result is stored as well, so the next Show has nothing to reuse and asks for
  // suggestions.
  ClanManager::searchClans = clans;
  // Comes before the empty check, so a search that finds nothing also takes the old rows away.
  ClearEntries();
  ::Engine::GameObject* noData = NoDataLabel.Get();
  if (clans.empty()) {
    ClanRows::GrowIn(noData, grow_);
    return;
  }
  if (noData) noData->SetActive(false);
  ::Engine::Transform* container = ClanEntriesContainer.Get();
  const size_t colours = ClanListEntriesColors.size();
  for (size_t i = 0; i < clans.size(); ++i) {
    ::Engine::GameObject* made = ::Engine::Templates::Instantiate(ClanEntryPrefab, container);
    if (!made) break;
    // With 3 colours, row 2 gets colour 2 as background and colour 0 as frame, since (2 + 1) % 3
    // wraps round. With no colours both are white, and the modulo by zero is never reached.
    const ::Engine::Color background = colours ? ClanListEntriesColors[i % colours] : ::Engine::Color{1, 1, 1, 1};
    const ::Engine::Color frame = colours ? ClanListEntriesColors[(i + 1) % colours] : background;
    if (auto* row = made->GetComponent<ClanListEntryController>())
      row->Setup(clans[i], background, frame, this, static_cast<int32_t>(i), RankingFilter::Xp, -1, true);
    // Rows go downwards from 0: at a distance of 100, row 3 sits at y = -300.
    made->GetTransform()->SetLocalPosition({0, -DistanceBetweenElements * static_cast<float>(i), 0});
    made->GetTransform()->SetLocalScale({1, 1, 1});
  }
  // On the game state's object: it ends even when the view is put away meanwhile.
  if (SharedManager* shared = SharedManager::Instance())
    shared->StartRoutine(RefreshClanEntriesArea(static_cast<int32_t>(clans.size())));
}

::Engine::Routine ClanViewJoinController::RefreshClanEntriesArea(int32_t clans) {
  // Copied into the coroutine's own frame, so the lines after the wait do not read the view, which
  // may be gone by then.
  const ::Engine::Handle<::Engine::UIScrollArea> area = ClanEntriesArea;
  co_await ::Engine::WaitForEndOfFrame{};
  ::Engine::UIScrollArea* a = area.Get();
  if (!a) co_return;
  // Five clans give length 0, so no scrolling; with six, a measured length of 600 would give 600 -
  // 490 = 110.
  a->SetContentLength(clans > kRowsWithoutScrolling ? a->MeasureContentLength() - kContentCorrection : 0);
  a->SetValue(0);
}

}  // namespace Quenthal
