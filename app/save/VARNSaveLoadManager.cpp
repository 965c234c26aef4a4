#include "app/save/VARNSaveLoadManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <type_traits>
#include <unordered_map>
#include <variant>

#include "app/save/OfflineGameMode.h"
#include "app/save/SaveRetryHost.h"
#include "core/Core.h"
#include "core/logging/Log.h"
#include "data/IDataService.h"
#include "engine/core/RunWide.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/text/NumberParse.h"

namespace Quenthal {

using ::Engine::PlayerPrefs;

namespace {
bool Offline() { return OfflineGameMode::IsOfflineGameMode; }

// What the offline session wrote to the container's keys: the damaged
// container is not written, so without these a reward taken offline would
// still read as untaken and be paid again. Forgotten once the mode ends.
using SessionValue = std::variant<int32_t, int64_t, float, std::string, bool>;
std::unordered_map<std::string, SessionValue>& OfflineSessionWrites() {
  static std::unordered_map<std::string, SessionValue> writes;
  if (!Offline() && !writes.empty()) writes.clear();
  return writes;
}

// The preference store's form of each value kind.
void WritePreference(const std::string& key, int32_t value) { PlayerPrefs::SetInt(key, value); }
void WritePreference(const std::string& key, int64_t value) { PlayerPrefs::SetString(key, std::to_string(value)); }
void WritePreference(const std::string& key, float value) { PlayerPrefs::SetFloat(key, value); }
void WritePreference(const std::string& key, const std::string& value) { PlayerPrefs::SetString(key, value); }
void WritePreference(const std::string& key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

}  // namespace

VARNSaveLoadManager& VARNSaveLoadManager::Instance() {
  static VARNSaveLoadManager instance;
  // The game's facade outlives every module core a test starts: a save still
  // in flight when that core went would never answer and would hold back
  // every later save, so a run-wide reset forgets it too.
  static const bool enrolled = (::Engine::RunWideState::Enrol([] {
                                  instance.ForgetSaveInFlight();
                                  instance.reportedOutOfRange_.clear();
                                  OfflineSessionWrites().clear();
                                }),
                                true);
  (void)enrolled;
  return instance;
}

void VARNSaveLoadManager::ForgetSaveInFlight() {
  retry_ = {};
  waitingForRetry_ = false;
  isSaving = false;
  forceSaveOnFinish = false;
  save_lock = 0;
  retryDelay_ = FirstRetryDelay;
}

// ---------------------------------------------------------------- saving

void VARNSaveLoadManager::SetSave_Lock(bool locked) {
  if (locked) {
    ++save_lock;
  } else if (save_lock >= 1) {
    --save_lock;
  }
}

void VARNSaveLoadManager::Save() {
  if (Offline() || save_lock > 0) return;
  // A wait whose host went (its object destroyed with the runtime) will never
  // come: that save is over.
  if (isSaving && waitingForRetry_ && !retry_.IsRunning()) {
    waitingForRetry_ = false;
    isSaving = false;
  }
  if (isSaving) {
    forceSaveOnFinish = true;
  } else {
    forceSaveOnFinish = false;
    isSaving = true;
    ForceSave();
  }
  // A chest's grant or a fight's end saves here with the inventory's text
  // changed: its write goes to the store's own thread, and the frame's end
  // waits for it, so a crash still loses at most this frame.
  PlayerPrefs::SaveInBackground();
}

void VARNSaveLoadManager::ForceSave() {
  if (Offline()) {
    isSaving = false;
    return;
  }
  const auto [data, usableKey] = UsableContainer();
  if (!data) {
    isSaving = false;
    SaveResult.Raise(false);
    return;
  }
  // A copy: the save's callbacks may change the configuration the key lives in.
  const std::string container = usableKey;
  data->Save(container, guard_.Wrap([this](const std::string& key, bool success) { OnSaved(key, success); }));
}

void VARNSaveLoadManager::OnSaved(const std::string& containerKey, bool success) {
  const std::string current = UsableContainer().key;
  if (containerKey != current) {
    // The default container changed while it saved (another profile): that
    // save is over, and what was asked for since goes to the current one.
    Orvandel::Log::InfoFormat(
        "VARNSaveLoadManager: the save of container '{0}' ended after the default cloud container changed to '{1}'",
        containerKey, current);
    if (forceSaveOnFinish) {
      forceSaveOnFinish = false;
      ForceSave();
    } else {
      isSaving = false;
    }
    return;
  }
  SaveResult.Raise(success);
  if (!success) {
    ScheduleRetry();
    return;
  }
  retryDelay_ = FirstRetryDelay;
  if (forceSaveOnFinish) {
    forceSaveOnFinish = false;
    ForceSave();
  } else {
    isSaving = false;
  }
}

void VARNSaveLoadManager::ScheduleRetry() {
  const double delay = retryDelay_;
  retryDelay_ = std::min(retryDelay_ * 2, LongestRetryDelay);
  SaveRetryHost* host = SaveRetryHost::FindOrCreate(HostObjectName);
  if (!host) {
    Orvandel::Log::Warning("VARNSaveLoadManager: no frame loop runs to wait for the retry of a failed save");
    isSaving = false;
    return;
  }
  waitingForRetry_ = true;
  retry_ = host->After(delay, guard_.Wrap([this] {
    waitingForRetry_ = false;
    ForceSave();
  }));
}

// ---------------------------------------------------------------- plain family

void VARNSaveLoadManager::DeleteKey(const std::string& key) { PlayerPrefs::DeleteKey(key); }

int32_t VARNSaveLoadManager::GetInt(const std::string& key, int32_t defaultValue, bool) {
  return PlayerPrefs::GetInt(key, defaultValue);
}
void VARNSaveLoadManager::SetInt(const std::string& key, int32_t value, bool) { WritePreference(key, value); }

int64_t VARNSaveLoadManager::GetLong(const std::string& key, int64_t defaultValue, bool) {
  return ::Engine::ParseLong(PlayerPrefs::GetString(key, "")).value_or(defaultValue);
}
void VARNSaveLoadManager::SetLong(const std::string& key, int64_t value, bool) { WritePreference(key, value); }

float VARNSaveLoadManager::GetFloat(const std::string& key, float defaultValue, bool) {
  return PlayerPrefs::GetFloat(key, defaultValue);
}
void VARNSaveLoadManager::SetFloat(const std::string& key, float value, bool) { WritePreference(key, value); }

std::string VARNSaveLoadManager::GetString(const std::string& key, const std::string& defaultValue, bool) {
  return PlayerPrefs::GetString(key, defaultValue);
}
void VARNSaveLoadManager::SetString(const std::string& key, const std::string& value, bool) {
  WritePreference(key, value);
}

bool VARNSaveLoadManager::GetBool(const std::string& key, bool defaultValue, bool) {
  return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}
void VARNSaveLoadManager::SetBool(const std::string& key, bool value, bool) { WritePreference(key, value); }

// ---------------------------------------------------------------- the container

namespace {
// The key of no container; made at compile time, so reading it takes no
// first-use check.
constinit const std::string kNoContainer;
}  // namespace

VARNSaveLoadManager::CloudContainer VARNSaveLoadManager::UsableContainer() const {
  auto* data = Orvandel::Core::Data();
  const std::string* key = data ? data->UsableCloudContainerKey() : nullptr;
  if (!key) return {nullptr, kNoContainer};
  return {data, *key};
}

template <class T>
T VARNSaveLoadManager::GetFromContainer(const std::string& key, const T& defaultValue) {
  // Asked on every read, so a session's writes are gone as soon as it ended.
  if (auto& writes = OfflineSessionWrites(); !writes.empty())
    if (auto found = writes.find(key); found != writes.end())
      if (const T* written = std::get_if<T>(&found->second)) return *written;
  const auto [data, container] = UsableContainer();
  if (!data) return defaultValue;
  return data->GetPropertyValue<T>(key, defaultValue, container);
}

template <class T>
void VARNSaveLoadManager::SetInContainer(const std::string& key, const T& value, bool evenOffline) {
  const auto [data, container] = UsableContainer();
  const bool offline = Offline();
  // Offline, a value with no container to take it stays in the session's
  // memory, or the session would read its older value back.
  if (offline && (!evenOffline || !data)) {
    OfflineSessionWrites().insert_or_assign(key, SessionValue(std::in_place_type<T>, value));
    return;
  }
  if (!data) return;
  data->SetPropertyValue<T>(key, value, value, container);
  // The container holds the newer value now.
  if (offline) OfflineSessionWrites().erase(key);
}

// ---------------------------------------------------------------- "FromCore" family

int32_t VARNSaveLoadManager::GetIntFromCore(const std::string& key, int32_t defaultValue) {
  return GetFromContainer<int32_t>(key, defaultValue);
}
int32_t VARNSaveLoadManager::GetIntFromCoreObscured(const std::string& key, int32_t defaultValue) {
  return GetIntFromCore(key, defaultValue);
}
void VARNSaveLoadManager::SetIntFromCore(const std::string& key, int32_t value) {
  WritePreference(key, value);
  SetInContainer<int32_t>(key, value, false);
}

int64_t VARNSaveLoadManager::GetLongFromCore(const std::string& key, int64_t defaultValue) {
  return GetFromContainer<int64_t>(key, defaultValue);
}
void VARNSaveLoadManager::SetLongFromCore(const std::string& key, int64_t value) {
  WritePreference(key, value);
  SetInContainer<int64_t>(key, value, false);
}

float VARNSaveLoadManager::GetFloatFromCore(const std::string& key, float defaultValue) {
  return GetFromContainer<float>(key, defaultValue);
}
void VARNSaveLoadManager::SetFloatFromCore(const std::string& key, float value) {
  WritePreference(key, value);
  SetInContainer<float>(key, value, false);
}

std::string VARNSaveLoadManager::GetStringFromCore(const std::string& key, const std::string& defaultValue) {
  return GetFromContainer<std::string>(key, defaultValue);
}
void VARNSaveLoadManager::SetStringFromCore(const std::string& key, const std::string& value) {
  WritePreference(key, value);
  SetInContainer<std::string>(key, value, false);
}

bool VARNSaveLoadManager::GetBoolFromCore(const std::string& key, bool defaultValue) {
  return GetIntFromCore(key, defaultValue ? 1 : 0) == 1;
}
void VARNSaveLoadManager::SetBoolFromCore(const std::string& key, bool value, bool) {
  SetIntFromCore(key, value ? 1 : 0);
}

// ---------------------------------------------------------------- suffixed family

template <class T>
void VARNSaveLoadManager::Migrate(const std::string& key) {
  const std::string suffixed = key + Suffix;
  if (PlayerPrefs::HasKey(suffixed)) return;
  const auto [data, container] = UsableContainer();
  if (!data || data->ContainsPropertyKey(suffixed) || !data->ContainsPropertyKey(key)) return;
  // A bool was saved through the int accessors.
  using Bare = std::conditional_t<std::is_same_v<T, bool>, int32_t, T>;
  auto bare = data->GetProperty<Bare>(key, Bare{}, container);
  if (!bare) return;  // saved as another type: left where it is
  T value;
  if constexpr (std::is_same_v<T, bool>) {
    value = bare->Value() == 1;
  } else {
    value = bare->Value();
  }
  WritePreference(suffixed, value);
  // Into the container even offline: the read that follows creates the
  // suffixed property there anyway, and a bare value dropped without it
  // would be lost.
  SetInContainer<T>(suffixed, value, true);
  data->RemoveProperty(key);
}

int32_t VARNSaveLoadManager::GetIntFromCoreOP(const std::string& key, int32_t defaultValue) {
  Migrate<int32_t>(key);
  return GetFromContainer<int32_t>(key + Suffix, defaultValue);
}
void VARNSaveLoadManager::SetIntFromCoreOP(const std::string& key, int32_t value) {
  const std::string suffixed = key + Suffix;
  WritePreference(suffixed, value);
  SetInContainer<int32_t>(suffixed, value, true);
}

int64_t VARNSaveLoadManager::GetLongFromCoreOP(const std::string& key, int64_t defaultValue) {
  Migrate<int64_t>(key);
  return GetFromContainer<int64_t>(key + Suffix, defaultValue);
}
void VARNSaveLoadManager::SetLongFromCoreOP(const std::string& key, int64_t value) {
  const std::string suffixed = key + Suffix;
  WritePreference(suffixed, value);
  SetInContainer<int64_t>(suffixed, value, true);
}

float VARNSaveLoadManager::GetFloatFromCoreOP(const std::string& key, float defaultValue) {
  Migrate<float>(key);
  return GetFromContainer<float>(key + Suffix, defaultValue);
}
void VARNSaveLoadManager::SetFloatFromCoreOP(const std::string& key, float value) {
  const std::string suffixed = key + Suffix;
  WritePreference(suffixed, value);
  SetInContainer<float>(suffixed, value, true);
}

bool VARNSaveLoadManager::GetBoolFromCoreOP(const std::string& key, bool defaultValue) {
  Migrate<bool>(key);
  return GetFromContainer<bool>(key + Suffix, defaultValue);
}
void VARNSaveLoadManager::SetBoolFromCoreOP(const std::string& key, bool value) {
  const std::string suffixed = key + Suffix;
  WritePreference(suffixed, value);
  SetInContainer<bool>(suffixed, value, false);
}

// ---------------------------------------------------------------- checked reads

template <class T>
T VARNSaveLoadManager::InRange(const std::string& key, const char* suffix, T value, T defaultValue,
                               SavedRange<T> range) {
  // Written so that NaN fails: every comparison with it is false.
  if (value >= range.min && value <= range.max) [[likely]]
    return value;
  T used = defaultValue;
  if constexpr (std::is_integral_v<T>) used = value < range.min ? range.min : range.max;
  ReportOutOfRange(key, suffix, value, range, used);
  return used;
}

// Out of line: the checked reads' common path is two comparisons.
template <class T>
[[gnu::noinline, gnu::cold]] void VARNSaveLoadManager::ReportOutOfRange(const std::string& key, const char* suffix,
                                                                       T value, SavedRange<T> range, T used) {
  const std::string name = key + suffix;
  std::string text = fmt::format("{}", value);
  auto [last, first] = reportedOutOfRange_.try_emplace(name, text);
  if (!first && last->second == text) return;
  last->second = std::move(text);
  Orvandel::Log::Error(fmt::format("VARNSaveLoadManager: the saved '{}' reads {}, outside {} to {}; {} is used instead",
                                   name, last->second, range.min, range.max, used));
}

int32_t VARNSaveLoadManager::GetInt(const std::string& key, int32_t defaultValue, SavedRange<int32_t> range) {
  return InRange(key, "", GetInt(key, defaultValue), defaultValue, range);
}

float VARNSaveLoadManager::GetFloat(const std::string& key, float defaultValue, SavedRange<float> range) {
  return InRange(key, "", GetFloat(key, defaultValue), defaultValue, range);
}

int32_t VARNSaveLoadManager::GetIntFromCore(const std::string& key, int32_t defaultValue, SavedRange<int32_t> range) {
  return InRange(key, "", GetIntFromCore(key, defaultValue), defaultValue, range);
}

int64_t VARNSaveLoadManager::GetLongFromCore(const std::string& key, int64_t defaultValue, SavedRange<int64_t> range) {
  return InRange(key, "", GetLongFromCore(key, defaultValue), defaultValue, range);
}

float VARNSaveLoadManager::GetFloatFromCore(const std::string& key, float defaultValue, SavedRange<float> range) {
  return InRange(key, "", GetFloatFromCore(key, defaultValue), defaultValue, range);
}

int32_t VARNSaveLoadManager::GetIntFromCoreOP(const std::string& key, int32_t defaultValue,
                                              SavedRange<int32_t> range) {
  return InRange(key, Suffix, GetIntFromCoreOP(key, defaultValue), defaultValue, range);
}

}  // namespace Quenthal
