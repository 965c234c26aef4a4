#pragma once
// The plug-in manager's own logger: silent until its debug flag is on, then
// "INFO : " and "WARN : " lines to the engine log, as far as the level to
// show lets them through. A line about an object names its type:
// "INFO : SlideListPMGUI : Exception: ...". Main thread.

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/RunWide.h"
#include "engine/core/StdFunction.h"

namespace PM {

enum class LogPriority : int32_t { High = 2, Standard = 3, Low = 4 };
enum class ShowLogs : int32_t { NONE = 0, WARNINGS = 1, IMPORTANT = 2, STANDARD = 3, ALL = 4 };

class QZLogger {
 public:
  static bool DEBUG() { return debug; }
  // Debug logging on or off, and the log console with it.
  static void EnableDebug() {
    debug = true;
    if (ConsoleSwitch) ConsoleSwitch(true);
  }
  static void DisableDebug() {
    debug = false;
    if (ConsoleSwitch) ConsoleSwitch(false);
  }
  // Filled by the log console (sdk/testing/Console) while it lives:
  // activates or deactivates its object.
  static inline std::function<void(bool)> ConsoleSwitch;

  // An info line passes at a level of at least its priority; one without a
  // priority above IMPORTANT.
  static void Info(std::string_view message) { Write(false, -1, message, {}); }
  static void Info(std::string_view message, LogPriority priority) {
    Write(false, static_cast<int>(priority), message, {});
  }
  template <class T>
  static void Info(std::string_view message, const T* caller) {
    Write(false, -1, message, CallerName(caller));
  }
  template <class T>
  static void Info(std::string_view message, LogPriority priority, const T* caller) {
    Write(false, static_cast<int>(priority), message, CallerName(caller));
  }
  // Passes at any level but NONE.
  static void Warning(std::string_view message) { Write(true, 0, message, {}); }
  template <class T>
  static void Warning(std::string_view message, const T* caller) {
    Write(true, 0, message, CallerName(caller));
  }

  static inline bool debug = false;
  static inline ShowLogs LogsToShow = ShowLogs::STANDARD;

  // The class name without its namespaces.
  static std::string TypeName(const std::type_info& type);
  // No caller, no name: typeid of a null polymorphic object would throw.
  template <class T>
  static std::string CallerName(const T* caller) {
    return caller ? TypeName(typeid(*caller)) : std::string();
  }

 private:
  static void Write(bool warning, int priority, std::string_view message, std::string_view caller);

 public:
  static inline ::Engine::RunWide runWide_{debug, LogsToShow, ConsoleSwitch};
};

}  // namespace PM
