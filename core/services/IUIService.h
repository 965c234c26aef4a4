#pragma once
#include <cstdint>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/ICoreService.h"
#include "engine/core/StdFunction.h"

namespace Orvandel::UI {

// Anything the window service shows and hides. The success or failure
// callback of a show or hide is called exactly once.
class IUIElement {
 public:
  using Callback = std::function<void()>;
  virtual ~IUIElement() = default;

  virtual bool IsVisible() const = 0;
  virtual bool IsHidden() const = 0;
  virtual bool IsShowing() const = 0;
  virtual bool IsHiding() const = 0;
  virtual bool IsRegisteredInShowQueue() const = 0;
  virtual bool IsRegisteredInHideQueue() const = 0;

  virtual void Show(Callback success, Callback fail) = 0;
  virtual void ShowWithoutTransition(Callback success, Callback fail) = 0;
  virtual void Hide(Callback success, Callback fail) = 0;
  virtual void HideWithoutTransition(Callback success, Callback fail) = 0;
  void Show() { Show({}, {}); }
  void ShowWithoutTransition() { ShowWithoutTransition({}, {}); }
  void Hide() { Hide({}, {}); }
  void HideWithoutTransition() { HideWithoutTransition({}, {}); }
};

class IWindow : public virtual IUIElement {
 public:
  virtual bool HandlesBackRequests() const = 0;
  virtual void ProcessBackRequest() = 0;
};

// The core's message dialog: a title, a text and a row of buttons, all
// given as text keys; the callback hears the pressed button's index, once.
class IMessageDialog {
 public:
  virtual ~IMessageDialog() = default;
  virtual void Show(const std::string& titleText, const std::string& messageText,
                    const std::vector<std::string>& buttonsText, std::function<void(int32_t)> callback) = 0;
};

// The windows every window service brings with it.
class IPredefinedWindows {
 public:
  virtual ~IPredefinedWindows() = default;
  // Null when the service has no message dialog.
  virtual IMessageDialog* MessageDialog() = 0;
};

// The framework's window service; this system has no implementation, but the
// module core's back request and the activity service ask it when one is
// configured.
class IUIService : public virtual ::Orvandel::ICoreService {
 public:
  virtual IWindow* CurrentFocusedWindow() = 0;
  virtual void HideCurrentFocusedWindow() = 0;
  // The window of that type (a window class or interface), or null.
  virtual IWindow* GetWindow(std::type_index windowType) = 0;
  // The window with that key, or null.
  virtual IWindow* GetWindow(const std::string& key) = 0;
  // Null for a service without predefined windows.
  virtual IPredefinedWindows* PredefinedWindows() { return nullptr; }

  template <class T>
  T* GetWindow() {
    return dynamic_cast<T*>(GetWindow(std::type_index(typeid(T))));
  }
};

}  // namespace Orvandel::UI
