#pragma once
// The "data" section: the data service's containers with their storage
// definitions and saving behaviour, the properties placed in particular
// containers, the profiles, former type names and a few switches.

#include <memory>
#include <string>
#include <vector>

#include "core/config/ConfigNode.h"
#include "core/config/IVersionedConfigNode.h"
#include "data/configuration/DataContainerConfiguration.h"
#include "data/configuration/FormerTypeNameDefinition.h"
#include "data/configuration/ProfileDefinition.h"

namespace Orvandel::Data::Configuration {

class DataConfigNode : public ::Orvandel::Config::ConfigNode, public ::Orvandel::Config::IVersionedConfigNode {
 public:
  static constexpr const char* ConfigKey = "data";
  static constexpr int CurrentVersion = 1;
  static constexpr const char* DefaultNodeFileName = "Data Config Node";

  DataConfigNode();

  std::string Key() const override { return ConfigKey; }
  bool SupportsGoogleSheets() const override { return false; }
  // Rewrites provider names that only resolve as former names (documents of
  // version 0 and below). Nothing in the running game calls it.
  bool UpgradeVersion() override;

  // The default "Local" and "Internal" containers.
  static std::shared_ptr<DataContainerConfiguration> DefaultLocalContainer();
  static std::shared_ptr<DataContainerConfiguration> DefaultInternalContainer();

  int version = CurrentVersion;
  bool allowClear = true;
  std::string defaultDataContainerKey;
  std::string defaultLocalDataContainerKey;
  std::string defaultCloudDataContainerKey;
  std::vector<std::shared_ptr<DataContainerConfiguration>> dataContainers;
  std::vector<std::shared_ptr<GeneratedDataContainerConfiguration>> generatedDataContainers;
  std::shared_ptr<DataContainerConfiguration> internalDataContainer;
  bool reinitializeCoreOnProfileSwitch = true;
  std::vector<std::shared_ptr<ProfileDefinition>> profiles;
  bool saveAllDataOnDeinitialization = false;
  std::vector<std::shared_ptr<FormerTypeNameDefinition>> formerTypeNameDefinitions;
};

class DataConfigNodeExtensions {
 public:
  // The internal container (when there is one), then the configured, then
  // the generated containers; an empty list for no section. Built from the
  // section of the first call and kept for the rest of the process: every
  // later call, also with another section object, returns that list, so the
  // service, the property table and the conflicts agree on one order across
  // core restarts. Core::Reset (a fresh program) forgets it. The list is
  // the kept one itself (loading asks once per property): valid until then.
  static const std::vector<std::shared_ptr<DataContainerConfiguration>>& GetAllDataContainers(
      const std::shared_ptr<DataConfigNode>& section);
  static const std::vector<std::shared_ptr<DataContainerConfiguration>>& GetAllDataContainers(
      DataConfigNode* section);

 private:
  static void ForgetAllDataContainers();
};

}  // namespace Orvandel::Data::Configuration

namespace Orvandel::Data::Config {

// The section's older class name, so that documents and references that
// still use it load.
class DataConfigNode : public ::Orvandel::Data::Configuration::DataConfigNode {};

}  // namespace Orvandel::Data::Config
