#pragma once
// The fight scene's pieces that a fight has before its fighters come: the
// two sides' HUDs with their combo counters and portraits, the move
// controls, the timer, the footprints, the helmet table and the cameras,
// all under the scene's fight manager. Art and layout come with the fight.

namespace Quenthal {

class GameManager;

void BuildFightContent(GameManager& fight);

}  // namespace Quenthal
