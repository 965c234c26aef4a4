#include "core/config/ConfigTools.h"

#include <ctime>
#include <fstream>
#include <functional>
#include <sstream>

#include <sys/stat.h>

#include "core/config/ConfigHash.h"
#include "core/json/InvalidJsonFormatException.h"
#include "core/json/Json.h"
#include "core/json/JsonProperty.h"
#include "core/logging/Log.h"
#include "core/utility/Exceptions.h"
#include "engine/core/Application.h"
#include "engine/crypto/Digest.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/resources/Resources.h"

namespace Orvandel::Config {

namespace fs = std::filesystem;
using ::Orvandel::PropertyTree;
using ::Orvandel::Serialization::Json::InvalidJsonFormatException;
using ::Orvandel::Serialization::Json::Json;
using ::Orvandel::Serialization::Json::JsonObjectType;
using ::Orvandel::Serialization::Json::JsonProperty;

namespace {
fs::path PatchFile() { return ConfigTools::ConfigTargetDirectory() / ConfigTools::LastPatchFilename; }
fs::path CounterPatchFile() { return ConfigTools::ConfigTargetDirectory() / ConfigTools::LastCounterPatchFilename; }

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

// Written beside the target and renamed over it, so a crash never leaves a
// half-written patch.
void WriteFile(const fs::path& path, std::string_view text) {
  fs::create_directories(path.parent_path());
  fs::path temp = path;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw std::ios_base::failure("cannot open " + temp.string());
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) throw std::ios_base::failure("cannot write " + temp.string());
  }
  fs::rename(temp, path);
}

void DropStoredPatch() {
  ::Engine::PlayerPrefs::SetString(ConfigTools::PatchedConfigHashKey, "");
  ::Engine::PlayerPrefs::SetString(ConfigTools::LastPatchIdKey, "");
  std::error_code ec;
  fs::remove(PatchFile(), ec);
  fs::remove(CounterPatchFile(), ec);
}

std::shared_ptr<JsonProperty> NullProperty() { return std::make_shared<JsonProperty>("null", JsonObjectType::Null); }

// A copy that shares no node with the original: a trial merge must leave
// the real trees alone.
std::shared_ptr<PropertyTree> Copy(const PropertyTree& tree) {
  return Json::GetPropertyTreeFromJson(Json::GetJsonFromPropertyTree(tree));
}

// Why merging the patch that `makePatch` builds into the configuration would
// fail, or nothing. The merge is tried on copies: the trees first, then each
// patched section against a fresh object of the type its service holds, so
// a patch that does not fit is refused before anything is stored or changed.
std::optional<std::string> Misfit(const Config& config, const std::function<std::shared_ptr<PropertyTree>()>& makePatch) {
  ::Orvandel::Exceptions::RaisingScope raising;
  try {
    std::shared_ptr<PropertyTree> patch = makePatch();
    Copy(config)->Update(*Copy(*patch));
    for (const auto& [key, section] : patch->PropertyTrees()) {
      const TypeInfo* type = config.LiveSectionType(key);
      if (!type || !section) continue;
      if (std::shared_ptr<void> scratch = type->CreateInstance()) Config::UpdateContents(*type, scratch.get(), *section);
    }
  } catch (const std::exception& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

void StorePatch(std::string_view patchText, const PropertyTree& counterPatch, const std::string& id) {
  WriteFile(CounterPatchFile(), Json::GetJsonFromPropertyTree(counterPatch));
  WriteFile(PatchFile(), patchText);
  ::Engine::PlayerPrefs::SetString(ConfigTools::LastPatchIdKey, id);
  ::Engine::PlayerPrefs::SetString(ConfigTools::PatchedConfigHashKey, ConfigTools::GetConfigHash());
}
// The build's own document, whose digest is known, is recognised by its
// bytes, far cheaper than hashing them; any other text is hashed.
std::string DocumentDigest(std::string_view text) {
  using ::Orvandel::Data::Config::ConfigHash;
  return text == ConfigHash::Document() ? std::string(ConfigHash::HashValue) : ConfigTools::GetChecksum(text);
}

void RefuseMisfit(const std::string& problem) {
  Log::Error([&] { return "Unable to apply patch. It does not fit the configuration: " + problem; });
}
}  // namespace

fs::path ConfigTools::ConfigTargetDirectory() { return ::Engine::Application::PersistentDataPath(); }

void ConfigTools::OverrideConfigHash(std::optional<std::string> digest) { hashOverride_ = std::move(digest); }

std::string ConfigTools::GetConfigHash() {
  if (hashOverride_) return *hashOverride_;
  return ::Orvandel::Data::Config::ConfigHash::HashValue;
}

std::string ConfigTools::GetChecksum(std::string_view data) { return ::Engine::Digest::MD5Hex(data); }

bool ConfigTools::ValidateHash(std::string_view configText) { return GetChecksum(configText) == GetConfigHash(); }

std::shared_ptr<Config> ConfigTools::LoadConfig(bool forceReload) {
  // The logger and the core both ask at start: a corrupted document is told
  // once, and the second asker gets the same fault without a second line.
  if (lastLoadFault_ && !forceReload) std::rethrow_exception(lastLoadFault_);
  if (!lastLoadedConfig_ || forceReload) {
    try {
      lastLoadedConfig_ = LoadConfig(LoadConfigText());
      lastLoadFault_ = nullptr;
    } catch (const InvalidJsonFormatException&) {
      lastLoadFault_ = std::current_exception();
      throw;
    }
  }
  return lastLoadedConfig_;
}

void ConfigTools::ResetConfigCache() {
  lastLoadedConfig_.reset();
  lastLoadFault_ = nullptr;
}

std::shared_ptr<Config> ConfigTools::LoadConfigFromFile() { return LoadConfig(LoadConfigText()); }

std::optional<std::string> ConfigTools::LoadConfigText() {
  std::string path = RelativeConfigPath;
  path.resize(path.size() - std::string_view(".json").size());
  DocumentText seen;
  struct stat status {};
  if (auto file = ::Engine::Resources::Locate(path); file && ::stat(file->c_str(), &status) == 0) {
    seen.file = file->string();
    seen.device = status.st_dev;
    seen.inode = status.st_ino;
    seen.size = status.st_size;
    seen.modifiedSeconds = status.st_mtim.tv_sec;
    seen.modifiedNanoseconds = status.st_mtim.tv_nsec;
  }
  const auto& last = lastDocumentText_;
  if (last && seen.size >= 0 && last->file == seen.file && last->device == seen.device && last->inode == seen.inode &&
      last->size == seen.size && last->modifiedSeconds == seen.modifiedSeconds &&
      last->modifiedNanoseconds == seen.modifiedNanoseconds) {
    pendingExpectedDigest_ = GetConfigHash();
    if (last->digest) SettlePendingDigest();
    return last->text;
  }
  // The kept document is about to go: an answer still owed about it is
  // worked out first.
  SettlePendingDigest();
  lastDocumentText_.reset();
  auto text = ::Engine::Resources::LoadText(path);
  if (!text || text->empty()) {
    Log::Warning("Local config not found");
    return std::nullopt;
  }
  // Only a file identified before the read is known again later, and only
  // one not written in the last seconds: a file time is coarse, so a file
  // rewritten right after this read could still show the same time and size.
  const bool settled = seen.modifiedSeconds + 2 <= static_cast<long long>(std::time(nullptr));
  if (seen.size >= 0 && static_cast<long long>(text->size()) == seen.size && settled) {
    seen.text = *text;
    lastDocumentText_ = std::move(seen);
    pendingExpectedDigest_ = GetConfigHash();
  } else {
    isConfigFileUnchanged_ = DocumentDigest(*text) == GetConfigHash();
  }
  return text;
}

bool ConfigTools::IsConfigFileUnchanged() {
  SettlePendingDigest();
  return isConfigFileUnchanged_;
}

void ConfigTools::SettlePendingDigest() {
  if (!pendingExpectedDigest_) return;
  if (lastDocumentText_) {
    if (!lastDocumentText_->digest) lastDocumentText_->digest = DocumentDigest(lastDocumentText_->text);
    isConfigFileUnchanged_ = *lastDocumentText_->digest == *pendingExpectedDigest_;
  }
  pendingExpectedDigest_.reset();
}

std::shared_ptr<Config> ConfigTools::LoadConfig(const std::optional<std::string>& configText) {
  if (!configText) return std::make_shared<Config>();
  std::shared_ptr<Config> config;
  try {
    // A cut document would pass for one without its last sections.
    config = std::make_shared<Config>(*Json::GetPropertyTreeFromCompleteJson(*configText));
  } catch (const InvalidJsonFormatException&) {
    Log::Error("Corrupted config file. Check config.json.");
    throw;
  }
  std::error_code ec;
  if (!fs::exists(PatchFile(), ec)) return config;
  if (GetConfigHash() != ::Engine::PlayerPrefs::GetString(PatchedConfigHashKey, "")) {
    // The built-in document changed since the patch was stored.
    DropStoredPatch();
    return config;
  }
  auto patchText = ReadFile(PatchFile());
  if (!patchText) {
    Log::Warning("The stored configuration patch could not be read; it was dropped and the built-in configuration is used");
    DropStoredPatch();
    return config;
  }
  if (patchText->empty()) return config;
  std::shared_ptr<PropertyTree> patch;
  try {
    patch = Json::GetPropertyTreeFromCompleteJson(*patchText);
  } catch (const std::exception& e) {
    Log::Error([&] {
      return std::string("The stored configuration patch is not valid JSON (") + e.what() +
             "); it was dropped and the built-in configuration is used";
    });
    DropStoredPatch();
    return config;
  }
  if (auto problem = Misfit(*config, [&] { return Json::GetPropertyTreeFromCompleteJson(*patchText); })) {
    Log::Error([&] {
      return "The stored configuration patch does not fit the configuration (" + *problem +
             "); it was dropped and the built-in configuration is used";
    });
    DropStoredPatch();
    return config;
  }
  config->Update(*patch);
  return config;
}

std::shared_ptr<PropertyTree> ConfigTools::ThreeWayMerge(const PropertyTree& source, const PropertyTree* firstCheck,
                                                         const PropertyTree* secondCheck) {
  auto result = std::make_shared<PropertyTree>();
  auto nested = [](const PropertyTree* tree, const std::string& key) -> const PropertyTree* {
    if (!tree) return nullptr;
    const auto* found = tree->PropertyTrees().Find(key);
    return found ? found->get() : nullptr;
  };
  auto property = [](const PropertyTree* tree, const std::string& key) -> PropertyTree::PropertyPtr {
    if (!tree) return nullptr;
    const auto* found = tree->Properties().Find(key);
    return found ? *found : nullptr;
  };
  for (const auto& [key, sub] : source.PropertyTrees()) {
    const PropertyTree* first = nested(firstCheck, key);
    const PropertyTree* second = nested(secondCheck, key);
    if (!first && !second) {
      result->AddProperty(key, NullProperty());
    } else {
      result->AddPropertyTree(key, ThreeWayMerge(*sub, first, second));
    }
  }
  for (const auto& entry : source.Properties()) {
    const std::string& key = entry.first;
    if (auto p = property(firstCheck, key)) {
      result->AddProperty(key, p);
    } else if (auto q = property(secondCheck, key)) {
      result->AddProperty(key, q);
    } else {
      result->AddProperty(key, NullProperty());
    }
  }
  return result;
}

void ConfigTools::ApplyPatch(std::string_view patchText, bool permanent) {
  const std::string id = GetChecksum(patchText);
  std::error_code ec;
  const std::string lastId = ::Engine::PlayerPrefs::GetString(LastPatchIdKey, "");
  if (!lastId.empty() && lastId == id && fs::exists(PatchFile(), ec)) {
    Log::Info("New patch is identical to currently applied one");
    return;
  }
  std::shared_ptr<Config> config = LoadConfig();
  try {
    std::shared_ptr<PropertyTree> patch = Json::GetPropertyTreeFromCompleteJson(patchText);
    const bool storedForThisBuild =
        fs::exists(PatchFile(), ec) && ::Engine::PlayerPrefs::GetString(PatchedConfigHashKey, "") == GetConfigHash();
    if (storedForThisBuild) {
      auto counterText = ReadFile(CounterPatchFile());
      if (!counterText || counterText->empty()) {
        Log::Error("Can't load last patch's counter-patch. To prevent data corruption, merge won't happen!");
        return;
      }
      std::shared_ptr<PropertyTree> oldCounter = Json::GetPropertyTreeFromCompleteJson(*counterText);
      auto combined = [&] {
        auto tree = Copy(*oldCounter);
        tree->Update(*Copy(*patch));
        return tree;
      };
      if (auto problem = Misfit(*config, combined)) {
        RefuseMisfit(*problem);
        return;
      }
      if (permanent) {
        try {
          StorePatch(patchText, *ThreeWayMerge(*patch, oldCounter.get(), config.get()), id);
        } catch (const std::exception&) {
          Log::Error("Could not save patch on the disk because of I/O Exception");
        }
      }
      // Keys of the old patch that the new one leaves alone go back to their
      // earlier values.
      oldCounter->Update(*patch);
      config->Update(*oldCounter);
    } else {
      if (auto problem = Misfit(*config, [&] { return Copy(*patch); })) {
        RefuseMisfit(*problem);
        return;
      }
      if (permanent) {
        try {
          StorePatch(patchText, *ThreeWayMerge(*patch, config.get(), config.get()), id);
        } catch (const std::exception&) {
          Log::Error("Could not save patch on the disk because of I/O Exception");
        }
      }
      config->Update(*patch);
    }
  } catch (const InvalidJsonFormatException& e) {
    Log::Error([&] { return std::string("Unable to apply patch. Invalid json format. Details in exception:\n") + e.what(); });
  }
}

}  // namespace Orvandel::Config
