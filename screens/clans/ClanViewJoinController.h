#pragma once
// The join view of the clan screen (the Join entry): suggested clans of the
// device's country, and a search by name or, with a leading "#", by clan
// id (both in lower case; an empty text asks for the suggestions again).
// Suggestions kept by the clan manager are shown again without asking,
// unless the list showed a typed search. A list rebuilt whole, 100 apart,
// in turn of the row colours; an empty one grows the no-data label, and a
// typed search that finds nothing also says so in a toast. Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "net/server/Clan.h"
#include "screens/clans/ClanViewWithClanEntries.h"

namespace Engine {
class UIItem;
}

namespace Quenthal {

class UITextOutlineInput;

class ClanViewJoinController final : public ClanViewWithClanEntries {
 public:
  // Below this measured length a list needs no scrolling.
  static constexpr float kContentCorrection = 490;
  static constexpr int32_t kRowsWithoutScrolling = 5;

  std::string ClanEntryPrefab;
  ::Engine::Handle<::Engine::GameObject> NoDataLabel;
  ::Engine::Handle<UITextOutlineInput> SearchInput;
  bool usedSearch = false;
  std::vector<::Engine::Color> ClanListEntriesColors{::Engine::Color{1, 1, 1, 1}};
  ::Engine::Handle<::Engine::UIItem> buttonSearch;

  ClanViewJoinController() { DistanceBetweenElements = 100; }

  void Show(Callback callback = {}) override;
  void Hide(Callback callback = {}) override;
  void SearchClansAndShow();
  void FillSearchWithData(const std::vector<OPLUX::Clan>& clans);
  ::Engine::Routine RefreshClanEntriesArea(int32_t clans);
  void ClickSearchButton();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind(bool bind);
  void Searched(const std::vector<OPLUX::Clan>& clans, const char* by);
  ::Engine::Tween grow_;
};

}  // namespace Quenthal
