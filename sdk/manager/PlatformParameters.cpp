/*
 * Turns JSON objects into flat text maps and answers keys from them, giving "" for a key that is
 * not found. Local lookups use the one document read from resources; remote lookups search the
 * stack of received documents.
 */
#include "sdk/manager/PlatformParameters.h"

#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"

namespace PM {

std::string PlatformParameters::ReadLocalDocument() {
  local_.clear();
  const auto text = ::Engine::Resources::LoadText(LocalDocumentPath);
  if (!text) return std::string("no ") + LocalDocumentPath;
  if (!ParseDocument(*text, local_)) return std::string(LocalDocumentPath) + " is no JSON object of texts";
  return {};
}

bool PlatformParameters::ParseDocument(std::string_view text, Document& into) {
  const auto read = ::Engine::JsonReader::Parse(text);
  if (!read || !read.value.IsObject()) return false;
  // Nulls, arrays and nested objects are skipped without failing the parse. Entries already in the
  // target stay unless the text names the same key.
  for (const auto& [key, value] : read.value.Members()) {
    // Texts as they stand; numbers and flags by their JSON text.
    if (value.IsString()) {
      into[key] = value.AsString();
    } else if (value.IsNumber()) {
      into[key] = std::string(*value.NumberText());
    } else if (value.IsBool()) {
      into[key] = value.AsBool() ? "TRUE" : "FALSE";
    }
  }
  return true;
}

std::string PlatformParameters::LocalParameter(std::string_view key) const {
  const auto found = local_.find(key);
  return found == local_.end() ? std::string() : found->second;
}

std::string PlatformParameters::RemoteParameter(std::string_view key) const {
  // Searched from the back: if the first document holds A=1 and B=2 and a later one A=3, A answers
  // "3" and B still "2".
  for (auto document = remote_.rbegin(); document != remote_.rend(); ++document) {
    const auto found = document->find(key);
    if (found != document->end()) return found->second;
  }
  return {};
}

}  // namespace PM
