#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>

class QPointerEvent;
class QQuickItem;

namespace qorv {

/// A tap on a place of the window that no control claims takes the focus from the focused text
/// field, which closes the on-screen keyboard; a tap on a control acts on that control only. It
/// only watches the window's presses and releases and never takes one, so it steals nothing:
/// when a tap ends, a tap nobody grabbed (or that only a scrolling view holds) clears the focus.
class UnfocusTap : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)

public:
    explicit UnfocusTap(QObject *parent = nullptr);
    ~UnfocusTap() override;

    [[nodiscard]] QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);

    /// Whether `item` is a text field (what holds the on-screen keyboard).
    [[nodiscard]] static bool isTextField(const QQuickItem *item);
    /// Takes the focus from the focused text field of `window`, if there is one; true when it did.
    static bool clearFocus(QQuickWindow *window);

Q_SIGNALS:
    void windowChanged();
    /// A tap on unclaimed space took the focus from a field.
    void focusCleared();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void released(QPointerEvent *event, const QPointF &position);

    QPointer<QQuickWindow> m_window;
    QPointF m_pressAt;
    bool m_pressed = false;
};

} // namespace qorv
