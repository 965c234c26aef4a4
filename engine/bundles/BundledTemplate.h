#pragma once
// An asset of a content bundle that picks one of the game's own object
// templates by its path. Downloaded text may only name a registered template
// inside the folder its caller allows, so a bundle chooses among the game's
// objects and never reaches past them. The text may end in white space (a
// text file's line break). Main thread.

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class ContentBundle;

// The template path the bundle's asset names; none when the bundle lacks the
// asset or the text names anything but a registered template under `folder`.
std::optional<std::string> BundledTemplatePath(const ContentBundle& bundle, const std::string& asset,
                                               std::string_view folder);

}  // namespace Engine
