#pragma once
// Screen and storage helpers of the plug-in manager's own views.

#include <string>

#include <memory>

#include "core/assets/Texture2D.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/ImmediateGui.h"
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
  // Styles for the plug-in manager's immediate-mode views: a copy of the
  // base with word wrap and the device's GUI font size (or a given one),
  // with a text colour, with an alignment, or with a background of a
  // colour at an opacity.
  static Engine::GUIStyle CreateStyle(const Engine::GUIStyle& base);
  static Engine::GUIStyle CreateStyle(const Engine::GUIStyle& base, int fontSize);
  static Engine::GUIStyle CreateStyle(const Engine::GUIStyle& base, Engine::Color textColor);
  static Engine::GUIStyle CreateStyle(const Engine::GUIStyle& base, Engine::TextAnchor alignment);
  static Engine::GUIStyle CreateStyle(Engine::Color background, float opacity, Engine::Color textColor, int fontSize,
                                      Engine::TextAnchor alignment);
  // The default box style on a one-pixel background of the colour at the
  // opacity.
  static Engine::GUIStyle CreateBackgroundBoxStyle(Engine::Color colour, float opacity);
  // A 1 x 1 picture of the colour.
  static std::shared_ptr<Orvandel::Assets::Texture2D> CreateColorTexture(Engine::Color colour);
  // A date kept as invariant text; the default when absent or unreadable.
  static void PlayerPrefsSetDate(const std::string& key, const Engine::DateTime& date);
  static Engine::DateTime PlayerPrefsGetDate(const std::string& key, const Engine::DateTime& defaultValue);
};

}  // namespace PM
