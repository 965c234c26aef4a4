/*
 * Fills the enchantment records from the parsed document before the base step marks the loader
 * Initialized.
 */
#include "balance/loader/EnchantmentsDataHandler.h"

#include "combat/records/EnchantmentsManager.h"

namespace Quenthal {

bool EnchantmentsDataHandler::SetData() {
  if (jsonParsedData) EnchantmentsManager::Instance().SetRemoteData(*jsonParsedData);
  return FeatureDataSetLoader::SetData();
}

}  // namespace Quenthal
