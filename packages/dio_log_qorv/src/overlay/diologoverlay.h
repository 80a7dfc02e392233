#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

class QQuickWindow;

namespace qorv {

/// The floating "Show log" button over the application (overlay_draggable_button): at most one,
/// inserted after the current frame above every page of the window that holds the given context,
/// until the list's overlay action removes it. Its tap opens the log list with the hint.
class DioLogOverlay : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    static constexpr double ButtonSize = 66;
    static constexpr double StartLeft = 30;
    static constexpr double StartTop = 100;
    static inline const QString kText = QStringLiteral("Show log");
    static inline const QString kHint
        = QStringLiteral("This list holds every HTTP request sent through the application's shared client.");
    static inline const QUrl kButton = QUrl(QStringLiteral("qrc:/Qorv/DioLog/qml/DraggableButtonWidget.qml"));

    static DioLogOverlay &instance();
    static DioLogOverlay *create(QQmlEngine *, QJSEngine *);

    /// After the current frame: removes any earlier button and puts a new one (at its starting
    /// place) over the window of `context` (an item or a window; none: the application's window).
    Q_INVOKABLE void showDebugBtn(QObject *context = nullptr);
    /// Removes the button, if one is shown (or cancels one about to be shown).
    Q_INVOKABLE void dismissDebugBtn();
    [[nodiscard]] bool shown() const { return !m_button.isNull(); }
    /// A button is about to be inserted.
    [[nodiscard]] bool pending() const { return m_pending; }
    [[nodiscard]] QQuickItem *button() const { return m_button.data(); }

    /// The button's place kept on the screen: left and top at least 1, then at most the screen's
    /// size less the button's (the second bound wins on a screen narrower than 67).
    Q_INVOKABLE static QPointF clampPosition(double left, double top, double screenWidth, double screenHeight);
    /// The button's tap: the log list with the hint.
    Q_INVOKABLE void openList();

Q_SIGNALS:
    void shownChanged();

private:
    DioLogOverlay() = default;
    void insert(QPointer<QQuickWindow> window);
    [[nodiscard]] static QQuickWindow *windowOf(QObject *context);

    QPointer<QQuickItem> m_button;
    bool m_pending = false;
    quint64 m_generation = 0;
};

} // namespace qorv
