#pragma once
// A clan's badge and the widget that draws it wherever a clan is shown.
// The badge is three numbers, colour, pattern and icon, stored on the game
// server as their text "colour;pattern;icon" (e.g. "2;0;7"). Reading a text
// of other than three parts, or an empty one, gives 0;0;0; a part that is no
// decimal number reads as 0. Each number is cut down to the last colour,
// pattern and icon there are when read, made, verified and written (writing
// stores the cut values back); there is no cut from below, but a number
// below 0 draws as 0. The widget draws the pattern "kolory_NN" in its
// colour's tint and the icon "ikony_NN"; in the badge chooser it is an
// entry whose click hands its badge's text to the chooser. Main thread.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace Engine {
class Sprite;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class ClanChooseBadgeController;

class ClanBadgeEntryController : public ::Engine::Behaviour {
 public:
  static constexpr int32_t colorCount = 3;
  static constexpr int32_t patternCount = 1;
  static constexpr int32_t iconCount = 10;
  static constexpr const char* Collection = "Clans";

  struct Badge {
    int32_t colorId = 0;
    int32_t patternId = 0;
    int32_t iconId = 0;

    Badge() = default;
    explicit Badge(std::string_view text);
    Badge(int32_t color, int32_t pattern, int32_t icon);
    // Applies the upper cuts.
    void verification();
    // The text form, after the cuts (stored back).
    std::string ToString();
    bool operator==(const Badge&) const = default;
  };

  // The sprite names of a badge's two layers (a number below 0 counts as 0).
  static std::string PatternSprite(const Badge& badge);
  static std::string IconSprite(const Badge& badge);

  std::array<::Engine::Color, colorCount> bg_Colors{::Engine::Color{0.25f, 0.55f, 0.05f, 1},
                                                    ::Engine::Color{0.0f, 0.41f, 0.55f, 1},
                                                    ::Engine::Color{0.51f, 0.12f, 0.05f, 1}};
  std::array<::Engine::Color, 1> icon_Colors{::Engine::Color{0.09f, 0.05f, 0.02f, 1}};
  Badge badge;
  ::Engine::Handle<::Engine::Sprite> patternLayer, iconLayer;
  // Shown only while the widget is an entry of the badge chooser.
  ::Engine::Handle<::Engine::GameObject> buttonObject;
  ::Engine::Handle<ClanChooseBadgeController> clanChooseBadgeController;
  ::Engine::Handle<::Engine::UIItem> button;

  void Setup(Badge shown, ClanChooseBadgeController* chooser = nullptr);
  // The badge read from a clan's text, drawn without a chooser.
  void Setup(std::string_view badgeText) { Setup(Badge(badgeText), nullptr); }
  void Click();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind(bool bind);
};

}  // namespace Quenthal
