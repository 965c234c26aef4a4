/*
 * Checks how the desktop analytics backend builds the properties of an event and when it hands
 * them out. TrackEvent first raises a refresh event so that the game can push current customer
 * parameters, then merges the event's own properties with those and with the session values, and
 * passes the result to an output function. Handlers of either step may call TrackEvent again, so
 * the tests also cover nested events. The fixture supplies an output that stores copies in a list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/TestHost.h"
#include "sdk/providers/DesktopExponeaBackend.h"
#include "sdk/providers/Exponea.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using PM::DesktopExponeaBackend;
using PM::Exponea;
using PM::PropertyMap;

struct Sent {
  std::string name;
  PropertyMap properties;
};

class DesktopExponeaBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The output keeps a pointer to the fixture, so TearDown has to take the backend out before
    // the list it writes to is gone.
    Exponea::SetBackend(std::make_shared<DesktopExponeaBackend>(
        [this](const std::string& name, const PropertyMap& merged) { sent.push_back({name, merged}); }));
  }
  void TearDown() override {
    Exponea::SetBackend(nullptr);
    // Handlers added by a test capture its local variables by reference. They must be gone before
    // another test raises this static event.
    Exponea::UpdateExponeaParametersEvent().Clear();
  }

  Engine::TestHost host;
  std::vector<Sent> sent;
};

TEST_F(DesktopExponeaBackendTest, EventPropertiesComeFirstAndWinOverCustomerParameters) {
  PropertyMap customer{{"vip_points", int32_t{10}}, {"AB_type", "A"}};
  Exponea::UpdateExponeaParemeters(&customer);
  Exponea::UpdateExponeaParemeters(nullptr);  // ignored
  // Three seconds of frames are the source of the 3 in both session_duration and time_in_game
  // below.
  host.StepSeconds(3);

  PropertyMap own{{"bonus", int32_t{50}}, {"vip_points", int32_t{50}}};
  Exponea::TrackEvent("daily_vip_bonus", own);
  // Changed after the call: not what was sent.
  own.Set("bonus", int32_t{0});

  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].name, "daily_vip_bonus");
  // The event's own entries keep their order at the front, then come customer parameters whose key
  // is still free, then the session values. vip_points is 50 from the event, not 10 from the
  // customer, and appears once.
  EXPECT_EQ(sent[0].properties.ToCompactJson(),
            R"({"bonus":50,"vip_points":50,"AB_type":"A","session_duration":3,"time_in_game":3,"session_number":1})");
}

TEST_F(DesktopExponeaBackendTest, ParametersPushedWhileTheEventIsRaisedGoWithThatEvent) {
  int refreshes = 0;
  // The game pushes its attributes from this event; they must be in the
  // very event that raised it.
  Exponea::UpdateExponeaParametersEvent() += [&] {
    ++refreshes;
    // The value grows with each refresh, so an event that went out with the parameters of the
    // refresh before it would show a number one too low.
    PropertyMap attributes{{"gems_balance", int32_t{refreshes}}};
    Exponea::UpdateExponeaParemeters(&attributes);
  };
  Exponea::TrackEvent("first", {});
  Exponea::TrackEvent("second", {{"x", true}});
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(*sent[0].properties.Find("gems_balance")->Int32(), 1);
  EXPECT_EQ(*sent[1].properties.Find("gems_balance")->Int32(), 2);
  EXPECT_EQ(sent[1].properties.Entries().front().first, "x");

  Exponea::Identify("player-1");
  // Identify raises the refresh as well: two events and this call make 3.
  EXPECT_EQ(refreshes, 3);
}

TEST_F(DesktopExponeaBackendTest, AnEventSentWhileAnotherIsBeingSentLeavesTheOtherWhole) {
  // A refresh handler and the output may both send events of their own (an
  // exception report, say) while the provider builds or hands out another.
  bool inRefresh = false, inOutput = false;
  Exponea::UpdateExponeaParametersEvent() += [&] {
    // TrackEvent raises this same event again, so without the check from_refresh would call itself
    // without end. During from_output it also keeps a further from_refresh out of the list.
    if (inRefresh || inOutput) return;
    inRefresh = true;
    Exponea::TrackEvent("from_refresh", {{"r", int32_t{1}}});
    inRefresh = false;
  };
  Exponea::SetBackend(std::make_shared<DesktopExponeaBackend>([&](const std::string& name, const PropertyMap& merged) {
    // Only the outer event sends another, and not while one is already under way, which keeps the
    // nesting one level deep.
    if (name == "outer" && !inOutput) {
      inOutput = true;
      Exponea::TrackEvent("from_output", {{"o", int32_t{2}}, {"session_number", int32_t{9}}});
      inOutput = false;
    }
    sent.push_back({name, merged});
  }));
  const PropertyMap own{{"outer_key", "outer value long enough for the heap"}, {"n", int32_t{3}}};
  Exponea::TrackEvent("outer", own);
  Exponea::TrackEvent("outer", own);

  // Each outer call leaves three entries. The refresh sends from_refresh first, then the output
  // sends from_output before it stores outer itself, so the order is refresh, output, outer at 0,
  // 1, 2 and again at 3, 4, 5.
  ASSERT_EQ(sent.size(), 6u);
  const std::string outer =
      R"({"outer_key":"outer value long enough for the heap","n":3,"session_duration":0,"time_in_game":0,"session_number":1})";
  for (size_t i : {2u, 5u}) {
    EXPECT_EQ(sent[i].name, "outer");
    EXPECT_EQ(sent[i].properties.ToCompactJson(), outer);
  }
  for (size_t i : {0u, 3u}) {
    EXPECT_EQ(sent[i].name, "from_refresh");
    EXPECT_EQ(sent[i].properties.Entries().front().first, "r");
  }
  for (size_t i : {1u, 4u}) {
    EXPECT_EQ(sent[i].name, "from_output");
    // An event may set a session value itself: session_number stays 9 in the place the event gave
    // it and is not added a second time, while the outer event still has 1.
    EXPECT_EQ(sent[i].properties.ToCompactJson(),
              R"({"o":2,"session_number":9,"session_duration":0,"time_in_game":0})");
  }
}

TEST(DesktopExponeaBackend, ByDefaultTheBridgeLogsNameAndMergedPropertiesAsCompactJson) {
  Quenthal::Testing::ShippedCoreHost core;
  ASSERT_TRUE(core.Started());
  Quenthal::Testing::LogCapture logs;
  // Built without an output function, so the merged event goes to the log.
  DesktopExponeaBackend backend;
  backend.UpdateParameters({{"AB_type", "B"}});
  backend.TrackEvent("exception", {{"message", "boom"}, {"stacktrace", nullptr}});
  // A null property is written as null and not dropped. The text searched for ends before the
  // session values, so it does not depend on how long the core has been running.
  EXPECT_TRUE(logs.Contains(R"('exception' {"message":"boom","stacktrace":null,"AB_type":"B","session_duration":)"));
}

}  // namespace
