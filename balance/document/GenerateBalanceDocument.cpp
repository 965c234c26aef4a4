// quenthal_balance_document: writes the built-in balance document from
// freshly built calculator tables and the shipped game's own values, to the
// file named on the command line or to standard output. The engine runs on a test host, so nothing of this
// device (preferences, data folder, remote values) leaks into the tables.
//
//   quenthal_balance_document resources/JSONs/json_gameMechanicsCalculatorProperties.json

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "balance/document/BalanceDocumentWriter.h"
#include "engine/testing/TestHost.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: " << argv[0] << " [output.json]\n";
    return 2;
  }
  Engine::TestHost host;
  const std::string text = Quenthal::GMCalculator::BalanceDocumentWriter::WriteShipped();
  if (argc < 2) {
    std::cout << text;
    return 0;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) {
    std::cerr << "cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
