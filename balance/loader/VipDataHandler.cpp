/*
 * Applies the document to the VIP manager at once and logs its summary one frame later.
 */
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

// The summary is taken by value, so the coroutine's frame owns the text across the wait.
Engine::Routine VipDataHandler::ReportApplied(std::string summary) {
  co_await Engine::NextFrame{};
  ::Orvandel::Log::Info("VIP: revision " + Engine::FloatToText(jsonRevisionNumber) + " (" +
                        CopyName(AppliedCopy()) + "), " + summary);
}

void VipDataHandler::Start() { WarnIfBuiltIn("VIP HANDLER"); }

}  // namespace Quenthal
