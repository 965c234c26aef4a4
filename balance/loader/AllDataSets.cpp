#include "balance/loader/AllDataSets.h"

#include "balance/calculator/DataHandler.h"

namespace Quenthal {

void PrepareAllDataSets() { GMCalculator::DataHandler::Instance()->TryToPrepareData(); }

}  // namespace Quenthal
