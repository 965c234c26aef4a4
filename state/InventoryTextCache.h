#pragma once
// The saved inventory's JSON text, kept per record so that a save writes
// again only the records that changed since the last one: a chest grant
// touches a handful of the 160 entries, and writing all of them was most of
// the inventory save's cost. The text is exactly what writing every record
// afresh gives (JsonEntity_Item::AppendJSON, comma-separated, in brackets).
//
// A record's text is reused only when the record still holds the very values
// it was written from (a copy is kept and compared), so a field changed in
// place through a shared record is always seen. Entries are matched by
// position, since the list keeps its order; a moved record is just written
// again.

#include <memory>
#include <string>
#include <vector>

#include "combat/records/JsonEntity_Item.h"

namespace Quenthal {

class InventoryTextCache {
 public:
  using List = std::vector<std::shared_ptr<JsonEntity_Item>>;

  // The list as a JSON array, empty records left out.
  const std::string& Text(const List& list);

 private:
  struct Entry {
    JsonEntity_Item values;
    std::string text;
  };
  std::vector<Entry> entries_;
  // The list's text as the entries stand; built_ once it has been made.
  std::string text_;
  bool built_ = false;
};

}  // namespace Quenthal
