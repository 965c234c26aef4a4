#pragma once
// The loader of the free rewards' data set "INCENTIVEREWARDS_DATA": the
// feature loader's rules, with an apply step that takes only a document the
// free-rewards popup can draw (at least one cycle, every cycle at least four
// steps), so a short or empty remote copy leaves the cached or built-in one
// in use. The cycles themselves are parsed above the rules, by the
// free-rewards data component, reached through ApplyToRewardsData. Main
// thread.

#include "balance/loader/FeatureDataSetLoader.h"
#include "config/NeighbourSlot.h"
#include "engine/json/JsonValue.h"

namespace Quenthal {

class IncentiveRewardsDataHandler final : public FeatureDataHandler<IncentiveRewardsDataHandler> {
 public:
  static constexpr FeatureDataSet dataSet{"INCENTIVEREWARDS_DATA", "JSONs/json_incentiveRewards",
                                          "INCENTIVE REWARDS DATA", "IncentiveRewardsData"};
  // The popup shows four steps of a cycle.
  static constexpr size_t kStepsShown = 4;

  // filled by IncentiveRewards::IncentiveRewardsData while it lives
  static inline NeighbourSlot<void(const Engine::JsonValue& document)> ApplyToRewardsData;

  // "cycles" is a non-empty array of arrays of at least kStepsShown entries.
  static bool HasDrawableCycles(const Engine::JsonValue& document);

  // Hands the document to the rewards data and marks the loader Initialized;
  // refuses a document without drawable cycles.
  bool SetData() override;
  bool WouldApply(const Engine::JsonValue& document) override { return HasDrawableCycles(document); }

 protected:
  // A loader set to the built-in copy says so loudly.
  void Start() override;
};

}  // namespace Quenthal
