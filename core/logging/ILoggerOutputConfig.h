#pragma once
// An output configuration: which output kind, which severities, and which
// categories with their own filters.

#include <memory>
#include <string>
#include <vector>

#include "core/logging/CategoryConfig.h"
#include "core/logging/Severity.h"

namespace Orvandel {
class TypeInfo;
}

namespace Orvandel::FilteredLogger {

class ILoggerOutputConfig {
 public:
  virtual ~ILoggerOutputConfig() = default;
  // May be absent (null).
  virtual const std::vector<CategoryConfig>* Categories() const = 0;
  virtual Severity TypeFilter() const = 0;
  // The registered type of the output to create (an ILoggerOutput).
  virtual const TypeInfo* OutputProviderType() const = 0;
  virtual bool DisableBuiltInOutput() const = 0;
  // The output kind as configured, for the error when it resolves to none.
  virtual std::string OutputTypeName() const { return {}; }
};

// The built-in configuration: every entry to the engine console.
class DefaultOutputConfig : public ILoggerOutputConfig {
 public:
  DefaultOutputConfig();
  const std::vector<CategoryConfig>* Categories() const override { return nullptr; }
  Severity TypeFilter() const override { return EverySeverity; }
  const TypeInfo* OutputProviderType() const override { return outputProviderType_; }
  void SetOutputProviderType(const TypeInfo* type) { outputProviderType_ = type; }
  bool DisableBuiltInOutput() const override { return false; }

 private:
  const TypeInfo* outputProviderType_;
};

}  // namespace Orvandel::FilteredLogger
