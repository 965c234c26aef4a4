/*
 * Draws two request forms, the invitation already sent and the ones received, and passes taps to
 * the matchmaking module. Joining, inviting and accepting each hand it a new SampleHandler, whose
 * calls end in the log; cancelling and rejecting need no handler. The invitations are read from
 * the module on each pass, while the panel keeps the typed pool and friend id.
 */
#include "net/cloud/console/MatchmakingExample.h"

#include <memory>

#include "core/Core.h"
#include "core/logging/Log.h"
#include "net/cloud/matchmaking/MatchmakingModule.h"

namespace TarvoskCloud {
namespace {

using ::Engine::GUI;
using namespace Matchmaking;

// A sample handler: every call becomes an error-log line.
class SampleHandler : public IInvitationHandler {
 public:
  void OnOpponentLeft() override { ::Orvandel::Log::Error("opponent left"); }
  void OnServerError(const std::string& message) override { ::Orvandel::Log::Error(message); }
  void OnMatchDataReceived(const MatchData& matchData) override {
    std::string ids;
    // Puts the separator before each id but the first: players a and b give "a , b".
    for (const UserMatchData& player : matchData.players) ids += (ids.empty() ? "" : " , ") + player.id;
    ::Orvandel::Log::Error("match data received, players: " + ids);
  }
  void OnGameStarted() override { ::Orvandel::Log::Error("game started"); }
  void OnInvitationAccepted() override { ::Orvandel::Log::Error("accepted"); }
  void OnInvitationRejected() override { ::Orvandel::Log::Error("canceled"); }
};

}  // namespace

void MatchmakingExample::DrawImmediateGui() {
  if (!DrawConnection(GUI::Thousandths(0, 0, 200, 100))) return;
  MatchmakingModule* module = ::Orvandel::Core::GetService<MatchmakingModule>();
  if (!module || !module->IsInitialized()) return;

  GUI::Label(GUI::Thousandths(0, 100, 150, 100), "pool ");
  pool = GUI::TextField(GUI::Thousandths(150, 100, 450, 100), pool);
  if (GUI::Button(GUI::Thousandths(600, 100, 200, 100), "join"))
    module->Match(std::make_shared<SampleHandler>(), "skorn", pool, "us", {"asia", "au", "eu", "us"}, 3, false,
                  std::string("aaa"));

  GUI::Label(GUI::Thousandths(0, 250, 150, 100), "friend id");
  friendId = GUI::TextField(GUI::Thousandths(150, 250, 450, 100), friendId);
  if (GUI::Button(GUI::Thousandths(600, 250, 200, 100), "invite"))
    module->Invite(std::make_shared<SampleHandler>(), friendId, "skorn", "aaa", "us");

  // There may be none, so it is tested before opponentId is read. Cancelling names no invitation,
  // as the module holds a single sent one.
  if (module->sentInvitation) {
    GUI::Label(GUI::Thousandths(0, 400, 600, 100), "sent invitation: " + module->sentInvitation->opponentId);
    if (GUI::Button(GUI::Thousandths(600, 400, 200, 100), "cancel")) module->CancelInvitation();
  }
  // A copy: answering changes the list.
  const std::vector<Invitation> received = module->receivedInvitations;
  for (size_t i = 0; i < received.size(); ++i) {
    // The first row is at 600, the third, i = 2, at 800.
    const float y = 600 + 100 * static_cast<float>(i);
    GUI::Label(GUI::Thousandths(0, y, 400, 100), received[i].opponent.id);
    // Passes the entry of the copy, which stays valid if the module drops its own.
    if (GUI::Button(GUI::Thousandths(400, y, 200, 100), "accept"))
      module->AcceptInvitation(received[i], std::make_shared<SampleHandler>());
    if (GUI::Button(GUI::Thousandths(600, y, 200, 100), "reject")) module->RejectInvitation(received[i]);
  }
}

}  // namespace TarvoskCloud
