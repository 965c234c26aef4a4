#include "data/datapoints/aliasing/AliasingTypes.h"

#include <vector>

#include "core/reflection/TypeRegistry.h"
#include "data/datapoints/aliasing/AliasingService.h"
#include "data/datapoints/aliasing/AssignAliasData.h"
#include "data/datapoints/aliasing/GameServicesDataPointAliasingService.h"
#include "data/properties/SmartPropertyTypes.h"

namespace Orvandel::DataPoints::Aliasing {

void RegisterAliasingTypes() {
  TypeRegistry::Register<AliasingService>("Orvandel.DataPoints.Aliasing.AliasingService").Abstract();
  TypeRegistry::Register<GameServicesDataPointAliasingService>(
      "Orvandel.DataPoints.Aliasing.GameServicesDataPointAliasingService")
      .Base<AliasingService>();
  TypeRegistry::Register<AssignAliasData>("Orvandel.DataPoints.Aliasing.AssignAliasData")
      .Field("dataContainerKey", &AssignAliasData::dataContainerKey)
      .Field("aliasingServiceKey", &AssignAliasData::aliasingServiceKey);
  TypeRegistry::Register<DataPointProvider::Aliasing::AssignAliasData>("DataPointProvider.Aliasing.AssignAliasData")
      .Field("dataContainerKey", &DataPointProvider::Aliasing::AssignAliasData::dataContainerKey)
      .Field("aliasingServiceKey", &DataPointProvider::Aliasing::AssignAliasData::aliasingServiceKey);
  // Stored lists are read back when the internal container loads, before
  // anyone asks for them.
  Data::SmartPropertyTypes::Register<std::vector<AssignAliasData>>();
  Data::SmartPropertyTypes::Register<std::vector<DataPointProvider::Aliasing::AssignAliasData>>();
}

}  // namespace Orvandel::DataPoints::Aliasing
