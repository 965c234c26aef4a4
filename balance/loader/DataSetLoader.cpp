#include "balance/loader/DataSetLoader.h"

#include <fmt/format.h>

#include <utility>

#include "balance/calculator/DocumentValue.h"
#include "config/PM_RemoteParameters.h"
#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/text/GeneralFormat.h"
#include "sdk/manager/PluginManager.h"

namespace Quenthal {

namespace {

using Parsed = DataSetLoader::Parsed;

Parsed ParseObject(const std::string& text) {
  Engine::JsonReadResult read = Engine::JsonReader::Parse(text);
  if (!read.ok) return {std::nullopt, text.empty() ? "the text is empty" : read.error};
  if (!read.value.IsObject()) return {std::nullopt, "its root is not an object"};
  return {std::move(read.value), {}};
}

const Engine::JsonValue* RootOf(const Parsed& parsed) { return parsed.root ? &*parsed.root : nullptr; }

}  // namespace

const char* DataSetLoader::CopyName(Copy copy) {
  switch (copy) {
    case Copy::Default: return "default";
    case Copy::BuiltIn: return "built-in";
    case Copy::Cache: return "cached";
    case Copy::Remote: return "remote";
  }
  return "?";
}

DataSetLoader::DataSetLoader(Settings settings) : settings_(std::move(settings)) {}

void DataSetLoader::Awake() { Engine::GameObject::DontDestroyOnLoad(GetGameObject()); }

void DataSetLoader::OnDestroy() {
  PM::PluginManager::PluginManagerIsReadyEvent() -=
      Engine::Delegate<void()>::Bind(this, &DataSetLoader::TryToPrepareData);
}

void DataSetLoader::DebugLine(const std::string& text) const {
  if (debugMode) Engine::Debug::Log("^" + settings_.logPrefix + ": " + text + "^");
}

float DataSetLoader::GetRevisionData(const Engine::JsonValue* json) {
  return GMCalculator::DocumentValue::Section(json, "jsonRevision").Float();
}

// ---------------------------------------------------------------- choice

void DataSetLoader::TryToPrepareData() {
  currentDataStatus = DataStatus::Preparing;
  switch (SourceCopy()) {
    case Copy::Remote:
      PrepareRemoteSource();
      return;
    case Copy::BuiltIn: {
      DebugLine("Trying to prepare local set of data.");
      Retrieved builtIn = BuiltIn();
      PrepareAndApply(builtIn, ParseCopy(builtIn));
      return;
    }
    case Copy::Default:
      DebugLine("Using default set of data.");
      currentDataStatus = DataStatus::Initialized;
      return;
    case Copy::Cache:
      // No path reads the cache alone: the loader waits, as configured.
      return;
  }
}

void DataSetLoader::PrepareRemoteSource() {
  DebugLine("Trying to prepare remote set of data.");
  const std::string cached = ReadCache();
  const bool ready = PM::PluginManager::IsPluginManagerReady();

  if (!ready) {
    Retrieved copy{cached, Copy::Cache};
    if (cached.empty()) {
      DebugLine("Plugin Manager isn't ready. Data will be set from resources JSON until PM is ready.");
      copy = BuiltIn();
    } else {
      DebugLine("Plugin Manager isn't ready. Cached data will be used until PM is ready to tell whether a newer "
                "revision exists.");
    }
    Parsed parsed = ParseCopy(copy);
    // Before the apply step, as designed: the tables fill at once and the
    // whole choice runs again at readiness.
    SubscribeToReadiness();
    PrepareAndApply(copy, std::move(parsed));
    return;
  }

  if (cached.empty()) {
    DebugLine(fmt::format("Plugin Manager is ready. Data will be taken from its key {} and set to the cache.",
                          settings_.jsonPluginManagerKey));
  } else {
    DebugLine("Plugin Manager is ready. Cached and remote revisions will be compared.");
  }
  Retrieved remote = Remote();
  // The built-in text is ours; only a text from outside is held to the limit.
  if (remote.from == Copy::Remote && remote.text.size() > maxTextBytes) {
    RefuseRemote(remote, fmt::format("is {} bytes, above the limit of {}, and is not read", remote.text.size(),
                                     maxTextBytes),
                 false, cached);
    return;
  }
  Parsed remoteParsed = ParseCopy(remote);
  if (!remoteParsed.root) {
    RefuseRemote(remote, fmt::format("does not parse to an object ({})", remoteParsed.why), false, cached);
    return;
  }

  Parsed cachedParsed = cached.empty() ? Parsed{} : ParseObject(cached);
  if (cached.empty() || Compare(cachedParsed, remoteParsed) == Copy::Remote) {
    if (PrepareAndApply(remote, std::move(remoteParsed))) {
      Engine::PlayerPrefs::SetString(settings_.jsonCacheKey, remote.text);
      return;
    }
    RefuseRemote(remote, "is refused by the apply step", true, cached);
    return;
  }
  // The cached copy wins this run. A remote text that is the cached one
  // already is judged by the cached copy's own application, not tried twice.
  if (remote.text == cached) {
    if (!PrepareAndApply({cached, Copy::Cache}, std::move(cachedParsed)))
      TellRefusal(remote, "is refused by the apply step", true, true);
    return;
  }
  // Otherwise the remote text replaces it only when it would apply, so the
  // next start has a copy that works.
  const bool remoteApplies = WouldApply(*remoteParsed.root);
  if (remoteApplies) {
    Engine::PlayerPrefs::SetString(settings_.jsonCacheKey, remote.text);
  } else {
    TellRefusal(remote, "is refused by the apply step", true, true);
  }
  if (!PrepareAndApply({cached, Copy::Cache}, std::move(cachedParsed)) && remoteApplies)
    PrepareAndApply(remote, std::move(remoteParsed));
}

std::string DataSetLoader::ReadCache() {
  std::string cached = Engine::PlayerPrefs::GetString(settings_.jsonCacheKey, "");
  if (cached.size() <= maxTextBytes) return cached;
  Engine::Debug::LogError(fmt::format("{}: the cached copy of the document is {} bytes, above the limit of {}; it is "
                                      "dropped unread.",
                                      settings_.logPrefix, cached.size(), maxTextBytes));
  Engine::PlayerPrefs::DeleteKey(settings_.jsonCacheKey);
  return {};
}

void DataSetLoader::TellRefusal(const Retrieved& remote, const std::string& why, bool appliedRefused,
                                bool cachedUsed) const {
  const char* instead = cachedUsed                   ? ", the cached copy is used instead"
                        : remote.from != Copy::BuiltIn ? ", the built-in copy is used instead"
                                                       : "";
  const std::string line = fmt::format("{}: the {} copy of the document {}; it is not cached{}.", settings_.logPrefix,
                                       CopyName(remote.from), why, instead);
  // The apply step has told why it refused: this line only tells what follows.
  if (appliedRefused) {
    Engine::Debug::LogWarning(line);
  } else {
    Engine::Debug::LogError(line);
  }
}

void DataSetLoader::RefuseRemote(const Retrieved& remote, const std::string& why, bool appliedRefused,
                                 const std::string& cached) {
  // A broken text must not replace the copy that still works.
  TellRefusal(remote, why, appliedRefused, !cached.empty());
  if (!cached.empty()) {
    PrepareAndApply({cached, Copy::Cache}, ParseObject(cached));
  } else if (remote.from != Copy::BuiltIn) {
    Retrieved builtIn = BuiltIn();
    PrepareAndApply(builtIn, ParseCopy(builtIn));
  }
}

DataSetLoader::Copy DataSetLoader::CompareCachedAndRemoteRevisions(const std::string& cached,
                                                                    const std::string& remote) {
  return Compare(ParseObject(cached), ParseObject(remote));
}

DataSetLoader::Copy DataSetLoader::Compare(const Parsed& cached, const Parsed& remote) const {
  const float cachedRevision = GetRevisionData(RootOf(cached));
  const float remoteRevision = GetRevisionData(RootOf(remote));
  DebugLine("Data revision number for Cache Source: " + Engine::FloatToText(cachedRevision));
  if (debugMode)
    Engine::Debug::Log("^" + settings_.logPrefix + ": Data revision number for Remote Source: ^" +
                       Engine::FloatToText(remoteRevision));
  // A tie, or revisions that do not compare, keep the cached copy.
  if (cachedRevision < remoteRevision) {
    DebugLine("Revision from Remote (Plugin Manager) has greater number and will be used to set data.");
    return Copy::Remote;
  }
  DebugLine("Revision from Cache has greater or equal number and will be used to set data.");
  return Copy::Cache;
}

void DataSetLoader::SubscribeToReadiness() {
  const auto handler = Engine::Delegate<void()>::Bind(this, &DataSetLoader::TryToPrepareData);
  auto& ready = PM::PluginManager::PluginManagerIsReadyEvent();
  // Every call before readiness comes here; one run at readiness is enough.
  if (!ready.Contains(handler)) ready += handler;
}

// ---------------------------------------------------------------- copies

std::string DataSetLoader::RetrieveRemoteData() { return Remote().text; }

std::string DataSetLoader::RetrieveBuiltInData() { return BuiltIn().text; }

DataSetLoader::Retrieved DataSetLoader::Remote() {
  if (PM::PluginManager::IsPluginManagerReady()) {
    std::string text = PMBindings::PM_RemoteParameters::GET_PARAMETER_STRING(settings_.jsonPluginManagerKey);
    if (!text.empty()) {
      DebugLine("Remote data is retrieved and ready to return.");
      return {std::move(text), Copy::Remote};
    }
  }
  Retrieved builtIn = BuiltIn();
  DebugLine("Remote data is currently inaccessible. Retrieved local set of data.");
  return builtIn;
}

DataSetLoader::Retrieved DataSetLoader::BuiltIn() {
  currentDataStatus = DataStatus::Retrieving;
  std::optional<std::string> text = Engine::Resources::LoadText(settings_.jsonPath);
  if (!text) {
    Engine::Debug::LogError(
        fmt::format("{}: the built-in document \"{}\" is missing.", settings_.logPrefix, settings_.jsonPath));
    return {std::string(), Copy::BuiltIn};
  }
  DebugLine("Local data is retrieved and ready to return.");
  return {std::move(*text), Copy::BuiltIn};
}

// ---------------------------------------------------------------- preparing

DataSetLoader::Parsed DataSetLoader::ParseCopy(const Retrieved& copy) {
  if (copy.from != Copy::BuiltIn) return ParseObject(copy.text);
  // A start that waits for the plug-in manager applies the built-in text
  // again at readiness, and a reload again: from its second read on it is
  // parsed once and copied after. Kept lazily, since a start with the
  // manager ready reads it only once and a copy would cost that start.
  if (builtInParse_ && builtInParse_->text == copy.text) {
    if (!builtInParse_->parsed) builtInParse_->parsed = ParseObject(copy.text);
    return *builtInParse_->parsed;
  }
  builtInParse_ = ParsedText{copy.text, std::nullopt};
  return ParseObject(copy.text);
}

void DataSetLoader::PrepareJSON(const std::string& json) { Prepare(json, ParseObject(json), "given"); }

bool DataSetLoader::Prepare(const std::string& text, Parsed parsed, const char* copyName) {
  if (debugMode)
    Engine::Debug::Log("^" + settings_.logPrefix + ": Preparing to parse JSON from retrieved string - ^" + text);
  if (!parsed.root) {
    // Nothing of it can be applied: the document and revision the tables
    // hold stay.
    Engine::Debug::LogError(fmt::format("{}: the {} copy of the document does not parse to an object ({}); nothing "
                                        "of it is applied.",
                                        settings_.logPrefix, copyName, parsed.why));
    return false;
  }
  jsonRevisionNumber = GetRevisionData(&*parsed.root);
  Document() = std::move(parsed.root);
  if (debugMode)
    Engine::Debug::Log("^" + settings_.logPrefix + ": Current data revision number - ^" +
                       Engine::FloatToText(jsonRevisionNumber));
  return true;
}

bool DataSetLoader::PrepareAndApply(const Retrieved& copy, Parsed parsed) {
  std::optional<Engine::JsonValue> before = std::move(Document());
  const float revisionBefore = jsonRevisionNumber;
  if (Prepare(copy.text, std::move(parsed), CopyName(copy.from)) && SetData()) {
    appliedCopy_ = copy.from;
    return true;
  }
  // Not a document, or refused whole: the tables still hold the one before.
  Document() = std::move(before);
  jsonRevisionNumber = revisionBefore;
  return false;
}

}  // namespace Quenthal
