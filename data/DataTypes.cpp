#include "data/DataTypes.h"

#include "core/AsyncCoreService.h"
#include "core/ServiceAttributes.h"
#include "core/config/ConfigNode.h"
#include "core/reflection/TypeRegistry.h"
#include "data/DataService.h"
#include "data/ISmartPropertyConverter.h"
#include "data/configuration/DataConfigurationTypes.h"
#include "data/formatters/DictionaryProviderFormatter.h"
#include "data/formatters/StringContainerToDictionaryProviderFormatter.h"
#include "data/properties/PropertyData.h"
#include "data/properties/SmartPropertyTypes.h"
#include "data/providers/DataProviderTypes.h"

namespace Orvandel::Data {

namespace {
constexpr const char* kModule = "Orvandel.Data";

void RegisterFormatters() {
  TypeRegistry::Register<IDictionaryContainerFormatter>("Orvandel.Data.IDictionaryContainerFormatter")
      .Module(kModule)
      .Interface()
      .Implements<IFormatter>();
  TypeRegistry::Register<IStringContainerFormatter>("Orvandel.Data.IStringContainerFormatter")
      .Module(kModule)
      .Interface()
      .Implements<IFormatter>();
  TypeRegistry::Register<DictionaryProviderFormatter>("Orvandel.Data.DictionaryProviderFormatter")
      .Module(kModule)
      .Implements<IDictionaryProviderFormatter>();
  TypeRegistry::Register<DictionaryContainerFormatter>("Orvandel.Data.DictionaryContainerFormatter")
      .Module(kModule)
      .Base<DictionaryProviderFormatter>()
      .Implements<IDictionaryContainerFormatter>();
  TypeRegistry::Register<StringContainerToDictionaryProviderFormatter>(
      "Orvandel.Data.StringContainerToDictionaryProviderFormatter")
      .Module(kModule)
      .Base<DictionaryProviderFormatter>()
      .Implements<IStringContainerFormatter>();
}

void RegisterRecords() {
  SmartPropertyTypes::RegisterCommon();
  TypeRegistry::Register<PropertyData>("Orvandel.Data.PropertyData")
      .Module(kModule)
      .FormerlyKnownAs("Orvandel.Data.PropertyData, Data")
      .FormerlyKnownAs("Orvandel.Data.PropertyData, Assembly-CSharp")
      .Field("property", &PropertyData::property, FieldFlags::NonPublic | FieldFlags::SerializeField)
      .Field("version", &PropertyData::version, FieldFlags::NonPublic | FieldFlags::SerializeField);
  TypeRegistry::Register<ISmartPropertyConverter>("Orvandel.Data.ISmartPropertyConverter").Module(kModule).Interface();
}

void RegisterService() {
  TypeRegistry::Register<DataService>("Orvandel.Data.DataService")
      .Module(kModule)
      .FormerlyKnownAs("Orvandel.Data.Data")
      .Base<AsyncCoreService>()
      .Implements<IDataService>()
      .Declare<RequiredServicesAttribute>(std::vector<std::string>{"Orvandel.Engine.IEngineHostService"})
      .Declare<InitializeAfterServicesAttribute>(
          std::vector<std::string>{"Orvandel.Logging.ILoggerConfiguratorService"});
}
}  // namespace

void RegisterDataTypes() {
  RegisterDataProviderTypes();
  RegisterDataConfigurationTypes();
  RegisterFormatters();
  RegisterRecords();
  RegisterService();
}

}  // namespace Orvandel::Data
