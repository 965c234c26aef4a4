// quenthal_builtin_bundles: writes the content bundles that ship with the
// game (game/content/BuiltInBundles.h) into the folder named on the command
// line, from the resources under the second argument. The build runs it on
// resources/StreamingAssets.
//
//   quenthal_builtin_bundles resources/StreamingAssets resources

#include <iostream>
#include <string>

#include "engine/resources/Resources.h"
#include "game/content/BuiltInBundles.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " <StreamingAssets folder> <resources folder>\n";
    return 2;
  }
  Engine::Resources::SetRoot(argv[2]);
  std::string error;
  if (!Quenthal::WriteBuiltInBundles(argv[1], error)) {
    std::cerr << error << "\n";
    return 1;
  }
  return 0;
}
