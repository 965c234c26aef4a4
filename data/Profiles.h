#pragma once
// The configured profiles: alternative sets of saved state, of which one is
// current. Without configured profiles there is one, "DefaultProfile", whose
// data is stored without a profile prefix.

#include <memory>
#include <string>
#include <vector>

#include "data/configuration/ProfileDefinition.h"

namespace Orvandel::Data {

class Profiles {
 public:
  static constexpr const char* FirstProfileUniqueId = "";
  static constexpr const char* DefaultProfileKey = "DefaultProfile";

  void Initialize(const std::vector<std::shared_ptr<Configuration::ProfileDefinition>>& configuredProfiles);

  std::vector<std::string> GetProfilesKeys() const;
  std::vector<std::shared_ptr<IProfile>> GetProfiles() const;
  std::shared_ptr<IProfile> GetProfile(const std::string& profileKey) const;
  std::shared_ptr<IProfile> GetProfileByIdentifier(const std::string& profileIdentifier) const;
  bool ProfileExists(const std::string& profileKey) const { return GetProfile(profileKey) != nullptr; }

 private:
  std::vector<std::shared_ptr<Configuration::ProfileDefinition>> profilesDefinitions;
};

}  // namespace Orvandel::Data
