#pragma once
// The loader of the missions data set "MISSIONS_DATA" (the daily quests'
// targets, the achievements' tiers and the daily reward cycles): the feature
// loader's rules, with an apply step that hands the document to the missions'
// records through ApplyDocument. Main thread.

#include "balance/loader/FeatureDataSetLoader.h"
#include "config/NeighbourSlot.h"

namespace Quenthal {

class MissionsDataHandler final : public FeatureDataHandler<MissionsDataHandler> {
 public:
  static constexpr FeatureDataSet dataSet{"MISSIONS_DATA", "JSONs/json_missions", "MISSIONS DATA", "MissionsData"};

  // Rebuilds the missions' records from the document; while nothing fills
  // it there is nothing to apply to and the document is only kept.
  // filled by MissionsData while it lives
  static inline NeighbourSlot<void(const Engine::JsonValue& document)> ApplyDocument;

  // The loader found or made by Instance, or null; never makes one.
  static MissionsDataHandler* Current() { return SceneSingleton::Instance(); }

  // Applies the document and marks the loader Initialized.
  bool SetData() override;

 protected:
  void Start() override;
};

}  // namespace Quenthal
