#pragma once
// The members view of the clan screen (the Members entry): the own clan's
// members, leader first, then co-leaders, elders and members, each role's
// players without a known team power first and then by power, strongest
// first. A list rebuilt whole, 85 apart, in turn of the row colours; a row
// opens that player's profile card. It rebuilds itself whenever the own
// clan changes while it is enabled (a role action on the card ends in a
// fresh clan), and 0.4 s after it is shown. Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "net/server/Clan.h"
#include "screens/clans/ClanView.h"

namespace Engine {
class UIScrollArea;
}

namespace Quenthal {

class ClanViewMembersController final : public ClanView {
 public:
  static constexpr float kShowDelay = 0.4f;
  // Below this measured length a list needs no scrolling.
  static constexpr float kContentCorrection = 285;
  static constexpr int32_t kRowsWithoutScrolling = 6;

  std::string MemberEntryPrefab;
  ::Engine::Handle<::Engine::Transform> ClanMembersEntriesContainer;
  ::Engine::Handle<::Engine::UIScrollArea> ClanMembersEntriesArea;
  std::vector<::Engine::Color> ClanMembersEntriesColors{::Engine::Color{1, 1, 1, 1}};
  float DistanceBetweenElements = 85;

  ClanViewMembersController();

  void Show(Callback callback = {}) override;
  void Hide(Callback callback = {}) override;
  void Refresh();
  void SetupMembers();
  // The clan's players in list order, each once (the first place wins).
  static std::vector<OPLUX::ClanMember> GatherMembers(const OPLUX::Clan& clan);
  static void SortMembersList(std::vector<OPLUX::ClanMember>& members);
  void FillMembersWithData(const std::vector<OPLUX::ClanMember>& members);
  void ClearEntries();
  // The rows not being destroyed.
  int32_t EntriesCount() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

};

}  // namespace Quenthal
