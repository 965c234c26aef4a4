#include "combat/fight/NamesGenerator.h"

#include "balance/calculator/CalculatorObject.h"

namespace Quenthal {

NamesGenerator* NamesGenerator::Instance() { return CalculatorComponent<NamesGenerator>(); }

// Placeholders until the name lists arrive.
std::string NamesGenerator::GetRandomName(int32_t) { return "Brisco"; }
std::string NamesGenerator::GetArchSuffix() { return "Slayer"; }

}  // namespace Quenthal
