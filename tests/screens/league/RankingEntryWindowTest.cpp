// Leaderboard rows in a real window, as a list would show them: the
// player's own row on its green background between other players' blue
// rows, one with coins, diamonds and a chest, one with an event reward.
// The picture is kept in the test temp folder for a look.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/resources/Resources.h"
#include "game/content/RankingEntryContent.h"
#include "screens/league/RankingEntry.h"
#include "tests/support/PopupWindowStage.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using Quenthal::Testing::Channels;

Quenthal::RankingEntry* RowAt(const char* path, float y) {
  Engine::GameObject* row = Engine::Templates::Instantiate(path);
  row->GetTransform()->SetLocalPosition({0, y, 0});
  return row->GetComponent<Quenthal::RankingEntry>();
}

TEST(RankingEntryWindow, TheOwnRowIsGreenAmongBlueRowsWithTheirRewards) {
  using namespace Quenthal;
  Testing::RemoteParametersFake remote;
  Testing::PopupWindowStage stage;
  ASSERT_TRUE(stage.Open("ranking rows", "Main_Scene"));
  Engine::TestHost& host = stage.Host();
  RegisterRankingEntryTemplates();

  OPLUX::Ranking first;
  first.rank = 1;
  first.score = 4210;
  first.nickname = "Brannoc";
  first.avatarId = "3,2";
  first.rewards = {{"Coins", 12000}, {"Diamonds", 50}, {"Grand", 1}};
  RowAt(kRankingEntryTemplate, 100)->Setup(first, 2, true, 0, false);

  OPLUX::Ranking mine = first;
  mine.rank = 2;
  mine.score = 3900;
  mine.nickname = "Keld";
  mine.avatarId = "-2";
  mine.isUser = true;
  mine.rewards = {{"Coins", 5000}, {"ClassMage", 1}};
  RowAt(kRankingEntryPlayerTemplate, 0)->Setup(mine, 4, true, 0, false);

  OPLUX::Ranking event = first;
  event.rank = 3;
  event.score = 800;
  event.nickname = "Ysolde";
  event.rewards = {};
  RowAt(kRankingEntryTemplate, -100)->Setup(event, 3, true, 1000, true);

  host.StepSeconds(0.5f);
  const Engine::WindowPixels shown = stage.Window().ReadPixels();
  EXPECT_TRUE(stage.Window().WriteScreenshot(std::filesystem::path(testing::TempDir()) / "ranking_rows.png"));
  ASSERT_EQ(shown.width, 1280);
  // Between the points and the reward slots, on each row's background.
  const Testing::PixelRgb other = Channels(shown.At(640 + 130, 360 - 100 + 30));
  const Testing::PixelRgb own = Channels(shown.At(640 + 130, 360 + 30));
  EXPECT_GT(other.b, other.r + 20) << "another player's row is blue";
  EXPECT_GT(own.g, own.r + 30) << "the player's own row is green";
  EXPECT_GT(own.g, own.b + 20);
}

}  // namespace
