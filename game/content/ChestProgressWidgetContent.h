#pragma once
// The chest progress widget: one object for the whole run, hidden until a
// layout shows it. Its panel, as the hub shows it under its chest holder
// (the holder stands 159 units in from the right edge, so the panel keeps
// within -215..+150 of it): the token bar across the middle with the chest
// token at its left end and the multiplier beside it, the chest standing on
// the bar's right end with its tap-to-open call-out above, the boost bar
// under the token bar with its figure, refill timer and tap-to-refill hint,
// and the refill panel (hidden) under them with the video and diamond
// options. Pictures: the "Chests" collection (resources/UI/atlases/Chests.json).

namespace Quenthal {

class UIChestProgressMini;

inline constexpr const char* kChestsCollection = "Chests";

// Finds the run's widget, or builds it at the UI root; it survives scene loads.
UIChestProgressMini* BuildChestProgressWidget();

}  // namespace Quenthal
