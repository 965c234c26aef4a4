// The client's hooks of the social plug-in: a login attaches the network's
// id, name and friends to the server account, a logout takes them off.
#include <memory>
#include <string>
#include <vector>

#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "net/server/Client.h"
#include "net/server/PlayerProfile.h"
#include "net/server/api/MultiplayerSettings.h"
#include "net/server/api/OPLUXUtil.h"
#include "net/server/cache/PicturesCache.h"
#include "net/server/facebook/FBRequests.h"
#include "net/server/facebook/FacebookClient.h"
#include "net/server/requests/RequestFunc.h"
#include "net/server/requests/RequestSequence.h"

namespace OPLUX {
namespace {

// Keeps the player profile and the server account in step with the social network's login state.
// At start-up an existing login is treated like a fresh one. A login runs three requests in
// sequence, name, friends and player data, so that the last can send what the first two fetched. A
// logout clears the network's data locally, then sends the remaining nickname.
const char* Word(bool value) { return value ? "True" : "False"; }

}  // namespace

void Client::OnFacebookInitialized() {
  PM::CoreModule::IFacebook* network = SocialNetwork();
  if (network && network->IsLoggedIn()) OnLoginToFacebookSuccessful();
}

void Client::OnLoginToFacebookSuccessful() {
  PM::CoreModule::IFacebook* network = SocialNetwork();
  const bool registered = PlayerProfile::isUserRegistered();
  const bool loggedIn = network && network->IsLoggedIn();
  ::Orvandel::Log::Info(std::string("logged in to fb: ") + Word(registered) + " " + Word(connectedToServer) + " " +
                        Word(loggedIn));
  FacebookClient* social = FacebookClient::Instance();
  // Each condition is needed: the account must exist and be reachable, and the network must supply
  // the data. Otherwise the login changes nothing.
  if (!registered || !connectedToServer || !loggedIn || !social) return;
  PlayerProfile::SetFacebookId(network->GetUserId());
  auto name = social->GetMyNameRequest();
  // The untyped success comes after the name request's own step has kept the name.
  static_cast<Request<>&>(*name).RequestSucceeded += ::Engine::Delegate<void()>::Bind(this, &Client::OnGetFBNameSuccessful);
  const ::Engine::Handle<Client> guard(this);
  // A function builds this request at its turn in the sequence. Built here, it would carry the
  // nickname and friends from before the replies.
  auto playerData = std::make_shared<RequestFunc>([guard]() -> std::shared_ptr<Request<>> {
    Client* client = guard.Get();
    FacebookClient* friends = FacebookClient::Instance();
    // The client may be gone when the sequence gets this far; null means there is no request to
    // send.
    if (!client) return nullptr;
    return client->BuildPlayerData(PlayerProfile::myNickname(),
                                   friends ? std::optional(friends->friendsArray) : std::nullopt, std::nullopt);
  });
  requestQueue.Add(
      std::make_shared<RequestSequence>(std::vector<std::shared_ptr<Request<>>>{name, social->GetFriends(), playerData}));
  const int32_t size = MultiplayerSettings::facebookPictureResolution;
  PicturesCache* pictures = GetGameObject() ? GetGameObject()->GetComponent<PicturesCache>() : nullptr;
  // The picture is optional: without a link or a PicturesCache on the client's game object, the
  // login goes on.
  if (auto link = OPLUXUtil::GetPictureURL(network->GetUserId(), size, size); link && pictures) {
    pictures->Get(*link, [](const PicturesCache::Result& found) { PlayerProfile::SetUserFacebookAvatar(found.sprite.texture); },
                  {});
  }
  // The network's picture stands for the player.
  if (Config().setFbPhotoAsAvatarAutomaticaly) SetAvatar(-1);
  FBLoggedIn.Raise();
}

void Client::OnGetFBNameSuccessful() {
  FacebookClient* social = FacebookClient::Instance();
  if (!social) return;
  // A name the player typed in outranks the network's short name; the real name is stored
  // regardless.
  if (!PlayerProfile::IsNameManualySet()) PlayerProfile::SetUserNickname(social->shortName);
  PlayerProfile::SetRealName(social->name);
}

void Client::OnLogoutFromFacebookSuccessful() {
  PlayerProfile::SetFacebookId("");
  PlayerProfile::SetRealName("");
  PlayerProfile::SetFacebookAvatar(nullptr);
  // Falls back to the generated name, again sparing one set by hand. This has to precede the
  // request below, which sends myNickname().
  if (!PlayerProfile::IsNameManualySet()) PlayerProfile::SetUserNickname(PlayerProfile::generatedName());
  PlayerProfile::SetMyLink("");
  SetPlayerDataRequest(std::optional<std::string>(PlayerProfile::myNickname()), std::nullopt, std::nullopt);
  FBLoggedOut.Raise();
}

}  // namespace OPLUX
