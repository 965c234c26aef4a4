#pragma once
// A profile as callers of the data service see it, and its stored state.

#include <string>

namespace Orvandel::Data {

class IProfile {
 public:
  virtual ~IProfile() = default;
  virtual std::string Key() const = 0;
  virtual std::string UniqueIdentifier() const = 0;
};

class IProfileState {
 public:
  virtual ~IProfileState() = default;
  virtual std::string Key() const = 0;
  virtual bool IsEmpty() const = 0;
};

}  // namespace Orvandel::Data
