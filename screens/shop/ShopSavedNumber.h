#pragma once
// A number the shop keeps in the save under one key, used like a plain
// field: reading reads the store, assigning writes it, so what a screen
// sets survives a restart. Device numbers live in the preference store only;
// cloud ones go through the "FromCore" accessors (a mirror on the device,
// the value in the cloud container). Main thread. A number given a range
// is read through the save's checked read (SavedRange.h), so a damaged or
// hand-edited value reads as the nearer end of it.

#include <cstdint>
#include <type_traits>

#include "app/save/VARNSaveLoadManager.h"

namespace Quenthal {

enum class ShopStore { Device, Cloud };

template <class T, ShopStore Store>
class ShopSavedNumber {
  static_assert(std::is_same_v<T, bool> || sizeof(T) == 4, "saved as an int");

 public:
  constexpr ShopSavedNumber(const char* key, T defaultValue) : key_(key), default_(defaultValue) {}
  constexpr ShopSavedNumber(const char* key, T defaultValue, SavedRange<int32_t> range)
      : key_(key), default_(defaultValue), range_(range), ranged_(true) {}
  // A range known only at run time (a wallet cap from the tuning), asked at each read.
  constexpr ShopSavedNumber(const char* key, T defaultValue, SavedRange<int32_t> (*rangeOf)())
      : key_(key), default_(defaultValue), rangeOf_(rangeOf), ranged_(true) {}
  ShopSavedNumber(const ShopSavedNumber&) = delete;

  T Get() const {
    VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
    const int32_t fallback = static_cast<int32_t>(default_);
    const SavedRange<int32_t> range = rangeOf_ ? rangeOf_() : range_;
    const int32_t device = ranged_ ? save.GetInt(key_, fallback, range) : save.GetInt(key_, fallback);
    const int32_t stored = Store == ShopStore::Device ? device
                           : ranged_                 ? save.GetIntFromCore(key_, device, range)
                                                     : save.GetIntFromCore(key_, device);
    if constexpr (std::is_same_v<T, bool>) return stored == 1;
    else return static_cast<T>(stored);
  }
  void Set(T value) {
    VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
    const int32_t stored = static_cast<int32_t>(value);
    if (Store == ShopStore::Cloud) save.SetIntFromCore(key_, stored);
    else save.SetInt(key_, stored);
  }
  operator T() const { return Get(); }  // NOLINT(google-explicit-constructor): reads as the field it stands for
  // An id saved as its number reads back as its kind.
  template <class E>
    requires std::is_enum_v<E>
  explicit operator E() const {
    return static_cast<E>(Get());
  }
  ShopSavedNumber& operator=(T value) {
    Set(value);
    return *this;
  }
  const char* Key() const { return key_; }

 private:
  const char* key_;
  T default_;
  SavedRange<int32_t> range_{};
  SavedRange<int32_t> (*rangeOf_)() = nullptr;
  bool ranged_ = false;
};

}  // namespace Quenthal
