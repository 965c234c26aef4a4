#pragma once
// What the world boss and colosseum screens' content shares: their
// leaderboard row template (a WorldBoss_RankingEntry), one reward slot's
// groups (gold, diamonds, chest, resource), the board with its scroll area
// and pinned own row, and the sweeping mask with its sparks.

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace Engine {
class GameObject;
class UIItem;
class ParticleSystem;
class Sprite;
class Transform;
class UIScrollArea;
}  // namespace Engine

namespace Orvandel::Localization {
class LocalizedTextMesh;
}

namespace Quenthal {

class PopupController;
class WorldBoss_RankingEntry;
struct PopupFrameSpec;

inline constexpr const char* kModeRankingEntryTemplate = "Modes/ModeRankingEntry";
inline constexpr const char* kWorldBossCollection = "WorldBoss";
inline constexpr const char* kColosseumCollection = "Colosseum";
// A board row's room, in UI units.
inline constexpr float kModeRowWidth = 460;

void RegisterModeRankingEntryTemplate();

// The groups of one reward slot, built hidden.
struct ModeSlotParts {
  ::Engine::Handle<::Engine::GameObject> gold, diamonds, chest, resources;
  ::Engine::Handle<::Orvandel::Localization::LocalizedTextMesh> goldValue, diamondsValue, chestValue, resourcesValue;
  ::Engine::Handle<::Engine::Sprite> chestSprite, resourcesSprite;
};
ModeSlotParts BuildModeRewardSlot(::Engine::Transform* parent, ::Engine::Vector3 at, bool withResources);

// The list of a board: the scroll area over a window from `top` down to
// `lowest` (in the board's units, its top row's middle at 0), the rows'
// container and the pinned row under the area.
struct ModeBoard {
  ::Engine::UIScrollArea* scroll = nullptr;
  ::Engine::Transform* rows = nullptr;
  WorldBoss_RankingEntry* me = nullptr;
};
ModeBoard BuildModeBoard(::Engine::Transform* parent, ::Engine::Vector3 at, float top, float lowest);

// A full-height glowing band that sweeps across the screen, with its two
// spark systems riding on it.
struct ModeMask {
  ::Engine::Transform* mask = nullptr;
  ::Engine::ParticleSystem* particles1 = nullptr;
  ::Engine::ParticleSystem* particles2 = nullptr;
};
ModeMask BuildModeMask(::Engine::Transform* parent, const char* collection);

// A mode screen's frame on its popup: the frame's looks hidden and its close
// button the screen's own, at the top right of the "AnchorTop" anchor at
// height `closeY`; the arena's container behind everything, over a backdrop
// of the collection; the "AnchorBottom" anchor; the sweeping mask in front.
struct ModeScreenFrame {
  ::Engine::UIItem* close = nullptr;
  ::Engine::Transform* environment = nullptr;
  ::Engine::Transform* top = nullptr;
  ::Engine::Transform* bottom = nullptr;
  ModeMask mask;
};
ModeScreenFrame BuildModeScreenFrame(::Engine::GameObject& root, PopupController& popup, const char* collection,
                                     float closeY);
// A popup frame of the whole screen for such a screen.
PopupFrameSpec ModeScreenPopupFrame();

}  // namespace Quenthal
