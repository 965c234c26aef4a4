/*
 * Passes a parsed document to the missions' slot before the base step marks the loader.
 */
#include "balance/loader/MissionsDataHandler.h"

namespace Quenthal {

bool MissionsDataHandler::SetData() {
  if (jsonParsedData) ApplyDocument.IfPresent(*jsonParsedData);
  return FeatureDataSetLoader::SetData();
}

void MissionsDataHandler::Start() { WarnIfBuiltIn("MISSIONS HANDLER"); }

}  // namespace Quenthal
