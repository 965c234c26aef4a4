#include "engine/tween/TweenIndex.h"

#include <algorithm>
#include <cassert>

namespace Engine::detail {
namespace {

template <class Map, class Key>
const typename Map::mapped_type* Existing(const Map& map, const Key& key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

}  // namespace

TweenIndex::List* TweenIndex::IdList(const TweenId& id) {
  switch (id.GetKind()) {
    case TweenId::Kind::None: return nullptr;
    case TweenId::Kind::Text: return &texts_[id.Text()];
    case TweenId::Kind::Number: return &numbers_[id.Number()];
    case TweenId::Kind::Object: return &objects_[id.Number()];
  }
  return nullptr;
}

const TweenIndex::List* TweenIndex::FindIdList(const TweenId& id) const {
  switch (id.GetKind()) {
    case TweenId::Kind::None: return nullptr;
    case TweenId::Kind::Text: return Existing(texts_, id.Text());
    case TweenId::Kind::Number: return Existing(numbers_, id.Number());
    case TweenId::Kind::Object: return Existing(objects_, id.Number());
  }
  return nullptr;
}

void TweenIndex::Append(List& list, TweenCore& tween, Member link) {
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
  l = TweenCore::IndexLink{};
  return list.head == nullptr;
}

void TweenIndex::Link(TweenCore& tween) {
  TweenCore::Lookup* lookup = tween.lookup_.get();
  if (!lookup) return;  // neither id nor target
  if (List* list = IdList(lookup->id)) Append(*list, tween, &TweenCore::Lookup::idLink);
  if (tween.hasTarget_ && tween.target_.Get())
    Append(targets_[lookup->targetKey], tween, &TweenCore::Lookup::targetLink);
}

void TweenIndex::Unlink(TweenCore& tween) {
  TweenCore::Lookup* lookup = tween.lookup_.get();
  if (!lookup) return;
  if (lookup->idLink.linked) {
    // Erasing the emptied list keeps the maps to the keys in use.
    const TweenId& id = lookup->id;
    switch (id.GetKind()) {
      case TweenId::Kind::None: break;
      case TweenId::Kind::Text: {
        auto it = texts_.find(id.Text());
        if (Remove(it->second, tween, &TweenCore::Lookup::idLink)) texts_.erase(it);
        break;
      }
      case TweenId::Kind::Number: {
        auto it = numbers_.find(id.Number());
        if (Remove(it->second, tween, &TweenCore::Lookup::idLink)) numbers_.erase(it);
        break;
      }
      case TweenId::Kind::Object: {
        auto it = objects_.find(id.Number());
        if (Remove(it->second, tween, &TweenCore::Lookup::idLink)) objects_.erase(it);
        break;
      }
    }
  }
  if (lookup->targetLink.linked) {
    auto it = targets_.find(lookup->targetKey);
    if (Remove(it->second, tween, &TweenCore::Lookup::targetLink)) targets_.erase(it);
  }
}

void TweenIndex::Collect(const List& list, Member link, std::vector<TweenCore*>& out) {
  for (TweenCore* t = list.head; t; t = (t->lookup_.get()->*link).next) out.push_back(t);
}

void TweenIndex::Find(const TweenId& key, std::vector<TweenCore*>& out) const {
  const size_t first = out.size();
  if (const List* list = FindIdList(key)) Collect(*list, &TweenCore::Lookup::idLink, out);
  if (key.GetKind() == TweenId::Kind::Object) {
    if (auto it = targets_.find(key.Number()); it != targets_.end()) {
      for (TweenCore* t = it->second.head; t; t = t->lookup_->targetLink.next)
        if (t->target_.Get() == key.GetObject() && !(t->lookup_->id == key)) out.push_back(t);  // once, when both match
    }
  }
  // Lists keep the order of linking; a tween that changed its id or target
  // after others were added is linked later than its place in the system.
  const auto byOrder = [](const TweenCore* a, const TweenCore* b) {
    return static_cast<int32_t>(a->order_ - b->order_) < 0;
  };
  if (!std::is_sorted(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), byOrder))
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), byOrder);
}

}  // namespace Engine::detail
