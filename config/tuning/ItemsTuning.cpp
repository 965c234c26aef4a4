// The named tuning values of potions and crafting resources.

#include <fmt/format.h>

#include <cstddef>
#include <vector>

#include "config/PM_RemoteParameters.h"
#include "config/TextNumbers.h"
#include "config/tuning/ItemsTunables.h"
#include "config/tuning/TuningReads.h"
#include "engine/core/Debug.h"

namespace PMBindings {
namespace {

using namespace Tuning;

// The list cut to the length its readers index. A shorter one gives the
// built-in list: half a level table would be read past its end.
std::vector<int32_t> ListOfLength(const TextTunable& list, size_t length) {
  std::vector<int32_t> values = CommaIntList(list);
  // A short list is dropped whole, never filled up from the built-in one: "2,5,10" with length 10
  // has 3 entries, so all ten come from the default.
  if (values.size() < length) {
    Engine::Debug::LogWarning(
        fmt::format("PM_RemoteParameters: \"{}\" has {} entries, fewer than {}; the built-in list is used.", list.key,
                    values.size(), length));
    // The result is dereferenced and returned without a second length check, so a list's built-in
    // text must itself parse and hold the requested number of entries.
    return *Quenthal::TextNumbers::CommaStringToIntList(list.defaultValue);
  }
  if (values.size() > length) {
    Engine::Debug::LogWarning(
        fmt::format("PM_RemoteParameters: \"{}\" has {} entries; those past the first {} are ignored.", list.key,
                    values.size(), length));
    // Twelve entries with length 10 keep the first ten; an exact length passes through unchanged.
    values.resize(length);
  }
  return values;
}

}  // namespace

// ---- Potions and crafting resources

std::vector<int32_t> PM_RemoteParameters::CONSUMABLE_ITEMS_NEEDED_PER_LEVEL() {
  // The 10 must agree with the entry count of the built-in text; raising it alone would leave the
  // fallback too short.
  return ListOfLength(Items::CONSUMABLE_ITEMS_NEEDED_PER_LEVEL, 10);
}
std::vector<int32_t> PM_RemoteParameters::CONSUMABLE_ITEMS_BONUS_PER_LEVEL_IN_PROMIL() {
  return ListOfLength(Items::CONSUMABLE_ITEMS_BONUS_PER_LEVEL_IN_PROMIL, 10);
}
std::vector<int32_t> PM_RemoteParameters::RESOURCE_PROBABILITY_ARENA_VALUES_IN_PROMILS() {
  // The order is base, step, cap. The built-in 50,5,100 starts at 5% and needs ten steps to reach
  // 10%.
  return ListOfLength(Items::RESOURCE_PROBABILITY_ARENA_VALUES_IN_PROMILS, 3);
}
std::vector<int32_t> PM_RemoteParameters::RESOURCE_PROBABILITY_RAIDBOSS_VALUES_IN_PROMILS() {
  // In the built-in 100,5,100 the base already equals the cap.
  return ListOfLength(Items::RESOURCE_PROBABILITY_RAIDBOSS_VALUES_IN_PROMILS, 3);
}

std::vector<int32_t> PM_RemoteParameters::RESOURCE_PROBABILITY_MODIFIERS_ARENA() {
  std::vector<int32_t> values = CommaIntList(Items::RESOURCE_PROBABILITY_MODIFIERS_ARENA);
  // The number of pairs is free, so only evenness is enforced: "4,80,8" becomes 4,80. An empty
  // list counts as even and is returned empty, so pop_back always has an element to remove.
  if (values.size() % 2 != 0) {
    Engine::Debug::LogWarning(
        fmt::format("PM_RemoteParameters: \"{}\" ends in an entry without its pair; it is ignored.",
                    Items::RESOURCE_PROBABILITY_MODIFIERS_ARENA.key));
    values.pop_back();
  }
  return values;
}

float PM_RemoteParameters::RESOURCES_DROP_HARDCORE_MODIFIER() { return Read(Items::RESOURCES_DROP_HARDCORE_MODIFIER); }
float PM_RemoteParameters::RESOURCE_PROBABILITY_WORLD_BOSS() { return Read(Items::RESOURCE_PROBABILITY_WORLD_BOSS); }
float PM_RemoteParameters::DIRECTDEAL_CHANCE_FOR_WING() { return Read(Items::DIRECTDEAL_CHANCE_FOR_WING); }

}  // namespace PMBindings
