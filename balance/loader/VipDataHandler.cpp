#include "balance/loader/VipDataHandler.h"

#include <string>
#include <utility>

#include "core/logging/Log.h"
#include "engine/text/GeneralFormat.h"

namespace Quenthal {

bool VipDataHandler::SetData() {
  if (jsonParsedData && ApplyToVipManager) StartRoutine(ReportApplied(ApplyToVipManager(*jsonParsedData)));
  return FeatureDataSetLoader::SetData();
}

Engine::Routine VipDataHandler::ReportApplied(std::string summary) {
  co_await Engine::NextFrame{};
  ::Orvandel::Log::Info("VIP: revision " + Engine::FloatToText(jsonRevisionNumber) + " (" +
                        CopyName(AppliedCopy()) + "), " + summary);
}

void VipDataHandler::Start() {
  if (currentDataSource != DataSource::BuiltIn) return;
  const std::string dashes = "<color=red>" + std::string(38, '-') + "</color>";
  for (const std::string& line :
       {std::string("^<color=yellow>VIP HANDLER</color>^"), dashes, std::string("^<color=red>!IMPORTANT!</color>^"),
        std::string("^<color=red>DATA SOURCE IS SET TO RESOURCES FOR TESTING PURPOSES</color>^"),
        std::string("^<color=red>CHANGE TO REMOTE</color>^"), dashes})
    ::Orvandel::Log::Error(line);
}

}  // namespace Quenthal
