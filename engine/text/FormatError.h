#pragma once
// Raised for a malformed format string or a format item that names a missing
// argument. Callers that show player texts catch it and fall back.

#include <stdexcept>
#include <string>

namespace Engine {

class FormatError : public std::runtime_error {
 public:
  explicit FormatError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine
