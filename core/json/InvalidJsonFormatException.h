#pragma once
// The one error the JSON text layer raises for malformed text.

#include <stdexcept>
#include <string>

namespace Orvandel::Serialization::Json {

class InvalidJsonFormatException : public std::runtime_error {
 public:
  InvalidJsonFormatException() : std::runtime_error("Invalid JSON format") {}
  explicit InvalidJsonFormatException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Orvandel::Serialization::Json
