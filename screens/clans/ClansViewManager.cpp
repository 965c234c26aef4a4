#include "screens/clans/ClansViewManager.h"

#include "app/popups/VARNBackButtonManager.h"
#include "engine/core/Transform.h"
#include "state/SharedManager.h"

namespace Quenthal {

const std::map<OPLUX::ClanMemberRole, std::string> ClansViewManager::roleColor = {
    {OPLUX::ClanMemberRole::Leader, "FFC93CFF"},
    {OPLUX::ClanMemberRole::CoLeader, "FF9A3CFF"},
    {OPLUX::ClanMemberRole::Elder, "7FD4FFFF"},
    {OPLUX::ClanMemberRole::Member, "E6E6E6FF"},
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
