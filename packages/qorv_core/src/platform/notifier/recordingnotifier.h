#pragma once

#include "notifier.h"

#include <QList>

namespace qorv {

/// A notifier for tests: records what it was asked to show and shows nothing.
class RecordingNotifier final : public Notifier
{
    Q_OBJECT
public:
    using Notifier::Notifier;

    void setup(const QString &appName) override;
    QCoro::Task<bool> show(DesktopNotification notification) override;

    [[nodiscard]] const QList<DesktopNotification> &shown() const { return m_shown; }
    [[nodiscard]] QString appName() const { return m_appName; }
    [[nodiscard]] int setupCount() const { return m_setupCount; }
    void clear() { m_shown.clear(); }
    /// What show() answers; true unless a test says otherwise.
    void setAccepting(bool accepting) { m_accepting = accepting; }
    /// Test hook: as if the user clicked the notification `id` (or its action `index`).
    void click(const QString &id) { Q_EMIT clicked(id); }
    void clickAction(const QString &id, int index) { Q_EMIT actionClicked(id, index); }

Q_SIGNALS:
    void recorded();

private:
    QList<DesktopNotification> m_shown;
    QString m_appName;
    int m_setupCount = 0;
    bool m_accepting = true;
};

} // namespace qorv
