// Menu interstitials, the advertisement limits by country and progress, the
// game state told to the plug-in manager, and the rewarded video's
// availability.
#include <algorithm>
#include <string>
#include <vector>

#include "balance/utils/TutorialProgress.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/AdsTunables.h"
#include "core/Core.h"
#include "core/services/IPluginsService.h"
#include "sdk/manager/PluginManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using N = SharedManagerNeighbours;
using Remote = PMBindings::PM_RemoteParameters;
namespace Ads = PMBindings::Tuning::Ads;

// The story level below which video offers are limited, by country tier.
bool BelowLevel(int32_t hiTierLevel, int32_t otherLevel) {
  // The comparison is strict: with a limit of 10, a player whose last passed level is 9 is limited
  // and one at 10 is not.
  return StoryManager::LastPassedLevelMain() < (SharedManager::isHiTierCountry() ? hiTierLevel : otherLevel);
}

}  // namespace

// ---------------------------------------------------------------- menu interstitials

void SharedManager::ShowMenuInterstitialAd() {
  // These refusals, down to the purchase check, return before the counter moves, so a call they
  // stop does not count towards the frequency.
  if (!Remote::MENU_ADS_ENABLED() || PM::PluginManager::IsInReview()) return;
  if (StoryManager::LastPassedLevelMain() < PMBindings::Tuning::Read(Ads::MENU_ADS_LEVEL) ||
      !TutorialProgress::IsFightAndInventoryFinished())
    return;
  if (allPurchases() != 0) return;
  // Counted even when the time gate below refuses.
  if (++showAdCounter < Remote::INTERSTITIALS_FREQUENCY()) return;
  // With a frequency of 3, the first two counted calls stop above and the third gets here. This
  // method does not set the count back, so from then on the time gate does the spacing.
  const int64_t serverTime = N::ServerTimeNow ? N::ServerTimeNow() : 0;
  if (serverTime - lastAdTime < PMBindings::Tuning::Read(Ads::MENU_ADS_TIME)) return;
  PM::PluginManager::ShowCachedAdWithVariant(MenuAdVariant);
  PM::PluginManager::CacheAdWithVariant(MenuAdVariant);
  // Set only once an ad has been asked for, so a refused call leaves the wait running from the
  // previous one.
  lastAdTime = serverTime;
}

void SharedManager::HandlePMState() {
  // Without the scene hook the name is empty and matches neither scene, so the main menu state is
  // told.
  const std::string scene = N::CurrentSceneName ? N::CurrentSceneName() : std::string();
  HandlePMState(scene == "FightScene" || scene == "SplashScene");
}

void SharedManager::HandlePMState(bool isGamePlay) {
  PM::PluginManager::SetGameState(isGamePlay ? PM::PMGameState::gameplay : PM::PMGameState::main_menu);
  PM::PluginManager::SetInGameplay(isGamePlay);
}

// ---------------------------------------------------------------- limits

const std::vector<std::string>& SharedManager::countryListLimitedAds() {
  // Split on first use and then kept: a later change of the remote value is not seen while the
  // list has entries.
  if (_countryListLimitedAds.empty()) {
    const std::string list = Remote::TOP_TIER_COUNTRY();
    for (size_t start = 0;;) {
      const size_t comma = list.find(',', start);
      // Entries are kept exactly as written, so a space after a comma would become part of the
      // country and fail the match in isHiTierCountry. The last entry passes npos as its length
      // and takes the rest of the text.
      _countryListLimitedAds.push_back(list.substr(start, comma == std::string::npos ? comma : comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  return _countryListLimitedAds;
}

bool SharedManager::isHiTierCountry() {
  const std::string country = N::PlayerCountry ? N::PlayerCountry() : std::string();
  const auto& list = countryListLimitedAds();
  return std::find(list.begin(), list.end(), country) != list.end();
}

bool SharedManager::IsAdLimited() {
  return BelowLevel(Remote::LIMITED_ADS_UNTIL_LEVEL_HI_TIER(), Remote::LIMITED_ADS_UNTIL_LEVEL());
}

bool SharedManager::IsChestTokensRefillByAdLimited() {
  return BelowLevel(Remote::LIMITED_CHEST_TOKENS_REFILL_AD_UNTIL_LEVEL_HI_TIER(),
                    Remote::LIMITED_CHEST_TOKENS_REFILL_AD_UNTIL_LEVEL());
}

// ---------------------------------------------------------------- rewarded videos

bool SharedManager::IsVideoAvailable(VIDEO_VARIANTS variant) {
  // Cleared on every query, even when the answer turns out to be false.
  videoProvider.clear();
  PM::CoreModule::IVideo* video = Orvandel::RewardedVideoOf(Orvandel::Core::Plugins());
  return video && video->IsAvailable(VideoVariantName(variant));
}

}  // namespace Quenthal
