#pragma once
// Writes the calculator's tables as a balance document: every value the
// document's setters read, at its place, so that applying the text to the
// tables it came from changes nothing but what the raid section takes from
// remote values. Ints are written as whole numbers, floats in their shortest
// text that reads back exactly, effect types by name. One section member a
// line, one element of a nested section a line. Builds the shipped built-in
// document; a test writes it again and compares.

#include <string>

namespace Quenthal::GMCalculator {

class BalanceDocumentWriter {
 public:
  // The document of the tables as they stand now, under `revision`.
  static std::string Write(int revision);
  // The shipped built-in document, revision 1: the fresh tables with the
  // shipped game's own values where the tables only hold a place for the
  // remote document.
  static std::string WriteShipped();
};

}  // namespace Quenthal::GMCalculator
