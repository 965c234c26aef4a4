#pragma once
// Finds a system's live root tweens by id or by target without walking them
// all: one list per text id, number id, object id and target object, linked
// through the tweens themselves and kept in flat tables (TweenKeyTable), so
// linking and unlinking cost no walk, and no allocation once the tables
// have room for the keys in use.
// Rules: only a live root tween of the system is linked; it is unlinked
// before it is killed, nested or let go, so the lists never hold a dead
// pointer. A target is listed under its instance id, which no later object
// reuses, so a destroyed target's tweens are never found through a new one.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenKeyTable.h"

namespace Engine::detail {

class TweenIndex {
 public:
  TweenIndex() = default;
  TweenIndex(const TweenIndex&) = delete;
  TweenIndex& operator=(const TweenIndex&) = delete;

  // Under the tween's id (when it has one) and target (when it has one).
  void Link(TweenCore& tween);
  // Out of every list it is in; nothing when it is in none.
  void Unlink(TweenCore& tween);

  // Appends the tweens with the id to `out` or, for an object, the tweens
  // with it as their id or target, each once, in the order they were added
  // to the system.
  void Find(const TweenId& key, std::vector<TweenCore*>& out) const;

 private:
  using List = TweenList;
  using Member = TweenCore::IndexLink TweenCore::Lookup::*;  // which of a tween's links

  static size_t HashOf(const TweenId& id);
  // Links the tween into the list of its id, made when missing (not for
  // the empty id).
  void AppendToId(TweenCore& tween, const TweenId& id, size_t hash);
  // The list of an id; null when no tween has it.
  const List* FindIdList(const TweenId& id, size_t hash) const;
  static void Append(List& list, TweenCore& tween, Member link);
  // True when the list is empty afterwards.
  static bool Remove(List& list, TweenCore& tween, Member link);
  static void Collect(const List& list, Member link, std::vector<TweenCore*>& out);

  TweenKeyTable<std::string> texts_;
  TweenKeyTable<int64_t> numbers_;
  TweenKeyTable<int64_t> objects_;  // ids that are objects, by instance id
  TweenKeyTable<int64_t> targets_;  // by the target's instance id
};

}  // namespace Engine::detail
