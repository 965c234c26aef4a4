/*
 * Checks the shared event currency against the core save in both directions. 5,000,000,000 does
 * not fit 32 bits, and a -3 written straight into the save reads back as -3, so the getter follows
 * the stored value and applies no floor.
 */
#include <gtest/gtest.h>

#include "app/save/VARNSaveLoadManager.h"
#include "state/events/Event_Manager.h"
#include "tests/support/CloudSaveFake.h"

namespace Quenthal {
namespace {

using EventCurrency = Testing::CloudSaveFixture;

// The balance outgrows 32 bits; the cloud save keeps all 64.
TEST_F(EventCurrency, SharedCurrencyLivesInTheCloudSaveAtItsOwnKey) {
  StartCore();
  EXPECT_EQ(Event_Manager::sharedCurrency(), 0);
  Event_Manager::SetsharedCurrency(5'000'000'000);
  EXPECT_EQ(VARNSaveLoadManager::Instance().GetLongFromCore("event_sharedCurrency", 0), 5'000'000'000);
  VARNSaveLoadManager::Instance().SetLongFromCore("event_sharedCurrency", -3);
  EXPECT_EQ(Event_Manager::sharedCurrency(), -3);
}

}  // namespace
}  // namespace Quenthal
