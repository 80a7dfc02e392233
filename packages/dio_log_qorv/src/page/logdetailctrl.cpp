/*
 * Prepares one recorded exchange for display and copying. `refresh` takes a masked copy of the
 * shared entry, feeds its parts to five tree models and then announces the change; the getters and
 * copy texts read that same copy, so page and clipboard agree until the next refresh. Changing the
 * tab or the font size refreshes as well, which is how later additions to the entry become
 * visible. The copy actions build their text here and hand it to the clipboard helper with the UI
 * bus.
 */
#include "logdetailctrl.h"

#include "bean/logformdata.h"
#include "utils/logclipboard.h"
#include "utils/logjsonutils.h"
#include "utils/logmask.h"
#include "utils/logtimeutils.h"

namespace qorv {

LogDetailCtrl::LogDetailCtrl(std::shared_ptr<NetOptions> entry, const Services &services, QObject *parent)
    : QObject(parent)
    , m_ui(*services.ui)
    , m_entry(std::move(entry))
{
    refresh();
}

void LogDetailCtrl::refresh()
{
    // A null entry is allowed: the view becomes a default `NetOptions`, and the getters then give
    // their values for a missing response or failure.
    m_view = m_entry ? LogMask::masked(*m_entry) : NetOptions{};
    // Only a map goes into the body tree. Any other body resets it to an invalid value, so nothing
    // of an earlier map remains.
    m_body.setValue(bodyKind() == QLatin1String("map") ? m_view.reqOptions.data : QVariant());
    m_params.setValue(m_view.reqOptions.params);
    m_headers.setValue(m_view.reqOptions.headers);
    m_responseHeaders.setValue(m_view.resOptions ? QVariant(m_view.resOptions->headers) : QVariant());
    m_responseData.setValue(responseDataValue());
    // Sent last, so that bindings which read the page again find the view and all the trees
    // already updated.
    Q_EMIT changed();
}

QString LogDetailCtrl::url() const
{
    return LogJsonUtils::plainText(m_view.reqOptions.url);
}

QString LogDetailCtrl::requestTime() const
{
    return LogTimeUtils::getTimeStr(m_view.reqOptions.requestTime);
}

QString LogDetailCtrl::responseTime() const
{
    return m_view.resOptions ? LogTimeUtils::getTimeStr(m_view.resOptions->responseTime) : requestTime();
}

bool LogDetailCtrl::isForm() const
{
    return m_view.reqOptions.data.metaType() == QMetaType::fromType<LogFormData>();
}

QString LogDetailCtrl::bodyKind() const
{
    if (isForm())
        return QStringLiteral("form");
    const int type = m_view.reqOptions.data.typeId();
    // Lists and plain strings fall through to "none" and get no body section, yet `copyBodyText`
    // still turns them into JSON.
    if (type == QMetaType::QVariantMap || type == QMetaType::QVariantHash)
        return QStringLiteral("map");
    return QStringLiteral("none");
}

QString LogDetailCtrl::formDataText() const
{
    return isForm() ? LogJsonUtils::map2Json(m_view.reqOptions.data) : QString();
}

QString LogDetailCtrl::errorText() const
{
    return m_view.errOptions ? m_view.errOptions->errorMsg : QStringLiteral("no error");
}

QVariant LogDetailCtrl::responseDataValue() const
{
    // A missing response and a response with a null body give the same text, which is both shown
    // in the tree and used for copying.
    if (!m_view.resOptions || !m_view.resOptions->data.isValid() || m_view.resOptions->data.isNull())
        return QStringLiteral("no response");
    return m_view.resOptions->data;
}

void LogDetailCtrl::setResponseExpandAll(bool on)
{
    if (m_responseExpandAll == on)
        return;
    m_responseExpandAll = on;
    // Only the two response trees follow this switch; the request's body, parameter and header
    // trees keep their own state.
    m_responseHeaders.setExpandAll(on);
    m_responseData.setExpandAll(on);
    Q_EMIT responseExpandAllChanged();
}

void LogDetailCtrl::setFontSize(double size)
{
    // Clamping comes before the comparison, so asking for 50 when the size is already 30 changes
    // nothing. It also keeps both operands away from zero, where `qFuzzyCompare` is unreliable.
    size = qBound(1.0, size, 30.0);
    if (qFuzzyCompare(m_fontSize, size))
        return;
    m_fontSize = size;
    Q_EMIT fontSizeChanged();
    refresh(); // the page is drawn again with the new size
}

void LogDetailCtrl::setSelectedTab(int tab)
{
    if (m_selectedTab == tab)
        return;
    m_selectedTab = tab;
    Q_EMIT selectedTabChanged();
    refresh();
}

QString LogDetailCtrl::copyHeaderText() const
{
    // Headers are copied through `plainText`, whereas the parameters and response headers go
    // through `toJson`.
    return LogJsonUtils::plainText(m_view.reqOptions.headers);
}

QString LogDetailCtrl::copyBodyText() const
{
    return isForm() ? formDataText() : LogJsonUtils::toJson(m_view.reqOptions.data);
}

QString LogDetailCtrl::copyParamsText() const
{
    return LogJsonUtils::toJson(m_view.reqOptions.params);
}

QString LogDetailCtrl::copyResponseHeadersText() const
{
    return m_view.resOptions ? LogJsonUtils::toJson(m_view.resOptions->headers) : QStringLiteral("null");
}

QString LogDetailCtrl::copyResponseDataText() const
{
    return LogJsonUtils::toJson(responseDataValue());
}

QString LogDetailCtrl::copyAllText() const
{
    // One "name:value" entry after another, such as "duration:12ms", with the body labelled
    // "formData:" or "body:" by its kind. Response headers, response data and the failure are not
    // part of it; the first two have copy actions of their own.
    QString out = QStringLiteral("url:") + url();
    out += QStringLiteral("\nmethod:") + method();
    out += QStringLiteral("\nrequestTime:") + requestTime();
    out += QStringLiteral("\nresponseTime:") + responseTime();
    out += QStringLiteral("\nduration:") + durationText();
    out += QLatin1Char('\n');
    if (isForm())
        out += QStringLiteral("formData:") + formDataText();
    else
        out += QStringLiteral("body:") + LogJsonUtils::toJson(m_view.reqOptions.data);
    out += QStringLiteral("\nparams:") + copyParamsText();
    out += QStringLiteral("\nheader:") + copyHeaderText();
    return out;
}

void LogDetailCtrl::copyAll() const
{
    LogClipboard::copyClipboard(m_ui, copyAllText());
}

void LogDetailCtrl::copyUrl() const
{
    LogClipboard::copyClipboard(m_ui, copyUrlText());
}

void LogDetailCtrl::copyHeader() const
{
    LogClipboard::copyClipboard(m_ui, copyHeaderText());
}

void LogDetailCtrl::copyBody() const
{
    LogClipboard::copyClipboard(m_ui, copyBodyText());
}

void LogDetailCtrl::copyParams() const
{
    LogClipboard::copyClipboard(m_ui, copyParamsText());
}

void LogDetailCtrl::copyResponseHeaders() const
{
    LogClipboard::copyClipboard(m_ui, copyResponseHeadersText());
}

void LogDetailCtrl::copyResponseData() const
{
    LogClipboard::copyClipboard(m_ui, copyResponseDataText());
}

void LogDetailCtrl::copyText(const QString &text) const
{
    LogClipboard::copyClipboard(m_ui, text);
}

} // namespace qorv
