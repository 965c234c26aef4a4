/*
 * Turns the clip table's JSON text into an AudioClipTable and hands its contents to the audio
 * side. Parse fills a local table in order (clips, music roles, game list, click, effects), then
 * checks that each name used is a listed clip; it returns at the first failure, so the error holds
 * one reason. LoadBuiltIn only fetches the text and passes it to Parse. Apply works from a filled
 * table and does no checking of its own.
 */
#include "game/content/AudioClipTable.h"

#include <cmath>
#include <set>

#include "app/audio/VARNAudioManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"

namespace Quenthal {
namespace {

// A null value, a value that is not a string and an empty string all fail alike. The output is
// written only on success.
bool ReadName(const Engine::JsonValue* value, std::string& out) {
  if (!value || !value->IsString() || value->AsString().empty()) return false;
  out = value->AsString();
  return true;
}

// An empty list passes. When an item fails, the names before it stay in the output, which Parse
// then drops along with its table.
bool ReadNames(const Engine::JsonValue* value, std::vector<std::string>& out) {
  if (!value || !value->IsArray()) return false;
  for (const auto& item : value->Items()) {
    std::string name;
    if (!ReadName(&item, name)) return false;
    out.push_back(std::move(name));
  }
  return true;
}

}  // namespace

std::optional<AudioClipTable> AudioClipTable::Parse(std::string_view text, std::string& error) {
  auto read = Engine::JsonReader::Parse(text);
  if (!read) {
    error = "not JSON: " + read.error;
    return std::nullopt;
  }
  const Engine::JsonValue& root = read.value;
  if (!root.IsObject()) {
    error = "the table is not an object";
    return std::nullopt;
  }
  AudioClipTable table;
  const Engine::JsonValue* clips = root.Find("clips");
  if (!clips || !clips->IsArray()) {
    error = "\"clips\" is not a list";
    return std::nullopt;
  }
  std::set<std::string> known;
  for (const auto& entry : clips->Items()) {
    Clip clip;
    if (!entry.IsObject() || !ReadName(entry.Find("name"), clip.name)) {
      error = "a clip without a name";
      return std::nullopt;
    }
    const Engine::JsonValue* length = entry.Find("length");
    // GetFloat can itself come back empty, so a wrong type and an unreadable number end in the
    // same error below.
    const std::optional<float> seconds = length && length->IsNumber() ? length->GetFloat() : std::nullopt;
    // Zero is a valid length. The isfinite test is needed for NaN, which would pass "less than 0"
    // unnoticed.
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0) {
      error = "clip '" + clip.name + "' has no length of zero or more seconds";
      return std::nullopt;
    }
    clip.length = *seconds;
    // The set keeps its own copy of the name, so the clip can be moved into the table afterwards.
    if (!known.insert(clip.name).second) {
      error = "clip '" + clip.name + "' is listed twice";
      return std::nullopt;
    }
    table.clips.push_back(std::move(clip));
  }

  const Engine::JsonValue* music = root.Find("music");
  if (!music || !music->IsObject()) {
    error = "\"music\" is not an object";
    return std::nullopt;
  }
  // Each key is paired with the address of its field in the local table, so one loop fills all
  // four: "boss" goes to bossMusic.
  const std::pair<const char*, std::string*> roles[] = {{"menu", &table.menuMusic},
                                                        {"cutSceneResurrection", &table.cutSceneResurrectionMusic},
                                                        {"boss", &table.bossMusic},
                                                        {"worldBoss", &table.worldBossMusic}};
  for (const auto& [role, field] : roles) {
    if (!ReadName(music->Find(role), *field)) {
      error = std::string("\"music\" names no \"") + role + "\" clip";
      return std::nullopt;
    }
  }
  if (!ReadNames(music->Find("game"), table.gameMusic)) {
    error = "\"music\" has no \"game\" list of clips";
    return std::nullopt;
  }
  if (!ReadName(root.Find("click"), table.click)) {
    error = "\"click\" names no clip";
    return std::nullopt;
  }
  if (!ReadNames(root.Find("effects"), table.effects)) {
    error = "\"effects\" is not a list of clips";
    return std::nullopt;
  }

  // These pointers look into the table's own strings, so the table must not change until the loop
  // below ends. If the clips are "a" and "b" and the click is "c", the table is refused; a listed
  // clip that nothing uses is accepted.
  std::vector<const std::string*> used{&table.menuMusic, &table.cutSceneResurrectionMusic, &table.bossMusic,
                                       &table.worldBossMusic, &table.click};
  for (const auto& name : table.gameMusic) used.push_back(&name);
  for (const auto& name : table.effects) used.push_back(&name);
  for (const std::string* name : used) {
    if (!known.count(*name)) {
      error = "clip '" + *name + "' is used but not listed in \"clips\"";
      return std::nullopt;
    }
  }
  return table;
}

std::optional<AudioClipTable> AudioClipTable::LoadBuiltIn(std::string& error) {
  const auto text = Engine::Resources::LoadText(ResourcePath);
  if (!text) {
    error = std::string("there is no resource ") + ResourcePath;
    return std::nullopt;
  }
  return Parse(*text, error);
}

void AudioClipTable::Apply(Engine::AudioSystem& audio, VARNAudioManager& manager) const {
  for (const Clip& clip : clips) audio.SetClipLength(clip.name, clip.length);
  manager.MusicMenu = audio.FindClip(menuMusic);
  manager.MusicMenu_CutSceneResurrection = audio.FindClip(cutSceneResurrectionMusic);
  manager.MusicBoss = audio.FindClip(bossMusic);
  manager.MusicWorldBoss = audio.FindClip(worldBossMusic);
  // Emptied first, so a second Apply replaces the list instead of adding to it.
  manager.MusicsToGame.clear();
  for (const auto& name : gameMusic) manager.MusicsToGame.push_back(audio.FindClip(name));
  manager.ClickButton = audio.FindClip(click);
  // SoundKey and SoundValue run in parallel: the clip at an index belongs to the name at that
  // index, so both must come from the same list in the same order.
  manager.SoundKey = effects;
  manager.SoundValue.clear();
  for (const auto& name : effects) manager.SoundValue.push_back(audio.FindClip(name));
}

}  // namespace Quenthal
