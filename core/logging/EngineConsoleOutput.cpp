/*
 * Writes entries out by severity, either through EngineConsole under the matching engine log type
 * or as a line to the standard output buffer. In both classes one overload forwards to the other,
 * so the severity check sits in one place; priority is ignored.
 */
#include "core/logging/EngineConsoleOutput.h"

#include <string>

#include "core/logging/EngineConsole.h"
#include "engine/core/ConsoleBuffer.h"

namespace Orvandel::FilteredLogger {

void EngineConsoleOutput::Log(std::string_view message, uint32_t, Severity severity, const Engine::Object* context) {
  switch (severity) {
    case Severity::Error: EngineConsole::Write(Engine::LogType::Error, message, context); break;
    case Severity::Warning: EngineConsole::Write(Engine::LogType::Warning, message, context); break;
    case Severity::Info: EngineConsole::Write(Engine::LogType::Info, message, context); break;
    // A combined mask such as Info | Warning equals no single case, so it lands here and writes
    // nothing.
    default: break;
  }
}

void EngineConsoleOutput::Log(std::string_view message, uint32_t priority, Severity severity) {
  Log(message, priority, severity, nullptr);
}

void ConsoleOutput::Log(std::string_view message, uint32_t priority, Severity severity, const Engine::Object*) {
  Log(message, priority, severity);
}

void ConsoleOutput::Log(std::string_view message, uint32_t, Severity severity) {
  if (severity != Severity::Info && severity != Severity::Warning && severity != Severity::Error) return;
  Engine::ConsoleBuffer::StandardOutput().WriteLine({}, message, severity == Severity::Error);
}

}  // namespace Orvandel::FilteredLogger
