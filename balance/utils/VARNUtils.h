#pragma once
// Small helpers the whole game shares: waits that end in a callback, numbers
// and dates read from text, the list forms the save keeps numbers in,
// colours as hexadecimal text, Unix time, filters for player-entered text,
// ordinals, a seeded shuffle and the names of an enumeration's members.
//
// Waits run as routines on a host behaviour: they end silently when the host
// is destroyed or deactivated, and a wait is never cancelled any other way.
// A game-time wait never calls back inside the call that starts it, even
// for 0 seconds; a real-time wait of 0 seconds or less calls back at once.
//
// ParseFloat, CommaStringToIntList, CommaStringToFloatList and
// HexStringToColor answer nothing (and log an error) for text they cannot
// read; every other helper answers every input.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/random/RandomStream.h"
#include "engine/text/DateTime.h"

namespace Engine {
class Animation;
}

namespace Quenthal {

class VARNUtils {
 public:
  using Action = Engine::Delegate<void()>;
  // A job's test: true once the job is done.
  using BoolAction = Engine::Delegate<bool()>;

  // ---- Waits started on a host ----------------------------------------------
  // Seconds of game time (stretches with the time scale, stands still at 0).
  static void WaitForSecondsGlobal(Engine::Behaviour* host, float seconds, Action callback);
  template <class T>
  static void WaitForSecondsGlobalParam(Engine::Behaviour* host, float seconds, Engine::Delegate<void(T)> callback,
                                        T value) {
    StartOn(host, WaitForSecondsMethodParam(seconds, std::move(callback), std::move(value)));
  }
  // Seconds of real time, checked once per frame.
  static void WaitForSecondsGlobalReal(Engine::Behaviour* host, float seconds, Action callback);
  // From the next frame on, asks the job once per frame until it is done.
  static void WaitUntilJobFinished(Engine::Behaviour* host, BoolAction job, Action callback);
  // From the next frame on, until the animation player has stopped playing.
  static void WaitForAnimationGlobal(Engine::Behaviour* host, Engine::Animation* animation, Action callback);

  // ---- The same waits as routines, not started --------------------------------
  static Engine::Routine WaitForSecondsMethod(float seconds, Action callback);
  template <class T>
  static Engine::Routine WaitForSecondsMethodParam(float seconds, Engine::Delegate<void(T)> callback, T value) {
    co_await Engine::WaitForSeconds{seconds};
    if (callback) callback(std::move(value));
  }
  static Engine::Routine WaitForRealSecondsCallback(float seconds, Action callback);
  static Engine::Routine WaitForJob(BoolAction job, Action callback);
  static Engine::Routine WaitForAnimationMethod(Engine::Animation* animation, Action callback);
  // A real-time wait without a callback, for routines to await.
  static Engine::Routine WaitForRealSeconds(float seconds);

  // ---- Numbers and dates from text ---------------------------------------------
  // Every "," reads as the decimal point, so "1,5" is 1.5 and "1,000" is 1.
  // Blanks around, a leading or trailing sign, parentheses for a negative
  // number, an exponent and the currency sign "¤" are allowed.
  static std::optional<float> ParseFloat(std::string_view text);
  // As ParseFloat, quietly; false (and 0) where it answers nothing.
  static bool TryParseFloat(std::string_view text, float& result);
  // The invariant date-time forms; on failure logs an error and gives the
  // default.
  static Engine::DateTime ParseDateTime(std::string_view text, Engine::DateTime defaultValue);

  // ---- Colours --------------------------------------------------------------------
  // "RRGGBB" or "RRGGBBAA" without "#"; six characters or fewer get "ff"
  // appended as alpha.
  static std::optional<Engine::Color> HexStringToColor(std::string_view hex);
  // Eight upper-case digits, each channel times 255 truncated.
  static std::string ColorToHexString(Engine::Color color);

  // ---- Geometry and time -------------------------------------------------------
  // Both x coordinates first, then both y coordinates.
  static float DistanceBetweenPoints(float x1, float x2, float y1, float y2);
  static float DistanceBetweenPointsNoSqrt(float x1, float x2, float y1, float y2);
  // Whole seconds since 1970-01-01 00:00 UTC.
  static int64_t GetTimeStamp();
  // The local date-time of Unix seconds.
  static Engine::DateTime GetDateTime(int64_t timeStamp);

  // ---- Lists in text ---------------------------------------------------------
  // "1,0,12"; "" for an empty list.
  static std::string ToCommaString(std::span<const int32_t> values);
  // Each value in the invariant general form ("0.5,1.234568E+07").
  static std::string ToCommaString(std::span<const float> values);
  // Each piece a whole number; nothing for an empty or non-numeric piece.
  static std::optional<std::vector<int32_t>> CommaStringToIntList(std::string_view text);
  // Each piece read with ParseFloat.
  static std::optional<std::vector<float>> CommaStringToFloatList(std::string_view text);
  // The pieces between the commas, empty ones included.
  static std::vector<std::string> CommaStringToStringList(std::string_view text);
  // The decimal texts joined without separator: [1, 0, 3] is "103".
  static std::string OneDigitIntToString(std::span<const int32_t> values);
  // One value per character: its code minus the code of "0" (not checked).
  static std::vector<int32_t> OneDigitStringToIntList(std::string_view text);

  // ---- Claimed positions in the save -----------------------------------------
  // The positions a reward list's claims keep under a save key, as a comma
  // list; none when the key holds no list.
  static std::vector<int32_t> ClaimedPositions(const std::string& key);
  // Appends the position unless it is there and writes the key; the caller saves.
  static void AddClaimedPosition(const std::string& key, int32_t position);

  // ---- Text -----------------------------------------------------------------------
  // Without characters outside the basic multilingual plane (emoji) and
  // without NUL characters; broken UTF-8 is dropped with them.
  static std::string FilterText(std::string_view text);
  static bool HasArabicCharacter(std::string_view text);
  // The English suffix ("st", "nd", "rd", "th"; "" below 1) while the active
  // language is English, "." in any other language.
  static std::string Ordinal(int n);
  static std::string Ordinal(int n, std::string_view activeLanguageName);
  // Only the digits "0" to "9", in order.
  static std::string TrimToNumber(std::string_view text);
  // "," between groups of three characters from the right: "1,234,567".
  static std::string GetDottedString(std::string_view text);
  // "&#x41;" references replaced by their characters; a reference that does
  // not decode stays, without its "&#x".
  static std::string DecodeHtmlChars(std::string_view text);

  // ---- Other ------------------------------------------------------------------------
  static int64_t Clamp(int64_t value, int64_t min, int64_t max);

  // The same seed and count give the same order on every run and machine:
  // saved name tables rely on it. Every step draws from the whole range below
  // the last index, so two items are always swapped.
  template <class T>
  static void Shuffle(std::span<T> items, int32_t seed) {
    Engine::RandomStream random(seed);
    const auto count = static_cast<int32_t>(items.size());
    for (int32_t i = count - 1; i >= 1; --i) {
      const int32_t j = random.Range(0, count - 1);
      std::swap(items[i], items[j]);
    }
  }
  template <class T>
  static void Shuffle(std::vector<T>& items, int32_t seed) {
    Shuffle(std::span<T>(items), seed);
  }

  // Each member of the enumeration (as int) to its name.
  template <class T>
  static std::map<int, std::string> ToDictionary() {
    std::map<int, std::string> names;
    for (const auto& entry : EnumNames<T>::entries)
      names.emplace(static_cast<int>(entry.value), std::string(entry.name));
    return names;
  }

 private:
  static void StartOn(Engine::Behaviour* host, Engine::Routine routine);
};

}  // namespace Quenthal
