/*
 * Takes each log entry past the filter of every listed configuration and hands its text to the
 * outputs that accept it. ProcessConfig turns a loader's configuration into an entry with an
 * output and sorted categories, AddConfig and RemoveConfig keep the list and the built-in entry in
 * step, and ChooseDefault picks the entry that the shorter CanDisplayLog asks. A reload is only
 * marked at first; the next Log, CanDisplayLog, AddConfig or RemoveConfig carries it out before
 * its own work.
 */
#include "core/logging/Logger.h"

#include <algorithm>
#include <exception>

#include "core/logging/EngineConsole.h"
#include "core/logging/EngineConsoleOutput.h"
#include "core/logging/LoggingTypes.h"
#include "core/reflection/TypeRegistry.h"

namespace Orvandel::FilteredLogger {
namespace {

// Dots plus one: "A.B.C" gives 3, and an empty string gives 1.
size_t PartCount(const std::string& category) {
  return static_cast<size_t>(std::count(category.begin(), category.end(), '.')) + 1;
}

std::string ConfigTypeName(const ILoggerOutputConfig& config) {
  ObjectRef ref = TypeRegistry::RuntimeTypeOf(config);
  std::string name = ref.type ? ref.type->FullName() : std::string();
  return name.empty() ? std::string(typeid(config).name()) : name;
}

// The text of a written entry is built in a buffer each thread keeps, so a
// line costs no allocation once the buffer has grown to its size. An entry
// logged while the buffer is in use (by an output, or a handler the output
// raises) builds its own, and so does one logged after the thread's buffer
// is gone (from a destructor at exit).
struct ThreadLineBuffer {
  ~ThreadLineBuffer();
  std::string text;
  bool inUse = false;
};
// A plain bool has no destructor, so it can still be read after lineBuffer is destroyed.
thread_local bool lineBufferGone = false;
thread_local ThreadLineBuffer lineBuffer;
ThreadLineBuffer::~ThreadLineBuffer() { lineBufferGone = true; }

class LineText {
 public:
  LineText() {
    if (lineBufferGone || lineBuffer.inUse) return;
    shared_ = &lineBuffer;
    shared_->inUse = true;
    shared_->text.clear();
  }
  // Runs on an exception too, so a builder that throws does not leave the buffer marked as in use.
  ~LineText() {
    if (!shared_) return;
    // One very long line should not hold its memory for the thread's life.
    if (shared_->text.capacity() > kKeptCapacity) std::string().swap(shared_->text);
    shared_->inUse = false;
  }
  // A copy would hold the same buffer, and the first of the two destroyed would release it while
  // the other still writes.
  LineText(const LineText&) = delete;
  LineText& operator=(const LineText&) = delete;

  std::string& Text() { return shared_ ? shared_->text : own_; }

 private:
  static constexpr size_t kKeptCapacity = 16 * 1024;
  ThreadLineBuffer* shared_ = nullptr;
  std::string own_;
};

void Write(ILoggerOutput& output, std::string_view text, uint32_t priority, Severity severity,
           const Engine::Object* context) {
  if (context) output.Log(text, priority, severity, context);
  else output.Log(text, priority, severity);
}

}  // namespace

// A message only borrows its source: whatever was passed to Text, Builder, Value or Format must
// live until the entry is written.
std::string LogMessage::Build() const {
  if (args_) return args_->GetMessage();
  if (build_) return build_(object_);
  return std::string(text_);
}

void LogMessage::BuildInto(std::string& out) const {
  if (args_) args_->AppendMessage(out);
  else if (!build_) out += text_;
  else if (out.empty()) out = build_(object_);
  else out += build_(object_);
}

DefaultOutputConfig::DefaultOutputConfig() : outputProviderType_(&TypeRegistry::Of<EngineConsoleOutput>()) {}

Logger::Logger() {
  RegisterLoggingTypes();
  builtInOutputConfiguration_ = ProcessConfig(std::make_shared<DefaultOutputConfig>());
  // Put in directly, not through AddConfig, so defaultEntry_ stays null and the shorter
  // CanDisplayLog answers true until a configuration is added or removed.
  outputConfigurations_.push_back(builtInOutputConfiguration_);
  std::vector<std::shared_ptr<ILoggerOutputConfigLoader>> loaders;
  const TypeInfo& loaderType = TypeRegistry::Of<ILoggerOutputConfigLoader>();
  for (const TypeInfo* type : TypeRegistry::AllTypes()) {
    if (type == &loaderType || type->IsAbstract() || !type->InheritsOrImplements(loaderType)) continue;
    if (auto loader = type->CreateInstanceAs<ILoggerOutputConfigLoader>()) loaders.push_back(std::move(loader));
  }
  LoadOutputsConfigs(std::move(loaders));
}

Logger::Logger(std::vector<std::shared_ptr<ILoggerOutputConfigLoader>> loaders) {
  RegisterLoggingTypes();
  builtInOutputConfiguration_ = ProcessConfig(std::make_shared<DefaultOutputConfig>());
  outputConfigurations_.push_back(builtInOutputConfiguration_);
  LoadOutputsConfigs(std::move(loaders));
}

Logger::~Logger() {
  // The handlers are bound to this logger, and a loader is shared and may outlive it, so they must
  // be taken off here.
  for (auto& entry : loaders_) entry.loader->LoggerOutputConfigChangedFrom().Remove(entry.handler);
}

void Logger::ReloadIfPending() {
  // Read before claiming: every entry passes here, and a plain load costs
  // far less than an exchange.
  if (!reloadPending_.load(std::memory_order_acquire)) return;
  // The exchange lets a single caller claim the reload. It also clears the flag before AddConfig,
  // reached through LoadOutputsConfigs below, calls this method again.
  if (!reloadPending_.exchange(false, std::memory_order_acq_rel)) return;
  // A run-wide reset may have taken the outputs' registrations back since.
  RegisterLoggingTypes();
  std::vector<std::shared_ptr<ILoggerOutputConfigLoader>> loaders;
  for (auto& entry : loaders_) {
    // LoadOutputsConfigs binds a fresh handler to the same loader objects; with the old one left
    // on, each change would be handled twice.
    entry.loader->LoggerOutputConfigChangedFrom().Remove(entry.handler);
    loaders.push_back(entry.loader);
  }
  loaders_.clear();
  // Configurations added by hand through AddConfig go as well; only what the loaders return comes
  // back.
  outputConfigurations_.assign(1, builtInOutputConfiguration_);
  defaultEntry_.reset();
  LoadOutputsConfigs(std::move(loaders));
}

void Logger::LoadOutputsConfigs(std::vector<std::shared_ptr<ILoggerOutputConfigLoader>> loaders) {
  if (loaders.empty()) {
    autogenerateCategories_ = true;
    return;
  }
  bool autogenerate = false;
  for (auto& loader : loaders) {
    if (!loader) continue;
    LoaderEntry entry{loader, Engine::Delegate<void(ILoggerOutputConfigLoader::ConfigPtr,
                                                    ILoggerOutputConfigLoader::ConfigPtr)>::Bind(
                                  this, &Logger::OnLoaderConfigChanged)};
    // Hooked up and listed before Load, so a change raised during loading already reaches
    // OnLoaderConfigChanged, which reads loaders_.
    loader->LoggerOutputConfigChangedFrom().Add(entry.handler);
    loaders_.push_back(std::move(entry));
    if (auto config = loader->Load()) {
      AddConfig(std::move(config));
      autogenerate = autogenerate || loader->AutogenerateCategories();
    }
  }
  autogenerateCategories_ = autogenerate;
}

void Logger::OnLoaderConfigChanged(ILoggerOutputConfigLoader::ConfigPtr newConfig,
                                   ILoggerOutputConfigLoader::ConfigPtr oldConfig) {
  // The old one goes first: if the loader passes the same object as old and new, adding it first
  // would be turned down as already loaded.
  if (oldConfig) RemoveConfig(oldConfig);
  if (newConfig) AddConfig(std::move(newConfig));
  bool autogenerate = false;
  for (const auto& entry : loaders_) autogenerate = autogenerate || entry.loader->AutogenerateCategories();
  autogenerateCategories_ = autogenerate;
}

// Checks a configuration and builds its entry, but leaves the list alone. Null comes back for a
// null configuration, one already in the list, or one whose output cannot be made; callers then
// change nothing.
std::shared_ptr<OutputConfiguration> Logger::ProcessConfig(std::shared_ptr<ILoggerOutputConfig> config) {
  if (!config) return nullptr;
  for (const auto& entry : outputConfigurations_) {
    if (entry->config == config) {
      // Without categories the category rules do not apply, so only an output's type filter can
      // hold this warning back.
      LogCategories none;
      Log(LogMessage::Text("You are trying to load already loaded config."), DefaultPriority, Severity::Warning, none);
      return nullptr;
    }
  }
  auto entry = std::make_shared<OutputConfiguration>();
  entry->config = config;

  const TypeInfo* outputType = config->OutputProviderType();
  // Configurations of the same output kind share one output object.
  for (const auto& other : outputConfigurations_) {
    // Each configuration still filters for itself, so an entry that two of them accept is written
    // twice to the shared output.
    if (other->config->OutputProviderType() == outputType) {
      entry->output = other->output;
      break;
    }
  }
  if (!entry->output && outputType) entry->output = outputType->CreateInstanceAs<ILoggerOutput>();
  if (!entry->output) {
    // Taking it would switch the built-in output off and leave nothing to write to.
    LogCategories none;
    Log(LogMessage::Text("Output config '" + ConfigTypeName(*config) + "' names the output type '" +
                         config->OutputTypeName() + "', which is not a known output. The built-in output stays in use."),
        DefaultPriority, Severity::Error, none);
    return nullptr;
  }

  if (const auto* categories = config->Categories()) entry->sortedCategories = *categories;
  // Longest paths come first because CanDisplayLog stops at its first match: "A", "A.B.C", "A.B"
  // become "A.B.C", "A.B", "A". The sort is stable, so among equal names the one listed first in
  // the configuration stays in front and survives the duplicate check below.
  std::stable_sort(entry->sortedCategories.begin(), entry->sortedCategories.end(),
                   [](const CategoryConfig& a, const CategoryConfig& b) {
                     return PartCount(a.category) > PartCount(b.category);
                   });

  std::vector<std::string> duplicates;
  std::vector<CategoryConfig> unique;
  for (const auto& c : entry->sortedCategories) {
    auto seen = std::find_if(unique.begin(), unique.end(),
                             [&](const CategoryConfig& u) { return u.category == c.category; });
    if (seen == unique.end()) {
      unique.push_back(c);
    } else if (std::find(duplicates.begin(), duplicates.end(), c.category) == duplicates.end()) {
      // Named once in the warning however often it repeats: a third "A" is already found in this
      // list.
      duplicates.push_back(c.category);
    }
  }
  if (!duplicates.empty()) {
    std::string text = "Output config '" + ConfigTypeName(*config) + "' contains duplicate categories:\n";
    for (const auto& d : duplicates) text += d + "\n";
    text += "First found category will be used and duplicates will be removed. Remove duplicates from config to get rid of this warning.";
    LogCategories none;
    Log(LogMessage::Text(text), DefaultPriority, Severity::Warning, none);
    entry->sortedCategories = std::move(unique);
  }
  return entry;
}

void Logger::AddConfig(std::shared_ptr<ILoggerOutputConfig> config) {
  // A pending reload resets the list, so it must run before the new entry goes in or it would drop
  // that entry later.
  ReloadIfPending();
  auto entry = ProcessConfig(std::move(config));
  if (!entry) return;
  // Reached only after ProcessConfig succeeded, so a rejected configuration cannot switch the
  // built-in output off.
  if (entry->config->DisableBuiltInOutput()) std::erase(outputConfigurations_, builtInOutputConfiguration_);
  outputConfigurations_.push_back(std::move(entry));
  ChooseDefault();
}

void Logger::RemoveConfig(const std::shared_ptr<ILoggerOutputConfig>& config) {
  ReloadIfPending();
  auto it = std::find_if(outputConfigurations_.begin(), outputConfigurations_.end(),
                         [&](const auto& e) { return e->config == config; });
  if (it == outputConfigurations_.end()) return;
  // Read before the erase, which makes the iterator invalid and may free the entry.
  const bool disabledBuiltIn = (*it)->config->DisableBuiltInOutput();
  outputConfigurations_.erase(it);
  if (disabledBuiltIn) {
    // The built-in entry returns only with the last configuration that disables it: of two such,
    // removing one keeps it off and removing the other brings it back. The check for presence
    // keeps it from being listed, and so written, twice.
    const bool stillDisabled = std::any_of(outputConfigurations_.begin(), outputConfigurations_.end(),
                                           [](const auto& e) { return e->config->DisableBuiltInOutput(); });
    const bool present = std::find(outputConfigurations_.begin(), outputConfigurations_.end(),
                                   builtInOutputConfiguration_) != outputConfigurations_.end();
    if (!stillDisabled && !present) outputConfigurations_.push_back(builtInOutputConfiguration_);
  }
  ChooseDefault();
}

// The first entry in list order that disables the built-in output wins. Log does not use this
// choice; it tests each entry on its own.
void Logger::ChooseDefault() {
  for (const auto& e : outputConfigurations_) {
    if (e->config->DisableBuiltInOutput()) {
      defaultEntry_ = e;
      return;
    }
  }
  defaultEntry_ = builtInOutputConfiguration_;
}

// The pointer is borrowed from the list and holds only until that configuration is removed or a
// reload resets the list.
const OutputConfiguration* Logger::FindEntry(const ILoggerOutputConfig* config) const {
  for (const auto& e : outputConfigurations_)
    if (e->config.get() == config) return e.get();
  return nullptr;
}

bool Logger::CanDisplayLog(uint32_t priority, Severity severity, LogCategories& categories) {
  ReloadIfPending();
  return CanDisplayLog(defaultEntry_.get(), priority, severity, categories);
}

bool Logger::CanDisplayLog(const OutputConfiguration* entry, uint32_t priority, Severity severity,
                           LogCategories& categories) {
  if (!entry) return true;
  // The cheap mask test comes first, so a call refused by severity never has its categories
  // derived.
  if (!Any(severity & entry->config->TypeFilter())) return false;
  if (entry->sortedCategories.empty()) return true;
  const std::vector<std::string>* callCategories = categories.Get(autogenerateCategories_);
  if (!callCategories || callCategories->empty()) return true;
  // The first match decides alone. With "A.B" at minimum priority 5 and "A" at 0, a call in
  // "A.B.C" with priority 3 is refused, since "A.B" comes first and "A" is not asked. A call that
  // matches no configured category is accepted.
  for (const auto& configured : entry->sortedCategories) {
    if (std::find(callCategories->begin(), callCategories->end(), configured.category) == callCategories->end())
      continue;
    return Any(severity & configured.logTypeFilter) && priority >= configured.minimumPriority;
  }
  return true;
}

void Logger::Log(const LogMessage& message, uint32_t priority, Severity severity, LogCategories& categories,
                 const Engine::Object* context) {
  ReloadIfPending();
  for (size_t i = 0; i < outputConfigurations_.size(); ++i) {
    const OutputConfiguration* entry = outputConfigurations_[i].get();
    if (!entry->output || !CanDisplayLog(entry, priority, severity, categories)) continue;
    // Caught per output, so a failing builder or output does not keep the entry from the next one.
    // The failure goes straight to EngineConsole, since logging it here could fail again in the
    // same way.
    try {
      if (message.IsReady()) {
        Write(*entry->output, message.ReadyText(), priority, severity, context);
      } else {
        // Must outlive the Write below, because the output gets a view into this buffer.
        LineText line;
        std::string& text = line.Text();
        message.BuildInto(text);
        Write(*entry->output, text, priority, severity, context);
      }
    } catch (const std::exception& e) {
      EngineConsole::Error(std::string("Log entry failed: ") + e.what());
    } catch (...) {
      EngineConsole::Error("Log entry failed");
    }
  }
}

}  // namespace Orvandel::FilteredLogger
