#pragma once
// The avatar pictures' names in the avatars collection, wherever a player's
// avatar is drawn: an id below 0 is one of the simple avatars, counted from
// 1; a subscription frame type n is "playerAvatarFrameType<n>".

#include <cstdint>
#include <cstdlib>
#include <string>

namespace Quenthal {

inline std::string AvatarSpriteName(int64_t avatarId) {
  return avatarId < 0 ? "playerAvatarSimple" + std::to_string(std::llabs(avatarId))
                      : "playerAvatar" + std::to_string(avatarId);
}

inline std::string AvatarFrameSpriteName(int32_t frameType) {
  return "playerAvatarFrameType" + std::to_string(frameType);
}

}  // namespace Quenthal
