#pragma once
// One clan in a clan list (the join view, the rankings view): its badge,
// name, country, members, level or score, and under it a details panel
// (description, required team power, the join buttons) that a tap on the
// row opens and closes through its list. A Closed clan, or a list that
// offers no joining, covers the join buttons. A join tap runs the power and
// then the members check; a member of another clan confirms leaving first
// (the leave is sent, then the join), a player without one joins at once.
// The answer: a clan makes it the player's and routes the clan screen to
// its members; none means a request was recorded. The answers run whether
// or not the row and its list are still there. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "net/server/Clan.h"
#include "screens/clans/ClanJoining.h"
#include "screens/clans/ClanRankingFilter.h"

namespace Engine {
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class ClanBadgeEntryController;
class ClanViewWithClanEntries;

class ClanListEntryController final : public ::Engine::Behaviour {
 public:
  template <class T>
  using H = ::Engine::Handle<T>;
  using Label = ::Orvandel::Localization::TextMeshOutline;
  using Callback = ::Engine::Delegate<void()>;

  H<::Engine::Sprite> Background, BackgroundExtension;
  H<ClanBadgeEntryController> Badge;
  H<::Engine::GameObject> BadgeAndNameContent, DetailsContent, JoinNotAvailableContainer;
  H<Label> Name, Country, Members, Members2, Level, Rank, BossRaidsScore, JoinButtonText, BribeButtonText,
      BribeValueText;
  H<::Engine::GameObject> JoinButton, BribeButton;
  H<Label> Description, RequiredPower;
  H<::Engine::GameObject> normalInfo, bossRaidsInfo, ClosedClan;
  H<::Engine::UIItem> buttonClick, buttonJoin, buttonJoinBribe;

  void Setup(const OPLUX::Clan& clan, ::Engine::Color bgColor, ::Engine::Color frameColor, ClanViewWithClanEntries* view,
             int32_t index, RankingFilter filter, int32_t rank, bool joinAvailable);
  void SetJoinButton(const OPLUX::Clan& clan);
  // The row's own clan.
  void SetJoinButton();
  void ShowDetails(Callback callback = {});
  void HideDetails(Callback callback = {});
  void HideDetailsImmediately();
  void Click();
  void ClickJoin();

  bool IsDetailsVisible() const { return _isDetailsVisible; }
  int32_t Index() const { return _index; }
  const OPLUX::Clan& ShownClan() const { return _clan; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind(bool bind);
  void ShowPanel(const Callback& callback);
  void HidePanel(const Callback& callback);
  ClanJoining::Buttons JoinButtons() const;
  // The join request and its answers, for the list `view` (which may be gone by then).
  static void Join(const OPLUX::Clan& clan, ::Engine::Handle<ClanViewWithClanEntries> view);
  static void LeaveThenJoin(const OPLUX::Clan& clan, ::Engine::Handle<ClanViewWithClanEntries> view);

  bool _isDetailsVisible = false;
  H<ClanViewWithClanEntries> _parentView;
  int32_t _index = 0;
  OPLUX::Clan _clan;
  bool hasClan_ = false;
  ::Engine::Tween panelMove_, panelScale_;
};

}  // namespace Quenthal
