#pragma once

#include <QObject>

namespace qorv {

/// What the page of a screen to come shows: the screen's name (a translation key or a text).
class PendingScreen : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString screen READ screen CONSTANT)
public:
    explicit PendingScreen(QString screen)
        : m_screen(std::move(screen))
    {
    }
    [[nodiscard]] QString screen() const { return m_screen; }

private:
    QString m_screen;
};

} // namespace qorv
