// The developer tools' own costs. The characters gallery's records: every
// combination of 2 outfits x 9 classes x 7 races x 5 levels in each of the
// four item slots, 78,750 records, generated into a list kept between
// rebuilds as the gallery keeps it. Goal: under 30 ms.
//
// Checked: each run gives all 78,750 records, the first and last in their
// places.

#include <benchmark/benchmark.h>

#include <vector>

#include "tools/debug/CharactersGalleryRecords.h"

namespace {

using namespace Quenthal;

constexpr double kGalleryGoalMs = 30;
constexpr size_t kGalleryRecords = 2 * 9 * 7 * 5 * 5 * 5 * 5;

GallerySelection EverySet() {
  GallerySelection s;
  s.outfitID = {0, 1};
  for (int c = 0; c <= static_cast<int>(ClassEnum::Shinobi); ++c) s.character_Class.push_back(static_cast<ClassEnum>(c));
  for (int r = 0; r <= static_cast<int>(RaceEnum::Chaos); ++r) s.character_Race.push_back(static_cast<RaceEnum>(r));
  for (int l = 1; l <= 5; ++l) {
    const auto level = static_cast<LvlEnum>(l);
    s.helmet_LVL.push_back(level);
    s.armour_LVL.push_back(level);
    s.weapon_LVL.push_back(level);
    s.additional_item_LVL.push_back(level);
  }
  return s;
}

void BM_GalleryRecords(benchmark::State& state) {
  const GallerySelection selection = EverySet();
  std::vector<Character> records;
  for (auto _ : state) {
    GenerateCharacters(selection, records);
    benchmark::DoNotOptimize(records.data());
  }
  const Character first{0, RaceEnum::Beast, ClassEnum::Archer, LvlEnum::LVL1, LvlEnum::LVL1, LvlEnum::LVL1,
                        LvlEnum::LVL1};
  const Character last{1, RaceEnum::Chaos, ClassEnum::Shinobi, LvlEnum::LVL5, LvlEnum::LVL5, LvlEnum::LVL5,
                       LvlEnum::LVL5};
  if (records.size() != kGalleryRecords) state.SkipWithError("the gallery did not generate 78,750 records");
  else if (!(records.front() == first) || !(records.back() == last))
    state.SkipWithError("the gallery's records are out of order");
  state.counters["records"] = static_cast<double>(records.size());
  state.counters["goal_ms"] = kGalleryGoalMs;
}
BENCHMARK(BM_GalleryRecords)->Unit(benchmark::kMillisecond);

}  // namespace
