#pragma once
// The profile slots: a row per data-service profile "Profile" + two digits,
// in order, each with its number and the realm it plays in. The profile in
// use offers nothing, another saved profile a select button that switches to
// it and reloads, an empty one a create button that opens the realm list for
// it. Made from its template at every opening, destroyed when hidden; the
// options' profiles button opens it while profile change is on.
// Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/ScreenStandIn.h"
#include "screens/heroes/RisingListController.h"
#include "screens/heroes/RisingListTweens.h"

namespace Quenthal {

class PopupController;
class ProfilesPopupController;

class ProfileEntry final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;

  ::Engine::Handle<ProfilesPopupController> controller;
  std::string profileKey;
  ::Engine::Handle<Label> nameLabel, realmLabel;
  ::Engine::Handle<::Engine::Sprite> bg;
  ::Engine::Handle<::Engine::UIItem> selectButton, createButton;
  ::Engine::Color currentRealmLabelColor = ::Engine::Color::white();
  ::Engine::Color currentRealmColor = ::Engine::Color::white();
  ::Engine::Color otherRealmColor = ::Engine::Color::white();
  ::Engine::Color lockedRealmColor = ::Engine::Color::white();
  ::Engine::Color lockedRealmLabelColor = ::Engine::Color::white();

  void Setup(int32_t index, const std::string& key, bool notEmpty, const std::string& keyInUse,
             ProfilesPopupController* owner);
  void OnClickSelect();
  void OnClickCreate();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class ProfilesPopupTweens final : public RisingListTweens {
 public:
  ::Engine::Handle<ProfilesPopupController> profilesPopupController;

 protected:
  void RunEnded(bool in) override;
};

class ProfilesPopupController final
    : public RisingListController<ProfilesPopupController, ProfilesPopupTweens, ProfileEntry> {
 public:
  static constexpr float RowStep = 64;
  static constexpr const char* ProfileKeyPrefix = "Profile";

  // The key of the empty slot a new profile starts in, stored by its create
  // button for the realm list's choice.
  static inline std::string selectedProfileKey;

  // The slot keys among the data service's profile keys, in order.
  static std::vector<std::string> SlotKeys(const std::vector<std::string>& profileKeys);

  void Show() { ShowProfiles(); }
  void ShowProfiles();
  // The rows of these slots: key and whether it holds data.
  void SetSlots(const std::vector<std::pair<std::string, bool>>& slots, const std::string& keyInUse);
  void UpdateArea();
  void InitiateHidePopup();
};

}  // namespace Quenthal
