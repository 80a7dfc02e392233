#include "frameroute.h"

#include "pagebuildercontroller.h"
#include "startup/deferredstart.h"

namespace qorv {

RouteDef FrameRoute::route()
{
    return {QStringLiteral("/page_builder"), page(), [](const QVariant &) -> QObject * {
                // The frame needs what start-up put off (its MQTT service above all).
                DeferredStart::instance().runPending();
                auto &registry = Registry::instance();
                auto *frame = registry.put(makeShared<PageBuilderController>(registry.currentScope()));
                // The home tab is the first page shown: its controller is ready with the frame's.
                frame->homeController();
                return frame;
            }};
}

} // namespace qorv
