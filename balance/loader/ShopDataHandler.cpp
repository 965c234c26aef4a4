#include "balance/loader/ShopDataHandler.h"

namespace Quenthal {

bool ShopDataHandler::SetData() {
  // An application before the shop manager exists leaves its start values.
  SetSpecialOfferParameters.IfPresent();
  return FeatureDataSetLoader::SetData();
}

void ShopDataHandler::Start() { WarnIfBuiltIn("SHOP DATA HANDLER"); }

}  // namespace Quenthal
