#pragma once
// The four audio-ad networks and their trackers, on one loopback HTTPS
// server with the tests' CA (the same CA as the music service fake's, so
// both may run at once). While it lives web requests trust that CA.
//
// It answers:
//   GET <any path set with SetVast>   the scripted VAST reply of that path
//                                     (the same text every time)
//   GET vast/<anything else>          200 with an empty body
//   GET media/<name>.mp3              silent MPEG audio of the ad length, after
//                                     the media delay
//   GET banner/<name>.png             a 300x250 PNG, after the banner delay
//   GET impression/..., track/..., error/..., click/...
//                                     200, recorded ("hits"), in arrival order
// Any other path: 404. The reply builders make the VAST texts that point
// back at the fake: inline ads with their tracking of every event under
// "track/<ad id>/<event>" and impressions "impression/<ad id>/<n>", wrapper
// chains, documents with an Error element, and the odd replies the radio
// must turn down.

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TrustedHttpsServer.h"

namespace TestSupport {

// One inline ad of a scripted reply; paths are under the fake.
struct ScriptedAudioAd {
  std::string id = "ad-1";
  std::string media = "media/ad.mp3";  // "" for an ad without a media file
  std::string duration = "00:00:02.000";
  std::optional<std::string> skipOffset;
  int impressions = 1;
  std::string banner;     // "banner/<name>.png", "" for none
  std::string linkText;   // the "linkTxt" extension, "" for none
  std::string clickThrough;

  static ScriptedAudioAd Named(std::string id) {
    ScriptedAudioAd ad;
    ad.id = std::move(id);
    return ad;
  }
};

class AudioAdNetworksFake {
 public:
  // The network paths the tests give the four networks' settings.
  static constexpr const char* AdsWizzPath = "vast/adswizz";
  static constexpr const char* TritonDigitalPath = "vast/triton";
  static constexpr const char* TargetSpotPath = "vast/targetspot";
  static constexpr const char* InstreamaticPath = "vast/instreamatic";
  // The tracking events every scripted inline ad carries.
  static const std::vector<std::string>& TrackedEvents();

  AudioAdNetworksFake();
  ~AudioAdNetworksFake();
  AudioAdNetworksFake(const AudioAdNetworksFake&) = delete;
  AudioAdNetworksFake& operator=(const AudioAdNetworksFake&) = delete;

  // "https://127.0.0.1:<port>/".
  std::string Base() const;
  std::string Url(std::string_view path) const { return Base() + std::string(path); }

  // A settings block of the four networks (as the service's settings
  // carry it), each with both URLs pointing at its path here.
  std::string NetworkBlocks() const;
  // One network's block: pre-roll and mid-roll URLs as given.
  static std::string NetworkBlock(const std::string& name, const std::string& prerollUrl, const std::string& midrollUrl);

  // Reply builders.
  std::string Inline(const std::vector<ScriptedAudioAd>& ads) const;
  std::string Inline(const ScriptedAudioAd& ad) const { return Inline(std::vector<ScriptedAudioAd>{ad}); }
  // A wrapper whose redirect is `nextPath` here, with an error URL
  // "error/<name>" and an impression "impression/<name>".
  std::string Wrapper(const std::string& name, const std::string& nextPath) const;
  // A document carrying an Error element that points at "error/<name>".
  std::string ErrorDocument(const std::string& name) const;
  static std::string NoAds();
  static std::string LowerCase();

  void SetVast(std::string path, std::string body);
  void SetAdSeconds(double seconds);
  void SetBannerDelay(std::chrono::milliseconds delay);
  void SetMediaDelay(std::chrono::milliseconds delay);
  // Banner (media) replies asked for from now on wait until the matching
  // Release, so a test decides which of the two downloads lands first.
  void HoldBanners() { Hold(bannerGate_); }
  void ReleaseBanners() { Release(bannerGate_); }
  void HoldMedia() { Hold(mediaGate_); }
  void ReleaseMedia() { Release(mediaGate_); }

  // Paths (without the leading "/", with "?query" when sent) of every
  // impression, tracking, error and click request, in arrival order.
  std::vector<std::string> Hits() const;
  // The hits beginning with that text.
  std::vector<std::string> Hits(std::string_view prefix) const;
  // Every request target (path and query) that began with that path.
  std::vector<std::string> Requests(std::string_view prefix) const;

  LoopbackHttpServer& Server() { return *server_; }

 private:
  using Gate = std::shared_ptr<std::atomic<bool>>;  // none: answered at once
  ScriptedReply Answer(const ReceivedRequest& request);
  void Hold(Gate& gate);
  void Release(Gate& gate);

  Quenthal::Testing::TempFolder folder_;
  std::unique_ptr<TrustedHttpsServer> server_;

  mutable std::mutex mutex_;
  std::map<std::string, std::string> vast_;
  std::vector<std::string> hits_;
  double adSeconds_ = 2;
  std::chrono::milliseconds bannerDelay_{0};
  std::chrono::milliseconds mediaDelay_{0};
  Gate bannerGate_;
  Gate mediaGate_;
  std::string banner_;  // PNG bytes
};

}  // namespace TestSupport
