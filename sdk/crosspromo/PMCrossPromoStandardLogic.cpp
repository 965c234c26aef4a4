/*
 * Holds applications in a map under a running id, and those ids in a vector kept sorted by
 * priority as they are inserted. The GetNextApp variants all end in the two-argument GetNextApp,
 * which takes a keyword, walks the queue, filters each id through Displayable and draws from the
 * first priority group with survivors. That walk can stop early only because the queue is sorted.
 * An id is placed once, on adding, so a priority that changes later does not move it.
 */
#include "sdk/crosspromo/PMCrossPromoStandardLogic.h"

#include "engine/random/Random.h"
#include "sdk/crosspromo/PMCrossPromoApplication.h"
#include "sdk/crosspromo/PMCrossPromoMechanism.h"
#include "sdk/plugins/PMTrackerBinding.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {

void PMCrossPromoStandardLogic::AddApplication(AppPointer application) {
  if (!application) return;
  application->id = appCounter;
  // Read before the move below, which leaves the application pointer empty.
  const int32_t priority = application->Priority();
  applications[appCounter] = std::move(application);
  PutToQueue(appCounter, priority);
  ++appCounter;
}

void PMCrossPromoStandardLogic::PutToQueue(int32_t key, int32_t priority) {
  for (auto it = queue.begin(); it != queue.end(); ++it) {
    // The strict comparison puts a newcomer behind its equals: adding 2 to priorities 1, 2, 3
    // gives 1, 2, 2, 3 with the new one third. The walk must end right after the insert, which
    // invalidates the iterator.
    if (applications.at(*it)->Priority() > priority) {
      queue.insert(it, key);
      return;
    }
  }
  queue.push_back(key);
}

IPMCrossPromoLogic::AppPointer PMCrossPromoStandardLogic::Application(int32_t key) const {
  const auto found = applications.find(key);
  return found == applications.end() ? nullptr : found->second;
}

IPMCrossPromoLogic::AppPointer PMCrossPromoStandardLogic::GetNextApp() {
  return GetNextApp(PMCrossPromoCreativeType::rect, nullptr);
}

IPMCrossPromoLogic::AppPointer PMCrossPromoStandardLogic::GetNextAppWithBanner(const AppPointer& last) {
  return GetNextApp(PMCrossPromoCreativeType::banner, last);
}

IPMCrossPromoLogic::AppPointer PMCrossPromoStandardLogic::GetNextAppWithScreenAd() {
  return GetNextApp(PMCrossPromoCreativeType::screen_ad, nullptr);
}

IPMCrossPromoLogic::AppPointer PMCrossPromoStandardLogic::GetNextAppWithVideoAd() {
  return GetNextApp(PMCrossPromoCreativeType::video, nullptr);
}

IPMCrossPromoLogic::AppPointer PMCrossPromoStandardLogic::GetNextAppWithInterstitialVideoAd() {
  return GetNextApp(PMCrossPromoCreativeType::interstitialVideo, nullptr);
}

std::optional<Ad> PMCrossPromoStandardLogic::NextKeyword(PMCrossPromoCreativeType kind) {
  std::shared_ptr<AdSequenceReader> sequence;
  switch (kind) {
    case PMCrossPromoCreativeType::banner: sequence = PMCrossPromoMechanism::BannerKeywordsSequence(); break;
    case PMCrossPromoCreativeType::screen_ad: sequence = PMCrossPromoMechanism::InterstitialKeywordsSequence(); break;
    case PMCrossPromoCreativeType::video:
    case PMCrossPromoCreativeType::interstitialVideo:
      sequence = PMCrossPromoMechanism::VideoKeywordsSequence();
      break;
    default: break;  // interstitials promote without a theme
  }
  // No keyword means no theme filter: Displayable then skips its keyword check.
  if (!sequence) return std::nullopt;
  return sequence->GetNextAd();
}

IPMCrossPromoLogic::AppPointer PMCrossPromoStandardLogic::GetNextApp(PMCrossPromoCreativeType kind,
                                                                     const AppPointer& last) {
  QZLogger::Info("PMCrossPromoMechanism :: GetNextApp");
  // Leaving here comes before the keyword is read, so requests on an empty queue do not advance
  // the sequence.
  if (queue.empty()) return nullptr;
  // The sequence turns even when nothing is chosen.
  std::optional<Ad> keyword = NextKeyword(kind);
  std::vector<int32_t> group;
  int32_t currentPriority = -1;
  // Ids count up from 0, which leaves -1 free to mean that nothing has been drawn yet.
  int32_t drawn = -1;
  // One reading of the clock for the whole walk.
  const ::Engine::DateTime now = ::Engine::DateTime::Now();
  for (int32_t key : queue) {
    if (!Displayable(key, kind, last, keyword, now)) continue;
    const int32_t priority = applications.at(key)->Priority();
    // With survivors of priority 1, 1 and 4, the first 1 opens the group, the second joins it, and
    // the 4 triggers a draw between those two and ends the walk.
    if (priority > currentPriority) {
      // The queue ascends: a worse priority ends the best group.
      if (!group.empty()) {
        drawn = GetAppidFromGroup(group);
        break;
      }
      currentPriority = priority;
    }
    group.push_back(key);
  }
  // Reached when the queue ran out before a worse priority turned up: either the best group is the
  // last one and is still to be drawn from, or nobody passed.
  if (drawn < 0) {
    if (group.empty()) return nullptr;
    drawn = GetAppidFromGroup(group);
  }
  AppPointer chosen = applications.at(drawn);
  // Overwritten on each choice, also with no keyword, so the application carries the theme of its
  // latest request and not an older one. The pointer is shared, so the stored application itself
  // changes.
  chosen->lastKeyword = std::move(keyword);
  return chosen;
}

bool PMCrossPromoStandardLogic::IsAppPossibleToDisplay(int32_t key, PMCrossPromoCreativeType kind,
                                                       const AppPointer& last,
                                                       const std::optional<Ad>& keyword) const {
  return Displayable(key, kind, last, keyword, ::Engine::DateTime::Now());
}

bool PMCrossPromoStandardLogic::Displayable(int32_t key, PMCrossPromoCreativeType kind, const AppPointer& last,
                                            const std::optional<Ad>& keyword, const ::Engine::DateTime& now) const {
  const auto found = applications.find(key);
  if (found == applications.end()) return false;
  const PMCrossPromoApplication& app = *found->second;
  switch (kind) {
    case PMCrossPromoCreativeType::rect:
      if (!app.IsAnyInterstitial()) return false;
      break;
    case PMCrossPromoCreativeType::banner:
      if (!app.IsAnyBanner()) return false;
      break;
    case PMCrossPromoCreativeType::screen_ad:
      if (!app.IsAnyScreenAd()) return false;
      break;
    case PMCrossPromoCreativeType::video:
      if (!app.IsAnyVideoAd()) return false;
      break;
    case PMCrossPromoCreativeType::interstitialVideo:
      if (!app.IsAnyInterstitialVideo()) return false;
      break;
    default: break;
  }
  // From here on the checks apply to every kind, and the first one that fails settles the answer.
  if (app.AppIsInstalled()) return false;
  if (now < app.startTime) return false;
  if (!app.CanBeDisplayed(now)) return false;
  // Compares the store id, not the queue id, so a second entry for the same application is held
  // back too. If it is the only candidate, the request finds nothing.
  if (kind == PMCrossPromoCreativeType::banner && last && last->appId == app.appId) return false;
  // Filters only when both sides have keywords: an application without any passes under every
  // theme.
  if (keyword && app.keywords && !app.keywords->contains(keyword->Name())) return false;
  return true;
}

bool PMCrossPromoStandardLogic::IsAppPossibleToDisplay(int32_t key) const {
  return IsAppPossibleToDisplay(key, PMCrossPromoCreativeType::rect, nullptr, std::nullopt);
}

int32_t PMCrossPromoStandardLogic::GetAppidFromGroup(const std::vector<int32_t>& keys) const {
  if (keys.empty()) return -1;
  // Relies on the integer Range leaving out its upper bound: three keys must give index 0, 1 or 2.
  return keys[static_cast<size_t>(::Engine::PresentationRandom::Range(0, static_cast<int32_t>(keys.size())))];
}

void PMCrossPromoStandardLogic::CrossPromoWasClicked(const AppPointer& application) {
  if (application && !application->trackingLink.empty()) PMTrackerBinding::PMTryOpenUrl(application->trackingLink);
}

bool PMCrossPromoStandardLogic::CanShowApp(const AppPointer& application) {
  if (!application) return false;
  const auto found = applications.find(application->id);
  // Each logic object numbers from 0, so an application queued elsewhere can carry an id that is
  // in use here; comparing the store id tells them apart. Whether it may be displayed now is not
  // asked.
  return found != applications.end() && found->second->appId == application->appId;
}

}  // namespace PM
