// A playable ad's tracking against a loopback server: each event's URLs,
// of every wrapper and of the ad, are called once per ad; click tracking is
// called on every click, and the click leads to the ad's own click-through
// before a wrapper's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/radio/VNetwork.h"
#include "sdk/radio/VPlayableAd.h"
#include "sdk/radio/VStrings.h"
#include "tests/sdk/radio/RadioTestHost.h"

namespace BrevundMusicStreaming {
namespace {

class VPlayableAdTracking : public Testing::RadioTestHost {
 protected:
  VPlayableAdTracking() : network(MakeOwner(), service.ApplicationId()) {
    // The loopback server stands for the ad network here, not for the radio's
    // own service.
    VStrings::SetApiHost("radio-service.invalid");
    VCreative wrapped;
    wrapped.Type = "Linear";
    wrapped.TrackingEvents[VStrings::Ad_Start] = {service.Url("track/wrapper-start")};
    wrapped.VideoClicks[VStrings::Ad_ClickTracking] = service.Url("track/wrapper-click");
    wrapped.VideoClicks[VStrings::Ad_ClickThrough] = "https://wrapper.test/landing";
    VWrapper wrapper;
    wrapper.Creatives = {wrapped};
    ad.Wrappers = {wrapper};

    VCreative own;
    own.Type = "Linear";
    own.TrackingEvents[VStrings::Ad_Start] = {service.Url("track/start-1"), service.Url("track/start-2")};
    own.TrackingEvents[VStrings::Ad_Complete] = {service.Url("track/complete")};
    own.VideoClicks[VStrings::Ad_ClickTracking] = service.Url("track/click");
    own.VideoClicks[VStrings::Ad_CustomClick] = service.Url("track/custom");
    VCreative banner;
    banner.Type = "CompanionAd";
    banner.TrackingEvents[VStrings::Ad_CreativeView] = {service.Url("track/view")};
    ad.Creatives = {own, banner};
  }

  // Waits for that many requests in all, then for anything else on its way.
  size_t Settle(size_t expected) {
    EXPECT_TRUE(Wait([&] { return service.Requests().size() >= expected; }));
    TestSupport::SettleNet(host);
    return service.Requests().size();
  }

  VNetwork network;
  VPlayableAd ad;
};

TEST_F(VPlayableAdTracking, AnEventIsTrackedOnceThroughEveryWrapperAndTheAd) {
  ad.DoEventTracking(VStrings::Ad_Start);
  ad.DoEventTracking(VStrings::Ad_Start);
  EXPECT_EQ(Settle(3), 3u);
  EXPECT_EQ(service.Count("track/wrapper-start"), 1u);
  EXPECT_EQ(service.Count("track/start-1"), 1u);
  EXPECT_EQ(service.Count("track/start-2"), 1u);
  EXPECT_TRUE(ad.IsEventFired(VStrings::Ad_Start));
  EXPECT_FALSE(ad.IsEventFired(VStrings::Ad_Complete));

  // An event without URLs is spent all the same and sends nothing.
  ad.DoEventTracking(VStrings::Ad_Pause);
  ad.DoEventTracking(VStrings::Ad_CreativeView);
  ad.DoEventTracking(VStrings::Ad_Complete);
  EXPECT_EQ(Settle(5), 5u);
  EXPECT_EQ(service.Count("track/view"), 1u);
  EXPECT_EQ(service.Count("track/complete"), 1u);
  EXPECT_EQ(ad.ConsumedEvents,
            (std::vector<std::string>{"start", "pause", "creativeView", "complete"}));
  for (const auto& sent : service.Requests()) {
    EXPECT_EQ(sent.Header("Authorization"), std::nullopt) << sent.path;
    EXPECT_EQ(sent.Header("Client-Token"), std::nullopt) << sent.path;
  }
}

TEST_F(VPlayableAdTracking, EveryClickIsTrackedAndLeadsToTheAdsOwnLandingFirst) {
  ad.Creatives[1].VideoClicks[VStrings::Ad_ClickThrough] = "https://own.test/landing";
  EXPECT_EQ(ad.GetClickUrlForStatus(), "https://own.test/landing");
  EXPECT_EQ(ad.GetClickUrlForStatus(), "https://own.test/landing");
  EXPECT_EQ(Settle(6), 6u);
  EXPECT_EQ(service.Count("track/wrapper-click"), 2u);
  EXPECT_EQ(service.Count("track/click"), 2u);
  EXPECT_EQ(service.Count("track/custom"), 2u);
}

TEST_F(VPlayableAdTracking, ClickLeadsToAWrappersLandingWhenTheAdHasNone) {
  EXPECT_EQ(ad.GetClickUrlForStatus(), "https://wrapper.test/landing");
  ad.Wrappers.clear();
  ad.Creatives[0].VideoClicks.clear();
  EXPECT_EQ(ad.GetClickUrlForStatus(), "");
  EXPECT_EQ(Settle(3), 3u);
}

}  // namespace
}  // namespace BrevundMusicStreaming
