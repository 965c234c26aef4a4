/*
 * Init only writes an info line; CancelMatchmaking clears isSearching but leaves lastMatch in
 * place.
 */
#include "net/cloud/MatchmakingManagerKVR.h"

#include "core/logging/Log.h"

namespace TarvoskCloud {

void MatchmakingManagerKVR::Init() { ::Orvandel::Log::Info("Social: matchmaking started"); }

void MatchmakingManagerKVR::CancelMatchmaking() {
  ::Orvandel::Log::Error("CancelMatchmaking");
  isSearching = false;
}

}  // namespace TarvoskCloud
