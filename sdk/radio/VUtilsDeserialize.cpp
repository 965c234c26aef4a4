/*
 * Fills a caller's object from XML in a single pass. The reader sends its events to FormFiller,
 * which looks up each name in the XmlForm of the enclosing element and writes through the entry it
 * finds. A stack holds the open known elements, and a counter tracks depth inside an unknown one.
 * Writing happens as events arrive, so a failed read can leave the object partly filled; the
 * template Deserialize discards it in that case.
 */
#include <fmt/format.h>

#include <vector>

#include "engine/core/Debug.h"
#include "engine/xml/XmlReader.h"
#include "sdk/radio/VUtils.h"
#include "sdk/radio/XmlForm.h"
#include "sdk/utilities/QZLogger.h"

namespace BrevundMusicStreaming {

namespace {

// Fills objects from the reader's events: each open element known to its
// parent's form is an object on the stack; an unknown one is passed over
// with all it holds.
class FormFiller final : public Engine::XmlEvents {
 public:
  FormFiller(const Engine::XmlReader& reader, void* root, const XmlForm& form)
      : reader_(reader), root_{root, &form} {}

  bool BeginElement(std::string_view name, std::span<const Engine::XmlAttribute> attributes) override {
    // Only depth matters inside an unknown element: for an unknown a holding b, skipped_ goes 1,
    // 2, 1, 0, and the parent is still on top of the stack.
    if (skipped_ > 0) {
      ++skipped_;
      return true;
    }
    XmlForm::Slot slot;
    if (open_.empty()) {
      if (name != root_.form->element) {
        otherFault_ = fmt::format("the root element is <{}>, not <{}>", name, root_.form->element);
        return false;
      }
      slot = root_;
    } else {
      const XmlForm::Child* child = open_.back().form->FindChild(name);
      if (child == nullptr) {
        skipped_ = 1;
        return true;
      }
      // The stack keeps plain object pointers, so the object that add returns must not move until
      // its end tag has been handled.
      slot = child->add(open_.back().object);
    }
    open_.push_back(slot);
    for (const Engine::XmlAttribute& attribute : attributes) {
      const XmlForm::Attribute* field = slot.form->FindAttribute(attribute.name);
      // Attributes the form does not know are ignored. For a refused value the trace is taken at
      // once, while the reader still stands at the fault.
      if (field != nullptr && !field->read(slot.object, attribute.value)) {
        valueFault_ = fmt::format("the attribute \"{}\" of <{}> is \"{}\", not {} ({})", attribute.name, name,
                                  attribute.value, field->kind == XmlForm::Kind::Integer ? "an integer" : "a boolean",
                                  reader_.Trace());
        return false;
      }
    }
    return true;
  }

  bool Text(std::string_view text) override {
    // Text within a skipped element is dropped; otherwise it would land in the nearest known
    // ancestor.
    if (skipped_ == 0 && !open_.empty() && open_.back().form->text != nullptr)
      open_.back().form->text(open_.back().object, text);
    return true;
  }

  bool EndElement(std::string_view) override {
    // Mirrors BeginElement: a start tag either raised the counter or pushed one slot, so its end
    // tag undoes exactly that.
    if (skipped_ > 0) --skipped_;
    else open_.pop_back();
    return true;
  }

  const std::string& ValueFault() const { return valueFault_; }
  const std::string& OtherFault() const { return otherFault_; }

 private:
  const Engine::XmlReader& reader_;
  XmlForm::Slot root_;
  std::vector<XmlForm::Slot> open_;
  int skipped_ = 0;
  std::string valueFault_;
  std::string otherFault_;
};

}  // namespace

bool VUtils::Deserialize(std::string_view xml, void* object, const XmlForm& form) {
  Engine::XmlReader reader;
  FormFiller filler(reader, object, form);
  const Engine::XmlReadResult result = reader.Read(xml, filler);
  // Tested before the result, so that a refused attribute value is logged with the "EXC: " prefix
  // and not in the general line below.
  if (!filler.ValueFault().empty()) {
    Engine::Debug::LogWarning("EXC: " + filler.ValueFault());
    return false;
  }
  if (!result) {
    // A wrong root element has its own text, which is preferred to the reader's error.
    PM::QZLogger::Warning("Could not read XML: " + (filler.OtherFault().empty() ? result.error : filler.OtherFault()));
    return false;
  }
  return true;
}

}  // namespace BrevundMusicStreaming
