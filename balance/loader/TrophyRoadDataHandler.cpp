/*
 * Hands a parsed document to the trophy road, then marks the loader.
 */
#include "balance/loader/TrophyRoadDataHandler.h"

namespace Quenthal {

bool TrophyRoadDataHandler::SetData() {
  if (jsonParsedData) ApplyDocument.IfPresent(*jsonParsedData);
  return FeatureDataSetLoader::SetData();
}

}  // namespace Quenthal
