/*
 * Checks a document's cycles before the free rewards get to see it. One that fails is logged and
 * reaches neither the slot nor the base step.
 */
#include "balance/loader/IncentiveRewardsDataHandler.h"

#include <string>

#include "core/logging/Log.h"

namespace Quenthal {

bool IncentiveRewardsDataHandler::HasDrawableCycles(const Engine::JsonValue& document) {
  const Engine::JsonValue* cycles = document.Find("cycles");
  if (!cycles || !cycles->IsArray() || cycles->Empty()) return false;
  // One short cycle refuses the whole document: lengths of 4, 4 and 3 give false.
  for (const Engine::JsonValue& cycle : cycles->Items())
    if (!cycle.IsArray() || cycle.Size() < kStepsShown) return false;
  return true;
}

bool IncentiveRewardsDataHandler::SetData() {
  if (!jsonParsedData || !HasDrawableCycles(*jsonParsedData)) {
    ::Orvandel::Log::Error("^INCENTIVE REWARDS DATA: the document has no cycle of four steps to show; not applied^");
    return false;
  }
  ApplyToRewardsData.IfPresent(*jsonParsedData);
  return FeatureDataSetLoader::SetData();
}

void IncentiveRewardsDataHandler::Start() { WarnIfBuiltIn("INCENTIVE REWARDS HANDLER"); }

}  // namespace Quenthal
