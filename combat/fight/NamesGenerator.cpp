/*
 * Deals opponent names from fourteen lists, each with a counter that is stored after every name. A
 * request runs through NextName, which makes sure the lists are shuffled, reads the counter,
 * advances it and returns the name it pointed at. One table ties each NameList value to its names,
 * counter, storage key and label, so the same few methods serve all the lists. The shuffle has to
 * come before the first name and happen once per component, because a counter only has meaning
 * against a fixed order.
 */
#include "combat/fight/NamesGenerator.h"

#include <fmt/format.h>

#include <array>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/CalculatorObject.h"
#include "balance/utils/VARNUtils.h"
#include "engine/core/Debug.h"
#include "engine/random/Random.h"

namespace Quenthal {

namespace {

using NameList = NamesGenerator::NameList;

// Where each list keeps its names and its counter, in NameList order.
struct ListSlot {
  // Pointers to members, not to data: they are applied to an instance with this->*, so one
  // constant table serves any NamesGenerator.
  std::vector<std::string> NamesGenerator::*names;
  int32_t NamesGenerator::*counter;
  // The name under which the counter is stored. Changing it would make the list start again from 0
  // for existing players.
  const char* key;
  const char* label;
};

// Rows must follow NameList, since SlotOf indexes by the enum's value: BeastMale is 8 and takes
// the ninth row. The array's size catches a row too many, but a missing one would still compile
// and leave null member pointers at the end.
constexpr std::array<ListSlot, NamesGenerator::NameListCount> kSlots{{
    {&NamesGenerator::humanMaleNames, &NamesGenerator::_currentHumanMaleNameID, "CurrentHumanMaleNameID", "human male"},
    {&NamesGenerator::humanFemaleNames, &NamesGenerator::_currentHumanFemaleNameID, "CurrentHumanFemaleNameID",
     "human female"},
    {&NamesGenerator::orcMaleNames, &NamesGenerator::_currentOrcMaleNameID, "CurrentOrcMaleNameID", "orc male"},
    {&NamesGenerator::orcFemaleNames, &NamesGenerator::_currentOrcFemaleNameID, "CurrentOrcFemaleNameID", "orc female"},
    {&NamesGenerator::drowMaleNames, &NamesGenerator::_currentDrowMaleNameID, "CurrentDrowMaleNameID", "drow male"},
    {&NamesGenerator::drowFemaleNames, &NamesGenerator::_currentDrowFemaleNameID, "CurrentDrowFemaleNameID",
     "drow female"},
    {&NamesGenerator::undeadMaleNames, &NamesGenerator::_currentUndeadMaleNameID, "CurrentUndeadMaleNameID",
     "undead male"},
    {&NamesGenerator::undeadFemaleNames, &NamesGenerator::_currentUndeadFemaleNameID, "CurrentUndeadFemaleNameID",
     "undead female"},
    {&NamesGenerator::beastMaleNames, &NamesGenerator::_currentBeastMaleNameID, "CurrentBeastMaleNameID", "beast male"},
    {&NamesGenerator::beastFemaleNames, &NamesGenerator::_currentBeastFemaleNameID, "CurrentBeastFemaleNameID",
     "beast female"},
    {&NamesGenerator::demonsMaleNames, &NamesGenerator::_currentDemonMaleNameID, "CurrentDemonMaleNameID",
     "demon male"},
    {&NamesGenerator::demonsFemaleNames, &NamesGenerator::_currentDemonFemaleNameID, "CurrentDemonFemaleNameID",
     "demon female"},
    {&NamesGenerator::chaosMaleNames, &NamesGenerator::_currentChaosMaleNameID, "CurrentChaosMaleNameID", "chaos male"},
    {&NamesGenerator::chaosFemaleNames, &NamesGenerator::_currentChaosFemaleNameID, "CurrentChaosFemaleNameID",
     "chaos female"},
}};

const ListSlot& SlotOf(NameList list) { return kSlots[static_cast<size_t>(list)]; }

// The lists a player's seed reorders, in the order they are shuffled.
constexpr std::array kShuffledLists{NameList::HumanMale,  NameList::HumanFemale, NameList::OrcMale,
                                    NameList::OrcFemale,  NameList::DrowMale,    NameList::DrowFemale,
                                    NameList::UndeadMale, NameList::UndeadFemale};

// The vector's range constructor builds each string in place, which is needed because a
// string_view does not convert to a string implicitly.
std::vector<std::string> ToStrings(std::span<const std::string_view> names) {
  return std::vector<std::string>(names.begin(), names.end());
}

}  // namespace

NamesGenerator* NamesGenerator::Instance() { return CalculatorComponent<NamesGenerator>(); }

NamesGenerator::NamesGenerator() {
  // The lists are copied in their built-in order, so every new component shuffles from the same
  // starting point and the same seed gives the same order again.
  for (int i = 0; i < NameListCount; ++i) {
    const auto list = static_cast<NameList>(i);
    this->*SlotOf(list).names = ToStrings(BuiltInNames(list));
  }
  archSuffixes = ToStrings(BuiltInArchSuffixes());
}

void NamesGenerator::Awake() {
  ClaimInstance();
  ShuffleOnce();
}

void NamesGenerator::ShuffleOnce() {
  if (tablesShuffled_) return;
  // A second shuffle would reorder lists that are already shuffled, and the stored counters would
  // then point at other names.
  tablesShuffled_ = true;
  ShuffleAllTables(seed());
}

void NamesGenerator::ShuffleAllTables(int32_t seed) {
  for (NameList list : kShuffledLists) VARNUtils::Shuffle(this->*SlotOf(list).names, seed);
}

int32_t NamesGenerator::seed() {
  if (_seed > 0) return _seed;
  // A 0 stands for no stored seed; any other stored value is used as it is.
  _seed = VARNSaveLoadManager::Instance().GetInt(SeedKey, 0);
  if (_seed != 0) return _seed;
  // The seed only orders names, so it comes from the presentation stream: a
  // seeded fight plays alike on a new device and on one that has its seed.
  _seed = ::Engine::PresentationRandom::Range(1, 1000);
  // Stored at once, so the next start shuffles with the same seed and the counters keep their
  // meaning.
  VARNSaveLoadManager::Instance().SetInt(SeedKey, _seed);
  return _seed;
}

const std::string& NamesGenerator::CounterKey(NameList list) {
  // Built once: a name handed out writes its key, and a key made per call
  // would cost an allocation each time.
  static const auto keys = [] {
    std::array<std::string, NameListCount> made;
    for (size_t i = 0; i < made.size(); ++i) made[i] = kSlots[i].key;
    return made;
  }();
  return keys[static_cast<size_t>(list)];
}

int32_t NamesGenerator::CurrentNameID(NameList list) {
  const ListSlot& slot = SlotOf(list);
  int32_t& field = this->*slot.counter;
  // A field of 0 means either not loaded yet or at the start of the list, and both cases read the
  // store. This is harmless for a counter that has wrapped, because SetCurrentNameID writes the
  // field and the store together.
  if (field < 1) field = VARNSaveLoadManager::Instance().GetInt(CounterKey(list), 0);
  // For a list of 98 names, a stored 42 stays 42 and a stored 120 becomes 0. The corrected value
  // reaches the store only with the next write.
  if (field < 0 || field >= static_cast<int32_t>((this->*slot.names).size())) field = 0;
  return field;
}

void NamesGenerator::SetCurrentNameID(NameList list, int32_t value) {
  const ListSlot& slot = SlotOf(list);
  int32_t& field = this->*slot.counter;
  // This is also what makes a list go round: after index 97 of 98 names the caller passes 98,
  // which is out of range and becomes 0.
  field = value >= 0 && value < static_cast<int32_t>((this->*slot.names).size()) ? value : 0;
  VARNSaveLoadManager::Instance().SetInt(CounterKey(list), field);
}

std::string NamesGenerator::NextName(NameList list) {
  // A name can be asked for before Awake has run; without this call it would come from the
  // unshuffled order.
  ShuffleOnce();
  const std::vector<std::string>& names = this->*SlotOf(list).names;
  if (names.empty()) {
    ::Engine::Debug::LogError(fmt::format("NamesGenerator: the {} list is empty; no name given.", SlotOf(list).label));
    return {};
  }
  const int32_t index = CurrentNameID(list);
  // The counter moves on before the name is returned, while index keeps the old position. With 98
  // names and index 97, the store receives 0 and the caller still gets the last name.
  SetCurrentNameID(list, index + 1);
  return names[static_cast<size_t>(index)];
}

std::string NamesGenerator::GetHumanMaleName() { return NextName(NameList::HumanMale); }
std::string NamesGenerator::GetHumanFemaleName() { return NextName(NameList::HumanFemale); }
std::string NamesGenerator::GetOrcMaleName() { return NextName(NameList::OrcMale); }
std::string NamesGenerator::GetOrcFemaleName() { return NextName(NameList::OrcFemale); }
std::string NamesGenerator::GetDrowMaleName() { return NextName(NameList::DrowMale); }
std::string NamesGenerator::GetDrowFemaleName() { return NextName(NameList::DrowFemale); }
std::string NamesGenerator::GetUndeadMaleName() { return NextName(NameList::UndeadMale); }
std::string NamesGenerator::GetUndeadFemaleName() { return NextName(NameList::UndeadFemale); }
std::string NamesGenerator::GetBeastMaleName() { return NextName(NameList::BeastMale); }
std::string NamesGenerator::GetBeastFemaleName() { return NextName(NameList::BeastFemale); }
std::string NamesGenerator::GetDemonMaleName() { return NextName(NameList::DemonMale); }
std::string NamesGenerator::GetDemonFemaleName() { return NextName(NameList::DemonFemale); }
std::string NamesGenerator::GetCheosMaleName() { return NextName(NameList::ChaosMale); }
std::string NamesGenerator::GetChaosFemaleName() { return NextName(NameList::ChaosFemale); }

// Several ids may share a list and so also its counter: skeletons 13 and 14 take turns from the
// beast male names. No id leads to the human female or the two chaos lists, which are reached
// through their own getters.
NamesGenerator::NameList NamesGenerator::ListOfSkeleton(int32_t skeletonId) {
  switch (skeletonId) {
    case 0:
    case 1:
    case 2:
      return NameList::HumanMale;
    case 4:
      return NameList::OrcFemale;
    case 6:
    case 8:
      return NameList::DrowMale;
    case 7:
      return NameList::DrowFemale;
    case 9:
    case 10:
      return NameList::UndeadMale;
    case 11:
      return NameList::UndeadFemale;
    case 13:
    case 14:
      return NameList::BeastMale;
    case 15:
      return NameList::BeastFemale;
    case 19:
    case 20:
    case 24:
    case 25:
      return NameList::DemonMale;
    case 21:
    case 26:
      return NameList::DemonFemale;
    // Takes in 3, 5, 12, 16 to 18, 22, 23, everything from 27 up and negative ids.
    default:
      return NameList::OrcMale;
  }
}

std::string NamesGenerator::GetRandomName(int32_t skeletonId) { return NextName(ListOfSkeleton(skeletonId)); }

// Suffixes have no counter, so the same one can come up twice in a row.
std::string NamesGenerator::GetArchSuffix() {
  if (archSuffixes.empty()) {
    ::Engine::Debug::LogError("NamesGenerator: there are no arch suffixes; none given.");
    return {};
  }
  // The range follows the list, so a scene's own suffixes are all drawn.
  return archSuffixes[static_cast<size_t>(::Engine::Random::Range(0, static_cast<int32_t>(archSuffixes.size())))];
}

}  // namespace Quenthal
