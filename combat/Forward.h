#pragma once
// Declarations of combat's types for headers that only name them; the
// defining header is named beside each.

namespace Quenthal {

class CharacterBase;       // combat/fighters/CharacterBase.h
class PlayerUIController;  // combat/fighters/PlayerUIController.h
class PlayerController;    // combat/fighters/PlayerController.h
class EnemyController;     // combat/fighters/EnemyController.h
class JsonEntity_Item;     // combat/fighters/JsonEntity_Item.h
class ItemStats;           // combat/fighters/ItemStats.h
class GameManager;         // combat/fight/GameManager.h
class EffectBase;          // combat/effects/EffectBase.h
class HUDController;       // combat/presentation/HUDController.h
class ComboCounterController;  // combat/presentation/ComboCounterController.h
class AvatarsController;   // combat/presentation/AvatarsController.h
class TimerInGameplay;     // combat/fight/TimerInGameplay.h
class StartCounterController;  // combat/presentation/StartCounterController.h
class EnvironmentController;   // combat/fight/EnvironmentController.h
class RealTimeInputController;  // combat/realtime/RealTimeInputController.h

}  // namespace Quenthal
