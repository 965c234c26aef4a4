#pragma once
// The extra links a radio track can carry (link name to address), as the
// radio's song-details events hand them on with the track's banner.

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Orvandel::Assets {
class Texture2D;
}

namespace BrevundMusicStreaming {

using SongLinks = std::map<std::string, std::string>;
using OptionalSongLinks = std::optional<SongLinks>;
using BannerImage = std::shared_ptr<::Orvandel::Assets::Texture2D>;

}  // namespace BrevundMusicStreaming
