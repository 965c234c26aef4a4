#pragma once
// Small answers of the device that the plug-in manager's native side gives.
// On the desktop there is no advertising id, so its placeholder is the
// all-zero id the platforms report for a device that withholds it.

#include <string>

#include "engine/core/Application.h"

namespace PM {

class PMNativeUtils {
 public:
  static constexpr const char* AdvertisingIdPlaceholder = "00000000-0000-0000-0000-000000000000";
  static std::string GetAdvertisingId() { return AdvertisingIdPlaceholder; }
  // The application's identifier, as the store knows it.
  static std::string GetBundleIdentifier() { return ::Engine::Application::Identifier(); }
  // The device's country as two capital letters: the region of its culture
  // ("pl-PL", "zh-Hans-CN"); "" for a culture of a language only ("en").
  static std::string GetDeviceCountryCode();
};

}  // namespace PM
