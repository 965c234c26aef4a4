// What the more-games window lists, in which order, and how tall its list
// is: the rules on their own, without a window.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/RunWide.h"
#include "sdk/crosspromo/MoreGamesListRules.h"
#include "sdk/crosspromo/PMMGAppList.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace PM;

// Exercises the rules as plain calls on values: ids and priorities go in, and the filtered, sorted
// and limited list or a count comes back. The helpers keep the cases short, since lists are built
// from pairs, results are reduced to their ids so that one comparison checks both membership and
// order, and a set of ids answers what is installed. Later tests feed texts to the parsers and
// screen sizes to the height rule. Only the remote parameter test touches run-wide state, which it
// resets when it ends.
std::vector<PMMGAppInfo> Apps(const std::vector<std::pair<std::string, int32_t>>& idsAndPriorities) {
  std::vector<PMMGAppInfo> apps;
  for (const auto& [id, priority] : idsAndPriorities) apps.emplace_back(id, priority, id, "", 0, PMMGAppList::II_PREFIX);
  return apps;
}

std::vector<std::string> Ids(const std::vector<PMMGAppInfo>& apps) {
  std::vector<std::string> ids;
  for (const PMMGAppInfo& app : apps) ids.push_back(app.appId);
  return ids;
}

MoreGamesInstalledCheck InstalledAmong(std::set<std::string> installed) {
  // The closure takes the set over by move, so the predicate stays valid after the temporary set
  // given by the caller is gone.
  return [installed = std::move(installed)](const std::string& id) { return installed.contains(id); };
}

TEST(MoreGamesOrder, ByPriorityAscendingEqualOnesKeepingTheirOrderAndTheOwnApplicationLeftOut) {
  // "own" has the lowest priority, so it would head the list if it were not left out. b1 and b2
  // share priority 2, which shows whether the sort keeps the given order.
  const auto apps = Apps({{"c", 3}, {"a", 1}, {"own", 0}, {"b1", 2}, {"b2", 2}});
  const auto listed = MoreGamesAppsToShow(apps, "own", {}, InstalledAmong({}));
  EXPECT_EQ(Ids(listed), (std::vector<std::string>{"a", "b1", "b2", "c"}));
  EXPECT_EQ(listed.front().iconInResources, "PMII_a");
  EXPECT_EQ(CountMoreGamesApps(apps, "own", {}, InstalledAmong({})), 4);
}

// Two installed and four not, in priority order i1 n1 i2 n2 n3 n4.
TEST(MoreGamesOrder, InstalledOnesComeLastFirstOrNotAtAllAndTheLimitCutsTheResult) {
  const auto apps = Apps({{"i1", 1}, {"n1", 2}, {"i2", 3}, {"n2", 4}, {"n3", 5}, {"n4", 6}});
  const auto installed = InstalledAmong({"i1", "i2"});
  struct Case {
    const char* name;
    MoreGamesLimits limits;
    std::vector<std::string> listed;
  };
  // The limits are the maximum, whether installed ones are shown, and whether the others come
  // before them. Grouping comes before the cut: with five, the grouped list n1 n2 n3 n4 i1 i2
  // loses only i2, while cutting first would leave n1 n2 n3 i1 i2.
  const Case cases[] = {
      {"no limit, not installed first", {-1, true, true}, {"n1", "n2", "n3", "n4", "i1", "i2"}},
      {"no limit, installed first", {-1, true, false}, {"i1", "i2", "n1", "n2", "n3", "n4"}},
      {"no limit, installed hidden", {-1, false, false}, {"n1", "n2", "n3", "n4"}},
      {"four, not installed first", {4, true, true}, {"n1", "n2", "n3", "n4"}},
      {"four, installed first", {4, true, false}, {"i1", "i2", "n1", "n2"}},
      {"five, not installed first", {5, true, true}, {"n1", "n2", "n3", "n4", "i1"}},
      {"three, installed hidden", {3, false, true}, {"n1", "n2", "n3"}},
      {"zero is no limit", {0, true, true}, {"n1", "n2", "n3", "n4", "i1", "i2"}},
  };
  for (const Case& c : cases) {
    const auto listed = MoreGamesAppsToShow(apps, "own", c.limits, installed);
    EXPECT_EQ(Ids(listed), c.listed) << c.name;
    // The count has to follow the same filter and limit as the list, or the two would disagree
    // about how many entries there are.
    EXPECT_EQ(CountMoreGamesApps(apps, "own", c.limits, installed), static_cast<int32_t>(c.listed.size())) << c.name;
  }
}

TEST(MoreGamesOrder, BannersLeaveOutTheOwnAndInstalledOnesAndTakeTheFirstOnesOfTheListBeforeSorting) {
  std::vector<PMMGAppInfo> banners;
  for (const auto& [id, priority] : std::vector<std::pair<std::string, int32_t>>{
           {"own", 0}, {"x", 5}, {"installed", 1}, {"y", 3}, {"z", 1}})
    banners.emplace_back(id, priority, "", "", 0, PMMGAppList::IB_PREFIX);
  const auto installed = InstalledAmong({"installed"});
  EXPECT_EQ(Ids(MoreGamesBannersToShow(banners, "own", {}, installed)), (std::vector<std::string>{"z", "y", "x"}));
  // Without the own and the installed one, x (5), y (3) and z (1) remain in list order. The limit
  // keeps x and y, and sorting gives y, x. Sorting first would have given z, y.
  EXPECT_EQ(Ids(MoreGamesBannersToShow(banners, "own", {2, false}, installed)), (std::vector<std::string>{"y", "x"}))
      << "the first two kept, then sorted";
  // "installed" and "z" share priority 1, so their order in the list decides.
  EXPECT_EQ(Ids(MoreGamesBannersToShow(banners, "own", {std::nullopt, true}, installed)),
            (std::vector<std::string>{"installed", "z", "y", "x"}));
  // Zero shows no banner at all, unlike the limit for applications, where zero means no limit.
  EXPECT_TRUE(MoreGamesBannersToShow(banners, "own", {0, false}, installed).empty());
}

TEST(MoreGamesSettings, RemoteTextsReadAsTheirRulesSay) {
  EXPECT_EQ(ParseMaximumAppsToShow(""), -1);
  EXPECT_EQ(ParseMaximumAppsToShow("4"), 4);
  // An unreadable number becomes 0, which the application list treats as no limit. The same kind
  // of text for banners hides them all.
  EXPECT_EQ(ParseMaximumAppsToShow("four"), 0);
  EXPECT_EQ(ParseMaximumBannersToShow(""), std::nullopt) << "empty shows all";
  EXPECT_EQ(ParseMaximumBannersToShow("abc"), 0) << "unparsable shows none";
  EXPECT_EQ(ParseMaximumBannersToShow("-2"), std::nullopt);
  EXPECT_EQ(ParseMaximumBannersToShow("0"), 0);
  EXPECT_TRUE(ParseMoreGamesSwitch("", true));
  EXPECT_FALSE(ParseMoreGamesSwitch("", false));
  // The second argument is the default and counts only for an empty text. Case does not matter.
  EXPECT_TRUE(ParseMoreGamesSwitch("TRUE", false));
  EXPECT_FALSE(ParseMoreGamesSwitch("False", true));
  EXPECT_FALSE(ParseMoreGamesSwitch("yes", true)) << "unparsable counts as false";
  EXPECT_FLOAT_EQ(ParseMoreGamesDimness(""), 0.8f);
  EXPECT_FLOAT_EQ(ParseMoreGamesDimness("0.5"), 0.5f);
  EXPECT_FLOAT_EQ(ParseMoreGamesDimness("dark"), 0);
  // Values outside 0 to 1 are clamped to the nearer end.
  EXPECT_FLOAT_EQ(ParseMoreGamesDimness("3"), 1);
  EXPECT_FLOAT_EQ(ParseMoreGamesDimness("-1"), 0);
}

TEST(MoreGamesSettings, AreReadFromTheRemoteParametersEachTime) {
  // Declared before the fake, so it is destroyed after it and the run-wide state is reset last.
  struct Reset {
    ~Reset() { ::Engine::RunWideState::Reset(); }
  } reset;
  Quenthal::Testing::RemoteParametersFake pm;
  pm.remote["PM_MG_MAX_APPS"] = "4";
  pm.remote["PM_MG_SHOW_INSTALLED_APPS"] = "false";
  pm.remote["PM_MG_MAX_BANNERS"] = "abc";
  MoreGamesLimits limits = MoreGamesLimits::FromRemoteParameters();
  EXPECT_EQ(limits.maximumAppsToShow, 4);
  EXPECT_FALSE(limits.showInstalledApps);
  EXPECT_TRUE(limits.showNotInstalledAppsFirst);
  EXPECT_EQ(MoreGamesBannerLimits::FromRemoteParameters().maximumBannersToShow, 0);
  // Changing the text after a first read shows that no earlier value is kept.
  pm.remote["PM_MG_MAX_APPS"] = "";
  EXPECT_EQ(MoreGamesLimits::FromRemoteParameters().maximumAppsToShow, -1);
}

TEST(MoreGamesHeight, FollowsTheScreenTheBannerAndTheRows) {
  struct Case {
    const char* name;
    MoreGamesHeightInput input;
    // Empty when the rule sets no height and the template's own one stays.
    std::optional<float> height;
    bool floor;
  };
  // The first and third cases differ only in the banner, 180 against 700. The taller one leaves
  // too little room, so the height is raised to 200 and the flag is set. In the other layout at
  // 16:9, going from three applications to four starts a second row and adds 200, from 290 to 490.
  const Case cases[] = {
      {"wide landscape, room for three rows less", {2400, 1080, 1080, 180, 7, true}, 680, false},
      {"wide landscape, rows fit", {2400, 1080, 1080, 180, 2, true}, 270, false},
      {"wide landscape, tall banner", {2400, 1080, 1080, 700, 7, true}, 200, true},
      {"16:9 in the maker's layout", {1920, 1080, 1080, 180, 7, true}, 470, false},
      {"portrait in the maker's layout", {1080, 1920, 1920, 180, 7, true}, 810, false},
      {"portrait capped", {1080, 1920, 1920, 180, 13, true}, 933, false},
      {"16:9 in the other layout", {1920, 1080, 1080, 180, 4, false}, 490, false},
      {"16:9 in the other layout, one row", {1920, 1080, 1080, 180, 3, false}, 290, false},
      {"portrait in the other layout keeps the template's", {1080, 1920, 1920, 180, 7, false}, std::nullopt, false},
  };
  for (const Case& c : cases) {
    const MoreGamesHeight height = MoreGamesListHeight(c.input);
    EXPECT_EQ(height.preferredHeight, c.height) << c.name;
    EXPECT_EQ(height.raisedToFloor, c.floor) << c.name;
  }
}

}  // namespace
