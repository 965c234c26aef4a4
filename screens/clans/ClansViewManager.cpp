#include "screens/clans/ClansViewManager.h"

#include "app/popups/VARNBackButtonManager.h"
#include "engine/core/Transform.h"
#include "state/SharedManager.h"

namespace Quenthal {

const std::map<OPLUX::ClanMemberRole, std::string> ClansViewManager::roleColor = {
    {OPLUX::ClanMemberRole::Leader, "FC9520FF"},   {OPLUX::ClanMemberRole::CoLeader, "DDC500FF"},
    {OPLUX::ClanMemberRole::Elder, "F6CC90FF"},    {OPLUX::ClanMemberRole::Member, "BFBFBFFF"},
    {OPLUX::ClanMemberRole::None, "FFFFFFFF"},
};

ClansViewManager::ClansViewManager() = default;

ClansViewManager::~ClansViewManager() = default;

void ClansViewManager::Show() {
  const VARNBackButtonManager* back = VARNBackButtonManager::Instance();
  if ((back && back->isLocked()) || !SharedManager::CheckIfCanEnterPvPAndClans(true, false)) return;
  _isActive = true;
}

void ClansViewManager::PlaceAt(float x, float y) {
  ::Engine::Transform* transform = GetTransform();
  transform->SetPosition({x, y, transform->Position().z});
  initialHandleXPos = x;
}

// The clans view, while active, keeps the back key's action.
bool VARNBackButtonManager::ClansViewActive() {
  ClansViewManager* clans = ClansViewManager::Instance();
  return clans && clans->IsActive();
}

}  // namespace Quenthal
