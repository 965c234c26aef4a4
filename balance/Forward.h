#pragma once
// Declarations of balance's types for headers that only name them; the
// defining header is named beside each.

namespace Quenthal {

class SkillsManager;  // balance/skills/SkillsManager.h
class VARNConstants;  // balance/constants/VARNConstants.h

namespace GMCalculator {
class DataHandler;  // balance/calculator/DataHandler.h
class Chests;       // balance/calculator/Chests.h
class Items;        // balance/calculator/Items.h
}  // namespace GMCalculator

}  // namespace Quenthal
