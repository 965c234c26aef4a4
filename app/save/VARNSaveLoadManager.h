#pragma once
// The game's one entry point for stored player state, by string key, over two
// stores: the device preference store and the data service's default cloud
// container. Three families of accessors:
//  - plain (GetInt, SetInt, ...): the preference store only, for device-local
//    settings and flags;
//  - "FromCore": reads come from the cloud container, writes go to the
//    preference store as a mirror and then to the container. Reads never look
//    at the mirror: while the container is not usable they give the caller's
//    default. Offline the container is not written: the session's writes
//    are held in memory and read back before it;
//  - suffixed ("...OP"): as above under key + "OP", moving a bare value over
//    once; their int, long and float setters write the container offline too.
// Encodings: a long is decimal text in the preference store (a text that is
// not a decimal integer reads as the default); a bool is the int 1 or 0 and
// reads true only for exactly 1.
//
// Save keeps at most one container save in flight: requests made meanwhile
// fold into one more after it succeeds; a failure is retried after 3 s of
// unscaled time, doubling up to 60 s, and a success starts that over. Every
// attempt raises SaveResult once with its outcome. Save also has the
// preference store write its changes, on the store's thread: the end of the
// frame waits for that write. The retry waits on a
// small behaviour of the facade's own surviving object, so it comes whatever
// scene is loaded.
//
// A plain object, created on the first use of Instance and kept for the run.
// Main thread only.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "app/save/SavedRange.h"
#include "core/assets/download/DownloadAssetsNeighbours.h"
#include "engine/core/Event.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/core/Routine.h"

namespace Orvandel::Data {
class IDataService;
}

namespace Quenthal {

class VARNSaveLoadManager final : public DownloadAssetsManagerSpace::ISaveLoadManager {
 public:
  static constexpr const char* Suffix = "OP";
  static constexpr double FirstRetryDelay = 3.0;
  static constexpr double LongestRetryDelay = 60.0;
  // The name of the surviving object whose behaviour hosts the retry wait.
  static constexpr const char* HostObjectName = "VARNSaveLoadManager";

  static VARNSaveLoadManager& Instance();

  // A facade of its own (tests); the game uses Instance.
  VARNSaveLoadManager() = default;
  VARNSaveLoadManager(const VARNSaveLoadManager&) = delete;
  VARNSaveLoadManager& operator=(const VARNSaveLoadManager&) = delete;

  // Raising the lock adds a level; lowering it removes one, never below 0.
  // While any level is held Save does nothing.
  bool Save_Lock() const { return save_lock > 0; }
  void SetSave_Lock(bool locked);

  void Save();
  // The outcome of each container save attempt (true: saved).
  ::Engine::Event<bool> SaveResult;
  // A container save is in flight, or waits to be retried.
  bool IsSaving() const { return isSaving; }

  // The preference entry only; the container keeps its property.
  void DeleteKey(const std::string& key);

  // --- plain family: the preference store; useCloud has no effect ---
  int32_t GetInt(const std::string& key, int32_t defaultValue, bool useCloud = false) override;
  void SetInt(const std::string& key, int32_t value, bool useCloud = false) override;
  int64_t GetLong(const std::string& key, int64_t defaultValue, bool useCloud = false);
  void SetLong(const std::string& key, int64_t value, bool useCloud = false);
  float GetFloat(const std::string& key, float defaultValue, bool useCloud = false);
  void SetFloat(const std::string& key, float value, bool useCloud = false);
  std::string GetString(const std::string& key, const std::string& defaultValue, bool useCloud = false);
  void SetString(const std::string& key, const std::string& value, bool useCloud = false);
  bool GetBool(const std::string& key, bool defaultValue, bool useCloud = false);
  void SetBool(const std::string& key, bool value, bool useCloud = false);

  // --- "FromCore" family ---
  int32_t GetIntFromCore(const std::string& key, int32_t defaultValue) override;
  // The reader of values written with SetIntFromCore under the bare key (the
  // wheel's tokens and free spins): the same answer as GetIntFromCore, with
  // no suffix and no migration.
  int32_t GetIntFromCoreObscured(const std::string& key, int32_t defaultValue);
  void SetIntFromCore(const std::string& key, int32_t value);
  int64_t GetLongFromCore(const std::string& key, int64_t defaultValue);
  void SetLongFromCore(const std::string& key, int64_t value);
  float GetFloatFromCore(const std::string& key, float defaultValue);
  void SetFloatFromCore(const std::string& key, float value);
  std::string GetStringFromCore(const std::string& key, const std::string& defaultValue);
  void SetStringFromCore(const std::string& key, const std::string& value);
  bool GetBoolFromCore(const std::string& key, bool defaultValue);
  void SetBoolFromCore(const std::string& key, bool value, bool useCloud = false);

  // --- suffixed family: key + "OP" in both stores ---
  int32_t GetIntFromCoreOP(const std::string& key, int32_t defaultValue);
  void SetIntFromCoreOP(const std::string& key, int32_t value);
  int64_t GetLongFromCoreOP(const std::string& key, int64_t defaultValue);
  void SetLongFromCoreOP(const std::string& key, int64_t value);
  float GetFloatFromCoreOP(const std::string& key, float defaultValue);
  void SetFloatFromCoreOP(const std::string& key, float value);
  bool GetBoolFromCoreOP(const std::string& key, bool defaultValue);
  void SetBoolFromCoreOP(const std::string& key, bool value);

  // --- checked reads (SavedRange.h): the same stores as the accessors of
  // the same name, for numbers that feed arithmetic, pay or cost. An int
  // outside the range reads as its nearer end; a float that is not finite
  // or lies outside it reads as defaultValue. Either logs an error line
  // naming the key, once for each wild number a key is found holding; what
  // is stored stays as it is. ---
  int32_t GetInt(const std::string& key, int32_t defaultValue, SavedRange<int32_t> range);
  float GetFloat(const std::string& key, float defaultValue, SavedRange<float> range);
  int32_t GetIntFromCore(const std::string& key, int32_t defaultValue, SavedRange<int32_t> range);
  int64_t GetLongFromCore(const std::string& key, int64_t defaultValue, SavedRange<int64_t> range);
  float GetFloatFromCore(const std::string& key, float defaultValue, SavedRange<float> range);
  int32_t GetIntFromCoreOP(const std::string& key, int32_t defaultValue, SavedRange<int32_t> range);

 private:
  // The data service and its default cloud container's key; a null service
  // and an empty key when the container is not usable (service absent or
  // not initialised, no key). The key is the service's own text, valid until
  // its data configuration changes: every read and write asks for it, so it
  // is not copied.
  struct CloudContainer {
    Orvandel::Data::IDataService* data = nullptr;
    const std::string& key;
  };
  CloudContainer UsableContainer() const;
  template <class T>
  T GetFromContainer(const std::string& key, const T& defaultValue);
  template <class T>
  void SetInContainer(const std::string& key, const T& value, bool evenOffline);
  // The number a checked read answers for value read under key.
  template <class T>
  T InRange(const std::string& key, const char* suffix, T value, T defaultValue, SavedRange<T> range);
  // Logs that key holds the wild number, unless it was the last one logged
  // for that key: a number read every frame logs once.
  template <class T>
  void ReportOutOfRange(const std::string& key, const char* suffix, T value, SavedRange<T> range, T used);
  // Moves a bare value to key + "OP" while neither store holds the latter.
  template <class T>
  void Migrate(const std::string& key);

  // Asks the data service to save the default cloud container; isSaving is
  // set. Ends the save when there is nothing to ask.
  void ForceSave();
  void OnSaved(const std::string& containerKey, bool success);
  void ScheduleRetry();
  // Back to no save running, no lock and the first retry delay.
  void ForgetSaveInFlight();

  bool forceSaveOnFinish = false;
  int32_t save_lock = 0;
  bool isSaving = false;
  // Waiting for the retry, in this routine of the host behaviour.
  bool waitingForRetry_ = false;
  ::Engine::RoutineHandle retry_;
  double retryDelay_ = FirstRetryDelay;
  // The wild number last logged for each key, as its text.
  std::unordered_map<std::string, std::string> reportedOutOfRange_;
  ::Engine::LifetimeGuard guard_;
};

}  // namespace Quenthal
