/*
 * Draws an on-screen editor for the game's parameters and applies the edited set to the running
 * game. A configuration arrives by download or from a local copy as an XML document in doc, is
 * spread into configDict for the list, and goes back into the document's root when applied or
 * saved. Drawing calls the actions directly, while downloads and popup answers return through
 * events bound in Awake and OnEnable. Edits stay in configDict until ApplyChanges or
 * SaveConfigToFile writes them to the root. ShowConfigEditorGUI must come first, since it reads
 * the addresses and has the styles rebuilt.
 */
#include "sdk/testing/ConfigEditorGUI.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <utility>

#include "core/logging/Log.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/math/Color.h"
#include "engine/ui/Screen.h"
#include "engine/xml/XmlDocument.h"
#include "sdk/config/PlistLocalConfig.h"
#include "sdk/config/RemoteConfig.h"
#include "sdk/config/SecureAddress.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/utilities/PMLocalizationManager.h"
#include "sdk/utilities/PMUtils.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {

using ::Engine::GUI;
using ::Engine::Rect;

namespace {

using PopupHandler = ::Engine::Delegate<void(const std::string&)>;

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

}  // namespace

// ---------------------------------------------------------------- [SECTION] life

void ConfigEditorGUI::Awake() {
  ::Engine::GameObject* object = GetGameObject();
  // Both downloaders live on this object as components and are held by handles, so later uses ask
  // Get and do nothing when it gives null.
  configDownloader = object->AddComponent<ConfigDownloader>();
  xmlDownloader = object->AddComponent<XmlDownloader>();
  configDownloader->FileDownloadedEvent +=
      ::Engine::Delegate<void(const std::string&, const std::string&)>::Bind(this,
                                                                           &ConfigEditorGUI::CrossPromoConfigDownloaded);
  configDownloader->FileDownloadFailedEvent += ::Engine::Delegate<void(const std::string&, const std::string&)>::Bind(
      this, &ConfigEditorGUI::CrossPromoConfigDownloadFailed);
  configDownloader->ConfigDownloadedEvent +=
      ::Engine::Delegate<void(const std::string&, const std::shared_ptr<::Engine::XmlDocument>&)>::Bind(
          this, &ConfigEditorGUI::ConfigDownloaded);
  configDownloader->ConfigDownloadFailedEvent +=
      ::Engine::Delegate<void(const std::string&, const std::string&)>::Bind(this, &ConfigEditorGUI::ConfigDownloadFailed);
  xmlDownloader->XmlDownloadedEvent +=
      ::Engine::Delegate<void(const std::string&, const Dictionary&)>::Bind(this, &ConfigEditorGUI::OnCampaignDownloaded);
  xmlDownloader->XmlDownloadFailedEvent += ::Engine::Delegate<void(const std::string&, const std::string&)>::Bind(
      this, &ConfigEditorGUI::CampaignDownloadFailed);
}

void ConfigEditorGUI::OnEnable() {
  ImmediateGuiBehaviour::OnEnable();
  // The popup event belongs to the plug-in manager, not to this editor, so it is listened to only
  // while enabled, and PopupButtonClicked has to sort out answers to other popups.
  PluginManager::PopupButtonClickEvent() += PopupHandler::Bind(this, &ConfigEditorGUI::PopupButtonClicked);
}

void ConfigEditorGUI::OnDisable() {
  // Removal works by an equal delegate, so object and method must be the same as in OnEnable.
  PluginManager::PopupButtonClickEvent() -= PopupHandler::Bind(this, &ConfigEditorGUI::PopupButtonClicked);
  ImmediateGuiBehaviour::OnDisable();
}

::Engine::XmlElement* ConfigEditorGUI::Root() { return doc ? doc->Root() : nullptr; }

// ---------------------------------------------------------------- [SECTION] showing and addresses

void ConfigEditorGUI::ShowConfigEditorGUI(const std::string& testConfigSuffix, float guiBeginHeightRatio) {
  QZLogger::Info(std::string("ShowConfigEditorGUI v.") + Version);
  this->guiBeginHeightRatio = guiBeginHeightRatio;
  this->testConfigSuffix = testConfigSuffix;
  deviceLocalizationString =
      "Country by IP-" + PMLocalizationManager::CountryByIp() + ", Device-" + PluginManager::GetDeviceLocalization();
  ReadAddresses();
  // Only an empty list starts a download, so reopening the editor keeps edits made before it was
  // hidden.
  if (configDict.empty()) {
    DownloadConfig(currentConfigUrl);
    customConfigUrlText = currentConfigUrl;
  }
  // Makes the next pass rebuild styles and pixel sizes, which depend on the begin height just
  // given.
  initialized = false;
  currentCampaignUrl = ::Engine::PlayerPrefs::GetString(LoadedCampaignKey);
  hidden = false;
}

void ConfigEditorGUI::ReadAddresses() {
  originalConfigUrl = StripCdnFromUrl(PluginManager::GetLocalParameter("xmlUrl"));
  currentConfigUrl = StripCdnFromUrl(RemoteConfig::XmlUrl());
  configUrlProduction = currentConfigUrl;
  // With the suffix _test, a.xml_test gives the production name a.xml, and SwitchConfig puts the
  // suffix back for the test one. An empty suffix matches every address and cuts nothing.
  if (IsTestConfig(currentConfigUrl))
    configUrlProduction.erase(currentConfigUrl.size() - testConfigSuffix.size());
  fileName = GetFileName(currentConfigUrl);
  if (QZLogger::DEBUG()) {
    QZLogger::Info("Original config url: " + originalConfigUrl);
    QZLogger::Info("Current config url: " + currentConfigUrl);
    QZLogger::Info("Production config url: " + configUrlProduction);
    QZLogger::Info("Test config url: " + configUrlProduction + testConfigSuffix);
  }
}

void ConfigEditorGUI::HideConfigEditorGUI() {
  QZLogger::Info("HideConfigEditor");
  // Stops the drawing only: the list, the document and a running download stay, and a
  // configuration that arrives while hidden is still applied.
  hidden = true;
}

std::string ConfigEditorGUI::StripCdnFromUrl(const std::string& url) {
  if (url.empty() || !Contains(url, "//cdn.")) return url;
  std::string stripped = url;
  // Six characters become two, so //cdn.host/a turns into //host/a. The search goes on behind the
  // slashes, so in //cdn.cdn.host only the first cdn. goes.
  for (size_t at = stripped.find("//cdn."); at != std::string::npos; at = stripped.find("//cdn.", at + 2))
    stripped.replace(at, 6, "//");
  QZLogger::Info("Strip config url of 'cdn.': " + stripped);
  return stripped;
}

std::string ConfigEditorGUI::GetFileName(const std::string& url) {
  // The name is what follows the last slash, a query included: a.xml?v=2 is stored as a.xmlv2, and
  // an address ending in a slash as config.xml.
  const size_t slash = url.rfind('/');
  return ConfigDownloader::SafeFileName(slash == std::string::npos ? url : url.substr(slash + 1));
}

bool ConfigEditorGUI::IsTestConfig(const std::string& url) const { return url.ends_with(testConfigSuffix); }

int ConfigEditorGUI::GetWidth(float fraction) { return PMUtils::GetPixelWidth(fraction); }
int ConfigEditorGUI::GetHeight(float fraction) { return PMUtils::GetPixelHeight(fraction); }

// Picks the address and the local file name together, then downloads. The file name has to follow
// the address, as saving and loading use it without looking at the address again.
void ConfigEditorGUI::SwitchConfig(ConfigType type) {
  switch (type) {
    case ConfigType::Original:
      QZLogger::Info("PLIST CONFIG: " + PluginManager::GetLocalParameter("xmlUrl"));
      currentConfigUrl = originalConfigUrl;
      break;
    case ConfigType::Production: currentConfigUrl = configUrlProduction; break;
    case ConfigType::Test: currentConfigUrl = configUrlProduction + testConfigSuffix; break;
    case ConfigType::Custom:
      customConfigUrlText = StripCdnFromUrl(customConfigUrlText);
      currentConfigUrl = customConfigUrlText;
      break;
  }
  fileName = GetFileName(currentConfigUrl);
  DownloadConfig(currentConfigUrl);
}

// ---------------------------------------------------------------- [SECTION] documents

void ConfigEditorGUI::DownloadConfig(const std::string& url) {
  QZLogger::Info("Download config: " + url);
  // Emptied before the address is checked, so old entries do not stand under a new address; while
  // the list is empty, ShowConfigEditorGUI downloads again.
  configDict.clear();
  ::Engine::PlayerPrefs::DeleteKey(LoadedCampaignKey);
  // Parameters change what the game does: never taken in the clear.
  if (!IsHttpsAddress(url)) {
    ConfigDownloadFailed(url, std::string(HttpsRequiredMessage));
    return;
  }
  if (ConfigDownloader* downloader = configDownloader.Get()) downloader->DownloadConfig(url);
}

void ConfigEditorGUI::ConfigDownloaded(const std::string& url, const std::shared_ptr<::Engine::XmlDocument>& document) {
  QZLogger::Info("Config downloaded SUCCESSFULLY: " + url);
  // A switch asked for while this download ran was dropped: the screen
  // names the document it holds, and saves it under that name.
  currentConfigUrl = url;
  fileName = GetFileName(url);
  doc = document;
  // The list is filled first because it is what gets applied: a downloaded configuration takes
  // effect in the game without a press of Apply changes.
  FillFromRoot();
  ApplyConfig(configDict);
  QZLogger::Info("Applied config: " + url);
  currentCampaignUrl = ::Engine::PlayerPrefs::GetString(LoadedCampaignKey);
}

void ConfigEditorGUI::ConfigDownloadFailed(const std::string& url, const std::string& message) {
  const std::string text = "Download of config FAILED!!! Config: " + url + "\n" + message;
  ::Orvandel::Log::Error(text);
  currentCampaignUrl.clear();
  PluginManager::ShowPopup("Config download FAIL!", text, "OK");
}

// Turns a campaign value into a full address: a complete one stays, another is joined to the
// ftp_url parameter. From a base ending in host/a, ../../c.xml gives host/c.xml: the first ../
// removes a, the second finds only the slashes of :// and removes nothing.
std::string ConfigEditorGUI::CampaignAddress(const std::string& url) {
  if (url.starts_with("https://") || url.starts_with("http://")) return url;
  std::string base = PluginManager::GetLocalParameter("ftp_url");
  std::string name = url;
  // Without this the first ../ would remove just the empty part behind the closing slash and stay
  // in the same folder.
  if (base.ends_with('/')) base.pop_back();
  if (name.starts_with('/')) name.erase(0, 1);
  while (name.starts_with("../")) {
    name.erase(0, 3);
    const size_t slash = base.rfind('/');
    // The host stays: "../" climbs folders, never out of the address.
    const size_t host = base.find("://");
    if (slash != std::string::npos && (host == std::string::npos || slash > host + 2)) base.erase(slash);
  }
  return base + "/" + name;
}

void ConfigEditorGUI::ShowCampaign(const std::string& name, const std::string& url) {
  if (url.empty()) {
    QZLogger::Info("Can't show campaign. Campaign url is null!");
    return;
  }
  const std::string address = CampaignAddress(url);
  // Checked on the joined address, because the base can bring a scheme other than https.
  if (!IsHttpsAddress(address)) {
    CampaignDownloadFailed(address, std::string(HttpsRequiredMessage));
    return;
  }
  XmlDownloader* downloader = xmlDownloader.Get();
  if (!downloader) return;
  // A request dropped while one runs must not rename the running one.
  if (!downloader->Downloading()) campaignName = name;
  downloader->DownloadXml(address);
}

void ConfigEditorGUI::OnCampaignDownloaded(const std::string& url, const Dictionary& dictionary) {
  QZLogger::Info("Campaign downloaded successfully: " + url);
  CampaignDownloadedEvent.Raise(campaignName, url, dictionary);
}

void ConfigEditorGUI::CampaignDownloadFailed(const std::string& url, const std::string& message) {
  const std::string text = "Error: " + message + ". Campaign url: " + url;
  QZLogger::Warning("Campaign download FAILED! " + text);
  PluginManager::ShowPopup("Campaign download FAILED!", text, "OK");
}

// Uses the downloader that also fetches configurations, so a request made while one of those runs
// is logged and dropped.
void ConfigEditorGUI::ShowCrossPromoConfig(const std::string& url) {
  if (url.empty()) {
    QZLogger::Info("Can't show cross promo config. Url is null!");
    return;
  }
  if (!IsHttpsAddress(url)) {
    CrossPromoConfigDownloadFailed(url, std::string(HttpsRequiredMessage));
    return;
  }
  if (ConfigDownloader* downloader = configDownloader.Get()) downloader->DownloadFile(url);
}

void ConfigEditorGUI::CrossPromoConfigDownloaded(const std::string& url, const std::string& text) {
  QZLogger::Info("Cross Promo Config downloaded SUCCESSFULLY: " + url);
  CrossPromoConfigDownloadedEvent.Raise(url, text);
}

void ConfigEditorGUI::CrossPromoConfigDownloadFailed(const std::string& url, const std::string& message) {
  QZLogger::Warning("Cross Promo Config download FAILED!! " + url + ". ERROR: " + message);
}

// ---------------------------------------------------------------- [SECTION] entries

void ConfigEditorGUI::AddToConfig(const std::string& key, const std::string& value) {
  if (configDict.contains(key)) {
    PluginManager::ShowPopup("Value changed", "The key '" + key + "' has new value '" + value + "'.", "OK");
  } else {
    PluginManager::ShowPopup("Added entry", "Added key '" + key + "' with value '" + value + "'.", "OK");
  }
  configDict[key] = value;
  // Aims the scroll at the entry's row. The row height must match the one in DrawList: with a
  // field of 80 pixels, the third key gives 2 * 84 = 168.
  const auto index = static_cast<float>(std::distance(configDict.begin(), configDict.find(key)));
  scrollPosition.y = index * (fieldHeight + 4);
}

// Called from inside the loop over configDict, so it copies the pair into the edit fields and
// leaves the dictionary alone.
void ConfigEditorGUI::EditEntry(const std::string& key, const std::string& value) {
  editedKey = key;
  editedValue = value;
}

void ConfigEditorGUI::RemoveConfirm(const std::string& key) {
  keyToRemove = key;
  waitingForChoice = true;
  PluginManager::ShowPopup("Remove key", "Really remove '" + key + "'?", std::vector<std::string>{"REMOVE", "CANCEL"});
}

// Catches two plain mistakes, an empty key and a leading digit, with a log line; the full name
// rules are checked in WriteEntriesToRoot. An empty list passes.
bool ConfigEditorGUI::ValidateKeys() const {
  int index = 0;
  for (const auto& [key, value] : configDict) {
    if (key.empty()) {
      QZLogger::Info("The key with index " + std::to_string(index) + " is empty.");
      return false;
    }
    if (std::isdigit(static_cast<unsigned char>(key.front()))) {
      QZLogger::Info("The key " + key + " starts with a number, which is not allowed.");
      return false;
    }
    ++index;
  }
  return true;
}

bool ConfigEditorGUI::WriteEntriesToRoot() {
  // A key that is no element name, or a value with a control character,
  // would write a document nobody can read back: refused before the root
  // is touched.
  for (const auto& [key, value] : configDict) {
    if (!::Engine::XmlElement::IsValidName(key)) {
      QZLogger::Info("The key " + key + " is not a valid element name.");
      return false;
    }
    if (!::Engine::XmlElement::IsValidText(value)) {
      QZLogger::Info("The value of the key " + key + " holds a control character.");
      return false;
    }
  }
  ::Engine::XmlElement* root = Root();
  // Callers must have checked that Root is not null. The old children go first, so removed entries
  // vanish from the document and none is written twice.
  root->RemoveAllChildren();
  for (const auto& [key, value] : configDict) {
    ::Engine::XmlElement& child = root->AppendChild(key);
    child.SetAttribute("type", "Standard");
    child.SetInnerText(value);
  }
  return true;
}

void ConfigEditorGUI::FillFromRoot() {
  configDict.clear();
  if (!doc) return;
  const Dictionary entries = XmlDownloader::GetDictionaryFromXml(*doc);
  configDict.insert(entries.begin(), entries.end());
}

// Takes the list through the root into the game: checks, then writes, then reads the root back in
// ApplyConfig. A failed check returns before RefreshConfig, so the running configuration stays as
// it was.
bool ConfigEditorGUI::ApplyChanges() {
  if (!ValidateKeys()) return false;
  if (!Root()) {
    QZLogger::Info("Download config first!");
    return false;
  }
  if (!WriteEntriesToRoot()) return false;
  // Only an apply drops the root's attributes, such as a version; a save without an apply before
  // it writes them along.
  Root()->RemoveAllAttributes();
  ApplyConfig();
  return true;
}

void ConfigEditorGUI::SaveConfigToFile() {
  if (!ValidateKeys()) return;
  if (!Root()) {
    QZLogger::Info("Download config first!");
    return;
  }
  // Brings the document up to date with the list without applying it, so the file can hold edits
  // the game does not have yet.
  if (!WriteEntriesToRoot()) return;
  if (ConfigDownloader* downloader = configDownloader.Get()) downloader->SaveConfigToFile(fileName, GetConfigXML());
}

void ConfigEditorGUI::LoadConfigFromFile() {
  configDict.clear();
  ConfigDownloader* downloader = configDownloader.Get();
  std::shared_ptr<::Engine::XmlDocument> loaded = downloader ? downloader->LoadConfigFromFile(fileName) : nullptr;
  if (!loaded) {
    // With list and document both gone, apply and save stop at the missing root instead of using
    // the earlier document.
    doc.reset();
    return;
  }
  doc = std::move(loaded);
  FillFromRoot();
  QZLogger::Info("Config loaded from file SUCCESSFULLY: " + fileName);
  ApplyConfig();
}

void ConfigEditorGUI::ApplyConfig() { ApplyConfig(GetConfigDictionary()); }

void ConfigEditorGUI::ApplyConfig(const ConfigDictionary& dictionary) {
  // The explicit Dictionary selects the overload below; passing the argument on as it is would
  // call this one again.
  ApplyConfig(Dictionary(dictionary.begin(), dictionary.end()));
}

void ConfigEditorGUI::ApplyConfig(const Dictionary& dictionary) { PluginManager::RefreshConfig(dictionary); }

ConfigEditorGUI::Dictionary ConfigEditorGUI::GetConfigDictionary() {
  Dictionary dictionary;
  if (const ::Engine::XmlElement* root = Root()) {
    for (const ::Engine::XmlElement* child : root->ChildElements()) {
      // emplace keeps the first of two children with one name: PM_A with 1 and then with 2 gives
      // 1, and the second is logged.
      if (!dictionary.emplace(child->Name(), child->InnerText()).second)
        QZLogger::Info("PMConfigEditorGUI : The key " + child->Name() + " already exists.");
    }
  }
  QZLogger::Info("PMConfigEditorGUI : Config dictionary LOADED. Entries: " + std::to_string(dictionary.size()));
  return dictionary;
}

std::string ConfigEditorGUI::GetConfigXML() {
  const ::Engine::XmlElement* root = Root();
  return root ? root->OuterXml() : std::string();
}

// ---------------------------------------------------------------- [SECTION] next launch and popups

void ConfigEditorGUI::LoadUrlOnNextLaunchPopup() {
  // Without this flag PopupButtonClicked would ignore the answer.
  waitingForChoice = true;
  PluginManager::ShowPopup("Load url on next launch", "Load config from current url on next launch",
                           std::vector<std::string>{"ONCE", "ALWAYS"});
}

void ConfigEditorGUI::SaveConfigUrlToLoadOnNextLaunch(const std::string& url) {
  if (url.empty()) {
    QZLogger::Warning("Config url is null!");
    return;
  }
  // The next start would fetch it before anyone looks: https only.
  if (!IsHttpsAddress(url)) {
    QZLogger::Warning(std::string(HttpsRequiredMessage));
    return;
  }
  // ONCE leaves AlwaysLoadSavedConfigUrl false and so passes true here; PopupButtonClicked sets
  // the flag before calling.
  PlistLocalConfig::SetNewStartConfigForTest(!AlwaysLoadSavedConfigUrl, url);
  PluginManager::ShowPopup("Config url saved",
                           "You can now quit the game and start again. The game will be loaded with config: " + url +
                               (AlwaysLoadSavedConfigUrl ? " - ALWAYS" : " - ONCE"),
                           "OK");
}

void ConfigEditorGUI::ResetConfigUrlToLoad() {
  PlistLocalConfig::CancelNewStartConfigForTest();
  PluginManager::ShowPopup(
      "Config url restored",
      "You can now quit the game and start again. The game will be loaded with config: " + originalConfigUrl, "OK");
}

void ConfigEditorGUI::PopupButtonClicked(const std::string& button) {
  // Answers of popups that ask nothing are ignored here; an OK from one of them while a choice is
  // open matches no branch and leaves the choice waiting.
  if (!waitingForChoice) return;
  if (button == "ALWAYS" || button == "ONCE") {
    AlwaysLoadSavedConfigUrl = button == "ALWAYS";
    waitingForChoice = false;
    SaveConfigUrlToLoadOnNextLaunch(currentConfigUrl);
  } else if (button == "REMOVE") {
    if (!keyToRemove) return;
    // Queued rather than erased, because DrawImmediateGui removes keys after the list is drawn.
    // The exchange empties keyToRemove, so one confirmation gives one removal.
    keysToRemove.push_back(*std::exchange(keyToRemove, std::nullopt));
    waitingForChoice = false;
  } else if (button == "CANCEL") {
    waitingForChoice = false;
  }
}

// ---------------------------------------------------------------- [SECTION] drawing

void ConfigEditorGUI::PrepareStyles() {
  // The default button: its text centred.
  buttonStyle = PMUtils::CreateStyle(::Engine::GUIStyle{}, ::Engine::TextAnchor::MiddleCenter);
  labelStyle = PMUtils::CreateStyle(::Engine::GUIStyle{}, ::Engine::Color::white());
  labelStyle.alignment = ::Engine::TextAnchor::MiddleLeft;
  // Keys and values are shown as they stand: a tag in a value is text.
  labelStyle.richText = false;
  backgroundStyle = PMUtils::CreateBackgroundBoxStyle({0, 0.5f, 0.5f}, 0.9f);
  const auto height = static_cast<float>(::Engine::Screen::Height());
  // Fractions become whole pixels here and are kept until ShowConfigEditorGUI clears initialized.
  guiBeginHeight = static_cast<float>(GetHeight(guiBeginHeightRatio));
  smallButtonHeight = static_cast<float>(GetHeight(0.07f));
  fieldHeight = static_cast<float>(GetHeight(0.075f));
  headerHeight = static_cast<float>(GetHeight(0.14f));
  listHeight = static_cast<float>(GetHeight(0.335f));
  verticalScrollbarThumbHeight = static_cast<float>(GetHeight(PMUtils::IsLandscape() ? 0.09f : 0.06f));
  labelWidth = customButtonWidth = static_cast<float>(GetWidth(0.15f));
  listWidth = static_cast<float>(::Engine::Screen::Width());
  scrollbarWidth = static_cast<float>(GetWidth(0.06f));
  // The grid starts under the areas drawn above it. On a screen 1000 pixels high with a begin
  // height of 0 that is about (140 + 0 + 335 + 75 + 70 + 12) / 1000 = 0.632; the 12 covers the 4
  // pixels DrawEditArea leaves above its buttons and a gap of 8.
  buttonArranger = ButtonArranger(
      6, 0.075f, buttonStyle,
      (headerHeight + guiBeginHeight + listHeight + fieldHeight + smallButtonHeight + 12) / height);
  initialized = true;
}

void ConfigEditorGUI::DrawImmediateGui() {
  if (hidden) return;
  if (!initialized) PrepareStyles();
  GUI::depth = 1;
  GUI::Box(PMUtils::MakeRect(0, 0, 1, 0.95f), "", backgroundStyle);
  DrawHeader();
  DrawList();
  DrawEditArea();
  // Erased between the list and the grid, when no loop walks configDict. The exchange empties the
  // queue, so a key is handled in one pass.
  for (const std::string& key : std::exchange(keysToRemove, {})) {
    if (configDict.erase(key) == 0) continue;
    QZLogger::Info("Remove: " + key);
  }
  DrawButtonGrid();
}

void ConfigEditorGUI::DrawHeader() {
  const float y = guiBeginHeight;
  GUI::Label({0, y, labelWidth, headerHeight / 2}, "Config:", labelStyle);
  GUI::Label({0, y + headerHeight / 2, labelWidth, headerHeight / 2}, deviceLocalizationString, labelStyle);
  // Shown only: what is typed here is not kept.
  GUI::TextField({labelWidth, y, listWidth - labelWidth - 2 * customButtonWidth, headerHeight},
                 currentConfigUrl + " & CAMP: " + currentCampaignUrl, labelStyle);
  const float buttonsX = listWidth - 2 * customButtonWidth;
  if (GUI::Button({buttonsX, y, customButtonWidth, fieldHeight}, "Load this url on next launch", buttonStyle))
    LoadUrlOnNextLaunchPopup();
  if (GUI::Button({buttonsX + customButtonWidth, y, customButtonWidth, fieldHeight}, "Reset saved url", buttonStyle))
    ResetConfigUrlToLoad();
}

void ConfigEditorGUI::DrawList() {
  const float top = guiBeginHeight + headerHeight;
  const float width = static_cast<float>(::Engine::Screen::Width());
  const float rowHeight = fieldHeight + 4;
  // The view is as high as all rows together, the hidden ones too, so scrolling covers the whole
  // list. Its width of 0.94 holds the key column of 0.49 and the value column of 0.44.
  const Rect view{0, 0, 0.94f * width, static_cast<float>(configDict.size()) * rowHeight};
  scrollPosition = GUI::BeginScrollView({0, top, listWidth, listHeight}, scrollPosition, view);
  float y = 0;
  for (const auto& [key, value] : configDict) {
    const Rect keyRect{0, y, 0.49f * width, fieldHeight};
    // What a key press does depends on the name: a campaign or a cross promo key fetches what its
    // value points to, any other goes into the edit fields. The value can be edited in place in
    // each case.
    if (Contains(key, "ADS_CAMPAIGN") || Contains(key, "LOCATION_CAMPAIGN")) {
      if (GUI::Button(keyRect, key, buttonStyle)) ShowCampaign(key, value);
    } else if (key.starts_with("PM_CROSS_PROMO_CONFIG")) {
      if (GUI::Button(keyRect, key, buttonStyle)) ShowCrossPromoConfig(value);
    } else if (GUI::Button(keyRect, key, labelStyle)) {
      EditEntry(key, value);
    }
    const std::string typed = GUI::TextField({0.49f * width, y, 0.44f * width, fieldHeight}, value, labelStyle);
    if (typed != value) {
      // The dictionary changed under the loop: the list ends for this pass.
      configDict[key] = typed;
      break;
    }
    y += rowHeight;
  }
  // Also reached after the break, since an opened scroll view has to be closed in the same pass.
  GUI::EndScrollView();
}

void ConfigEditorGUI::DrawEditArea() {
  const float width = static_cast<float>(::Engine::Screen::Width());
  const float y = guiBeginHeight + headerHeight + listHeight;
  editedKey = GUI::TextField({0, y, 0.5f * width, fieldHeight}, editedKey, labelStyle);
  editedValue = GUI::TextField({0.5f * width, y, 0.5f * width, fieldHeight}, editedValue, labelStyle);
  const float buttonsY = y + fieldHeight + 4;
  const float third = width / 3;
  if (GUI::Button({0, buttonsY, third, smallButtonHeight}, "EDIT/ADD", buttonStyle)) AddToConfig(editedKey, editedValue);
  if (GUI::Button({third, buttonsY, third, smallButtonHeight}, "REMOVE", buttonStyle)) RemoveConfirm(editedKey);
  if (GUI::Button({2 * third, buttonsY, third, smallButtonHeight}, "Apply changes", buttonStyle)) ApplyChanges();
}

void ConfigEditorGUI::DrawButtonGrid() {
  // The order of the arranger calls is the layout: with six in a row, the first six cells fill the
  // top row, and the custom button and its field begin the second.
  if (buttonArranger.FirstGUIButton("Load Test config")) SwitchConfig(ConfigType::Test);
  testConfigSuffix = GUI::TextField(buttonArranger.GetNextButtonRect(), testConfigSuffix, labelStyle);
  if (buttonArranger.NextGUIButton("Load Original config")) SwitchConfig(ConfigType::Original);
  if (buttonArranger.NextGUIButton("Load Production config")) SwitchConfig(ConfigType::Production);
  if (buttonArranger.NextGUIButton("Save to file")) SaveConfigToFile();
  if (buttonArranger.NextGUIButton("Load from file")) LoadConfigFromFile();
  if (buttonArranger.NextGUIButton("Load custom config")) SwitchConfig(ConfigType::Custom);
  const Rect cell = buttonArranger.GetNextButtonRect();
  const float width = static_cast<float>(::Engine::Screen::Width());
  // The name belongs to the next control drawn, so no other control may come between this and the
  // field.
  GUI::SetNextControlName(CustomFieldName);
  customConfigUrlText = GUI::TextField({cell.x, cell.y, width - cell.x, static_cast<float>(GetHeight(0.075f))},
                                       customConfigUrlText, labelStyle);
  if (GUI::CurrentPass() == GUI::Pass::Repaint && GUI::GetNameOfFocusedControl() == CustomFieldName &&
      customConfigUrlText == CustomFieldPrompt)
    customConfigUrlText.clear();
}

}  // namespace PM
