#include "screens/clans/ClanButtonManager.h"

#include "engine/text/NumberFormat.h"
#include "state/SharedManager.h"

namespace Quenthal {

void ClanButtonManager::SetTeamPower() {
  SharedManager* state = SharedManager::Instance();
  if (!labelTeamPower || !state) return;
  labelTeamPower->SetText("ID_TEAM_POWER", ::Engine::FormatNumber(state->MyTeamPower(), "N0"));
}

}  // namespace Quenthal
