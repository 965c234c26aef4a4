#pragma once
// The player's social-network side of the game-server client: the player's
// name and the nickname made of it, the friends who play, the choice of
// friends to challenge and their invitation. A component on the client's
// object; its graph calls run through the client's queue. Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "net/server/facebook/FBRequests.h"

namespace OPLUX {

class FacebookClient final : public ::Engine::Behaviour, public ::Engine::SceneSingleton<FacebookClient> {
 public:
  static constexpr const char* InvitedPrefsKey = "bettingInvitedPrefs";
  static constexpr const char* InviteMessage = "Come and Play this Awesome Game With Me!";

  ::Engine::Event<> DidChooseFriends;
  ::Engine::Event<> DidNotChooseAnyFriends;
  ::Engine::Event<> FriendsPicturesReceived;
  // True when the list differs from the one before.
  ::Engine::Event<bool> FriendsListReceived;

  std::string name;
  std::string shortName;
  bool isFriendSelectorShown = false;
  bool invitableFriendsAcquired = false;
  std::map<std::string, std::string> friendsDictionary;
  std::map<std::string, std::string> invitableFriendsDictionary;
  std::map<std::string, std::string> invitableFriendsPictureLinksDictionary;
  std::vector<std::string> currentOpponentIds;
  std::vector<std::string> currentOpponentNames;
  std::vector<std::string> excludedNames;
  std::vector<std::string> excludedFriendsIds;
  std::vector<std::string> friendsArray;
  bool isInvitingOnFacebook = false;
  static inline int32_t selectedFriendsCount = 0;

  // One word stays; two give the first and the second's initial; three or
  // more the first and the initials of the second and third.
  static std::string BuildNickname(const std::string& name);

  std::shared_ptr<FacebookGraphRequest> GetMyNameRequest();
  std::shared_ptr<FacebookGraphRequest> GetFriends();
  void OnFriendsListReceived(bool changed);
  void SetExcludedFriends(const std::vector<std::string>* ids);
  void ChooseOpponent();
  void SelectFiends();
  void FriendsSelectedSuccessful(const std::vector<std::string>& ids);
  // None for no ids.
  std::shared_ptr<Request<>> GetFriendsNamesRequest(const std::vector<std::string>& ids);
  void FriendsFromCustomFriendSelector(const std::vector<std::string>& ids, const std::vector<std::string>& names);
  void OnOpponentsSelected();
  void InviteOnFacebook(const std::string* opponentId);
  void GetInvitableFriendsListCallback(const std::map<std::string, std::string>& names,
                                       const std::map<std::string, std::string>& pictures);

  static inline ::Engine::RunWide runWide_{selectedFriendsCount};

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The chosen friends are invited as soon as the choice is made.
  void InviteChosenFriends();
  void OnNetworkLogout();
  void OnInviteSuccess();
  void OnInviteFail();
};

}  // namespace OPLUX
