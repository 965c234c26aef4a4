#pragma once
// The names of the game server's error codes ("105" is "SESSION_INVALID"),
// for log lines. Codes are exact, case-sensitive texts; the table is built
// once, on first use, and never changes.

#include <string>
#include <string_view>

namespace OPLUX {

class ErrorCodes {
 public:
  static constexpr const char* UnknownErrorCode = "UNKNOWN ERROR CODE";
  // How many codes the table names.
  static constexpr int Count = 92;

  // The code's name, or UnknownErrorCode for a code the table lacks.
  static const std::string& GetErrorMessage(std::string_view code);
};

}  // namespace OPLUX
