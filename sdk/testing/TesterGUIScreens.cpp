// The tester overlay's top bar, its panels and the confirmations of its
// destructive buttons.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Core.h"
#include "engine/core/Application.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/Screen.h"
#include "sdk/manager/PlatformPluginManager.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/providers/PMActivityTracker.h"
#include "sdk/store/INativeStoreService.h"
#include "sdk/testing/ButtonArranger.h"
#include "sdk/testing/ConfigEditorGUI.h"
#include "sdk/testing/Console.h"
#include "sdk/testing/FPSCounter.h"
#include "sdk/testing/ProvidersGUI.h"
#include "sdk/testing/TesterEvents.h"
#include "sdk/testing/TesterGUI.h"
#include "sdk/testing/TextDisplayGUI.h"
#include "sdk/testing/XmlDisplayGUI.h"
#include "sdk/utilities/NativeDataStorage.h"
#include "sdk/utilities/PMUtils.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {

namespace {

using Answer = ::Engine::Delegate<void(const std::string&)>;
using Campaign = ::Engine::Delegate<void(const std::string&, const std::string&, const std::map<std::string, std::string>&)>;
using CrossPromo = ::Engine::Delegate<void(const std::string&, const std::string&)>;

// These two texts serve both as the captions handed to ShowPopup and as the answers
// OnPopupButtonClick compares, so a caption and its test must stay the same string.
constexpr const char* kCancel = "CANCEL";
constexpr const char* kConfirm = "CONFIRM";

void Log(const std::string& message) {
  if (QZLogger::DEBUG()) QZLogger::Info(message);
}

// Names only the screens a switch in the top bar can lead to. The configuration editor falls under
// the default, and DrawTopBar passes in neither of the two downloaded documents.
const char* SwitchLabel(TesterGUI::DisplayScreen screen) {
  switch (screen) {
    case TesterGUI::DisplayScreen::ProvidersList: return "Show Providers";
    case TesterGUI::DisplayScreen::Plist: return "Show Plist";
    default: return "Show Config Editor";
  }
}

}  // namespace

ProvidersGUI* TesterGUI::Providers() const { return providersGUI.Get(); }
ConfigEditorGUI* TesterGUI::ConfigEditor() const { return configEditorGUI.Get(); }
XmlDisplayGUI* TesterGUI::XmlDisplay() const { return xmlDisplayGUI.Get(); }
TextDisplayGUI* TesterGUI::TextDisplay() const { return textDisplayGUI.Get(); }

// ---------------------------------------------------------------- [SECTION] panels

void TesterGUI::AddPanels() {
  ::Engine::GameObject* object = GetGameObject();
  providersGUI = object->AddComponent<ProvidersGUI>();
  ConfigEditorGUI* editor = object->AddComponent<ConfigEditorGUI>();
  configEditorGUI = editor;
  xmlDisplayGUI = object->AddComponent<XmlDisplayGUI>();
  textDisplayGUI = object->AddComponent<TextDisplayGUI>();
  // The editor reports a finished download through these events, and the overlay then swaps the
  // editor for the viewer that fits: the key and value table for a campaign, the text viewer for a
  // cross-promotion document.
  editor->CampaignDownloadedEvent += Campaign::Bind(this, &TesterGUI::ShowDownloadedCampaign);
  editor->CrossPromoConfigDownloadedEvent += CrossPromo::Bind(this, &TesterGUI::ShowDownloadedCrossPromoConfig);
  SetPanelsEnabled(false);
}

// Each handle is asked anew and tested, so a panel that is not there is passed over and the others
// still get the switch.
void TesterGUI::SetPanelsEnabled(bool enabled) {
  if (ProvidersGUI* panel = providersGUI.Get()) panel->SetEnabled(enabled);
  if (ConfigEditorGUI* panel = configEditorGUI.Get()) panel->SetEnabled(enabled);
  if (XmlDisplayGUI* panel = xmlDisplayGUI.Get()) panel->SetEnabled(enabled);
  if (TextDisplayGUI* panel = textDisplayGUI.Get()) panel->SetEnabled(enabled);
}

void TesterGUI::HideAllScreens() {
  // DrawTopBar, HideTesterGUI and the download handlers all come through here; before
  // initialization there is no panel to close, so the call does nothing.
  if (!initialized) return;
  if (ConfigEditorGUI* panel = configEditorGUI.Get()) panel->HideConfigEditorGUI();
  if (ProvidersGUI* panel = providersGUI.Get()) panel->HideProvidersGUI();
  if (XmlDisplayGUI* panel = xmlDisplayGUI.Get()) panel->Hide();
  if (TextDisplayGUI* panel = textDisplayGUI.Get()) panel->Hide();
}

void TesterGUI::ShowScreen(DisplayScreen nextScreenToShow) {
  // Every panel is closed, whichever one was open, before the new one is chosen. This keeps panels
  // from being drawn over each other.
  HideAllScreens();
  displayScreen = nextScreenToShow;
  ShowScreen();
}

void TesterGUI::ShowScreen() {
  if (!initialized) {
    if (QZLogger::DEBUG()) QZLogger::Warning("Not initialized!");
    return;
  }
  // Campaign and CrossPromoConfig have no case, because their content comes only as arguments of
  // the download handlers. With displayScreen at either value this opens the configuration editor.
  switch (displayScreen) {
    case DisplayScreen::Plist:
      if (XmlDisplayGUI* table = xmlDisplayGUI.Get()) {
        const PlatformParameters::Document* local = PlatformPluginManager::GetLocalParameters();
        // Without local parameters the table is still shown, with no rows.
        table->Show(local ? XmlDisplayGUI::Dictionary(local->begin(), local->end()) : XmlDisplayGUI::Dictionary{},
                    "KEY", "VALUE");
      }
      break;
    case DisplayScreen::ProvidersList:
      if (ProvidersGUI* panel = providersGUI.Get()) panel->ShowProvidersGUI();
      break;
    default:
      if (ConfigEditorGUI* editor = configEditorGUI.Get()) editor->ShowConfigEditorGUI(TestConfigSuffix, 0.15f);
      break;
  }
}

void TesterGUI::ShowDownloadedCampaign(const std::string& name, const std::string& url,
                                       const std::map<std::string, std::string>& dictionary) {
  // This does not go through ShowScreen, which has no way to pass the document on. Setting
  // displayScreen by hand keeps the bar's two switches in step with what is shown.
  HideAllScreens();
  displayScreen = DisplayScreen::Campaign;
  if (XmlDisplayGUI* table = xmlDisplayGUI.Get()) table->Show(dictionary, name, url);
}

void TesterGUI::ShowDownloadedCrossPromoConfig(const std::string& url, const std::string& text) {
  HideAllScreens();
  displayScreen = DisplayScreen::CrossPromoConfig;
  if (TextDisplayGUI* viewer = textDisplayGUI.Get()) viewer->Show("Cross Promo Config", url, text);
}

void TesterGUI::HideTesterGUI() {
  Log("HideTesterGUI");
  // From here on DrawImmediateGui draws nothing. The event is raised last, so its listeners find
  // the panels closed and the request to give touches back already made.
  hidden = true;
  HideAllScreens();
  SetPanelsEnabled(false);
  ChangeDebugButtonPosition(false);
  PlatformPluginManager::EnableTouchesforTesterGUI();
  if (FPSCounter::IsFpsShown()) FPSCounter::ResetMinimumFPS(1.5f, 3);
  wasHiddenEvent_.Raise();
}

void TesterGUI::RecalculatePanels() {
  // The text viewer needs no call here, since it recomputes its sizes in its own drawing pass once
  // a turn has settled.
  if (ConfigEditorGUI* editor = configEditorGUI.Get()) editor->RecalculateScreenSizeNow();
  if (ProvidersGUI* panel = providersGUI.Get()) panel->RefreshGUINow();
}

// ---------------------------------------------------------------- [SECTION] the top bar

void TesterGUI::PrepareStyles() {
  // The default button's look: its text centred.
  buttonStyle = PMUtils::CreateStyle(::Engine::GUIStyle{}, ::Engine::TextAnchor::MiddleCenter);
  backgroundBoxStyle = PMUtils::CreateBackgroundBoxStyle(backgroundColor, backgroundOpacity);
  // The arranger is built from buttonStyle, so the style has to be made first, and a change of
  // style needs a new arranger.
  buttonArranger = std::make_unique<ButtonArranger>(6, 0.075f, buttonStyle, 0.0f);
  stylesPrepared = true;
}

// Hidden, the pass costs one test.
void TesterGUI::DrawImmediateGui() {
  if (!EnableGUI || hidden) return;
  ::Engine::GUI::depth = 0;
  // Styles are made on the first visible pass, and again whenever stylesPrepared has been cleared
  // or the arranger is gone. DrawTopBar dereferences the arranger without a test and relies on
  // this line.
  if (!stylesPrepared || !buttonArranger) PrepareStyles();
  ::Engine::GUI::Box(topButtonsBackgroundRect, "", backgroundBoxStyle);
  DrawTopBar();
}

// Every button is drawn and tested in the same call, which returns true in the pass where it is
// pressed. The sequence of calls is therefore the order of the buttons as well as the order of
// their actions.
void TesterGUI::DrawTopBar() {
  ButtonArranger& bar = *buttonArranger;
  if (bar.FirstGUIButton("Open HELP")) ::Engine::Device::OpenURL(helpDocUrl);
  if (bar.NextGUIButton("Clear all Prefs"))
    Ask(Pending::ClearPrefs, "Clear all Prefs",
        "Every preference stored on this device is deleted, the plug-in manager's values among them; "
        "the game's cloud save itself is not.");
  if (bar.NextGUIButton("Back From Background Event")) PluginManager::TriggerBackFromBackground();
  if (bar.NextGUIButton("Toggle FPS")) {
    if (FPSCounter::IsFpsShown()) FPSCounter::HideFPS();
    else FPSCounter::ShowFPS();
  }
  if (bar.NextGUIButton(std::string("HIDE Tester GUI ") + version)) {
    HideTesterGUI();
    // The rest of the bar is left out once the overlay is closed, so no later button of this pass
    // can open a panel or a dialog on a hidden overlay.
    return;
  }
  // Exactly one arranger call is made for this slot, with debug logging on or off, so the buttons
  // after it keep their position in the sequence.
  if (QZLogger::DEBUG()) bar.SkipButton();
  else if (bar.NextGUIButton("FORCE DEBUG LOG")) ForceDebugLog();
  if (bar.NextGUIButton("Reset\nInapps"))
    Ask(Pending::ResetInapps, "Reset Inapps", "Every owned purchase that is no subscription is consumed.");
  // Both switches are drawn for the screen the pass began on.
  const DisplayScreen first = displayScreen == DisplayScreen::ConfigEditor ? DisplayScreen::ProvidersList
                                                                            : DisplayScreen::ConfigEditor;
  // The two switches lead to different screens and never to the current one. From ConfigEditor
  // they offer providers and plist, from ProvidersList editor and plist, from Plist editor and
  // providers; from a downloaded document they offer editor and plist.
  const DisplayScreen second =
      displayScreen == DisplayScreen::Plist ? DisplayScreen::ProvidersList : DisplayScreen::Plist;
  std::optional<DisplayScreen> chosen;
  if (bar.NextGUIButton(SwitchLabel(first))) chosen = first;
  if (bar.NextGUIButton(SwitchLabel(second))) chosen = second;
  // The switch happens after both buttons are drawn, and at most one screen is opened per pass.
  if (chosen) ShowScreen(*chosen);
  if (bar.NextGUIButton("Quit game")) Ask(Pending::QuitGame, "Quit game", "The game closes.");
  if (bar.NextGUIButton("Log Last 10 Ads (" + PMActivityTracker::LastAdDisplayed + ")")) LogLast10Ads();
}

void TesterGUI::ForceDebugLog() {
  // Debug logging comes on first, because Log drops its message while it is off and the line below
  // would be lost.
  QZLogger::EnableDebug();
  if (!Console::Instance()) Console::Create(GetTransform());
  Log("Force enabled DEBUG log");
  ChangeDebugButtonPosition(true);
}

void TesterGUI::LogLast10Ads() {
  // Copies the tracker's list, so Last10Ads() gives the state at the last press of the button and
  // not a live view.
  last10Ads.assign(PMActivityTracker::Last10AdsDisplayed.begin(), PMActivityTracker::Last10AdsDisplayed.end());
  if (last10Ads.empty()) Log("Last 10 ads: NONE");
  for (size_t i = 0; i < last10Ads.size(); ++i) Log("Ad[" + std::to_string(i) + "]: " + last10Ads[i]);
}

// ---------------------------------------------------------------- [SECTION] confirmations

// The dialog's answer comes later; a dialog that cannot be shown never
// answers, and then nothing is done.
void TesterGUI::Ask(Pending action, const std::string& title, const std::string& message) {
  // Subscribes only when no question is open. A second question asked before the first is answered
  // replaces the pending action and keeps the single subscription, so one answer runs one action.
  if (pending == Pending::None) PluginManager::PopupButtonClickEvent() += Answer::Bind(this, &TesterGUI::OnPopupButtonClick);
  // Set before the dialog is requested, so that an answer arriving during the call would already
  // find its action.
  pending = action;
  if (PluginManager::ShowPopup(title, message, std::vector<std::string>{kCancel, kConfirm})) return;
  if (QZLogger::DEBUG()) QZLogger::Warning("No dialog to confirm " + title + "; nothing done");
  // Undoes both steps above. If pending kept its value, the next Ask would take the handler for
  // subscribed and its answer would never arrive.
  pending = Pending::None;
  PluginManager::PopupButtonClickEvent() -= Answer::Bind(this, &TesterGUI::OnPopupButtonClick);
}

// Only this dialog's two answers count; another dialog's leaves it waiting.
void TesterGUI::OnPopupButtonClick(const std::string& button) {
  if (button != kCancel && button != kConfirm) return;
  // The action is taken out and the handler removed before anything runs, so a repeated click
  // finds no listener and Act may itself lead to a new question.
  const Pending action = std::exchange(pending, Pending::None);
  PluginManager::PopupButtonClickEvent() -= Answer::Bind(this, &TesterGUI::OnPopupButtonClick);
  if (button == kConfirm) Act(action);
}

void TesterGUI::Act(Pending action) {
  switch (action) {
    case Pending::ClearPrefs:
      ::Engine::PlayerPrefs::DeleteAll();
      NativeDataStorage::ResetValues();
      Log("Prefs cleared!");
      break;
    case Pending::ResetInapps:
      // Consuming needs a running core and a registered store service. The event below is raised
      // in either case, so its listeners also hear of a reset that consumed nothing.
      if (::Orvandel::Core::IsInitialized())
        if (auto* store = ::Orvandel::Core::GetService<::QZSDK::NativeStore::INativeStoreService>()) store->ConsumeAll();
      TesterEvents::ResetInappsEvent().Raise();
      break;
    case Pending::QuitGame:
      Log("QuitGame");
      StartRoutine(QuitAtEndOfFrame());
      break;
    case Pending::None: break;
  }
}

::Engine::Routine TesterGUI::QuitAtEndOfFrame() {
  // The quit is put off to the end of the frame, so the callback that delivered the answer and the
  // rest of the frame's work finish first.
  co_await ::Engine::WaitForEndOfFrame{};
  ::Engine::Application::Quit();
}

}  // namespace PM
