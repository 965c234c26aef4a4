// One ad request of a break against the loopback audio-ad networks: the
// networks asked in turn within a pass and across breaks, pre-roll and
// mid-roll requests, the replies turned down and why, wrapper chains that
// are followed and chains that end, and errors nobody hears.

#include "sdk/radio/VAdHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sdk/radio/AdNetworkBase.h"
#include "sdk/radio/VPlayableAd.h"
#include "sdk/radio/VSettings.h"
#include "tests/sdk/radio/AdBreakTestHost.h"

namespace BrevundMusicStreaming {
namespace {

using TestSupport::AudioAdNetworksFake;
using TestSupport::ScriptedAudioAd;

// Drives a handler with nothing playing its ads. The base host records what the handler reports:
// built ads land in ready and failures in errors. Both lists grow over all breaks of a test, so a
// test that indexes into errors after a later break clears the list first.
class VAdHandlerTest : public Testing::AdBreakTestHost {
 protected:
  // Runs one break on the handler and waits for its end.
  void RunBreak(VAdHandler* handler) {
    // The target comes from the lists as they stand before the request, so a test may clear errors
    // between breaks. With one ad ready and one failed break recorded it is 1 + 1 + 1 = 3.
    const size_t breaks = ready.size() + BreakFailures() + 1;
    // Reset does not rewind the network rotation: tests that run several breaks through here see
    // the next one start after the network asked last.
    handler->Reset();
    handler->RequestAd();
    // A failed ASSERT leaves this helper but not the calling test, which is why the tests assert
    // the size of ready or errors before indexing.
    ASSERT_TRUE(Wait([&] { return BreakEnded(breaks); }));
  }
  // Leaves out the final error of a break. The texts keep their " retrying: True" ending, so
  // expectations must include it.
  std::vector<std::string> RetryTexts() const {
    std::vector<std::string> texts;
    for (const auto& error : errors)
      if (error.retryable) texts.push_back(error.text);
    return texts;
  }
  // The networks turned down, in the order they were asked; entry for entry the same errors as in
  // RetryTexts.
  std::vector<std::string> RetryProviders() const {
    std::vector<std::string> providers;
    for (const auto& error : errors)
      if (error.retryable) providers.push_back(error.provider);
    return providers;
  }
  static std::string Pre(const char* path) { return std::string(path) + "/pre"; }
  static std::string Mid(const char* path) { return std::string(path) + "/mid"; }
  // The tests pass a network's bare path to count its requests of either kind, or Pre or Mid of
  // that path for one kind.
  size_t Asked(const char* path) const { return ads.Requests(path).size(); }
};

// No reply is scripted, so all four networks answer without text. The break then gives four
// retryable errors and a fifth, final one that ends it.
TEST_F(VAdHandlerTest, FourEmptyNetworksFailTheFirstBreakInTheirOrderWithOneFinalError) {
  StartRadioWithFourNetworks();
  VAdHandler* handler = MakeHandler();
  RunBreak(handler);
  const std::string text = VAdHandler::ResponseTextIsNullOrError;
  EXPECT_EQ(RetryTexts(), std::vector<std::string>(4, text + " retrying: True"));
  EXPECT_EQ(RetryProviders(), (std::vector<std::string>{"AdsWizz", "TritonDigital", "TargetSpot", "Instreamatic"}));
  ASSERT_EQ(BreakFailures(), 1u);
  // The final error repeats the reason of the last network asked, this time without the retry
  // ending.
  EXPECT_EQ(errors.back().text, text);
  EXPECT_FALSE(errors.back().retryable);
  EXPECT_TRUE(ready.empty());
  for (const char* path : {AudioAdNetworksFake::AdsWizzPath, AudioAdNetworksFake::TritonDigitalPath,
                           AudioAdNetworksFake::TargetSpotPath, AudioAdNetworksFake::InstreamaticPath})
    EXPECT_EQ(Asked(path), 1u) << path;

  // The posts travel side by side: wait for every one of them.
  ASSERT_TRUE(Wait([&] { return AdPosts("ad_requested").size() == 4 && AdPosts("ad_error").size() == 4; }));
  // The wait above stops at four posts of each kind; settling gives a surplus post time to arrive,
  // so the exact counts below would catch it.
  TestSupport::SettleNet(host);
  const auto requested = AdPosts("ad_requested");
  const auto failed = AdPosts("ad_error");
  ASSERT_EQ(requested.size(), 4u);
  ASSERT_EQ(failed.size(), 4u);
  std::vector<std::string> providers;
  for (const auto& post : failed) {
    EXPECT_EQ(post.reason, text);
    providers.push_back(post.provider);
  }
  // Posts may arrive in any order, so the names are compared alphabetically; the order of asking
  // was already checked through RetryProviders.
  std::sort(providers.begin(), providers.end());
  EXPECT_EQ(providers, (std::vector<std::string>{"AdsWizz", "Instreamatic", "TargetSpot", "TritonDigital"}));
  for (const auto& post : requested) EXPECT_EQ(post.type, "preroll");
}

TEST_F(VAdHandlerTest, WithoutANetworkTheBreakFailsWithNoAdProviders) {
  // The block names no network the radio takes up, so the pass has nobody to ask. It still reports
  // a retryable error before the final one, as a pass with networks does.
  StartRadio(R"("nothing":{})", 0);
  VAdHandler* handler = MakeHandler();
  RunBreak(handler);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].text, "No ad providers retrying: True");
  EXPECT_TRUE(errors[0].retryable);
  EXPECT_EQ(errors[1].text, "No ad providers");
  EXPECT_FALSE(errors[1].retryable);

  // A network without a URL of the kind asked says the same, and the next is asked.
  errors.clear();
  // AdsWizz has neither URL and TritonDigital has a pre-roll URL alone, which is the kind a first
  // break asks for.
  Relogin(AudioAdNetworksFake::NetworkBlock("adswizz", "", "") + "," +
              AudioAdNetworksFake::NetworkBlock("tritondigital", ads.Url("vast/triton/pre?"), ""),
          2);
  ads.SetVast(Pre(AudioAdNetworksFake::TritonDigitalPath), ads.Inline(ScriptedAudioAd{}));
  RunBreak(handler);
  // One error and no final one: TritonDigital's ad ends the break successfully after AdsWizz was
  // passed over.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].text, "No ad providers retrying: True");
  EXPECT_EQ(errors[0].provider, "AdsWizz");
  ASSERT_EQ(ready.size(), 1u);
}

// Three networks, of which AdsWizz alone serves. Break one stops at AdsWizz, break two asks
// TritonDigital and TargetSpot and fails at the end of the list, and break three begins at AdsWizz
// again.
TEST_F(VAdHandlerTest, BreaksStartAfterTheNetworkAskedLastAndAPassEndsAtTheLast) {
  StartRadioWith({"adswizz", "tritondigital", "targetspot"});
  ads.SetVast(Pre(AudioAdNetworksFake::AdsWizzPath), ads.Inline(ScriptedAudioAd{}));
  VAdHandler* handler = MakeHandler();

  RunBreak(handler);
  ASSERT_EQ(ready.size(), 1u);
  EXPECT_EQ(handler->CurrentProvider()->GetProviderName(), "AdsWizz");
  EXPECT_TRUE(errors.empty());

  RunBreak(handler);
  EXPECT_EQ(RetryProviders(), (std::vector<std::string>{"TritonDigital", "TargetSpot"}));
  EXPECT_EQ(BreakFailures(), 1u);
  EXPECT_EQ(Asked(AudioAdNetworksFake::AdsWizzPath), 1u) << "the second break does not go back to the first network";

  // The failed pass left the rotation at the first network, so AdsWizz reaches two requests while
  // TritonDigital stays at one.
  RunBreak(handler);
  EXPECT_EQ(ready.size(), 2u);
  EXPECT_EQ(Asked(AudioAdNetworksFake::AdsWizzPath), 2u);
  EXPECT_EQ(Asked(AudioAdNetworksFake::TritonDigitalPath), 1u);
}

TEST_F(VAdHandlerTest, PreRollIsAskedUntilTheFirstBreakHasBeenPlayedThenMidRoll) {
  StartRadioWith({"adswizz"});
  ads.SetVast(Pre(AudioAdNetworksFake::AdsWizzPath), ads.Inline(ScriptedAudioAd::Named("pre-ad")));
  ads.SetVast(Mid(AudioAdNetworksFake::AdsWizzPath), ads.Inline(ScriptedAudioAd::Named("mid-ad")));
  VAdHandler* handler = MakeHandler();
  RunBreak(handler);
  RunBreak(handler);
  // Two breaks have already delivered ads, yet the kind is still pre-roll: it follows the setting
  // below and not the number of breaks.
  EXPECT_FALSE(handler->IsMidRoll());
  // Set by hand because no playback runs in this test; serving an ad does not set it.
  VSettings::SetIsPreRollAdPlayed(true);
  RunBreak(handler);
  EXPECT_TRUE(handler->IsMidRoll());
  ASSERT_EQ(ready.size(), 3u);
  EXPECT_EQ(ready[1]->AdTitle, "Spot pre-ad");
  EXPECT_EQ(ready[2]->AdTitle, "Spot mid-ad");
  EXPECT_EQ(Asked(Pre(AudioAdNetworksFake::AdsWizzPath).c_str()), 2u);
  EXPECT_EQ(Asked(Mid(AudioAdNetworksFake::AdsWizzPath).c_str()), 1u);
  ASSERT_TRUE(Wait([&] { return AdPosts("ad_requested").size() == 3; }));
  std::vector<std::string> types;
  for (const auto& post : AdPosts("ad_requested")) types.push_back(post.type);
  std::sort(types.begin(), types.end());
  EXPECT_EQ(types, (std::vector<std::string>{"midroll", "preroll", "preroll"}));
}

TEST_F(VAdHandlerTest, RepliesWithoutAnAdAreTurnedDownWithTheirReason) {
  struct Case {
    std::string name;
    std::string reply;
    std::string error;
  };
  // Replies and the reason each must give. An Ad element without content counts the same as no Ad
  // at all, and a lower-case document gets the same reason as an empty reply.
  const std::vector<Case> cases = {
      {"empty", "", VAdHandler::ResponseTextIsNullOrError},
      {"lower case", AudioAdNetworksFake::LowerCase(), VAdHandler::ResponseTextIsNullOrError},
      {"no Ad under the root", AudioAdNetworksFake::NoAds(), VAdHandler::NoAdsInVast},
      {"an ad without content", R"(<VAST version="3.0"><Ad id="x"></Ad></VAST>)", VAdHandler::NoAdsInVast},
      {"not XML", "VAST <<<", VAdHandler::CouldNotParseVast},
      {"an Error element", ads.ErrorDocument("doc"), VAdHandler::VastError},
  };
  StartRadioWith({"adswizz"});
  VAdHandler* handler = MakeHandler();
  // With a single network each case is a whole pass: one retryable error, then the final one, and
  // the next case asks the same network again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    errors.clear();
    ads.SetVast(Pre(AudioAdNetworksFake::AdsWizzPath), c.reply);
    RunBreak(handler);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].text, c.error + " retrying: True");
    EXPECT_EQ(errors[1].text, c.error);
  }
  // The Error element's own URL is asked after the error.
  ASSERT_TRUE(Wait([&] { return !ads.Hits("error/").empty(); }));
  // The hits cover all six cases, so this also shows that the other five replies called no error
  // URL.
  EXPECT_EQ(ads.Hits("error/"), std::vector<std::string>{"error/doc"});
}

TEST_F(VAdHandlerTest, EveryAdIdIsRecordedAndTheLastInlineAdIsTheOneBuilt) {
  StartRadioWith({"targetspot"});
  // One document with two inline ads: both ids are recorded on the network, but a single ad, the
  // last, becomes ready.
  ads.SetVast(Pre(AudioAdNetworksFake::TargetSpotPath),
              ads.Inline({ScriptedAudioAd::Named("first"), ScriptedAudioAd::Named("second")}));
  VAdHandler* handler = MakeHandler();
  RunBreak(handler);
  ASSERT_EQ(ready.size(), 1u);
  EXPECT_EQ(ready[0]->AdTitle, "Spot second");
  // The reference form of dynamic_cast throws std::bad_cast if the provider is of another type, so
  // the test fails here instead of reading through a null pointer.
  const auto& network = dynamic_cast<const AdNetworkBase&>(*handler->CurrentProvider());
  EXPECT_EQ(network.CompletedAds(), (std::vector<std::string>{"first", "second"}));
  // The ad is ready to play: its timing is read.
  EXPECT_FLOAT_EQ(ready[0]->TotalDuration, 2.0f);
  // Half of the two-second total: 2.0 / 2 = 1.0.
  EXPECT_FLOAT_EQ(ready[0]->Midpoint, 1.0f);

  // The next request of that network names them.
  RunBreak(handler);
  const auto asked = ads.Requests(AudioAdNetworksFake::TargetSpotPath);
  ASSERT_EQ(asked.size(), 2u);
  // The recorded ids close the URL in the order they were recorded, with the brackets unescaped.
  // asked[0] is the first break's request, made before there was an id to name.
  EXPECT_TRUE(asked[1].ends_with("&fid[]=first&fid[]=second")) << asked[1];
}

TEST_F(VAdHandlerTest, AWrapperIsFollowedAsTheSameNetworkAndTheAdCarriesIt) {
  StartRadioWith({"adswizz", "tritondigital"});
  // The redirect target lies under no network's own path, so the requests and posts below show
  // that the hop is still booked to AdsWizz.
  ads.SetVast(Pre(AudioAdNetworksFake::AdsWizzPath), ads.Wrapper("outer", "vast/inner"));
  ads.SetVast("vast/inner", ads.Inline(ScriptedAudioAd::Named("inner-ad")));
  VAdHandler* handler = MakeHandler();
  RunBreak(handler);
  ASSERT_EQ(ready.size(), 1u);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(Asked("vast/inner"), 1u);
  EXPECT_EQ(Asked(AudioAdNetworksFake::TritonDigitalPath), 0u);
  ASSERT_EQ(ready[0]->Wrappers.size(), 1u);
  EXPECT_EQ(ready[0]->Wrappers[0].VASTAdTagURI, ads.Url("vast/inner"));
  // The wrapper's impression URL comes ahead of the inline ad's own.
  EXPECT_EQ(ready[0]->GetImpressionUrls().front(), ads.Url("impression/outer"));
  // Each hop posts its own ad_requested: one for the wrapper document and one for the inner
  // document.
  ASSERT_TRUE(Wait([&] { return AdPosts("ad_requested").size() == 2; }));
  for (const auto& post : AdPosts("ad_requested")) EXPECT_EQ(post.provider, "AdsWizz");
}

TEST_F(VAdHandlerTest, AFailingChainIsGivenUpAndTheNextNetworkAsked) {
  StartRadioWith({"adswizz", "tritondigital"});
  // Nothing is scripted at vast/dead, so the redirect brings back an empty reply.
  ads.SetVast(Pre(AudioAdNetworksFake::AdsWizzPath), ads.Wrapper("outer", "vast/dead"));
  ads.SetVast(Pre(AudioAdNetworksFake::TritonDigitalPath), ads.Inline(ScriptedAudioAd::Named("triton-ad")));
  VAdHandler* handler = MakeHandler();
  RunBreak(handler);
  ASSERT_EQ(ready.size(), 1u);
  EXPECT_EQ(ready[0]->AdTitle, "Spot triton-ad");
  EXPECT_TRUE(ready[0]->Wrappers.empty()) << "the given-up chain's wrapper stays behind";
  EXPECT_EQ(RetryTexts(), std::vector<std::string>{std::string(VAdHandler::ResponseTextIsNullOrError) + " retrying: True"});
  EXPECT_EQ(Asked("vast/dead"), 1u);

  // A redirect to a document without ads tells the wrappers before moving on.
  errors.clear();
  ads.SetVast("vast/dead", AudioAdNetworksFake::NoAds());
  ads.SetVast(Pre(AudioAdNetworksFake::TritonDigitalPath), "");
  RunBreak(handler);  // starts at AdsWizz again: Triton served last
  // The retryable errors of AdsWizz's redirect and of TritonDigital, then the final error with
  // TritonDigital's reason.
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0].text, std::string(VAdHandler::CouldNotFindAdsWhereRedirected) + " retrying: True");
  EXPECT_EQ(errors[1].provider, "TritonDigital");
  EXPECT_EQ(errors[2].text, VAdHandler::ResponseTextIsNullOrError);
  EXPECT_EQ(Asked("vast/dead"), 2u);
  // A single hit over both breaks: the empty redirect of the first one told no wrapper, the
  // document without ads told "outer".
  ASSERT_TRUE(Wait([&] { return ads.Hits("error/").size() == 1; }));
  EXPECT_EQ(ads.Hits("error/"), std::vector<std::string>{"error/outer"});
}

TEST_F(VAdHandlerTest, ASeventhReplyAfterSixWrappersTellsEveryWrapperAndEndsTheChain) {
  StartRadioWith({"adswizz"});
  ads.SetVast(Pre(AudioAdNetworksFake::AdsWizzPath), ads.Wrapper("w0", "vast/chain/1"));
  // Reply w0 comes from the network's own URL and w1 to w6 from the chain, so w6 is the seventh
  // reply. It is fetched but not followed, hence one request for chain/6 and none for chain/7.
  for (int i = 1; i <= 6; ++i)
    ads.SetVast("vast/chain/" + std::to_string(i), ads.Wrapper("w" + std::to_string(i), "vast/chain/" + std::to_string(i + 1)));
  VAdHandler* handler = MakeHandler();
  RunBreak(handler);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].text, std::string(VAdHandler::InfiniteLoopInWrappers) + " retrying: True");
  EXPECT_EQ(errors[1].text, VAdHandler::InfiniteLoopInWrappers);
  EXPECT_EQ(Asked("vast/chain/6"), 1u);
  EXPECT_EQ(Asked("vast/chain/7"), 0u);
  ASSERT_TRUE(Wait([&] { return ads.Hits("error/").size() == 6; }));
  std::vector<std::string> told = ads.Hits("error/");
  std::sort(told.begin(), told.end());
  // The wrappers told are the six accepted ones, w0 to w5; w6, whose arrival broke the limit, is
  // not among them.
  EXPECT_EQ(told, (std::vector<std::string>{"error/w0", "error/w1", "error/w2", "error/w3", "error/w4", "error/w5"}));
  TestSupport::SettleNet(host);
  EXPECT_EQ(ads.Hits("error/").size(), 6u) << "each wrapper is told once";
}

TEST_F(VAdHandlerTest, AnErrorNobodyListensToChangesNothing) {
  StartRadioWith({"adswizz", "tritondigital"});
  // Built directly and not through MakeHandler, so no listener is attached. A retryable error
  // would otherwise move on to the next network; here nothing is posted or asked and the index
  // stays at 0.
  VAdHandler* handler = Engine::GameObject::Create("Unheard")->AddComponent<VAdHandler>();
  handler->Error("Something failed", true);
  TestSupport::SettleNet(host);
  EXPECT_TRUE(AdPosts().empty());
  EXPECT_TRUE(ads.Requests("vast/").empty());
  EXPECT_EQ(Manager()->CurrentIndex(), 0);
}

TEST_F(VAdHandlerTest, ARelogInReplacesTheNetworksAndTheRotationStartsAgain) {
  StartRadioWith({"adswizz", "tritondigital", "targetspot"});
  ads.SetVast(Pre(AudioAdNetworksFake::AdsWizzPath), ads.Inline(ScriptedAudioAd{}));
  ads.SetVast(Pre(AudioAdNetworksFake::TritonDigitalPath), ads.Inline(ScriptedAudioAd{}));
  VAdHandler* handler = MakeHandler();
  RunBreak(handler);
  RunBreak(handler);
  // The index is the position of the network to ask next: after AdsWizz (0) and TritonDigital (1)
  // have served, it points at TargetSpot (2).
  EXPECT_EQ(Manager()->CurrentIndex(), 2);
  Relogin(ads.NetworkBlocks(), 4);
  EXPECT_EQ(Manager()->CurrentIndex(), 0);
  // Had the index survived the new log-in, this break would have asked TargetSpot; instead AdsWizz
  // gets its second request.
  RunBreak(handler);
  EXPECT_EQ(Asked(AudioAdNetworksFake::AdsWizzPath), 2u);
  EXPECT_EQ(Asked(AudioAdNetworksFake::TargetSpotPath), 0u);
}

}  // namespace
}  // namespace BrevundMusicStreaming
