#include "balance/loader/IncentiveRewardsDataHandler.h"

#include <string>

#include "core/logging/Log.h"

namespace Quenthal {

bool IncentiveRewardsDataHandler::HasDrawableCycles(const Engine::JsonValue& document) {
  const Engine::JsonValue* cycles = document.Find("cycles");
  if (!cycles || !cycles->IsArray() || cycles->Empty()) return false;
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

void IncentiveRewardsDataHandler::Start() {
  if (currentDataSource != DataSource::BuiltIn) return;
  const std::string dashes = "<color=red>" + std::string(38, '-') + "</color>";
  for (const std::string& line : {std::string("^<color=yellow>INCENTIVE REWARDS HANDLER</color>^"), dashes,
                                  std::string("^<color=red>!IMPORTANT!</color>^"),
                                  std::string("^<color=red>DATA SOURCE IS SET TO RESOURCES FOR TESTING PURPOSES</color>^"),
                                  std::string("^<color=red>CHANGE TO REMOTE</color>^"), dashes})
    ::Orvandel::Log::Error(line);
}

}  // namespace Quenthal
