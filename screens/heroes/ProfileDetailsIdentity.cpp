// The card's identity lines: the avatar with its frame and VIP badge, and
// the time since the player was last seen.

#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "app/popups/VARNPopupManager.h"
#include "app/widgets/icons/AvatarSpriteNames.h"
#include "config/PM_RemoteParameters.h"
#include "core/logging/Log.h"
#include "core/utility/TextUtility.h"
#include "engine/text/DateTime.h"
#include "engine/tween/Tweens.h"
#include "screens/engagement/vip/VipLooks.h"
#include "screens/heroes/ProfileDetailsController.h"

namespace Quenthal {
namespace {

constexpr int64_t kMinute = 60, kHour = 3600, kDay = 86400;
// Days are kept through the seventh, "7d 00h". From 8 days the weeks are rounded down: 13 days
// give "1w", 14 give "2w".
constexpr int32_t kWeekFromDays = 8;
constexpr float kNickColorTime = 0.5f;
constexpr float kAvatarRestY = 15, kAvatarRiseTime = 0.5f;
// These two ids must match the ones Show kills by name when it opens the card for another player.
constexpr const char* kNickColorTween = "nickColor";
constexpr const char* kAvatarContainerTween = "avatarContainer";

void SetShown(::Engine::Component* part, bool shown) {
  if (!part) return;
  if (::Engine::GameObject* object = part->GetGameObject(); object->ActiveSelf() != shown) object->SetActive(shown);
}

// The fields of the avatar string; false when one is no number. Another
// player's string comes from the server, so nothing in it is trusted.
bool ParseFields(std::string_view text, std::vector<int32_t>& fields) {
  size_t start = 0;
  // The bound includes the end of the text, so a trailing comma yields one last empty field and
  // fails the string: "5,2," is refused, "5,2" gives 5 and 2.
  while (start <= text.size()) {
    const size_t end = std::min(text.find(',', start), text.size());
    const std::string_view field = text.substr(start, end - start);
    int32_t value = 0;
    const auto [rest, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The whole field must be used up, so "5x" fails, as does a number too large for 32 bits. On
    // failure, fields may already hold the earlier values.
    if (field.empty() || error != std::errc() || rest != field.data() + field.size()) return false;
    fields.push_back(value);
    start = end + 1;
  }
  return true;
}


}  // namespace

std::string ProfileDetailsController::LastSeenSpan(int64_t seconds) {
  // Each remainder is taken within the next larger unit: 277200 s is 3 days with 18000 s left,
  // which is 5 hours, hence "3d 05h".
  const int64_t days = seconds / kDay, hours = seconds % kDay / kHour, minutes = seconds % kHour / kMinute;
  if (days >= kWeekFromDays) return fmt::format("{}w", days / 7);
  if (days >= 1) return fmt::format("{}d {:02}h", days, hours);
  if (seconds >= kHour) return fmt::format("{:02}h {:02}m", seconds / kHour, minutes);
  if (seconds >= kMinute) return fmt::format("{:02}m", seconds / kMinute);
  // Also the answer for less than a minute and for a negative span, as when the last-seen time
  // lies ahead of this device's clock.
  return "1m";
}

void ProfileDetailsController::SetLastOnline(bool online, int64_t lastOnline) {
  auto* label = LastOnline.Get();
  if (!label) return;
  if (online || lastOnline == 0) {
    label->SetTextDirectly("");
    return;
  }
  // Both times are Unix seconds in UTC, so the time zone has no part in the span.
  const int64_t since = ::Engine::DateTime::UtcNow().ToUnixSeconds() - lastOnline;
  label->SetTextDirectly(::Orvandel::Utility::TextUtility::ToUpper(VARNPopupManager::Localized("ID_OFFLINE")) + ": " +
                         LastSeenSpan(since));
}

void ProfileDetailsController::SetAvatar(const std::string& avatarString) {
  ::Engine::Tweens::Kill(kNickColorTween);
  ::Engine::Tweens::Kill(kAvatarContainerTween);
  // DrawAvatar only ever turns the badge on, so the last player's must be cleared here.
  if (auto* badge = vipBadge.Get()) badge->SetActive(false);
  DrawAvatar(avatarString);
  // The avatar rises into its place once it is drawn, whatever the string held.
  if (auto* place = avatarContainer.Get())
    ::Engine::Tweens::LocalMoveY(place, kAvatarRestY, kAvatarRiseTime)
        .SetId(kAvatarContainerTween)
        .SetUpdate(true)
        .SetTarget(this);
}

void ProfileDetailsController::DrawAvatar(const std::string& avatarString) {
  std::vector<int32_t> fields;
  const bool parsed = !avatarString.empty() && ParseFields(avatarString, fields);
  if (!parsed) {
    // An empty string is an ordinary case and is not logged; only a malformed one is. Both draw
    // the same fallback without a frame.
    if (!avatarString.empty())
      ::Orvandel::Log::Error("ProfileDetails: the avatar string \"" + avatarString + "\" holds a field that is no number");
    if (auto* picture = avatar.Get()) picture->SetSprite(AvatarSpriteName(-1));
    SetShown(avatarFrame.Get(), false);
    return;
  }
  if (auto* picture = avatar.Get())
    picture->SetSprite(AvatarSpriteName(fields[0]));
  // The second field is the frame's number plus one: 3 draws frame 2, and 0 or less draws none.
  // For "7,3,12,1" that means avatar 7, frame 2 and VIP level 12; the fourth field is not used
  // here but must still be a number.
  const bool framed = fields.size() > 1 && fields[1] >= 1;
  if (auto* frame = avatarFrame.Get()) {
    SetShown(frame, framed);
    if (framed) frame->SetSprite(AvatarFrameSpriteName(fields[1] - 1));
  }
  if (fields.size() < 3) return;
  const int32_t vip = fields[2];
  // Below the limit neither the badge nor the name's colour changes, so the colour set by Show
  // stays.
  if (vip < ::PMBindings::PM_RemoteParameters::VIP_LEVEL_IN_AVATAR_LIMIT()) return;
  if (auto* badge = vipBadge.Get()) badge->SetActive(true);
  if (auto* level = vipLvl.Get()) level->SetTextDirectly(std::to_string(vip));
  const int32_t colourId = VipNameColourId(vip);
  auto* name = Name.Get();
  // Colour id 0 also keeps the colour Show gave the name.
  if (!name || colourId == 0) return;
  const ::Engine::Color colour = VipNameColour(colourId);
  // The tween reads and writes the label through this handle, so a label destroyed within the half
  // second is simply skipped.
  const ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> label(name);
  ::Engine::Tweens::To([label] { return label ? label->Color() : ::Engine::Color::white(); },
                       [label](::Engine::Color c) {
                         if (label) label->SetColor(c);
                       },
                       colour, kNickColorTime)
      .SetId(kNickColorTween)
      .SetUpdate(true)
      .SetTarget(this);
}

}  // namespace Quenthal
