#pragma once
// The vocabulary of data-point requests.

namespace Orvandel::DataPoints {

struct DataPointRequestParameter {
  static constexpr const char* DataPoint = "DataPoint";
  static constexpr const char* Contents = "Contents";
  static constexpr const char* Aliases = "Aliases";
  static constexpr const char* UpdateMode = "UpdateMode";
  static constexpr const char* RetMode = "RetMode";
  static constexpr const char* AppID = "AppID";
  static constexpr const char* TimeStamp = "TimeStamp";
  static constexpr const char* AccessCode = "AccessCode";
  static constexpr const char* DataPointXType = "DataPointXType";
  static constexpr const char* DataPointXId = "DataPointXId";
  static constexpr const char* DataPointsData = "DataPointsData";
  static constexpr const char* DataPointsInfo = "DataPointsInfo";
  static constexpr const char* DataPointLastSave = "DataPointLastSave";
  static constexpr const char* ClearSession = "ClearSession";
  // The contents key that carries the server's signature.
  static constexpr const char* Signature = "_sig";
};

struct ManageAliasUpdateMode {
  static constexpr const char* Add = "Add";
  static constexpr const char* Remove = "Remove";
  static constexpr const char* Replace = "Replace";
};

struct RequestContentsUpdateMode {
  static constexpr const char* Default = "";
  static constexpr const char* Full = "full";
};

struct RequestReturnMode {
  static constexpr const char* None = "none";
  static constexpr const char* Partial = "partial";
  static constexpr const char* Contents = "contents";
  static constexpr const char* Signatures = "signatures";
};

}  // namespace Orvandel::DataPoints
