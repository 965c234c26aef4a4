/*
 * Keeps the profile definitions in configured order and finds them by linear scan, the first match
 * winning over duplicates. Until Initialize runs the list is empty and lookups give null.
 */
#include "data/Profiles.h"

namespace Orvandel::Data {

void Profiles::Initialize(const std::vector<std::shared_ptr<Configuration::ProfileDefinition>>& configuredProfiles) {
  profilesDefinitions.clear();
  for (const auto& p : configuredProfiles)
    if (p) profilesDefinitions.push_back(p);
  // Nulls were dropped above, so a list of only nulls also gets the default profile.
  if (profilesDefinitions.empty())
    profilesDefinitions.push_back(
        std::make_shared<Configuration::ProfileDefinition>(DefaultProfileKey, FirstProfileUniqueId));
}

std::vector<std::string> Profiles::GetProfilesKeys() const {
  std::vector<std::string> keys;
  for (const auto& p : profilesDefinitions) keys.push_back(p->key);
  return keys;
}

std::vector<std::shared_ptr<IProfile>> Profiles::GetProfiles() const {
  return {profilesDefinitions.begin(), profilesDefinitions.end()};
}

std::shared_ptr<IProfile> Profiles::GetProfile(const std::string& profileKey) const {
  for (const auto& p : profilesDefinitions)
    if (p->key == profileKey) return p;
  return nullptr;
}

// An empty identifier is a valid argument: it finds the default profile that Initialize makes.
std::shared_ptr<IProfile> Profiles::GetProfileByIdentifier(const std::string& profileIdentifier) const {
  for (const auto& p : profilesDefinitions)
    if (p->uniqueIdentifier == profileIdentifier) return p;
  return nullptr;
}

}  // namespace Orvandel::Data
