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
//
// A record's stats written as they stand are compared with their copy in
// the list's text, read in order, rather than with a copy of their own.
//
// Each entry's text lives in the list's text at a known place. A changed
// record that kept its stats writes only the members before them again
// (the stats are most of a record's text). A rewrite that keeps its length
// (the usual grant: a few more parts) goes over the old text in place;
// otherwise the text is put together again from runs of unchanged entries,
// each copied in one piece.

#include <cstddef>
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
    // Data left empty while dataInText: then the stats are the ones in the
    // entry's text.
    JsonEntity_Item values;
    // Where its text stands in text_, and how much of it comes before the
    // stats; written once it has one there.
    size_t offset = 0;
    size_t length = 0;
    size_t headLength = 0;
    bool written = false;
    bool dataInText = false;
  };
  // Whether the record holds the values the entry was written from; only
  // the stats, for the second.
  bool Same(const Entry& entry, const JsonEntity_Item& record) const;
  bool SameData(const Entry& entry, const JsonEntity_Item& record) const;
  // A changed entry's new text, in fresh_: all of it, or with its stats
  // unchanged only the part before them.
  struct Rewrite {
    size_t index;
    size_t offset;
    size_t length;
    size_t headLength;
    bool headOnly;
  };
  // text_ again from its unchanged entries and the rewrites, for `used`
  // entries.
  void Rebuild(size_t used);

  std::vector<Entry> entries_;
  // The list's text as the entries stand; built_ once it has been made.
  std::string text_;
  bool built_ = false;
  // Kept between saves so that a save allocates nothing.
  std::string fresh_;
  std::string next_;
  std::vector<Rewrite> rewrites_;
};

}  // namespace Quenthal
