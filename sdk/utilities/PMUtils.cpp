/*
 * Turns shares of the screen into pixels, builds styles for immediate-mode views and keeps dates
 * in the player preferences as text. Nothing is remembered between calls: sizes are worked out
 * from the current screen, so a kept result goes stale when the screen turns or is resized. The
 * style makers are layered, those taking a base with a colour or an alignment starting from the
 * one that picks the device's font size.
 */
#include "sdk/utilities/PMUtils.h"

#include "engine/core/Application.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/math/Color32.h"
#include "sdk/utilities/DeviceInfo.h"
#include "engine/ui/Screen.h"

namespace PM {

// A square screen counts as portrait, as the comparison is strict.
bool PMUtils::IsLandscape() { return Engine::Screen::Width() > Engine::Screen::Height(); }

int PMUtils::GetPixelHeight(float share) { return static_cast<int>(static_cast<float>(Engine::Screen::Height()) * share); }
int PMUtils::GetPixelWidth(float share) { return static_cast<int>(static_cast<float>(Engine::Screen::Width()) * share); }

// On a 1000 x 500 screen the shares 0.1234, 0.5, 0.25 and 0.1111 give the corner 123, 250 and a
// size of 250 by about 55.55.
Engine::Rect PMUtils::MakeRect(float x, float y, float width, float height) {
  const auto w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
  return {static_cast<float>(static_cast<int>(w * x)), static_cast<float>(static_cast<int>(h * y)), w * width,
          h * height};
}

// Landscape takes the larger share because the height is then the short side: 1080 high gives 97,
// while a portrait screen 1920 high gives 115.
int PMUtils::GetVerticalScrollbarThumbOptimalHeight() {
  return static_cast<int>(static_cast<float>(Engine::Screen::Height()) * (IsLandscape() ? 0.09f : 0.06f));
}

std::string PMUtils::GetProvidersDataFilePath(int platform) {
  switch (platform) {
    case 0: return "PluginManager/common/pm_ios_providers_data";
    case 1: return "PluginManager/common/pm_android_providers_data";
    case 2: return "PluginManager/common/pm_amazon_providers_data";
    default: return "PluginManager/common/pm_editor_providers_data";
  }
}

std::string PMUtils::PersistentDataPath() { return Engine::Application::PersistentDataPath().string(); }

Engine::GUIStyle PMUtils::CreateStyle(const Engine::GUIStyle& base) {
  return CreateStyle(base, DeviceInfo::GetFontSizeForGUI());
}

Engine::GUIStyle PMUtils::CreateStyle(const Engine::GUIStyle& base, int fontSize) {
  Engine::GUIStyle style = base;
  style.wordWrap = true;
  style.fontSize = fontSize;
  return style;
}

Engine::GUIStyle PMUtils::CreateStyle(const Engine::GUIStyle& base, Engine::Color textColor) {
  Engine::GUIStyle style = CreateStyle(base);
  style.textColor = textColor;
  return style;
}

Engine::GUIStyle PMUtils::CreateStyle(const Engine::GUIStyle& base, Engine::TextAnchor alignment) {
  Engine::GUIStyle style = CreateStyle(base);
  style.alignment = alignment;
  return style;
}

// Starts from a default style instead of a base, so word wrap is left as GUIStyle sets it, unlike
// in the overloads above.
Engine::GUIStyle PMUtils::CreateStyle(Engine::Color background, float opacity, Engine::Color textColor, int fontSize,
                                      Engine::TextAnchor alignment) {
  Engine::GUIStyle style = CreateBackgroundBoxStyle(background, opacity);
  style.textColor = textColor;
  style.fontSize = fontSize;
  style.alignment = alignment;
  return style;
}

Engine::GUIStyle PMUtils::CreateBackgroundBoxStyle(Engine::Color colour, float opacity) {
  Engine::GUIStyle style;
  style.background = colour.WithAlpha(opacity);
  return style;
}

std::shared_ptr<Orvandel::Assets::Texture2D> PMUtils::CreateColorTexture(Engine::Color colour) {
  const Engine::Color32 c = Engine::Color32::FromColor(colour);
  auto texture = std::make_shared<Orvandel::Assets::Texture2D>(1, 1);
  texture->SetPixel(0, 0, {c.r, c.g, c.b, c.a});
  return texture;
}

// The "o" text must stay readable to Parse in PlayerPrefsGetDate, or stored dates come back as the
// caller's default.
void PMUtils::PlayerPrefsSetDate(const std::string& key, const Engine::DateTime& date) {
  Engine::PlayerPrefs::SetString(key, date.ToString("o"));
}

Engine::DateTime PMUtils::PlayerPrefsGetDate(const std::string& key, const Engine::DateTime& defaultValue) {
  const std::string text = Engine::PlayerPrefs::GetString(key);
  if (text.empty()) return defaultValue;
  return Engine::DateTime::Parse(text).value_or(defaultValue);
}

}  // namespace PM
