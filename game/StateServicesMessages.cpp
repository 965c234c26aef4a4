// The central state's neighbours for messages and overlays: the game-server
// client's request queue and the profile card.
#include "game/StateServices.h"

#include "net/server/Client.h"
#include "net/server/Clan.h"
#include "screens/heroes/ProfileDetailsController.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

namespace {

// Without a client there is no queue, hence nothing to cancel.
void CancelAllServerRequests() {
  if (OPLUX::Client* client = OPLUX::Client::Instance()) client->requestQueue.CancelAll();
}

// A card that is already showing is left as it is: the new request is dropped, and its
// loadingFinished and onHide are not passed on.
void ShowProfileCard(ProfileDetailsController& card, const StateProfileCardRequest& request) {
  if (card.isVisible) return;
  // A clan member takes precedence over the loose fields: with one given, its PlayerID and
  // PlayerName are used and the request's playerId and nickname are ignored.
  const OPLUX::ClanMember* member = request.clanMember;
  card.Show(member ? member->PlayerID : request.playerId, member ? member->PlayerName : request.nickname,
            request.loadingFinished, request.onHide, member, request.clan, request.nickColorId, request.membersView);
}

}  // namespace

void RegisterMessagesServices() {
  static NeighbourEntry<void()> cancelRequests{SharedManagerNeighbours::CancelAllServerRequests,
                                               &CancelAllServerRequests};
  static NeighbourEntry<void(ProfileDetailsController&, const StateProfileCardRequest&)> profileCard{
      SharedManagerNeighbours::ShowProfileCard, &ShowProfileCard};
}

}  // namespace Quenthal
