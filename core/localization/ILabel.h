/*
 * Declares how code sets what a label shows, by key or by literal text, and how it replaces the
 * parameters separately from the text.
 */
#pragma once
// The public face of a screen label: a key with its parameters, or a
// literal text. Every call updates the label at once.

#include <string>
#include <vector>

namespace Orvandel::UI::Internal {

// Every overload is pure virtual, so a concrete label must implement all of them. A class that
// overrides just some overloads of a name hides the rest from calls made through its own type,
// unless it adds a using declaration.
class ILabel {
 public:
  virtual ~ILabel() = default;
  virtual void SetText(const std::string& key) = 0;
  virtual void SetText(const std::string& key, const std::vector<std::string>* parameters) = 0;
  virtual void SetText(const std::string& key, const std::string& p1) = 0;
  virtual void SetText(const std::string& key, const std::string& p1, const std::string& p2) = 0;
  virtual void SetText(const std::string& key, const std::string& p1, const std::string& p2,
                       const std::string& p3) = 0;
  // Takes the same argument types as SetText, so the compiler cannot notice a key passed as
  // literal text or the reverse.
  virtual void SetTextDirectly(const std::string& text) = 0;
  virtual void SetTextDirectly(const std::string& text, const std::vector<std::string>* parameters) = 0;
  virtual void SetTextDirectly(const std::string& text, const std::string& p1) = 0;
  virtual void SetTextDirectly(const std::string& text, const std::string& p1, const std::string& p2) = 0;
  virtual void SetTextDirectly(const std::string& text, const std::string& p1, const std::string& p2,
                               const std::string& p3) = 0;
  virtual void SetParameter(int index, const std::string& value) = 0;
  // More than three parameters have to go through the vector form, as the string overloads end at
  // three.
  virtual void SetParameters(const std::vector<std::string>* parameters) = 0;
  virtual void SetParameters(const std::string& p1) = 0;
  virtual void SetParameters(const std::string& p1, const std::string& p2) = 0;
  virtual void SetParameters(const std::string& p1, const std::string& p2, const std::string& p3) = 0;
};

}  // namespace Orvandel::UI::Internal
