#pragma once

#include "platform/async/promise.h"
#include "platform/registry/testinstance.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <optional>

namespace qorv {

/// A button of a dialog. `label` is a translation key or a text.
struct DialogButton
{
    QString id;
    QString label;
    /// "close", "cancel" or "confirm": how the overlay draws it.
    QString role;
    bool autoFocus = false;
    std::function<void()> action;
};

/// What a dialog shows. Texts are translation keys or texts; the overlay translates them.
struct DialogRequest
{
    /// "notification", "confirm", "custom", "offline", "noInternet" …: which dialog shell draws it.
    QString kind;
    QString title;
    QString message;
    /// Icon name for notification dialogs ("timeout", "warning", "noWifi", "bell").
    QString icon;
    /// The body component of a custom dialog and its properties.
    QUrl body;
    QVariantMap bodyProperties;
    QString titleColor;
    /// Whether the back action (Escape, system back) closes the dialog.
    bool backCloses = true;
    QList<DialogButton> buttons;
};

/// What a bottom sheet shows.
struct SheetRequest
{
    QUrl component;
    QVariantMap properties;
    QPointer<QObject> controller;
    QString title;
    /// A tap outside closes the sheet (with no result).
    bool dismissible = true;
    /// On a tablet or desktop the sheet floats; this caps its width as a fraction of the window
    /// (0 = the shell's default).
    double maxWidthFraction = 0;
};

/// Everything the application asks the overlay to show: snack bars, toasts, dialogs, bottom
/// sheets and the loading overlay. C++ asks; one QML overlay in the window draws from the
/// properties and signals; tests read what was asked and press the buttons.
class UiBus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int openDialogCount READ openDialogCount NOTIFY dialogsChanged)
    Q_PROPERTY(QVariantList dialogs READ dialogs NOTIFY dialogsChanged)
    Q_PROPERTY(QVariantList sheets READ sheets NOTIFY sheetsChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)

public:
    static UiBus &instance();
    static UiBus *create(QQmlEngine *, QJSEngine *);
    /// Test hook: a bus of the test's own, apart from the process's.
    explicit UiBus(TestInstance) { }

    // ---- snack bars and toasts ----
    /// `success`: absent (grey), true (green) or false (red).
    void showSnackBar(const QString &text, int durationMs, std::optional<bool> success);
    void showToast(const QString &text, int durationMs = 2000);

    // ---- dialogs ----
    /// Opens a dialog on top of the others; returns its id.
    quint64 openDialog(DialogRequest request);
    /// The dialog closes first (the count drops), then the button's action runs, so an error the
    /// action reports can open its own dialog.
    Q_INVOKABLE void pressDialogButton(quint64 dialogId, const QString &buttonId);
    /// The back action on a dialog: closes it when its request allows.
    Q_INVOKABLE bool backOnDialog(quint64 dialogId);
    /// Closes the top dialog without running any action; false when none is open.
    bool dismissTopDialog();
    void closeDialog(quint64 dialogId);
    [[nodiscard]] int openDialogCount() const { return int(m_dialogs.size()); }
    [[nodiscard]] QVariantList dialogs() const;
    [[nodiscard]] const DialogRequest *topDialog() const;
    [[nodiscard]] quint64 topDialogId() const { return m_dialogs.isEmpty() ? 0 : m_dialogs.last().id; }

    // ---- bottom sheets ----
    /// Opens a sheet; completes with what the sheet closes with (invalid when dismissed).
    QCoro::Task<QVariant> showSheet(SheetRequest request);
    Q_INVOKABLE void closeSheet(quint64 sheetId, const QVariant &result = {});
    bool closeTopSheet(const QVariant &result = {});
    [[nodiscard]] QVariantList sheets() const;
    [[nodiscard]] int openSheetCount() const { return int(m_sheets.size()); }

    // ---- loading overlay ----
    void setLoading(bool on);
    [[nodiscard]] bool loading() const { return m_loading; }

    // ---- what was asked, for tests ----
    struct Shown
    {
        QString kind; ///< "snackbar", "toast", "dialog", "sheet"
        QString text; ///< the text as given (a key or a text)
        QVariantMap details;
    };
    [[nodiscard]] const QList<Shown> &history() const { return m_history; }
    void clearHistory() { m_history.clear(); }
    /// Test hook: closes every dialog and sheet and forgets the history.
    void reset();

Q_SIGNALS:
    void snackBarRequested(const QVariantMap &snackBar);
    void toastRequested(const QString &text, int durationMs);
    void dialogsChanged();
    void sheetsChanged();
    void loadingChanged();

private:
    UiBus() = default; // one bus per process: instance(); QML gets it through create()
    struct OpenDialog
    {
        quint64 id;
        DialogRequest request;
    };
    struct OpenSheet
    {
        quint64 id;
        SheetRequest request;
        Promise<QVariant> result;
    };

    QList<OpenDialog> m_dialogs;
    QList<OpenSheet> m_sheets;
    QList<Shown> m_history;
    quint64 m_nextId = 1;
    bool m_loading = false;
};

} // namespace qorv
