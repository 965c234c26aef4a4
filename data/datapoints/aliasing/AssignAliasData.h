#pragma once
// A remembered request to remove the aliases of one container at one
// aliasing service, kept in "pendingClearRequests" until a removal of that
// service succeeds. The record of the same shape in namespace
// DataPointProvider::Aliasing is the form older versions stored (under
// "pendingClearAliasRequests"); it is only read, to be copied over.

#include <string>

namespace Orvandel::DataPoints::Aliasing {

struct AssignAliasData {
  std::string dataContainerKey;
  std::string aliasingServiceKey;

  bool operator==(const AssignAliasData&) const = default;
};

}  // namespace Orvandel::DataPoints::Aliasing

namespace DataPointProvider::Aliasing {

struct AssignAliasData {
  std::string dataContainerKey;
  std::string aliasingServiceKey;

  bool operator==(const AssignAliasData&) const = default;
};

}  // namespace DataPointProvider::Aliasing
