#pragma once

#include <QJSValue>
#include <QObject>
#include <QQmlEngine>

namespace qorv {

/// QML's door to the one search debouncer of the application (onTextChange): a QML search field
/// hands its next step here, and a keystroke in any search field cancels the pending step of any
/// other.
class SearchDebounce : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static SearchDebounce &instance();
    static SearchDebounce *create(QQmlEngine *, QJSEngine *);

    /// Runs `step` (a function) one second after the last change when `isOnline`, at once
    /// otherwise; the pending step is dropped when `context` (the field) goes first.
    Q_INVOKABLE void onTextChange(QObject *context, const QJSValue &step, bool isOnline = true);
    /// Drops the pending step, for a field that runs its search at once (the clear button).
    Q_INVOKABLE void cancel();

private:
    SearchDebounce() = default; // one per process; QML gets it through create()
};

} // namespace qorv
