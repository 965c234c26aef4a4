// The next-application choice: the best priority's displayable applications
// drawn uniformly, installed and just-shown banners passed over, and the
// keyword sequences of the document filtering by theme.

#include <gtest/gtest.h>

#include <map>

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "sdk/crosspromo/PMCrossPromoMechanism.h"
#include "tests/sdk/crosspromo/CrossPromoTestHost.h"

namespace PM::Testing {
namespace {

// Rect, banner and screen advertisement creatives, so that an application
// is displayable for each kind.
constexpr const char* kAllKinds = R"([[100, [[1.7778, 1080, 0, "r"]], 2], [100, [[0.2, 1080, 0, "b"]], 3],
                                      [100, [[0.96, 1000, 960, "s"]], 4, 50, 50, 50, 1]])";

// The keywords go into the document as they stand: a caller passes them with their JSON quotes, as
// in "sport", and the default null means an application without keywords.
std::string App(const std::string& id, int priority, const std::string& keywords = "null") {
  return R"([")" + id + R"(", )" + kAllKinds + ", 0, " + std::to_string(priority) + R"(, "", 1, "", "", )" + keywords +
         "]";
}

class NextApplication : public CrossPromoTest {
 protected:
  // Counts which application each of n interstitial requests gives.
  std::map<std::string, int> Draws(PMCrossPromoCampaign& campaign, int n) {
    std::map<std::string, int> counts;
    for (int i = 0; i < n; ++i) {
      auto app = campaign.GetNextCrossPromo();
      // A request that gives no application is counted under "none", so it shows up in the counts
      // instead of being lost.
      ++counts[app ? app->appId : "none"];
    }
    return counts;
  }

  // The document's keyword sequences, through the engine's own parse.
  void SetSequences(const std::string& members) {
    // This mechanism is made for its parse. The campaigns come from MakeCampaign and are not
    // handed the sequences, which is why tests set the sequences first.
    auto* mechanism = ::Engine::GameObject::Create(PMCrossPromoMechanism::ObjectName)->AddComponent<PMCrossPromoMechanism>();
    mechanism->ParseCrossPromoConfig("{" + members + "}", true);
  }

  static std::string IdOf(const IPMCrossPromoLogic::AppPointer& app) { return app ? app->appId : "none"; }

  // The fixed seed makes the draws repeat from run to run. It is declared before scopedRandom
  // because members are initialised in that order and the scope is built from it.
  std::shared_ptr<::Engine::RandomSource> seeded = std::make_shared<::Engine::ScriptedRandom>(2027);
  ::Engine::ScopedRandomSource scopedRandom{seeded, ::Engine::RandomStreamKind::Presentation};
};

TEST_F(NextApplication, EqualPrioritiesQueueInTheOrderAdded) {
  auto campaign = MakeCampaign("[" + App("c", 1) + "," + App("a", 0) + "," + App("b", 0) + "," + App("d", -3) + "]");
  std::vector<std::string> ids;
  for (const auto& app : Applications(*campaign)) ids.push_back(app->appId);
  EXPECT_EQ(ids, (std::vector<std::string>{"d", "a", "b", "c"}));
  // The application at the front was added last of four, so its key is 3. The index into
  // Applications is the place in the queue and not the key.
  EXPECT_EQ(Applications(*campaign)[0]->id, 3) << "keys follow the order of addition";
}

TEST_F(NextApplication, DrawsUniformlyAmongTheBestPriority) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, int>> apps;  // id, priority
    std::vector<std::string> drawn;                 // each about an even share
  };
  const std::vector<Case> cases = {
      {"0, 0 and 1", {{"a", 0}, {"b", 0}, {"c", 1}}, {"a", "b"}},
      {"-5, -1 and 0: all at -1 and below are one group", {{"a", -5}, {"b", -1}, {"c", 0}}, {"a", "b"}},
      {"a lone best", {{"a", 2}, {"b", 7}}, {"a"}},
  };
  // For an even choice between two, 2000 draws give a standard deviation of about 0.011 in the
  // share, so the tolerance of 0.05 is more than four of them.
  constexpr int kDraws = 2000;
  for (const Case& c : cases) {
    std::string apps;
    for (const auto& [id, priority] : c.apps) apps += (apps.empty() ? "" : ",") + App(id, priority);
    auto campaign = MakeCampaign("[" + apps + "]");
    const auto counts = Draws(*campaign, kDraws);
    int total = 0;
    for (const std::string& id : c.drawn) {
      const int count = counts.contains(id) ? counts.at(id) : 0;
      total += count;
      const double share = static_cast<double>(count) / kDraws;
      EXPECT_NEAR(share, 1.0 / static_cast<double>(c.drawn.size()), 0.05) << c.what << ": " << id;
    }
    EXPECT_EQ(total, kDraws) << c.what << ": only the best group is drawn";
  }
}

TEST_F(NextApplication, InstalledApplicationsArePassedOver) {
  pluginManager.installedApps.insert("installed");
  auto campaign = MakeCampaign("[" + App("installed", 0) + "," + App("b", 1) + "," + App("c", 1) + "]");
  // The installed application has the best priority, 0. Passing it over must make the two at 1 the
  // best group, with about 200 draws each.
  const auto counts = Draws(*campaign, 400);
  EXPECT_FALSE(counts.contains("installed"));
  EXPECT_GT(counts.at("b"), 150);
  EXPECT_GT(counts.at("c"), 150);
  EXPECT_FALSE(campaign->CanShowApp(Applications(*campaign)[0]));
  EXPECT_TRUE(campaign->CanShowApp(Applications(*campaign)[1]));
}

TEST_F(NextApplication, CannotShowAnApplicationOfAnotherDocument) {
  auto campaign = MakeCampaign("[" + App("a", 0) + "]");
  auto later = MakeCampaign("[" + App("b", 0) + "]");
  EXPECT_TRUE(campaign->CanShowApp(Applications(*campaign)[0]));
  EXPECT_FALSE(campaign->CanShowApp(Applications(*later)[0])) << "same key, another application";
  EXPECT_FALSE(campaign->CanShowApp(nullptr));
}

TEST_F(NextApplication, StartDateAndFrequencyCapHoldAnApplicationBack) {
  // The priorities 0, 1 and 2 rank the three, so the answer shows which of them are held back at
  // that moment.
  auto campaign = MakeCampaign(R"([["later", )" + std::string(kAllKinds) + R"(, 0, 0, "06/02/2026 12:00:00", 1],
                                   ["capped", )" + kAllKinds + R"(, 0, 1, "", -60],
                                   ["fallback", )" + kAllKinds + R"(, 0, 2, "", 1]])");
  EXPECT_EQ(IdOf(campaign->GetNextCrossPromo()), "capped");
  // The cap runs from the display, not from being chosen. Index 1 is "capped", second in the queue
  // by priority.
  Applications(*campaign)[1]->WasDisplayed();
  EXPECT_EQ(IdOf(campaign->GetNextCrossPromo()), "fallback");
  // Exactly 60 seconds after the display the application may be shown again, so the limit itself
  // already counts as free.
  AdvanceSeconds(60);
  EXPECT_EQ(IdOf(campaign->GetNextCrossPromo()), "capped");
  // A day later the start date has passed, and "later" wins by priority although "capped" is free
  // as well.
  AdvanceSeconds(24 * 3600);
  EXPECT_EQ(IdOf(campaign->GetNextCrossPromo()), "later");
}

TEST_F(NextApplication, ABannerIsNotFollowedByItself) {
  auto pair = MakeCampaign("[" + App("x", 0) + "," + App("y", 0) + "]");
  const auto x = Applications(*pair)[0];
  // An even draw that ignored the last banner would give "y" twenty times running about once in a
  // million.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(IdOf(pair->GetNextCrossPromoWithBanner(x)), "y");
  auto alone = MakeCampaign("[" + App("x", 0) + "]");
  // With no other application the answer is null and not a repeat. Null as the last banner
  // excludes nothing.
  EXPECT_EQ(alone->GetNextCrossPromoWithBanner(Applications(*alone)[0]), nullptr);
  EXPECT_EQ(IdOf(alone->GetNextCrossPromoWithBanner(nullptr)), "x");
}

TEST_F(NextApplication, AnApplicationWithoutACreativeOfTheKindIsNeverChosenForIt) {
  auto campaign = MakeCampaign(R"([["rect-only", [[100, [[1.7778, 1080, 0, "r"]], 2]], 0, 0, "", 1]])");
  EXPECT_EQ(IdOf(campaign->GetNextCrossPromo()), "rect-only");
  EXPECT_EQ(campaign->GetNextCrossPromoWithBanner(nullptr), nullptr);
  EXPECT_EQ(campaign->GetNextCrossPromoWithScreenAd(), nullptr);
  EXPECT_EQ(campaign->GetNextCrossPromoWithVideo(), nullptr);
  EXPECT_EQ(campaign->GetNextCrossPromoWithInterstitialVideo(), nullptr);
  EXPECT_EQ(MakeCampaign("[]")->GetNextCrossPromo(), nullptr);
}

TEST_F(NextApplication, TheBannerKeywordPassesItsThemeAndApplicationsWithoutKeywords) {
  SetSequences(R"("bannerKeywordsSequence": "sport")");
  // The puzzle application has the best priority but the wrong theme, so the theme must be applied
  // before the best group is formed. A match with one of several keywords is enough.
  auto campaign = MakeCampaign("[" + App("puzzle", -1, R"("puzzle")") + "," + App("sport", 0, R"("racing, sport")") +
                               "," + App("any", 0) + "]");
  std::map<std::string, int> counts;
  for (int i = 0; i < 200; ++i) {
    const auto app = campaign->GetNextCrossPromoWithBanner(nullptr);
    ++counts[IdOf(app)];
    ASSERT_TRUE(app && app->lastKeyword);
    EXPECT_EQ(app->lastKeyword->Name(), "sport");
  }
  EXPECT_FALSE(counts.contains("puzzle"));
  EXPECT_GT(counts["sport"], 60);
  EXPECT_GT(counts["any"], 60);
}

TEST_F(NextApplication, ASpentOrEmptySequenceLetsOnlyApplicationsWithoutOrWithEmpty) {
  for (const char* sequence : {R"("")", R"("sport*1")"}) {
    SetSequences(std::string(R"("bannerKeywordsSequence": )") + sequence);
    // The second application passes although it has keywords, because "Empty" is among them. The
    // sport one has the best priority, so it would win if its theme were let through.
    auto campaign = MakeCampaign("[" + App("sport", -1, R"("sport")") + "," + App("empty", 0, R"("Empty, puzzle")") +
                                 "," + App("any", 0) + "]");
    if (std::string(sequence) == R"("sport*1")") {
      // One display of the only entry spends its day.
      const auto first = campaign->GetNextCrossPromoWithBanner(nullptr);
      ASSERT_EQ(IdOf(first), "sport");
      // The display is what uses up the entry's single turn, so it must be reported before the
      // counting starts.
      first->WasDisplayed();
    }
    std::map<std::string, int> counts;
    for (int i = 0; i < 100; ++i) ++counts[IdOf(campaign->GetNextCrossPromoWithBanner(nullptr))];
    EXPECT_FALSE(counts.contains("sport")) << sequence;
    EXPECT_GT(counts["empty"], 20) << sequence;
    EXPECT_GT(counts["any"], 20) << sequence;
  }
}

TEST_F(NextApplication, InterstitialsReadNoSequenceWhileScreenAdsTurnTheirsEvenWithoutAChoice) {
  SetSequences(R"("interstitialKeywordsSequence": "puzzle;sport")");
  auto campaign = MakeCampaign("[" + App("sport", 0, R"("sport")") + "]");
  // An interstitial ignores the themes and leaves lastKeyword unset, so "sport" is chosen even
  // though the sequence stands at "puzzle".
  const auto interstitial = campaign->GetNextCrossPromo();
  ASSERT_EQ(IdOf(interstitial), "sport");
  EXPECT_FALSE(interstitial->lastKeyword);
  // The sequence starts at "puzzle": the interstitial did not turn it.
  EXPECT_EQ(campaign->GetNextCrossPromoWithScreenAd(), nullptr);
  // The call before gave nothing but still moved the sequence from "puzzle" to "sport". This one
  // moves it on again, back round to "puzzle", so the next gives nothing. An extra call in between
  // would shift the results.
  EXPECT_EQ(IdOf(campaign->GetNextCrossPromoWithScreenAd()), "sport");
  EXPECT_EQ(campaign->GetNextCrossPromoWithScreenAd(), nullptr);
}

}  // namespace
}  // namespace PM::Testing
