#include "balance/loader/ShopDataHandler.h"

namespace Quenthal {

bool ShopDataHandler::SetData() {
  // An application before the shop manager exists leaves its start values.
  SetSpecialOfferParameters.IfPresent();
  return FeatureDataSetLoader::SetData();
}

}  // namespace Quenthal
