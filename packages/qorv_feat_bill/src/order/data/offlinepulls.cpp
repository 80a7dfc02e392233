#include "offlinepulls.h"

#include "controller/basegetxcontroller.h"

namespace qorv {

void OfflinePulls::track(BaseGetxController *controller)
{
    m_controllers.removeAll(nullptr);
    if (controller && !m_controllers.contains(controller))
        m_controllers.append(controller);
}

void OfflinePulls::cancelAll()
{
    ++m_generation;
    m_controllers.removeAll(nullptr);
    for (const QPointer<BaseGetxController> &controller : std::as_const(m_controllers)) {
        // Cancelling ends the request, whose end drops the token: cancel a copy of the list.
        const QList<std::shared_ptr<CancelToken>> tokens = controller->cancelTokens();
        for (const std::shared_ptr<CancelToken> &token : tokens)
            token->cancel(QStringLiteral("the offline boxes are being emptied"));
    }
}

} // namespace qorv
