#pragma once
// The base of the clan views that list clans (the join view, the rankings
// view): it owns the rows under its container, `DistanceBetweenElements`
// apart, and moves them when one opens or closes its details. At most one
// row has its details open: opening another first closes that one, and the
// new one opens once it has closed (0.2 s). Opening sinks the rows after it
// by 1.63 row distances over 0.2 s and lengthens the list (by 45 with four
// rows, 160 with more, nothing with fewer); with more than four rows a row
// opened low in the view scrolls the list to keep it in sight. Closing
// reverses both and answers at once. Main thread.

#include <cstdint>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "screens/clans/ClanView.h"

namespace Engine {
class UIScrollArea;
}

namespace Quenthal {

class ClanListEntryController;

class ClanViewWithClanEntries : public ClanView {
 public:
  static constexpr float kMoveSeconds = 0.2f;
  static constexpr float kSinkRows = 1.63f;

  ::Engine::Handle<::Engine::UIScrollArea> ClanEntriesArea;
  ::Engine::Handle<::Engine::Transform> ClanEntriesContainer;
  float DistanceBetweenElements = 100;
  ::Engine::Handle<ClanListEntryController> CurrentClanListEntry;

  // Destroys every row (at the end of the frame).
  virtual void ClearEntries();
  virtual void ShowClanDetails(ClanListEntryController* clanEntry, int32_t index, Callback callback);
  virtual void HideClanDetails(ClanListEntryController* clanEntry, int32_t index, Callback callback);
  // The row's details gone at once (the row is going or hidden): the rows and the length snap back.
  void HideClanDetailsImmediately(ClanListEntryController* clanEntry, int32_t index);

  // The rows not being destroyed.
  int32_t EntriesCount() const;

 protected:
  // The rankings list stands its rows closer: 95 apart.
  void Start() override;

 private:
  void OpenDetails(ClanListEntryController* clanEntry, int32_t index, const Callback& callback);
  // The rows after `index` sink (opening) or rise over kMoveSeconds while the
  // length an open row adds goes to `addedTo` and, when given, the list's
  // position to `scrollTo`.
  void MoveRows(int32_t index, bool opening, float addedTo, std::optional<float> scrollTo);
  // Places the rows after `index` at their sunk share `sunk` (0 to 1).
  void PlaceRowsAfter(int32_t index, float sunk);
  // The open row before a hand-over has closed; the pending row opens.
  void HandedOver(const ::Engine::Handle<ClanListEntryController>& closing);

  ::Engine::Tween move_;
  // The length an open row adds to the list as it stands now.
  float added_ = 0;
  // A hand-over under way: the row closing, and the row to open after it.
  ::Engine::Handle<ClanListEntryController> handOverFrom_;
  ::Engine::Handle<ClanListEntryController> pending_;
  int32_t pendingIndex_ = 0;
  Callback pendingCallback_;
};

}  // namespace Quenthal
