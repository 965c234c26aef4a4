/*
 * Drives the loading overlay and the download bar through simulated frames and checks what they
 * show, count and store. A counter opens and closes the overlay, so its tests follow that count
 * next to the fades, also when calls are unbalanced or arrive in the middle of a fade. The bar's
 * tests run over the same overlay, because showing or hiding the bar also moves the overlay's tip
 * group. Frames last 0.05 s, and the waits end a little before or after the moment an animation
 * should finish.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/DataHandler.h"
#include "balance/loader/FeatureDataHandlers.h"
#include "config/PM_RemoteParameters.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIProgressBar.h"
#include "net/server/OPLUXRequests.h"
#include "screens/hub/DownloadIndicatorController.h"
#include "screens/hub/LoadingIndicatorController.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using Orvandel::Localization::TextMeshOutline;
using Quenthal::DownloadIndicatorController;
using Quenthal::LoadingIndicatorController;
using Quenthal::SharedManager;

// The text mesh goes on before the outline, so the outline finds it on the same object from the
// start.
TextMeshOutline* Label(const char* name, Engine::Transform* parent) {
  Engine::GameObject* object = Engine::GameObject::Create(name, parent);
  object->AddComponent<Engine::TextMesh>();
  return object->AddComponent<TextMeshOutline>();
}

// The text a label shows as it stands (empty while it shows a key).
std::string Direct(const TextMeshOutline* label) {
  // The flag tells whether the label holds plain text or a localization key. Giving back an empty
  // string for a key keeps a translated text from passing as one that was set directly.
  return label->labelController.useNonLocalizedTextInput ? label->labelController.nonLocalizedText : "";
}

Quenthal::VARNSaveLoadManager& Store() { return Quenthal::VARNSaveLoadManager::Instance(); }

class Indicators : public ::testing::Test {
 protected:
  // The overlay is woken once and then switched off, so the tests begin with it hidden and a count
  // of 0, and the first enable has to show it.
  void SetUp() override {
    host.SetFrameTime(0.05f);
    loading = MakeOverlay("LoadingIndicator");
    host.Step();  // its Awake hides the tip
    loading->GetGameObject()->SetActive(false);
  }
  // The group flag, the run-wide state and the time scale are reached through static calls and
  // outlive the fixture. Left changed, a time scale of 0 or 0.5 would slow or stop game time in
  // the next test.
  void TearDown() override {
    PMBindings::PM_RemoteParameters::SetIsAB_B_User(false);
    Engine::RunWideState::Reset();
    Engine::Time::SetTimeScale(1);
  }

  // Made as a builder makes it: its fields are set before it wakes.
  LoadingIndicatorController* MakeOverlay(const char* name) {
    auto* object = Engine::GameObject::Create(name);
    // Adding the component to an inactive object delays its waking until the labels and the tip
    // container are assigned. The tip group must be known by then, since waking hides it.
    object->SetActive(false);
    auto* overlay = object->AddComponent<LoadingIndicatorController>();
    Engine::Transform* at = object->GetTransform();
    overlay->labelLoading = Label("Loading", at);
    overlay->labelPlayerId = Label("PlayerId", at);
    overlay->labelGameVersion = Label("GameVersion", at);
    Engine::GameObject* tip = Engine::GameObject::Create("Tip", at);
    overlay->labelTipTitle = Label("Title", tip->GetTransform());
    overlay->labelTipBody = Label("Body", tip->GetTransform());
    overlay->containerTip = tip->GetTransform();
    object->SetActive(true);
    return overlay;
  }
  bool Shown() const { return loading->GetGameObject()->ActiveSelf(); }
  float Alpha(const Engine::Handle<TextMeshOutline>& label) const { return label->Alpha(); }
  bool TipShown() const { return loading->containerTip->GetGameObject()->ActiveSelf(); }
  float TipY() const { return loading->containerTip->LocalPosition().y; }

  Engine::TestHost host;
  LoadingIndicatorController* loading = nullptr;
};

// ---------------------------------------------------------------- overlay

using LoadingOverlay = Indicators;

// Follows the count 0, 1, 2, 1, 0. Only the last step to 0 starts the fade out; the disable from 2
// to 1 leaves the overlay fully visible.
TEST_F(LoadingOverlay, TwoEnablesAndOneDisableKeepItTheSecondFadesItOutOverTwoTenths) {
  EXPECT_FALSE(TipShown()) << "the tip group is hidden when the overlay is made";
  loading->EnableLoading();
  loading->EnableLoading();
  EXPECT_EQ(loading->counter, 2);
  ASSERT_TRUE(Shown());
  // The label starts white with alpha 0, so the overlay's object is active while nothing can be
  // read on it yet.
  EXPECT_EQ(loading->labelLoading->Color(), Engine::Color::white().WithAlpha(0));
  host.StepSeconds(0.45);
  EXPECT_FLOAT_EQ(Alpha(loading->labelLoading), 0) << "nothing shows during the first half second";
  // This brings the time to 0.8 s, past the half second of waiting and the fade in that follows.
  host.StepSeconds(0.35);
  EXPECT_FLOAT_EQ(Alpha(loading->labelLoading), 1);
  EXPECT_FLOAT_EQ(Alpha(loading->labelTipTitle), 1);
  EXPECT_FLOAT_EQ(Alpha(loading->labelTipBody), 1);
  EXPECT_FLOAT_EQ(Alpha(loading->labelPlayerId), LoadingIndicatorController::LabelAlpha);
  EXPECT_FLOAT_EQ(Alpha(loading->labelGameVersion), LoadingIndicatorController::LabelAlpha);

  loading->DisableLoading();
  EXPECT_EQ(loading->counter, 1);
  host.StepSeconds(0.5);
  EXPECT_TRUE(Shown()) << "another request is still open";
  EXPECT_FLOAT_EQ(Alpha(loading->labelLoading), 1);

  // The fade runs on real time: a paused game still sees it end.
  Engine::Time::SetTimeScale(0);
  loading->DisableLoading();
  EXPECT_EQ(loading->counter, 0);
  // 0.1 s is the middle of the 0.2 s fade, so the alpha lies strictly between 0 and 1. The 0.15 s
  // that follow bring it to 0.25 s, past the end.
  host.StepSeconds(0.1);
  EXPECT_TRUE(Shown()) << "hidden only at the end of the fade";
  EXPECT_GT(Alpha(loading->labelLoading), 0);
  EXPECT_LT(Alpha(loading->labelLoading), 1);
  host.StepSeconds(0.15);
  EXPECT_FLOAT_EQ(Alpha(loading->labelLoading), 0);
  EXPECT_FALSE(Shown());
}

// The count and the visibility can part ways: the enable raises the count from 0 to 1 but does not
// stop the running fade, so the overlay ends up hidden with one request open. It takes a disable
// back to 0 and a fresh enable to show it again.
TEST_F(LoadingOverlay, AnEnableDuringTheFadeOutOnlyCounts) {
  loading->EnableLoading();
  host.StepSeconds(1);
  loading->DisableLoading();
  host.StepSeconds(0.1);
  loading->EnableLoading();
  EXPECT_EQ(loading->counter, 1);
  host.StepSeconds(0.2);
  EXPECT_FALSE(Shown()) << "the fade out ends and hides it";

  // That open request is closed while hidden; the next change shows it again.
  loading->DisableLoading();
  EXPECT_EQ(loading->counter, 0);
  loading->EnableLoading();
  EXPECT_TRUE(Shown());
}

TEST_F(LoadingOverlay, OfflineCountsNothingAndAnUnbalancedDisableStillLetsTheNextEnableShow) {
  // Offline mode blocks only the enable. The disable still counts down, so the count goes from 0
  // to -1.
  SharedManager::IsOfflineGameMode = true;
  loading->EnableLoading();
  EXPECT_EQ(loading->counter, 0);
  EXPECT_FALSE(Shown());
  loading->DisableLoading();  // the launch of offline play closes what it never opened
  EXPECT_EQ(loading->counter, -1);
  // The flag is static, so it is cleared before the online half of the test; the count of -1 is
  // carried over.
  SharedManager::IsOfflineGameMode = false;

  loading->DisableLoading();
  EXPECT_EQ(loading->counter, -2);
  loading->EnableLoading();
  EXPECT_EQ(loading->counter, -1);
  EXPECT_TRUE(Shown()) << "an enable shows the overlay whatever the count";
  host.StepSeconds(1);
  // Plain subtraction would take the count from -1 to -2. The fade out sets it to 0 instead, so
  // earlier unbalanced disables do not pile up.
  loading->DisableLoading();
  EXPECT_EQ(loading->counter, 0) << "the fade out sets the count back";
  host.StepSeconds(0.3);
  EXPECT_FALSE(Shown());
}

TEST_F(LoadingOverlay, TheFirstOverlayStaysAndALaterOneRemovesItself) {
  // The second overlay is fully wired and activated like the first, so it is its waking next to an
  // existing instance that removes it. The frame after it gives the removal time to happen.
  MakeOverlay("Second");
  host.Step();
  EXPECT_EQ(LoadingIndicatorController::Instance(), loading);
  EXPECT_EQ(Engine::GameObject::Find("Second"), nullptr) << "the duplicate is still there";
  // The central state's server-time wait still reaches the first one.
  Quenthal::SharedManagerNeighbours::ShowLoadingIndicator(true);
  EXPECT_EQ(loading->counter, 1);
  EXPECT_TRUE(Shown());
}

// The rows cover both sources empty, one of them set, both equal and both different. The id counts
// as unknown only when both are empty; in the last row srv-2 replaces old-1 on the label and in
// the store.
TEST_F(LoadingOverlay, ThePlayerIdOfTheGameServerWinsOverTheStoredOne) {
  struct Case {
    const char* stored;
    const char* client;
    bool known;
    const char* shown;
  } cases[] = {
      {"", "", false, ""},
      {"", "srv-1", true, "srv-1"},
      {"old-1", "", true, "old-1"},
      {"old-1", "old-1", true, "old-1"},
      {"old-1", "srv-2", true, "srv-2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " / " + c.client);
    Store().SetString(LoadingIndicatorController::PlayerIdKey, c.stored);
    OPLUX::Configuration::SetPlayerId(c.client);
    // Clears the text left by the previous row, so an id that the call did not write cannot pass
    // as its result.
    loading->labelPlayerId->SetTextDirectly("");
    EXPECT_EQ(loading->SetPlayerId(), c.known);
    EXPECT_EQ(Direct(loading->labelPlayerId.Get()), c.shown);
    // The fallback "?" separates a stored empty string from a missing key. In the first row
    // nothing is known, and the store must still give back the empty string it was given.
    EXPECT_EQ(Store().GetString(LoadingIndicatorController::PlayerIdKey, "?"), c.known ? c.shown : c.stored);
  }
}

TEST_F(LoadingOverlay, TheBuildLabelJoinsVersionRevisionsGroupAndRealm) {
  // The parts are the version, the two revisions, A or B for the group flag, and the realm. A
  // whole revision such as 15 prints without decimals, while 15.25 keeps its fraction, and a
  // revision of 0 is still printed.
  EXPECT_EQ(LoadingIndicatorController::BuildLabel("1.2.3", 15, 7, false, 3), "V1.2.3.15.7A3");
  EXPECT_EQ(LoadingIndicatorController::BuildLabel("1.2.3", 15.25f, 0, true, 12), "V1.2.3.15.25.0B12");

  // Without a known player id neither label changes.
  loading->labelGameVersion->SetTextDirectly("before");
  // No id is stored or set on the client here, so enabling must leave the version label and its
  // stored copy alone.
  loading->EnableLoading();
  EXPECT_EQ(Direct(loading->labelGameVersion.Get()), "before");
  EXPECT_EQ(Store().GetString(LoadingIndicatorController::GameVersionKey, ""), "");

  Quenthal::GMCalculator::DataHandler::Instance()->jsonRevisionNumber = 15;
  Quenthal::ShopDataHandler::Instance()->jsonRevisionNumber = 7;
  PMBindings::PM_RemoteParameters::SetIsAB_B_User(true);
  OPLUX::Configuration::SetPlayerId("srv-1");
  loading->EnableLoading();
  // The format is pinned by the literal strings above. Building the expected text with the same
  // function checks only that enabling passes the right revisions, group flag and realm.
  const std::string expected = LoadingIndicatorController::BuildLabel(Engine::Application::Version(), 15, 7, true,
                                                                      SharedManager::realmId());
  EXPECT_EQ(Direct(loading->labelGameVersion.Get()), expected);
  EXPECT_EQ(Direct(loading->labelPlayerId.Get()), "srv-1");
  EXPECT_EQ(Store().GetString(LoadingIndicatorController::GameVersionKey, ""), expected);
}

// The period only decides when the tip may change. Calls before its end keep the tip, and calls
// after it move on by one.
TEST_F(LoadingOverlay, ATipStaysForItsPeriodThenEveryCallShowsTheNextWrappingToTheFirst) {
  Quenthal::Testing::RemoteParametersFake remote;
  remote.remote["_GAME_TIP_TIME_IN_SECONDS"] = "5";
  host.StepSeconds(1);  // real time has begun

  loading->SetTip();
  EXPECT_TRUE(TipShown());
  EXPECT_EQ(loading->containerTip->LocalPosition(), loading->initTipPosition);
  // The first tip is checked by range only, since no particular id is expected; the label's key
  // must match whichever id was taken.
  ASSERT_GE(loading->tipId, 1);
  ASSERT_LE(loading->tipId, loading->tipCount);
  EXPECT_EQ(loading->labelTipBody->LocalizedStringKey(), "ID_TIP_" + std::to_string(loading->tipId));

  // 10 is followed by 1 below, so it is set by hand to reach the wrap without stepping through the
  // other tips.
  loading->tipId = 10;
  host.StepSeconds(4);
  loading->SetTip();
  EXPECT_EQ(loading->tipId, 10) << "the period has not passed";
  // 4 s and 1.5 s make 5.5 s, past the configured 5 s.
  host.StepSeconds(1.5);
  loading->SetTip();
  EXPECT_EQ(loading->tipId, 1);
  EXPECT_EQ(loading->labelTipBody->LocalizedStringKey(), "ID_TIP_1");
  // Moving on does not begin a new period: this call comes at once after the last one and still
  // goes from 1 to 2.
  loading->SetTip();
  EXPECT_EQ(loading->tipId, 2) << "past the period every call moves on";
}

// The two directions have different lengths. Moving up is done within 0.25 s, while moving down is
// still under way at 0.3 s and done by 0.45 s.
TEST_F(LoadingOverlay, TheTipMovesUpForTheBarAndBack) {
  loading->MoveTipUp();
  host.StepSeconds(0.1);
  EXPECT_GT(TipY(), 0);
  EXPECT_LT(TipY(), 40);
  host.StepSeconds(0.15);
  EXPECT_FLOAT_EQ(TipY(), 40);
  loading->MoveTipDown();
  host.StepSeconds(0.3);
  EXPECT_GT(TipY(), 0);
  host.StepSeconds(0.15);
  EXPECT_FLOAT_EQ(TipY(), 0);
}

// ---------------------------------------------------------------- download bar

class DownloadBar : public Indicators {
 protected:
  // The base set-up comes first because the bar works with the overlay: the tip position read in
  // these tests belongs to the overlay's tip group.
  void SetUp() override {
    Indicators::SetUp();
    auto* object = Engine::GameObject::Create("DownloadIndicator");
    object->SetActive(false);
    Engine::GameObject* bar = Engine::GameObject::Create("ProgressBar", object->GetTransform());
    auto* back = Engine::GameObject::Create("Back", bar->GetTransform())->AddComponent<Engine::SlicedSprite>();
    auto* fill = Engine::GameObject::Create("Fill", bar->GetTransform())->AddComponent<Engine::SlicedSprite>();
    // The fill gets its full size before the progress bar is handed the sprite.
    fill->SetDimensions({100, 10});
    auto* progress = fill->GetGameObject()->AddComponent<Engine::UIProgressBar>();
    progress->slicedSpriteBar = fill;
    // The sprites and the label start transparent, so a full alpha later can only come from the
    // fade in.
    for (Engine::SlicedSprite* sprite : {back, fill}) sprite->SetAlpha(0);
    TextMeshOutline* label = Label("Label", bar->GetTransform());
    label->SetAlpha(0);
    download = object->AddComponent<DownloadIndicatorController>();
    download->ProgressBarObject = bar;
    download->progressBGSprite = back;
    download->progressFillSprite = fill;
    download->progressBar = progress;
    download->labelDownload = label;
    object->SetActive(true);
    host.Step();
  }

  bool BarShown() const { return download->ProgressBarObject->ActiveSelf(); }
  float Bar() const { return download->progressBar->Value(); }
  std::string Percent() const {
    // The percentage is the first parameter of the localized label, not part of its key. No
    // parameters at all reads as an empty string.
    const auto& parameters = download->labelDownload->labelController.parameters;
    return parameters.empty() ? "" : parameters.front();
  }
  void ExpectFaded(float alpha) const {
    EXPECT_FLOAT_EQ(download->labelDownload->Alpha(), alpha);
    EXPECT_FLOAT_EQ(download->progressBGSprite->Alpha(), alpha);
    EXPECT_FLOAT_EQ(download->progressFillSprite->Alpha(), alpha);
  }

  DownloadIndicatorController* download = nullptr;
};

TEST_F(DownloadBar, ShowsAtZeroFadingInWhileTheTipMovesUp) {
  EXPECT_FALSE(BarShown()) << "the bar is hidden when made";
  // An update before the bar is shown must leave no trace: the bar stays at 0 now and still starts
  // at 0 when it is shown, not at 0.7.
  download->UpdateIndicator(0.7f, 7, 10);
  host.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(Bar(), 0) << "a hidden bar does not move";

  download->ShowIndicator();
  EXPECT_TRUE(BarShown());
  EXPECT_TRUE(download->IsShown());
  EXPECT_FLOAT_EQ(Bar(), 0);
  EXPECT_EQ(download->labelDownload->LocalizedStringKey(), "ID_DOWNLOAD");
  EXPECT_EQ(Percent(), "0%");
  host.StepSeconds(0.3);
  EXPECT_GT(download->progressFillSprite->Alpha(), 0);
  EXPECT_LT(download->progressFillSprite->Alpha(), 1);
  host.StepSeconds(0.15);
  ExpectFaded(1);
  EXPECT_FLOAT_EQ(TipY(), 40);
}

TEST_F(DownloadBar, TheBarEasesToTheProgressAndTheLabelShowsWholePercents) {
  download->ShowIndicator();
  // The label jumps to its new value at once, while the bar needs more than 0.2 s and at most 0.45
  // s to reach 0.5.
  download->UpdateIndicator(0.5f, 1, 2);
  EXPECT_EQ(Percent(), "50%");
  host.StepSeconds(0.2);
  EXPECT_GT(Bar(), 0);
  EXPECT_LT(Bar(), 0.5f);
  host.StepSeconds(0.25);
  EXPECT_FLOAT_EQ(Bar(), 0.5f);

  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Percents are cut, not rounded: 0.999 gives 99. But 0.29f is stored slightly below 0.29, so
  // cutting the exact product would give 28 where 29 is expected. Values outside 0 to 1 are
  // clamped. NaN fails every ordered comparison and has no defined conversion to an integer, so it
  // needs a row of its own.
  const std::pair<float, const char*> cases[] = {
      {0.29f, "29%"}, {0.999f, "99%"}, {1.0f, "100%"}, {0.0f, "0%"}, {-0.5f, "0%"}, {1.5f, "100%"}, {nan, "0%"},
  };
  for (auto [fraction, percent] : cases) EXPECT_EQ(DownloadIndicatorController::PercentText(fraction), percent)
      << fraction;
}

TEST_F(DownloadBar, HidingEndsAtAHundredAndCallsBackHalfASecondOfGameTimeLaterThenFadesAndLetsTheTipDown) {
  download->ShowIndicator();
  download->UpdateIndicator(0.4f, 2, 5);
  host.StepSeconds(0.5);
  Engine::Time::SetTimeScale(0.5f);  // game time at half speed: the wait is one real second
  int calls = 0;
  // Hiding from 40% sends the label to 100% at once and lets the bar run to its end before the
  // callback.
  download->HideIndicator([&] { ++calls; });
  EXPECT_EQ(Percent(), "100%");
  host.StepSeconds(0.9);
  EXPECT_FLOAT_EQ(Bar(), 1);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(download->IsShown());
  // 0.9 s and 0.15 s make 1.05 real seconds, which at half speed is 0.525 s of game time, just
  // past the half second.
  host.StepSeconds(0.15);
  EXPECT_EQ(calls, 1);
  // The bar stops counting as shown when the callback runs, while its object stays active until
  // the fade ends. The two checks are therefore not interchangeable.
  EXPECT_FALSE(download->IsShown());
  EXPECT_TRUE(BarShown()) << "the bar fades out before it hides";
  host.StepSeconds(0.9);
  ExpectFaded(0);
  EXPECT_FALSE(BarShown());
  host.StepSeconds(1);
  EXPECT_FLOAT_EQ(TipY(), 0);
  // Counted again after the fade and the tip's way down, to show that the callback runs once per
  // hide.
  EXPECT_EQ(calls, 1);
}

}  // namespace
