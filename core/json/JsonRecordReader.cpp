#include "core/json/JsonRecordReader.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/config/PropertyTree.h"
#include "core/json/ICustomJsonSerialization.h"
#include "core/json/IDeserializationCallback.h"
#include "core/json/InvalidJsonFormatException.h"
#include "core/json/JsonParser.h"
#include "core/json/JsonUtility.h"
#include "core/logging/Log.h"
#include "core/utility/Exceptions.h"

namespace Orvandel::Serialization::Json {

namespace {

// Reading on in text order might not give the tree's result.
struct GiveUp {};

enum class Kind {
  Pending,      // an object whose class its first member may name (the result, a reference)
  Holder,       // what to do with a made value once the frame above it is done
  Object,       // the fields of a class
  Dictionary,   // the entries of a dictionary
  Capture,      // a tree of its own, handed to the object mapper when done (or dropped)
  Transparent,  // the reader's first level, replaced by the document's own
};

struct Frame {
  Kind kind = Kind::Pending;
  bool root = false;      // the value the read returns
  bool document = false;  // the reader's first level, nothing met in it yet
  bool closesBelow = false;  // done together with the frame below (a Holder)
  const TypeInfo* type = nullptr;  // Object, Dictionary: the value's type; Pending: the requested type
  void* target = nullptr;          // Object, Dictionary, Capture: the value filled
  // Pending and Holder: a reference slot to point at the made object.
  const TypeInfo* referenceType = nullptr;
  void* reference = nullptr;
  // Holder: the made object, and a field without an address to store into.
  std::shared_ptr<void> made;
  const TypeInfo* madeType = nullptr;
  const FieldInfo* setter = nullptr;
  void* setterOwner = nullptr;
  std::shared_ptr<void> setterValue;
  // Object: members met, for keys given twice.
  size_t fieldsFrom = 0;
  size_t othersFrom = 0;
  bool markerSeen = false;
  // Object, Dictionary: a level whose class a type marker picks (the
  // result's own level, a reference's object).
  bool topLevel = false;
  bool pickedByMarker = false;  // topLevel: its class came from its first member
  // Dictionary.
  bool nestedSeen = false;
  std::shared_ptr<void> key;
  // Capture.
  int depth = 0;
  std::unique_ptr<JsonTreeBuilder> builder;
};

bool IsPropertyTreeType(const TypeInfo& type) { return type.InheritsOrImplements(TypeRegistry::Of<PropertyTree>()); }

class Filler : public JsonReadSink {
 public:
  Filler(const TypeInfo& type, DeserializationArgs& args) : rootType_(type), args_(args) {
    traits_.reserve(kKnownClasses);  // what TraitsOf hands out stays in place
  }

  void Open(std::string_view key) override { Guarded([&] { OnOpen(key); }); }
  void Close() override { Guarded([&] { OnClose(); }); }
  void Scalar(std::string_view key, std::string_view text, JsonObjectType kind) override {
    Guarded([&] { OnScalar(key, text, kind); });
  }
  void ListLayout() override {
    Frame& top = frames_.back();
    if (top.kind == Kind::Capture) top.builder->ListLayout();
  }
  // Logged once the read is known to stand, as reading the tree would.
  void ImproperValue(std::string_view text) override { improper_.emplace_back(text); }

  // The text has ended: the reader's first level is done too.
  void Finish() {
    Guarded([&] {
      while (!frames_.empty()) {
        if (frames_.back().kind == Kind::Transparent) {
          frames_.pop_back();
        } else {
          OnClose();
        }
      }
    });
  }
  void LogImproperValues() {
    for (const auto& text : improper_) JsonReadSink::ImproperValue(text);
    improper_.clear();
  }
  const DeserializedObject& Result() const { return result_; }

 private:
  template <class F>
  void Guarded(F&& work) {
    try {
      work();
    } catch (const GiveUp&) {
      throw;
    } catch (...) {
      // An error while filling: reading the tree raises or reports it, in
      // its own order.
      throw GiveUp{};
    }
  }

  void OnOpen(std::string_view key);
  void OnClose();
  void OnScalar(std::string_view key, std::string_view text, JsonObjectType kind);

  // The first member of a Pending frame decides its class; `marker` is the
  // text of a type marker member, if that is what came first.
  void Start(std::string_view marker);
  // The first member is no type marker: the value is of the requested
  // type, unless a marker comes later, which the tree would follow (the
  // read gives up then). A reference to a class that fills itself from a
  // tree or cannot be made is read through its own tree, which decides.
  void StartWithout() {
    Frame& pending = frames_.back();
    if (pending.root || FilledAsMembersCome(*pending.referenceType->ElementType())) {
      Start({});
    } else {
      CaptureInPlace(pending.referenceType, pending.reference);
    }
  }
  bool FilledAsMembersCome(const TypeInfo& type) {
    if (!type.IsClass() || type.IsAbstract()) return false;
    const ClassTraits& traits = TraitsOf(type);
    return !traits.tree && !traits.custom;
  }
  // What the reader asks of a class, found once per class and read: a
  // container's records ask it of the same few classes thousands of times.
  struct ClassTraits {
    const TypeInfo* type = nullptr;
    bool tree = false;      // a PropertyTree
    bool custom = false;    // reads itself from a tree
    bool callback = false;  // told when its members are filled
  };
  const ClassTraits& TraitsOf(const TypeInfo& type) {
    for (const ClassTraits& known : traits_)
      if (known.type == &type) return known;
    ClassTraits found{&type, IsPropertyTreeType(type),
                      type.InheritsOrImplements(TypeRegistry::Of<ICustomJsonSerialization>()),
                      type.InheritsOrImplements(TypeRegistry::Of<IDeserializationCallback>())};
    if (traits_.size() < kKnownClasses) return traits_.emplace_back(found);
    spare_ = found;
    return spare_;
  }
  // The value at `target` receives a nested level: pushes the frame that
  // fills it. A `fresh` value was just made and needs no reset.
  void BeginValue(const TypeInfo& type, void* target, bool fresh, bool closesBelow);
  void PushCapture(const TypeInfo* type, void* target, bool closesBelow);
  // Turns the top frame into a capture of the level it is in.
  void CaptureInPlace(const TypeInfo* type, void* target);
  void Complete(Frame& holder);

  // Object members: the field of a key, after the checks for keys given twice.
  const FieldInfo* Member(Frame& frame, std::string_view key);
  void CheckPathKey(const Frame& frame, std::string_view key);
  // Dictionary entries: the new entry's value slot, or null when the key
  // does not convert (logged).
  void* AddEntry(Frame& frame, std::string_view key);
  bool LateMarker(const Frame& frame, std::string_view key, std::string_view text) const {
    return frame.topLevel && !frame.pickedByMarker && !text.empty() && key == JsonUtility::EncodedTypeKey;
  }

  const TypeInfo& rootType_;
  DeserializationArgs& args_;
  std::vector<Frame> frames_;
  std::vector<const FieldInfo*> fields_;
  std::vector<std::string> others_;
  std::vector<std::string> improper_;
  DeserializedObject result_;
  static constexpr size_t kKnownClasses = 8;
  std::vector<ClassTraits> traits_;
  ClassTraits spare_;  // a class beyond those kept, until the next one
};

void Filler::OnOpen(std::string_view key) {
  if (frames_.empty()) {
    Frame document;
    document.root = true;
    document.document = true;
    document.type = &rootType_;
    frames_.push_back(std::move(document));
    return;
  }
  Frame& top = frames_.back();
  if (top.kind == Kind::Capture) {
    ++top.depth;
    top.builder->Open(key);
    return;
  }
  if (key.empty()) {
    // Only the document's own level may stand in for the one it is in.
    if (top.kind != Kind::Pending || !top.document) throw GiveUp{};
    top.kind = Kind::Transparent;
    Frame document;
    document.root = true;
    document.type = &rootType_;
    frames_.push_back(std::move(document));
    return;
  }
  top.document = false;
  switch (top.kind) {
    case Kind::Pending:
      StartWithout();
      OnOpen(key);
      return;
    case Kind::Object: {
      const FieldInfo* field = Member(top, key);
      void* owner = field ? top.type->Upcast(top.target, field->DeclaringType()) : nullptr;
      if (!owner) {
        PushCapture(nullptr, nullptr, false);
        return;
      }
      const TypeInfo& fieldType = field->FieldType();
      if (field->HasAddress()) {
        BeginValue(fieldType, field->Address(owner), false, false);
        return;
      }
      std::shared_ptr<void> value = fieldType.CreateInstance();
      if (!value) {
        PushCapture(nullptr, nullptr, false);
        return;
      }
      Frame& holder = frames_.emplace_back();
      holder.kind = Kind::Holder;
      holder.setter = field;
      holder.setterOwner = owner;
      holder.setterValue = value;
      BeginValue(fieldType, value.get(), false, true);
      return;
    }
    case Kind::Dictionary: {
      top.nestedSeen = true;
      const TypeInfo& valueType = *top.type->ElementType();
      void* slot = AddEntry(top, key);
      if (!slot) {
        PushCapture(nullptr, nullptr, false);
        return;
      }
      BeginValue(valueType, slot, false, false);
      return;
    }
    default: throw GiveUp{};
  }
}

void Filler::OnScalar(std::string_view key, std::string_view text, JsonObjectType kind) {
  Frame& top = frames_.back();
  if (top.kind == Kind::Capture) {
    top.builder->Scalar(key, text, kind);
    return;
  }
  top.document = false;
  switch (top.kind) {
    case Kind::Pending:
      if (key == JsonUtility::EncodedTypeKey) {
        Start(text);
      } else {
        StartWithout();
      }
      OnScalar(key, text, kind);
      return;
    case Kind::Object: {
      if (LateMarker(top, key, text)) throw GiveUp{};
      const FieldInfo* field = Member(top, key);
      if (!field) return;
      void* owner = top.type->Upcast(top.target, field->DeclaringType());
      if (!owner) return;
      const TypeInfo& fieldType = field->FieldType();
      if (field->HasAddress()) {
        JsonDeserializer::ParseAndSetValue(fieldType, field->Address(owner), text, field->Name());
        return;
      }
      const std::shared_ptr<void> value = fieldType.CreateInstance();
      if (!value) return;
      JsonDeserializer::ParseAndSetValue(fieldType, value.get(), text, field->Name());
      field->SetValue(owner, value.get());
      return;
    }
    case Kind::Dictionary: {
      if (LateMarker(top, key, text)) throw GiveUp{};
      // The tree gives a dictionary its plain entries before its nested ones.
      if (top.nestedSeen) throw GiveUp{};
      const TypeInfo& valueType = *top.type->ElementType();
      if (void* slot = AddEntry(top, key)) JsonDeserializer::ParseAndSetValue(valueType, slot, text, "value");
      return;
    }
    default: throw GiveUp{};
  }
}

void Filler::OnClose() {
  Frame& top = frames_.back();
  switch (top.kind) {
    case Kind::Capture:
      if (top.depth > 0) {
        --top.depth;
        top.builder->Close();
        return;
      }
      if (top.type) JsonDeserializer::ReadFresh(*top.type, top.target, top.builder->Result(), args_);
      break;
    case Kind::Pending:
      // An empty object.
      StartWithout();
      OnClose();
      return;
    case Kind::Object: {
      if (TraitsOf(*top.type).callback) {
        const TypeInfo& callbackType = TypeRegistry::Of<IDeserializationCallback>();
        if (auto* callback = static_cast<IDeserializationCallback*>(top.type->Upcast(top.target, callbackType)))
          callback->OnDeserialization(nullptr);
      }
      fields_.resize(top.fieldsFrom);
      others_.resize(top.othersFrom);
      break;
    }
    case Kind::Dictionary:
      others_.resize(top.othersFrom);
      break;
    default: throw GiveUp{};
  }
  bool below = top.closesBelow;
  frames_.pop_back();
  while (below) {
    Frame& holder = frames_.back();
    Complete(holder);
    below = holder.closesBelow;
    frames_.pop_back();
  }
}

void Filler::Start(std::string_view marker) {
  Frame& pending = frames_.back();
  const TypeInfo& requested = pending.root ? *pending.type : *pending.referenceType->ElementType();
  const TypeInfo* target = JsonDeserializer::TargetType(requested, marker, args_);
  if (target == &TypeRegistry::Of<PropertyTree>()) {
    // The tree itself is the value.
    if (pending.root) throw GiveUp{};
    CaptureInPlace(pending.referenceType, pending.reference);
    return;
  }
  std::shared_ptr<void> instance = target->CreateInstance();
  if (!instance) {
    Log::Error("Can't create an instance of type " + target->FullName());
    if (!pending.root) pending.referenceType->Pointer()->reset(pending.reference);
    CaptureInPlace(nullptr, nullptr);
    return;
  }
  void* object = instance.get();
  pending.kind = Kind::Holder;
  pending.made = std::move(instance);
  pending.madeType = target;
  BeginValue(*target, object, true, true);
  Frame& value = frames_.back();
  value.topLevel = true;
  value.pickedByMarker = !marker.empty();
}

void Filler::BeginValue(const TypeInfo& type, void* target, bool fresh, bool closesBelow) {
  switch (type.Kind()) {
    case TypeKind::Pointer: {
      // Made in place: a frame is large, and a record opens several.
      Frame& pending = frames_.emplace_back();
      pending.closesBelow = closesBelow;
      pending.referenceType = &type;
      pending.reference = target;
      return;
    }
    case TypeKind::Nullable:
      BeginValue(*type.ElementType(), type.Nullable()->emplace(target), false, closesBelow);
      return;
    case TypeKind::Class: {
      const ClassTraits& traits = TraitsOf(type);
      if (traits.tree) {
        PushCapture(nullptr, nullptr, closesBelow);
        return;
      }
      if (traits.custom) {
        PushCapture(&type, target, closesBelow);
        return;
      }
      if (!fresh) JsonDeserializer::ResetToDefault(type, target);
      Frame& object = frames_.emplace_back();
      object.kind = Kind::Object;
      object.closesBelow = closesBelow;
      object.type = &type;
      object.target = target;
      object.fieldsFrom = fields_.size();
      object.othersFrom = others_.size();
      return;
    }
    case TypeKind::List:
    case TypeKind::Array: PushCapture(&type, target, closesBelow); return;
    case TypeKind::Dictionary: {
      type.Dictionary()->clear(target);
      std::shared_ptr<void> key = type.KeyType()->CreateInstance();
      if (!key) {
        // No entry can be read.
        PushCapture(nullptr, nullptr, closesBelow);
        return;
      }
      Frame& dictionary = frames_.emplace_back();
      dictionary.kind = Kind::Dictionary;
      dictionary.closesBelow = closesBelow;
      dictionary.type = &type;
      dictionary.target = target;
      dictionary.key = std::move(key);
      dictionary.othersFrom = others_.size();
      return;
    }
    default:
      // A scalar made from a nested level is its default value.
      JsonDeserializer::ResetToDefault(type, target);
      PushCapture(nullptr, nullptr, closesBelow);
      return;
  }
}

void Filler::PushCapture(const TypeInfo* type, void* target, bool closesBelow) {
  frames_.emplace_back();
  frames_.back().closesBelow = closesBelow;
  CaptureInPlace(type, target);
}

void Filler::CaptureInPlace(const TypeInfo* type, void* target) {
  Frame& frame = frames_.back();
  frame.kind = Kind::Capture;
  frame.type = type;
  frame.target = target;
  frame.depth = 0;
  frame.builder = std::make_unique<JsonTreeBuilder>();
  frame.builder->Open({});
}

void Filler::Complete(Frame& holder) {
  if (holder.reference) {
    const PointerOps& pointer = *holder.referenceType->Pointer();
    if (!pointer.set(holder.reference, holder.made, *holder.madeType)) {
      Log::Error("Can't assign an object of type " + holder.madeType->FullName() + " to a reference of type " +
                 holder.referenceType->ElementType()->FullName());
      pointer.reset(holder.reference);
    }
  }
  if (holder.setter) holder.setter->SetValue(holder.setterOwner, holder.setterValue.get());
  if (holder.root) result_ = {holder.madeType, holder.made};
}

const FieldInfo* Filler::Member(Frame& frame, std::string_view key) {
  CheckPathKey(frame, key);
  const bool marker = key == JsonUtility::EncodedTypeKey;
  if (marker) {
    if (frame.markerSeen) throw GiveUp{};
    frame.markerSeen = true;
  }
  const FieldInfo* field = JsonDeserializer::GetFieldForKey(*frame.type, key, args_);
  if (field) {
    // Also a field met under its name and under its alias.
    if (std::find(fields_.begin() + static_cast<std::ptrdiff_t>(frame.fieldsFrom), fields_.end(), field) !=
        fields_.end())
      throw GiveUp{};
    fields_.push_back(field);
  } else if (!marker) {
    if (std::find(others_.begin() + static_cast<std::ptrdiff_t>(frame.othersFrom), others_.end(), key) !=
        others_.end())
      throw GiveUp{};
    others_.emplace_back(key);
  }
  return field;
}

void Filler::CheckPathKey(const Frame& frame, std::string_view key) {
  // The tree reads a key with "/" as a path into a sibling named by its
  // head, which may refuse it; those texts are left to the tree.
  const size_t slash = key.find(PropertyTree::ConfigTreeSeparatorChar);
  if (slash == std::string_view::npos) return;
  const std::string_view head = key.substr(0, slash);
  if (frame.kind == Kind::Dictionary) {
    const TypeInfo& keyType = *frame.type->KeyType();
    const std::shared_ptr<void> parsed = keyType.CreateInstance();
    if (parsed && JsonDeserializer::TryParseValueType(keyType, head, parsed.get()) &&
        frame.type->Dictionary()->find(frame.target, parsed.get()))
      throw GiveUp{};
  } else {
    if (frame.markerSeen && head == JsonUtility::EncodedTypeKey) throw GiveUp{};
    for (size_t i = frame.fieldsFrom; i < fields_.size(); ++i)
      if (fields_[i]->Name() == head || fields_[i]->Alias() == head) throw GiveUp{};
  }
  if (std::find(others_.begin() + static_cast<std::ptrdiff_t>(frame.othersFrom), others_.end(), head) !=
      others_.end())
    throw GiveUp{};
}

void* Filler::AddEntry(Frame& frame, std::string_view key) {
  CheckPathKey(frame, key);
  const TypeInfo& keyType = *frame.type->KeyType();
  bool converted = true;
  if (keyType.Kind() == TypeKind::String) {
    static_cast<std::string*>(frame.key.get())->assign(key);  // keeps the buffer from key to key
  } else {
    converted = JsonDeserializer::TryParseValueType(keyType, key, frame.key.get());
  }
  if (!converted) {
    // Not in the dictionary, yet a key the tree would refuse twice.
    if (std::find(others_.begin() + static_cast<std::ptrdiff_t>(frame.othersFrom), others_.end(), key) !=
        others_.end())
      throw GiveUp{};
    others_.emplace_back(key);
    JsonDeserializer::LogConversionError("key", key);
    return nullptr;
  }
  void* slot = frame.type->Dictionary()->tryAdd(frame.target, frame.key.get());
  // A key given twice (or two texts of one key): the tree decides.
  if (!slot) throw GiveUp{};
  return slot;
}

}  // namespace

bool JsonRecordReader::TryRead(const TypeInfo& type, std::string_view json, DeserializationArgs& args,
                               DeserializedObject& result) {
  const TypeInfo* target = &type;
  if (target->Kind() == TypeKind::Pointer && target->ElementType()) target = target->ElementType();
  if (target == &TypeRegistry::Of<PropertyTree>()) return false;

  // Errors that would only be reported are raised here, so that the tree
  // reports them itself, once.
  Exceptions::RaisingScope raising;
  Filler filler(type, args);
  try {
    size_t end = 0;
    bool closed = false;
    JsonParser::Read(json, 0, end, closed, filler);
    filler.Finish();
  } catch (const GiveUp&) {
    return false;
  } catch (const InvalidJsonFormatException&) {
    filler.LogImproperValues();
    throw;
  }
  filler.LogImproperValues();
  result = filler.Result();
  return true;
}

}  // namespace Orvandel::Serialization::Json
