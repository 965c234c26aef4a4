#pragma once
// The art of the worn pieces: one object template per path
// "Prefabs/Items/{class}/{gender}/Human/Level{level}/{type}" (and the level
// "Boss" of boss bodies), built from the authored table
// resources/Items/item_art_templates.json (its format documented beside
// it). Each template is the piece component with one sprite child per part,
// placed by an AdditionalValues; the spearman's weapons also carry their
// spear parts (SpearArt.h). The table is read at registration; a template is
// made from it when its path is first asked for.

#include <string>
#include <vector>

namespace Quenthal {

inline constexpr const char* kItemArtTable = "Items/item_art_templates";
// The folder of every path the table makes.
inline constexpr const char* kItemArtFolder = "Prefabs/Items/";

// Registers the table's templates; false, with an error line naming the
// fault, when the table does not read (any earlier ones then stay).
bool RegisterItemArtTemplates();
// The registered templates' paths in table order; none before registration.
std::vector<std::string> ItemArtTemplatePaths();
void UnregisterItemArtTemplates();

}  // namespace Quenthal
