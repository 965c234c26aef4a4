#pragma once
// The feature loaders, one data set each, in the order the game state's
// set-up prepares them (after the balance loader). For every one the remote
// parameter and the cache entry share its key, the built-in document is
// resources/<jsonPath>.json (resources/JSONs/README.md) and its developer
// lines begin "^<logPrefix>: ".

#include "balance/loader/ChestsDataHandler.h"
#include "balance/loader/EnchantmentsDataHandler.h"
#include "balance/loader/FeatureDataSetLoader.h"
#include "balance/loader/IncentiveRewardsDataHandler.h"
#include "balance/loader/MissionsDataHandler.h"
#include "balance/loader/ModeDataHandlers.h"
#include "balance/loader/ShopDataHandler.h"
#include "balance/loader/SpecialEventsDataHandler.h"
#include "balance/loader/TrophyRoadDataHandler.h"
#include "balance/loader/VipDataHandler.h"

namespace Quenthal {

// The heroes' unlock prices, levels and tutorial flags, and the skin sales.
class CharactersDataHandler final : public FeatureDataHandler<CharactersDataHandler> {
 public:
  static constexpr FeatureDataSet dataSet{"CHARACTERS_DATA", "JSONs/json_charactersData", "CHARACTERS DATA",
                                          "CharactersData"};
};

}  // namespace Quenthal
