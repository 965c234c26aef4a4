/*
 * Runs the loaders one after another, balance tables first. No call reports back, so a document
 * refused by one loader does not stop the next.
 */
#include "balance/loader/AllDataSets.h"

#include "balance/calculator/DataHandler.h"
#include "balance/loader/FeatureDataHandlers.h"
#include "engine/device/PlayerPrefs.h"

namespace Quenthal {

void PrepareAllDataSets() {
  // With a Remote source and the plug-in manager not ready, a loader applies its cached or
  // built-in copy now and repeats its choice at readiness by itself, so this sequence needs no
  // second call.
  GMCalculator::DataHandler::Instance()->TryToPrepareData();
  ShopDataHandler::Instance()->TryToPrepareData();
  SpecialEventsDataHandler::Instance()->TryToPrepareData();
  CharactersDataHandler::Instance()->TryToPrepareData();
  TrophyRoadDataHandler::Instance()->TryToPrepareData();
  IncentiveRewardsDataHandler::Instance()->TryToPrepareData();
  MissionsDataHandler::Instance()->TryToPrepareData();
  WorldBossDataHandler::Instance()->TryToPrepareData();
  VipDataHandler::Instance()->TryToPrepareData();
  ChestsDataHandler::Instance()->TryToPrepareData();
  EnchantmentsDataHandler::Instance()->TryToPrepareData();
  // Earlier builds cached revision-0 stubs under the modes' old keys.
  for (const char* stale : {"WORLD_BOSS_DATA", "SURVIVAL_TOWER_DATA"}) Engine::PlayerPrefs::DeleteKey(stale);
  SurvivalTowerDataHandler::Instance()->TryToPrepareData();
  ColosseumDataHandler::Instance()->TryToPrepareData();
}

}  // namespace Quenthal
