#pragma once
// The Phoenix client's logger: warnings and errors go to the engine's log
// as "<source> <message>"; the other levels are dropped.

#include "net/cloud/phoenix/PhoenixTypes.h"

namespace TarvoskCloud {

class Logger final : public ::Phoenix::ILogger {
 public:
  void Log(::Phoenix::LogLevel level, const std::string& source, const std::string& message) override;
};

}  // namespace TarvoskCloud
