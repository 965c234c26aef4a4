#pragma once
// Screen and storage helpers of the plug-in manager's own views.

#include <string>

#include "engine/math/Rect.h"
#include "engine/text/DateTime.h"

namespace PM {

class PMUtils {
 public:
  static bool IsLandscape();
  // The screen's height (width) times the share, truncated.
  static int GetPixelHeight(float share);
  static int GetPixelWidth(float share);
  // x and y whole pixels of the screen's shares, width and height not rounded.
  static Engine::Rect MakeRect(float x, float y, float width, float height);
  static int GetVerticalScrollbarThumbOptimalHeight();
  // The resource path of a platform's providers data (0 iOS, 1 Android,
  // 2 Amazon, anything else the editor's).
  static std::string GetProvidersDataFilePath(int platform);
  static std::string PersistentDataPath();
  static char DirSeparator() { return '/'; }
  // A date kept as invariant text; the default when absent or unreadable.
  static void PlayerPrefsSetDate(const std::string& key, const Engine::DateTime& date);
  static Engine::DateTime PlayerPrefsGetDate(const std::string& key, const Engine::DateTime& defaultValue);
};

}  // namespace PM
