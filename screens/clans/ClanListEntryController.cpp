/*
 * Shows one clan as a list row, with a details panel that slides open and buttons that join the
 * clan. Setup stores the clan and its list view, and the later steps work from these. Opening and
 * closing go through the view, which receives the actual panel step as a callback to run; without
 * a view the step runs directly. A join passes the local checks, leaves the present clan first if
 * there is one, and then sends its request. From there it works on copies and a view handle, so
 * the answer does not need the row to exist.
 */
#include "screens/clans/ClanListEntryController.h"

#include <string>
#include <utility>

#include "app/popups/VARNPopupManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/clans/ClanBadgeEntryController.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanPopupController.h"
#include "screens/clans/ClanUtils.h"
#include "screens/clans/ClanViewWithClanEntries.h"
#include "screens/clans/RequestManager.h"

namespace Quenthal {
namespace {

using Type = OPLUX::Clan::Type;
using View = ::Engine::Handle<ClanViewWithClanEntries>;

constexpr float kPanelSeconds = 0.2f;
constexpr float kPanelClosedY = 40;
constexpr float kPanelOpenY = -29;
constexpr float kPanelClosedScaleY = 0.45f;
// In front of the other rows while open.
constexpr float kOpenRowZ = -5;

void SetShown(const ::Engine::Handle<::Engine::GameObject>& part, bool shown) {
  if (::Engine::GameObject* p = part.Get()) p->SetActive(shown);
}

// Serves handles to components by switching their game object; for a game object handle the plain
// overload above is the better match and is chosen.
template <class T>
void SetShown(const ::Engine::Handle<T>& part, bool shown) {
  if (T* p = part.Get()) p->GetGameObject()->SetActive(shown);
}

// Text as typed; the label itself lays out right-to-left text.
void Literal(const ::Engine::Handle<ClanListEntryController::Label>& label, const std::string& text) {
  ClanListEntryController::Label* l = label.Get();
  if (!l) return;
  // Names and descriptions come from other players, so markup is turned off before the text goes
  // in.
  ClanJoining::PlainText(l);
  l->SetTextDirectly(text);
}

void SetZ(::Engine::Transform* t, float z) {
  ::Engine::Vector3 p = t->LocalPosition();
  p.z = z;
  t->SetLocalPosition(p);
}

// The list's loading icon, for answers that may find the list gone.
void SetLoading(const View& view, bool shown) {
  if (ClanViewWithClanEntries* list = view.Get()) list->SetLoading(shown);
}

// A join or the leave before it failed: the list stops waiting.
RequestManager::RequestFailure Failed(const View& view) {
  // Takes the view by handle, as the list may close before the server answers; the error is then
  // still handled.
  return RequestManager::RequestFailure(
      [view](OPLUX::ErrorType type, const std::string& message, const OPLUX::OPLUXRequest& request) {
        SetLoading(view, false);
        ClanJoining::Failed(type, message, request);
      });
}

}  // namespace

// ---- set-up --------------------------------------------------------------------------------

void ClanListEntryController::Setup(const OPLUX::Clan& clan, ::Engine::Color bgColor, ::Engine::Color,
                                    ClanViewWithClanEntries* view, int32_t index, RankingFilter filter, int32_t rank,
                                    bool joinAvailable) {
  if (auto* badge = Badge.Get()) badge->Setup(clan.ClanBadge);
  // The player's own clan keeps the template's colours.
  if (!ClanJoining::IsMyClan(clan)) {
    // Only the colour is skipped for the own clan; all the fields below are filled for it too.
    if (auto* background = Background.Get()) background->SetColor(bgColor);
    if (auto* extension = BackgroundExtension.Get()) extension->SetColor(bgColor);
  }
  SetShown(normalInfo, filter != RankingFilter::BossRaids);
  SetShown(bossRaidsInfo, filter == RankingFilter::BossRaids);
  switch (filter) {
    case RankingFilter::BossRaids:
      if (auto* score = BossRaidsScore.Get()) score->SetText("ID_RAIDS_SCORE", ::Engine::FormatNumber(clan.Score, "N0"));
      if (auto* members = Members2.Get()) members->SetTextDirectly(ClanJoining::MembersText(clan));
      break;
    case RankingFilter::Xp:
      if (auto* members = Members.Get()) members->SetTextDirectly(ClanJoining::MembersText(clan));
      if (auto* level = Level.Get()) level->SetTextDirectly(std::to_string(ClanUtils::GetClanLevel(clan)));
      break;
    case RankingFilter::ClanWars:
      if (auto* members = Members.Get()) members->SetTextDirectly(ClanJoining::MembersText(clan));
      // The same label carries a different number here: the clan's score, not the level worked out
      // for the Xp ranking.
      if (auto* level = Level.Get()) level->SetTextDirectly(std::to_string(clan.Score));
      break;
  }
  Literal(Name, clan.ClanName);
  if (auto* country = Country.Get()) {
    ClanJoining::PlainText(country);
    country->SetText("ID_CLAN_COUNTRY_PARAM", clan.ClanCountry);
  }
  Literal(Description, clan.ClanDescription);
  ClanJoining::ShowRequiredPower(RequiredPower.Get(), clan);
  _parentView = view;
  _index = index;
  _clan = clan;
  // Marks _clan as filled. Until then the bonus refresh and the join click do nothing, so neither
  // acts on an empty clan.
  hasClan_ = true;
  // A rank of -1 means an unranked list. Otherwise the badge and name move right to x 75 to make
  // room for the number, and the name is narrowed to 235 to fit.
  if (rank != -1) {
    if (auto* content = BadgeAndNameContent.Get()) content->GetTransform()->SetLocalPosition({75, 0, 0});
    SetShown(Rank, true);
    if (auto* label = Rank.Get()) label->SetTextDirectly(std::to_string(rank) + ".");
    if (auto* name = Name.Get()) name->maximumWidth = 235;
  }
  SetJoinButton(clan);
  const bool closed = clan.ClanType == Type::Closed;
  // A closed clan shows both this container and its own mark, even when the list allows joining;
  // an open clan in a list without joining shows only the container.
  SetShown(JoinNotAvailableContainer, !joinAvailable || closed);
  SetShown(ClosedClan, closed);
}

ClanJoining::Buttons ClanListEntryController::JoinButtons() const {
  return {JoinButton, BribeButton, JoinButtonText, BribeButtonText, BribeValueText};
}

void ClanListEntryController::SetJoinButton(const OPLUX::Clan& clan) { ClanJoining::SetJoinButton(JoinButtons(), clan); }

void ClanListEntryController::SetJoinButton() {
  if (hasClan_) SetJoinButton(_clan);
}

// ---- buttons -------------------------------------------------------------------------------

void ClanListEntryController::OnEnable() { Bind(true); }

void ClanListEntryController::OnDisable() {
  Bind(false);
  // A disabled row must not stay marked as open, or its next click would close instead of open.
  HideDetailsImmediately();
}

void ClanListEntryController::Bind(bool bind) {
  using Method = void (ClanListEntryController::*)();
  // Both join buttons lead to the same method, since SetJoinButton shows one or the other for the
  // same action.
  const std::pair<H<::Engine::UIItem>*, Method> buttons[] = {{&buttonClick, &ClanListEntryController::Click},
                                                             {&buttonJoin, &ClanListEntryController::ClickJoin},
                                                             {&buttonJoinBribe, &ClanListEntryController::ClickJoin}};
  ::Engine::BindClicks(this, buttons, bind);
  // The cast picks the overload without arguments, which redraws from the stored clan.
  const Callback refresh = Callback::Bind(this, static_cast<void (ClanListEntryController::*)()>(
                                                    &ClanListEntryController::SetJoinButton));
  // Removed first in both cases, so enabling twice still leaves a single subscription and
  // disabling leaves none.
  RequestManager::RefreshClanReward -= refresh;
  if (bind) RequestManager::RefreshClanReward += refresh;
}

// ---- details -------------------------------------------------------------------------------

void ClanListEntryController::Click() {
  if (_isDetailsVisible)
    HideDetails();
  else
    ShowDetails();
}

// Only asks for the panel; the visible flag changes in ShowPanel, when the view runs the step. The
// step holds the row by handle, and if the row is gone by then, neither the panel nor the caller's
// callback runs.
void ClanListEntryController::ShowDetails(Callback callback) {
  if (_isDetailsVisible) return;
  ClanViewWithClanEntries* view = _parentView.Get();
  const ::Engine::Handle<ClanListEntryController> self(this);
  const Callback open([self, callback] {
    if (ClanListEntryController* row = self.Get()) row->ShowPanel(callback);
  });
  if (view)
    view->ShowClanDetails(this, _index, open);
  else
    open();
}

void ClanListEntryController::ShowPanel(const Callback& callback) {
  // A close still in progress would otherwise end by switching off the panel that is being opened
  // here.
  panelMove_.Kill();
  panelScale_.Kill();
  _isDetailsVisible = true;
  SetZ(GetTransform(), kOpenRowZ);
  ::Engine::GameObject* panel = DetailsContent.Get();
  if (!panel) {
    // With no panel to animate, the caller is still told, so whatever waits on the opening goes
    // on.
    callback.InvokeIfSet();
    return;
  }
  ::Engine::Transform* t = panel->GetTransform();
  panel->SetActive(true);
  // Starts from the closed pose even if a close was cut short, then slides from y 40 to -29 while
  // the height grows from 0.45 to full.
  t->SetLocalPosition({t->LocalPosition().x, kPanelClosedY, t->LocalPosition().z});
  t->SetLocalScale({1, kPanelClosedScaleY, 1});
  panelMove_ = ::Engine::Tweens::LocalMoveY(t, kPanelOpenY, kPanelSeconds).SetUpdate(true).SetTarget(panel);
  panelScale_ = ::Engine::Tweens::Scale(t, ::Engine::Vector3{1, 1, 1}, kPanelSeconds)
                    .SetUpdate(true)
                    .SetTarget(panel)
                    .OnComplete([callback] { callback.InvokeIfSet(); });
}

void ClanListEntryController::HideDetails(Callback callback) {
  if (!_isDetailsVisible) return;
  ClanViewWithClanEntries* view = _parentView.Get();
  const ::Engine::Handle<ClanListEntryController> self(this);
  const Callback close([self, callback] {
    if (ClanListEntryController* row = self.Get()) row->HidePanel(callback);
  });
  if (view)
    view->HideClanDetails(this, _index, close);
  else
    close();
}

void ClanListEntryController::HidePanel(const Callback& callback) {
  panelMove_.Kill();
  panelScale_.Kill();
  // Cleared as the animation starts, so a click during the 0.2 s of closing opens the panel again.
  _isDetailsVisible = false;
  ::Engine::GameObject* panel = DetailsContent.Get();
  if (!panel) {
    SetZ(GetTransform(), 0);
    callback.InvokeIfSet();
    return;
  }
  ::Engine::Transform* t = panel->GetTransform();
  t->SetLocalPosition({t->LocalPosition().x, kPanelOpenY, t->LocalPosition().z});
  t->SetLocalScale({1, 1, 1});
  const ::Engine::Handle<ClanListEntryController> self(this);
  panelMove_ = ::Engine::Tweens::LocalMoveY(t, kPanelClosedY, kPanelSeconds).SetUpdate(true).SetTarget(panel);
  // The panel stays active and the row in front until the shrinking ends; dropping z earlier would
  // let the neighbouring rows cover the moving panel.
  panelScale_ = ::Engine::Tweens::Scale(t, ::Engine::Vector3{1, kPanelClosedScaleY, 1}, kPanelSeconds)
                    .SetUpdate(true)
                    .SetTarget(panel)
                    .OnComplete([self, callback] {
                      if (ClanListEntryController* row = self.Get()) {
                        if (auto* content = row->DetailsContent.Get()) content->SetActive(false);
                        SetZ(row->GetTransform(), 0);
                      }
                      // Outside the check on purpose: the caller waiting for the close is told
                      // even when the row has gone meanwhile.
                      callback.InvokeIfSet();
                    });
}

void ClanListEntryController::HideDetailsImmediately() {
  // Rows that are already closed leave here, so the view hears only from a row that was open.
  if (!_isDetailsVisible) return;
  if (ClanViewWithClanEntries* view = _parentView.Get()) view->HideClanDetailsImmediately(this, _index);
  // Stops a running opening before the closed pose is set, or the tweens would go on moving the
  // panel away from it.
  panelMove_.Kill();
  panelScale_.Kill();
  _isDetailsVisible = false;
  if (::Engine::GameObject* panel = DetailsContent.Get()) {
    ::Engine::Transform* t = panel->GetTransform();
    // The same pose in which ShowPanel begins, reached without animation: y 40, height 0.45, panel
    // inactive and the row back at z 0.
    t->SetLocalPosition({t->LocalPosition().x, kPanelClosedY, t->LocalPosition().z});
    t->SetLocalScale({1, kPanelClosedScaleY, 1});
    panel->SetActive(false);
  }
  SetZ(GetTransform(), 0);
}

// ---- joining -------------------------------------------------------------------------------

void ClanListEntryController::ClickJoin() {
  // A join (or a leave before one) of the list still waits for the server.
  const ClanViewWithClanEntries* list = _parentView.Get();
  if (!hasClan_ || (list && list->IsLoading())) return;
  // Power is checked first and a failure ends the chain, so a player who fails both sees one
  // toast.
  if (!ClanJoining::PowerCheck(_clan) || !ClanJoining::MembersCheck(_clan)) return;
  // Copied because the confirmation and the server's answer may come after this row is gone.
  const OPLUX::Clan clan = _clan;
  const View view = _parentView;
  // A player can be in one clan only, so the present one has to be left first, and only after the
  // popup's OK. The loading icon is not switched on yet, so cancelling leaves nothing to undo.
  if (ClanManager::myClan) {
    if (VARNPopupManager* popups = VARNPopupManager::Instance())
      popups->ShowClanLeavePopup(VARNPopupManager::Action([clan, view] { LeaveThenJoin(clan, view); }));
    return;
  }
  SetLoading(view, true);
  Join(clan, view);
}

// Needs no row: it gets the clan and the view as arguments, which lets the leave's answer call it
// directly. The caller has already switched the loading icon on, and each of the answers below
// switches it off.
void ClanListEntryController::Join(const OPLUX::Clan& clan, View view) {
  const std::string id = clan.ClanID;
  RequestManager::JoinClanRequest(
      id,
      RequestManager::Callback<OPLUX::Clan>([view, id](const OPLUX::Clan& joined) {
        // An answer without a clan id means that the server recorded a request instead of a
        // membership, so the id kept from the call is passed on.
        if (joined.ClanID.empty()) {
          SetLoading(view, false);
          ClanJoining::Requested(id);
          return;
        }
        // The rows were built for a player outside this clan, so they are dropped before the state
        // changes.
        if (ClanViewWithClanEntries* list = view.Get()) list->ClearEntries();
        ClanJoining::Joined(joined, true);
        SetLoading(view, false);
        // Comes last, so the members page opens with the new clan already set.
        if (ClanPopupController* screen = ClanPopupController::Instance()) screen->ButtonMembers();
      }),
      Failed(view));
}

void ClanListEntryController::LeaveThenJoin(const OPLUX::Clan& clan, View view) {
  SetLoading(view, true);
  // Sent before the leave request, while the player still belongs to the clan whose chat receives
  // it.
  ClanJoining::SendLeftMessage();
  // Read now rather than at the click, since the clan may have changed while the popup was open;
  // with none left the id is empty.
  const std::string current = ClanManager::myClan ? ClanManager::myClan->ClanID : std::string();
  RequestManager::LeaveClanRequest(
      current, RequestManager::PlainCallback([clan, view] { Join(clan, view); }),
      Failed(view));
}

}  // namespace Quenthal
