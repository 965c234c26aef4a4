#include "screens/hub/NicknameSubmission.h"

namespace Quenthal {

// Stub until the nickname entry lands.
bool SubmitNickname(const std::string&) { return false; }

}  // namespace Quenthal
