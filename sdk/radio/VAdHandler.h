#pragma once
// One audio-ad request of a break: asks the radio's networks in turn for a
// VAST reply, follows wrapper redirects, and turns the inline ad it finds
// into a playable ad (OnAdReady), or reports why it could not (OnAdError).
//
// Every error is first raised marked retryable, with " retrying: True" after
// its text, and reported to the analytics; the request then falls back to
// the next network while the pass has one and no ad is built. A fallback
// forgets the wrapper chain it was following, so a chain that keeps failing
// still ends its pass. At the end of the pass the error is raised once more,
// alone and not retryable: the break has failed. Nothing at all happens on
// an error nobody listens to.
//
// A component on the ad playback's object; its routines may overlap (a new
// request starts while an old reply is on its way). Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "sdk/radio/VWrapper.h"

namespace BrevundMusicStreaming {

class BrevundIAdProvider;
class VPlayableAd;
struct VAST;

class VAdHandler final : public ::Engine::Behaviour {
 public:
  static constexpr const char* NoAdProviders = "No ad providers";
  static constexpr const char* ResponseTextIsNullOrError = "Response text is null or error";
  static constexpr const char* InfiniteLoopInWrappers = "Infinite loop in wrappers";
  static constexpr const char* CouldNotFindAdsWhereRedirected = "Could not find ads where previous wrapper redirected";
  static constexpr const char* CouldNotParseVast = "Could not parse VAST";
  static constexpr const char* VastError = "VAST error";
  static constexpr const char* NoAdsInVast = "No ads in VAST or parsing failed";
  // Wrappers followed before a chain counts as a loop.
  static constexpr size_t MaxWrappers = 6;

  ::Engine::Event<std::shared_ptr<VPlayableAd>> OnAdReady;
  // (text, retryable)
  ::Engine::Event<const std::string&, bool> OnAdError;

  void RequestAd();
  ::Engine::Routine DoAdRequest();
  void AdRequestCallback(const std::string& replyText);
  ::Engine::Routine CheckVast(std::string replyText);
  ::Engine::Routine BuildAdFromVast(std::optional<VAST> vast);
  ::Engine::Routine ReportWrapperError();
  void Success();
  void Error(const std::string& error, bool retryable);
  bool TryNext();
  // Forgets the built ad and the wrapper chain; not the network asked last.
  void Reset();
  // The completed-ad report of the network that served the ad.
  void NotifyBackend();

  const std::shared_ptr<VPlayableAd>& PlayableAd() const { return m_playableAd; }
  const std::vector<VWrapper>& WrapperList() const { return m_wrapperList; }
  int32_t WrapperCount() const { return m_wrapperCount; }
  bool IsMidRoll() const { return m_isMidRoll; }
  const std::shared_ptr<BrevundIAdProvider>& CurrentProvider() const { return m_currentProvider; }

 private:
  std::string CurrentProviderName() const;

  std::shared_ptr<VPlayableAd> m_playableAd;
  std::vector<VWrapper> m_wrapperList;
  int32_t m_wrapperCount = 0;
  bool m_isMidRoll = false;
  std::shared_ptr<BrevundIAdProvider> m_currentProvider;
};

}  // namespace BrevundMusicStreaming
