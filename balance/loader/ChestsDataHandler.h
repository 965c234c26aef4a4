#pragma once
// The loader of the chest data set "CHESTS_DATA": the feature loader's
// rules, with an apply step that hands the document to the chest-token
// model, which overwrites its whole record from "chestsData". The model
// lives above the loader, so the document goes through the slot below; a
// model made later reads the loader's document when it starts. Main thread.

#include "balance/loader/FeatureDataSetLoader.h"
#include "config/NeighbourSlot.h"

namespace Quenthal {

class ChestsDataHandler final : public FeatureDataHandler<ChestsDataHandler> {
 public:
  static constexpr FeatureDataSet dataSet{"CHESTS_DATA", "JSONs/json_chests", "CHESTS DATA", "ChestsData"};

  // filled by ChestManager while it lives
  static inline NeighbourSlot<void(const Engine::JsonValue& document)> SetRemoteData;

  // Hands the document to the model and marks the loader Initialized.
  bool SetData() override;
};

}  // namespace Quenthal
