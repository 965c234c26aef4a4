/*
 * Passes the parsed chest document through the slot, then marks the loader Initialized.
 */
#include "balance/loader/ChestsDataHandler.h"

namespace Quenthal {

bool ChestsDataHandler::SetData() {
  if (jsonParsedData) SetRemoteData.IfPresent(*jsonParsedData);
  return FeatureDataSetLoader::SetData();
}

}  // namespace Quenthal
