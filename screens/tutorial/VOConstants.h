#pragma once
// How long each recorded voice line lasts, in seconds, so a typed bubble
// ends with its voice: the mentor's lines by text key, the story bosses'
// by their three-digit number (and the mentor's seven presentations of
// them during the scripted fights). An id missing from its table reads 0.

#include <map>
#include <string>

namespace Quenthal {

class VOConstants {
 public:
  // Both tables are constant and filled once, on first use.
  static const std::map<std::string, float>& mentorTextTime();
  static const std::map<std::string, float>& bossesTextTime();

  static float GetMentorTextTime(const std::string& voiceId);
  static float GetBossesTextTime(const std::string& voiceId);
};

}  // namespace Quenthal
