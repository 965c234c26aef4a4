#pragma once
// The categories of one log call. A call's categories are the dotted path of
// its caller and every prefix of it: a call from Orvandel::Data::DataService::
// Save gives "Orvandel", "Orvandel.Data", "Orvandel.Data.DataService" and
// "Orvandel.Data.DataService.Save"; a caller in a class without namespace
// gives the class name alone. They are derived from the caller's location at
// most once per call, and only when an output needs them.

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace Orvandel::FilteredLogger {

class LogCategories {
 public:
  // No categories and no caller to derive them from.
  LogCategories() = default;
  // Derived from the caller on demand.
  explicit LogCategories(const std::source_location& caller) : caller_(caller.function_name()) {}
  // Given by the caller, who keeps them alive while the entry is logged.
  explicit LogCategories(const std::vector<std::string>* given) : given_(given) {}

  // The categories, or null when absent. With autogenerate, absent ones are
  // derived from the caller (once).
  const std::vector<std::string>* Get(bool autogenerate);

  // The categories of a function as the compiler names it
  // ("void Orvandel::Data::DataService::Save(int)").
  static std::vector<std::string> FromFunctionName(std::string_view functionName);

 private:
  const char* caller_ = nullptr;
  const std::vector<std::string>* derived_ = nullptr;
  // A pointer, not a copy: every log call makes one of these, and a refused
  // entry should cost no more than its filter check.
  const std::vector<std::string>* given_ = nullptr;
  bool triedDerive_ = false;
};

}  // namespace Orvandel::FilteredLogger
