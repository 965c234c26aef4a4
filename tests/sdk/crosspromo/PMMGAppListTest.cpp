/*
 * Checks the two run-wide cross-promotion lists, one for icons and one for banners, which start
 * out absent rather than empty. The test adds two icons and a banner, reads the stored entries
 * back and drops both lists with one clearing call. The lists are static, so the fixture resets
 * run-wide state when it goes.
 */
#include <gtest/gtest.h>

#include "engine/core/RunWide.h"
#include "sdk/crosspromo/PMMGAppList.h"

namespace PM {
namespace {

struct PMMGAppListTest : ::testing::Test {
  ~PMMGAppListTest() override { ::Engine::RunWideState::Reset(); }
};

TEST_F(PMMGAppListTest, EntriesKeepTheirCallOrderAndTagsUntilCleared) {
  EXPECT_FALSE(PMMGAppList::mgAppList);
  EXPECT_FALSE(PMMGAppList::mgBannerList);

  PMMGAppList::AddMGApp("com.maker.a", 2, "A", "About A", 4.5f);
  PMMGAppList::AddMGApp("com.maker.a", 1, "A again", "", 0);
  EXPECT_FALSE(PMMGAppList::mgBannerList) << "icons and banners are separate lists";
  PMMGAppList::AddMGBanner("x", 3, 4.5f);

  ASSERT_TRUE(PMMGAppList::mgAppList);
  ASSERT_EQ(PMMGAppList::mgAppList->size(), 2u) << "duplicates are kept";
  const PMMGAppInfo& first = (*PMMGAppList::mgAppList)[0];
  EXPECT_EQ(first.appId, "com.maker.a");
  EXPECT_EQ(first.iconInResources, "PMII_com.maker.a");
  EXPECT_EQ(first.priority, 2);
  EXPECT_EQ(first.title, "A");
  EXPECT_EQ(first.text, "About A");
  EXPECT_FLOAT_EQ(first.rating, 4.5f);
  EXPECT_EQ((*PMMGAppList::mgAppList)[1].title, "A again");

  ASSERT_TRUE(PMMGAppList::mgBannerList);
  ASSERT_EQ(PMMGAppList::mgBannerList->size(), 1u);
  // The reference is not const so that SetPriority changes the stored entry itself, which the
  // fresh read through the list then confirms.
  PMMGAppInfo& banner = (*PMMGAppList::mgBannerList)[0];
  EXPECT_EQ(banner.iconInResources, "PMMGB_x");
  EXPECT_EQ(banner.title, "");
  EXPECT_EQ(banner.text, "");
  EXPECT_EQ(banner.priority, 3);
  EXPECT_FLOAT_EQ(banner.rating, 4.5f);
  banner.SetPriority(7);
  EXPECT_EQ((*PMMGAppList::mgBannerList)[0].priority, 7);

  PMMGAppList::ClearMGAppList();
  EXPECT_FALSE(PMMGAppList::mgAppList);
  EXPECT_FALSE(PMMGAppList::mgBannerList);
  // Clearing lists that are already absent has to be harmless.
  PMMGAppList::ClearMGAppList();
  EXPECT_FALSE(PMMGAppList::mgAppList);
}

}  // namespace
}  // namespace PM
