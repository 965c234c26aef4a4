#include <gtest/gtest.h>

#include "core/CoreTypes.h"
#include "core/config/ConfigTools.h"
#include "data/configuration/DataConfigNode.h"
#include "engine/testing/TestHost.h"

namespace {

using Orvandel::Data::SavingMode;
using Orvandel::Data::SerializationFormat;
using Orvandel::Data::Configuration::DataConfigNode;
using Orvandel::Data::Configuration::DataConfigNodeExtensions;

// Pins the data section of the shipped configuration document.
TEST(ShippedDataConfig, ContainersAndRoles) {
  Orvandel::RegisterCoreTypes();
  Engine::TestHost host;
  auto config = Orvandel::Config::ConfigTools::LoadConfigFromFile();
  ASSERT_TRUE(config);
  EXPECT_EQ(config->GetProperty("servicesFacade/servicesConfig/dataServiceType")->Value(),
            "Orvandel.Data.DataService");
  auto section = config->GetDeserializedPropertyTree<DataConfigNode>("data");
  ASSERT_TRUE(section);
  EXPECT_EQ(section->defaultDataContainerKey, "Local");
  EXPECT_EQ(section->defaultLocalDataContainerKey, "Local");
  EXPECT_EQ(section->defaultCloudDataContainerKey, "Cloud");
  EXPECT_TRUE(section->profiles.empty());

  struct Expected {
    const char* key;
    const char* identifier;
    SavingMode mode;
    bool batching;
    const char* formatter;
    SerializationFormat format;
    bool profiles;
  };
  const Expected expected[] = {
      {"Internal", "-1", SavingMode::ManualOnly, false, "Orvandel.Data.DictionaryContainerFormatter",
       SerializationFormat::Json, false},
      {"Local", "0", SavingMode::Minimal, false, "Orvandel.Data.StringContainerToDictionaryProviderFormatter",
       SerializationFormat::Binary, true},
      {"Cloud", "1", SavingMode::Minimal, true, "Orvandel.Data.StringContainerToDictionaryProviderFormatter",
       SerializationFormat::Binary, true},
  };
  const auto all = DataConfigNodeExtensions::GetAllDataContainers(section);
  ASSERT_EQ(all.size(), std::size(expected));
  for (size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(expected[i].key);
    EXPECT_EQ(all[i]->key, expected[i].key);
    EXPECT_EQ(all[i]->uniqueDataIdentifier, expected[i].identifier);
    EXPECT_EQ(all[i]->savingMode, expected[i].mode);
    EXPECT_EQ(all[i]->enableSaveBatching, expected[i].batching);
    auto definition = all[i]->CurrentDataContainerDefinition();
    ASSERT_TRUE(definition);
    EXPECT_EQ(definition->providerTypeName, "Orvandel.Data.PreferencesDataProvider");
    EXPECT_EQ(definition->formatterTypeName, expected[i].formatter);
    EXPECT_EQ(definition->serializationFormat, expected[i].format);
    EXPECT_EQ(definition->enableProfileSupport, expected[i].profiles);
  }
}

}  // namespace
