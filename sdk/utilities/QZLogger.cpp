/*
 * Filters the logger's lines by debug flag and level, then puts the prefix and the caller's type
 * name before the message.
 */
#include "sdk/utilities/QZLogger.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Debug.h"

namespace PM {

std::string QZLogger::TypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence the free deleter. When it fails, the raw
  // type name is used.
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                         &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  const size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

void QZLogger::Write(bool warning, int priority, std::string_view message, std::string_view caller) {
  if (!debug) return;
  const int level = static_cast<int>(LogsToShow);
  // At STANDARD (3) a High (2) line passes and a Low (4) one is dropped; a negative priority means
  // none was given.
  if (warning ? level <= 0 : (priority < 0 ? level <= 2 : level < priority)) return;
  std::string line = warning ? "WARN : " : "INFO : ";
  if (!caller.empty()) line.append(caller).append(" : ");
  line.append(message);
  if (warning) Engine::Debug::LogWarning(line);
  else Engine::Debug::Log(line);
}

}  // namespace PM
