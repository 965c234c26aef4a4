#pragma once
// The art of the worn pieces: one object template per path
// "Prefabs/Items/{class}/{gender}/Human/Level{level}/{type}" (and the level
// "Boss" of boss bodies), built from the authored table
// resources/Items/item_art_templates.json (its format documented beside
// it). Each template is the piece component with one sprite child per part,
// placed by an AdditionalValues; the spearman's weapons also carry their
// spear parts (SpearArt.h).

#include <string>
#include <vector>

namespace Quenthal {

inline constexpr const char* kItemArtTable = "Items/item_art_templates";

// Registers the table's templates and returns their paths, in table order;
// none, with an error line naming the fault, when the table does not read.
std::vector<std::string> RegisterItemArtTemplates();

}  // namespace Quenthal
