/*
 * Checks that the downloader's parameter reader gives defaults while nothing is set remotely, then
 * follows changes to the remote document at the next read, without being rebuilt.
 */
#include "config/DownloadRemoteParameters.h"

#include <gtest/gtest.h>

#include "config/PM_RemoteParameters.h"
#include "core/Core.h"
#include "core/assets/download/NeighbourDefaults.h"
#include "engine/testing/TestHost.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using DownloadAssetsManagerSpace::HolidaysType;
using DownloadAssetsManagerSpace::PluginsRemoteParameters;
using PMBindings::PM_RemoteParameters;

// The downloader reads as the game does: "1" is no switch, and group B's
// variants count.
TEST(DownloadRemoteParameters, AnswerThroughTheGamesReader) {
  Engine::TestHost host;
  Orvandel::Core::Reset();
  Quenthal::Testing::RemoteParametersFake remote;
  PMBindings::DownloadRemoteParameters reader;
  // The group flag is static, so it is set explicitly before the first read instead of relying on
  // what ran earlier.
  PM_RemoteParameters::SetIsAB_B_User(false);

  EXPECT_FALSE(reader.CHRISTMAS_MENU());
  EXPECT_EQ(reader.HOLIDAYS_TYPE(), HolidaysType::none);
  EXPECT_EQ(reader.SPECIAL_OFFER_EVENT_PARAMS(), PluginsRemoteParameters::DefaultSpecialOfferEventParams);
  EXPECT_EQ(reader.GET_REMOTE_PARAMETER_INT("_DOWNLOAD_ASSETS_TIMEOUT", 30), 30);

  // Holiday type "1" reads as christmas, although the same text does not switch the menu on. The
  // spaces around 12 are ignored.
  remote.remote = {{"_GAME_CHRISTMAS_MENU", "1"},
                   {"_GAME_HOLIDAYS_TYPE", "1"},
                   {"_GAME_SPECIAL_OFFER_EVENT_PARAMS", R"({"iterator":2})"},
                   {"_DOWNLOAD_ASSETS_TIMEOUT", " 12 "}};
  EXPECT_FALSE(reader.CHRISTMAS_MENU());
  EXPECT_EQ(reader.HOLIDAYS_TYPE(), HolidaysType::christmas);
  EXPECT_EQ(reader.SPECIAL_OFFER_EVENT_PARAMS(), R"({"iterator":2})");
  EXPECT_EQ(reader.GET_REMOTE_PARAMETER_INT("_DOWNLOAD_ASSETS_TIMEOUT", 30), 12);

  // "TRUE" does count as a switch. Once the group flag is set, the key ending in ___B wins over
  // the plain one, so iterator 5 replaces 2.
  remote.remote["_GAME_CHRISTMAS_MENU"] = "TRUE";
  remote.remote["_GAME_SPECIAL_OFFER_EVENT_PARAMS___B"] = R"({"iterator":5})";
  PM_RemoteParameters::SetIsAB_B_User(true);
  EXPECT_TRUE(reader.CHRISTMAS_MENU());
  EXPECT_EQ(reader.SPECIAL_OFFER_EVENT_PARAMS(), R"({"iterator":5})");
  Orvandel::Core::Reset();
}

}  // namespace
