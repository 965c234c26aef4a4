#pragma once
// The content bundles that ship with the game under StreamingAssets, so that
// what they hold needs no asset server. Their "CoreAssets" resources give
// them at the version the game needs. The build writes them again from the
// rig tables and arena templates they name (game/WriteBuiltInBundles.cpp),
// so they cannot drift from the content they are made of.
//  - "world_bosses" (world_bosses.bundle): "{Body}Skeleton" for each dragon,
//    its rig table; "BG_Zuli2_200", the world bosses' arena template path.
//  - "event_shared": "EventManager", "ChunkNodes", "Currency_Shared" (event
//    templates under Event_Manager::TemplateFolder) and "SummaryPopup".
//  - "event01" to "event03": "BG_E01" ... and "Currency_E01" ..., each
//    event design's background and currency icon templates.
//  - "hopa_christmas": "atlas0", the holiday scene's atlas (the name of
//    the picture its material draws).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/bundles/ContentBundle.h"

namespace Quenthal {

// The event designs whose bundles ship built in.
inline constexpr int32_t kBuiltInEventDesigns = 3;

struct BuiltInBundle {
  std::string file;  // under StreamingAssets
  Engine::ContentBundleWriter writer;
};

// Every built-in bundle with its file name; reads the rig tables from the
// engine's resources.
std::vector<BuiltInBundle> BuiltInBundles();

// Writes every built-in bundle into folder, leaving a file whose bytes are
// already the same untouched; false with the reason.
bool WriteBuiltInBundles(const std::filesystem::path& folder, std::string& error);

}  // namespace Quenthal
