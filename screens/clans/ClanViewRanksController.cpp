/*
 * Asks the server for the chosen clan ranking, draws the answer as rows and keeps the player's own
 * clan pinned over them. Show and the filter clicks lead to GetRankingsAndShow, which reads the
 * choice from two static members. Its answer goes to FillRankingsWithData, which rebuilds the rows
 * and has Pin tie the pinned row me to a list row through me_clone; LateUpdate then follows that
 * row. A click must store its choice before asking, because an answer that no longer matches the
 * two statics is dropped.
 */
#include "screens/clans/ClanViewRanksController.h"

#include <algorithm>
#include <utility>

#include "app/popups/VARNPopupManager.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/clans/ClanListEntryController.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanRows.h"
#include "screens/clans/ClanUtils.h"
#include "screens/clans/RequestManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Self = ::Engine::Handle<ClanViewRanksController>;
constexpr float kPinnedZ = -1.5f;

}  // namespace

// The base class's Start changes this to 95 when ClanViewType is Ranks.
ClanViewRanksController::ClanViewRanksController() { DistanceBetweenElements = 100; }

const char* ClanViewRanksController::FilterName(RankingFilter shown) {
  switch (shown) {
    case RankingFilter::BossRaids: return "BossRaids";
    case RankingFilter::ClanWars: return "ClanWars";
    default: return "Xp";
  }
}

void ClanViewRanksController::OnEnable() { Bind(true); }

void ClanViewRanksController::OnDisable() { Bind(false); }

void ClanViewRanksController::Bind(bool bind) {
  using Method = void (ClanViewRanksController::*)();
  const std::pair<H<::Engine::UIItem>*, Method> buttons[] = {
      {&buttonFilterCountry, &ClanViewRanksController::ClickFilterCountry},
      {&buttonFilterWorld, &ClanViewRanksController::ClickFilterWorld},
      {&buttonFilterClanXP, &ClanViewRanksController::ClickXPButton},
      {&buttonFilterBossRaid, &ClanViewRanksController::ClickBossRaidsButton},
      {&buttonFilterClanWars, &ClanViewRanksController::ClickClanWarsButton}};
  ::Engine::BindClicks(this, buttons, bind);
}

void ClanViewRanksController::Show(Callback callback) {
  ClanViewWithClanEntries::Show();
  if (::Engine::Transform* group = filterButtons.Get()) {
    const int height = ::Engine::Screen::Height();
    // The casts keep the fraction that integer division would drop: 1920 x 1080 gives 1.78 and the
    // wide x of 420, 1024 x 768 gives 1.33 and the narrow 385.
    const bool wide = static_cast<float>(::Engine::Screen::Width()) / static_cast<float>(height) >= 1.5f;
    ::Engine::Vector3 p = group->LocalPosition();
    p.x = wide ? kWideButtonsX : kNarrowButtonsX;
    group->SetLocalPosition(p);
  }
  if (auto* label = NoDataLabel.Get()) label->SetActive(false);
  GetRankingsAndShow();
  LightTabs(kTabSeconds);
  SwitchButtons(filter);
  if (Label* country = MyCountryChat.Get())
    country->SetTextDirectly(VARNPopupManager::Localized("ID_CLAN_LEADERBOARD_COUNTRY") + " " +
                             ClanUtils::MyDeviceCountry());
  // Does not wait for the ranking, which arrives through its own handler.
  callback.InvokeIfSet();
}

void ClanViewRanksController::Hide(Callback callback) {
  ClearEntries();
  ClanViewWithClanEntries::Hide(std::move(callback));
}

// Also lets go of the pinned row: with me_clone empty, LateUpdate stops following, and
// FillRankingsWithData can tell that no row of the new list has been pinned yet.
void ClanViewRanksController::ClearEntries() {
  ClanViewWithClanEntries::ClearEntries();
  me_clone.Reset();
  if (ClanListEntryController* pinned = me.Get()) pinned->GetGameObject()->SetActive(false);
}

void ClanViewRanksController::GetRankingsAndShow() {
  SetLoading(true);
  if (ClanListEntryController* pinned = me.Get()) pinned->GetGameObject()->SetActive(false);
  const std::string country = filterCountry ? ClanUtils::MyDeviceCountry() : std::string();
  const Self self(this);
  // Copies from the moment of asking, which both handlers compare with the live statics. After a
  // switch from Xp to ClanWars, the late Xp answer finds asked != filter and leaves rows and
  // loading state to the ClanWars request.
  const RankingFilter asked = filter;
  const bool countryTab = filterCountry;
  auto answered = RequestManager::RankingCallback(
      [self, asked, countryTab](const std::optional<OPLUX::Clan>& mine, const std::vector<OPLUX::Clan>& clans, int32_t) {
        ClanViewRanksController* view = self.Get();
        // A ranking the player has left since: its rows would be drawn as the
        // new one's, and the new one's question is still out.
        if (!view || asked != filter || countryTab != filterCountry) return;
        ::Orvandel::Log::Info(std::string("Clan ranking: ") + FilterName(asked) + ", " +
                              (countryTab ? "country" : "world") + ", " + std::to_string(clans.size()) + " clans");
        view->FillRankingsWithData(mine, clans);
        if (view->IsLoading()) view->SetLoading(false);
      });
  auto failed = RequestManager::RequestFailure(
      [self, asked, countryTab](OPLUX::ErrorType type, const std::string& message, const OPLUX::OPLUXRequest& request) {
        // Comes before the check, so an error is passed on even when its ranking has been left;
        // just the loading state is kept for the current request.
        ClanManager::HandleError(type, message, request);
        if (asked != filter || countryTab != filterCountry) return;
        if (ClanViewRanksController* view = self.Get(); view && view->IsLoading()) view->SetLoading(false);
      });
  switch (filter) {
    case RankingFilter::Xp:
      RequestManager::GetClanRankingRequest(std::move(answered), std::move(failed), kAmount, 0, country, "donate");
      break;
    case RankingFilter::BossRaids:
      RequestManager::GetClanBossRaidsRankingRequest(std::move(answered), std::move(failed), kAmount, 0, country);
      break;
    case RankingFilter::ClanWars:
      RequestManager::GetClanRankingRequest(std::move(answered), std::move(failed), kAmount, 0, country, "elopoints");
      break;
  }
}

void ClanViewRanksController::FillRankingsWithData(const std::optional<OPLUX::Clan>& myClanEntry,
                                                   const std::vector<OPLUX::Clan>& clans) {
  // Must come before the rows are made, since the test after the loop relies on me_clone being
  // empty. An empty ranking therefore ends without a pinned row, even when myClanEntry is set.
  ClearEntries();
  ::Engine::GameObject* noData = NoDataLabel.Get();
  if (clans.empty()) {
    ClanRows::GrowIn(noData, grow_);
    return;
  }
  if (noData) noData->SetActive(false);
  ::Engine::Transform* container = ClanEntriesContainer.Get();
  const size_t n = ClanListEntriesColors.size();
  // Colours repeat down the list: with two of them, row 3 gets colour 1 and, as its second, 4 % 2
  // = colour 0. An empty list gives white and avoids a remainder by zero.
  const auto colour = [&](size_t i) { return n ? ClanListEntriesColors[i % n] : ::Engine::Color{1, 1, 1, 1}; };
  const OPLUX::Clan* own = ClanManager::myClan.get();
  ClanListEntryController* last = nullptr;
  for (size_t i = 0; i < clans.size(); ++i) {
    ::Engine::GameObject* made = ::Engine::Templates::Instantiate(ClanEntryPrefab, container);
    if (!made) break;
    made->GetTransform()->SetLocalPosition({0, -DistanceBetweenElements * static_cast<float>(i), 0});
    made->GetTransform()->SetLocalScale({0.95f, 0.95f, 1});
    auto* row = made->GetComponent<ClanListEntryController>();
    // The object stays in its place but never becomes last, so the pinned row is not tied to it.
    if (!row) continue;
    const int32_t index = static_cast<int32_t>(i);
    const bool ownClan = own && clans[i].ClanID == own->ClanID;
    row->Setup(clans[i], colour(i), colour(i + 1), this, index, filter, index + 1, !own || !ownClan);
    last = row;
    if (ownClan && me) {
      me->Setup(clans[i], colour(i), colour(i + 1), this, index, filter, index + 1, false);
      Pin(row);
    }
  }
  // Outside the listed clans: pinned at the bottom edge with its server rank.
  if (myClanEntry && !me_clone && last && me) {
    // Rank counts from 0, hence the + 1 the rows get too: a Rank of 74 is passed as 75. The clan
    // has no row here, so it borrows the last row's index.
    me->Setup(*myClanEntry, colour(0), colour(1), this, last->Index(), filter, myClanEntry->Rank + 1, false);
    Pin(last);
  }
  if (::Engine::UIScrollArea* area = ClanEntriesArea.Get()) area->SetValue(0);
  // On the game state's object: it ends even when the view is put away meanwhile.
  if (SharedManager* shared = SharedManager::Instance())
    shared->StartRoutine(RefreshClanEntriesArea(static_cast<int32_t>(clans.size())));
}

// me_clone is set first because LateUpdate reads it. Calling LateUpdate here puts the pinned row
// in place at once, not at its old spot until the next regular call.
void ClanViewRanksController::Pin(ClanListEntryController* row) {
  me_clone = row;
  if (ClanListEntryController* pinned = me.Get()) {
    pinned->GetGameObject()->SetActive(true);
    LateUpdate();
  }
}

// Copies the world position, so the two rows need not share a parent, then clamps it as a local
// one. A list row at local y -600 leaves the pinned row at -419, one at 40 leaves it at 7.5, and
// one at -200 is followed as it is.
void ClanViewRanksController::LateUpdate() {
  ClanListEntryController* pinned = me.Get();
  const ClanListEntryController* row = me_clone.Get();
  if (!pinned || !row || row->GetGameObject()->IsBeingDestroyed()) return;
  ::Engine::Transform* t = pinned->GetTransform();
  t->SetPosition(row->GetTransform()->Position());
  const ::Engine::Vector3 p = t->LocalPosition();
  t->SetLocalPosition({0, std::clamp(p.y, kPinnedLowest, kPinnedHighest), kPinnedZ});
}

::Engine::Routine ClanViewRanksController::RefreshClanEntriesArea(int32_t clans) {
  // Copied before the wait because the routine can outlive the view: after the co_await it uses
  // this handle and its argument, and no instance members.
  const ::Engine::Handle<::Engine::UIScrollArea> area = ClanEntriesArea;
  co_await ::Engine::WaitForEndOfFrame{};
  ::Engine::UIScrollArea* a = area.Get();
  if (!a) co_return;
  // Five rows or fewer give a length of 0; from six on it is the measured length less 500, so 5700
  // becomes 5200.
  a->SetContentLength(clans > kRowsWithoutScrolling ? a->MeasureContentLength() - kContentCorrection : 0);
}

void ClanViewRanksController::SwitchButtons(RankingFilter shown) {
  const std::pair<H<::Engine::SlicedSprite>*, RankingFilter> buttons[] = {
      {&FilterXpButton, RankingFilter::Xp},
      {&FilterBossRaidsButton, RankingFilter::BossRaids},
      {&FilterClanWarsButton, RankingFilter::ClanWars}};
  for (const auto& [button, which] : buttons)
    if (::Engine::SlicedSprite* face = button->Get())
      face->SetSprite(which == shown ? "buttonSlicedBigYellow" : "buttonSlicedBigBlue");
}

// Faces and labels run opposite ways: the lit face goes to activeTab while its label goes to
// deactiveTab, and the other pair does the reverse, so text stands out from its face when the two
// colours differ.
void ClanViewRanksController::DoAnimationButtons(H<::Engine::SlicedSprite> lit, H<::Engine::SlicedSprite> other,
                                                 H<Label> litLabel, H<Label> otherLabel, float duration) {
  // Stopped before the colours are read, so the new fade starts from where the old one left them
  // and the two do not paint the same tabs.
  tabs_.Kill();
  struct Start {
    ::Engine::Color lit, other, litLabel, otherLabel;
  };
  const Start from{lit ? lit->GetColor() : activeTab, other ? other->GetColor() : deactiveTab,
                   litLabel ? litLabel->Color() : deactiveTab, otherLabel ? otherLabel->Color() : activeTab};
  const ::Engine::Color on = activeTab, off = deactiveTab;
  const auto paint = [lit, other, litLabel, otherLabel, from, on, off](float v) {
    if (auto* s = lit.Get()) s->SetColor(::Engine::Color::Lerp(from.lit, on, v));
    if (auto* s = other.Get()) s->SetColor(::Engine::Color::Lerp(from.other, off, v));
    if (auto* l = litLabel.Get()) l->SetColor(::Engine::Color::Lerp(from.litLabel, off, v));
    if (auto* l = otherLabel.Get()) l->SetColor(::Engine::Color::Lerp(from.otherLabel, on, v));
  };
  tabs_ = ::Engine::Tweens::To([] { return 0.0f; }, paint, 1.0f, duration).SetUpdate(true).SetTarget(GetGameObject());
}

void ClanViewRanksController::LightTabs(float duration) {
  if (filterCountry)
    DoAnimationButtons(FilterCountryButton, FilterWorldButton, MyCountryChat, WorldChat, duration);
  else
    DoAnimationButtons(FilterWorldButton, FilterCountryButton, WorldChat, MyCountryChat, duration);
}

// Choosing the current ranking again sends nothing. filter is written first because
// GetRankingsAndShow uses it to pick the request and to recognise the answer.
void ClanViewRanksController::ChooseFilter(RankingFilter chosen) {
  if (filter == chosen) return;
  filter = chosen;
  GetRankingsAndShow();
  SwitchButtons(filter);
}

void ClanViewRanksController::ClickXPButton() { ChooseFilter(RankingFilter::Xp); }
void ClanViewRanksController::ClickBossRaidsButton() { ChooseFilter(RankingFilter::BossRaids); }
void ClanViewRanksController::ClickClanWarsButton() { ChooseFilter(RankingFilter::ClanWars); }

// A click on the tab already lit neither asks again nor restarts the fade.
void ClanViewRanksController::ClickFilterCountry() {
  if (filterCountry) return;
  filterCountry = true;
  GetRankingsAndShow();
  LightTabs(kTabSeconds);
}

void ClanViewRanksController::ClickFilterWorld() {
  if (!filterCountry) return;
  filterCountry = false;
  GetRankingsAndShow();
  LightTabs(kTabSeconds);
}

}  // namespace Quenthal
