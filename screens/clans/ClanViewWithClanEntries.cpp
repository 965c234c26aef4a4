#include "screens/clans/ClanViewWithClanEntries.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/clans/ClanListEntryController.h"
#include "screens/clans/ClanRows.h"

namespace Quenthal {
namespace {

// Below this world height an opened row scrolls the list to follow it.
constexpr float kFollowBelowY = -60;
// The rows a view shows at once without scrolling.
constexpr int32_t kRowsInView = 4;

float LengthChange(int32_t count) {
  if (count == kRowsInView) return 45;
  return count > kRowsInView ? 160.0f : 0.0f;
}

}  // namespace

void ClanViewWithClanEntries::Start() {
  if (ClanViewType == ClanContentView::Ranks) DistanceBetweenElements = 95;
}

int32_t ClanViewWithClanEntries::EntriesCount() const { return ClanRows::Count(ClanEntriesContainer.Get()); }

void ClanViewWithClanEntries::ClearEntries() {
  // No motion or hand-over of the old rows may reach the list that replaces them.
  move_.Kill();
  handOverFrom_.Reset();
  pending_.Reset();
  pendingCallback_ = {};
  ClanRows::DestroyAll(ClanEntriesContainer.Get());
  added_ = 0;
}

void ClanViewWithClanEntries::PlaceRowsAfter(int32_t index, float sunk) {
  ::Engine::Transform* container = ClanEntriesContainer.Get();
  if (!container) return;
  const float d = DistanceBetweenElements;
  int32_t j = 0;
  for (::Engine::Transform* child : container->Children()) {
    if (child->GetGameObject()->IsBeingDestroyed()) continue;
    if (j > index) {
      ::Engine::Vector3 p = child->LocalPosition();
      p.y = -d * static_cast<float>(j) - kSinkRows * d * sunk;
      child->SetLocalPosition(p);
    }
    ++j;
  }
}

void ClanViewWithClanEntries::ShowClanDetails(ClanListEntryController* clanEntry, int32_t index, Callback callback) {
  // While one row hands over to another, the row tapped last is the one that opens.
  if (handOverFrom_) {
    pending_ = clanEntry;
    pendingIndex_ = index;
    pendingCallback_ = callback;
    return;
  }
  ClanListEntryController* open = CurrentClanListEntry.Get();
  if (open && open != clanEntry) {
    handOverFrom_ = open;
    pending_ = clanEntry;
    pendingIndex_ = index;
    pendingCallback_ = callback;
    const ::Engine::Handle<ClanViewWithClanEntries> self(this);
    const ::Engine::Handle<ClanListEntryController> closing(open);
    open->HideDetails(Callback([self, closing] {
      if (ClanViewWithClanEntries* view = self.Get()) view->HandedOver(closing);
    }));
    return;
  }
  OpenDetails(clanEntry, index, callback);
}

void ClanViewWithClanEntries::HandedOver(const ::Engine::Handle<ClanListEntryController>& closing) {
  // A close from before a refill hands over nothing.
  if (!handOverFrom_ || handOverFrom_ != closing) return;
  handOverFrom_.Reset();
  ClanListEntryController* entry = pending_.Get();
  pending_.Reset();
  const Callback callback = std::exchange(pendingCallback_, Callback{});
  if (entry) OpenDetails(entry, pendingIndex_, callback);
}

void ClanViewWithClanEntries::OpenDetails(ClanListEntryController* clanEntry, int32_t index, const Callback& callback) {
  callback.InvokeIfSet();
  const int32_t count = EntriesCount();
  // With four rows or fewer nothing scrolls, so the position is left as it is.
  std::optional<float> target;
  if (count > kRowsInView && clanEntry && clanEntry->GetTransform()->Position().y < kFollowBelowY)
    target = (static_cast<float>(index) + 1.35f - kRowsInView) / static_cast<float>(count - kRowsInView);
  CurrentClanListEntry = clanEntry;
  MoveRows(index, true, LengthChange(count), target);
}

void ClanViewWithClanEntries::HideClanDetails(ClanListEntryController* clanEntry, int32_t index, Callback callback) {
  if (CurrentClanListEntry.Get() == clanEntry) CurrentClanListEntry.Reset();
  MoveRows(index, false, 0, std::nullopt);
  callback.InvokeIfSet();
}

void ClanViewWithClanEntries::MoveRows(int32_t index, bool opening, float addedTo, std::optional<float> scrollTo) {
  ::Engine::UIScrollArea* area = ClanEntriesArea.Get();
  // Measured from the length without the open share, so an open that cuts
  // a close short (or the other way round) ends where it should.
  const float baseLength = (area ? area->ContentLength() : 0) - added_;
  const float startAdded = added_;
  const float startPosition = area ? area->Value() : 0;
  move_.Kill();
  const ::Engine::Handle<ClanViewWithClanEntries> self(this);
  const auto step = [self, index, opening, baseLength, startAdded, addedTo, startPosition, scrollTo](float t) {
    ClanViewWithClanEntries* view = self.Get();
    if (!view) return;
    view->PlaceRowsAfter(index, opening ? t : 1.0f - t);
    view->added_ = startAdded + (addedTo - startAdded) * t;
    if (::Engine::UIScrollArea* a = view->ClanEntriesArea.Get()) {
      a->SetContentLength(baseLength + view->added_);
      if (scrollTo) a->SetValue(startPosition + (*scrollTo - startPosition) * t);
    }
  };
  move_ = ::Engine::Tweens::To([] { return 0.0f; }, step, 1.0f, kMoveSeconds).SetUpdate(true).SetTarget(this);
}

void ClanViewWithClanEntries::HideClanDetailsImmediately(ClanListEntryController* clanEntry, int32_t index) {
  if (CurrentClanListEntry.Get() == clanEntry) CurrentClanListEntry.Reset();
  move_.Kill();
  PlaceRowsAfter(index, 0);
  if (::Engine::UIScrollArea* area = ClanEntriesArea.Get()) area->SetContentLength(area->ContentLength() - added_);
  added_ = 0;
}

}  // namespace Quenthal
