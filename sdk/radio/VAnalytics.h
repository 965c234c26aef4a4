#pragma once
// Reports the radio's use to the music service: songs played or skipped,
// listening time, audio-ad requests, errors and completions, free-text
// information and the consent string. Each report is one small JSON record
// posted at once, fire-and-forget; replies are ignored. Member order is the
// record's. The first instance is the radio's; a later one keeps no id.
// Main thread.

#include <cstdint>
#include <string>

#include "engine/core/RunWide.h"

namespace BrevundMusicStreaming {

struct Song;

class VAnalytics {
 public:
  static constexpr const char* Unspecified = "unspecified";

  static VAnalytics* Instance() { return instance_; }

  explicit VAnalytics(const std::string& applicationId);
  ~VAnalytics();
  VAnalytics(const VAnalytics&) = delete;
  VAnalytics& operator=(const VAnalytics&) = delete;

  const std::string& appID() const { return appID_; }

  // Nothing without a song, or for one whose id is no decimal integer.
  void SendSongState(const Song* song, bool wasSkipped);
  // Tick length times the multiplier, rounded to the nearest whole second.
  void SendSessionDuration(int32_t multiplier);
  void SendInfo(const std::string& text);
  void AdRequested(const std::string& provider, bool isMidRoll);
  void AdError(const std::string& provider, const std::string& reason);
  void AdCompleted(const std::string& provider);
  void SaveConsent(const std::string& consent);

  // The geolocation's country and IP address, "unspecified" without them.
  static std::string Country();
  static std::string Ip();

 private:
  std::string appID_;
  static inline VAnalytics* instance_ = nullptr;

 public:
  static inline ::Engine::RunWide runWide_{instance_};
};

}  // namespace BrevundMusicStreaming
