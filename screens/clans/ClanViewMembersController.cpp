/*
 * Builds the rows of the player's own clan from ClanManager::myClan. Both ways in, the delayed
 * call set by Show and the MyClanUpdate event, lead to SetupMembers, which gathers the players,
 * sorts them and rebuilds the whole list. It may therefore run several times for one showing, and
 * each run starts by clearing the rows of the last one. Hide cancels the delayed call before it
 * clears the list.
 */
#include "screens/clans/ClanViewMembersController.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/clans/ClamMemberEntryController.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanRows.h"

namespace Quenthal {

ClanViewMembersController::ClanViewMembersController() {
  // Invoke and CancelInvoke find the method by this text, so the same name must stand in Show and
  // Hide.
  RegisterInvocable("SetupMembers", &ClanViewMembersController::SetupMembers);
}

void ClanViewMembersController::OnEnable() {
  const Callback refresh = Callback::Bind(this, &ClanViewMembersController::Refresh);
  // Removing first keeps a single subscription even if OnEnable runs twice in a row; otherwise one
  // update would rebuild the list twice.
  ClanManager::MyClanUpdate -= refresh;
  ClanManager::MyClanUpdate += refresh;
}

void ClanViewMembersController::OnDisable() {
  ClanManager::MyClanUpdate -= Callback::Bind(this, &ClanViewMembersController::Refresh);
}

void ClanViewMembersController::Show(Callback callback) {
  ClanView::Show(std::move(callback));
  SetLoading(true);
  // The list is built once the view has come in.
  CancelInvoke("SetupMembers");
  // A clan update may fill the list before the delay ends; this call then simply rebuilds it.
  Invoke("SetupMembers", kShowDelay);
}

void ClanViewMembersController::Hide(Callback callback) {
  // Without this, a Hide within the delay would leave a call waiting to run after the rows were
  // cleared.
  CancelInvoke("SetupMembers");
  ClearEntries();
  ClanView::Hide(std::move(callback));
}

void ClanViewMembersController::Refresh() { SetupMembers(); }

void ClanViewMembersController::SetupMembers() {
  if (!IsActiveAndEnabled()) return;
  // Done before the clan check, so the loading sign goes away even when the player has no clan.
  if (IsLoading()) SetLoading(false);
  if (!ClanManager::myClan) return;
  std::vector<OPLUX::ClanMember> members = GatherMembers(*ClanManager::myClan);
  SortMembersList(members);
  FillMembersWithData(members);
}

std::vector<OPLUX::ClanMember> ClanViewMembersController::GatherMembers(const OPLUX::Clan& clan) {
  std::vector<OPLUX::ClanMember> members;
  std::set<std::string> gathered;
  const auto add = [&](const OPLUX::ClanMember& member) {
    // insert reports false for an id already seen. A leader who is also listed in Members thus
    // keeps the record from Leader, and it is that record's role the sort reads.
    if (gathered.insert(member.PlayerID).second) members.push_back(member);
  };
  if (clan.Leader) add(*clan.Leader);
  for (const auto* group : {&clan.CoLeaders, &clan.Elders, &clan.Members})
    for (const OPLUX::ClanMember& member : *group) add(member);
  return members;
}

// Roles go by their enum numbers, lowest first, so renumbering them would reorder the list. Within
// a role, powers of 500, unknown and 900 come out as unknown, 900, 500. Full ties have no fixed
// order, as std::sort is not stable.
void ClanViewMembersController::SortMembersList(std::vector<OPLUX::ClanMember>& members) {
  std::sort(members.begin(), members.end(), [](const OPLUX::ClanMember& a, const OPLUX::ClanMember& b) {
    if (a.PlayerRole != b.PlayerRole) return static_cast<int32_t>(a.PlayerRole) < static_cast<int32_t>(b.PlayerRole);
    // An unknown power comes first, then the strongest.
    if (a.PlayerLevel.has_value() != b.PlayerLevel.has_value()) return !a.PlayerLevel.has_value();
    // Here both powers are known or both are unknown; two unknown ones compare as 0 and 0, a tie.
    return a.PlayerLevel.value_or(0) > b.PlayerLevel.value_or(0);
  });
}

void ClanViewMembersController::FillMembersWithData(const std::vector<OPLUX::ClanMember>& members) {
  ClearEntries();
  ::Engine::Transform* container = ClanMembersEntriesContainer.Get();
  const size_t colours = ClanMembersEntriesColors.size();
  for (size_t i = 0; i < members.size(); ++i) {
    ::Engine::GameObject* made = ::Engine::Templates::Instantiate(MemberEntryPrefab, container);
    if (!made) break;
    // Named by place, so a scripted tap can pick a row.
    made->SetName("ClanMemberEntry" + std::to_string(i + 1));
    // Names count from 1 but places from 0: at a distance of 85, "ClanMemberEntry3" sits at y =
    // -170.
    made->GetTransform()->SetLocalPosition({0, -DistanceBetweenElements * static_cast<float>(i), 0});
    made->GetTransform()->SetLocalScale({1, 1, 1});
    const ::Engine::Color background = colours ? ClanMembersEntriesColors[i % colours] : ::Engine::Color{1, 1, 1, 1};
    if (auto* row = made->GetComponent<ClamMemberEntryController>())
      row->Setup(members[i], background, this, static_cast<int32_t>(i));
  }
  ::Orvandel::Log::Info("Clan members: " + std::to_string(members.size()) + " rows");
  if (::Engine::UIScrollArea* area = ClanMembersEntriesArea.Get()) {
    // Six members do not scroll, seven do.
    const bool scrolls = static_cast<int32_t>(members.size()) > kRowsWithoutScrolling;
    area->SetContentLength(scrolls ? area->MeasureContentLength() - kContentCorrection : 0);
    area->SetValue(0);
  }
}

void ClanViewMembersController::ClearEntries() { ClanRows::DestroyAll(ClanMembersEntriesContainer.Get()); }

int32_t ClanViewMembersController::EntriesCount() const { return ClanRows::Count(ClanMembersEntriesContainer.Get()); }

}  // namespace Quenthal
