/*
 * Turns the pool of recorded HTTP exchanges into list rows and handles the list page's actions.
 * The controller passes its pool to the model, which rebuilds its rows under a model reset,
 * masking each entry before it fills a row. Construction, clearing and the overlay action all end
 * in the same refresh, so the rows are a snapshot taken at those moments. The floating button's
 * state lives in the shared overlay object, and a row's key is what leads to its detail page.
 */
#include "httploglistctrl.h"

#include "overlay/diologoverlay.h"
#include "routes/routepagediolog.h"
#include "utils/logjsonutils.h"
#include "utils/logmask.h"
#include "utils/logtimeutils.h"

#include "platform/router/router.h"

namespace qorv {

int HttpLogListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant HttpLogListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &r = m_rows.at(index.row());
    switch (role) {
    case KeyRole: return r.key;
    case UrlRole: return r.url;
    case StatusRole: return r.status;
    case StatusOkRole: return r.statusOk;
    case TimeLineRole: return r.timeLine;
    case TimeLineRedRole: return r.timeLineRed;
    default: return {};
    }
}

QHash<int, QByteArray> HttpLogListModel::roleNames() const
{
    return {{KeyRole, "key"}, {UrlRole, "url"}, {StatusRole, "status"}, {StatusOkRole, "statusOk"},
        {TimeLineRole, "timeLine"}, {TimeLineRedRole, "timeLineRed"}};
}

HttpLogListModel::Row HttpLogListModel::rowOf(const QString &key, const NetOptions &pooled)
{
    // Masking comes before any field is read, so the row's URL is built from the masked copy, not
    // from the pooled entry.
    const NetOptions entry = LogMask::masked(pooled);
    Row r;
    r.key = key;
    r.url = LogJsonUtils::plainText(entry.reqOptions.url);
    const qint64 duration = entry.resOptions ? entry.resOptions->duration : 0;
    if (entry.resOptions) {
        r.status = QString::number(entry.resOptions->statusCode);
        r.statusOk = entry.resOptions->statusCode == 200;
    } else {
        r.status = QStringLiteral("null");
    }
    r.timeLine = QStringLiteral("requestTime: ") + LogTimeUtils::getTimeStr1(entry.reqOptions.requestTime)
        + QStringLiteral("    duration: ") + QString::number(duration) + QStringLiteral(" ms");
    // Independent of the status colour: a 404 with no recorded failure has a red status but a
    // normal time line, while a 200 with a failure is the reverse.
    r.timeLineRed = entry.errOptions.has_value() || !entry.resOptions.has_value();
    return r;
}

void HttpLogListModel::reload(const LogPoolManager &pool)
{
    const int before = count();
    beginResetModel();
    m_rows.clear();
    for (const QString &key : pool.keys()) {
        if (const auto entry = pool.entry(key))
            m_rows.append(rowOf(key, *entry));
    }
    endResetModel();
    // The reset already makes views read the rows again; this signal serves bindings on `count`,
    // which need it only when the number differs.
    if (before != count())
        Q_EMIT countChanged();
}

HttpLogListCtrl::HttpLogListCtrl(QString hint, LogPoolManager *pool, const Services &services, QObject *parent)
    : QObject(parent)
    , m_router(*services.router)
    , m_overlay(DioLogOverlay::instance())
    , m_hint(std::move(hint))
    , m_pool(pool ? pool : LogPoolManager::getInstance())
{
    connect(&m_overlay, &DioLogOverlay::shownChanged, this, &HttpLogListCtrl::overlayActionTextChanged);
    refresh();
}

QString HttpLogListCtrl::overlayActionText() const
{
    return m_overlay.shown() ? QStringLiteral("close overlay") : QStringLiteral("open overlay");
}

void HttpLogListCtrl::refresh()
{
    const bool wasEmpty = empty();
    // If the pool has been destroyed, the rows read last stay as they are.
    if (m_pool)
        m_rows.reload(*m_pool);
    if (wasEmpty != empty())
        Q_EMIT emptyChanged();
}

void HttpLogListCtrl::clearLog()
{
    if (m_pool)
        m_pool->clear();
    refresh();
}

void HttpLogListCtrl::updateOverlayState(QObject *context)
{
    // A pending button counts as shown, so a second tap before the insertion cancels it instead of
    // asking for another.
    if (m_overlay.shown() || m_overlay.pending())
        m_overlay.dismissDebugBtn();
    else
        m_overlay.showDebugBtn(context);
    refresh();
}

void HttpLogListCtrl::openDetail(const QString &key)
{
    m_router.push(RoutePageDioLog::detailRoute, key);
}

} // namespace qorv
