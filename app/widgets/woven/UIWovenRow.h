#pragma once
// A row of a woven background: its tiles fade one after the other from the
// given side. A row once started from the right keeps its tiles reversed for
// good, also for later starts from the left.

#include <cstdint>
#include <vector>

#include "app/widgets/woven/UIWovenTile.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class UIWovenRow final : public Engine::Behaviour {
 public:
  enum class StartFromSide : int32_t { Left = 0, Right = 1 };

  static constexpr float TileShowTime = 0.3f;
  static constexpr float TileHideTime = 0.15f;

  bool isReversed = false;
  std::vector<Engine::Handle<UIWovenTile>> tiles;

  void Show(StartFromSide startingSide, float delayBetweenTiles);
  void Hide(StartFromSide startingSide, float delayBetweenTiles);

 private:
  void Run(StartFromSide startingSide, float delayBetweenTiles, UIWovenTile::ShowMode mode, float duration);
};

}  // namespace Quenthal
