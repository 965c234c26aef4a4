// The cloud friends list against the loopback channel server: the state
// that arrives on each join, invitations, the block list and hearts as the
// service answers, and what a disconnect empties.

#include <string>
#include <vector>

#include "net/cloud/friends/FriendsModule.h"
#include "tests/net/cloud/CloudClientFixture.h"

namespace Quenthal::Testing {
namespace {

using namespace TarvoskCloud::Friends;

// Drives the friends module as user p7 and checks both the lists it holds and the order of the
// events it raises. SetUp subscribes handlers that append a line per event to one shared vector,
// which the tests then compare as a transcript. A test seeds the server before connecting if it
// needs a starting state, then acts through module calls or through frames pushed on this topic.
// Since network work finishes later, a wait on the vector or the lists comes before the checks.
// The topic ends in the id passed to Connect, so the two must change together.
constexpr const char* kTopic = "friends:0:p7";

class FriendsModuleTest : public CloudModuleFixture<FriendsModule> {
 protected:
  void SetUp() override {
    CloudModuleFixture::SetUp();
    // The handler keeps the bare name pointer, so the text passed in must outlive the fixture; the
    // string literals below do.
    auto record = [this](const char* name) {
      return Engine::Delegate<void(const TarvoskCloud::User&)>(
          [this, name](const TarvoskCloud::User& user) { events.push_back(std::string(name) + " " + user.id); });
    };
    auto recordFriend = [this](const char* name) {
      return Engine::Delegate<void(const Friend&)>(
          [this, name](const Friend& user) { events.push_back(std::string(name) + " " + user.id); });
    };
    module.InvitationSent += record("InvitationSent");
    module.InvitationReceived += record("InvitationReceived");
    module.FriendAdded += recordFriend("FriendAdded");
    module.FriendRemoved += recordFriend("FriendRemoved");
    module.RemovedByFriend += recordFriend("RemovedByFriend");
    module.SentInvitationCanceled += record("SentInvitationCanceled");
    module.SentInvitationRejected += record("SentInvitationRejected");
    module.SentInvitationAccepted += record("SentInvitationAccepted");
    module.ReceivedInvitationCanceled += record("ReceivedInvitationCanceled");
    module.ReceivedInvitationRejected += record("ReceivedInvitationRejected");
    module.FriendsDataRefreshed += Engine::Delegate<void()>([this] { events.push_back("FriendsDataRefreshed"); });
    module.PointsRefreshed += Engine::Delegate<void()>([this] { events.push_back("PointsRefreshed"); });
    // Collected hearts go to their own vector, so they add nothing to events and do not shift the
    // counts that Await waits for.
    module.PointsCollected += Engine::Delegate<void(const PointsCollectedEventArgs&)>(
        [this](const PointsCollectedEventArgs& args) { collected.push_back(args); });
  }
  // The first two events are the join's FriendsDataRefreshed and PointsRefreshed. They stay at the
  // front of the transcript, so a later Await(5) means three more events.
  bool ConnectModule() {
    return Connect("p7") && WaitNet([&] { return events.size() >= 2; });
  }
  // The count is a total since the vector was last cleared, not a number of new events.
  bool Await(size_t count) { return WaitNet([&] { return events.size() >= count; }); }
  template <class List>
  static std::vector<std::string> Ids(const List& list) {
    std::vector<std::string> ids;
    for (const auto& user : list) ids.push_back(user.id);
    return ids;
  }

  std::vector<std::string> events;
  std::vector<PointsCollectedEventArgs> collected;
};

TEST_F(FriendsModuleTest, TheStateArrivesOnJoinAndADisconnectEmptiesTheSixListsSilently) {
  // The seed's keys differ from the member names: invites fills receivedInvitations and pending
  // fills sentInvitations.
  ASSERT_TRUE(server->SeedFriends("p7",
                                  R"({"friends":[{"id":"f1","name":"Ann","room_id":"r-f1"}],"invites":[{"id":"i1"}],)"
                                  R"("pending":[{"id":"s1"}],"blacklist":[{"id":"b1"}]})",
                                  R"({"received_points":["f1","f1"],"given_points":["f2"]})"));
  ASSERT_TRUE(ConnectModule());
  EXPECT_EQ(events, (std::vector<std::string>{"FriendsDataRefreshed", "PointsRefreshed"}));
  ASSERT_EQ(module.friends.size(), 1u);
  EXPECT_EQ(module.friends[0].room_id, "r-f1");
  EXPECT_EQ(module.friends[0].name, "Ann");
  EXPECT_EQ(Ids(module.receivedInvitations), std::vector<std::string>{"i1"});
  EXPECT_EQ(Ids(module.sentInvitations), std::vector<std::string>{"s1"});
  EXPECT_EQ(Ids(module.blacklist), std::vector<std::string>{"b1"});
  // Two hearts from f1 are two entries, so this list must not be deduplicated.
  EXPECT_EQ(module.receivedPoints, (std::vector<std::string>{"f1", "f1"}));
  EXPECT_EQ(module.givenPoints, std::vector<std::string>{"f2"});

  events.clear();
  server->DropAll();
  // The lists are checked as soon as the flag reads false, with no further wait, so they must be
  // empty by then.
  ASSERT_TRUE(WaitNet([&] { return !Client::connectedToServer; }));
  EXPECT_TRUE(module.friends.empty() && module.sentInvitations.empty() && module.receivedInvitations.empty() &&
              module.blacklist.empty() && module.givenPoints.empty() && module.receivedPoints.empty());
  EXPECT_TRUE(events.empty());
}

TEST_F(FriendsModuleTest, CollectedHeartsLeaveTheListOnePerIdAndAnAbsentListCollectsThemAll) {
  ASSERT_TRUE(server->SeedFriends("p7", "{}", R"({"received_points":["f1","f1","f2"],"given_points":[]})"));
  ASSERT_TRUE(ConnectModule());
  // The service answers the request with the ids it collected.
  module.CollectReceivedPoints({"f1"});
  ASSERT_TRUE(WaitNet([&] { return collected.size() == 1; }));
  // One id takes away one entry: f1, f1, f2 less one f1 leaves f1, f2. Erasing by value would
  // leave f2 alone.
  EXPECT_EQ(module.receivedPoints, (std::vector<std::string>{"f1", "f2"}));
  EXPECT_EQ(collected[0].collected_points, 1);

  // This frame has a count but no list of ids, which means all that is held: the remaining f1 and
  // f2 go, and the event names them.
  server->Send(kTopic, "points_collected", R"({"collected_points":2})");
  ASSERT_TRUE(WaitNet([&] { return collected.size() == 2; }));
  EXPECT_TRUE(module.receivedPoints.empty());
  EXPECT_EQ(collected[1].received_list, (std::vector<std::string>{"f1", "f2"}));
}

TEST_F(FriendsModuleTest, HeartsGivenAndReceivedFollowTheService) {
  ASSERT_TRUE(ConnectModule());
  module.GiveFriendsPoint({"f1", "f2"});
  server->Send(kTopic, "new_point_received", R"({"received_point":"f3"})");
  server->Send(kTopic, "new_point_received", R"({"received_point":"f3"})");
  // The answer to the request and the two pushed frames need not finish in a set order, so the
  // wait covers both lists.
  ASSERT_TRUE(WaitNet([&] { return module.givenPoints.size() == 2 && module.receivedPoints.size() == 2; }));
  EXPECT_EQ(module.givenPoints, (std::vector<std::string>{"f1", "f2"}));
  EXPECT_EQ(module.receivedPoints, (std::vector<std::string>{"f3", "f3"})) << "one entry per heart";
  server->Send(kTopic, "given_points_reset", "{}");
  ASSERT_TRUE(WaitNet([&] { return module.givenPoints.empty(); }));
}

TEST_F(FriendsModuleTest, AnAcceptanceAddsTheFriendAndNamesTheSentInvitationOnlyWhenThereWasOne) {
  ASSERT_TRUE(server->SeedFriends("p7", R"({"pending":[{"id":"s1"}]})", "{}"));
  ASSERT_TRUE(ConnectModule());
  // x9 was never invited and s1 was. Both become friends, but only s1 also raises
  // SentInvitationAccepted, ahead of its FriendAdded, so the total is 2 + 1 + 2 = 5.
  server->Send(kTopic, "sent_invitation_accepted", R"({"id":"x9","room_id":"r-x9"})");
  server->Send(kTopic, "sent_invitation_accepted", R"({"id":"s1","room_id":"r-s1"})");
  ASSERT_TRUE(Await(5));
  EXPECT_EQ(events, (std::vector<std::string>{"FriendsDataRefreshed", "PointsRefreshed", "FriendAdded x9",
                                              "SentInvitationAccepted s1", "FriendAdded s1"}));
  EXPECT_EQ(Ids(module.friends), (std::vector<std::string>{"x9", "s1"}));
  EXPECT_TRUE(module.sentInvitations.empty());
}

TEST_F(FriendsModuleTest, BlockingAFriendWithInvitationsBothWaysLeavesThemOnlyInTheBlockList) {
  ASSERT_TRUE(server->SeedFriends("p7", R"({"friends":[{"id":"u1"}],"invites":[{"id":"u1"}],"pending":[{"id":"u1"}]})",
                                  "{}"));
  ASSERT_TRUE(ConnectModule());
  module.Blacklist("u1");
  ASSERT_TRUE(Await(5));
  // Here p7 ends both invitations, so the sent one counts as canceled and the received one as
  // rejected.
  EXPECT_EQ(events, (std::vector<std::string>{"FriendsDataRefreshed", "PointsRefreshed", "FriendRemoved u1",
                                              "SentInvitationCanceled u1", "ReceivedInvitationRejected u1"}));
  EXPECT_TRUE(module.friends.empty() && module.sentInvitations.empty() && module.receivedInvitations.empty());
  EXPECT_EQ(Ids(module.blacklist), std::vector<std::string>{"u1"});
}

TEST_F(FriendsModuleTest, BeingBlockedRaisesOnlyForTheListsThatHeldTheUser) {
  ASSERT_TRUE(server->SeedFriends("p7", R"({"friends":[{"id":"u1"}],"invites":[{"id":"u1"}]})", "{}"));
  ASSERT_TRUE(ConnectModule());
  server->Send(kTopic, "blacklisted_by_user", R"({"id":"u1"})");
  ASSERT_TRUE(Await(5));
  // The other user ended things this time, so the received invitation counts as canceled, not
  // rejected. A lost friend raises two events, RemovedByFriend first.
  EXPECT_EQ(events, (std::vector<std::string>{"FriendsDataRefreshed", "PointsRefreshed", "RemovedByFriend u1",
                                              "FriendRemoved u1", "ReceivedInvitationCanceled u1"}));
}

TEST_F(FriendsModuleTest, RequestsChangeNoListUntilTheServiceAnswers) {
  ASSERT_TRUE(ConnectModule());
  // Silencing holds back the answer while the frame is still counted, so the request can be seen
  // to arrive with the list unchanged.
  server->Silence("invite", true);
  module.Invite("n1");
  ASSERT_TRUE(WaitNet([&] { return server->Count("invite", kTopic) == 1; }));
  EXPECT_TRUE(module.sentInvitations.empty());
  EXPECT_EQ(server->Frames("invite")[0].payload.ToJson(), R"({"friend_id":"n1"})");
  server->Silence("invite", false);
  // Invite has now run twice, but InvitationSent n1 appears once in the transcript, because the
  // first request got no answer.
  module.Invite("n1");
  module.AcceptInvitation("a1");
  ASSERT_TRUE(Await(4));
  EXPECT_EQ(events, (std::vector<std::string>{"FriendsDataRefreshed", "PointsRefreshed", "InvitationSent n1",
                                              "FriendAdded a1"}));
  EXPECT_EQ(module.friends.at(0).room_id, "friends_p7_a1");
}

TEST_F(FriendsModuleTest, UserDataReachesEveryListAndAFriendKeepsItsRoom) {
  ASSERT_TRUE(server->SeedFriends("p7", R"({"friends":[{"id":"u1","room_id":"r1"}],"blacklist":[{"id":"u1"}]})", "{}"));
  ASSERT_TRUE(ConnectModule());
  int updated = 0;
  module.UserDataUpdated += Engine::Delegate<void(const TarvoskCloud::User&)>([&](const auto&) { ++updated; });
  // The frame carries no room_id, so the friend's r1 has to survive; replacing the whole entry
  // would blank it. The one frame must reach u1 in both lists.
  server->Send(kTopic, "user_data_refreshed", R"({"id":"u1","name":"New","status":1})");
  // An id that is in no list still raises the event, hence the wait for two updates.
  server->Send(kTopic, "user_data_refreshed", R"({"id":"nobody"})");
  ASSERT_TRUE(WaitNet([&] { return updated == 2; }));
  EXPECT_EQ(module.friends[0].name, "New");
  EXPECT_EQ(module.friends[0].room_id, "r1");
  EXPECT_EQ(module.blacklist[0].status, TarvoskCloud::User::Status::online);
}

}  // namespace
}  // namespace Quenthal::Testing
