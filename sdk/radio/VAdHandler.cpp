/*
 * Runs an ad request as a chain of coroutines: DoAdRequest picks a URL and sends it, the reply
 * goes through CheckVast and BuildAdFromVast, and the chain ends in Success, in Error, or back in
 * DoAdRequest for a redirect. The wrapper list steers the loop: while it holds an entry, the next
 * request goes to the last one instead of a new network. Error restarts the chain while TryNext
 * allows. Call Reset between breaks, as a leftover built ad blocks the fallback.
 */
#include "sdk/radio/VAdHandler.h"

#include "sdk/radio/BrevundIAdProvider.h"
#include "sdk/radio/BrevundPlayer.h"
#include "sdk/radio/VAdManager.h"
#include "sdk/radio/VAnalytics.h"
#include "sdk/radio/VNetwork.h"
#include "sdk/radio/VPlayableAd.h"
#include "sdk/radio/VSettings.h"
#include "sdk/radio/VastConversion.h"
#include "sdk/radio/XmlParser.h"

namespace BrevundMusicStreaming {
namespace {

VAdManager* AdManager() {
  BrevundPlayer* player = BrevundPlayer::Instance();
  return player ? player->GetAdManager() : nullptr;
}

// A reply that a followed redirect led to must hold an ad to go on with.
bool YieldsAnAd(const std::optional<VAST>& vast) {
  if (!vast) return false;
  for (const Ad& ad : vast->Ads)
    if (!ad.InLines.empty() || !ad.Wrappers.empty()) return true;
  return false;
}

}  // namespace

std::string VAdHandler::CurrentProviderName() const {
  return m_currentProvider ? m_currentProvider->GetProviderName() : std::string();
}

void VAdHandler::RequestAd() { StartRoutine(DoAdRequest()); }

::Engine::Routine VAdHandler::DoAdRequest() {
  std::string url;
  // A redirect leaves m_currentProvider as it was, so analytics and ad ids still count for the
  // network that started the chain.
  if (!m_wrapperList.empty()) {
    url = m_wrapperList.back().VASTAdTagURI;
  } else {
    VAdManager* manager = AdManager();
    m_currentProvider = manager ? manager->GetNextProvider() : nullptr;
    if (m_currentProvider) {
      if (VSettings::IsPreRollAdPlayed()) {
        url = m_currentProvider->GetRequestUrl(Enums::AdType::Midroll);
        m_isMidRoll = true;
      } else {
        url = m_currentProvider->GetRequestUrl(Enums::AdType::Preroll);
      }
    }
  }
  // One test covers a missing manager, no network given, a network without a URL for this break
  // and a wrapper without an address.
  if (url.empty()) {
    Error(NoAdProviders, true);
    co_return;
  }
  // The reply may come after this component is destroyed; the handle then yields null and the
  // reply is dropped.
  const ::Engine::Handle<VAdHandler> self(this);
  VNetwork::Get(url, [self](const std::string& reply) {
    if (VAdHandler* handler = self.Get()) handler->AdRequestCallback(reply);
  });
  if (VAnalytics* analytics = VAnalytics::Instance()) analytics->AdRequested(CurrentProviderName(), m_isMidRoll);
  co_await ::Engine::NextFrame{};
}

void VAdHandler::AdRequestCallback(const std::string& replyText) { StartRoutine(CheckVast(replyText)); }

::Engine::Routine VAdHandler::CheckVast(std::string replyText) {
  if (replyText.empty() || replyText.find("VAST") == std::string::npos) {
    Error(ResponseTextIsNullOrError, true);
    co_return;
  }
  // The list grows by one per redirect, so the reply to the sixth wrapper's address is refused
  // here even if it holds an inline ad.
  if (m_wrapperList.size() >= MaxWrappers) {
    // Every wrapper of the chain hears of it before the request moves on.
    co_await ReportWrapperError();
    Error(InfiniteLoopInWrappers, true);
    co_return;
  }
  XmlParser parser(replyText);
  if (m_wrapperCount >= 1 && !YieldsAnAd(parser.GetVAST())) {
    co_await ReportWrapperError();
    Error(CouldNotFindAdsWhereRedirected, true);
    co_return;
  }
  StartRoutine(BuildAdFromVast(std::move(parser.DeserializedXML)));
}

::Engine::Routine VAdHandler::BuildAdFromVast(std::optional<VAST> vast) {
  if (!vast) {
    Error(CouldNotParseVast, true);
    co_return;
  }
  if (vast->Error) {
    const std::string errorUrl = vast->Error->Text;
    Error(VastError, true);
    VNetwork::Get(errorUrl);
    co_return;
  }
  if (vast->Ads.empty()) {
    Error(NoAdsInVast, true);
    co_return;
  }
  for (const Ad& ad : vast->Ads) {
    // Ids are recorded when the reply is read, not when the ad has played, and ads that only
    // redirect count too.
    if (!ad.Id.empty() && m_currentProvider) m_currentProvider->AddCompletedAdId(ad.Id);
    for (const InLine& inLine : ad.InLines) {
      auto playable = std::make_shared<VPlayableAd>(VastConversion::ParseInline(inLine, m_isMidRoll));
      // The ad carries the chain that led to it. The list is then emptied, so a second inline in
      // the same reply gets no wrappers; the last inline built is the one kept.
      playable->Wrappers.insert(playable->Wrappers.end(), m_wrapperList.begin(), m_wrapperList.end());
      m_playableAd = std::move(playable);
      m_wrapperList.clear();
      co_await ::Engine::NextFrame{};
    }
    // Only the ad's first wrapper is followed, and the ads after it in this reply are not read.
    if (!ad.Wrappers.empty()) {
      m_wrapperList.push_back(VastConversion::ExtractWrapper(ad.Wrappers.front()));
      ++m_wrapperCount;
      StartRoutine(DoAdRequest());
      co_return;
    }
  }
  if (!m_playableAd) {
    Error(NoAdsInVast, true);
    co_return;
  }
  Success();
}

::Engine::Routine VAdHandler::ReportWrapperError() {
  // A copy: the list may change while the frames go by.
  const std::vector<VWrapper> wrappers = m_wrapperList;
  for (const VWrapper& wrapper : wrappers) {
    if (wrapper.ErrorURI) VNetwork::Get(*wrapper.ErrorURI);
    co_await ::Engine::WaitForEndOfFrame{};
  }
}

void VAdHandler::Success() {
  if (!m_playableAd) return;
  m_playableAd->SetLinkText();
  m_playableAd->UpdateEventTimeValues();
  OnAdReady.Raise(m_playableAd);
}

void VAdHandler::Error(const std::string& error, bool retryable) {
  if (OnAdError.Empty()) return;
  OnAdError.Raise(error + " retrying: " + (retryable ? "True" : "False"), retryable);
  if (VAnalytics* analytics = VAnalytics::Instance()) analytics->AdError(CurrentProviderName(), error);
  if (TryNext()) {
    // Has to come before StartRoutine, or it would stop the fallback as well.
    StopAllRoutines();
    // The chain that failed is given up: the fallback asks the next network.
    m_wrapperList.clear();
    // Left above zero, the count would make CheckVast treat the next network's first reply as a
    // redirected one.
    m_wrapperCount = 0;
    StartRoutine(DoAdRequest());
  } else {
    OnAdError.Raise(error, false);
  }
  if (!retryable) StopAllRoutines();
}

bool VAdHandler::TryNext() {
  VAdManager* manager = AdManager();
  if (!manager || manager->IsLastProvider()) return false;
  // An ad already built rules out asking another network, even when the pass has one left.
  return !m_playableAd;
}

void VAdHandler::Reset() {
  m_playableAd = nullptr;
  m_wrapperList.clear();
  m_isMidRoll = false;
  m_wrapperCount = 0;
}

void VAdHandler::NotifyBackend() {
  if (VAnalytics* analytics = VAnalytics::Instance()) analytics->AdCompleted(CurrentProviderName());
}

}  // namespace BrevundMusicStreaming
