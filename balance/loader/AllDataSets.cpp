#include "balance/loader/AllDataSets.h"

#include "balance/calculator/DataHandler.h"
#include "balance/loader/FeatureDataHandlers.h"

namespace Quenthal {

void PrepareAllDataSets() {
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
  SurvivalTowerDataHandler::Instance()->TryToPrepareData();
  ColosseumDataHandler::Instance()->TryToPrepareData();
}

}  // namespace Quenthal
