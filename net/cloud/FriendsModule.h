#pragma once
// The cloud client's friends module (desktop stand-in: it starts and stops,
// and keeps the friend invitations received). It counts as connected for
// the current player from Connect until Disconnect, its stop or its end;
// FriendsManager reads the connected one. Started, it connects with the
// cloud client's Connected. Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "net/cloud/TarvoskCloudModule.h"

namespace TarvoskCloud::Friends {

// Another player as the friends module names one.
struct User {
  std::string id;
  std::string name;
};

// The service's "points_collected": the hearts credited and the ids of the
// friends whose hearts they were.
struct PointsCollectedEventArgs {
  int32_t collected_points = 0;
  std::vector<std::string> received_list;
};

class FriendsModule : public TarvoskCloudModule {
 public:
  ~FriendsModule() override { Disconnect(); }

  // The friend invitations received and not yet answered.
  std::vector<User> receivedInvitations;
  // The friends, the invitations sent and not yet answered, and the players
  // blocked.
  std::vector<User> friends, sentInvitations, blackList;

  void Connect() override { connected_ = this; }
  void Disconnect() override {
    if (connected_ == this) connected_ = nullptr;
  }
  void Deinitialize() override {
    Disconnect();
    TarvoskCloudModule::Deinitialize();
  }
  // The module connected for the current player, or null.
  static FriendsModule* Connected() { return connected_; }

 private:
  static inline FriendsModule* connected_ = nullptr;
};

}  // namespace TarvoskCloud::Friends
