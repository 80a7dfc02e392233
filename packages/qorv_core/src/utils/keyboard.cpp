/*
 * Takes focus off the active item and asks the platform to close its keyboard, but only when that
 * item, in a focused Quick window, accepts input-method text.
 */
#include "keyboard.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQuickItem>
#include <QQuickWindow>

namespace qorv {

void KeyBoard::hide()
{
    auto *window = qobject_cast<QQuickWindow *>(QGuiApplication::focusWindow());
    if (!window)
        return;
    QQuickItem *item = window->activeFocusItem();
    if (!item || !(item->flags() & QQuickItem::ItemAcceptsInputMethod))
        return;
    item->setFocus(false);
    QGuiApplication::inputMethod()->hide();
}

} // namespace qorv
