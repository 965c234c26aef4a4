#include "state/SharedManager.h"

#include <algorithm>
#include <limits>

#include "app/save/VARNSaveLoadManager.h"
#include "core/Core.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "data/IDataService.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/ui/UIManager.h"

namespace Quenthal {
namespace {
DownloadAssetsManagerSpace::DownloadAssetsManager* gAssetsManager = nullptr;
// The core destroys its services when it stops: the kept one goes with them.
void ForgetAssetsManager() { gAssetsManager = nullptr; }

void SetUiInput(bool enabled) {
  if (auto* runtime = ::Engine::Runtime::Current()) ::Engine::UIManager::Install(*runtime).SetInputEnabled(enabled);
}
}  // namespace

SharedManager::SharedManager() { instance_ = this; }

void SharedManager::ReloadGame() {
  ::Engine::Time::SetTimeScale(1);
  ReloadingGame.Raise();
}

SharedManager::~SharedManager() {
  if (instance_ == this) instance_ = nullptr;
}

void SharedManager::Start() {
  auto* left = leftAnchor.Get();
  auto* right = rightAnchor.Get();
  auto* top = topAnchor.Get();
  auto* bottom = bottomAnchor.Get();
  if (!left || !right || !top || !bottom) return;
  const float x = left->Position().x;
  const float y = bottom->Position().y;
  screenBounds = ::Engine::Rect(x, y, right->Position().x - x, top->Position().y - y);
}

// ---------------------------------------------------------------- readiness

bool SharedManager::IsSaveReady() {
  if (IsOfflineGameMode) return true;
  auto* data = Orvandel::Core::Data();
  if (!data || !data->IsInitialized()) return false;
  const std::string container = data->DefaultCloudContainerKey();
  return !container.empty() && data->IsContainerInitialized(container) && data->IsContainerAvailable(container) &&
         data->IsDataFormatCorrect(container);
}

bool SharedManager::IsAssetsReady() {
  if (IsOfflineGameMode) return true;
  auto* assets = AssetsManager();
  return assets && assets->IsInitialized();
}

DownloadAssetsManagerSpace::DownloadAssetsManager* SharedManager::AssetsManager() {
  if (!gAssetsManager) {
    gAssetsManager = Orvandel::Core::GetService<DownloadAssetsManagerSpace::DownloadAssetsManager>();
    if (gAssetsManager) {
      Orvandel::Core::AddResetHandler(&ForgetAssetsManager);
      Orvandel::Core::WillDeinitialize() -= &ForgetAssetsManager;
      Orvandel::Core::WillDeinitialize() += &ForgetAssetsManager;
    }
  }
  return gAssetsManager;
}

// ---------------------------------------------------------------- wallet

void SharedManager::SetGold(float gold, const std::string&, bool save) {
  gold_ = gold;
  OnGoldChanged.Raise();
  if (save) VARNSaveLoadManager::Instance().Save();
}

void SharedManager::SetDiamonds(int64_t diamonds, const std::string&, bool save) {
  diamonds_ = static_cast<int32_t>(std::clamp<int64_t>(diamonds, std::numeric_limits<int32_t>::min(),
                                                       std::numeric_limits<int32_t>::max()));
  OnDiamondsChanged.Raise();
  if (save) VARNSaveLoadManager::Instance().Save();
}

// ---------------------------------------------------------------- input, random

void SharedManager::DisableUiInput() { SetUiInput(false); }
void SharedManager::EnableUiInput() { SetUiInput(true); }

int32_t SharedManager::RandomInt(int32_t min, int32_t max) { return ::Engine::Random::Range(min, max); }
float SharedManager::RandomFloat(float min, float max) { return ::Engine::Random::Range(min, max); }

// ---------------------------------------------------------------- screen

float SharedManager::ScreenWidth() {
  if (!screenWidth_)
    if (auto *left = leftAnchor.Get(), *right = rightAnchor.Get(); left && right)
      screenWidth_ = right->LocalPosition().x - left->LocalPosition().x;
  return screenWidth_.value_or(0.0f);
}

float SharedManager::ScreenHeight() {
  if (!screenHeight_)
    if (auto *bottom = bottomAnchor.Get(), *top = topAnchor.Get(); bottom && top)
      screenHeight_ = top->LocalPosition().y - bottom->LocalPosition().y;
  return screenHeight_.value_or(0.0f);
}

}  // namespace Quenthal
