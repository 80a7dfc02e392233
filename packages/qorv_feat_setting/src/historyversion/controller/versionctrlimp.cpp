/*
 * Fetches the store page when the controller starts, parses it and fills the version list. onInit
 * starts load, which wraps getVersionData in the loading state, while onClose cancels the request
 * through the shared token. Both coroutines test a guarded pointer after waiting, since the
 * controller may be gone.
 */
#include "versionctrlimp.h"

#include "repository/versionpageparser.h"

#include "platform/settings/appsettings.h"

#include <QLoggingCategory>
#include <QPointer>

namespace qorv {

Q_LOGGING_CATEGORY(lcVersion, "qorv.setting.version")

VersionCtrlImp::VersionCtrlImp(const Services &services, QObject *parent)
    : VersionCtrl(services, parent)
    , m_settings(*services.settings)
{
}

QUrl VersionCtrlImp::pageUrl() const
{
    return QUrl(m_settings.text(QStringLiteral("links/versionPage")));
}

void VersionCtrlImp::onInit()
{
    VersionCtrl::onInit();
    load();
}

QCoro::Task<> VersionCtrlImp::load()
{
    const QPointer<VersionCtrlImp> self(this);
    showLoading();
    co_await getVersionData();
    if (self)
        hideLoading(); // in every case: the page never stays on its placeholder
}

void VersionCtrlImp::onClose()
{
    if (m_cancel && !m_cancel->isCancelled())
        m_cancel->cancel(QStringLiteral("page closed"));
    VersionCtrl::onClose();
}

QCoro::Task<> VersionCtrlImp::getVersionData()
{
    HttpRequest request;
    request.method = HttpMethod::Get;
    request.url = pageUrl();
    // The token is kept in the member as well as the request, so that onClose can reach the
    // running load.
    request.cancelToken = m_cancel = std::make_shared<CancelToken>();
    const QPointer<VersionCtrlImp> self(this);
    const HttpResult result = co_await m_client.send(std::move(request));
    if (!self)
        co_return;
    if (!result.ok()) {
        // A cancelled load is no error to the user, so it ends without a warning or message.
        if (result.failure().kind != HttpFailure::Kind::Cancelled) {
            qCWarning(lcVersion) << "store page not read:" << result.failure().description();
            showSnackBar(QStringLiteral("label_errorDio"), 2000, false);
        }
        co_return;
    }
    QString error;
    const auto versions = VersionPageParser::parse(result.response().raw, &error);
    if (!versions) {
        // An unreadable page is only logged, and the list keeps what it held.
        qCWarning(lcVersion) << "store page holds no version list:" << error;
        co_return;
    }
    m_versions.setItems(*versions);
}

} // namespace qorv
