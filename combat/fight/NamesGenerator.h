#pragma once
// The display names of generated opponents: one list per race and gender,
// handed out in turn by skeleton id. A component of the calculator object
// "GameMechanicsCalculator", reached through Instance, which finds or adds
// it there. Main thread.
//
// Each player meets the names in an order of their own that stays across
// starts: the human, orc, drow and undead lists are shuffled once per
// creation with a seed kept on the device, and each list's counter (the
// index of its next name) is kept on the device after every name. Nothing
// goes to the cloud save.
//
// A counter never points outside its list: a stored one that does (a list
// shortened by an update, an edited store) reads as 0.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class NamesGenerator : public ::Engine::Behaviour,
                       public ::Engine::SceneSingleton<NamesGenerator, ::Engine::Registration::WhenFound> {
 public:
  // The name lists, in the order of their fields and device keys.
  enum class NameList : int {
    HumanMale,
    HumanFemale,
    OrcMale,
    OrcFemale,
    DrowMale,
    DrowFemale,
    UndeadMale,
    UndeadFemale,
    BeastMale,
    BeastFemale,
    DemonMale,
    DemonFemale,
    ChaosMale,
    ChaosFemale,
  };
  static constexpr int NameListCount = 14;
  static constexpr const char* SeedKey = "NamesRandomSeed";

  static NamesGenerator* Instance();

  // Fills the lists with the built-in ones.
  NamesGenerator();

  // The next name of the skeleton's list.
  std::string GetRandomName(int32_t skeletonId);
  // An arch enemy's suffix, drawn at random.
  std::string GetArchSuffix();

  // The next name of each list.
  std::string GetHumanMaleName();
  std::string GetHumanFemaleName();
  std::string GetOrcMaleName();
  std::string GetOrcFemaleName();
  std::string GetDrowMaleName();
  std::string GetDrowFemaleName();
  std::string GetUndeadMaleName();
  std::string GetUndeadFemaleName();
  std::string GetBeastMaleName();
  std::string GetBeastFemaleName();
  std::string GetDemonMaleName();
  std::string GetDemonFemaleName();
  std::string GetCheosMaleName();
  std::string GetChaosFemaleName();

  // The player's shuffle seed, 1 to 999: the stored one, else one drawn from
  // the presentation stream and stored.
  int32_t seed();

  // Each list's counter. A write outside the list stores 0.
  int32_t currentHumanMaleNameID() { return CurrentNameID(NameList::HumanMale); }
  void SetcurrentHumanMaleNameID(int32_t v) { SetCurrentNameID(NameList::HumanMale, v); }
  int32_t currentHumanFemaleNameID() { return CurrentNameID(NameList::HumanFemale); }
  void SetcurrentHumanFemaleNameID(int32_t v) { SetCurrentNameID(NameList::HumanFemale, v); }
  int32_t currentOrcMaleNameID() { return CurrentNameID(NameList::OrcMale); }
  void SetcurrentOrcMaleNameID(int32_t v) { SetCurrentNameID(NameList::OrcMale, v); }
  int32_t currentOrcFemaleNameID() { return CurrentNameID(NameList::OrcFemale); }
  void SetcurrentOrcFemaleNameID(int32_t v) { SetCurrentNameID(NameList::OrcFemale, v); }
  int32_t currentDrowMaleNameID() { return CurrentNameID(NameList::DrowMale); }
  void SetcurrentDrowMaleNameID(int32_t v) { SetCurrentNameID(NameList::DrowMale, v); }
  int32_t currentDrowFemaleNameID() { return CurrentNameID(NameList::DrowFemale); }
  void SetcurrentDrowFemaleNameID(int32_t v) { SetCurrentNameID(NameList::DrowFemale, v); }
  int32_t currentUndeadMaleNameID() { return CurrentNameID(NameList::UndeadMale); }
  void SetcurrentUndeadMaleNameID(int32_t v) { SetCurrentNameID(NameList::UndeadMale, v); }
  int32_t currentUndeadFemaleNameID() { return CurrentNameID(NameList::UndeadFemale); }
  void SetcurrentUndeadFemaleNameID(int32_t v) { SetCurrentNameID(NameList::UndeadFemale, v); }
  int32_t currentBeastMaleNameID() { return CurrentNameID(NameList::BeastMale); }
  void SetcurrentBeastMaleNameID(int32_t v) { SetCurrentNameID(NameList::BeastMale, v); }
  int32_t currentBeastFemaleNameID() { return CurrentNameID(NameList::BeastFemale); }
  void SetcurrentBeastFemaleNameID(int32_t v) { SetCurrentNameID(NameList::BeastFemale, v); }
  int32_t currentDemonMaleNameID() { return CurrentNameID(NameList::DemonMale); }
  void SetcurrentDemonMaleNameID(int32_t v) { SetCurrentNameID(NameList::DemonMale, v); }
  int32_t currentDemonFemaleNameID() { return CurrentNameID(NameList::DemonFemale); }
  void SetcurrentDemonFemaleNameID(int32_t v) { SetCurrentNameID(NameList::DemonFemale, v); }
  int32_t currentChaosMaleNameID() { return CurrentNameID(NameList::ChaosMale); }
  void SetcurrentChaosMaleNameID(int32_t v) { SetCurrentNameID(NameList::ChaosMale, v); }
  int32_t currentChaosFemaleNameID() { return CurrentNameID(NameList::ChaosFemale); }
  void SetcurrentChaosFemaleNameID(int32_t v) { SetCurrentNameID(NameList::ChaosFemale, v); }

  // Shuffles the human, orc, drow and undead lists, each with a fresh
  // generator from the seed; the others keep their order.
  void ShuffleAllTables(int32_t seed);

  // The list a skeleton's names come from; ids the game does not name draw
  // orc male names.
  static NameList ListOfSkeleton(int32_t skeletonId);
  // The device key of a list's counter.
  static const std::string& CounterKey(NameList list);
  // A list as built in (combat/fight/NamesGeneratorLists.cpp).
  static std::span<const std::string_view> BuiltInNames(NameList list);
  static std::span<const std::string_view> BuiltInArchSuffixes();

  int32_t _seed = -1;
  int32_t _currentHumanMaleNameID = 0;
  int32_t _currentHumanFemaleNameID = 0;
  int32_t _currentOrcMaleNameID = 0;
  int32_t _currentOrcFemaleNameID = 0;
  int32_t _currentDrowMaleNameID = 0;
  int32_t _currentDrowFemaleNameID = 0;
  int32_t _currentUndeadMaleNameID = 0;
  int32_t _currentUndeadFemaleNameID = 0;
  int32_t _currentBeastMaleNameID = 0;
  int32_t _currentBeastFemaleNameID = 0;
  int32_t _currentDemonMaleNameID = 0;
  int32_t _currentDemonFemaleNameID = 0;
  int32_t _currentChaosMaleNameID = 0;
  int32_t _currentChaosFemaleNameID = 0;

  std::vector<std::string> archSuffixes;
  std::vector<std::string> humanMaleNames;
  std::vector<std::string> humanFemaleNames;
  std::vector<std::string> orcMaleNames;
  std::vector<std::string> orcFemaleNames;
  std::vector<std::string> drowMaleNames;
  std::vector<std::string> drowFemaleNames;
  std::vector<std::string> undeadMaleNames;
  std::vector<std::string> undeadFemaleNames;
  std::vector<std::string> beastMaleNames;
  std::vector<std::string> beastFemaleNames;
  std::vector<std::string> demonsMaleNames;
  std::vector<std::string> demonsFemaleNames;
  std::vector<std::string> chaosMaleNames;
  std::vector<std::string> chaosFemaleNames;

 protected:
  void Awake() override;

 private:
  int32_t CurrentNameID(NameList list);
  void SetCurrentNameID(NameList list, int32_t value);
  std::string NextName(NameList list);
  // The creation's shuffle, at most once: Awake does it, unless a name was
  // asked for first (a scene still being built has not woken its components).
  void ShuffleOnce();

  bool tablesShuffled_ = false;
};

}  // namespace Quenthal
