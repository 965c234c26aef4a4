#pragma once
// The hub's free-rewards button: it opens the free rewards popup and
// advertises what waits, a ready sponsor chest, the champions chest's
// progress (an embedded champions chest widget in the point mode) or a free
// reward of the day, in its plain or highlighted (yellow) look. While the
// sponsor chest's tutorial is at its first chest it collects that chest
// directly; before that tutorial has begun the button is hidden. Main thread.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"

namespace Quenthal {

class ChampionsChest;

class UIButtonFreeRewards : public ::Engine::Behaviour {
 public:
  static constexpr const char* PlainLabel = "IconBarLabel";
  static constexpr const char* PlainButton = "buttonCircleBlue2";
  static constexpr const char* HighlightedLabel = "IconBarLabelYellow";
  static constexpr const char* HighlightedButton = "buttonCircleBlue2Yellow";

  // ---- Set by the hub's builder ----
  ::Engine::Handle<::Engine::UIItem> button;
  ::Engine::Handle<::Engine::GameObject> containerChampionChest;
  ::Engine::Handle<::Engine::GameObject> containerSponsorChest;
  ::Engine::Handle<ChampionsChest> championsChestManager;
  ::Engine::Handle<::Engine::Sprite> backgroundButton;
  ::Engine::Handle<::Engine::SlicedSprite> backgroundLabel;

  // The look last drawn is the highlighted one.
  bool highlighted = false;

  void SetCurrentButtonState() { SetCurrentButtonState(false); }
  // force redraws the champions chest also while it is already shown.
  void SetCurrentButtonState(bool force);
  void OnClick();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetLook(bool highlight);
  void DrawState(bool force);

  // The sponsor chest it shows redraws the button when it is switched on:
  // that redraw, inside this one, has nothing to add.
  bool drawing_ = false;
};

}  // namespace Quenthal
