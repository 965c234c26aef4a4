/*
 * Holds the type and id pair that names an alias, plus a variant that also carries the id of the
 * data point it belongs to. Both compare by value through a virtual Equals.
 */
#pragma once
// An alias of a data point: a type and an id another account can find it by.

#include <string>

namespace Orvandel::DataPoints::Aliasing {

class AliasParameters {
 public:
  AliasParameters() = default;
  AliasParameters(std::string type, std::string id) : aliasType(std::move(type)), aliasId(std::move(id)) {}
  virtual ~AliasParameters() = default;
  AliasParameters(const AliasParameters&) = default;
  AliasParameters& operator=(const AliasParameters&) = default;

  std::string aliasType;  // "DataPointXType"
  std::string aliasId;    // "DataPointXId"

  virtual bool Equals(const AliasParameters& other) const {
    return aliasType == other.aliasType && aliasId == other.aliasId;
  }
};

class DataPointAliasParameters : public AliasParameters {
 public:
  DataPointAliasParameters() = default;
  DataPointAliasParameters(std::string dataPoint, std::string type, std::string id)
      : AliasParameters(std::move(type), std::move(id)), dataPointId(std::move(dataPoint)) {}

  std::string dataPointId;  // "DataPoint"

  bool Equals(const AliasParameters& other) const override {
    // A plain AliasParameters is not equal to this type even when type and id match, because the
    // cast gives null. With the same type and id, data points A and B still differ.
    auto* typed = dynamic_cast<const DataPointAliasParameters*>(&other);
    return typed && typed->dataPointId == dataPointId && AliasParameters::Equals(other);
  }
};

}  // namespace Orvandel::DataPoints::Aliasing
