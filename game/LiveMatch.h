#pragma once
// The command line's live match (--live-match ROOM): once the hub's first
// arrival has ended, the game does what the cloud's answer to a quick
// match does, with the room given: the session is set up and the match
// glue is told of a match in that room, in region "eu", against one player
// "live-peer". Two games given one room and one relay meet there and fight;
// a game alone falls back to a bot fight after the search's time-out.
// Main thread.

#include <string>

#include "engine/core/Behaviour.h"

namespace Quenthal {

class LiveMatch final : public Engine::Behaviour {
 public:
  static constexpr const char* Region = "eu";
  static constexpr const char* PeerId = "live-peer";

  // A run-long object that starts the match once.
  static void Install(const std::string& room);
  std::string room;

  void Update() override;
};

}  // namespace Quenthal
