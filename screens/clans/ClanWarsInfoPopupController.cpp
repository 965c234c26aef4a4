/*
 * Animates the clan-wars information popup and fills it with either the scoring rules or the last
 * season's list. Setup picks the view; for the season it sends a request, and SetRank builds the
 * rows and totals when the reply comes. Closing starts in InitiateHidePopup, which takes the back
 * key through closing_, plays the Out animation and ends in HidePopup, where the key is given
 * back. Steps that finish later hold a handle and do nothing once their object is gone.
 */
#include "screens/clans/ClanWarsInfoPopupController.h"

#include <algorithm>

#include "app/popups/PopupController.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/SpriteTweens.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/text/TextCase.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/clans/RequestManager.h"
#include "screens/league/RankingEntry.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

using ::Engine::Ease;
using ::Engine::Tweens;
constexpr float kTimeIn = 0.4f, kTimeOut = 0.3f, kHiddenScale = 0.7f;
// The PvP screen's first-visit flag, in the cloud-backed save.
constexpr const char* kFirstEntryPvpKey = "firstEntryPvp";

const std::string* PointsConfig() {
  const auto* info = RequestManager::GetTwoPhaseClanWarsInfo();
  return info ? &info->pointsConfig : nullptr;
}

// The rules' number at `key`; none when it is missing or not a number.
const ::Engine::JsonValue* PointsNumber(const ::Engine::JsonValue& rules, const char* key) {
  // A failed parse gives a value that is no object, so it ends here as a missing number.
  const ::Engine::JsonValue* value = rules.IsObject() ? rules.Find(key) : nullptr;
  return value && value->IsNumber() ? value : nullptr;
}

void SetShown(const ::Engine::Handle<::Engine::GameObject>& part, bool shown) {
  if (::Engine::GameObject* p = part.Get()) p->SetActive(shown);
}

}  // namespace

// ---- animation ---------------------------------------------------------------------------

void ClanWarsInfoPopupTweens::Awake() {
  ::Engine::Transform* content = container.Get();
  if (!content) return;
  // In animates from this pose: inactive, at y 500 by default and at 0.7 of full size.
  content->GetGameObject()->SetActive(false);
  ::Engine::Vector3 at = content->LocalPosition();
  content->SetLocalPosition({at.x, sPosContainer, at.z});
  content->SetLocalScale({kHiddenScale, kHiddenScale, kHiddenScale});
}

void ClanWarsInfoPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  // A killed sequence doesn't complete, so the callback of an animation cut short is dropped.
  sequence_.Kill();
  isTweening = true;
  ::Engine::Transform* content = container.Get();
  const bool in = direction == EnumTweenDirection::In;
  const Ease ease = in ? Ease::OutBack : Ease::OutQuad;
  const float time = in ? kTimeIn : kTimeOut;
  sequence_ = Tweens::NewSequence().SetTarget(this).SetUpdate(true);
  if (in && content) content->GetGameObject()->SetActive(true);
  // Fade, slide and scale are joined, so they run side by side and the whole takes 0.4 s in or 0.3
  // s out. With the default fields In takes y from 500 to 0, and OutBack carries the motion
  // slightly past its target before it settles.
  sequence_.Join(SpriteAlphaTween(overlay, in ? overlayAlpha : 0, time).SetEase(ease));
  if (content) {
    sequence_.Join(Tweens::LocalMoveY(content, in ? ePosContainer : sPosContainer, time).SetEase(ease));
    sequence_.Join(Tweens::Scale(content, in ? 1.0f : kHiddenScale, time).SetEase(ease));
  }
  const ::Engine::Handle<ClanWarsInfoPopupTweens> self(this);
  sequence_.OnComplete([self, in, callback] {
    ClanWarsInfoPopupTweens* tweens = self.Get();
    if (!tweens) return;
    tweens->isTweening = false;
    if (in) {
      tweens->ReleaseEntranceLocksAndInput();
      callback.InvokeIfSet();
      // Written at the end of the entrance, so one cut short leaves the flag as it was.
      VARNSaveLoadManager::Instance().SetBoolFromCore(kFirstEntryPvpKey, false, true);
      return;
    }
    // The popup hides and gives the back key back first, so the callback doesn't run under this
    // popup's own lock.
    if (auto* controller = tweens->popupController.Get()) controller->HidePopup();
    callback.InvokeIfSet();
  });
}

// ---- the popup ---------------------------------------------------------------------------

::Engine::JsonValue ClanWarsInfoPopupController::PointsRules(const std::string* pointsConfig) {
  if (!pointsConfig) return {};
  ::Engine::JsonReadResult rules = ::Engine::JsonReader::Parse(*pointsConfig);
  return rules.ok ? std::move(rules.value) : ::Engine::JsonValue{};
}

std::string ClanWarsInfoPopupController::PointsValue(const ::Engine::JsonValue& rules, const char* key) {
  const ::Engine::JsonValue* value = PointsNumber(rules, key);
  return value ? std::string(value->NumberText().value_or("0")) : "0";
}

void ClanWarsInfoPopupController::Setup(const std::string& shownCategory) {
  category = shownCategory;
  if (!popupController) popupController = GetComponent<PopupController>();
  // Bound ahead of the check below, so the popup gets its back action even when the rules are
  // missing.
  if (PopupController* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Callback::Bind(this, &ClanWarsInfoPopupController::SetupBack);
  const std::string* rules = PointsConfig();
  if (!rules) return;
  if (category == "terms") {
    if (Label* title = titleLabel.Get()) title->SetText("ID_CLAN_WARS_INFO");
    SetShown(termsContainer, true);
    SetShown(lastSeasonContainer, false);
    if (Label* terms = termsParam.Get()) {
      const ::Engine::JsonValue points = PointsRules(rules);
      terms->SetParameters(PointsValue(points, "win_fight_pts"), PointsValue(points, "no_match"),
                           PointsValue(points, "win_line_pts"));
    }
  } else if (category == "last_season") {
    if (Label* title = titleLabel.Get()) title->SetText("ID_LAST_SEASON");
    SetShown(termsContainer, false);
    SetShown(lastSeasonContainer, true);
    // Switched on before the request, so a reply handed over during the call still ends with it
    // off.
    SetShown(loading, true);
    const ::Engine::Handle<ClanWarsInfoPopupController> self(this);
    RequestManager::GetLastBattleResults(RequestManager::Callback<Results>([self](const Results& results) {
      if (ClanWarsInfoPopupController* popup = self.Get()) popup->SetRank(results);
    }));
  }
}

std::vector<ClanWarsInfoPopupController::Results::ClanWarsUserData> ClanWarsInfoPopupController::Sorted(
    std::vector<Results::ClanWarsUserData> users) {
  // Higher scores come first; on equal scores the role with the smaller enum value leads. Scores
  // 30, 50, 30 thus put the 50 on top and order the two 30s by role, then name. Full ties keep the
  // order of the reply, as the sort is stable.
  std::stable_sort(users.begin(), users.end(), [](const auto& a, const auto& b) {
    if (a.score != b.score) return a.score > b.score;
    if (a.userRole != b.userRole) return static_cast<int32_t>(a.userRole) < static_cast<int32_t>(b.userRole);
    // Names compare case-blind first, so "anna" and "Anna" sit together.
    const std::string la = ::Engine::ToLowerInvariant(a.userNickname), lb = ::Engine::ToLowerInvariant(b.userNickname);
    return la != lb ? la < lb : a.userNickname < b.userNickname;
  });
  return users;
}

// Scores of 120 and 80 with 3 won lines at 50 points give 200 + 150 = 350. Without a usable
// win_line_pts the won lines add nothing.
int64_t ClanWarsInfoPopupController::SeasonTotal(const Results& results, const ::Engine::JsonValue& rules) {
  int64_t total = 0;
  for (const auto& user : results.clanWarsUsersData) total += user.score;
  const ::Engine::JsonValue* line = PointsNumber(rules, "win_line_pts");
  return total + (line ? line->AsInt64() : 0) * results.clanWarsWonLines;
}

void ClanWarsInfoPopupController::SetRank(const Results& results) {
  // A reply without members is no data: the popup stays as it was, loading.
  if (results.clanWarsUsersData.empty()) {
    ::Orvandel::Log::Error("No data.");
    return;
  }
  const std::vector<Results::ClanWarsUserData> users = Sorted(results.clanWarsUsersData);
  ::Engine::Transform* list = entriesContainer.Get();
  // Row i sits 30 units below the one before: row 0 at y 0, row 3 at -90. Without a list no rows
  // are made, but the totals below are still filled.
  for (size_t i = 0; i < users.size() && list; ++i) {
    ::Engine::GameObject* row = ::Engine::Templates::Instantiate(entryPrefab, list);
    if (!row) break;
    row->SetActive(true);
    ::Engine::Transform* t = row->GetTransform();
    t->SetLocalScale({kRowScale, kRowScale, kRowScale});
    t->SetLocalPosition({0, -kRowPitch * static_cast<float>(i), 0});
    auto* entry = row->GetComponentInChildren<RankingEntry>(true);
    if (!entry) continue;
    entries.emplace_back(entry);
    entry->Setup(users[i]);
  }
  // The rules are read anew when the reply is in; if they are gone by then, the total is the
  // members' scores alone.
  if (Label* total = resultLabel.Get())
    total->SetTextDirectly(std::to_string(SeasonTotal(results, PointsRules(PointsConfig()))));
  if (Label* won = lineWonLabel.Get()) won->SetTextDirectly(std::to_string(results.clanWarsWonLines));
  if (Label* lost = lineLostLabel.Get()) lost->SetTextDirectly(std::to_string(results.clanWarsLostLines));
  if (::Engine::UIScrollArea* area = playersScrollableArea.Get()) {
    // Measured once the rows are in place, since the length depends on them; then the list goes
    // back to its start.
    area->SetContentLength(area->MeasureContentLength());
    area->SetValue(0);
  }
  if (::Engine::GameObject* icon = loading.Get(); icon && icon->ActiveSelf()) icon->SetActive(false);
}

void ClanWarsInfoPopupController::SetupBack() {
  PopupController::AddBackActionOf(
      popupController.Get(), Callback::Bind(this, static_cast<void (ClanWarsInfoPopupController::*)()>(
                                                      &ClanWarsInfoPopupController::InitiateHidePopup)));
}

void ClanWarsInfoPopupController::InitiateHidePopup(Callback callback) {
  const ::Engine::Handle<ClanWarsInfoPopupController> self(this);
  // Begin refuses while the back key is locked and holds that lock itself once it starts, so a
  // second tap during the animation does nothing. A refused close doesn't run the callback either.
  closing_.Begin("clan wars info: closing", [self, callback] {
    ClanWarsInfoPopupController* popup = self.Get();
    if (!popup) return;
    if (auto* tweens = popup->tweensController.Get())
      tweens->TweenPopup(ClanWarsInfoPopupTweens::EnumTweenDirection::Out, callback);
    else
      popup->HidePopup();
  });
}

// Gives back the key that Begin took: a close that didn't end here would leave it locked. The lock
// is released even when there is no popup to hide.
void ClanWarsInfoPopupController::HidePopup() { closing_.Hide(popupController.Get()); }

}  // namespace Quenthal
