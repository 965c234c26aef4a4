#include "engine/ui/SpriteCollection.h"

#include <map>

namespace Engine {
namespace {
std::map<std::string, std::shared_ptr<const SpriteCollection>, std::less<>>& Collections() {
  static std::map<std::string, std::shared_ptr<const SpriteCollection>, std::less<>> collections;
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
  Collections()[collection->Name()] = std::move(collection);
}

std::shared_ptr<const SpriteCollection> SpriteCollection::Get(std::string_view name) {
  auto it = Collections().find(name);
  return it == Collections().end() ? nullptr : it->second;
}

void SpriteCollection::Unregister(std::string_view name) {
  auto it = Collections().find(name);
  if (it != Collections().end()) Collections().erase(it);
}

}  // namespace Engine
