// A story fight's "level_start" built and sent: the fight manager gathers a
// party of three equipped heroes and three opponents (the sides' totals,
// each hero's 18 item entries, places and skins, the prizes at stake) and
// the analytics layer turns them into the event's properties and hands
// them to the desktop provider, which merges the player's attributes.
// Goal: under 100 µs per event. The event's values are checked before the
// timing, and every timed call must send exactly that event again.

#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "balance/utils/Converters.h"
#include "bench/FightArena.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/ArmorController.h"
#include "combat/items/ShieldController.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "config/analytics/ExponeaManager.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonValue.h"
#include "engine/testing/TestHost.h"
#include "state/SharedManager.h"
#include "tests/support/WornPiece.h"

namespace {

using Quenthal::CharacterBase;
using Quenthal::EnumItemRarity;
using Quenthal::EnumItemType;
using Quenthal::ExponeaManager;
using Quenthal::GameManager;

// The off-hand is a shield for the warrior, the additional gear for others.
void Equip(CharacterBase& hero, int32_t level, bool shield) {
  using Quenthal::Testing::WearTestPiece;
  constexpr EnumItemRarity epic = EnumItemRarity::Epic;
  hero.Weapon = WearTestPiece<Quenthal::WeaponController>(hero, EnumItemType::Weapon, epic, level, 55.5f, level);
  if (shield)
    hero.Shield =
        WearTestPiece<Quenthal::ShieldController>(hero, EnumItemType::AdditionalGear, epic, level, 120.25f, level);
  else
    hero.SetItem(EnumItemType::AdditionalGear, WearTestPiece<Quenthal::ArmorController>(
                                                   hero, EnumItemType::AdditionalGear, epic, level, 120.25f, level));
  hero.SetItem(EnumItemType::Helmet,
               WearTestPiece<Quenthal::ArmorController>(hero, EnumItemType::Helmet, epic, level, 80.5f, level));
  hero.SetItem(EnumItemType::Armor,
               WearTestPiece<Quenthal::ArmorController>(hero, EnumItemType::Armor, epic, level, 200.f, level));
}

// A fighter's record: its class and a human body.
Engine::JsonValue Record(Quenthal::EnumClass heroClass) {
  Engine::JsonValue record = Engine::JsonValue::MakeObject();
  record.Set("Class", std::to_string(Quenthal::Converters::GetIdInJSONByClass(heroClass)));
  record.Set("Skeleton", "0");
  record.Set("Level", "10");
  return record;
}

// Names the first property of the event that is not what the party gives;
// empty when all hold.
std::string WrongProperty(const PM::PropertyMap& sent) {
  const std::pair<const char*, PM::PropertyValue> expected[] = {
      {"game_mode", "ArenaBattle"},
      {"warrior_dmg", 55.5f},
      {"warrior_items_level", 4 * 10},
      {"warrior_position", 1},
      {"archer_position", 2},
      {"mage_items_level", 4 * 30},
      {"mage_hp", 120.25f + 80.5f + 200.f},
      {"player_count", 3},
      {"enemy_count", 3},
  };
  for (const auto& [key, value] : expected) {
    const PM::PropertyValue* found = sent.Find(key);
    if (!found || !(*found == value))
      return std::string("\"") + key + "\" is " + (found ? found->ToJson() : "missing") + ", not " + value.ToJson();
  }
  return {};
}

void BM_LevelStartFromTheFight(benchmark::State& state) {
  Engine::TestHost host;
  Quenthal::Bench::FightArena arena(host, -105);
  auto* managers = Engine::GameObject::Create("Managers");
  managers->AddComponent<Quenthal::SharedManager>()->SetCurrentArenaLevel(12);
  auto* analytics = managers->AddComponent<ExponeaManager>();
  // As after the deferred push: every event pushes its attributes at once.
  analytics->forceSend = true;
  GameManager::CurrentGameMode = Quenthal::GameMode::SinglePlayer;
  GameManager::CurrentGameType = Quenthal::GameType::ArenaBattle;

  GameManager& fight = *arena.manager;
  const Quenthal::EnumClass classes[] = {Quenthal::EnumClass::WeaponShield, Quenthal::EnumClass::Archer,
                                         Quenthal::EnumClass::Mage};
  for (int i = 0; i < 3; ++i) {
    CharacterBase* hero = arena.Fighter("Hero", Record(classes[i]), false, -300.f - 50.f * i, i == 0);
    if (hero->Skeleton) hero->Skeleton->Type = classes[i];
    Equip(*hero, 10 * (i + 1), i == 0);
    fight.Players.emplace_back(hero);
    CharacterBase* opponent =
        arena.Fighter("Opponent", Record(Quenthal::EnumClass::WeaponShield), true, 300.f + 50.f * i, i == 0);
    fight.Enemies.emplace_back(opponent);
  }
  fight.Player = fight.Players.front();
  fight.Enemy = fight.Enemies.front();
  fight.SetEnabled(false);

  // Every event sent, counted and the last one kept.
  int sent = 0;
  PM::PropertyMap last;
  const Engine::Delegate<void(const std::string&, const PM::PropertyMap&)> listen(
      [&](const std::string& name, const PM::PropertyMap& properties) {
        ++sent;
        if (name == "level_start") last = properties;
      });
  ExponeaManager::EventTracked().Add(listen);

  fight.ExponeaStartGame();
  if (const std::string wrong = sent == 1 ? WrongProperty(last) : "no single event was sent"; !wrong.empty())
    state.SkipWithError(wrong.c_str());
  const PM::PropertyMap first = last;

  for (auto _ : state) {
    sent = 0;
    fight.ExponeaStartGame();
    if (sent != 1) {
      state.SkipWithError("a start sent other than one event");
      break;
    }
  }
  // The stored attempts counter moves with each start; the rest stays.
  last.Remove("consecutive_attempts");
  PM::PropertyMap expected = first;
  expected.Remove("consecutive_attempts");
  if (!(last == expected)) state.SkipWithError("the last event differs from the first");
  ExponeaManager::EventTracked().Remove(listen);
  state.counters["properties"] = static_cast<double>(first.Size());
  state.counters["goal_us"] = 100;
}
BENCHMARK(BM_LevelStartFromTheFight)->Unit(benchmark::kMicrosecond);

}  // namespace
