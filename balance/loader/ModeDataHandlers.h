#pragma once
// The loaders of the three special modes' data sets: the world boss's
// "WORLDBOSS_DATA", the survival tower's "SURVIVALTOWER_DATA" and the
// colosseum's "COLOSSEUM_DATA". The feature loader's rules, each handing its
// document to its mode's manager: the survival tower's directly (it lives
// beside the rules), the others through ApplyDocument. A world boss or
// colosseum loader set to its built-in copy says so loudly once it is set
// up. Main thread.

#include "balance/loader/FeatureDataSetLoader.h"
#include "config/NeighbourSlot.h"
#include "engine/json/JsonValue.h"

namespace Quenthal {

// The world boss fights and their rewards.
class WorldBossDataHandler final : public FeatureDataHandler<WorldBossDataHandler> {
 public:
  static constexpr FeatureDataSet dataSet{"WORLDBOSS_DATA", "JSONs/json_worldBoss", "WORLD BOSS DATA", "WorldBossData"};

  // filled by WorldBossManager (screens/modes/worldboss/) while it lives
  static inline NeighbourSlot<void(const Engine::JsonValue& document)> ApplyDocument;

  bool SetData() override;

 protected:
  void Start() override;
};

// The survival tower's floors and rewards.
class SurvivalTowerDataHandler final : public FeatureDataHandler<SurvivalTowerDataHandler> {
 public:
  static constexpr FeatureDataSet dataSet{"SURVIVALTOWER_DATA", "JSONs/json_survivalTower", "SurvivalTower DATA",
                                          "SurvivalTowerData"};

  // Rebuilds the tower's floors; a document without floors is refused.
  bool SetData() override;
  bool WouldApply(const Engine::JsonValue& document) override;
};

// The colosseum's ranking reward tiers and daily entries.
class ColosseumDataHandler final : public FeatureDataHandler<ColosseumDataHandler> {
 public:
  static constexpr FeatureDataSet dataSet{"COLOSSEUM_DATA", "JSONs/json_colosseum", "COLOSSEUM DATA", "ColosseumData"};

  // filled by ColosseumManager (screens/modes/) while it lives
  static inline NeighbourSlot<void(const Engine::JsonValue& document)> ApplyDocument;

  bool SetData() override;

 protected:
  void Start() override;
};

}  // namespace Quenthal
