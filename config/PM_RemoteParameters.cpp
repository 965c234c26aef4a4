#include "config/PM_RemoteParameters.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "app/save/VARNSaveLoadManager.h"
#include "config/CurrentSource.h"
#include "config/RemoteParametersGame.h"
#include "config/TextNumbers.h"
#include "core/Core.h"
#include "core/logging/Log.h"
#include "engine/core/RunWide.h"
#include "engine/core/Runtime.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/text/NumberParse.h"
#include "sdk/manager/PluginManager.h"

namespace PMBindings {
namespace {

using Engine::PlayerPrefs;

// The group state of this run; never reset while the run lasts.
struct GroupState {
  bool isABUserSetDataPoint = false;  // reconciled with the cloud save
  bool isABUserSet = false;           // known on the device
  bool isAB_B_User = false;
};

GroupState gGroup;
// The device store the group was adopted from goes with its runtime.
::Engine::RunWide gGroupRunWide{gGroup};

// A fresh module core is a fresh run (tests, a restart of the program).
void ForgetGroup() { gGroup = GroupState{}; }

PM_RemoteParameters::Source& CustomSource() {
  static PM_RemoteParameters::Source source;
  return source;
}

std::string Text(std::string_view key) {
  if (const auto& source = CustomSource()) return source(std::string(key));
  return PM::PluginManager::GetRemoteParameter(key);
}

// The text of key + suffix. Most variant keys fit the buffer, so a group-B
// read builds no string for its key.
std::string VariantText(std::string_view key, std::string_view suffix) {
  std::array<char, 96> buffer;
  if (key.size() + suffix.size() > buffer.size()) return Text(std::string(key).append(suffix));
  std::copy(key.begin(), key.end(), buffer.begin());
  std::copy(suffix.begin(), suffix.end(), buffer.begin() + static_cast<std::ptrdiff_t>(key.size()));
  return Text(std::string_view(buffer.data(), key.size() + suffix.size()));
}

std::optional<int32_t> ToValue(const std::string& text, int32_t*) {
  return Engine::ParseInt(text, Engine::ParseStyle::Whitespace | Engine::ParseStyle::Sign);
}

std::optional<float> ToValue(const std::string& text, float*) {
  float value = 0;
  if (!Quenthal::TextNumbers::TryParseFloat(text, value)) return std::nullopt;
  return value;
}

std::optional<bool> ToValue(const std::string& text, bool*) { return Engine::ParseBool(text); }

std::optional<std::string> ToValue(std::string&& text, std::string*) { return std::move(text); }

// An empty text is a missing one, for every type.
template <class T>
std::optional<T> Convert(std::string&& text) {
  if (text.empty()) return std::nullopt;
  return ToValue(std::move(text), static_cast<T*>(nullptr));
}

// The default is only made into a value when it answers (a string default
// is a view until then).
template <class T, class D>
T Plain(std::string_view key, const D& defaultValue) {
  if (auto value = Convert<T>(Text(key))) return *std::move(value);
  return T(defaultValue);
}

template <class T, class D>
T Variant(std::string_view key, const D& defaultValue, std::string_view suffix) {
  T value = Plain<T>(key, defaultValue);
  if (!PM_RemoteParameters::IsAB_B_User() || !PM_RemoteParameters::USE_AB_TESTS()) return value;
  // A variant that does not convert leaves the plain value, not the default.
  if (auto variant = Convert<T>(VariantText(key, suffix))) return *std::move(variant);
  return value;
}

void SetGroup(bool groupB) {
  gGroup.isAB_B_User = groupB;
  PlayerPrefs::SetInt(PM_RemoteParameters::ABUserTestTypeKey,
                      groupB ? PM_RemoteParameters::GroupB : PM_RemoteParameters::GroupA);
}

void MarkKnown() {
  gGroup.isABUserSet = true;
  ::Orvandel::Core::AddResetHandler(&ForgetGroup);
}

bool PlayedBefore() {
  for (const char* key : PM_RemoteParameters::PlayedBeforeKeys)
    if (PlayerPrefs::HasKey(key)) return true;
  return false;
}

// The first step of a run: the stored group, drawn when there is none.
void AdoptDeviceGroup() {
  switch (PlayerPrefs::GetInt(PM_RemoteParameters::ABUserTestTypeKey, PM_RemoteParameters::NoGroup)) {
    case PM_RemoteParameters::NoGroup: {
      // The draw happens only when no played-before key exists.
      const bool groupB = !PlayedBefore() && Engine::Random::Value() <= PM_RemoteParameters::AB_TESTS_B_PERCENT();
      SetGroup(groupB);
      MarkKnown();
      PlayerPrefs::Save();
      break;
    }
    case PM_RemoteParameters::GroupA:
      MarkKnown();
      if (Plain<bool>(PM_RemoteParameters::TransferAllToBKey, false)) {
        SetGroup(true);
        PlayerPrefs::Save();
      } else {
        gGroup.isAB_B_User = false;
      }
      break;
    case PM_RemoteParameters::GroupB:
      MarkKnown();
      if (Plain<bool>(PM_RemoteParameters::TransferAllToAKey, false)) {
        SetGroup(false);
        PlayerPrefs::Save();
      } else {
        gGroup.isAB_B_User = true;
      }
      break;
    default:
      // Not a group: read as group A and ask again next time.
      break;
  }
}

void ReloadOnNextFrame() {
  auto* runtime = Engine::Runtime::Current();
  if (!runtime) {
    ::Orvandel::Log::Warning("PM_RemoteParameters: the A/B group changed, but there is no game to reload.");
    return;
  }
  // Never inside the read that found the change: its caller is still
  // building with the values of the group it asked for.
  runtime->MainThread().Post([] {
    if (const auto* game = Quenthal::CurrentSource<Quenthal::IRemoteParametersGame>::Get()) {
      game->ReloadGame();
      return;
    }
    ::Orvandel::Log::Warning("PM_RemoteParameters: the A/B group changed, but there is no game state to reload.");
  });
}

// Without the game state there is no save to settle the group with yet.
bool IsSaveReady() {
  const auto* game = Quenthal::CurrentSource<Quenthal::IRemoteParametersGame>::Get();
  return game && game->IsSaveReady();
}

// The cloud save's group wins over the device's, once per run.
void ReconcileWithCloud() {
  auto& save = Quenthal::VARNSaveLoadManager::Instance();
  int32_t cloud = save.GetIntFromCore(PM_RemoteParameters::ABUserTestTypeKey, PM_RemoteParameters::NoGroup);
  if (cloud == PM_RemoteParameters::NoGroup) {
    save.SetIntFromCore(PM_RemoteParameters::ABUserTestTypeKey,
                        gGroup.isAB_B_User ? PM_RemoteParameters::GroupB : PM_RemoteParameters::GroupA);
  } else {
    if (Plain<bool>(PM_RemoteParameters::TransferAllToAKey, false)) {
      save.SetIntFromCore(PM_RemoteParameters::ABUserTestTypeKey, PM_RemoteParameters::GroupA);
      cloud = PM_RemoteParameters::GroupA;
    }
    // With both switches on, group B wins.
    if (Plain<bool>(PM_RemoteParameters::TransferAllToBKey, false)) {
      save.SetIntFromCore(PM_RemoteParameters::ABUserTestTypeKey, PM_RemoteParameters::GroupB);
      cloud = PM_RemoteParameters::GroupB;
    }
    const bool before = gGroup.isAB_B_User;
    if (cloud == PM_RemoteParameters::GroupA) SetGroup(false);
    if (cloud == PM_RemoteParameters::GroupB) SetGroup(true);
    PlayerPrefs::Save();
    if (gGroup.isAB_B_User != before) {
      // Set before the reload, so the reloaded game does not reconcile again.
      gGroup.isABUserSetDataPoint = true;
      ReloadOnNextFrame();
    }
  }
  gGroup.isABUserSetDataPoint = true;
}

}  // namespace

void PM_RemoteParameters::SetSource(Source source) { CustomSource() = std::move(source); }

// ---- Reads ------------------------------------------------------------------

int32_t PM_RemoteParameters::GET_REMOTE_PARAMETER_INT(std::string_view key, int32_t defaultValue) {
  return Variant<int32_t>(key, defaultValue, VariantSuffix);
}

float PM_RemoteParameters::GET_REMOTE_PARAMETER_FLOAT(std::string_view key, float defaultValue) {
  return Variant<float>(key, defaultValue, VariantSuffix);
}

bool PM_RemoteParameters::GET_REMOTE_PARAMETER_BOOL(std::string_view key, bool defaultValue) {
  return Variant<bool>(key, defaultValue, VariantSuffix);
}

std::string PM_RemoteParameters::GET_REMOTE_PARAMETER_STRING(std::string_view key, std::string_view defaultValue) {
  return Variant<std::string>(key, defaultValue, VariantSuffix);
}

int32_t PM_RemoteParameters::CheckVariant(std::string_view key, int32_t defaultValue, std::string_view variant) {
  return Variant<int32_t>(key, defaultValue, variant);
}

float PM_RemoteParameters::CheckVariant(std::string_view key, float defaultValue, std::string_view variant) {
  return Variant<float>(key, defaultValue, variant);
}

bool PM_RemoteParameters::CheckVariant(std::string_view key, bool defaultValue, std::string_view variant) {
  return Variant<bool>(key, defaultValue, variant);
}

std::string PM_RemoteParameters::CheckVariant(std::string_view key, const std::string& defaultValue,
                                              std::string_view variant) {
  return Variant<std::string>(key, defaultValue, variant);
}

int32_t PM_RemoteParameters::GET_REMOTE_PARAMETER_NO_VARIANT(std::string_view key, int32_t defaultValue) {
  return Plain<int32_t>(key, defaultValue);
}

float PM_RemoteParameters::GET_REMOTE_PARAMETER_NO_VARIANT(std::string_view key, float defaultValue) {
  return Plain<float>(key, defaultValue);
}

bool PM_RemoteParameters::GET_REMOTE_PARAMETER_NO_VARIANT(std::string_view key, bool defaultValue) {
  return Plain<bool>(key, defaultValue);
}

std::string PM_RemoteParameters::GET_REMOTE_PARAMETER_NO_VARIANT(std::string_view key,
                                                                 const std::string& defaultValue) {
  return Plain<std::string>(key, defaultValue);
}

std::string PM_RemoteParameters::GET_PARAMETER_STRING(const std::string& key) {
  return Variant<std::string>(key, PM::PluginManager::GetLocalParameter(key), VariantSuffix);
}

// ---- The A/B group ------------------------------------------------------------

bool PM_RemoteParameters::USE_AB_TESTS() { return Plain<bool>(UseABTestsKey, true); }

float PM_RemoteParameters::AB_TESTS_B_PERCENT() { return Plain<float>(ABTestsBPercentKey, 0.5f); }

bool PM_RemoteParameters::IsAB_B_User() {
  if (gGroup.isABUserSet && gGroup.isABUserSetDataPoint) return gGroup.isAB_B_User;
  // No device store to keep a group in yet: asked again once there is one.
  if (!Engine::Runtime::Current()) return gGroup.isAB_B_User;
  // A known group only waits for the save to reconcile with; until the save
  // is ready nothing below can change it, so the switch is not read.
  if (gGroup.isABUserSet && !IsSaveReady()) return gGroup.isAB_B_User;
  if (USE_AB_TESTS()) {
    if (!gGroup.isABUserSet) AdoptDeviceGroup();
    if (!gGroup.isABUserSetDataPoint && gGroup.isABUserSet && IsSaveReady())
      ReconcileWithCloud();
  } else if (!gGroup.isABUserSet) {
    // Only the stored group counts; the cloud is left alone.
    switch (PlayerPrefs::GetInt(ABUserTestTypeKey, NoGroup)) {
      case NoGroup:
        SetGroup(false);
        MarkKnown();
        PlayerPrefs::Save();
        break;
      case GroupA:
        gGroup.isAB_B_User = false;
        MarkKnown();
        break;
      case GroupB:
        gGroup.isAB_B_User = true;
        MarkKnown();
        break;
      default:
        break;
    }
  }
  return gGroup.isAB_B_User;
}

void PM_RemoteParameters::SetIsAB_B_User(bool value) {
  MarkKnown();
  gGroup.isAB_B_User = value;
  if (Engine::Runtime::Current()) SetGroup(value);
}

bool PM_RemoteParameters::IsAB_B_User_Raw() { return gGroup.isAB_B_User; }

}  // namespace PMBindings
