/*
 * Turns the providers document into a queue of tags and hands them one at a time to the platform
 * engine for their start. Initialize fills the queue and the record table together, Update takes
 * from the front, and Item may move a waiting tag forward. Started providers enter through
 * Register and are found by tag only while their object lives.
 */
#include "sdk/providers/PMProvidersManager.h"

#include <algorithm>

#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "sdk/manager/PlatformPluginManager.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/utilities/PMUtils.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {

void PMProvidersManager::RegisterProviderClass(const std::string& className, Factory factory) {
  // Registering a name again replaces its factory.
  classes_[className] = std::move(factory);
}

bool PMProvidersManager::KnowsProviderClass(const std::string& className) { return classes_.contains(className); }

IProvider* PMProvidersManager::CreateProvider(const std::string& className, ::Engine::GameObject& object) {
  const auto found = classes_.find(className);
  return found == classes_.end() ? nullptr : found->second(object);
}

std::vector<PMProvider> PMProvidersManager::ParseProvidersData(std::string_view text) {
  std::vector<PMProvider> records;
  const auto read = ::Engine::JsonReader::Parse(text);
  const ::Engine::JsonValue* list = read && read.value.IsObject() ? read.value.Find("providers") : nullptr;
  if (!list || !list->IsArray()) return records;
  for (const auto& item : list->Items()) {
    const auto* tag = item.Find("tag");
    const auto* className = item.Find("className");
    // A record needs a non-empty tag and a class name; the keys may be absent, leaving the list
    // empty.
    if (!tag || !tag->IsString() || !className || !className->IsString() || tag->AsString().empty()) continue;
    PMProvider record{tag->AsString(), className->AsString(), {}};
    if (const auto* keys = item.Find("keys"); keys && keys->IsArray())
      for (const auto& key : keys->Items())
        if (key.IsString()) record.keys.push_back(key.AsString());
    records.push_back(std::move(record));
  }
  return records;
}

void PMProvidersManager::Initialize() {
  if (CreateCounters) CreateCounters(GetTransform());
  const std::string path = PMUtils::GetProvidersDataFilePath(DesktopPlatform) + ".json";
  const auto text = ::Engine::Resources::LoadText(path);
  if (!text) {
    QZLogger::Warning("PMProvidersManager: no providers data at " + path, this);
    return;
  }
  for (auto& record : ParseProvidersData(*text)) {
    // The first record of a tag wins. This also keeps a tag from being queued twice.
    if (providersData_.contains(record.tag)) continue;
    // The tag is copied to the queue before the record is moved away.
    queue_.push_back(record.tag);
    providersData_.emplace(record.tag, std::move(record));
  }
}

IProvider* PMProvidersManager::Item(const std::string& tag) {
  if (const Live* live = Find(tag)) return live->provider;
  // Asked for before its turn: it starts next.
  const auto queued = std::find(queue_.begin(), queue_.end(), tag);
  // With A, B, C waiting, asking for C gives C, A, B. The caller still gets null now and has to
  // ask again after the start.
  if (queued != queue_.end() && queued != queue_.begin()) {
    queue_.erase(queued);
    queue_.push_front(tag);
  }
  return nullptr;
}

bool PMProvidersManager::IsRegistered(const std::string& tag) const { return Find(tag) != nullptr; }

void PMProvidersManager::Register(const std::string& tag, IProvider* provider, ::Engine::GameObject* object) {
  if (!provider) return;
  // A later registration under the same tag takes the place of the earlier one.
  providers_[tag] = Live{object, provider};
}

std::vector<std::pair<std::string, IProvider*>> PMProvidersManager::LiveProviders() const {
  std::vector<std::pair<std::string, IProvider*>> live;
  for (const auto& [tag, entry] : providers_)
    if (entry.object.Get()) live.emplace_back(tag, entry.provider);
  return live;
}

const PMProvidersManager::Live* PMProvidersManager::Find(const std::string& tag) const {
  const auto found = providers_.find(tag);
  // An entry whose object is gone stays in the map but counts as absent.
  return found != providers_.end() && found->second.object.Get() ? &found->second : nullptr;
}

void PMProvidersManager::Update() {
  if (queue_.empty() || PluginManager::GetGameState() == PMGameState::gameplay) return;
  if (FrameRateAllowsNextStart && !FrameRateAllowsNextStart()) return;
  auto* engine = PlatformPluginManager::Instance();
  if (!engine) return;
  const std::string tag = queue_.front();
  // Taken off before the start, so a tag gets one attempt and the queue is already consistent if
  // the start calls Item. The tag is a copy because popping destroys the original; its record
  // exists, since Initialize adds both.
  queue_.pop_front();
  engine->InitProvider(tag, providersData_.at(tag));
}

}  // namespace PM
