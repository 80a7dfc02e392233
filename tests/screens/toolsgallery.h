#pragma once

#include <QObject>
#include <QQmlEngine>

/// The gallery's settings screen, hidden tools, date-range filter sheets and HTTP log viewer: a
/// made-up session (the café of the demo store), a pool of recorded exchanges, and the sheets
/// opened as the application opens them. Nothing reaches a network.
class ToolsGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static ToolsGallery &instance();
    static ToolsGallery *create(QQmlEngine *, QJSEngine *);

    /// The settings screen's controller over the café's session; on a desktop window with the
    /// change of password chosen in the pane.
    Q_INVOKABLE QObject *settingController();
    /// The environment selector, as seven taps with the code in the clipboard open it.
    Q_INVOKABLE void showEnvSwitcher();
    /// The filter sheet opened with "Tháng này"; with `customise` the month sheet over it.
    Q_INVOKABLE void showDateFilter(bool customise);
    /// The log list's controller over a pool of demo exchanges.
    Q_INVOKABLE QObject *logListController();
    /// The detail page of the demo login exchange, on tab `tab` with its trees unfolded.
    Q_INVOKABLE QObject *logDetailController(int tab);
    /// Removes the floating "Show log" button (it would float over the next pages).
    Q_INVOKABLE void dismissLogButton();

private:
    ToolsGallery() = default;
    void fillPool();
    QObject *m_setting = nullptr;
    QObject *m_list = nullptr;
    QObject *m_detail = nullptr;
};
