/*
 * Gives each mode's manager its parsed document and then runs the base step. World boss and
 * colosseum reach that step even without a document or a filled slot.
 */
#include "balance/loader/ModeDataHandlers.h"

#include "balance/utils/SurvivalTowerManager.h"

namespace Quenthal {

bool WorldBossDataHandler::SetData() {
  if (jsonParsedData) ApplyDocument.IfPresent(*jsonParsedData);
  return FeatureDataSetLoader::SetData();
}

void WorldBossDataHandler::Start() { WarnIfBuiltIn("WORLD BOSS HANDLER"); }

bool SurvivalTowerDataHandler::SetData() {
  // The tower's manager may refuse the document, and the base step is then never reached.
  if (!jsonParsedData || !SurvivalTowerManager::Instance()->SetRemoteData(*jsonParsedData)) return false;
  return FeatureDataSetLoader::SetData();
}

bool SurvivalTowerDataHandler::WouldApply(const Engine::JsonValue& document) {
  return SurvivalTowerManager::HasFloors(document);
}

bool ColosseumDataHandler::SetData() {
  if (jsonParsedData) ApplyDocument.IfPresent(*jsonParsedData);
  return FeatureDataSetLoader::SetData();
}

void ColosseumDataHandler::Start() { WarnIfBuiltIn("COLOSSEUM HANDLER"); }

}  // namespace Quenthal
