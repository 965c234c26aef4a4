#pragma once
// The rankings view of the clan screen (the Ranks entry): the top 60 clans
// by clan experience, boss raids or clan wars, of the device's country or
// of the world. The ranking and the country choice are kept while the game
// runs. The own clan's row is pinned over the list: on its row while that
// row is in sight, at the list's top or bottom edge while it is scrolled
// out, and at the bottom edge with its server rank when it is not among the
// 60. A list rebuilt whole, 95 apart; an empty one grows the no-data label.
// Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/RunWide.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "net/server/Clan.h"
#include "screens/clans/ClanRankingFilter.h"
#include "screens/clans/ClanViewWithClanEntries.h"

namespace Engine {
class Sprite;
class SlicedSprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class ClanViewRanksController final : public ClanViewWithClanEntries {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  using RankingFilter = ::Quenthal::RankingFilter;
  template <class T>
  using H = ::Engine::Handle<T>;

  static constexpr int32_t kAmount = 60;
  static constexpr float kContentCorrection = 500;
  static constexpr int32_t kRowsWithoutScrolling = 5;
  static constexpr float kTabSeconds = 0.2f;
  // The filter buttons' x on a wide screen (width / height from 1.5) and on a narrow one.
  static constexpr float kWideButtonsX = 420, kNarrowButtonsX = 385;
  // The pinned row's local height range over the list.
  static constexpr float kPinnedLowest = -419, kPinnedHighest = 7.5f;

  static inline RankingFilter filter = RankingFilter::Xp;
  static inline bool filterCountry = true;
  static inline ::Engine::RunWide runWide_{filter, filterCountry};

  std::string ClanEntryPrefab;
  std::vector<::Engine::Color> ClanListEntriesColors{::Engine::Color{1, 1, 1, 1}};
  H<::Engine::GameObject> NoDataLabel;
  H<::Engine::SlicedSprite> FilterCountryButton, FilterWorldButton;
  H<Label> MyCountryChat, WorldChat;
  ::Engine::Color activeTab{1, 1, 1, 1}, deactiveTab{0.5f, 0.5f, 0.5f, 1};
  H<::Engine::SlicedSprite> FilterXpButton, FilterBossRaidsButton, FilterClanWarsButton;
  H<::Engine::Transform> filterButtons;
  H<::Engine::UIItem> buttonFilterCountry, buttonFilterWorld, buttonFilterClanXP, buttonFilterBossRaid,
      buttonFilterClanWars;
  // The own clan pinned over the list, and the list row it follows.
  H<ClanListEntryController> me;
  H<ClanListEntryController> me_clone;

  ClanViewRanksController();

  void Show(Callback callback = {}) override;
  void Hide(Callback callback = {}) override;
  void ClearEntries() override;
  void GetRankingsAndShow();
  void FillRankingsWithData(const std::optional<OPLUX::Clan>& myClanEntry, const std::vector<OPLUX::Clan>& clans);
  void SwitchButtons(RankingFilter shown);
  void DoAnimationButtons(H<::Engine::SlicedSprite> lit, H<::Engine::SlicedSprite> other, H<Label> litLabel,
                          H<Label> otherLabel, float duration);
  void ClickXPButton();
  void ClickBossRaidsButton();
  void ClickClanWarsButton();
  void ClickFilterCountry();
  void ClickFilterWorld();
  ::Engine::Routine RefreshClanEntriesArea(int32_t clans);

  static const char* FilterName(RankingFilter shown);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Bind(bool bind);
  void ChooseFilter(RankingFilter chosen);
  void LightTabs(float duration);
  void Pin(ClanListEntryController* row);

  ::Engine::Tween grow_, tabs_;
};

}  // namespace Quenthal
