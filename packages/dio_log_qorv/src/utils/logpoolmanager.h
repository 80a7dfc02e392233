#pragma once

#include "bean/netoptions.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <memory>

namespace qorv {

/// The in-memory pool of the last 50 exchanges, newest first. Keyed by the decimal text of the
/// exchange id; `keys` holds the order. Adding, completing and dropping take constant time.
/// One pool serves the run (`getInstance`); tests may make their own.
class LogPoolManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxEntries = 50;

    explicit LogPoolManager(QObject *parent = nullptr);

    /// The pool of the process, created empty at the first call.
    static LogPoolManager *getInstance();

    /// Adds an exchange, dropping the oldest when the pool is full. An id already pooled keeps
    /// its entry and its place.
    void onRequest(const ReqOptions &request);
    /// Completes the pooled exchange with its response and sets the duration; an unknown id is ignored.
    void onResponse(ResOptions response);
    /// Completes the pooled exchange with its failure; an unknown id is ignored.
    void onError(const ErrOptions &error);
    void clear();

    [[nodiscard]] const QHash<QString, std::shared_ptr<NetOptions>> &logMap() const { return m_logMap; }
    /// Id texts, newest first.
    [[nodiscard]] const QStringList &keys() const { return m_keys; }
    [[nodiscard]] std::shared_ptr<NetOptions> entry(const QString &key) const { return m_logMap.value(key); }
    [[nodiscard]] int size() const { return int(m_logMap.size()); }

Q_SIGNALS:
    /// Something was added, completed, dropped or cleared: the list can redraw.
    void changed();

private:
    QHash<QString, std::shared_ptr<NetOptions>> m_logMap;
    QStringList m_keys;
};

} // namespace qorv
