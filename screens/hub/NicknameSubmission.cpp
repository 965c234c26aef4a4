#include "screens/hub/NicknameSubmission.h"

#include <string_view>

#include "app/widgets/text/UITextOutlineInput.h"
#include "engine/input/TypedText.h"
#include "engine/text/BadWordFilter.h"
#include "net/server/Client.h"
#include "net/server/PlayerProfile.h"

namespace Quenthal {
namespace {

// The name field keeps at most this many characters, a longer name as its
// start and the cut mark.
constexpr size_t kFieldLength = UITextOutlineInput::DefaultMaxCharacterLength;
constexpr std::string_view kCutMark = UITextOutlineInput::CutMark;

constexpr uint32_t kNicknameChecks =
    ::Engine::BadWordFilter::BadWords | ::Engine::BadWordFilter::Domains | ::Engine::BadWordFilter::Punctuation;

// Nothing but replacement marks and spaces: no name is left.
bool NothingLeft(std::string_view filtered) {
  static const std::string kMarks = " " + std::string(::Engine::BadWordFilter::Replacement);
  return filtered.find_first_not_of(kMarks) == std::string_view::npos;
}

// The filtered name, or nothing when the filter has left nothing of it.
std::string Filtered(const std::string& storedText) {
  const auto filter = ::Engine::BadWordFilter::Shipped();
  // The field's cut mark is not the player's punctuation: only what was typed
  // goes through the filter.
  if (::Engine::TypedText::CodePointCount(storedText) == kFieldLength && storedText.ends_with(kCutMark)) {
    const std::string typed =
        filter->Filter(std::string_view(storedText).substr(0, storedText.size() - kCutMark.size()), kNicknameChecks);
    return NothingLeft(typed) ? std::string() : typed + std::string(kCutMark);
  }
  std::string filtered = filter->Filter(storedText, kNicknameChecks);
  return NothingLeft(filtered) ? std::string() : filtered;
}

}  // namespace

bool SubmitNickname(const std::string& storedText) {
  const std::string nickname = Filtered(storedText);
  if (nickname.empty()) return false;
  OPLUX::PlayerProfile::SetUserNickname(nickname);
  OPLUX::PlayerProfile::SetIsNameManualySet(true);
  // No running game-server client (offline): there is no queue to add to.
  if (OPLUX::Client* client = OPLUX::Client::Instance()) client->UpdateUserDataRequest();
  return true;
}

}  // namespace Quenthal
