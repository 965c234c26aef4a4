#pragma once
// A configured profile: the key callers name it by and the identifier its
// data is stored under.

#include <string>

#include "data/IProfile.h"

namespace Orvandel::Data::Configuration {

class ProfileDefinition : public IProfile {
 public:
  ProfileDefinition() = default;
  ProfileDefinition(std::string profileKey, std::string identifier)
      : key(std::move(profileKey)), uniqueIdentifier(std::move(identifier)) {}

  std::string Key() const override { return key; }
  std::string UniqueIdentifier() const override { return uniqueIdentifier; }

  std::string key;
  std::string uniqueIdentifier;
};

}  // namespace Orvandel::Data::Configuration
