#pragma once
// Lobby-query matchmaking: a player described by up to ten parameters
// ("C0" … "C9", each an int or a text) and an ordered list of queries over
// them, each waited on for its time to live before the next is tried. The
// rooms live in an SQL-type lobby named by the setup's bucket; a room made
// here publishes the player's parameters to it, and a random join filters
// rooms by the current query's text. The connection runs the queries in
// mode CustomMatchmaking (PhotonConnection::ConnectUsingCustomMatchmaking).
//
// Rules: a setup's parameters are set before its queries are added, since
// adding tests each condition against them; a refused parameter, condition
// or query leaves what was there as it was, with an error line. A text
// value is written in single quotes with its quotes doubled.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Orvandel::Networking::PhotonCore {

enum class PARAMETER_ID : int32_t { C0 = 0, C1, C2, C3, C4, C5, C6, C7, C8, C9 };
// "C0" … "C9": the room property's key and the column of query texts.
std::string ParameterName(PARAMETER_ID id);

enum class ParameterType : int32_t { Int = 0, String = 1 };
const char* ParameterTypeName(ParameterType type);

class MatchmakingParameter {
 public:
  explicit MatchmakingParameter(int32_t value) : intValue_(value), type_(ParameterType::Int) {}
  explicit MatchmakingParameter(std::string value) : stringValue_(std::move(value)), type_(ParameterType::String) {}
  int32_t intValue() const { return intValue_; }
  const std::string& stringValue() const { return stringValue_; }
  ParameterType type() const { return type_; }

 private:
  int32_t intValue_ = 0;
  std::string stringValue_;
  ParameterType type_;
};

class ParamCondition {
 public:
  // The caller's text, unchanged; the confirmation changes nothing.
  ParamCondition(PARAMETER_ID id, std::string rawQuerry, bool areYouSureYouWantToUseRawQuerry);
  ParamCondition(PARAMETER_ID id, int32_t exactValue);
  // At least one value; an empty list is refused (logged, and no setup takes its query).
  ParamCondition(PARAMETER_ID id, const std::vector<int32_t>& anyOf);
  ParamCondition(PARAMETER_ID id, int32_t min, int32_t max);
  ParamCondition(PARAMETER_ID id, const std::string& exactValue);
  ParamCondition(PARAMETER_ID id, const char* exactValue) : ParamCondition(id, std::string(exactValue)) {}
  ParamCondition(PARAMETER_ID id, const std::vector<std::string>& anyOf);

  PARAMETER_ID id() const { return id_; }
  const std::string& rawQuerry() const { return rawQuerry_; }
  // None (false) for a raw condition.
  bool hasType() const { return hasType_; }
  ParameterType type() const { return type_; }
  bool refused() const { return refused_; }

 private:
  PARAMETER_ID id_;
  std::string rawQuerry_;
  bool hasType_ = false;
  ParameterType type_ = ParameterType::Int;
  bool refused_ = false;
};

class MatchmakingQuerry {
 public:
  explicit MatchmakingQuerry(float ttl) : TTL(ttl) {}
  MatchmakingQuerry(float ttl, std::string querryRaw) : TTL(ttl), _quertyRaw(std::move(querryRaw)), hasRaw_(true) {}

  // Seconds spent in a room of this query before the next is tried.
  float TTL;
  std::string _quertyRaw;

  // One condition per parameter; a second is refused with an error line.
  void AddParamCondition(const ParamCondition& condition);
  // In the order they were added.
  const std::vector<ParamCondition>& conditions() const { return conditions_; }
  // The explicit text when one was given, else the conditions joined by " AND ".
  std::string querryRaw() const;

 private:
  bool hasRaw_ = false;
  std::vector<ParamCondition> conditions_;
};

class MatchmakingSetup {
 public:
  explicit MatchmakingSetup(std::string bucketName) : bucket(std::move(bucketName)) {}

  std::string bucket;

  // A parameter under an id already used is refused with an error line.
  void SetParameter(PARAMETER_ID id, const MatchmakingParameter& parameter);
  // Appended when every condition names a parameter of this setup of its kind.
  void AddMatchmakingQuerry(const MatchmakingQuerry& querry);
  // In the order set.
  const std::vector<std::pair<PARAMETER_ID, MatchmakingParameter>>& parameters() const { return parameters_; }
  const std::vector<MatchmakingQuerry>& querries() const { return querries_; }
  const MatchmakingParameter* FindParameter(PARAMETER_ID id) const;

 private:
  std::vector<std::pair<PARAMETER_ID, MatchmakingParameter>> parameters_;
  std::vector<MatchmakingQuerry> querries_;
};

}  // namespace Orvandel::Networking::PhotonCore
