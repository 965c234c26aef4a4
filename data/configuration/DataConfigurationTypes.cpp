/*
 * Describes the data section's enumerations and classes to the type registry, pairing text names
 * with enumerators and member pointers. One function does it in a single pass, from the
 * enumerations and small definitions up to the section node that holds them. The texts are the
 * names under which stored documents and type lookups know these items, so changing one affects
 * existing documents even when the C++ code still compiles. A member added to one of the classes
 * needs its own Field entry here to be described.
 */
#include "data/configuration/DataConfigurationTypes.h"

#include "core/config/ConfigNode.h"
#include "core/reflection/TypeRegistry.h"
#include "data/IProfile.h"
#include "data/SavingMode.h"
#include "data/SerializationFormat.h"
#include "data/configuration/DataConfigNode.h"

namespace Orvandel::Data {

namespace {
constexpr const char* kModule = "Orvandel.Data";
}  // namespace

// Types named as a base or interface come before the types that refer to them when both are
// registered here: PropertyDefinition before GeneratedPropertyDefinition, IProfile before
// ProfileDefinition. Keep that order when adding a type.
void RegisterDataConfigurationTypes() {
  using namespace Configuration;
  // "Aggresive" has to keep this spelling, because stored documents use it; a corrected text would
  // no longer match them.
  TypeRegistry::Register<SavingMode>("Orvandel.Data.SavingMode")
      .Module(kModule)
      .Value("Minimal", SavingMode::Minimal)
      .Value("Aggresive", SavingMode::Aggresive)
      .Value("ManualOnly", SavingMode::ManualOnly);
  // Documents hold this setting as a number, 0 for Binary and 1 for Json, so the enumerators'
  // values are as fixed as the names.
  TypeRegistry::Register<SerializationFormat>("Orvandel.Data.SerializationFormat")
      .Module(kModule)
      .Value("Binary", SerializationFormat::Binary)
      .Value("Json", SerializationFormat::Json);
  // Provider and formatter are held as type names, not as type references, so renaming such a
  // class leaves stored definitions with the former name; UpgradeVersion rewrites the provider
  // name only.
  TypeRegistry::Register<DataContainerDefinition>("Orvandel.Data.Configuration.DataContainerDefinition")
      .Module(kModule)
      .Field("providerTypeName", &DataContainerDefinition::providerTypeName)
      .Field("formatterTypeName", &DataContainerDefinition::formatterTypeName)
      .Field("serializationFormat", &DataContainerDefinition::serializationFormat)
      .Field("enableProfileSupport", &DataContainerDefinition::enableProfileSupport);
  // The order and number of converters carry meaning: with three entries the property's format
  // version is 3, so removing one also lowers the version.
  TypeRegistry::Register<PropertyDefinition>("Orvandel.Data.Configuration.PropertyDefinition")
      .Module(kModule)
      .Field("key", &PropertyDefinition::key)
      .Field("converters", &PropertyDefinition::converters);
  // Adds no field of its own; key and converters come from the base registration.
  TypeRegistry::Register<GeneratedPropertyDefinition>("Orvandel.Data.Configuration.GeneratedPropertyDefinition")
      .Module(kModule)
      .Base<PropertyDefinition>();
  // The flag keeps generatorId out of documents, so a group that was just loaded has an empty one
  // until code sets it.
  TypeRegistry::Register<GeneratedPropertiesDefinition>("Orvandel.Data.Configuration.GeneratedPropertiesDefinition")
      .Module(kModule)
      .Field("generatorId", &GeneratedPropertiesDefinition::generatorId, FieldFlags::NonSerialized)
      .Field("propertiesDefinitions", &GeneratedPropertiesDefinition::propertiesDefinitions);
  TypeRegistry::Register<FormerTypeNameDefinition>("Orvandel.Data.Configuration.FormerTypeNameDefinition")
      .Module(kModule)
      .Field("typeName", &FormerTypeNameDefinition::typeName)
      .Field("formerTypeName", &FormerTypeNameDefinition::formerTypeName);
  TypeRegistry::Register<IProfile>("Orvandel.Data.IProfile").Module(kModule).Interface();
  // Key() and UniqueIdentifier() return these two fields directly, so a loaded value is what users
  // of IProfile see.
  TypeRegistry::Register<ProfileDefinition>("Orvandel.Data.Configuration.ProfileDefinition")
      .Module(kModule)
      .Implements<IProfile>()
      .Field("key", &ProfileDefinition::key)
      .Field("uniqueIdentifier", &ProfileDefinition::uniqueIdentifier);
  // The current storage definition has no field because it is derived from the last history entry;
  // the order of that list in the document therefore decides which storage is current.
  TypeRegistry::Register<DataContainerConfiguration>("Orvandel.Data.Configuration.DataContainerConfiguration")
      .Module(kModule)
      .Field("key", &DataContainerConfiguration::key)
      .Field("initializeAutomatically", &DataContainerConfiguration::initializeAutomatically)
      .Field("uniqueDataIdentifier", &DataContainerConfiguration::uniqueDataIdentifier)
      .Field("savingMode", &DataContainerConfiguration::savingMode)
      .Field("enableSaveBatching", &DataContainerConfiguration::enableSaveBatching)
      .Field("saveBatchingDuration", &DataContainerConfiguration::saveBatchingDuration)
      .Field("serializeOnThread", &DataContainerConfiguration::serializeOnThread)
      .Field("initializeConflictingContainers", &DataContainerConfiguration::initializeConflictingContainers)
      .Field("propertiesDefinitions", &DataContainerConfiguration::propertiesDefinitions)
      .Field("generatedPropertiesDefinitions", &DataContainerConfiguration::generatedPropertiesDefinitions)
      .Field("dataContainerDefinitionHistory", &DataContainerConfiguration::dataContainerDefinitionHistory);
  TypeRegistry::Register<GeneratedDataContainerConfiguration>(
      "Orvandel.Data.Configuration.GeneratedDataContainerConfiguration")
      .Module(kModule)
      .Base<DataContainerConfiguration>()
      .Field("generatorId", &GeneratedDataContainerConfiguration::generatorId, FieldFlags::NonSerialized);
  // The base is written from the global namespace because a plain Config here would find
  // Orvandel::Data::Config, which holds only the older section class. The unqualified
  // DataConfigNode is the one from Configuration, through the using directive above.
  TypeRegistry::Register<DataConfigNode>("Orvandel.Data.Configuration.DataConfigNode")
      .Module(kModule)
      .Base<::Orvandel::Config::ConfigNode>()
      .Field("version", &DataConfigNode::version)
      .Field("allowClear", &DataConfigNode::allowClear)
      .Field("defaultDataContainerKey", &DataConfigNode::defaultDataContainerKey)
      .Field("defaultLocalDataContainerKey", &DataConfigNode::defaultLocalDataContainerKey)
      .Field("defaultCloudDataContainerKey", &DataConfigNode::defaultCloudDataContainerKey)
      .Field("dataContainers", &DataConfigNode::dataContainers)
      .Field("generatedDataContainers", &DataConfigNode::generatedDataContainers)
      .Field("internalDataContainer", &DataConfigNode::internalDataContainer)
      .Field("reinitializeCoreOnProfileSwitch", &DataConfigNode::reinitializeCoreOnProfileSwitch)
      .Field("profiles", &DataConfigNode::profiles)
      .Field("saveAllDataOnDeinitialization", &DataConfigNode::saveAllDataOnDeinitialization)
      .Field("formerTypeNameDefinitions", &DataConfigNode::formerTypeNameDefinitions);
  // The older class is empty, so it needs no fields here and takes them all from its base.
  TypeRegistry::Register<Config::DataConfigNode>("Orvandel.Data.Config.DataConfigNode")
      .Module(kModule)
      .Obsolete()
      .Base<DataConfigNode>();
}

}  // namespace Orvandel::Data
