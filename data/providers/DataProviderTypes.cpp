/*
 * Describes the data providers and their interfaces to the type registry, each under a fixed text
 * name. Those names are what stored configuration refers to, so changing one here breaks the
 * look-up for configuration already saved. The Base and Implements calls repeat the C++ hierarchy
 * by hand and have to be kept in step with it.
 */
#include "data/providers/DataProviderTypes.h"

#include "core/reflection/TypeRegistry.h"
#include "data/IDataProvider.h"
#include "data/IDictionaryProviderFormatter.h"
#include "data/IFormatter.h"
#include "data/providers/DictionaryDataProvider.h"
#include "data/providers/IProviderKeysCacheDataProvider.h"
#include "data/providers/KeysStoringDictionaryDataProvider.h"
#include "data/providers/PreferencesDataProvider.h"

namespace Orvandel::Data {

void RegisterDataProviderTypes() {
  TypeRegistry::Register<IFormatter>("Orvandel.Data.IFormatter").Interface();
  TypeRegistry::Register<IDictionaryProviderFormatter>("Orvandel.Data.IDictionaryProviderFormatter")
      .Interface()
      .Implements<IFormatter>();
  TypeRegistry::Register<IDataProvider>("Orvandel.Data.IDataProvider").Interface();
  TypeRegistry::Register<IProviderKeysCacheDataProvider>("Orvandel.Data.IProviderKeysCacheDataProvider").Interface();
  TypeRegistry::Register<DictionaryDataProvider>("Orvandel.Data.DictionaryDataProvider")
      .Abstract()
      .Implements<IDataProvider>();
  TypeRegistry::Register<KeysStoringDictionaryDataProvider>("Orvandel.Data.KeysStoringDictionaryDataProvider")
      .Abstract()
      .Base<DictionaryDataProvider>()
      .Implements<IProviderKeysCacheDataProvider>();
  // The one concrete type here; the entries above are interfaces or abstract bases. It names only
  // its direct base, and the links to the interfaces are given further up that chain.
  TypeRegistry::Register<PreferencesDataProvider>("Orvandel.Data.PreferencesDataProvider")
      .Base<KeysStoringDictionaryDataProvider>();
}

}  // namespace Orvandel::Data
