#pragma once
// Makes the module core's configuration and keeps it patched. The
// configuration starts as the built-in document; remote patches are merged
// into the live configuration and, when permanent, stored with their
// counter-patch (the values the patched keys had before), so the next start
// begins patched and the next patch can undo the previous one. A stored patch
// belongs to the built-in document it was made against: a program whose
// document has another digest drops it.
//
// Documents and patches are read strictly (a text cut inside its top-level
// value is refused), and a patch is merged into copies first: one that does
// not fit the configuration is refused before anything is stored or
// changed, and a stored one that does not fit is dropped at start.

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/config/Config.h"

namespace Orvandel::Config {

class ConfigTools {
 public:
  static constexpr const char* RelativeConfigPath = "Core/config.json";
  static constexpr const char* LastPatchFilename = "lastPatch.json";
  static constexpr const char* LastCounterPatchFilename = "lastCounterPatch.json";
  static constexpr const char* LastPatchIdKey = "Core_LastPatchId";
  static constexpr const char* PatchedConfigHashKey = "Core_PatchedConfigHash";

  // The cached configuration, loaded from the built-in document (and the
  // stored patch) the first time or when forced. A document that does not
  // read throws, logged at its first load only, until forced or reset.
  static std::shared_ptr<Config> LoadConfig(bool forceReload = false);
  static void ResetConfigCache();
  static std::shared_ptr<Config> LoadConfigFromFile();
  static std::optional<std::string> LoadConfigText();
  // A configuration from the text and the stored patch; no text (nothing, or
  // a null pointer) gives an empty configuration. Every text form has its own
  // overload so that a literal never turns into LoadConfig(bool).
  static std::shared_ptr<Config> LoadConfig(const std::optional<std::string>& configText);
  static std::shared_ptr<Config> LoadConfig(const std::string& configText) {
    return LoadConfig(std::optional<std::string>(configText));
  }
  static std::shared_ptr<Config> LoadConfig(std::string_view configText) {
    return LoadConfig(std::optional<std::string>(std::in_place, configText));
  }
  static std::shared_ptr<Config> LoadConfig(const char* configText) {
    return configText ? LoadConfig(std::string_view(configText)) : LoadConfig(std::optional<std::string>());
  }

  static void ApplyPatch(std::string_view patchText, bool permanent);
  static std::shared_ptr<::Orvandel::PropertyTree> ThreeWayMerge(const ::Orvandel::PropertyTree& source,
                                                                 const ::Orvandel::PropertyTree* firstCheck,
                                                                 const ::Orvandel::PropertyTree* secondCheck);

  static std::string GetConfigHash();
  static bool ValidateHash(std::string_view configText);
  static std::string GetChecksum(std::string_view data);
  // Whether the built-in document last read has the build's digest.
  static bool IsConfigFileUnchanged();
  static bool IsHashValid() { return IsConfigFileUnchanged(); }

  // Where the stored patch files live: the persistent data folder.
  static std::filesystem::path ConfigTargetDirectory();
  // Stands in for the build digest (tests of program updates); nothing
  // restores the generated one.
  static void OverrideConfigHash(std::optional<std::string> digest);

 private:
  static inline std::shared_ptr<Config> lastLoadedConfig_;
  // Why the built-in document last failed to load; none once one loads.
  static inline std::exception_ptr lastLoadFault_;
  static inline bool isConfigFileUnchanged_ = false;
  // The digest of a kept document is worked out when first asked for (it
  // costs a pass over the whole text): until then the answer waits here,
  // judged against the build digest that was in force at the read.
  static inline std::optional<std::string> pendingExpectedDigest_;
  static void SettlePendingDigest();
  static inline std::optional<std::string> hashOverride_;
  // The built-in document as last read, with what identified its file and
  // its digest: the logger and every core after a reset ask for it again,
  // and the file is read again only when it changed.
  struct DocumentText {
    std::string file;
    unsigned long long device = 0, inode = 0;
    long long size = -1, modifiedSeconds = 0, modifiedNanoseconds = 0;
    std::string text;
    std::optional<std::string> digest;  // none until asked for
  };
  static inline std::optional<DocumentText> lastDocumentText_;
};

}  // namespace Orvandel::Config
