#pragma once

#include "platform/router/router.h"

namespace qorv {

/// The route of the main frame, "/page_builder": its page and its controllers (the frame's and
/// the home tab's, both in the route's registry scope).
class FrameRoute
{
public:
    static RouteDef route();
    static QUrl page() { return QUrl(QStringLiteral("qrc:/Tillora/App/qml/frame/PageBuilderPage.qml")); }
};

} // namespace qorv
