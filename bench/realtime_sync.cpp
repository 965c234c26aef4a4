// A real-time fight's two hot paths. The damage text: one hit record
// written as the attacker sends it and read back as the victim does (goal:
// under 5 µs), beside a bare peer that writes and parses the same 22
// numbers with std::to_chars and std::from_chars. The glides: one fixed step
// of both fighters' glides (the other device's master-side mode, where both
// glide; goal: under 1 µs), beside a bare peer that adds the same two
// vectors.
//
// Checked: every read gives back the record written; the glides move both
// fighters by their share each step.

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "bench/FightArena.h"
#include "bench/PeerRatio.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/realtime/DamageText.h"
#include "combat/realtime/RealTimeInputController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/testing/TestHost.h"
#include "state/SharedManager.h"

namespace {

using namespace Quenthal;

constexpr double kDamageGoalUs = 5;
constexpr double kGlideGoalUs = 1;

HitRecord SampleHit() {
  HitRecord hit;
  hit.damage = 1234.5f;
  hit.options.isCritical = true;
  hit.options.damageColor = Engine::Color::FromBytes(255, 200, 40, 255);
  hit.options.direction = -1;
  hit.options.xVelocityMultiplier = 1.25f;
  hit.options.yVelocityMultiplier = 0.75f;
  hit.options.bypassBlock = true;
  hit.options.isFromArcherMele = true;
  hit.freezeTime = 1.5f;
  return hit;
}

bool Same(const HitRecord& a, const HitRecord& b) {
  const GotDamageOptions &x = a.options, &y = b.options;
  return a.damage == b.damage && x.isCritical == y.isCritical && x.direction == y.direction &&
         x.xVelocityMultiplier == y.xVelocityMultiplier && x.yVelocityMultiplier == y.yVelocityMultiplier &&
         x.bypassBlock == y.bypassBlock && x.isFromArcherMele == y.isFromArcherMele && a.freezeTime == b.freezeTime;
}

// The peer: the same count of numbers, bare.
float PeerRoundTrip(const std::array<float, 22>& values) {
  char buffer[512];
  char* at = buffer;
  for (float v : values) {
    at = std::to_chars(at, buffer + sizeof buffer, v).ptr;
    *at++ = ';';
  }
  float sum = 0;
  const char* read = buffer;
  while (read < at) {
    float v = 0;
    read = std::from_chars(read, at, v).ptr + 1;
    sum += v;
  }
  return sum;
}

void DamageText_WriteAndRead(benchmark::State& state) {
  const HitRecord hit = SampleHit();
  std::array<float, 22> numbers{};
  for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = 1.5f * static_cast<float>(i);
  bool wrong = false;
  ::Bench::RunAgainstPeer(
      state, "damage_text", "bare_numbers",
      [&] {
        const std::string text = DamageText::Write(hit, 4321.5f, "-123.5;-70");
        const auto read = DamageText::Read(text);
        wrong |= !read || !Same(read->hit, hit) || read->health != 4321.5f || read->position != "-123.5;-70";
        benchmark::DoNotOptimize(read);
      },
      [&] { benchmark::DoNotOptimize(PeerRoundTrip(numbers)); });
  if (wrong) state.SkipWithError("a damage text did not read back as written");
  if (state.counters["damage_text_us"] > kDamageGoalUs) state.SetLabel("over the 5 us goal");
}
BENCHMARK(DamageText_WriteAndRead);

void Glides_OneStep(benchmark::State& state) {
  Engine::RunWideState::Reset();
  {
    Engine::TestHost host({.frameTime = 0.02f});
    Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    host.Step();
    Quenthal::Bench::FightArena arena(host, -70);
    const Engine::JsonValue record = Engine::JsonReader::Parse(R"({"Skeleton":"0","Level":"10","Items":[]})").value;
    CharacterBase* hero = arena.Fighter("Hero", record, false, -300, true);
    CharacterBase* opponent = arena.Fighter("Opponent", record, true, 300, true);
    if (!hero || !opponent) {
      state.SkipWithError("the fighters did not build (are the resources found?)");
      return;
    }
    GameManager::CurrentGameMode = GameMode::MultiPlayerRealTime;
    arena.manager->Player = hero;
    arena.manager->Enemy = opponent;
    auto* sync = Engine::GameObject::Create("Sync")->AddComponent<RealTimeInputController>();
    sync->Setup(opponent, hero);
    RealTimeInputController::SynchronizationOnMasterSide = true;
    // Checked first: one step moves each fighter by its share of the glide.
    RealTimeInputController::FullLerpTime = 0.5f;
    const float heroStart = hero->GetTransform()->Position().x;
    const float opponentStart = opponent->GetTransform()->Position().x;
    sync->handleSynchronizationData("310;-70$-290;-70");
    sync->Glide(0.02f);
    const float heroMoved = hero->GetTransform()->Position().x - heroStart;
    const float opponentMoved = opponent->GetTransform()->Position().x - opponentStart;
    if (std::fabs(heroMoved - 0.4f) > 1e-3f || std::fabs(opponentMoved - 0.4f) > 1e-3f) {
      state.SkipWithError("a glide step did not move both fighters by their share");
      RealTimeInputController::SynchronizationOnMasterSide = false;
      return;
    }
    // Timed: a glide that does not end while the benchmark runs.
    RealTimeInputController::FullLerpTime = 1e9f;
    sync->handleSynchronizationData("310;-70$-290;-70");
    Engine::Vector3 a{}, b{};
    const Engine::Vector3 da{0.01f, 0, 0}, db{-0.01f, 0, 0};
    ::Bench::RunAgainstPeer(
        state, "glides", "bare_vectors", [&] { sync->Glide(0.02f); },
        [&] {
          a = a + da;
          b = b + db;
          benchmark::DoNotOptimize(a);
          benchmark::DoNotOptimize(b);
        });
    if (sync->timerOnLerp <= 0 || sync->timerOnLerpPlayer <= 0) state.SkipWithError("the glides ended while timed");
    if (state.counters["glides_us"] > kGlideGoalUs) state.SetLabel("over the 1 us goal");
    RealTimeInputController::SynchronizationOnMasterSide = false;
  }
  Engine::RunWideState::Reset();
}
BENCHMARK(Glides_OneStep);

}  // namespace
