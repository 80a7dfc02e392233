#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace qorv {

/// Ties requests to their owner: the owner keeps the shared token and cancels it when it closes;
/// every request that carries it ends as a Cancelled failure. Cancelling twice keeps the first reason.
class CancelToken : public QObject
{
    Q_OBJECT
public:
    [[nodiscard]] static std::shared_ptr<CancelToken> create() { return std::make_shared<CancelToken>(); }

    void cancel(const QString &reason = {});
    [[nodiscard]] bool isCancelled() const { return m_cancelled; }
    [[nodiscard]] QString reason() const { return m_reason; }

Q_SIGNALS:
    void cancelled(const QString &reason);

private:
    bool m_cancelled = false;
    QString m_reason;
};

} // namespace qorv
