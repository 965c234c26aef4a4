// The trophy road's reward views and section progress on their shipped
// templates:
//  - setting up each of the ten reward views (goal: under 50 µs each);
//  - one frame of an animated progress on a ranked section, its safe-zone
//    check included (goal: under 3 µs).

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "bench/TrophyRoadScreen.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/UIAtlases.h"
#include "screens/league/UITrophyRoadRewards.h"
#include "screens/league/UITrophyRoadSection.h"
#include "screens/league/UITrophyRoadSectionsController.h"

namespace {

using namespace Quenthal;

// Returns null in two cases, a template that cannot be instantiated and an instance whose own
// object lacks the View component, so callers test one pointer for both.
template <class View>
View* Make(const char* name) {
  Engine::GameObject* object = Engine::Templates::Instantiate(std::string(kTrophyRoadRewardFolder) + name);
  return object ? object->GetComponent<View>() : nullptr;
}

// A missing label reads as an empty string, so a check such as "x3" fails with its message and
// does not dereference null.
std::string Shown(Orvandel::Localization::TextMeshOutline* label) {
  return label ? label->labelController.nonLocalizedText : "";
}

// One view of the kind, set up again and again; `check` reads its result.
template <class View>
void SetUpView(benchmark::State& state, const char* name, const std::function<void(View&)>& setup,
               const std::function<bool(View&)>& check) {
  // The host is declared before the view is made, so it outlives all the work done in this
  // function.
  Engine::TestHost host;
  RegisterUIAtlases();
  RegisterRewardIconTemplates();
  View* view = Make<View>(name);
  if (!view) {
    state.SkipWithError("the view's template makes no view");
    return;
  }
  // Instantiation stays outside the loop. One view takes the same reward again and again, so the
  // time is that of refilling an existing view, with any first-time work falling in the first pass
  // only.
  for (auto _ : state) {
    setup(*view);
    // Makes the compiler treat the view's writes as observed, so it cannot drop or merge the
    // repeated set-ups.
    benchmark::ClobberMemory();
  }
  // Runs once after the timing and sees only what the last set-up left, so the check adds nothing
  // to the measured time.
  if (!check(*view)) state.SkipWithError("the view does not show its reward");
}

// The benchmark argument picks the kind of view. Each case pairs a template name with the view
// type expected on it, and a check that follows from the arguments given to SetupReward. View is
// spelled out each time because it cannot be deduced from the generic lambdas.
void BM_TrophyRoadRewardViewSetup(benchmark::State& state) {
  using Tickets = RewardClaimPopupController::RewardType;
  switch (state.range(0)) {
    case 0:
      return SetUpView<UITrophyRoadRewardCurrency>(
          state, "UITrophyRoadRewardCurrency", [](auto& v) { v.SetupReward(0, EnumCurrencyType::Rubies, 2500, false); },
          [](auto& v) { return v.spriteRewardMain->SpriteName() == "shopRubyPackSmall"; });
    case 1:
      return SetUpView<UITrophyRoadRewardChest>(
          state, "UITrophyRoadRewardChest", [](auto& v) { v.SetupReward(0, EnumChestType::Boss, 3, false); },
          [](auto& v) { return Shown(v.labelQuantity.Get()) == "x3"; });
    case 2:
      return SetUpView<UITrophyRoadRewardItem>(
          state, "UITrophyRoadRewardItem", [](auto& v) { v.SetupReward(0, EnumItemRarity::Epic, 4, false); },
          [](auto& v) { return v.spriteItemCardIcon->SpriteName() == "cardsStackEpic"; });
    // The looser check of the ten: it accepts whatever name the view took, as long as one was set.
    case 3:
      return SetUpView<UITrophyRoadRewardCharacter>(
          state, "UITrophyRoadRewardCharacter", [](auto& v) { v.SetupReward(0, EnumClass::Mage, false); },
          [](auto& v) { return !v.characterName.empty(); });
    case 4:
      return SetUpView<UITrophyRoadRewardTalisman>(
          state, "UITrophyRoadRewardTalisman", [](auto& v) { v.SetupReward(0, TalismanType::Fury, false); },
          [](auto& v) { return v.spriteTalisman->SpriteName() == "talismanFury"; });
    case 5:
      return SetUpView<UITrophyRoadRewardSkillPoint>(
          state, "UITrophyRoadRewardSkillPoint", [](auto& v) { v.SetupReward(0, 7, false); },
          [](auto& v) { return Shown(v.labelQuantity.Get()) == "x7"; });
    // The quantity is expected as a bare "40" here, while the chest and skill point views put an
    // "x" before theirs.
    case 6:
      return SetUpView<UITrophyRoadRewardResources>(
          state, "UITrophyRoadRewardResources", [](auto& v) { v.SetupReward(0, ItemResourceType::Orc, 40, false); },
          [](auto& v) { return Shown(v.labelQuantity.Get()) == "40"; });
    case 7:
      return SetUpView<UITrophyRoadRewardToms>(
          state, "UITrophyRoadRewardToms", [](auto& v) { v.SetupReward(0, EnchantmentType::Ice, 2, false); },
          [](auto& v) { return v.spriteRewardMain->SpriteName() == "bookOfIce"; });
    case 8:
      return SetUpView<UITrophyRoadRewardVipPoints>(
          state, "UITrophyRoadRewardVipPoints", [](auto& v) { v.SetupReward(0, 30, false); },
          [](auto& v) { return Shown(v.labelQuantity.Get()) == "30"; });
    // Takes argument 9 and anything else without a case, so widening the range below without
    // adding a case would time the ticket view again under a new number.
    default:
      return SetUpView<UITrophyRoadRewardTickets>(
          state, "UITrophyRoadRewardTickets", [](auto& v) { v.SetupReward(Tickets::SurvivalTicket, 3); },
          [](auto& v) { return v.spriteRewardMain->SpriteName() == "iconTowerTicket"; });
  }
}
// DenseRange includes both ends, giving ten separate runs, 0 to 9.
BENCHMARK(BM_TrophyRoadRewardViewSetup)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

// A ranked section's bar animating from 0.5 to 1 and back, one frame per
// iteration with the strip's safe-zone check on it.
void BM_TrophyRoadRankedProgressFrame(benchmark::State& state) {
  Engine::TestHost host;
  std::string sections;
  // Builds three entries needing 100, 200 and 300 trophies, with a comma before each but the
  // first.
  for (int i = 0; i < 3; ++i)
    sections += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"trophiesReq":)" +
                std::to_string(100 * (i + 1)) + R"(,"rank":3,"reward":0,"quantity":5,"fallId":-1})";
  TrophyRoadManager* road = Bench::TrophyRoadWith(R"({"trophyRoad":[)" + sections + R"(],"fallbacks":[]})");
  if (!road) {
    state.SkipWithError("the sections do not read");
    return;
  }
  UITrophyRoadSectionsController* strip = Bench::BuildTrophyRoadScreen()->sectionsController.Get();
  strip->InstantiateSections();
  host.Step();
  // The middle of the three, so it has a neighbour on both sides.
  UITrophyRoadSection* section = strip->sections[1].Get();
  bool shrank = false;
  float target = 1;
  // Puts the bar at 0.5 before the loop, so the first animation, towards 1, has a distance to
  // cover.
  section->SetProgress(0.5f, true, false, 0);
  for (auto _ : state) {
    // A new animation starts only when none runs under this id. The target flips after each start:
    // 1 is above 0.75, so 0.5 comes next, then 1 again. The start is not taken out of the timing,
    // so its cost is spread over the frames.
    if (!Engine::Tweens::IsTweening(UITrophyRoadSection::ProgressTweenId)) {
      section->SetProgress(target, false, true, 0.5f);
      target = target > 0.75f ? 0.5f : 1;
    }
    host.Step();
    // Comes after the step, so the check works on the progress this frame has just set.
    section->RankSafeZonesCheck();
    // Latches once the badge is seen minimized, since it may have grown back by the time the loop
    // ends.
    shrank = shrank || section->currentRankBadgeState == UITrophyRoadSection::RankBadgeState::Minimized;
  }
  // The library also makes trial runs of very few iterations, which can end before the bar has
  // travelled far enough, so the badge is only required to have shrunk after more than 60 frames.
  if (state.iterations() > 60 && !shrank) state.SkipWithError("the badge never ducked out of the edge's way");
}
BENCHMARK(BM_TrophyRoadRankedProgressFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
