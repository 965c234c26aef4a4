#pragma once
// What the league's boards share about their rows in view: the player's
// pinned row that follows its real row but stays inside the window, the
// rows that stop drawing once their middle has left the window, so a board
// never spills over the panel around it, and the "your rank" line. Heights are in the board's own
// units, below its top (0). Main thread.

#include <cstdint>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace Engine {
class Component;
class LockToken;
class Object;
class Sequence;
class Transform;
class UIScrollArea;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class RankingEntry;

namespace BoardRows {

// The amount and from texts of a board's request of `records` rows: from the
// top "R" and "1", around the player "+" 0.7 R and "-" 0.3 R, truncated.
std::pair<std::string, std::string> RequestWindow(bool top, int32_t records);

// The pinned row takes the real row's place, its height kept to lowest … top,
// at depth `z`; its x becomes `x` when given, else stays the real row's.
void Pin(::Engine::Transform* real, const ::Engine::Component* pinned, float lowest, float top, float z = -1,
         std::optional<float> x = 0.0f);
// Each row shows while its middle lies from `lowest` to `top` of the scroll area.
void ShowInWindow(const ::Engine::UIScrollArea* area, const std::vector<::Engine::Handle<::Engine::Transform>>& rows,
                  float lowest, float top);
// Destroys the rows lying farther than `distance` from the world's middle
// line, so a closing board does not animate rows nobody can see.
void DropFarFromView(const std::vector<::Engine::Handle<::Engine::Transform>>& rows, float distance);
// A board's first closing step: marks it hiding (`hide`). While the back key
// is locked the board stays open and says so, returning false. Otherwise it
// drops the far rows, holds the back key in `closeLock` as `holder` until the
// board has hidden, plays the popup's sound and returns true: the board then
// runs its own exit. `board` names it in the log, at the caller's line.
bool BeginClosing(std::string_view board, std::string holder,
                  const std::vector<::Engine::Handle<::Engine::Transform>>& rows, float farFromView, bool& hide,
                  ::Engine::LockToken& closeLock, std::source_location caller = std::source_location::current());

// The "your rank" line shows `rankText` and grows from nothing in 0.2 s of
// real time; `tween` holds the growth for `owner`. Hiding shrinks it to
// nothing, the growth stopped.
void RevealYourRank(::Orvandel::Localization::TextMeshOutline* label, const std::string& rankText,
                    ::Engine::Sequence& tween, ::Engine::Object* owner);
void HideYourRank(::Orvandel::Localization::TextMeshOutline* label, ::Engine::Sequence& tween);

}  // namespace BoardRows
}  // namespace Quenthal
