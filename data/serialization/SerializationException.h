#pragma once
// Stored bytes that the binary serializer cannot read (damaged, truncated,
// foreign or of an unknown type), or an object it cannot write.

#include <string>

#include "core/utility/SystemExceptions.h"

namespace Orvandel::Serialization {

class SerializationException : public ::Orvandel::Exception {
 public:
  using Exception::Exception;
};

}  // namespace Orvandel::Serialization
