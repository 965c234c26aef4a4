// The enchantment data set's loader filling the manager's records: the
// built-in document and the copy it chooses by revision, the readiness
// event's second run, and the shipped numbers that fights are balanced on.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "balance/loader/EnchantmentsDataHandler.h"
#include "combat/records/EnchantmentsManager.h"
#include "engine/core/RunWide.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/testing/TestHost.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal {
namespace {

using E = EnchantmentType;
using M = EnchantmentsManager;
constexpr const char* kKey = "ENCHANTMENTS_DATA";

// A document whose Lightning damage base tells which copy was applied.
std::string Doc(float lightningDamage, int revision) {
  return R"({"jsonRevision":)" + std::to_string(revision) + R"(,"Enchantments":[{"percentOfDamageBase":)" +
         std::to_string(lightningDamage) + "}]}";
}

class EnchantmentsData : public ::testing::Test {
 protected:
  void TearDown() override { Engine::RunWideState::Reset(); }
  static std::string Cached() { return Engine::PlayerPrefs::GetString(kKey, "<none>"); }
  size_t Fetches() const { return static_cast<size_t>(std::count(plugins.fetched.begin(), plugins.fetched.end(), kKey)); }

  Engine::TestHost host;
  Testing::RemoteParametersFake plugins;
  M& manager = M::Instance();
};

// Authored so that fights keep their balance: 0.05 damage per weapon level,
// a cast chance of 0.1 and 0.0125 per matching piece level, ticks of 2 s
// less 0.05 s per matching piece level, for every element.
TEST_F(EnchantmentsData, TheBuiltInDocumentKeepsThePerLevelNumbers) {
  EnchantmentsDataHandler::Instance()->currentDataSource = FeatureDataSetLoader::DataSource::BuiltIn;
  EnchantmentsDataHandler::Instance()->TryToPrepareData();
  ASSERT_EQ(EnchantmentsDataHandler::Instance()->currentDataStatus, DataStatus::Initialized);
  for (E element : {E::Lightning, E::Poison, E::Fire, E::Ice}) {
    SCOPED_TRACE(static_cast<int>(element));
    const bool casts = element == E::Lightning || element == E::Ice;
    for (int level : {1, 10, 20}) {
      const EnchantmentParameters alone = manager.GetParametersFromEnchantment({element, level}, {}, {}, {});
      EXPECT_NEAR(alone.damageModifier, 0.05f * static_cast<float>(level), 1e-6f);
    }
    const EnchantmentParameters full =
        manager.GetParametersFromEnchantment({element, 20}, {element, 10}, {element, 10}, {element, 10});
    EXPECT_NEAR(full.castChance, casts ? 0.1f + 0.0125f * 30 : 0, 1e-6f);
    EXPECT_NEAR(full.ticksTime, casts ? 0 : 2.0f - 0.05f * 30, 1e-6f);
    EXPECT_GT(manager.GetPrimaryStat(element).second, 0);
    EXPECT_GT(manager.GetDamageReduction(element, 10, true).second, manager.GetDamageReduction(element, 1, true).second);
  }
}

TEST_F(EnchantmentsData, EqualRevisionsApplyTheCachedTextAndCacheTheRemoteOne) {
  Engine::PlayerPrefs::SetString(kKey, Doc(0.25f, 4));
  plugins.remote[kKey] = Doc(0.75f, 4);
  EnchantmentsDataHandler::Instance()->TryToPrepareData();
  EXPECT_FLOAT_EQ(manager.lightning.percentOfDamageBase, 0.25f);
  EXPECT_EQ(Cached(), Doc(0.75f, 4));

  plugins.remote[kKey] = Doc(0.5f, 5);
  EnchantmentsDataHandler::Instance()->TryToPrepareData();
  EXPECT_FLOAT_EQ(manager.lightning.percentOfDamageBase, 0.5f) << "a higher remote revision wins";
}

TEST_F(EnchantmentsData, BeforeReadinessTheBuiltInFileFillsAndReadinessFillsAgainOnce) {
  plugins.SetReady(false);
  plugins.remote[kKey] = Doc(0.75f, 3);
  EnchantmentsDataHandler::Instance()->TryToPrepareData();
  EnchantmentsDataHandler::Instance()->TryToPrepareData();
  EXPECT_FLOAT_EQ(manager.lightning.percentOfDamageBase, 0.05f);
  EXPECT_FLOAT_EQ(manager.ice.chanceToCastBase, 0.1f);
  EXPECT_EQ(Cached(), "<none>");
  EXPECT_EQ(Fetches(), 0u);

  plugins.SetReady(true);
  EXPECT_EQ(Fetches(), 1u) << "subscribed once";
  EXPECT_FLOAT_EQ(manager.lightning.percentOfDamageBase, 0.75f);
  EXPECT_FLOAT_EQ(manager.ice.chanceToCastBase, 0) << "an absent element reads zeros";
  EXPECT_EQ(Cached(), Doc(0.75f, 3));
}

}  // namespace
}  // namespace Quenthal
