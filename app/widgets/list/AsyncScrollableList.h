#pragma once
// A ScrollableList whose entries come page by page from a data source while
// the player scrolls. Entries not loaded yet are the source's placeholder; a
// check every refreshPeriod (real seconds) asks for the page around the first
// placeholder in view, unless a page is on its way or the list is flung fast.

#include <functional>
#include <vector>

#include "app/widgets/list/ScrollableList.h"

namespace Quenthal {

// The entries from `from` on (data[0] is entry `from`) and the current total.
using GetDataHandler = std::function<void(const std::vector<ListEntryPtr>& data, int totalEntriesCount)>;

// Implemented by the screen that owns the list. GetData answers once, through
// one of its two callbacks; until it does the list asks for nothing more.
class IAsyncDataContainer {
 public:
  virtual ~IAsyncDataContainer() = default;
  virtual void GetData(int from, int to, GetDataHandler Callback, std::function<void()> FailCallback) = 0;
  virtual ListEntryPtr GetDummy() = 0;
};

class AsyncScrollableList : public ScrollableList {
 public:
  int chunkSize = 0;
  float refreshPeriod = 0.5f;
  Engine::Event<> DataDownloadFailed;
  ListEntryPtr dummy = std::make_shared<ListEntry>();
  // Not owned: the screen that owns the list outlives it or clears it.
  IAsyncDataContainer* dataContainer = nullptr;
  bool downloading = false;

  using ScrollableList::SetValue;
  void SetValue(IAsyncDataContainer* dataContainer);
  void SetValue(IAsyncDataContainer* dataContainer, const std::vector<ListEntryPtr>& initialEntries, int initialIndex,
                int totalEntriesCount);
  void Clear() override;
  bool NeedsToRefresh(int entryIndex) const;

 private:
  friend Engine::Routine RefreshRoutine(AsyncScrollableList* list);

  void Prepopulate(int total);
  void OnDataDownloaded(const std::vector<ListEntryPtr>& data, int index, int total);
  void DowloadData(int from, int to);
  void OnDataDownloadFailed();
  // One refresh check: the page around the first placeholder in view.
  void CheckMissingEntries();

  Engine::RoutineHandle refresh_;
};

}  // namespace Quenthal
