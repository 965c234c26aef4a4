/*
 * Files tweens under their id and their target and finds them again, by threading lists through
 * the Lookup block a tween carries. Link hashes the id, keeps the hash in that block and appends
 * the tween to its lists. Unlink finds those lists again from the stored id, hash and target key,
 * so these must not change while the tween is linked. Find gathers the tweens of a key and puts
 * them in the order of the numbers the system gave them.
 */
#include "engine/tween/TweenIndex.h"

#include <algorithm>
#include <cassert>

namespace Engine::detail {

// Object ids hash by instance id just as target keys do, which lets Find use one hash for both
// tables.
size_t TweenIndex::HashOf(const TweenId& id) {
  return id.GetKind() == TweenId::Kind::Text ? std::hash<std::string>{}(id.Text()) : HashTweenNumber(id.Number());
}

void TweenIndex::AppendToId(TweenCore& tween, const TweenId& id, size_t hash) {
  const Member link = &TweenCore::Lookup::idLink;
  switch (id.GetKind()) {
    case TweenId::Kind::None: return;
    case TweenId::Kind::Text: Append(texts_.FindOrAdd(id.Text(), hash), tween, link); return;
    case TweenId::Kind::Number: Append(numbers_.FindOrAdd(id.Number(), hash), tween, link); return;
    case TweenId::Kind::Object: Append(objects_.FindOrAdd(id.Number(), hash), tween, link); return;
  }
}

const TweenIndex::List* TweenIndex::FindIdList(const TweenId& id, size_t hash) const {
  switch (id.GetKind()) {
    case TweenId::Kind::None: return nullptr;
    case TweenId::Kind::Text: return texts_.Find(id.Text(), hash);
    case TweenId::Kind::Number: return numbers_.Find(id.Number(), hash);
    case TweenId::Kind::Object: return objects_.Find(id.Number(), hash);
  }
  return nullptr;
}

void TweenIndex::Append(List& list, TweenCore& tween, Member link) {
  // `link` picks the id link or the target link, so one tween can stand in two lists at once.
  TweenCore::IndexLink& l = tween.lookup_.get()->*link;
  assert(!l.linked && "a tween is linked twice");
  l.linked = true;
  l.previous = list.tail;
  l.next = nullptr;
  if (list.tail) {
    (list.tail->lookup_.get()->*link).next = &tween;
  } else {
    list.head = &tween;
  }
  list.tail = &tween;
}

// Taking B out of A, B, C makes A's next C and C's previous A; where a neighbour is missing, the
// list's head or tail moves instead.
bool TweenIndex::Remove(List& list, TweenCore& tween, Member link) {
  TweenCore::IndexLink& l = tween.lookup_.get()->*link;
  if (l.previous) {
    (l.previous->lookup_.get()->*link).next = l.next;
  } else {
    list.head = l.next;
  }
  if (l.next) {
    (l.next->lookup_.get()->*link).previous = l.previous;
  } else {
    list.tail = l.previous;
  }
  // This clears the linked flag too, so a second Unlink passes the list by and a later Append
  // accepts the tween.
  l = TweenCore::IndexLink{};
  return list.head == nullptr;
}

void TweenIndex::Link(TweenCore& tween) {
  TweenCore::Lookup* lookup = tween.lookup_.get();
  if (!lookup) return;  // neither id nor target
  if (!lookup->id.IsEmpty()) {
    lookup->idHash = HashOf(lookup->id);
    AppendToId(tween, lookup->id, lookup->idHash);
  }
  // A target for which Get() gives null is not filed, so Unlink has no target list to look for.
  if (tween.hasTarget_ && tween.target_.Get())
    Append(targets_.FindOrAdd(lookup->targetKey, HashTweenNumber(lookup->targetKey)), tween,
           &TweenCore::Lookup::targetLink);
}

void TweenIndex::Unlink(TweenCore& tween) {
  TweenCore::Lookup* lookup = tween.lookup_.get();
  if (!lookup) return;
  // An emptied list gives its slot back, so the tables hold only the keys
  // in use. The id's hash was kept when it was linked: a text id is not
  // hashed again.
  const auto remove = [&tween](auto& table, const auto& key, size_t hash, Member link) {
    // Looked up afresh rather than remembered, since erasing another key may have moved this list
    // to a different slot.
    List* list = table.Find(key, hash);
    assert(list && "a linked tween's list is missing");
    if (Remove(*list, tween, link)) table.Erase(*list);
  };
  if (lookup->idLink.linked) {
    const TweenId& id = lookup->id;
    const Member link = &TweenCore::Lookup::idLink;
    switch (id.GetKind()) {
      case TweenId::Kind::None: break;
      case TweenId::Kind::Text: remove(texts_, id.Text(), lookup->idHash, link); break;
      case TweenId::Kind::Number: remove(numbers_, id.Number(), lookup->idHash, link); break;
      case TweenId::Kind::Object: remove(objects_, id.Number(), lookup->idHash, link); break;
    }
  }
  if (lookup->targetLink.linked)
    remove(targets_, static_cast<int64_t>(lookup->targetKey), HashTweenNumber(lookup->targetKey),
           &TweenCore::Lookup::targetLink);
}

void TweenIndex::Collect(const List& list, Member link, std::vector<TweenCore*>& out) {
  for (TweenCore* t = list.head; t; t = (t->lookup_.get()->*link).next) out.push_back(t);
}

void TweenIndex::Find(const TweenId& key, std::vector<TweenCore*>& out) const {
  // `out` may already hold tweens; those before `first` are neither sorted nor moved.
  const size_t first = out.size();
  if (key.IsEmpty()) return;
  const size_t hash = HashOf(key);
  if (const List* list = FindIdList(key, hash)) Collect(*list, &TweenCore::Lookup::idLink, out);
  if (key.GetKind() == TweenId::Kind::Object) {
    // Objects and targets share the number hash.
    if (const List* list = targets_.Find(key.Number(), hash)) {
      for (TweenCore* t = list->head; t; t = t->lookup_->targetLink.next)
        if (t->target_.Get() == key.GetObject() && !(t->lookup_->id == key)) out.push_back(t);  // once, when both match
    }
  }
  // Lists keep the order of linking; a tween that changed its id or target
  // after others were added is linked later than its place in the system.
  const auto byOrder = [](const TweenCore* a, const TweenCore* b) {
    // The signed difference survives the wrap of the 32-bit counter: 4294967295 minus 0 reads as
    // -1, so the older tween still sorts first.
    return static_cast<int32_t>(a->order_ - b->order_) < 0;
  };
  if (!std::is_sorted(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), byOrder))
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), byOrder);
}

}  // namespace Engine::detail
