#pragma once
// What the data-point service needs of the data service: the data-point
// provider behind a container, if it has one. The data service implements
// the lookup; the providers implement the provider side.

#include <memory>
#include <optional>
#include <string>

namespace Orvandel::DataPoints {

class IDataPointDataProvider {
 public:
  virtual ~IDataPointDataProvider() = default;
  // The data-point id the provider uses now.
  virtual std::string DataPointId() const = 0;
  // The id stored for a profile; nothing when the profile is unknown.
  virtual std::optional<std::string> GetDataPointId(const std::string& profileKey) const = 0;
};

class IDataPointProviderSource {
 public:
  virtual ~IDataPointProviderSource() = default;
  // Null when the container is unknown or has no data-point provider.
  virtual std::shared_ptr<IDataPointDataProvider> GetDataPointProvider(const std::string& containerKey) = 0;
};

}  // namespace Orvandel::DataPoints
