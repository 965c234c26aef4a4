/*
 * Draws one of four views of the friends module's lists and turns taps into requests to it. The
 * module only sends them, so a row stays until the service's answering event has changed the list.
 * The mode picks both the list and its buttons. Between passes the panel keeps the mode and the
 * typed id, but no list of its own.
 */
#include "net/cloud/console/FriendsExample.h"

#include <array>
#include <vector>

#include "core/Core.h"
#include "net/cloud/friends/FriendsModule.h"

namespace TarvoskCloud {
namespace {

using ::Engine::GUI;
using Mode = FriendsExample::Mode;

// Indexed by the numeric value of Mode, so both orders must stay alike: 2 is Pending.
constexpr std::array<const char*, 4> kModeNames = {"Friends", "Invites", "Pending", "Blacklist"};

std::string Row(const User& user) { return user.id + "\t" + user.name; }

}  // namespace

void FriendsExample::DrawImmediateGui() {
  if (!DrawConnection(GUI::Thousandths(0, 0, 200, 100), GUI::Thousandths(0, 0, 200, 400))) return;
  Friends::FriendsModule* module = ::Orvandel::Core::GetService<Friends::FriendsModule>();
  if (!module || !module->IsInitialized()) return;
  for (size_t i = 0; i < kModeNames.size(); ++i) {
    const ::Engine::Rect rect = GUI::Thousandths(static_cast<float>(i) * 100, 100, 100, 100);
    // The switch below reads mode after this row, so a tapped view is drawn in the same pass.
    if (static_cast<size_t>(mode) == i) GUI::Label(rect, kModeNames[i]);
    else if (GUI::Button(rect, kModeNames[i])) mode = static_cast<Mode>(i);
  }
  // Copies: an operation may change the lists.
  switch (mode) {
    case Mode::Friends: {
      friendToInvite = GUI::TextField(GUI::Thousandths(0, 200, 800, 100), friendToInvite);
      if (GUI::Button(GUI::Thousandths(800, 200, 200, 100), "invite")) {
        module->Invite(friendToInvite);
        friendToInvite.clear();
      }
      GUI::Label(GUI::Thousandths(0, 300, 800, 100), "user id\t\t\troom_id");
      const std::vector<Friends::Friend> friends = module->friends;
      for (size_t i = 0; i < friends.size(); ++i) {
        // Rows are 100 high from 400 on, below the input and the heading: the third friend, i = 2,
        // is at 600.
        const float y = 400 + 100 * static_cast<float>(i);
        GUI::Label(GUI::Thousandths(0, y, 700, 100), Row(friends[i]) + "\n" + friends[i].room_id);
        if (GUI::Button(GUI::Thousandths(700, y, 150, 100), "remove")) module->RemoveFriend(friends[i].id);
        if (GUI::Button(GUI::Thousandths(850, y, 150, 100), "blacklist")) module->Blacklist(friends[i].id);
      }
      break;
    }
    case Mode::Invites: {
      const std::vector<User> invites = module->receivedInvitations;
      for (size_t i = 0; i < invites.size(); ++i) {
        // With no input line or heading above them, these rows start at 200.
        const float y = 200 + 100 * static_cast<float>(i);
        GUI::Label(GUI::Thousandths(0, y, 400, 100), Row(invites[i]));
        if (GUI::Button(GUI::Thousandths(400, y, 200, 100), "accept")) module->AcceptInvitation(invites[i].id);
        if (GUI::Button(GUI::Thousandths(600, y, 200, 100), "reject")) module->RejectInvitatation(invites[i].id);
        if (GUI::Button(GUI::Thousandths(800, y, 200, 100), "blacklist")) module->Blacklist(invites[i].id);
      }
      break;
    }
    case Mode::Pending:
    case Mode::Blacklist: {
      // Both views show plain users with one cancel button; the flag picks the list to show and
      // the request that undoes the entry.
      const bool pending = mode == Mode::Pending;
      const std::vector<User> users = pending ? module->sentInvitations : module->blacklist;
      for (size_t i = 0; i < users.size(); ++i) {
        const float y = 200 + 100 * static_cast<float>(i);
        GUI::Label(GUI::Thousandths(0, y, 400, 100), Row(users[i]));
        if (GUI::Button(GUI::Thousandths(400, y, 200, 100), "cancel")) {
          if (pending) module->CancelInvitation(users[i].id);
          else module->CancelBlacklist(users[i].id);
        }
      }
      break;
    }
  }
}

}  // namespace TarvoskCloud
