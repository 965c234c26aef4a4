/*
 * Fills a scrolling list with placeholders and replaces them with pages fetched from a data
 * source. Setting a source requests the first page, and its answer lays out the whole list and
 * starts a routine that looks for placeholders in view. A page found missing is requested through
 * DowloadData and written over the placeholders by OnDataDownloaded. The downloading flag keeps
 * the checks from asking again while a request is open.
 */
#include "app/widgets/list/AsyncScrollableList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Handle.h"

namespace Quenthal {

void AsyncScrollableList::SetValue(IAsyncDataContainer* source) {
  dataContainer = source;
  if (!source) return;
  // Raised before GetData, because a source may answer inside that call; raised afterwards, the
  // flag would stay up and block further requests.
  downloading = true;
  Engine::Handle<AsyncScrollableList> self(this);
  source->GetData(
      0, std::max(PoolSize(), chunkSize),
      [self, source](const std::vector<ListEntryPtr>& data, int total) {
        AsyncScrollableList* list = self.Get();
        // The handle yields null once the list is gone, and an answer from a source that has since
        // been replaced is dropped.
        if (!list || list->dataContainer != source) return;
        list->downloading = false;
        list->SetValue(source, data, 0, total);
      },
      [self] {
        if (AsyncScrollableList* list = self.Get()) list->OnDataDownloadFailed();
      });
}

void AsyncScrollableList::SetValue(IAsyncDataContainer* source, const std::vector<ListEntryPtr>& initialEntries,
                                   int initialIndex, int totalEntriesCount) {
  dataContainer = source;
  if (source) {
    // Has to come before Prepopulate, which fills the list with this object; NeedsToRefresh later
    // recognises a placeholder by that same pointer. A null answer keeps the former placeholder.
    if (ListEntryPtr placeholder = source->GetDummy()) dummy = std::move(placeholder);
  }
  Prepopulate(totalEntriesCount);
  OnDataDownloaded(initialEntries, initialIndex, totalEntriesCount);
}

void AsyncScrollableList::Clear() {
  ScrollableList::Clear();
  if (refresh_.IsRunning()) StopRoutine(refresh_);
  refresh_ = {};
  dataContainer = nullptr;
  downloading = false;
}

// An index outside a non-looping list gives null, which is not the placeholder, so nothing is
// requested for it.
bool AsyncScrollableList::NeedsToRefresh(int entryIndex) const { return GetEntryAtIndex(entryIndex) == dummy; }

void AsyncScrollableList::Prepopulate(int total) {
  const std::vector<ListEntryPtr> placeholders(static_cast<size_t>(std::max(0, total)), dummy);
  ScrollableList::SetValue(&placeholders);
  if (refresh_.IsRunning()) StopRoutine(refresh_);
  refresh_ = IsActiveAndEnabled() ? StartRoutine(RefreshRoutine(this)) : Engine::RoutineHandle{};
}

void AsyncScrollableList::OnDataDownloaded(const std::vector<ListEntryPtr>& data, int index, int total) {
  downloading = false;
  // The total may change from page to page: growth is filled with placeholders, and a smaller
  // total cuts the tail off.
  entries.resize(static_cast<size_t>(std::max(0, total)), dummy);
  SetContentSize();
  const int count = static_cast<int>(entries.size());
  for (int j = 0; j < static_cast<int>(data.size()); ++j) {
    // A page may overlap either end of the list; only the part inside is stored.
    if (index + j < 0) continue;
    if (index + j >= count) break;
    entries[index + j] = data[j];
  }
  RefreshElements();
}

void AsyncScrollableList::DowloadData(int from, int to) {
  if (downloading || !dataContainer) return;
  downloading = true;
  Engine::Handle<AsyncScrollableList> self(this);
  IAsyncDataContainer* source = dataContainer;
  source->GetData(
      from, to,
      [self, source, from](const std::vector<ListEntryPtr>& data, int total) {
        AsyncScrollableList* list = self.Get();
        // A page for a source the list has since let go of is not its own.
        if (!list || list->dataContainer != source) return;
        list->OnDataDownloaded(data, from, total);
      },
      [self] {
        if (AsyncScrollableList* list = self.Get()) list->OnDataDownloadFailed();
      });
}

void AsyncScrollableList::OnDataDownloadFailed() {
  downloading = false;
  DataDownloadFailed.Raise();
}

void AsyncScrollableList::CheckMissingEntries() {
  if (downloading || entries.empty()) return;
  // Only the speed along the list counts, as for every other speed test of the list.
  if (scrollView() && std::fabs(velocity()) >= 0.2f * singleElementSize) return;
  const int n = std::max(chunkSize, PoolSize());
  for (int k = 0; k < PoolSize(); ++k) {
    const int f = currentFirst + k;
    if (!NeedsToRefresh(f)) continue;
    int from = f;
    int to = f + n;
    // With n = 20 and the first placeholder at 30, the request is 30 to 50. If entry 40 is already
    // loaded, it becomes 19 to 39 instead, so the page spends its length on the near side of the
    // loaded block.
    for (int j = f; j < f + n; ++j) {
      if (j >= 0 && j < static_cast<int>(entries.size()) && !NeedsToRefresh(j)) {
        // Loaded entries ahead: take the page that ends just before them.
        to = j - 1;
        from = j - n - 1;
        break;
      }
    }
    DowloadData(std::max(0, from), to);
    return;
  }
}

Engine::Routine RefreshRoutine(AsyncScrollableList* list) {
  co_await Engine::WaitForSecondsRealtime{1};
  // The loop has no exit of its own; Prepopulate and Clear stop it through refresh_.
  for (;;) {
    list->CheckMissingEntries();
    co_await Engine::WaitForSecondsRealtime{list->refreshPeriod};
  }
}

}  // namespace Quenthal
