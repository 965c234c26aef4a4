/*
 * Turns a start of either kind into one fade request per tile, delayed by the tile's place in the
 * list.
 */
#include "app/widgets/woven/UIWovenRow.h"

#include <algorithm>

namespace Quenthal {

void UIWovenRow::Show(StartFromSide startingSide, float delayBetweenTiles) {
  Run(startingSide, delayBetweenTiles, UIWovenTile::ShowMode::In, TileShowTime);
}

void UIWovenRow::Hide(StartFromSide startingSide, float delayBetweenTiles) {
  Run(startingSide, delayBetweenTiles, UIWovenTile::ShowMode::Out, TileHideTime);
}

void UIWovenRow::Run(StartFromSide startingSide, float delayBetweenTiles, UIWovenTile::ShowMode mode,
                     float duration) {
  // The flag keeps a second start from the right from turning the list back.
  if (startingSide == StartFromSide::Right && !isReversed) {
    std::reverse(tiles.begin(), tiles.end());
    isReversed = true;
  }
  float delay = 0;
  for (const auto& tile : tiles) {
    if (UIWovenTile* t = tile.Get()) t->AlphaTween(mode, duration, delay);
    // An empty handle still uses up its step, so the later tiles keep their timing.
    delay += delayBetweenTiles;
  }
}

}  // namespace Quenthal
