#include "balance/loader/MissionsDataHandler.h"

namespace Quenthal {

bool MissionsDataHandler::SetData() {
  if (jsonParsedData) ApplyDocument.IfPresent(*jsonParsedData);
  return FeatureDataSetLoader::SetData();
}

}  // namespace Quenthal
