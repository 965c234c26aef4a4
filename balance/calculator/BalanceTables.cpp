/*
 * Keeps one replaceable set of balance tables for the whole program and answers with the built-in
 * rows while none is installed.
 */
#include "balance/calculator/BalanceTables.h"

#include "balance/calculator/BuiltInBalanceTables.h"

namespace Quenthal {
namespace {

// A function-local static exists from its first use, whatever order other statics start in.
std::shared_ptr<const IBalanceTables>& Installed() {
  static std::shared_ptr<const IBalanceTables> tables;
  return tables;
}

}  // namespace

// Do not keep the reference: a later Set can destroy the tables behind it.
const IBalanceTables& BalanceTables::Current() {
  static const BuiltInBalanceTables builtIn;
  const auto& installed = Installed();
  return installed ? *installed : builtIn;
}

void BalanceTables::Set(std::shared_ptr<const IBalanceTables> tables) { Installed() = std::move(tables); }

}  // namespace Quenthal
