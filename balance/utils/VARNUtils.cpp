/*
 * Runs callback waits on host behaviours and converts numbers, dates, colours and lists to and
 * from text. Each starter for a wait builds a coroutine and passes it to StartOn, which checks the
 * host before handing it over; the coroutine suspends until its condition holds and then calls
 * back if a callback is set. Float reading goes through ParseFloat, so list readers share its
 * error message. Claimed positions are read from the save manager as a comma list, extended and
 * written back in the same form.
 */
#include "balance/utils/VARNUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/save/VARNSaveLoadManager.h"
#include "config/TextNumbers.h"
#include "core/Core.h"
#include "core/localization/ILanguage.h"
#include "core/localization/ILocalizationService.h"
#include "engine/animation/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/text/Blanks.h"
#include "engine/text/GeneralFormat.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/NumberParse.h"
#include "engine/text/Utf8.h"

namespace Quenthal {
namespace {

// Frame times add up in floating point; a wait due within this margin is
// over, as the engine's own waits count it.
constexpr double kTimeMargin = 1e-6;

double RealtimeNow() { return Engine::Runtime::Require().GetTime().realtime; }

// Gives 0 to 15, or -1 for any other character, which callers must test before using the value:
// 'b' is 1 past 'a' and gives 11.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}


// All bounds are inclusive, and a code point between the ranges, such as U+0700, does not count.
bool IsArabic(char32_t c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFC3F) ||
         (c >= 0xFE70 && c <= 0xFEFC);
}

}  // namespace

// ---- Waits ----------------------------------------------------------------------

void VARNUtils::StartOn(Engine::Behaviour* host, Engine::Routine routine) {
  if (!host) {
    Engine::Debug::LogError("VARNUtils: a wait was started without a host; it never calls back.");
    return;
  }
  // A refused routine is dropped together with its callback, so callers must not depend on the
  // callback to release or unlock anything.
  if (!host->GetGameObject() || !host->GetGameObject()->ActiveInHierarchy()) {
    Engine::Debug::LogWarning(fmt::format("VARNUtils: the host \"{}\" is inactive; the wait is not started.",
                                          host->Name()));
    return;
  }
  host->StartRoutine(std::move(routine));
}

void VARNUtils::WaitForSecondsGlobal(Engine::Behaviour* host, float seconds, Action callback) {
  StartOn(host, WaitForSecondsMethod(seconds, std::move(callback)));
}

void VARNUtils::WaitForSecondsGlobalReal(Engine::Behaviour* host, float seconds, Action callback) {
  StartOn(host, WaitForRealSecondsCallback(seconds, std::move(callback)));
}

void VARNUtils::WaitUntilJobFinished(Engine::Behaviour* host, BoolAction job, Action callback) {
  StartOn(host, WaitForJob(std::move(job), std::move(callback)));
}

void VARNUtils::WaitForAnimationGlobal(Engine::Behaviour* host, Engine::Animation* animation, Action callback) {
  StartOn(host, WaitForAnimationMethod(animation, std::move(callback)));
}

// The parameters of these coroutines are taken by value because the coroutine frame keeps its own
// copies; a reference to a caller's temporary would dangle after the first suspension.
Engine::Routine VARNUtils::WaitForSecondsMethod(float seconds, Action callback) {
  co_await Engine::WaitForSeconds{seconds};
  if (callback) callback();
}

// The end time is fixed once and compared with the clock each frame, so frame lengths do not add
// up to an error. With an end at 10.5, a frame at 10.4999995 already counts as due, because the
// margin lifts it past the end.
Engine::Routine VARNUtils::WaitForRealSecondsCallback(float seconds, Action callback) {
  // Checked before the first frame passes, so 0 seconds calls back at once.
  const double end = RealtimeNow() + seconds;
  while (RealtimeNow() + kTimeMargin < end) co_await Engine::NextFrame{};
  if (callback) callback();
}

Engine::Routine VARNUtils::WaitForRealSeconds(float seconds) { return WaitForRealSecondsCallback(seconds, {}); }

Engine::Routine VARNUtils::WaitForJob(BoolAction job, Action callback) {
  // This first suspension keeps the callback out of the frame that starts the wait, even when the
  // job is already done.
  co_await Engine::NextFrame{};
  // A missing job counts as done.
  while (job && !job()) co_await Engine::NextFrame{};
  if (callback) callback();
}

Engine::Routine VARNUtils::WaitForAnimationMethod(Engine::Animation* animation, Action callback) {
  // The handle is made before the first suspension because the raw pointer may dangle once a frame
  // has passed. The loop tests the handle before using it, and a destroyed player still leads to
  // the callback.
  const Engine::Handle<Engine::Animation> player(animation);
  co_await Engine::NextFrame{};
  // A player destroyed meanwhile plays nothing any more.
  while (player && player->IsPlaying()) co_await Engine::NextFrame{};
  if (callback) callback();
}

// ---- Numbers and dates from text ---------------------------------------------------

bool VARNUtils::TryParseFloat(std::string_view text, float& result) {
  return TextNumbers::TryParseFloat(text, result);
}

std::optional<float> VARNUtils::ParseFloat(std::string_view text) {
  float value = 0;
  if (TryParseFloat(text, value)) return value;
  Engine::Debug::LogError(fmt::format("VARNUtils: \"{}\" is not a number.", text));
  return std::nullopt;
}

Engine::DateTime VARNUtils::ParseDateTime(std::string_view text, Engine::DateTime defaultValue) {
  if (auto parsed = Engine::DateTime::Parse(text)) return *parsed;
  Engine::Debug::LogError(fmt::format("VARNUtils: \"{}\" is not a date-time; using the default.", text));
  return defaultValue;
}

// ---- Colours ------------------------------------------------------------------------

std::optional<Engine::Color> VARNUtils::HexStringToColor(std::string_view hex) {
  std::string digits(hex);
  // Alpha is added before the length check, so "ff8000" becomes "ff8000ff" and reads as 255, 128,
  // 0, 255. Three digits grow only to five and fail, as do seven; characters past the eighth are
  // ignored.
  if (digits.size() <= 6) digits += "ff";
  const auto fail = [&] {
    Engine::Debug::LogError(fmt::format("VARNUtils: \"{}\" is not a colour.", hex));
    return std::nullopt;
  };
  if (digits.size() < 8) return fail();
  int bytes[4];
  for (int i = 0; i < 4; ++i) {
    const int high = HexValue(digits[2 * i]);
    const int low = HexValue(digits[2 * i + 1]);
    if (high < 0 || low < 0) return fail();
    bytes[i] = high * 16 + low;
  }
  return Engine::Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string VARNUtils::ColorToHexString(Engine::Color color) {
  // A channel of 0.5 gives 127.5, is cut to 127 and is written as "7F".
  std::string text;
  for (float channel : {color.r, color.g, color.b, color.a})
    text += Engine::FormatInt32(Engine::Mathf::ToInt(channel * 255.0f), "X2");
  return text;
}

// ---- Geometry and time --------------------------------------------------------------

float VARNUtils::DistanceBetweenPointsNoSqrt(float x1, float x2, float y1, float y2) {
  // The points (1, 2) and (4, 6) are passed as 1, 4, 2, 6, giving differences of -3 and -4 and a
  // result of 25. The squared value is enough for comparing distances and spares the root.
  const float dx = x1 - x2;
  const float dy = y1 - y2;
  return dx * dx + dy * dy;
}

float VARNUtils::DistanceBetweenPoints(float x1, float x2, float y1, float y2) {
  return std::sqrt(DistanceBetweenPointsNoSqrt(x1, x2, y1, y2));
}

int64_t VARNUtils::GetTimeStamp() { return Engine::DateTime::UtcNow().ToUnixSeconds(); }

Engine::DateTime VARNUtils::GetDateTime(int64_t timeStamp) {
  return Engine::DateTime::FromUnixSeconds(timeStamp).ToLocalTime();
}

// ---- Lists in text ------------------------------------------------------------------

std::string VARNUtils::ToCommaString(std::span<const int32_t> values) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    // The comma goes before every value but the first, since a trailing one would read back as an
    // empty piece.
    if (i > 0) text += ',';
    text += std::to_string(values[i]);
  }
  return text;
}

std::string VARNUtils::ToCommaString(std::span<const float> values) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ',';
    // The invariant form matters here: a decimal comma would be taken for a separator when the
    // list is read back.
    text += Engine::FloatToText(values[i]);
  }
  return text;
}

std::optional<std::vector<int32_t>> VARNUtils::CommaStringToIntList(std::string_view text) {
  return TextNumbers::CommaStringToIntList(text);
}

std::vector<int32_t> VARNUtils::ClaimedPositions(const std::string& key) {
  // Text that does not read as a list of whole numbers counts as no claims, so a later
  // AddClaimedPosition replaces it with the new position alone.
  return CommaStringToIntList(VARNSaveLoadManager::Instance().GetStringFromCore(key, "")).value_or(std::vector<int32_t>{});
}

void VARNUtils::AddClaimedPosition(const std::string& key, int32_t position) {
  std::vector<int32_t> claimed = ClaimedPositions(key);
  // A position already present returns before the write. Otherwise order of claiming is kept:
  // "1,4" with 2 added becomes "1,4,2".
  if (std::find(claimed.begin(), claimed.end(), position) != claimed.end()) return;
  claimed.push_back(position);
  VARNSaveLoadManager::Instance().SetStringFromCore(key, ToCommaString(claimed));
}

std::optional<std::vector<float>> VARNUtils::CommaStringToFloatList(std::string_view text) {
  std::vector<float> values;
  if (text.empty()) return values;
  // Splitting comes before parsing, so "1,5" is the two values 1 and 5 here, though ParseFloat
  // alone reads it as 1.5. One unreadable piece discards the whole list.
  for (std::string_view piece : TextNumbers::SplitAtCommas(text)) {
    const auto value = ParseFloat(piece);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

std::vector<std::string> VARNUtils::CommaStringToStringList(std::string_view text) {
  std::vector<std::string> values;
  if (text.empty()) return values;
  // Each piece is copied into its own string, so the result may outlive the text it came from.
  for (std::string_view piece : TextNumbers::SplitAtCommas(text)) values.emplace_back(piece);
  return values;
}

std::string VARNUtils::OneDigitIntToString(std::span<const int32_t> values) {
  std::string text;
  // Only values from 0 to 9 survive a round trip: [1, 12] is written as "112" and reads back as
  // [1, 1, 2].
  for (int32_t value : values) text += std::to_string(value);
  return text;
}

std::vector<int32_t> VARNUtils::OneDigitStringToIntList(std::string_view text) {
  std::vector<int32_t> values;
  // Decode moves pos past the character it reads, which is what ends this loop and the others like
  // it.
  for (size_t pos = 0; pos < text.size();)
    values.push_back(static_cast<int32_t>(Engine::Utf8::Decode(text, pos)) - '0');
  return values;
}

// ---- Text ------------------------------------------------------------------------------

std::string VARNUtils::FilterText(std::string_view text) {
  constexpr std::string_view kReplacementBytes = "\xEF\xBF\xBD";
  std::string filtered;
  filtered.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const size_t start = pos;
    const char32_t c = Engine::Utf8::Decode(text, pos);
    // Decode gives the replacement character both for broken input and for a real one, so the
    // source bytes are kept to tell them apart.
    const std::string_view bytes = text.substr(start, pos - start);
    if (c == 0 || c > 0xFFFF) continue;
    // Broken bytes (an encoded surrogate among them) go too; a real U+FFFD stays.
    if (c == Engine::Utf8::Replacement && bytes != kReplacementBytes) continue;
    filtered += bytes;
  }
  return filtered;
}

bool VARNUtils::HasArabicCharacter(std::string_view text) {
  for (size_t pos = 0; pos < text.size();)
    if (IsArabic(Engine::Utf8::Decode(text, pos))) return true;
  return false;
}

std::string VARNUtils::Ordinal(int n) {
  std::string language;
  // Without a locale service or an active language the name stays empty, and the answer is the one
  // for a language other than English.
  if (auto* locale = Orvandel::Core::Locale())
    if (auto active = locale->ActiveLanguage()) language = active->Name();
  return Ordinal(n, language);
}

std::string VARNUtils::Ordinal(int n, std::string_view activeLanguageName) {
  if (activeLanguageName != "English") return ".";
  if (n < 1) return "";
  // The last two digits are tested before the last one: 112 leaves 12 and gets "th", while 122
  // leaves 22, passes on to the next switch and gets "nd".
  switch (n % 100) {
    case 11:
    case 12:
    case 13: return "th";
  }
  switch (n % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
  }
}

std::string VARNUtils::TrimToNumber(std::string_view text) {
  std::string digits;
  // Going byte by byte is enough, because no byte of a multi-byte UTF-8 character falls in the
  // range of the digits. A text such as "1,234.50" gives "123450".
  for (char c : text)
    if (c >= '0' && c <= '9') digits += c;
  return digits;
}

std::string VARNUtils::GetDottedString(std::string_view text) {
  // Counted in code points, so a group never splits a character.
  std::vector<std::string_view> characters;
  for (size_t pos = 0; pos < text.size();) {
    const size_t start = pos;
    Engine::Utf8::Decode(text, pos);
    characters.push_back(text.substr(start, pos - start));
  }
  std::string dotted;
  dotted.reserve(text.size() + characters.size() / 3);
  for (size_t i = 0; i < characters.size(); ++i) {
    // The count of characters still to come decides: with seven, commas fall before index 1 (six
    // left) and index 4 (three left). The test for i stops a leading comma when the length is a
    // multiple of three.
    if (i > 0 && (characters.size() - i) % 3 == 0) dotted += ',';
    dotted += characters[i];
  }
  return dotted;
}

std::string VARNUtils::DecodeHtmlChars(std::string_view text) {
  constexpr std::string_view kMark = "&#x";
  std::string decoded;
  size_t mark = text.find(kMark);
  // Copies what precedes the first mark, or the whole text when there is none, in which case the
  // loop does not run.
  decoded += text.substr(0, mark);
  while (mark != std::string_view::npos) {
    const size_t start = mark + kMark.size();
    // The next mark is found first because it bounds the current piece, so a missing semicolon
    // cannot borrow one from a later reference.
    mark = text.find(kMark, start);
    const std::string_view piece =
        text.substr(start, mark == std::string_view::npos ? std::string_view::npos : mark - start);
    const size_t end = piece.find(';');
    // The whole code point, so a character past U+FFFF is not cut to 16 bits.
    char32_t code = 0;
    // One to eight digits are accepted, and eight hexadecimal digits just fill 32 bits, so code
    // cannot overflow. For "41;b" end is 2, code becomes 4 * 16 + 1 = 65, and "Ab" is appended.
    bool ok = end != std::string_view::npos && end > 0 && end <= 8;
    for (size_t i = 0; ok && i < end; ++i) {
      const int digit = HexValue(piece[i]);
      ok = digit >= 0;
      code = code * 16 + static_cast<char32_t>(digit < 0 ? 0 : digit);
    }
    // Surrogates and values past the last Unicode code point have no valid UTF-8 form.
    ok = ok && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    if (ok) {
      Engine::Utf8::Append(decoded, code);
      decoded += piece.substr(end + 1);
    } else {
      decoded += piece;
    }
  }
  return decoded;
}

// ---- Other ------------------------------------------------------------------------------

int64_t VARNUtils::Clamp(int64_t value, int64_t min, int64_t max) {
  // The lower bound is tested first, so with min above max a value below both gives min.
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

}  // namespace Quenthal
