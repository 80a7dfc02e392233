#pragma once

#include "utils/logpoolmanager.h"

#include "controller/services.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlEngine>

namespace qorv {

class DioLogOverlay;

/// The rows of the log list: one per pooled exchange, newest first, read from the pool when the
/// page draws (a snapshot: recording a new exchange does not redraw the list).
class HttpLogListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the log list")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    /// What a row shows (masked).
    struct Row
    {
        QString key;
        QString url;
        /// The status, or "null" while no response is recorded.
        QString status;
        /// Green when 200, red otherwise.
        bool statusOk = false;
        /// "requestTime: 09:03:05    duration: 12 ms"
        QString timeLine;
        /// Red when a failure or no response is recorded.
        bool timeLineRed = false;
    };
    enum Roles { KeyRole = Qt::UserRole + 1, UrlRole, StatusRole, StatusOkRole, TimeLineRole, TimeLineRedRole };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] const QList<Row> &rows() const { return m_rows; }

    /// Reads the pool again.
    void reload(const LogPoolManager &pool);
    [[nodiscard]] static Row rowOf(const QString &key, const NetOptions &entry);

Q_SIGNALS:
    void countChanged();

private:
    QList<Row> m_rows;
};

/// The log list page ("Request Logs"): the rows, the overlay action and "clear". The route
/// "/dio_log" makes it; its argument {"hint": text} is the line the floating button passes.
class HttpLogListCtrl : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route /dio_log")
    Q_PROPERTY(QString hint READ hint CONSTANT)
    Q_PROPERTY(HttpLogListModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool empty READ empty NOTIFY emptyChanged)
    Q_PROPERTY(QString overlayActionText READ overlayActionText NOTIFY overlayActionTextChanged)

public:
    explicit HttpLogListCtrl(QString hint = {}, LogPoolManager *pool = nullptr,
        const Services &services = Services::process(), QObject *parent = nullptr);

    [[nodiscard]] QString hint() const { return m_hint; }
    [[nodiscard]] HttpLogListModel *rows() { return &m_rows; }
    [[nodiscard]] bool empty() const { return m_rows.count() == 0; }
    /// "close overlay" while the floating button is shown, "open overlay" otherwise.
    [[nodiscard]] QString overlayActionText() const;

    /// Reads the pool again (the page draws).
    Q_INVOKABLE void refresh();
    /// "clear": empties the pool; the list shows "no request log".
    Q_INVOKABLE void clearLog();
    /// The overlay action: shows the floating button over `context`'s window, or removes it.
    Q_INVOKABLE void updateOverlayState(QObject *context);
    /// A tap on a row opens its detail page.
    Q_INVOKABLE void openDetail(const QString &key);

    static inline const QString kHintKey = QStringLiteral("hint");

Q_SIGNALS:
    void emptyChanged();
    void overlayActionTextChanged();

private:
    Router &m_router;
    DioLogOverlay &m_overlay;

    QString m_hint;
    QPointer<LogPoolManager> m_pool;
    HttpLogListModel m_rows;
};

} // namespace qorv
