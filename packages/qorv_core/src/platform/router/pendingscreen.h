#pragma once

#include "router.h"

#include <QObject>

namespace qorv {

/// What the page of a screen to come shows: the screen's name (a translation key or a text).
/// A route whose screen is not built yet opens that page, so every route name exists from the
/// start and navigation can be exercised end to end.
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

    /// The route `name` opening the page of the screen `screen`.
    static RouteDef route(const QString &name, const QString &screen);
    /// The page file of every screen to come (a route's, a frame tab's).
    [[nodiscard]] static QUrl page();

private:
    QString m_screen;
};

} // namespace qorv
