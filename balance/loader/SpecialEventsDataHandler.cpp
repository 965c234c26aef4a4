/*
 * Lets only a document with enough special events through to the slot and the base step.
 */
#include "balance/loader/SpecialEventsDataHandler.h"

namespace Quenthal {

bool SpecialEventsDataHandler::SetData() {
  if (!jsonParsedData || !WouldApply(*jsonParsedData)) return false;
  ApplyDocument.IfPresent(*jsonParsedData);
  return FeatureDataSetLoader::SetData();
}

bool SpecialEventsDataHandler::WouldApply(const Engine::JsonValue& document) {
  const Engine::JsonValue* events = document.Find("specialEvents");
  // Five entries are refused, six or more pass; a missing or non-array member is refused too.
  return events && events->IsArray() && events->Size() >= static_cast<size_t>(kEventsRead);
}

}  // namespace Quenthal
