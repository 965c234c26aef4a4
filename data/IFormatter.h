#pragma once
// The mark of every formatter: the object between a container and its
// provider that holds the provider's entries in memory.

namespace Orvandel::Data {

class IFormatter {
 public:
  virtual ~IFormatter() = default;
};

}  // namespace Orvandel::Data
