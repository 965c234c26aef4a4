#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/localization/LocalizedTextMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/core/RunWide.h"
#include "screens/hub/DownloadIndicatorController.h"
#include "screens/hub/LoadingIndicatorController.h"
#include "state/SharedManager.h"

namespace {

using Quenthal::DownloadIndicatorController;
using Quenthal::LoadingIndicatorController;
using Quenthal::SharedManager;

// ---------------------------------------------------------------- loading

class LoadingIndicator : public ::testing::Test {
 protected:
  void SetUp() override {
    host.SetFrameTime(0.05f);
    auto* object = Engine::GameObject::Create("LoadingIndicator");
    loading = object->AddComponent<LoadingIndicatorController>();
    auto* picture = Engine::GameObject::Create("Indicator", object->GetTransform());
    sprite = picture->AddComponent<Engine::Sprite>();
    picture->SetActive(false);
    loading->indicator = sprite;
  }
  void TearDown() override {
    Engine::RunWideState::Reset();
    Engine::Time::SetTimeScale(1);
  }
  bool PictureActive() const { return sprite->GetGameObject()->ActiveSelf(); }

  Engine::TestHost host;
  LoadingIndicatorController* loading = nullptr;
  Engine::Sprite* sprite = nullptr;
};

TEST_F(LoadingIndicator, StaysUpUntilTheLastUserLetsGoThenFadesOutEvenWhilePaused) {
  loading->EnableLoading();
  ASSERT_TRUE(loading->IsShown());
  EXPECT_TRUE(PictureActive());
  EXPECT_FLOAT_EQ(sprite->Alpha(), 0) << "the indicator fades in from nothing";
  host.StepSeconds(0.15);
  EXPECT_GT(sprite->Alpha(), 0);
  EXPECT_LT(sprite->Alpha(), 1);
  host.StepSeconds(0.1);
  EXPECT_FLOAT_EQ(sprite->Alpha(), 1);

  loading->EnableLoading();
  EXPECT_EQ(loading->UseCount(), 2);
  loading->DisableLoading();
  EXPECT_EQ(loading->UseCount(), 1);
  EXPECT_TRUE(loading->IsShown()) << "another user still waits";
  host.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(sprite->Alpha(), 1);

  Engine::Time::SetTimeScale(0);
  loading->DisableLoading();
  EXPECT_EQ(loading->UseCount(), 0);
  EXPECT_FALSE(loading->IsShown());
  host.StepSeconds(0.15);
  EXPECT_GT(sprite->Alpha(), 0);
  EXPECT_LT(sprite->Alpha(), 1) << "the fade out stood still at time scale 0";
  EXPECT_TRUE(PictureActive()) << "hidden only at the end of the fade";
  host.StepSeconds(0.1);
  EXPECT_FLOAT_EQ(sprite->Alpha(), 0);
  EXPECT_FALSE(PictureActive());
}

TEST_F(LoadingIndicator, AnEnableDuringTheFadeOutBringsItBack) {
  loading->EnableLoading();
  host.StepSeconds(0.3);
  loading->DisableLoading();
  host.StepSeconds(0.1);
  loading->EnableLoading();
  EXPECT_TRUE(loading->IsShown());
  host.StepSeconds(0.5);
  EXPECT_TRUE(PictureActive()) << "the old fade out hid the indicator it was taken over from";
  EXPECT_FLOAT_EQ(sprite->Alpha(), 1);
}

TEST_F(LoadingIndicator, OfflineModeShowsNothingAndItsUnpairedDisableCountsNothing) {
  SharedManager::IsOfflineGameMode = true;
  loading->EnableLoading();
  EXPECT_EQ(loading->UseCount(), 0);
  EXPECT_FALSE(loading->IsShown());
  EXPECT_FALSE(PictureActive());
  SharedManager::IsOfflineGameMode = false;
  loading->DisableLoading();
  EXPECT_EQ(loading->UseCount(), 0);

  // Had the counter gone below zero, this enable would leave it at 0 and the
  // next disable would hide the indicator under a waiting user.
  loading->EnableLoading();
  loading->EnableLoading();
  loading->DisableLoading();
  EXPECT_EQ(loading->UseCount(), 1);
  EXPECT_TRUE(loading->IsShown());
}

// ---------------------------------------------------------------- download

class DownloadIndicator : public ::testing::Test {
 protected:
  void SetUp() override {
    host.SetFrameTime(0.05f);
    auto* object = Engine::GameObject::Create("DownloadIndicator");
    download = object->AddComponent<DownloadIndicatorController>();
    auto* container = Engine::GameObject::Create("Container", object->GetTransform());
    download->container = container;
    download->background = Engine::GameObject::Create("Background", container->GetTransform())->AddComponent<Engine::Sprite>();
    download->progressBar = Engine::GameObject::Create("Bar", container->GetTransform())->AddComponent<Engine::UIProgressBar>();
    download->percentLabel = Engine::GameObject::Create("Percent", container->GetTransform())->AddComponent<Engine::TextMesh>();
    auto* title = Engine::GameObject::Create("Title", container->GetTransform());
    title->AddComponent<Engine::TextMesh>();
    download->titleLabel = title->AddComponent<Orvandel::Localization::LocalizedTextMesh>();
    container->SetActive(false);
  }
  void TearDown() override { Engine::Time::SetTimeScale(1); }

  float Bar() const { return download->progressBar->Value(); }
  std::string Percent() const { return download->percentLabel->Text(); }
  bool ContainerActive() const { return download->container->ActiveSelf(); }

  Engine::TestHost host;
  DownloadIndicatorController* download = nullptr;
};

TEST_F(DownloadIndicator, ShowsAtZeroAndFadesInOverFourTenths) {
  download->UpdateIndicator(0.7f, 7, 10);
  download->ShowIndicator();
  EXPECT_TRUE(download->IsShown());
  EXPECT_TRUE(ContainerActive());
  EXPECT_FLOAT_EQ(Bar(), 0);
  EXPECT_EQ(Percent(), "0%");
  EXPECT_EQ(download->titleLabel->LocalizedStringKey(), "ID_DOWNLOAD");
  EXPECT_FLOAT_EQ(download->background->Alpha(), 0);
  host.StepSeconds(0.3);
  EXPECT_GT(download->background->Alpha(), 0);
  EXPECT_LT(download->background->Alpha(), 1) << "the fade ended early";
  host.StepSeconds(0.15);
  EXPECT_FLOAT_EQ(download->background->Alpha(), 1);
}

TEST_F(DownloadIndicator, ProgressSetsTheBarAndWholePercents) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float fraction;
    float bar;
    const char* percent;
  } cases[] = {
      {0.5f, 0.5f, "50%"}, {0.29f, 0.29f, "29%"},  {0.999f, 0.999f, "99%"}, {1.0f, 1.0f, "100%"},
      {-0.5f, 0.0f, "0%"}, {1.5f, 1.0f, "100%"},   {nan, 0.0f, "0%"},
  };
  download->ShowIndicator();
  for (const auto& c : cases) {
    download->UpdateIndicator(c.fraction, 1, 2);
    EXPECT_FLOAT_EQ(Bar(), c.bar) << c.fraction;
    EXPECT_EQ(Percent(), c.percent) << c.fraction;
  }
}

TEST_F(DownloadIndicator, HideFillsTheBarAndCallsBackOnceHalfASecondOfGameTimeLater) {
  download->ShowIndicator();
  download->UpdateIndicator(0.4f, 2, 5);
  Engine::Time::SetTimeScale(0.5f);  // game time runs at half speed: one real second
  int calls = 0;
  download->HideIndicator([&] { ++calls; });
  EXPECT_FLOAT_EQ(Bar(), 1);
  EXPECT_EQ(Percent(), "100%");
  host.StepSeconds(0.9);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(ContainerActive());
  host.StepSeconds(0.2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(download->IsShown());
  EXPECT_FALSE(ContainerActive());
  host.StepSeconds(1);
  EXPECT_EQ(calls, 1);
}

}  // namespace
