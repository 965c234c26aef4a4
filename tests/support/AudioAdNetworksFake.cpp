/*
 * Writes VAST documents whose links lead back to its own loopback server, and answers the requests
 * that follow from them. A test stores a document under a path with SetVast; Answer, installed as
 * the server's fallback, serves it, records the tracker requests and supplies generated audio and
 * a banner encoded once at construction. The test and the server share the documents, hits, delays
 * and gates, so these are used under mutex_. Delays and gates travel inside the reply and take
 * effect after Answer has returned, so a held download does not keep the lock.
 */
#include "tests/support/AudioAdNetworksFake.h"

#include <regex>

#include "engine/image/ImageEncoder.h"
#include "tests/support/SilentMpeg.h"

namespace TestSupport {
namespace {

// The path comes without its leading slash, and the slash ending each prefix is part of the match:
// "track/ad-1/start" is a hit, "tracks/x" is not.
bool IsHit(std::string_view path) {
  for (std::string_view prefix : {"impression/", "track/", "error/", "click/"})
    if (path.starts_with(prefix)) return true;
  return false;
}

std::string Banner() {
  constexpr int32_t width = 300;
  constexpr int32_t height = 250;
  // Four bytes per pixel, 300 * 250 * 4 = 300000 in all, which is why the loop steps by 4.
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
  for (size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = 30;
    pixels[i + 1] = 90;
    pixels[i + 2] = 200;
    pixels[i + 3] = 255;
  }
  const auto png = ::Engine::ImageEncoder::EncodePng(width, height, pixels);
  // If encoding fails the banner is empty, and banner requests still get a 200, with no body.
  return png ? std::string(png->begin(), png->end()) : std::string();
}

// CDATA lets a URL keep its "&" without escaping; the text must not contain "]]>".
std::string Cdata(const std::string& text) { return "<![CDATA[" + text + "]]>"; }

}  // namespace

const std::vector<std::string>& AudioAdNetworksFake::TrackedEvents() {
  static const std::vector<std::string> events = {"creativeView", "start",  "firstQuartile", "midpoint", "thirdQuartile",
                                                  "complete",     "pause",  "resume",        "skip"};
  return events;
}

AudioAdNetworksFake::AudioAdNetworksFake() : banner_(Banner()) {
  server_ = std::make_unique<TrustedHttpsServer>(folder_ / "certs");
  // The fallback is set before Start, so no request can arrive without a handler.
  server_->SetFallback([this](const ReceivedRequest& request) { return Answer(request); });
  server_->Start();
}

AudioAdNetworksFake::~AudioAdNetworksFake() {
  // The mutex and the maps Answer uses are declared after server_ and so destroyed before it;
  // stopping here first keeps Answer from running on them.
  server_->Stop();
}

std::string AudioAdNetworksFake::Base() const { return server_->BaseUrl() + "/"; }

std::string AudioAdNetworksFake::NetworkBlock(const std::string& name, const std::string& prerollUrl,
                                              const std::string& midrollUrl) {
  // Yields a "name":{...} member without outer braces, for the caller to place inside an object.
  // The arguments are not escaped, so they must hold no quotes or backslashes.
  return "\"" + name + R"(":{"priority":1,"vastversion":3,"urls":[{"type":"preroll","url":")" + prerollUrl +
         R"("},{"type":"midroll","url":")" + midrollUrl + "\"}]}";
}

std::string AudioAdNetworksFake::NetworkBlocks() const {
  std::string blocks;
  const std::pair<const char*, const char*> networks[] = {{"adswizz", AdsWizzPath},
                                                          {"tritondigital", TritonDigitalPath},
                                                          {"targetspot", TargetSpotPath},
                                                          {"instreamatic", InstreamaticPath}};
  for (const auto& [name, path] : networks) {
    if (!blocks.empty()) blocks += ",";
    // The trailing "?" lets query parameters be appended directly. For the first network the path
    // to script with SetVast is "vast/adswizz/pre", without the "?".
    blocks += NetworkBlock(name, Url(std::string(path) + "/pre?"), Url(std::string(path) + "/mid?"));
  }
  return blocks;
}

// Joins one Ad element per entry, in the given order; an empty list gives a document without ads.
// The id, duration, skip offset and link text go in unescaped, so they must not contain markup.
std::string AudioAdNetworksFake::Inline(const std::vector<ScriptedAudioAd>& ads) const {
  std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?><VAST version="3.0">)";
  for (const ScriptedAudioAd& ad : ads) {
    xml += "<Ad id=\"" + ad.id + "\"><InLine><AdSystem version=\"1\">Loopback</AdSystem><AdTitle>Spot " + ad.id +
           "</AdTitle>";
    // Numbered from 0: two impressions for "ad-1" give "impression/ad-1/0" and
    // "impression/ad-1/1", and zero gives none.
    for (int i = 0; i < ad.impressions; ++i)
      xml += "<Impression>" + Cdata(Url("impression/" + ad.id + "/" + std::to_string(i))) + "</Impression>";
    xml += "<Creatives><Creative id=\"linear\"><Linear";
    if (ad.skipOffset) xml += " skipoffset=\"" + *ad.skipOffset + "\"";
    xml += "><Duration>" + ad.duration + "</Duration><TrackingEvents>";
    // creativeView is left out here because it belongs to the companion below, so an ad without a
    // banner has no creativeView tracker.
    for (const std::string& event : TrackedEvents())
      if (event != "creativeView")
        xml += "<Tracking event=\"" + event + "\">" + Cdata(Url("track/" + ad.id + "/" + event)) + "</Tracking>";
    xml += "</TrackingEvents><VideoClicks>";
    if (!ad.clickThrough.empty()) xml += "<ClickThrough>" + Cdata(ad.clickThrough) + "</ClickThrough>";
    xml += "<ClickTracking>" + Cdata(Url("click/" + ad.id)) + "</ClickTracking></VideoClicks><MediaFiles>";
    // Without media the MediaFiles element is still written, but empty.
    if (!ad.media.empty())
      xml += "<MediaFile delivery=\"progressive\" type=\"audio/mpeg\">" + Cdata(Url(ad.media)) + "</MediaFile>";
    xml += "</MediaFiles></Linear></Creative>";
    if (!ad.banner.empty()) {
      // The banner's click goes to "click/<id>/banner" and the linear's to "click/<id>", so
      // Hits("click/ad-1") returns both kinds.
      xml += R"(<Creative id="banner"><CompanionAds><Companion width="300" height="250"><StaticResource>)" +
             Cdata(Url(ad.banner)) + "</StaticResource><CompanionClickThrough>" + Cdata(Url("click/" + ad.id + "/banner")) +
             "</CompanionClickThrough><TrackingEvents><Tracking event=\"creativeView\">" +
             Cdata(Url("track/" + ad.id + "/creativeView")) + "</Tracking></TrackingEvents></Companion></CompanionAds></Creative>";
    }
    xml += "</Creatives>";
    if (!ad.linkText.empty()) xml += "<Extensions><Extension type=\"linkTxt\">" + ad.linkText + "</Extension></Extensions>";
    xml += "</InLine></Ad>";
  }
  return xml + "</VAST>";
}

// To build a chain, script nextPath with another wrapper or an inline reply. Its impression has no
// number, unlike those of inline ads.
std::string AudioAdNetworksFake::Wrapper(const std::string& name, const std::string& nextPath) const {
  return R"(<?xml version="1.0" encoding="UTF-8"?><VAST version="3.0"><Ad id="wrapper-)" + name +
         R"("><Wrapper><AdSystem>Loopback wrapper</AdSystem><VASTAdTagURI>)" + Cdata(Url(nextPath)) +
         "</VASTAdTagURI><Error>" + Cdata(Url("error/" + name)) + "</Error><Impression>" +
         Cdata(Url("impression/" + name)) + "</Impression></Wrapper></Ad></VAST>";
}

std::string AudioAdNetworksFake::ErrorDocument(const std::string& name) const {
  return R"(<?xml version="1.0" encoding="UTF-8"?><VAST version="3.0"><Error>)" + Cdata(Url("error/" + name)) +
         "</Error></VAST>";
}

std::string AudioAdNetworksFake::NoAds() { return R"(<?xml version="1.0" encoding="UTF-8"?><VAST version="3.0"></VAST>)"; }

// XML names are case-sensitive, so this root is not a VAST element although the document is well
// formed.
std::string AudioAdNetworksFake::LowerCase() {
  return R"(<?xml version="1.0" encoding="UTF-8"?><vast version="3.0"><Ad id="x"><InLine></InLine></Ad></vast>)";
}

// Replaces any document already set for that path; requests answered from then on get the new one.
void AudioAdNetworksFake::SetVast(std::string path, std::string body) {
  std::lock_guard lock(mutex_);
  vast_[std::move(path)] = std::move(body);
}

// Changes the length of the audio served, not the Duration text that Inline writes from the ad.
void AudioAdNetworksFake::SetAdSeconds(double seconds) {
  std::lock_guard lock(mutex_);
  adSeconds_ = seconds;
}

void AudioAdNetworksFake::SetMediaDelay(std::chrono::milliseconds delay) {
  std::lock_guard lock(mutex_);
  mediaDelay_ = delay;
}

void AudioAdNetworksFake::SetBannerDelay(std::chrono::milliseconds delay) {
  std::lock_guard lock(mutex_);
  bannerDelay_ = delay;
}

// Release before holding again: a second Hold swaps in a new gate, and replies waiting on the old
// one can no longer be opened by Release.
void AudioAdNetworksFake::Hold(Gate& gate) {
  std::lock_guard lock(mutex_);
  gate = std::make_shared<std::atomic<bool>>(false);
}

// Replies already held go out; later ones are answered at once.
void AudioAdNetworksFake::Release(Gate& gate) {
  std::lock_guard lock(mutex_);
  // Opened before it is dropped: waiting replies share ownership of the flag and still see it turn
  // true. Without a Hold there is nothing to open.
  if (gate) gate->store(true);
  gate.reset();
}

std::vector<std::string> AudioAdNetworksFake::Hits() const {
  std::lock_guard lock(mutex_);
  return hits_;
}

// Filters the copy made by the other overload, which takes the lock itself; locking here as well
// would deadlock, since the mutex is not recursive.
std::vector<std::string> AudioAdNetworksFake::Hits(std::string_view prefix) const {
  std::vector<std::string> found;
  for (std::string& hit : Hits())
    if (hit.starts_with(prefix)) found.push_back(std::move(hit));
  return found;
}

std::vector<std::string> AudioAdNetworksFake::Requests(std::string_view prefix) const {
  std::vector<std::string> found;
  for (const ReceivedRequest& request : server_->Requests()) {
    std::string target = request.target.substr(1);
    if (target.starts_with(prefix)) found.push_back(std::move(target));
  }
  return found;
}

// The order of the checks decides the reply. Requests other than GET are refused before they can
// count as hits, and tracker paths come before scripted ones, so a document set under "track/"
// would never be served.
ScriptedReply AudioAdNetworksFake::Answer(const ReceivedRequest& request) {
  std::lock_guard lock(mutex_);
  const std::string path = request.path.substr(1);
  if (request.method != "GET") return ScriptedReply::Text(405, "method not allowed");
  if (IsHit(path)) {
    // Recorded from the target rather than the path, so a query string is kept.
    hits_.push_back(request.target.substr(1));
    return ScriptedReply::Text(200, "");
  }
  if (auto found = vast_.find(path); found != vast_.end()) return ScriptedReply::Text(200, found->second, "application/xml");
  // Reached only when no document was set for the path.
  if (path.starts_with("vast/")) return ScriptedReply::Text(200, "");
  // The name may not contain a slash: "media/ad.mp3" matches, "media/a/b.mp3" ends in the 404.
  // Being static, the pattern is compiled once.
  static const std::regex media(R"(media/[A-Za-z0-9_.-]+\.mp3)");
  if (std::regex_match(path, media)) {
    ScriptedReply reply = ScriptedReply::Text(200, SilentMpeg(SilentMpegFrames(adSeconds_)), "audio/mpeg");
    reply.delay = mediaDelay_;
    // The reply takes the gate in force when the request arrives; a null gate holds nothing back.
    reply.holdUntil = mediaGate_;
    return reply;
  }
  static const std::regex banner(R"(banner/[A-Za-z0-9_.-]+\.png)");
  if (std::regex_match(path, banner)) {
    ScriptedReply reply = ScriptedReply::Text(200, banner_, "image/png");
    reply.delay = bannerDelay_;
    reply.holdUntil = bannerGate_;
    return reply;
  }
  return ScriptedReply::Text(404, "Not Found");
}

}  // namespace TestSupport
