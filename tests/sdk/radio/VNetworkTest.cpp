// The radio's HTTP client against the loopback music service: what it sends,
// what its callbacks receive on success, HTTP errors, stalls and empty
// addresses, and the audio and image downloads.

#include "sdk/radio/VNetwork.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/assets/Texture2D.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "sdk/radio/VSettings.h"
#include "sdk/radio/VStrings.h"
#include "tests/sdk/radio/RadioTestHost.h"
#include "tests/support/SilentMpeg.h"

namespace BrevundMusicStreaming {
namespace {

using TestSupport::ReceivedRequest;
using TestSupport::ScriptedReply;

// Sends requests through VNetwork's static calls and checks both ends: what the callback receives
// and what the loopback service recorded. The fixture creates a VNetwork over a request owner, and
// the requests run as routines on that owner, so they make progress only while the host is
// stepped. Answer wraps one GET or POST and steps until its callback has run. Audio and image
// downloads are started on the owner directly and report through their own callbacks.
class VNetworkTest : public Testing::RadioTestHost {
 protected:
  VNetworkTest() : owner(MakeOwner()), network(owner, service.ApplicationId()) {}

  // The text a GET or POST answers, once it has.
  std::optional<std::string> Answer(const std::string& method, const std::string& url,
                                    const VNetwork::Headers& headers = {}) {
    // Empty until the callback runs. This keeps "no answer yet" apart from an answer of "", which
    // is what a failed request gives.
    std::optional<std::string> answer;
    auto callback = [&answer](const std::string& text) { answer = text; };
    if (method == "GET") {
      VNetwork::Get(url, callback, headers);
    } else {
      VNetwork::Post(url, R"({"duration":180})", callback, headers);
    }
    EXPECT_TRUE(Wait([&] { return answer.has_value(); })) << method << " " << url;
    return answer;
  }

  Testing::RequestOwner* owner;
  VNetwork network;
};

TEST_F(VNetworkTest, AnEmptyAddressAnswersAtOnceOrWarnsAndSendsNothing) {
  std::vector<std::string> answers;
  // Stays at -1 unless the progress callback is called.
  float progress = -1;
  VNetwork::Get("", [&](const std::string& text) { answers.push_back(text); }, {}, [&](float p) { progress = p; });
  VNetwork::Post("", "{}", [&](const std::string& text) { answers.push_back(text); });
  // Checked without stepping the host, so the callbacks must have run inside Get and Post
  // themselves.
  EXPECT_EQ(answers, (std::vector<std::string>{"", ""}));
  EXPECT_FALSE(log.Contains("Couldn't call"));
  EXPECT_EQ(progress, -1) << "nothing was started";

  // Without a callback there is nobody to tell, so the call is logged as a warning instead.
  VNetwork::Post("", "{}");
  EXPECT_TRUE(log.Contains("Couldn't call POST"));
  VNetwork::Get("");
  EXPECT_TRUE(log.Contains("Couldn't call GET"));
  // Settles before counting, so that a request sent by mistake would have reached the service.
  TestSupport::SettleNet(host);
  EXPECT_EQ(service.Requests().size(), 0u);
}

TEST_F(VNetworkTest, GetsAndPostsCarryTheBaseHeadersAndOnlyPostsTheSessionToken) {
  struct Case {
    std::string method;
    std::string token;
    VNetwork::Headers headers;
    // nullopt means that the header must be missing altogether, not sent with an empty value. The
    // first case shows this for an empty session token.
    std::optional<std::string> clientToken;
    std::optional<std::string> authorization;
    // When false, the API host setting is changed to another name while the request still goes to
    // the loopback service. The client then treats that address as somebody else's, and the
    // service can still record what was sent.
    bool toTheService = true;
  };
  const std::string id = service.ApplicationId();
  const std::vector<Case> cases = {
      {"POST", "", {}, std::nullopt, id},
      {"POST", "tok-9", {}, "tok-9", id},
      {"GET", "tok-9", {}, std::nullopt, id},
      // A request header of the same name replaces the base one.
      {"GET", "", {{"Authorization", "other-id"}}, std::nullopt, "other-id"},
      {"POST", "tok-9", {{"Client-Token", "mine"}}, "mine", id},
      // Another host (a tracker, the geolocation service) sees neither the
      // application id nor the session token, only what the caller gives.
      {"GET", "tok-9", {}, std::nullopt, std::nullopt, false},
      {"POST", "tok-9", {}, std::nullopt, std::nullopt, false},
      {"POST", "tok-9", {{"Authorization", "theirs"}}, std::nullopt, "theirs", false},
  };
  // Kept so that the real host can be put back after the loop, which changes the setting for each
  // case.
  const std::string serviceHost = VStrings::ApiHost();
  for (const Case& c : cases) {
    VSettings::SetSessionToken(c.token);
    VStrings::SetApiHost(c.toTheService ? serviceHost : "radio-service.invalid");
    const std::string path = c.method == "GET" ? VStrings::CONSENT : VStrings::ANALYTICS_SESSION;
    // Several cases use the same path and their requests add up, so the check is for one more than
    // before, and the newest is the one examined.
    const size_t before = service.Count(path);
    ASSERT_TRUE(Answer(c.method, service.Url(path), c.headers)) << c.method;
    const auto requests = service.Requests(path);
    ASSERT_EQ(requests.size(), before + 1);
    const ReceivedRequest& sent = requests.back();
    const std::string label = c.method + " " + c.token + (c.toTheService ? "" : " elsewhere");
    EXPECT_EQ(sent.method, c.method);
    if (c.toTheService) {
      // A request to the service has the JSON content type even when it is a GET without a body.
      EXPECT_EQ(sent.Header("Content-Type"), "application/json") << label;
    } else if (c.method == "GET") {
      // (A POST elsewhere has the web layer's own content type for its body.)
      EXPECT_EQ(sent.Header("Content-Type"), std::nullopt) << label;
    }
    EXPECT_EQ(sent.Header("Authorization"), c.authorization) << label;
    EXPECT_EQ(sent.Header("Client-Token"), c.clientToken) << label;
    if (c.method == "POST") {
      EXPECT_EQ(sent.body, R"({"duration":180})");
    }
  }
  VStrings::SetApiHost(serviceHost);
}

TEST_F(VNetworkTest, RepliesAndHttpErrorsPassTheirBodies) {
  service.SetConsent("consent-abc");
  EXPECT_EQ(Answer("GET", VStrings::Endpoint(VStrings::CONSENT)), "consent-abc");
  service.Fail(VStrings::CONSENT, 500, R"({"error":"down"})");
  // An HTTP error still hands its body to the callback, so a caller cannot tell it from a good
  // reply by the callback alone. The status is found in the log.
  EXPECT_EQ(Answer("GET", VStrings::Endpoint(VStrings::CONSENT)), R"({"error":"down"})");
  EXPECT_TRUE(log.Contains("500"));
  // Nobody listens on the port any more: a network failure answers "".
  const std::string url = VStrings::Endpoint(VStrings::CONSENT);
  service.Server().SetAcceptingConnections(false);
  EXPECT_EQ(Answer("GET", url), "");
}

TEST_F(VNetworkTest, AStalledReplyEndsAfterTheTimeOutAsAnEmptyText) {
  // The defaults are checked before they are cut to 300 ms, without which the stalled requests
  // below would take 20 and 60 seconds to end.
  EXPECT_EQ(VNetwork::TextTimeoutMs, 20000);
  EXPECT_EQ(VNetwork::MediaTimeoutMs, 60000);
  VNetwork::TextTimeoutMs = 300;
  VNetwork::MediaTimeoutMs = 300;
  service.Stall(VStrings::CONSENT);
  EXPECT_EQ(Answer("GET", VStrings::Endpoint(VStrings::CONSENT)), "");
  EXPECT_EQ(Answer("POST", VStrings::Endpoint(VStrings::CONSENT)), "");

  service.Stall("media/7/1.mp3");
  bool answered = false;
  // Starts as a real clip so that the null at the end can only have come from the callback.
  std::shared_ptr<Engine::AudioClip> clip = Engine::AudioClip::Create("not replaced", 1);
  owner->StartRoutine(VNetwork::GetAudioClip(
      service.Url("media/7/1.mp3"),
      [&](std::shared_ptr<Engine::AudioClip> got) {
        clip = std::move(got);
        answered = true;
      },
      Engine::AudioType::MPEG));
  ASSERT_TRUE(Wait([&] { return answered; }));
  EXPECT_EQ(clip, nullptr);
}

TEST_F(VNetworkTest, ARequestWhoseOwnerIsDestroyedStopsWithoutAnswering) {
  service.Stall(VStrings::CONSENT);
  bool answered = false;
  VNetwork::Get(VStrings::Endpoint(VStrings::CONSENT), [&](const std::string&) { answered = true; });
  // Waits until the service has the request, so that the owner is destroyed while a reply is still
  // due.
  ASSERT_TRUE(Wait([&] { return service.Count(VStrings::CONSENT) == 1; }));
  Engine::Object::Destroy(owner->GetGameObject());
  host.Step(3);
  // Lifting the stall and settling gives a late answer every chance to arrive. None may.
  service.Heal(VStrings::CONSENT);
  TestSupport::SettleNet(host);
  EXPECT_FALSE(answered);
  // Without a player nothing can run: an answer of failure, at once.
  std::optional<std::string> late;
  VNetwork::Get(VStrings::Endpoint(VStrings::CONSENT), [&](const std::string& text) { late = text; });
  // Checked without a wait, as there is no longer an owner to run a routine on. The empty text has
  // to come from within Get.
  EXPECT_EQ(late, "");
}

TEST_F(VNetworkTest, DownloadsAnswerTheDecodedClipOrImageOrNothing) {
  service.SetSongSeconds(1.5);
  Orvandel::Assets::Texture2D picture(3, 2);
  // One pixel with four different channel values, away from the first row and column. Swapped
  // channels or a flipped image would show in the comparison below.
  picture.SetPixel(1, 1, {200, 10, 20, 255});
  const auto png = *picture.EncodeToPNG();
  // The handler holds the encoded bytes by reference, so png has to outlive the requests for this
  // address.
  service.Server().Route("GET", "/cover.png", [&png](const ReceivedRequest&) {
    return ScriptedReply::Text(200, std::string(png.begin(), png.end()), "image/png");
  });
  // Answers 200 with a body that is neither sound nor image. The request itself succeeds, so only
  // decoding can turn it down.
  service.Server().Route("GET", "/not-audio.mp3", [](const ReceivedRequest&) {
    return ScriptedReply::Text(200, "<html>no sound here</html>", "text/html");
  });

  struct AudioCase {
    std::string path;
    bool decoded;
  };
  // The first file is real audio, the second arrives but cannot be decoded, and the third address
  // is given no route here. The last two must both answer null rather than leave the caller
  // waiting.
  for (const AudioCase& c : std::vector<AudioCase>{{"media/7/1.mp3", true}, {"not-audio.mp3", false}, {"missing.mp3", false}}) {
    bool answered = false;
    std::vector<float> progress;
    std::shared_ptr<Engine::AudioClip> clip;
    owner->StartRoutine(VNetwork::GetAudioClip(
        service.Url(c.path),
        [&](std::shared_ptr<Engine::AudioClip> got) {
          clip = std::move(got);
          answered = true;
        },
        Engine::AudioType::MPEG, [&](float p) { progress.push_back(p); }));
    ASSERT_TRUE(Wait([&] { return answered; })) << c.path;
    // Progress is reported once, as 0, whether or not the download works. A caller cannot wait for
    // it to reach 1.
    EXPECT_EQ(progress, std::vector<float>{0.0f}) << c.path;
    ASSERT_EQ(clip != nullptr, c.decoded) << c.path;
    if (clip) {
      // MPEG audio comes in whole frames, so the clip is not exactly 1.5 seconds long. The
      // expected length is worked out from the frame count, with 0.03 seconds of tolerance.
      EXPECT_NEAR(clip->Length(), TestSupport::SilentMpegSeconds(TestSupport::SilentMpegFrames(1.5)), 0.03);
    }
  }

  struct ImageCase {
    std::string path;
    bool decoded;
  };
  // The same three outcomes for images: decoded, received but undecodable, and not found.
  for (const ImageCase& c : std::vector<ImageCase>{{"cover.png", true}, {"not-audio.mp3", false}, {"missing.png", false}}) {
    bool answered = false;
    std::shared_ptr<Orvandel::Assets::Texture2D> image;
    owner->StartRoutine(VNetwork::GetTexture(service.Url(c.path), [&](std::shared_ptr<Orvandel::Assets::Texture2D> got) {
      image = std::move(got);
      answered = true;
    }));
    ASSERT_TRUE(Wait([&] { return answered; })) << c.path;
    ASSERT_EQ(image != nullptr, c.decoded) << c.path;
    if (image) {
      EXPECT_EQ(image->Width(), 3);
      EXPECT_EQ((image->GetPixel(1, 1)), (std::array<uint8_t, 4>{200, 10, 20, 255}));
    }
  }
}

}  // namespace
}  // namespace BrevundMusicStreaming
