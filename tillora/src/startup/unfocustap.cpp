#include "unfocustap.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QMouseEvent>
#include <QQuickItem>
#include <QStyleHints>
#include <QTouchEvent>

namespace qorv {

namespace {

// A grab by a scrolling view is no claim: it takes every press to see whether a drag follows.
bool claims(const QObject *grabber)
{
    if (!grabber)
        return false;
    return !grabber->inherits("QQuickFlickable");
}

} // namespace

UnfocusTap::UnfocusTap(QObject *parent)
    : QObject(parent)
{
}

UnfocusTap::~UnfocusTap()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

void UnfocusTap::setWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
    Q_EMIT windowChanged();
}

bool UnfocusTap::isTextField(const QQuickItem *item)
{
    return item && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"));
}

bool UnfocusTap::clearFocus(QQuickWindow *window)
{
    QQuickItem *item = window ? window->activeFocusItem() : nullptr;
    if (!isTextField(item))
        return false;
    // The focus goes back to the field's focus scope (the page, the sheet), which keeps its keys.
    item->setFocus(false);
    QGuiApplication::inputMethod()->hide();
    return true;
}

bool UnfocusTap::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() == Qt::LeftButton) {
            m_pressed = true;
            m_pressAt = e->scenePosition();
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() == Qt::LeftButton && m_pressed)
            released(e, e->scenePosition());
        break;
    }
    case QEvent::TouchBegin: {
        auto *e = static_cast<QTouchEvent *>(event);
        if (e->pointCount() == 1) {
            m_pressed = true;
            m_pressAt = e->point(0).scenePosition();
        }
        break;
    }
    case QEvent::TouchEnd: {
        auto *e = static_cast<QTouchEvent *>(event);
        if (e->pointCount() == 1 && m_pressed)
            released(e, e->point(0).scenePosition());
        break;
    }
    case QEvent::TouchCancel: m_pressed = false; break;
    default: break;
    }
    return false; // only watching: the event goes on to the items
}

void UnfocusTap::released(QPointerEvent *event, const QPointF &position)
{
    m_pressed = false;
    // A drag is no tap.
    if ((position - m_pressAt).manhattanLength() > QGuiApplication::styleHints()->startDragDistance())
        return;
    // The release comes here before the items see it, so the grabs of the press still stand: a
    // control that took the press (exclusively, or as a handler watching for its tap) claims it.
    const QEventPoint &point = event->points().constFirst();
    if (claims(event->exclusiveGrabber(point)))
        return;
    for (const auto &passive : event->passiveGrabbers(point)) {
        if (claims(passive.data()))
            return;
    }
    if (clearFocus(m_window))
        Q_EMIT focusCleared();
}

} // namespace qorv
