#pragma once
// The loader of the trophy road's data set "TROPHYROAD_DATA" (its sections,
// their rewards, the fallback rewards and the season settings): the feature
// loader's rules, with an apply step that hands the document to the trophy
// road through ApplyDocument. Main thread.

#include "balance/loader/FeatureDataSetLoader.h"
#include "config/NeighbourSlot.h"

namespace Quenthal {

class TrophyRoadDataHandler final : public FeatureDataHandler<TrophyRoadDataHandler> {
 public:
  static constexpr FeatureDataSet dataSet{"TROPHYROAD_DATA", "JSONs/json_trophyRoad", "TROPHY ROAD DATA",
                                          "TrophyRoadData"};

  // Applies the settings, the sections and the fallbacks, in that order;
  // while nothing fills it the document is only kept.
  // filled by TrophyRoadManager while it lives
  static inline NeighbourSlot<void(const Engine::JsonValue& document)> ApplyDocument;

  // Applies the document and marks the loader Initialized.
  bool SetData() override;
};

}  // namespace Quenthal
