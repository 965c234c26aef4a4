#pragma once
// The kind -> template-name table and the record of a loaded template. Every
// kind has a name: "VARNPopup" + the kind's name, except thirteen kinds
// listed in the source. Templates are built-in object templates at
// "Zuli2/UIPrefabs/" + name, except the event summary, an asset of the
// content bundle "event_shared".

#include <map>
#include <string>

#include "app/popups/EnumPopup.h"

namespace Engine {
class Transform;
}

namespace Quenthal {

class PopupController;

inline constexpr const char* kPopupTemplateFolder = "Zuli2/UIPrefabs/";
inline constexpr const char* kEventSharedBundle = "event_shared";

// One entry for each of the 81 kinds.
std::map<EnumPopup, std::string> BuildPopupTemplateNames();

// A template found by its path. Loading one only finds its builder; an
// instance whose root carries no PopupController counts as missing.
struct PopupTemplate {
  std::string path;

  // A new instance under `parent`, or null (with an error line) when the
  // builder is gone or builds no popup.
  PopupController* Instantiate(Engine::Transform* parent) const;
};

}  // namespace Quenthal
