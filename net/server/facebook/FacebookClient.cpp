/*
 * Keeps the player's network name and friends, and carries a choice of friends through to an
 * invitation. The network's dialog yields ids that a second request turns into names, while a
 * custom selector delivers both at once; for a non-empty choice both paths store them, set the
 * inviting flag and then raise the event whose handler sends the invitation. The network's success
 * or failure signal later settles the static count of newly chosen friends. Request callbacks hold
 * a handle to the component and do nothing when it yields null.
 */
#include "net/server/facebook/FacebookClient.h"

#include <utility>

#include "core/logging/Log.h"
#include "engine/core/Handle.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/text/Utf8.h"
#include "net/server/Client.h"
#include "net/server/PlayerProfile.h"
#include "net/server/RewardManager.h"
#include "net/server/requests/RequestFunc.h"
#include "net/server/requests/RequestSequence.h"

namespace OPLUX {
namespace {

// The loop runs one step past the end so that the last word is pushed too. The result has at least
// one element, even for an empty text, and neighbouring spaces give empty parts: "Ann  Bee"
// becomes "Ann", "", "Bee".
std::vector<std::string> SplitAtSpaces(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i)
    if (i == text.size() || text[i] == ' ') {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  return parts;
}

// The first character, whole (a letter may take several bytes).
std::string Initial(const std::string& part) {
  if (part.empty()) return {};
  // Bytes of the form 10xxxxxx continue a UTF-8 character, so the count runs on over them: "É" is
  // two bytes and both are returned. Half a letter would make the nickname invalid text.
  size_t length = 1;
  while (length < part.size() && (static_cast<unsigned char>(part[length]) & 0xC0) == 0x80) ++length;
  return part.substr(0, length);
}

}  // namespace

// "Ann Bee Cee Dee" gives "AnnBC": initials are joined without spaces and words after the third
// are dropped. An empty part adds nothing, so "Ann " with a trailing space gives "Ann".
std::string FacebookClient::BuildNickname(const std::string& name) {
  const std::vector<std::string> parts = SplitAtSpaces(name);
  if (parts.size() == 1) return name;
  std::string nickname = parts[0] + Initial(parts[1]);
  if (parts.size() >= 3) nickname += Initial(parts[2]);
  return nickname;
}

// Subscriptions made here are undone in OnDestroy with the same object and method; change the two
// together, or an event may call a destroyed component.
void FacebookClient::Awake() {
  DidChooseFriends += ::Engine::Delegate<void()>::Bind(this, &FacebookClient::InviteChosenFriends);
  if (PM::CoreModule::IFacebook* network = SocialNetwork()) {
    network->LogoutSuccess() += ::Engine::Delegate<void()>::Bind(this, &FacebookClient::OnNetworkLogout);
    network->InviteSuccess() += ::Engine::Delegate<void()>::Bind(this, &FacebookClient::OnInviteSuccess);
    network->InviteFail() += ::Engine::Delegate<void()>::Bind(this, &FacebookClient::OnInviteFail);
  }
  FriendsListReceived += ::Engine::Delegate<void(bool)>::Bind(this, &FacebookClient::OnFriendsListReceived);
}

void FacebookClient::OnDestroy() {
  if (PM::CoreModule::IFacebook* network = SocialNetwork()) {
    network->LogoutSuccess() -= ::Engine::Delegate<void()>::Bind(this, &FacebookClient::OnNetworkLogout);
    network->InviteSuccess() -= ::Engine::Delegate<void()>::Bind(this, &FacebookClient::OnInviteSuccess);
    network->InviteFail() -= ::Engine::Delegate<void()>::Bind(this, &FacebookClient::OnInviteFail);
  }
  FriendsListReceived -= ::Engine::Delegate<void(bool)>::Bind(this, &FacebookClient::OnFriendsListReceived);
  DidChooseFriends -= ::Engine::Delegate<void()>::Bind(this, &FacebookClient::InviteChosenFriends);
  ReleaseInstance();
}

// With no opponent passed, the recipients can come only from the stored choice, while the inviting
// flag is set.
void FacebookClient::InviteChosenFriends() { InviteOnFacebook(nullptr); }

// Against an emptied list the next non-empty one counts as changed, so it is passed to the game
// server again.
void FacebookClient::OnNetworkLogout() { friendsArray.clear(); }

void FacebookClient::OnInviteSuccess() {
  RewardManager::RewardForInvitedFriends(selectedFriendsCount);
  // Cleared once rewarded, so a repeated success signal does not hand over the same count again.
  selectedFriendsCount = 0;
}

void FacebookClient::OnInviteFail() { selectedFriendsCount = 0; }

std::shared_ptr<FacebookGraphRequest> FacebookClient::GetMyNameRequest() {
  return FBRequests::GetMyName([guard = ::Engine::Handle<FacebookClient>(this)](const std::string& got) {
    if (FacebookClient* self = guard.Get()) {
      self->name = got;
      self->shortName = BuildNickname(got);
    }
  });
}

std::shared_ptr<FacebookGraphRequest> FacebookClient::GetFriends() {
  if (PM::CoreModule::IFacebook* network = SocialNetwork(); network && network->IsLoggedIn()) {
    ::Orvandel::Log::Info("FB PICTURE & NAME");
    FriendsPicturesReceived.Raise();
  }
  invitableFriendsAcquired = false;
  return FBRequests::GetFriends([guard = ::Engine::Handle<FacebookClient>(this)](
                                    const std::vector<std::string>& ids, const FBRequests::Names& names) {
    FacebookClient* self = guard.Get();
    if (!self) return;
    // Compared before the old list is overwritten. Order matters: {a, b} followed by {b, a} counts
    // as changed.
    const bool changed = ids != self->friendsArray;
    self->friendsArray = ids;
    self->friendsDictionary = names;
    self->FriendsListReceived.Raise(changed);
  });
}

void FacebookClient::OnFriendsListReceived(bool changed) {
  if (!changed) return;
  if (Client* client = Client::Instance())
    client->SetPlayerDataRequest(PlayerProfile::myNickname(), friendsArray, std::nullopt);
}

// Entry i of one exclusion list belongs to entry i of the other, so both are pushed together. Ids
// that are empty, repeated or not in friendsDictionary are skipped; null ids or a logged-out
// network leave both lists empty.
void FacebookClient::SetExcludedFriends(const std::vector<std::string>* ids) {
  excludedFriendsIds.clear();
  excludedNames.clear();
  PM::CoreModule::IFacebook* network = SocialNetwork();
  if (!ids || !network || !network->IsLoggedIn()) return;
  for (const std::string& id : *ids) {
    if (id.empty()) continue;
    auto known = friendsDictionary.find(id);
    if (known == friendsDictionary.end()) continue;
    if (std::find(excludedFriendsIds.begin(), excludedFriendsIds.end(), id) != excludedFriendsIds.end()) continue;
    excludedFriendsIds.push_back(id);
    excludedNames.push_back(known->second);
  }
}

void FacebookClient::ChooseOpponent() {
  isFriendSelectorShown = true;
  SelectFiends();
}

void FacebookClient::SelectFiends() {
  ::Orvandel::Log::Info("Friend selector should be invoked");
  Client* client = Client::Instance();
  if (!client) return;
  const ::Engine::Handle<FacebookClient> guard(this);
  auto selector = FBRequests::FriendSelector(excludedFriendsIds, [guard](const std::vector<std::string>& ids) {
    if (FacebookClient* self = guard.Get()) self->FriendsSelectedSuccessful(ids);
  });
  // The names step is wrapped in a function because the dialog's callback has yet to store the
  // ids; reading currentOpponentIds at this point would give the previous choice.
  auto names = std::make_shared<RequestFunc>([guard]() -> std::shared_ptr<Request<>> {
    FacebookClient* self = guard.Get();
    return self ? self->GetFriendsNamesRequest(self->currentOpponentIds) : nullptr;
  });
  client->requestQueue.Add(std::make_shared<RequestSequence>(std::vector<std::shared_ptr<Request<>>>{selector, names}));
}

void FacebookClient::FriendsSelectedSuccessful(const std::vector<std::string>& ids) {
  ::Orvandel::Log::Info("FriendsSelectedSuccessful");
  ::Orvandel::Log::Info(std::string("selectedOpponentsIds == null: ") + "False");
  selectedFriendsCount = 0;
  std::string invited = ::Engine::PlayerPrefs::GetString(InvitedPrefsKey);
  for (size_t i = 0; i < ids.size(); ++i) {
    if (invited.find(ids[i]) == std::string::npos) {
      invited += "&" + ids[i];
      ++selectedFriendsCount;
    }
    ::Orvandel::Log::Info("selectedOpponentsIds[" + std::to_string(i) + "] = " + ids[i]);
  }
  ::Engine::PlayerPrefs::SetString(InvitedPrefsKey, invited);
  currentOpponentIds = ids;
  isFriendSelectorShown = false;
  // An empty choice gets no names request, so DidChooseFriends is not raised for it and this event
  // reports the outcome.
  if (ids.empty()) DidNotChooseAnyFriends.Raise();
}

std::shared_ptr<Request<>> FacebookClient::GetFriendsNamesRequest(const std::vector<std::string>& ids) {
  if (ids.empty()) return nullptr;
  // Shared by the step callbacks and the success handler, so it outlives this call. The member
  // list is replaced only when the whole sequence succeeds.
  auto names = std::make_shared<std::vector<std::string>>();
  std::vector<std::shared_ptr<Request<>>> steps;
  for (const std::string& id : ids)
    steps.push_back(FBRequests::GetFriendName(id, [names](const std::string& got) { names->push_back(got); }));
  auto sequence = std::make_shared<RequestSequence>(std::move(steps));
  sequence->RequestSucceeded += [guard = ::Engine::Handle<FacebookClient>(this), names] {
    FacebookClient* self = guard.Get();
    if (!self) return;
    self->currentOpponentNames = *names;
    // The flag must be set before the event: InviteChosenFriends handles it and would otherwise
    // find no recipients.
    self->OnOpponentsSelected();
    self->DidChooseFriends.Raise();
  };
  return sequence;
}

void FacebookClient::FriendsFromCustomFriendSelector(const std::vector<std::string>& ids,
                                                     const std::vector<std::string>& names) {
  isFriendSelectorShown = false;
  // An empty choice leaves the previous opponents' ids and names in place.
  if (ids.empty()) {
    DidNotChooseAnyFriends.Raise();
    return;
  }
  currentOpponentIds = ids;
  currentOpponentNames = names;
  OnOpponentsSelected();
  DidChooseFriends.Raise();
}

void FacebookClient::OnOpponentsSelected() {
  isInvitingOnFacebook = true;
  ::Orvandel::Log::Info("SELECTED FB FIRNEDS True");
}

void FacebookClient::InviteOnFacebook(const std::string* opponentId) {
  // Read and cleared ahead of the early returns, so a choice is used up even when the network is
  // logged out, and a later call without an opponent sends nothing.
  const bool inviting = isInvitingOnFacebook;
  isInvitingOnFacebook = false;
  PM::CoreModule::IFacebook* network = SocialNetwork();
  if (!network || !network->IsLoggedIn()) return;
  ::Orvandel::Log::Info(std::string("fb invite ") + (inviting ? "True" : "False") + " " +
                        (opponentId ? *opponentId : std::string("NULL")));
  std::vector<std::string> recipients;
  if (inviting)
    recipients = currentOpponentIds;
  else if (opponentId && !opponentId->empty())
    recipients = {*opponentId};
  else
    return;
  network->Invite("", InviteMessage, "", recipients);
}

void FacebookClient::GetInvitableFriendsListCallback(const std::map<std::string, std::string>& names,
                                                     const std::map<std::string, std::string>& pictures) {
  invitableFriendsDictionary = names;
  invitableFriendsPictureLinksDictionary = pictures;
  invitableFriendsAcquired = true;
}

}  // namespace OPLUX
