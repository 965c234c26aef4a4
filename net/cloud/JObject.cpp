/*
 * Builds channel payloads and produces their log text with secrets masked. HoldsAnySecret and Mask
 * walk a JSON tree the same way, through objects and arrays, and share IsSecret as the one test of
 * a member's name. The log functions search first and mask only on a hit.
 */
#include "net/cloud/JObject.h"

#include <array>

#include "engine/json/JsonReader.h"

namespace TarvoskCloud {
namespace {

constexpr std::array<std::string_view, 3> kSecretKeys = {"auth", "sessid", "session_id"};

bool IsSecret(std::string_view key) {
  for (std::string_view secret : kSecretKeys)
    if (key == secret) return true;
  return false;
}

bool HoldsAnySecret(const ::Engine::JsonValue& value) {
  if (value.IsObject()) {
    for (const ::Engine::JsonMember& member : value.Members())
      if (IsSecret(member.key) || HoldsAnySecret(member.value)) return true;
  } else if (value.IsArray()) {
    for (const ::Engine::JsonValue& item : value.Items())
      if (HoldsAnySecret(item)) return true;
  }
  return false;
}

void Mask(::Engine::JsonValue& value) {
  if (::Engine::JsonObject* members = value.MutableMembers()) {
    for (::Engine::JsonMember& member : *members) {
      // The whole value is replaced, whatever its kind, so nothing beneath a secret key is
      // visited: {"auth":{"k":1}} becomes {"auth":"***"}.
      if (IsSecret(member.key)) member.value = "***";
      else Mask(member.value);
    }
  } else if (::Engine::JsonArray* items = value.MutableItems()) {
    for (::Engine::JsonValue& item : *items) Mask(item);
  }
}

}  // namespace

JObject::JObject(::Engine::JsonValue tree)
    : container(tree.IsObject() ? std::move(tree) : ::Engine::JsonValue::MakeObject()) {}

// A std::map iterates in key order, so the members are added sorted by key.
JObject::JObject(const std::map<std::string, std::string>& dictionary) : JObject() {
  for (const auto& [key, value] : dictionary) container.Set(key, value);
}

bool JObject::HoldsSecret(const ::Engine::JsonValue& value) { return HoldsAnySecret(value); }

::Engine::JsonValue JObject::Masked(::Engine::JsonValue value) {
  Mask(value);
  return value;
}

std::string JObject::LogText(const ::Engine::JsonValue& value) {
  // Most frames hold no secret: they are written as they stand, uncopied.
  if (!HoldsAnySecret(value)) return value.ToJson();
  ::Engine::JsonValue masked = value;
  // Masks the copy, because the caller's value may still have to go out with its real secrets.
  Mask(masked);
  return masked.ToJson();
}

std::string JObject::FrameLogText(std::string_view frame) {
  ::Engine::JsonReadResult read = ::Engine::JsonReader::Parse(frame);
  if (!read) return "a frame of " + std::to_string(frame.size()) + " bytes that is no JSON";
  // A frame without secrets is logged exactly as received; a masked one is written anew from the
  // parsed tree, so its spacing may differ.
  if (!HoldsAnySecret(read.value)) return std::string(frame);
  Mask(read.value);
  return read.value.ToJson();
}

}  // namespace TarvoskCloud
