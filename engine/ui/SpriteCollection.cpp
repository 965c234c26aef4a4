#include "engine/ui/SpriteCollection.h"

#include <map>
#include <mutex>

namespace Engine {
namespace {

// A loader waiting for its name's first lookup.
struct PendingCollection {
  SpriteCollection::Loader loader;
  std::shared_ptr<const SpriteCollection> previous;  // the answer when the loader makes nothing
  std::once_flag once;
  std::shared_ptr<const SpriteCollection> made;
};

struct CollectionEntry {
  std::shared_ptr<const SpriteCollection> collection;
  std::shared_ptr<PendingCollection> pending;  // set until the first lookup has loaded
};

using CollectionMap = std::map<std::string, CollectionEntry, std::less<>>;

std::mutex& CollectionMutex() {
  static std::mutex mutex;
  return mutex;
}
CollectionMap& Collections() {
  static CollectionMap collections;
  return collections;
}

}  // namespace

SpriteDefinition SpriteDefinition::Centered(std::string name, float width, float height) {
  SpriteDefinition d;
  d.name = std::move(name);
  d.bounds = Rect::FromCenter({0, 0}, {width, height});
  return d;
}

SpriteCollection::SpriteCollection(std::string name, std::vector<SpriteDefinition> definitions)
    : name_(std::move(name)), definitions_(std::move(definitions)) {}

int SpriteCollection::Add(SpriteDefinition definition) {
  definitions_.push_back(std::move(definition));
  return Count() - 1;
}

int SpriteCollection::GetSpriteIdByName(std::string_view name) const {
  for (size_t i = 0; i < definitions_.size(); ++i)
    if (definitions_[i].name == name) return static_cast<int>(i);
  return -1;
}

const SpriteDefinition* SpriteCollection::Definition(int id) const {
  return IsValidSpriteId(id) ? &definitions_[static_cast<size_t>(id)] : nullptr;
}

void SpriteCollection::Register(std::shared_ptr<const SpriteCollection> collection) {
  if (!collection) return;
  std::lock_guard lock(CollectionMutex());
  CollectionEntry& entry = Collections()[collection->Name()];
  entry = {std::move(collection), nullptr};
}

void SpriteCollection::RegisterLoader(std::string name, Loader loader) {
  if (!loader) return;
  auto pending = std::make_shared<PendingCollection>();
  pending->loader = std::move(loader);
  std::lock_guard lock(CollectionMutex());
  CollectionEntry& entry = Collections()[std::move(name)];
  // A loader replacing one that never ran falls back to what that one would have.
  pending->previous = entry.pending ? entry.pending->previous : entry.collection;
  entry = {nullptr, std::move(pending)};
}

std::shared_ptr<const SpriteCollection> SpriteCollection::Get(std::string_view name) {
  std::shared_ptr<PendingCollection> pending;
  {
    std::lock_guard lock(CollectionMutex());
    auto it = Collections().find(name);
    if (it == Collections().end()) return nullptr;
    if (!it->second.pending) return it->second.collection;
    pending = it->second.pending;
  }
  // Outside the lock: the loader reads files, logs and may look up other names.
  std::call_once(pending->once, [&pending] {
    pending->made = pending->loader();
    pending->loader = nullptr;
  });
  {
    std::lock_guard lock(CollectionMutex());
    auto it = Collections().find(name);
    if (it != Collections().end() && it->second.pending == pending) {
      auto answer = pending->made ? pending->made : pending->previous;
      if (answer)
        it->second = {answer, nullptr};
      else
        Collections().erase(it);
      return answer;
    }
  }
  // Registered anew or dropped while the loader ran: the newer word counts.
  return Get(name);
}

void SpriteCollection::Unregister(std::string_view name) {
  std::lock_guard lock(CollectionMutex());
  auto it = Collections().find(name);
  if (it != Collections().end()) Collections().erase(it);
}

}  // namespace Engine
