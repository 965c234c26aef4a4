// The reward-claim popup's analytics report.

#include <optional>
#include <string>

#include "app/popups/generic/RewardClaimPopupController.h"
#include "config/analytics/ExponeaManager.h"

namespace Quenthal {

void RewardClaimPopupController::ReportReward(const std::string& type, const std::string& name,
                                              const std::string& rarity, int64_t amount, const std::string& source,
                                              bool bought) {
  // The rarity is wrapped because OnReward takes an optional text there; an empty one is passed on
  // as it is. Without an analytics manager the reward goes unreported and the call simply returns.
  if (auto* analytics = ExponeaManager::Instance())
    analytics->OnReward(type, name, std::optional<std::string>(rarity), amount, source, bought);
}

}  // namespace Quenthal
