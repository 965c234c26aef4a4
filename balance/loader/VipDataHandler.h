#pragma once
// The loader of the VIP data set "VIP_DATA": the feature loader's rules,
// with an apply step that hands the document to the VIP manager, which
// rebuilds its levels and rates from it and works the level out again
// without any level-up effects. The manager lives above the rules, so it is
// reached through ApplyToVipManager; each application is logged as
// "VIP: revision R (copy), " and the manager's own summary. Main thread.

#include <string>

#include "balance/loader/FeatureDataSetLoader.h"
#include "config/NeighbourSlot.h"
#include "engine/core/Routine.h"
#include "engine/json/JsonValue.h"

namespace Quenthal {

class VipDataHandler final : public FeatureDataHandler<VipDataHandler> {
 public:
  static constexpr FeatureDataSet dataSet{"VIP_DATA", "JSONs/json_vip", "VIP DATA", "VipData"};

  // The VIP manager's SetRemoteData over the document in use; answers its
  // levels, level and points in a few words.
  // filled by VipManager (screens/engagement/vip/) while it lives
  static inline NeighbourSlot<std::string(const Engine::JsonValue&)> ApplyToVipManager;

  // Hands the document to the VIP manager and marks the loader Initialized.
  bool SetData() override;

 protected:
  // A loader set to the built-in copy says so loudly, once it is set up.
  void Start() override;

 private:
  // The copy is known only once the loader has taken the document.
  Engine::Routine ReportApplied(std::string summary);
};

}  // namespace Quenthal
