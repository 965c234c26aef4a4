#pragma once
// The configuration editor's companion: downloads parameter documents (read
// as XML) and other documents (as text), one at a time for both kinds, and
// keeps local copies under the data folder's "PMLocalConfigs". Only https
// addresses are fetched. A local copy's name keeps only letters, digits,
// ".", "-" and "_", so a name taken from an address cannot leave the folder.
// Every download taken ends in exactly one event of its kind. Main thread.
//
// A local copy is the document's root element as XML text, without a
// declaration: one child per parameter in key order, named after the key,
// with the attribute type="Standard" and the value as its text:
//   <config version="3"><PM_A type="Standard">1</PM_A></config>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace Engine {
class XmlDocument;
}

namespace PM {

class ConfigDownloader final : public ::Engine::Behaviour {
 public:
  static constexpr const char* Version = "1.4.0";
  static constexpr const char* DefaultFileName = "config.xml";
  // A copy being saved is written under its name and this, then moved.
  static constexpr const char* WritingSuffix = ".saving";

  void Awake() override;

  void DownloadConfig(const std::string& url);
  void DownloadFile(const std::string& url);
  // The document of the saved copy; null (logged) when missing or unreadable.
  std::shared_ptr<::Engine::XmlDocument> LoadConfigFromFile(const std::string& fileName);
  // Writes the text as the copy of that name, the folder made when needed;
  // false (logged) when it cannot.
  bool SaveConfigToFile(const std::string& fileName, const std::string& xmlText);
  std::string GetLocalConfigFullPath(const std::string& fileName) const;
  // The name as stored: only the allowed characters; "config.xml" when
  // nothing, "." or ".." is left.
  static std::string SafeFileName(std::string_view name);

  const std::string& LocalConfigSaveDir() const { return localConfigSaveDir; }
  bool Downloading() const { return downloading; }
  const std::string& DownloadingUrl() const { return downloadingUrl; }

  // (url, document) and (url, message); (url, text) and (url, message).
  ::Engine::Event<const std::string&, const std::shared_ptr<::Engine::XmlDocument>&> ConfigDownloadedEvent;
  ::Engine::Event<const std::string&, const std::string&> ConfigDownloadFailedEvent;
  ::Engine::Event<const std::string&, const std::string&> FileDownloadedEvent;
  ::Engine::Event<const std::string&, const std::string&> FileDownloadFailedEvent;

 private:
  enum class Kind { Config, File };
  // False when busy (logged) or refused (the failure raised).
  bool Take(Kind kind, const std::string& url);
  ::Engine::Routine Download(Kind kind, std::string url);
  void Report(Kind kind, const std::string& url, const std::string& body, const std::string* error);
  void Fail(Kind kind, const std::string& url, const std::string& message);

  bool downloading = false;
  std::string downloadingUrl;
  std::string localConfigSaveDir;
};

}  // namespace PM
