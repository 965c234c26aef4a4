#pragma once
// The one static entry point for diagnostic messages. Information, warning
// and error entries, each as a ready message, a message built on demand (any
// callable returning text) or a composite format with arguments, each with an
// optional priority (default 0) and an optional engine object as context.
// Log decides nothing itself: the filtered logger checks each output's
// severity mask, the caller's dotted category and the priority. A refused
// entry costs a filter check: builders are not called, formats not formatted,
// arguments not turned into text (so a costly one, such as a TextDigest of
// saved contents, costs nothing until a line is written). Text that needs
// computing goes in a builder or a format, never into a ready message.
//
//   Log::Info("Loaded");
//   Log::Warning([&] { return "Slow frame: " + std::to_string(ms); }, 3);
//   Log::ErrorFormat("Could not load provider type '{0}'.", name);
//
// Callable from any thread.

#include <array>
#include <atomic>
#include <concepts>
#include <cstdint>
#include <memory>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/logging/Logger.h"
#include "core/logging/MessageArgs.h"
#include "core/logging/Severity.h"

namespace Engine {
class Object;
}

namespace Orvandel {

// A format string that remembers where the call came from.
struct LogFormatText {
  template <class S>
    requires std::convertible_to<const S&, std::string_view>
  LogFormatText(const S& text, std::source_location caller = std::source_location::current())
      : text(text), caller(caller) {}
  std::string_view text;
  std::source_location caller;
};

template <class O>
concept EngineObject = std::derived_from<O, Engine::Object>;

class Log {
 public:
  using Loc = std::source_location;

  // --- messages and builders -----------------------------------------------
  template <class M>
  static void Info(const M& message, uint32_t priority = 0, Loc caller = Loc::current()) {
    Write(Severity::Info, message, priority, nullptr, caller);
  }
  template <class M, EngineObject O>
  static void Info(const M& message, uint32_t priority, const O* context, Loc caller = Loc::current()) {
    Write(Severity::Info, message, priority, context, caller);
  }
  template <class M, EngineObject O>
  static void Info(const M& message, const O* context, Loc caller = Loc::current()) {
    Write(Severity::Info, message, 0, context, caller);
  }

  template <class M>
  static void Warning(const M& message, uint32_t priority = 0, Loc caller = Loc::current()) {
    Write(Severity::Warning, message, priority, nullptr, caller);
  }
  template <class M, EngineObject O>
  static void Warning(const M& message, uint32_t priority, const O* context, Loc caller = Loc::current()) {
    Write(Severity::Warning, message, priority, context, caller);
  }
  template <class M, EngineObject O>
  static void Warning(const M& message, const O* context, Loc caller = Loc::current()) {
    Write(Severity::Warning, message, 0, context, caller);
  }

  template <class M>
  static void Error(const M& message, uint32_t priority = 0, Loc caller = Loc::current()) {
    Write(Severity::Error, message, priority, nullptr, caller);
  }
  template <class M, EngineObject O>
  static void Error(const M& message, uint32_t priority, const O* context, Loc caller = Loc::current()) {
    Write(Severity::Error, message, priority, context, caller);
  }
  template <class M, EngineObject O>
  static void Error(const M& message, const O* context, Loc caller = Loc::current()) {
    Write(Severity::Error, message, 0, context, caller);
  }

  // --- formats: [priority,] [context,] format, arguments ---------------------
  // One to three arguments use the single slots; more, none, or one argument
  // array (std::span<const MessageArg> or std::vector<MessageArg>) use the array.
  template <class... A>
  static void InfoFormat(LogFormatText format, const A&... args) {
    WriteFormat(Severity::Info, 0, nullptr, format, args...);
  }
  template <class... A>
  static void InfoFormat(uint32_t priority, LogFormatText format, const A&... args) {
    WriteFormat(Severity::Info, priority, nullptr, format, args...);
  }
  template <EngineObject O, class... A>
  static void InfoFormat(const O* context, LogFormatText format, const A&... args) {
    WriteFormat(Severity::Info, 0, context, format, args...);
  }
  template <EngineObject O, class... A>
  static void InfoFormat(uint32_t priority, const O* context, LogFormatText format, const A&... args) {
    WriteFormat(Severity::Info, priority, context, format, args...);
  }

  template <class... A>
  static void WarningFormat(LogFormatText format, const A&... args) {
    WriteFormat(Severity::Warning, 0, nullptr, format, args...);
  }
  template <class... A>
  static void WarningFormat(uint32_t priority, LogFormatText format, const A&... args) {
    WriteFormat(Severity::Warning, priority, nullptr, format, args...);
  }
  template <EngineObject O, class... A>
  static void WarningFormat(const O* context, LogFormatText format, const A&... args) {
    WriteFormat(Severity::Warning, 0, context, format, args...);
  }
  template <EngineObject O, class... A>
  static void WarningFormat(uint32_t priority, const O* context, LogFormatText format, const A&... args) {
    WriteFormat(Severity::Warning, priority, context, format, args...);
  }

  template <class... A>
  static void ErrorFormat(LogFormatText format, const A&... args) {
    WriteFormat(Severity::Error, 0, nullptr, format, args...);
  }
  template <class... A>
  static void ErrorFormat(uint32_t priority, LogFormatText format, const A&... args) {
    WriteFormat(Severity::Error, priority, nullptr, format, args...);
  }
  template <EngineObject O, class... A>
  static void ErrorFormat(const O* context, LogFormatText format, const A&... args) {
    WriteFormat(Severity::Error, 0, context, format, args...);
  }
  template <EngineObject O, class... A>
  static void ErrorFormat(uint32_t priority, const O* context, LogFormatText format, const A&... args) {
    WriteFormat(Severity::Error, priority, context, format, args...);
  }

  // --- queries and configuration -----------------------------------------------
  // Whether the default output configuration (or the given one) would take
  // an entry of this severity and priority from the calling code.
  static bool CanDisplayLog(Severity severity, Loc caller = Loc::current()) {
    return CanDisplay(nullptr, 0, severity, caller);
  }
  static bool CanDisplayLog(uint32_t priority, Severity severity, Loc caller = Loc::current()) {
    return CanDisplay(nullptr, priority, severity, caller);
  }
  static bool CanDisplayLog(const FilteredLogger::ILoggerOutputConfig& config, Severity severity,
                            Loc caller = Loc::current()) {
    return CanDisplay(&config, 0, severity, caller);
  }
  static bool CanDisplayLog(const FilteredLogger::ILoggerOutputConfig& config, uint32_t priority,
                            Severity severity, Loc caller = Loc::current()) {
    return CanDisplay(&config, priority, severity, caller);
  }

  static void AddConfig(std::shared_ptr<FilteredLogger::ILoggerOutputConfig> config);
  static void RemoveConfig(const std::shared_ptr<FilteredLogger::ILoggerOutputConfig>& config);
  static bool AutogenerateCategories();
  static void SetAutogenerateCategories(bool value);
  // False only while the filtered logger is being made.
  static bool IsCreated() { return !isConstructing_.load(std::memory_order_acquire); }
  static bool IsConstructing() { return isConstructing_.load(std::memory_order_acquire); }

  // The filtered logger reads its sections again at its next use; called
  // when the core is reset.
  static void ReloadOnNextUse();

  // The filtered logger, made on first use; null only when asked from inside
  // its own construction.
  static FilteredLogger::Logger* Logger() {
    if (auto* logger = instance_.load(std::memory_order_acquire)) return logger;
    return Create();
  }

 private:
  template <class T>
  struct IsArgArray : std::false_type {};

  template <class M>
  static FilteredLogger::LogMessage MakeMessage(const M& message) {
    if constexpr (std::is_invocable_v<const M&>) return FilteredLogger::LogMessage::Builder(message);
    else if constexpr (std::is_same_v<M, const char*> || std::is_same_v<M, char*>)
      return FilteredLogger::LogMessage::Text(message ? std::string_view(message) : std::string_view());
    else if constexpr (std::is_convertible_v<const M&, std::string_view>)
      return FilteredLogger::LogMessage::Text(std::string_view(message));
    else return FilteredLogger::LogMessage::Value(message);
  }

  template <class M>
  static void Write(Severity severity, const M& message, uint32_t priority, const Engine::Object* context,
                    const Loc& caller) {
    FilteredLogger::LogCategories categories(caller);
    const auto text = MakeMessage(message);
    if (auto* logger = Logger()) logger->Log(text, priority, severity, categories, context);
    else WriteDirect(severity, text);
  }

  template <class... A>
  static void WriteFormat(Severity severity, uint32_t priority, const Engine::Object* context,
                          const LogFormatText& format, const A&... args) {
    FilteredLogger::LogCategories categories(format.caller);
    if constexpr (sizeof...(A) == 1 && (IsArgArray<std::remove_cvref_t<A>>::value && ...)) {
      const MessageArgs m(format.text, std::span<const MessageArg>(args...));
      Send(severity, priority, context, m, categories);
    } else if constexpr (sizeof...(A) >= 1 && sizeof...(A) <= 3) {
      const MessageArgs m(format.text, MessageArg(args)...);
      Send(severity, priority, context, m, categories);
    } else {
      const std::array<MessageArg, sizeof...(A)> array{MessageArg(args)...};
      const MessageArgs m(format.text, std::span<const MessageArg>(array.data(), array.size()));
      Send(severity, priority, context, m, categories);
    }
  }

  static void Send(Severity severity, uint32_t priority, const Engine::Object* context, const MessageArgs& args,
                   FilteredLogger::LogCategories& categories) {
    if (auto* logger = Logger()) logger->LogFormat(args, priority, severity, categories, context);
    else WriteDirect(severity, FilteredLogger::LogMessage::Format(args));
  }

  static bool CanDisplay(const FilteredLogger::ILoggerOutputConfig* config, uint32_t priority, Severity severity,
                         const Loc& caller);
  static void WriteDirect(Severity severity, const FilteredLogger::LogMessage& message);
  static FilteredLogger::Logger* Create();

  static std::atomic<FilteredLogger::Logger*> instance_;
  static std::atomic<bool> isConstructing_;
};

template <>
struct Log::IsArgArray<std::span<const MessageArg>> : std::true_type {};
template <>
struct Log::IsArgArray<std::vector<MessageArg>> : std::true_type {};

}  // namespace Orvandel
