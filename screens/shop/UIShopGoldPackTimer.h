#pragma once
// The label beside the gold packs: while gold-pack purchases are left today
// it says how many, in red; once none is left it counts down, in red, to the
// day's reset. It listens to the shop's second tick and its gold-pack
// changes while enabled. Main thread.

#include <string>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class UIObjectPositionToTextMesh;

class UIShopGoldPackTimer final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr const char* Red = "<color=#F61B1BFF>";
  static constexpr const char* EndColor = "</color>";

  ::Engine::Handle<::Engine::GameObject> containerLimit, containerClock;
  ::Engine::Handle<Label> labelLimit, labelClock;
  ::Engine::Handle<UIObjectPositionToTextMesh> clockIconPlacer;

  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Subscribe(bool subscribe);
  std::string resetIn_;
};

}  // namespace Quenthal
