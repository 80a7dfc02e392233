#pragma once

#include "controller/services.h"
#include "platform/registry/lifecycle.h"
#include "platform/router/router.h"
#include "session/login/gettoken.h"

#include <QObject>

namespace qorv {

/// The controller of "/": it shows the pending page (naming the application) while it logs in.
class DevStartCtrl : public QObject, public Lifecycle
{
    Q_OBJECT
    Q_PROPERTY(QString screen READ screen CONSTANT)
public:
    explicit DevStartCtrl(GetToken &getToken = GetToken::instance(), const Services &services = Services::process(),
        QObject *parent = nullptr)
        : QObject(parent)
        , m_getToken(getToken)
        , m_router(*services.router)
    {
    }
    /// A new one for the route, registered under its name in `services`' registry.
    static DevStartCtrl *obtain(const Services &services = Services::process());
    [[nodiscard]] QString screen() const { return QStringLiteral("label_appName"); }
    /// After the page's first frame: the router is not in the middle of opening it.
    void onReady() override;

private:
    GetToken &m_getToken;
    Router &m_router;
};

} // namespace qorv
