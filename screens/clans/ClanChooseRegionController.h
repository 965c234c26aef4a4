#pragma once
// The country chooser of the clan form: one row per country of the clan
// country table, in its order, 50 apart, their backgrounds alternating
// between the first two row colours. A tap on a row hands the country's
// code (never its name) to the clan manager's OnSelectRegion and closes the
// chooser. The list is built once per popup. Main thread.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "screens/clans/ClanFormPopupController.h"

namespace Engine {
class Sprite;
class Transform;
class UIItem;
class UIScrollArea;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class ClanChooseRegionController;

class ClanRegionEntryController final : public ::Engine::Behaviour {
 public:
  ::Engine::Handle<::Engine::Sprite> Background;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> CountryLabel;
  ::Engine::Handle<::Engine::UIItem> buttonClick;

  void Setup(ClanChooseRegionController* parentController, const std::string& countryName,
             const std::string& countryCode, ::Engine::Color backgroundColor);
  void Click();

  const std::string& CountryCode() const { return _countryCode; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind(bool bind);

  std::string _countryName;
  std::string _countryCode;
  ::Engine::Handle<ClanChooseRegionController> _parentController;
};

class ClanChooseRegionController final : public ClanFormPopupController {
 public:
  static constexpr float DistanceBetweenElements = 50;

  std::string ClanRegionEntryPrefab;
  ::Engine::Handle<::Engine::UIScrollArea> ClanRegionEntriesArea;
  ::Engine::Handle<::Engine::Transform> ClanRegionEntriesContainer;
  std::vector<::Engine::Color> ClanRegionEntriesColors{::Engine::Color{1, 1, 1, 1}, ::Engine::Color{0.9f, 0.9f, 0.9f, 1}};

  // Run by the popup framework as it builds the popup.
  void Setup();
  void SelectRegion(const std::string& region, const std::string& code);
};

}  // namespace Quenthal
