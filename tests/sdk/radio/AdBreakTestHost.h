#pragma once
// A radio player started against the loopback music service with its ad
// networks pointing at the loopback audio-ad networks, and what the tests
// of ad breaks read back: the ad analytics posted, and the handler's
// errors with the network that was asked when each came.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "sdk/radio/BrevundIAdProvider.h"
#include "sdk/radio/BrevundPlayer.h"
#include "sdk/radio/VAdHandler.h"
#include "sdk/radio/VAdManager.h"
#include "sdk/radio/VStrings.h"
#include "tests/sdk/radio/RadioTestHost.h"
#include "tests/support/AudioAdNetworksFake.h"

namespace BrevundMusicStreaming::Testing {

struct AdPost {
  std::string tag;
  std::string provider;
  std::string type;    // ad_requested: "preroll" or "midroll"
  std::string reason;  // ad_error
};

struct RaisedAdError {
  std::string text;
  bool retryable = false;
  std::string provider;  // the network asked when it was raised
};

class AdBreakTestHost : public RadioTestHost {
 protected:
  // The four networks of the fake, each block as `blocks` gives it.
  void StartRadio(const std::string& blocks, size_t networks) {
    ServeSettings(blocks);
    player = ::Engine::GameObject::Create(BrevundPlayer::ObjectName)->AddComponent<BrevundPlayer>();
    player->BrevundApplicationID = service.ApplicationId();
    player->SetGDPR(false, false, "");
    ASSERT_TRUE(Wait([&] {
      CountCatalogues();
      return catalogues > 0 && Manager() && Manager()->Networks().size() == networks;
    }));
  }
  // The radio logs in again and gets these blocks.
  void Relogin(const std::string& blocks, size_t networks) {
    ServeSettings(blocks);
    const int before = catalogues;
    player->RetryLogin();
    ASSERT_TRUE(Wait([&] { return catalogues > before && Manager()->Networks().size() == networks; }));
  }
  // The catalogues built, as the radio's controller (the catalogue's listener) hears of them.
  void CountCatalogues() {
    VPlayerController* controller = VPlayerController::Instance();
    if (!controller || counted.Get() == controller) return;
    counted = controller;
    controller->controllerCatalogueReadyEvent += [this] { ++catalogues; };
  }
  void ServeSettings(const std::string& blocks) {
    service.SetCatalogueReply(TestSupport::MusicServiceFake::Reply(
        "[]", R"({"appsettings":{"session_data_frequency":180,"ad_frequency":3,"geolocation_api":""},)" + blocks + "}",
        "token-1"));
  }
  void StartRadioWithFourNetworks() { StartRadio(ads.NetworkBlocks(), 4); }
  // Only the named networks of the fake, in the settings' order.
  void StartRadioWith(const std::vector<std::string>& names) {
    std::string blocks;
    for (const std::string& name : names) {
      if (!blocks.empty()) blocks += ",";
      blocks += TestSupport::AudioAdNetworksFake::NetworkBlock(name, ads.Url(PathOf(name) + "/pre?"),
                                                               ads.Url(PathOf(name) + "/mid?"));
    }
    StartRadio(blocks, names.size());
  }
  static std::string PathOf(const std::string& name) {
    if (name == "adswizz") return TestSupport::AudioAdNetworksFake::AdsWizzPath;
    if (name == "tritondigital") return TestSupport::AudioAdNetworksFake::TritonDigitalPath;
    if (name == "targetspot") return TestSupport::AudioAdNetworksFake::TargetSpotPath;
    return TestSupport::AudioAdNetworksFake::InstreamaticPath;
  }

  VAdManager* Manager() const { return player ? player->GetAdManager() : nullptr; }

  // A handler of its own, its errors recorded.
  VAdHandler* MakeHandler() {
    VAdHandler* handler = ::Engine::GameObject::Create("AdHandler")->AddComponent<VAdHandler>();
    handler->OnAdError.Add([this, handler](const std::string& text, bool retryable) {
      errors.push_back({text, retryable, handler->CurrentProvider() ? handler->CurrentProvider()->GetProviderName() : ""});
    });
    handler->OnAdReady.Add([this](std::shared_ptr<VPlayableAd> ad) { ready.push_back(std::move(ad)); });
    return handler;
  }
  // The not retryable errors, which end a break.
  size_t BreakFailures() const {
    size_t count = 0;
    for (const RaisedAdError& error : errors) count += error.retryable ? 0 : 1;
    return count;
  }
  bool BreakEnded(size_t breaks) const { return ready.size() + BreakFailures() >= breaks; }

  std::vector<AdPost> AdPosts() const {
    std::vector<AdPost> posts;
    for (const auto& post : service.AnalyticsPosts()) {
      if (post.path != "/" + std::string(VStrings::ANALYTICS_ADS)) continue;
      const auto read = ::Engine::JsonReader::Parse(post.body);
      posts.push_back({read.value["tag"].AsString(), read.value["provider"].AsString(), read.value["type"].AsString(),
                       read.value["reason"].AsString()});
    }
    return posts;
  }
  std::vector<AdPost> AdPosts(const std::string& tag) const {
    std::vector<AdPost> found;
    for (AdPost& post : AdPosts())
      if (post.tag == tag) found.push_back(std::move(post));
    return found;
  }

  TestSupport::AudioAdNetworksFake ads;
  BrevundPlayer* player = nullptr;
  std::vector<RaisedAdError> errors;
  std::vector<std::shared_ptr<VPlayableAd>> ready;
};

}  // namespace BrevundMusicStreaming::Testing
