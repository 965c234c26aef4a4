#pragma once
// The loader of the special events document "SPECIALEVENTS_DATA" (the week's
// six events and their reward tiers): the feature loader's rules, handing
// the document to the special events manager, which builds its events once
// the game server's live-ops week is known. A document listing fewer than
// six events is refused. Main thread.

#include "balance/loader/FeatureDataSetLoader.h"
#include "config/NeighbourSlot.h"
#include "engine/json/JsonValue.h"

namespace Quenthal {

class SpecialEventsDataHandler final : public FeatureDataHandler<SpecialEventsDataHandler> {
 public:
  static constexpr FeatureDataSet dataSet{"SPECIALEVENTS_DATA", "JSONs/json_specialEvents", "SPECIAL EVENTS DATA",
                                          "SpecialEventsData"};
  static constexpr int kEventsRead = 6;

  // filled by SpecialEventsManager (screens/events/) while it lives
  static inline NeighbourSlot<void(const Engine::JsonValue& document)> ApplyDocument;

  bool SetData() override;
  bool WouldApply(const Engine::JsonValue& document) override;
};

}  // namespace Quenthal
