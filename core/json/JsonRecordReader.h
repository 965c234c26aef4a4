#pragma once
// Fills a value of a registered type straight from JSON text: the text is
// read once by the framework's reader and records are filled as their
// members come, without the PropertyTree of the whole text, which at ten
// thousand saved properties costs more than the records themselves.
//
// The result is the one JsonDeserializer makes from the text's tree: the
// same objects, values, log lines and errors. Where text order could give
// another result than the tree's order (a key given twice, a scalar after a
// nested value in a dictionary, a top-level type marker that is not the
// first member, a level that stands in for another), or where filling
// raises an error, TryRead gives up and the caller reads through the tree,
// which then decides. Values the object mapper only fills from a whole tree
// (lists, arrays, custom serializations, trees, members without a field)
// get a small tree of their own, made from the same reports of the reader.

#include <string_view>

#include "core/json/JsonDeserializer.h"
#include "core/json/JsonSerializationArgs.h"
#include "core/reflection/TypeRegistry.h"

namespace Orvandel::Serialization::Json {

class JsonRecordReader {
 public:
  // True with `result` set when the text was read; false when it must be
  // read through its tree. A format error of the text passes to the caller
  // as InvalidJsonFormatException, exactly as reading the tree raises it.
  static bool TryRead(const TypeInfo& type, std::string_view json, DeserializationArgs& args,
                      DeserializedObject& result);
};

}  // namespace Orvandel::Serialization::Json
