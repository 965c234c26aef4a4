// The tester overlay's configuration editor against a loopback https
// document server: loading and applying documents, the production and test
// addresses, the "cdn." strip, key checks, applying and saving, local
// copies, campaign and cross-promotion documents, the next-launch address
// and removals that wait for the player's answer.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/device/PlayerPrefs.h"
#include "sdk/config/PlistLocalConfig.h"
#include "sdk/config/RemoteConfig.h"
#include "sdk/testing/ConfigDownloader.h"
#include "sdk/testing/ConfigEditorGUI.h"
#include "tests/sdk/testing/TesterToolsTestHost.h"
#include "tests/support/NetWait.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TrustedHttpsServer.h"

namespace PM::Testing {
namespace {

using ::Engine::GUI;
using TestSupport::ScriptedReply;

// The editor runs as a component of the overlay and fetches from a loopback server. Its results
// are read from three places: the editor's own state, what the plug-in manager's fake recorded,
// and the two lists filled by the download events.
class ConfigEditorTest : public TesterToolsTest {
 protected:
  // Routes are set before the server starts. The handler for /pm.xml asks for server.Url when a
  // request arrives, so by then the server is running and its address is known.
  ConfigEditorTest() {
    server.Route("GET", "/pm.xml", [this](const auto&) {
      return ScriptedReply::Text(200,
                                 "<config version=\"3\">\n  <PM_A type=\"Standard\">1</PM_A>\n"
                                 "  <PM_CROSS_PROMO_CONFIG>" + server.Url("/cp.json") + "</PM_CROSS_PROMO_CONFIG>\n"
                                 "  <PM_ADS_CAMPAIGN>campaigns/c1.xml</PM_ADS_CAMPAIGN>\n</config>",
                                 "text/xml");
    });
    server.Route("GET", "/pm.xml_TEST",
                 [](const auto&) { return ScriptedReply::Text(200, "<config><PM_T>test</PM_T></config>"); });
    server.Route("GET", "/cp.json", [](const auto&) { return ScriptedReply::Text(200, "{\"campaigns\":[]}"); });
    // Any path without a route gets this campaign, with status 200. A campaign fetched from a
    // wrong address would therefore succeed too, which is why the tests compare the address and
    // not only the content.
    server.SetFallback([](const auto&) { return ScriptedReply::Text(200, "<campaign><PRIORITY>2</PRIORITY></campaign>"); });
    server.Start();
    // "xmlUrl" is the address that "Load Original config" returns to, and "ftp_url" is the folder
    // under which relative campaign names are looked up. Both need the running server's address,
    // so they follow Start.
    pluginManager.local["xmlUrl"] = server.Url("/pm.xml");
    pluginManager.local["ftp_url"] = server.Url("/configs/");
    editor->CampaignDownloadedEvent.Add(
        [this](const std::string& name, const std::string& url, const ConfigEditorGUI::Dictionary& dictionary) {
          campaigns.push_back({name, url, dictionary});
        });
    editor->CrossPromoConfigDownloadedEvent.Add(
        [this](const std::string& url, const std::string& text) { crossPromo.push_back(url + " " + text); });
  }

  // Shows the editor over the document at `address` and waits for its answer.
  void ShowOver(const std::string& address) {
    // Showing the editor starts the download, so the address has to be set before it. "_TEST" is
    // the suffix that tells a test address from its production twin.
    RemoteConfig::SetConfiguredUrl(address);
    editor->ShowConfigEditorGUI("_TEST", 0.15f);
    WaitForDocument();
  }
  // Until the download asked for has its reply (at once when none was sent).
  void WaitForDocument() {
    // The wait ends once the downloader is idle; the extra frame then gives the editor a pass to
    // draw what arrived. A failed ASSERT returns from this helper only, and the calling test goes
    // on.
    ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return !editor->Downloader()->Downloading(); }));
    host.Step();
  }
  // Paths are listed in the order the server recorded them, so a test can check the sequence of
  // fetches as well as their number.
  std::vector<std::string> RequestedPaths() const {
    std::vector<std::string> paths;
    for (const auto& request : server.Requests()) paths.push_back(request.path);
    return paths;
  }
  // Reads the whole file as it stands. A missing file gives an empty string, so a test that needs
  // the file to be absent asks the file system instead.
  std::string SavedCopy() const {
    std::ifstream file(editor->Downloader()->GetLocalConfigFullPath("pm.xml"));
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  // The server is built from this folder's path, so the folder must be declared first. Members are
  // destroyed in reverse order, so the server also goes before its folder.
  Quenthal::Testing::TempFolder folder;
  TestSupport::TrustedHttpsServer server{folder.Path()};
  ConfigEditorGUI* editor = overlay->AddComponent<ConfigEditorGUI>();
  // One raised campaign event, with its arguments copied so that they can be compared after the
  // call has returned.
  struct Campaign {
    std::string name, url;
    ConfigEditorGUI::Dictionary dictionary;
  };
  std::vector<Campaign> campaigns;
  std::vector<std::string> crossPromo;
  // A reply given this flag is held back until a test stores true. It is shared between the test
  // and the reply, and atomic so that it can be set while the server's side is watching it.
  std::shared_ptr<std::atomic<bool>> release = std::make_shared<std::atomic<bool>>(false);
  // A flag of its own for campaigns: in the test that holds both, the first flag is already true
  // when the campaign is asked for and would hold nothing back.
  std::shared_ptr<std::atomic<bool>> campaignRelease = std::make_shared<std::atomic<bool>>(false);
};

TEST_F(ConfigEditorTest, AnHttpsDocumentLoadsAndIsAppliedToThePluginManager) {
  ShowOver(server.Url("/pm.xml"));
  // The entries are the root's child elements with their text. The root's version attribute and
  // the type attributes are not among them.
  const ConfigEditorGUI::ConfigDictionary expected = {{"PM_A", "1"},
                                                      {"PM_ADS_CAMPAIGN", "campaigns/c1.xml"},
                                                      {"PM_CROSS_PROMO_CONFIG", server.Url("/cp.json")}};
  EXPECT_EQ(editor->ConfigDict(), expected);
  // The download applies itself: ApplyChanges was not called, yet the plug-in manager has one
  // refreshed configuration.
  ASSERT_EQ(pluginManager.refreshedConfigs.size(), 1u);
  EXPECT_EQ(pluginManager.refreshedConfigs[0].at("PM_A"), "1");
  EXPECT_TRUE(log.Contains("Config downloaded SUCCESSFULLY: " + server.Url("/pm.xml")));
  EXPECT_EQ(editor->FileName(), "pm.xml");
  EXPECT_EQ(editor->CustomConfigUrlText(), server.Url("/pm.xml"));
  // The field joins the address and the campaign part, which is empty here, so its text ends right
  // after "CAMP: ".
  EXPECT_NE(Find(GUI::Kind::TextField, server.Url("/pm.xml") + " & CAMP: "), nullptr);
  EXPECT_TRUE(Drawn("PM_A"));
  EXPECT_TRUE(pluginManager.popups.empty());

  editor->HideConfigEditorGUI();
  host.Step();
  EXPECT_TRUE(GUI::LastPass().empty());
  editor->ShowConfigEditorGUI("_TEST", 0.15f);
  EXPECT_FALSE(editor->Downloader()->Downloading()) << "a second showing keeps the document it has";
  // Three more frames give a request sent late the time to show up in the count.
  host.Step(3);
  EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(ConfigEditorTest, AddressesInTheClearAreNeverFetched) {
  // The address names the loopback server's own port and differs from a good one only in its
  // scheme, so the scheme is what gets it refused.
  const std::string plain = "http://127.0.0.1:" + std::to_string(server.Port());
  // Nothing is sent, so the wait inside ShowOver ends at once and the popup is already there.
  ShowOver(plain + "/pm.xml");
  ASSERT_EQ(pluginManager.popups.size(), 1u);
  EXPECT_EQ(pluginManager.popups[0].title, "Config download FAIL!");
  EXPECT_EQ(pluginManager.popups[0].message, "Download of config FAILED!!! Config: " + plain +
                                                 "/pm.xml\nProvide config url starting with https://");

  EXPECT_FALSE(editor->Downloader()->Downloading());
  editor->ShowCampaign("PM_ADS_CAMPAIGN", plain + "/campaigns/c1.xml");
  EXPECT_FALSE(editor->CampaignDownloader()->Downloading());
  ASSERT_EQ(pluginManager.popups.size(), 2u);
  EXPECT_EQ(pluginManager.popups[1].title, "Campaign download FAILED!");
  // A refused cross-promotion address is only logged. The popup count stays at two, which is why
  // the next campaign refusal brings it to three.
  editor->ShowCrossPromoConfig(plain + "/cp.json");
  EXPECT_FALSE(editor->Downloader()->Downloading());
  EXPECT_TRUE(log.Contains("Cross Promo Config download FAILED!! " + plain +
                           "/cp.json. ERROR: Provide config url starting with https://"));
  // The name "c1.xml" has no scheme of its own. It takes the folder's, so the check has to look at
  // the joined address and not at the value in the document.
  pluginManager.local["ftp_url"] = plain + "/configs";
  editor->ShowCampaign("PM_ADS_CAMPAIGN", "c1.xml");
  EXPECT_EQ(pluginManager.popups.size(), 3u) << "a relative name under a base in the clear";
  EXPECT_FALSE(editor->CampaignDownloader()->Downloading());
  // Frames pass before the count is read, so a request that had been started after all could still
  // arrive and be seen.
  host.Step(5);
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_TRUE(campaigns.empty());
  EXPECT_TRUE(crossPromo.empty());
}

TEST_F(ConfigEditorTest, ARedirectIsNeitherFollowedNorTakenForTheDocument) {
  // The reply carries both temptations: a Location that leads to a real document, though in the
  // clear, and an HTML body that could be taken for one.
  server.Route("GET", "/moved.xml", [this](const auto&) {
    ScriptedReply reply = ScriptedReply::Text(302, "<html><body>Moved</body></html>", "text/html");
    reply.headers.emplace_back("Location", "http://127.0.0.1:" + std::to_string(server.Port()) + "/pm.xml");
    return reply;
  });
  ShowOver(server.Url("/moved.xml"));
  EXPECT_TRUE(editor->ConfigDict().empty());
  EXPECT_TRUE(pluginManager.refreshedConfigs.empty());
  ASSERT_EQ(pluginManager.popups.size(), 1u);
  EXPECT_EQ(pluginManager.popups[0].message,
            "Download of config FAILED!!! Config: " + server.Url("/moved.xml") + "\nError: HTTP 302");
  // One path in the list means that the target was never asked for. The popup gives the status as
  // the reason.
  EXPECT_EQ(RequestedPaths(), (std::vector<std::string>{"/moved.xml"}));
}

TEST_F(ConfigEditorTest, ATestAddressGivesItsProductionTwinAndLoadTestConfigAddsTheSuffixAgain) {
  // The production address comes from cutting the suffix: /pm.xml_TEST gives /pm.xml. "Load Test
  // config" goes the other way and adds the suffix to the production address, so it is not doubled
  // when the start was a test address.
  ShowOver(server.Url("/pm.xml_TEST"));
  EXPECT_EQ(editor->ConfigUrlProduction(), server.Url("/pm.xml"));
  EXPECT_EQ(editor->ConfigDict().count("PM_T"), 1u);

  TapButton("Load Production config");
  WaitForDocument();
  EXPECT_EQ(editor->CurrentConfigUrl(), server.Url("/pm.xml"));
  EXPECT_EQ(editor->ConfigDict().count("PM_A"), 1u);
  TapButton("Load Test config");
  WaitForDocument();
  EXPECT_EQ(editor->CurrentConfigUrl(), server.Url("/pm.xml_TEST"));
  EXPECT_EQ(editor->FileName(), "pm.xml_TEST");
  EXPECT_EQ(RequestedPaths(), (std::vector<std::string>{"/pm.xml_TEST", "/pm.xml", "/pm.xml_TEST"}));
  // The screen was opened over /pm.xml_TEST, so landing on /pm.xml shows that the original address
  // is read from the local settings and not from the first document shown.
  TapButton("Load Original config");
  WaitForDocument();
  EXPECT_EQ(editor->CurrentConfigUrl(), server.Url("/pm.xml")) << "the local \"xmlUrl\"";
}

TEST_F(ConfigEditorTest, ASwitchWhileADocumentComesLeavesTheScreenNamingTheDocumentItHolds) {
  ShowOver(server.Url("/pm.xml"));
  // The reply stays pending until the flag is set, which keeps the downloader busy for as long as
  // the test needs.
  server.Route("GET", "/held.xml", [this](const auto&) {
    ScriptedReply reply = ScriptedReply::Text(200, "<config><PM_HELD>1</PM_HELD></config>");
    reply.holdUntil = release;
    return reply;
  });
  editor->SetCustomConfigUrlText(server.Url("/held.xml"));
  TapButton("Load custom config");
  // The case needs the next tap to fall within a running download, so this is asserted before
  // going on.
  ASSERT_TRUE(editor->Downloader()->Downloading());
  // The address changes at the tap, but no second download starts while one is running. When the
  // held document arrives, the address and the file name go back to it, so a later save cannot put
  // one document under the name of another.
  TapButton("Load Test config");
  EXPECT_EQ(editor->CurrentConfigUrl(), server.Url("/pm.xml_TEST")) << "asked for, but dropped";
  release->store(true);
  WaitForDocument();
  EXPECT_EQ(editor->ConfigDict().count("PM_HELD"), 1u);
  EXPECT_EQ(editor->CurrentConfigUrl(), server.Url("/held.xml"));
  EXPECT_EQ(editor->FileName(), "held.xml");

  // Likewise a campaign asked for while another comes keeps the first's name.
  server.Route("GET", "/configs/held-campaign.xml", [this](const auto&) {
    ScriptedReply reply = ScriptedReply::Text(200, "<campaign><P>1</P></campaign>");
    reply.holdUntil = campaignRelease;
    return reply;
  });
  // The second call comes while the first download is running and is dropped. If it replaced the
  // remembered name, the first document would be reported as LOCATION_CAMPAIGN.
  editor->ShowCampaign("PM_ADS_CAMPAIGN", "held-campaign.xml");
  editor->ShowCampaign("LOCATION_CAMPAIGN", "other.xml");
  campaignRelease->store(true);
  ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return !campaigns.empty(); }));
  EXPECT_EQ(campaigns[0].name, "PM_ADS_CAMPAIGN");
  EXPECT_EQ(campaigns[0].url, server.Url("/configs/held-campaign.xml"));
}

TEST_F(ConfigEditorTest, ACdnHostIsReplacedByItsOriginWhenShownLoadedAndSaved) {
  const std::string port = std::to_string(server.Port());
  // Without its "cdn." the host is plain localhost, where the test server answers, so the document
  // can load only after the strip.
  pluginManager.local["xmlUrl"] = "https://cdn.localhost:" + port + "/pm.xml";
  ShowOver("https://cdn.localhost:" + port + "/pm.xml");
  const std::string origin = "https://localhost:" + port + "/pm.xml";
  EXPECT_EQ(editor->CurrentConfigUrl(), origin);
  EXPECT_EQ(editor->OriginalConfigUrl(), origin);
  EXPECT_TRUE(log.Contains("Strip config url of 'cdn.': " + origin));
  EXPECT_EQ(editor->ConfigDict().count("PM_A"), 1u) << "loaded from the origin";

  // The address kept for the next launch is the stripped one as well; otherwise the next start
  // would go through the cdn host again.
  editor->LoadUrlOnNextLaunchPopup();
  ::PM::PluginManager::PopupButtonClickEvent().Raise("ALWAYS");
  EXPECT_EQ(::Engine::PlayerPrefs::GetString(PlistLocalConfig::NextStartKey), origin);

  editor->SetCustomConfigUrlText("https://cdn.localhost:" + port + "/pm.xml_TEST");
  editor->SwitchConfig(ConfigType::Custom);
  // Checked before the wait: the field is rewritten when the switch is asked for, not when the
  // document arrives.
  EXPECT_EQ(editor->CustomConfigUrlText(), origin + "_TEST");
  WaitForDocument();
  EXPECT_EQ(editor->ConfigDict().count("PM_T"), 1u);
}

TEST_F(ConfigEditorTest, AKeyStartingWithADigitOrEmptyBlocksApplyingAndSaving) {
  ShowOver(server.Url("/pm.xml"));
  struct Case {
    std::string key, logLine;
  };
  // The empty key has no name to print, so its message gives its index instead.
  for (const Case& c : std::vector<Case>{{"1ST_KEY", "The key 1ST_KEY starts with a number, which is not allowed."},
                                         {"", "The key with index 0 is empty."}}) {
    SCOPED_TRACE(c.key);
    editor->AddToConfig(c.key, "x");
    // Applying and saving run the same check, and neither does part of its work: the plug-in
    // manager gets no new configuration and no file appears.
    EXPECT_FALSE(editor->ApplyChanges());
    editor->SaveConfigToFile();
    EXPECT_TRUE(log.Contains(c.logLine));
    EXPECT_EQ(pluginManager.refreshedConfigs.size(), 1u) << "only the download's";
    EXPECT_FALSE(std::filesystem::exists(editor->Downloader()->GetLocalConfigFullPath("pm.xml")));
    TapButton("Apply changes");
    EXPECT_EQ(pluginManager.refreshedConfigs.size(), 1u);
    editor->EditEntry(c.key, "");
    ::PM::PluginManager::PopupButtonClickEvent().Raise("CANCEL");
    // The bad key has to go before the next turn, or it would still block the checks there. The
    // removal takes effect in the following pass, so the frame below is part of it.
    editor->RemoveConfirm(c.key);
    ::PM::PluginManager::PopupButtonClickEvent().Raise("REMOVE");
    host.Step();
  }
  EXPECT_TRUE(editor->ApplyChanges()) << "valid again once removed";
}

TEST_F(ConfigEditorTest, AValueNoDocumentCanHoldIsRefusedBeforeWriting) {
  ShowOver(server.Url("/pm.xml"));
  // The value ends in the bell character, which XML 1.0 cannot hold even as an escape. It has to
  // be refused before writing, since a file holding it could not be read back.
  editor->AddToConfig("PM_BELL", "ring\x07");
  EXPECT_FALSE(editor->ApplyChanges());
  editor->SaveConfigToFile();
  EXPECT_TRUE(log.Contains("The value of the key PM_BELL holds a control character."));
  EXPECT_EQ(pluginManager.refreshedConfigs.size(), 1u) << "only the download's";
  EXPECT_FALSE(std::filesystem::exists(editor->Downloader()->GetLocalConfigFullPath("pm.xml")));

  // A blank value and line breaks come back from the saved copy as typed.
  editor->AddToConfig("PM_BELL", " ");
  // An XML reader turns a bare CR LF into a single LF, so the value returns unchanged only if the
  // carriage return is written as an escape. The blank value is at similar risk from a reader that
  // drops white space.
  editor->AddToConfig("PM_LINES", "a\r\nb");
  editor->SaveConfigToFile();
  editor->LoadConfigFromFile();
  EXPECT_EQ(editor->ConfigDict().at("PM_BELL"), " ");
  EXPECT_EQ(editor->ConfigDict().at("PM_LINES"), "a\r\nb");
}

TEST_F(ConfigEditorTest, ApplyingDropsTheRootsAttributesWhileSavingKeepsThem) {
  ShowOver(server.Url("/pm.xml"));
  // The first call adds the key and the second, with the same key, replaces its value. Only "a&b"
  // remains, which the saved file must hold as "a&amp;b".
  editor->AddToConfig("PM_NEW", "a<b");
  EXPECT_EQ(pluginManager.popups.back().title, "Added entry");
  editor->AddToConfig("PM_NEW", "a&b");
  EXPECT_EQ(pluginManager.popups.back().message, "The key 'PM_NEW' has new value 'a&b'.");

  // Saving comes before applying here because applying rebuilds the root without its attributes.
  // In the other order version="3" would already be gone from the file.
  editor->SaveConfigToFile();
  const std::string saved = SavedCopy();
  EXPECT_TRUE(saved.starts_with("<config version=\"3\"><PM_A type=\"Standard\">1</PM_A>")) << saved;
  EXPECT_NE(saved.find("<PM_NEW type=\"Standard\">a&amp;b</PM_NEW>"), std::string::npos) << saved;
  EXPECT_TRUE(log.Contains("Config saved to file SUCCESSFULLY: "));
  const std::string path = editor->Downloader()->GetLocalConfigFullPath("pm.xml");
  // A save first writes to a name with this suffix, and a finished save leaves no such file
  // behind.
  EXPECT_FALSE(std::filesystem::exists(path + ConfigDownloader::WritingSuffix));

  // A save that cannot be written leaves the older copy whole.
  std::filesystem::create_directory(path + ConfigDownloader::WritingSuffix);
  editor->AddToConfig("PM_UNSAVED", "u");
  editor->SaveConfigToFile();
  EXPECT_TRUE(log.Contains("CAN'T save file: " + path + "! Exception: "));
  EXPECT_EQ(SavedCopy(), saved);
  std::filesystem::remove(path + ConfigDownloader::WritingSuffix);

  EXPECT_TRUE(editor->ApplyChanges());
  EXPECT_TRUE(ConfigEditorGUI::GetConfigXML().starts_with("<config><PM_A type=\"Standard\">"));
  // The first configuration came from the download and this second one from ApplyChanges. Loading
  // the file below adds the third, as a loaded copy is applied at once, like a downloaded one.
  ASSERT_EQ(pluginManager.refreshedConfigs.size(), 2u);
  EXPECT_EQ(pluginManager.refreshedConfigs[1].at("PM_NEW"), "a&b");

  // The saved copy comes back whole, attributes and all.
  editor->AddToConfig("PM_LATER", "z");
  TapButton("Load from file");
  // PM_LATER was added after the save. Its absence shows that loading replaces the working entries
  // and does not merge into them.
  EXPECT_EQ(editor->ConfigDict().count("PM_LATER"), 0u);
  EXPECT_EQ(editor->ConfigDict().at("PM_NEW"), "a&b");
  EXPECT_TRUE(ConfigEditorGUI::GetConfigXML().starts_with("<config version=\"3\">"));
  EXPECT_EQ(pluginManager.refreshedConfigs.size(), 3u);
  EXPECT_TRUE(log.Contains("Config loaded from file SUCCESSFULLY: pm.xml"));
}

TEST_F(ConfigEditorTest, LoadingAMissingCopyLeavesNoDocument) {
  ShowOver(server.Url("/pm.xml"));
  // No copy was ever saved. The downloaded document is given up all the same, so the editor cannot
  // go on showing it as if it were the file's content.
  editor->LoadConfigFromFile();
  EXPECT_FALSE(editor->HaveConfig());
  EXPECT_EQ(ConfigEditorGUI::Root(), nullptr);
  EXPECT_TRUE(log.Contains("Config file NOT FOUND! Download the config and save first. "));
  // With no document there is nothing to apply, so the call returns false and logs why.
  EXPECT_FALSE(editor->ApplyChanges());
  EXPECT_TRUE(log.Contains("Download config first!"));

  // A copy that is no document reads as none, with the reason.
  std::filesystem::create_directories(editor->Downloader()->LocalConfigSaveDir());
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // the editor reads it. The elements are left open, which makes it no well-formed document.
  std::ofstream(editor->Downloader()->GetLocalConfigFullPath("pm.xml")) << "<config><PM_A>";
  editor->LoadConfigFromFile();
  EXPECT_EQ(ConfigEditorGUI::Root(), nullptr);
  EXPECT_TRUE(log.Contains("CAN'T read config file: "));
}

TEST_F(ConfigEditorTest, OnceAndAlwaysKeepTheAddressForTheNextLaunchUntilReset) {
  ShowOver(server.Url("/pm.xml"));
  TapButton("Load this url on next launch");
  ASSERT_EQ(pluginManager.popups.size(), 1u);
  EXPECT_EQ(pluginManager.popups[0].buttons, (std::vector<std::string>{"ONCE", "ALWAYS"}));
  ::PM::PluginManager::PopupButtonClickEvent().Raise("ONCE");
  // "ONCE" and "ALWAYS" write to different keys, and the answer "ONCE" must leave the lasting one
  // unset.
  EXPECT_EQ(::Engine::PlayerPrefs::GetString(PlistLocalConfig::SingleStartKey), server.Url("/pm.xml"));
  EXPECT_FALSE(::Engine::PlayerPrefs::HasKey(PlistLocalConfig::NextStartKey));
  EXPECT_EQ(pluginManager.popups.back().message,
            "You can now quit the game and start again. The game will be loaded with config: " + server.Url("/pm.xml") +
                " - ONCE");
  ::PM::PluginManager::PopupButtonClickEvent().Raise("ALWAYS");
  // The message shown after "ONCE" asks nothing. An answer raised now belongs to no question, and
  // the lasting key must stay unset.
  EXPECT_FALSE(::Engine::PlayerPrefs::HasKey(PlistLocalConfig::NextStartKey)) << "no popup waits for an answer";

  editor->LoadUrlOnNextLaunchPopup();
  ::PM::PluginManager::PopupButtonClickEvent().Raise("ALWAYS");
  EXPECT_TRUE(editor->AlwaysLoadSavedConfigUrl);
  EXPECT_EQ(::Engine::PlayerPrefs::GetString(PlistLocalConfig::NextStartKey), server.Url("/pm.xml"));

  // The single-start key is still set from the earlier "ONCE", so the reset has two keys to clear
  // here.
  TapButton("Reset saved url");
  EXPECT_FALSE(::Engine::PlayerPrefs::HasKey(PlistLocalConfig::NextStartKey));
  EXPECT_FALSE(::Engine::PlayerPrefs::HasKey(PlistLocalConfig::SingleStartKey));
  EXPECT_EQ(pluginManager.popups.back().title, "Config url restored");

  // This goes straight to the saving method, past the popup, and is still refused: the scheme is
  // checked where the key is written.
  editor->SaveConfigUrlToLoadOnNextLaunch("http://127.0.0.1/pm.xml");
  EXPECT_FALSE(::Engine::PlayerPrefs::HasKey(PlistLocalConfig::NextStartKey)) << "never an address in the clear";
}

TEST_F(ConfigEditorTest, RemoveTakesTheKeyAwayInTheNextPassAndCancelKeepsIt) {
  ShowOver(server.Url("/pm.xml"));
  TapButton("PM_A");
  EXPECT_EQ(editor->EditedKey(), "PM_A") << "a plain key fills the edit fields";
  EXPECT_EQ(editor->EditedValue(), "1");
  TapButton("REMOVE");
  ASSERT_FALSE(pluginManager.popups.empty());
  EXPECT_EQ(pluginManager.popups.back().title, "Remove key");
  EXPECT_EQ(pluginManager.popups.back().message, "Really remove 'PM_A'?");
  ::PM::PluginManager::PopupButtonClickEvent().Raise("CANCEL");
  // A removal takes effect only in a pass, so without this frame the check below would hold even
  // if "CANCEL" had removed the key.
  host.Step();
  EXPECT_EQ(editor->ConfigDict().count("PM_A"), 1u);

  editor->RemoveConfirm("PM_A");
  ::PM::PluginManager::PopupButtonClickEvent().Raise("REMOVE");
  // The answer only marks the key. The entry leaves the dictionary in the next pass, so entries do
  // not vanish from under a pass that is drawing them.
  EXPECT_EQ(editor->ConfigDict().count("PM_A"), 1u) << "not before the next pass";
  host.Step();
  EXPECT_EQ(editor->ConfigDict().count("PM_A"), 0u);
  EXPECT_TRUE(log.Contains("Remove: PM_A"));
  EXPECT_FALSE(Drawn("PM_A"));
}

TEST_F(ConfigEditorTest, CampaignKeysOpenTheirDocumentsUnderTheParameterFolder) {
  ShowOver(server.Url("/pm.xml"));
  // The document's value is "campaigns/c1.xml". Joined to the "ftp_url" folder /configs/, it
  // becomes /configs/campaigns/c1.xml.
  TapButton("PM_ADS_CAMPAIGN");
  ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return !campaigns.empty(); }));
  EXPECT_EQ(campaigns[0].name, "PM_ADS_CAMPAIGN");
  EXPECT_EQ(campaigns[0].url, server.Url("/configs/campaigns/c1.xml"));
  EXPECT_EQ(campaigns[0].dictionary, (ConfigEditorGUI::Dictionary{{"PRIORITY", "2"}}));
  EXPECT_TRUE(log.Contains("Campaign downloaded successfully: " + server.Url("/configs/campaigns/c1.xml")));

  struct Case {
    std::string value, path;
  };
  // A leading slash still means the parameter folder, not the server's root. In "../../up.xml" the
  // first step up leaves /configs/ and the second has nowhere to go, so the path stays at the
  // root. A full address is used as it is, without the folder.
  for (const Case& c : std::vector<Case>{{"/c2.xml", "/configs/c2.xml"},
                                         {"../../up.xml", "/up.xml"},
                                         {server.Url("/elsewhere/c3.xml"), "/elsewhere/c3.xml"}}) {
    SCOPED_TRACE(c.value);
    // The list grows over the turns, so each waits for one entry more than it started with.
    const size_t before = campaigns.size();
    editor->ShowCampaign("LOCATION_CAMPAIGN", c.value);
    ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return campaigns.size() > before; }));
    EXPECT_EQ(campaigns.back().url, server.Url(c.path));
  }
}

TEST_F(ConfigEditorTest, TheCrossPromotionKeyOpensItsDocumentAsText) {
  ShowOver(server.Url("/pm.xml"));
  TapButton("PM_CROSS_PROMO_CONFIG");
  ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return !crossPromo.empty(); }));
  // The document is handed on as raw text and not parsed into a dictionary; the fixture's handler
  // joined the address and the text with a space.
  EXPECT_EQ(crossPromo[0], server.Url("/cp.json") + " {\"campaigns\":[]}");
  EXPECT_TRUE(log.Contains("Cross Promo Config downloaded SUCCESSFULLY: " + server.Url("/cp.json")));
}

TEST_F(ConfigEditorTest, TypingInAValueFieldChangesTheWorkingEntry) {
  ShowOver(server.Url("/pm.xml"));
  // The field is found by the text it shows, which is PM_A's value. Typing adds to the end, so "1"
  // becomes "10", and the entry changes without "Apply changes".
  Tap(GUI::Kind::TextField, "1");
  input->Type("0");
  host.Step();
  EXPECT_EQ(editor->ConfigDict().at("PM_A"), "10");

  // A value is edited as it stands, its tags and all.
  editor->AddToConfig("PM_TAG", "<b>x</b>");
  host.Step();
  // With rich text on, the tags would be taken as formatting and the tester could not see or edit
  // them.
  const GUI::Control* tagged = Find(GUI::Kind::TextField, "<b>x</b>");
  ASSERT_NE(tagged, nullptr);
  ASSERT_TRUE(tagged->style.has_value());
  EXPECT_FALSE(tagged->style->richText);
}

TEST_F(ConfigEditorTest, TheCustomFieldsPromptGoesWhenTheFieldIsTapped) {
  ShowOver(server.Url("/pm.xml"));
  editor->SetCustomConfigUrlText("Custom config url");
  host.Step();
  EXPECT_EQ(editor->CustomConfigUrlText(), "Custom config url") << "not before the tester taps it";
  // The prompt is ordinary text in the field. The tap has to empty it, or the address typed next
  // would be added to "Custom config url".
  Tap(GUI::Kind::TextField, "Custom config url");
  EXPECT_EQ(editor->CustomConfigUrlText(), "");
  input->Type(server.Url("/pm.xml_TEST"));
  host.Step();
  TapButton("Load custom config");
  WaitForDocument();
  EXPECT_EQ(editor->CurrentConfigUrl(), server.Url("/pm.xml_TEST"));
  EXPECT_EQ(editor->ConfigDict().count("PM_T"), 1u);
}

TEST(ConfigFileNames, TheLocalNameKeepsOnlySafeCharactersOfTheAddressesTail) {
  struct Case {
    std::string url, name;
  };
  // The name is what follows the last "/", less any character outside a small set. An empty tail,
  // "." and ".." name no file and give config.xml. "%2e%2e" is not decoded but loses its percent
  // signs. Backslashes do not separate: the tail a\..\..\x becomes "a....x", which is a plain name
  // and no longer a path.
  for (const Case& c : std::vector<Case>{{"https://h/a/pm.xml", "pm.xml"},
                                         {"https://h/a/pm-2_b.xml", "pm-2_b.xml"},
                                         {"https://h/a/", "config.xml"},
                                         {"https://h/a/..", "config.xml"},
                                         {"https://h/a/.", "config.xml"},
                                         {"https://h/a/%2e%2e", "2e2e"},
                                         {"https://h/a\\..\\..\\x", "a....x"},
                                         {"https://h/pm.xml?v=1&x", "pm.xmlv1x"},
                                         {"", "config.xml"}}) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(ConfigEditorGUI::GetFileName(c.url), c.name);
  }
}

}  // namespace
}  // namespace PM::Testing
