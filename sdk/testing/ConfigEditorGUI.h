#pragma once
// The tester overlay's editor of the plug-in manager's remote parameter
// document. The tester loads a document from the built-in address, the
// production one, its test twin (the production address and the test
// suffix) or a typed one, edits its keys and values, applies them to the
// running plug-in manager, saves and loads a local copy, opens the campaign
// and cross-promotion documents its parameters name, and picks an address
// for the next launch (once, or until reset). Documents come over https
// only; a "//cdn." host is always replaced by its origin. Keys must not be
// empty, start with a digit or be no element name before they are applied
// or saved. The last document is shared by every editor of the run.
// Removals and next-launch choices wait for the player's answer to a
// native popup. Main thread.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/RunWide.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ImmediateGui.h"
#include "sdk/testing/ButtonArranger.h"
#include "sdk/testing/ConfigDownloader.h"
#include "sdk/testing/XmlDownloader.h"

namespace Engine {
class XmlDocument;
class XmlElement;
}  // namespace Engine

namespace PM {

enum class ConfigType { Original = 0, Production = 1, Test = 2, Custom = 3 };

class ConfigEditorGUI final : public ::Engine::ImmediateGuiBehaviour {
 public:
  static constexpr const char* Version = "2.7.0";
  static constexpr const char* LoadedCampaignKey = "PMLoadedCampaign";
  static constexpr const char* CustomFieldName = "custConfName";
  static constexpr const char* CustomFieldPrompt = "Custom config url";
  // Sorted by key; the plain form is what the plug-in manager takes.
  using ConfigDictionary = std::map<std::string, std::string, std::less<>>;
  using Dictionary = std::map<std::string, std::string>;
  using CampaignDownloadedDelegate = ::Engine::Delegate<void(const std::string&, const std::string&, const Dictionary&)>;

  void Awake() override;
  void Enable() { SetEnabled(true); }
  void Disable() { SetEnabled(false); }

  void ShowConfigEditorGUI(const std::string& testConfigSuffix, float guiBeginHeightRatio);
  void HideConfigEditorGUI();
  void RecalculateScreenSizeNow() { initialized = false; }

  void SwitchConfig(ConfigType type);
  void DownloadConfig(const std::string& url);
  void ShowCampaign(const std::string& name, const std::string& url);
  void ShowCrossPromoConfig(const std::string& url);
  void AddToConfig(const std::string& key, const std::string& value);
  void EditEntry(const std::string& key, const std::string& value);
  void RemoveConfirm(const std::string& key);
  bool ApplyChanges();
  void SaveConfigToFile();
  void LoadConfigFromFile();
  bool ValidateKeys() const;
  void LoadUrlOnNextLaunchPopup();
  void SaveConfigUrlToLoadOnNextLaunch(const std::string& url);
  void ResetConfigUrlToLoad();
  void PopupButtonClicked(const std::string& button);

  void ApplyConfig();
  void ApplyConfig(const ConfigDictionary& dictionary);
  void ApplyConfig(const Dictionary& dictionary);
  // The children of the shared document's root, the first of a repeated
  // key kept.
  static Dictionary GetConfigDictionary();
  // The root element's XML text; empty without a document.
  static std::string GetConfigXML();

  static std::string StripCdnFromUrl(const std::string& url);
  // The stored name of the address's last part (ConfigDownloader::SafeFileName).
  static std::string GetFileName(const std::string& url);
  bool IsTestConfig(const std::string& url) const;
  static int GetWidth(float fraction);
  static int GetHeight(float fraction);

  // (campaign name, url, dictionary) and (url, text).
  ::Engine::Event<const std::string&, const std::string&, const Dictionary&> CampaignDownloadedEvent;
  ::Engine::Event<const std::string&, const std::string&> CrossPromoConfigDownloadedEvent;

  void DrawImmediateGui() override;

  // The last answer to the next-launch popup was "ALWAYS".
  bool AlwaysLoadSavedConfigUrl = false;

  const std::string& CurrentConfigUrl() const { return currentConfigUrl; }
  const std::string& OriginalConfigUrl() const { return originalConfigUrl; }
  const std::string& ConfigUrlProduction() const { return configUrlProduction; }
  const std::string& CurrentCampaignUrl() const { return currentCampaignUrl; }
  const std::string& FileName() const { return fileName; }
  const std::string& CustomConfigUrlText() const { return customConfigUrlText; }
  void SetCustomConfigUrlText(std::string text) { customConfigUrlText = std::move(text); }
  const std::string& DeviceLocalizationString() const { return deviceLocalizationString; }
  const ConfigDictionary& ConfigDict() const { return configDict; }
  bool HaveConfig() const { return !configDict.empty(); }
  bool IsHidden() const { return hidden; }
  bool WaitingForChoice() const { return waitingForChoice; }
  const std::string& EditedKey() const { return editedKey; }
  const std::string& EditedValue() const { return editedValue; }
  ConfigDownloader* Downloader() const { return configDownloader.Get(); }
  XmlDownloader* CampaignDownloader() const { return xmlDownloader.Get(); }
  // The shared document's root; null before a document came.
  static ::Engine::XmlElement* Root();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ConfigDownloaded(const std::string& url, const std::shared_ptr<::Engine::XmlDocument>& document);
  void ConfigDownloadFailed(const std::string& url, const std::string& message);
  void CrossPromoConfigDownloaded(const std::string& url, const std::string& text);
  void CrossPromoConfigDownloadFailed(const std::string& url, const std::string& message);
  void OnCampaignDownloaded(const std::string& url, const Dictionary& dictionary);
  void CampaignDownloadFailed(const std::string& url, const std::string& message);
  // The root's children rebuilt from the working entries; false (logged)
  // when a key can be no element name.
  bool WriteEntriesToRoot();
  // The working entries from the shared document's root, a later repeat
  // winning.
  void FillFromRoot();
  void ReadAddresses();
  void PrepareStyles();
  void DrawHeader();
  void DrawList();
  void DrawEditArea();
  void DrawButtonGrid();
  // The campaign document's address: an absolute https one as it is, any
  // other name under the local "ftp_url".
  static std::string CampaignAddress(const std::string& url);

  std::string originalConfigUrl;
  std::string currentConfigUrl;
  std::string configUrlProduction;
  std::string testConfigSuffix = "_TEST";
  std::string customConfigUrlText = CustomFieldPrompt;
  std::string currentCampaignUrl;
  std::string fileName;
  std::string deviceLocalizationString = "Country ";
  std::string campaignName;

  ConfigDictionary configDict;
  std::string editedKey = "new_key";
  std::string editedValue = "new_value";
  // The key a removal popup asks about; none while none asks.
  std::optional<std::string> keyToRemove;
  std::vector<std::string> keysToRemove;
  bool waitingForChoice = false;
  bool hidden = true;
  bool initialized = false;

  float guiBeginHeightRatio = 0.15f;
  float guiBeginHeight = 0, smallButtonHeight = 0, fieldHeight = 0, headerHeight = 0, listHeight = 0;
  float verticalScrollbarThumbHeight = 0, labelWidth = 0, customButtonWidth = 0, listWidth = 0, scrollbarWidth = 0;
  ::Engine::Vector2 scrollPosition;
  ::Engine::GUIStyle buttonStyle, labelStyle, backgroundStyle;
  ButtonArranger buttonArranger;

  // On the same object, made with the editor.
  ::Engine::Handle<ConfigDownloader> configDownloader;
  ::Engine::Handle<XmlDownloader> xmlDownloader;

  static inline std::shared_ptr<::Engine::XmlDocument> doc;

 public:
  static inline ::Engine::RunWide runWide_{doc};
};

}  // namespace PM
