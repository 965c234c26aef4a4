#pragma once
// The fight's weather effects, object templates by path that the fight
// scene's weather manager creates under its container, which rides with
// the fight camera:
//  - "Prefabs/Weather/Weather_Rain": slanted streaks of rain;
//  - "Prefabs/Weather/Weather_Snow": swaying flakes.
// Each is two layers of falling sheets ("Far", fainter and slower, and
// "Near"), two sheets each, centred on the view and covering the widest one.

namespace Quenthal {

inline constexpr const char* kRainTemplatePath = "Prefabs/Weather/Weather_Rain";
inline constexpr const char* kSnowTemplatePath = "Prefabs/Weather/Weather_Snow";

void RegisterWeatherTemplates();

}  // namespace Quenthal
