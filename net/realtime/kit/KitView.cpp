/*
 * Casts a view's observed component to IViewObserver, null if it isn't one.
 */
#include "net/realtime/kit/KitView.h"

namespace Orvandel::Networking::Kit {

IViewObserver* KitView::Observer() const { return dynamic_cast<IViewObserver*>(observed.Get()); }

}  // namespace Orvandel::Networking::Kit
