#pragma once
// The realm list of a new profile: once its panel is in it asks the game
// server for the realms and shows a row per realm, 52 units apart in reply
// order, the last one the recommended realm with the only green name. A row
// says whether this player may move there: a realm-0 player who never moved
// may (unless old players may not), one who moved before only while paid
// changes are on, a young realm waits out its protection, and the time
// after the first start may run out. Tapping a row stores its realm as the
// one to force and switches to the profile the slots screen chose; a key
// the data service does not hold stores nothing and switches nothing. Made
// from its template at every opening, destroyed when hidden. Main thread.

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
#include "net/server/models/ProfileArgs.h"
#include "screens/ScreenStandIn.h"
#include "screens/heroes/RisingListController.h"
#include "screens/heroes/RisingListTweens.h"

namespace Quenthal {

class PopupController;
class RealmsPopupController;

class RealmEntry final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr const char* RecommendedColor = "29FD2FFF";

  ::Engine::Handle<RealmsPopupController> controller;
  ::Engine::Handle<Label> nameLabel, protectionLabel, recomendedLabel;
  ::Engine::Handle<::Engine::UIItem> selectButton;
  ::Engine::Handle<::Engine::Sprite> bg;
  ::Engine::Color otherRealmColor = ::Engine::Color::white();
  ::Engine::Color lockedRealmColor = ::Engine::Color::white();
  OPLUX::GetAllRealmsArgs::Realm realm;

  void Setup(const OPLUX::GetAllRealmsArgs::Realm& shown, RealmsPopupController* owner, bool recommended);
  void OnClick();

  // The protection's text for this many seconds left: its key and parameter.
  static std::pair<std::string, std::string> ProtectionText(int64_t secondsLeft);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(bool selectable, bool protectionShown, const ::Engine::Color& background);
};

class RealmsPopupTweens final : public RisingListTweens {
 public:
  ::Engine::Handle<RealmsPopupController> realmsPopupController;

 protected:
  void RunEnded(bool in) override;
};

class RealmsPopupController final : public RisingListController<RealmsPopupController, RealmsPopupTweens, RealmEntry> {
 public:
  static constexpr float RowStep = 52;


  void Show() { ShowRealms(); }
  void ShowRealms();
  // The reply; null for none.
  void SetRealms(const OPLUX::GetAllRealmsArgs* reply);
  void InitiateHidePopup();

 private:
  void RealmsArrived(const OPLUX::GetAllRealmsArgs& reply) { SetRealms(&reply); }
};

}  // namespace Quenthal
