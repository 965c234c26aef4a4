#pragma once
// What a list shows: any entry a screen derives from ListEntry, held shared so
// that a list, its pages and its selector all name the same object (the
// selector tells a new entry from the old one by identity). A null entry is
// "nothing here": an index outside a non-looping list.

#include <memory>

namespace Quenthal {

class ListEntry {
 public:
  virtual ~ListEntry() = default;
};

using ListEntryPtr = std::shared_ptr<ListEntry>;

}  // namespace Quenthal
