#pragma once
// What a keys cache needs of the provider it serves. Keys here are store
// keys, already prefixed with the profile.

#include <memory>
#include <string>

#include "data/IDictionaryProviderFormatter.h"

namespace Orvandel::Data {

class IProviderKeysCacheDataProvider {
 public:
  virtual ~IProviderKeysCacheDataProvider() = default;
  virtual const std::string& DataIdentifier() const = 0;
  virtual void SetDataIdentifier(std::string dataIdentifier) = 0;
  virtual const std::string& ProfileIdentifier() const = 0;
  virtual void SetProfileIdentifier(std::string profileIdentifier) = 0;
  virtual std::shared_ptr<IDictionaryProviderFormatter> Formatter() const = 0;
  virtual void SetFormatter(std::shared_ptr<IDictionaryProviderFormatter> formatter) = 0;
  virtual std::string GetString(const std::string& storeKey) = 0;
  virtual void SetString(const std::string& storeKey, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& storeKey) = 0;
};

}  // namespace Orvandel::Data
