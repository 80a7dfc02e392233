/*
 * Keeps the open dialogs and sheets in two lists and turns each request into an entry or a signal.
 * Opening takes an id from one counter shared by dialogs and sheets, records the request in the
 * history, appends the entry and emits a change signal, after which the QML properties read
 * dialogs() or sheets() afresh. Closing finds the entry by id, removes it and emits the signal
 * before a button's action runs or a sheet's promise resolves. Snack bars and toasts leave no open
 * entry, only a signal and a history record.
 */
#include "uibus.h"

#include "platform/tr/tr.h"

namespace qorv {

UiBus &UiBus::instance()
{
    static UiBus *bus = new UiBus; // lives for the run; QML gets it with C++ ownership
    return *bus;
}

UiBus *UiBus::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine would take ownership of the singleton it gets here and delete
    // it, while C++ code still uses the same object.
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

void UiBus::showSnackBar(const QString &text, int durationMs, std::optional<bool> success)
{
    // An absent `success` becomes an invalid QVariant, so the receiver can tell "no outcome" from
    // false.
    QVariantMap m{{QStringLiteral("text"), Tr::instance().t(text)}, {QStringLiteral("durationMs"), durationMs},
        {QStringLiteral("success"), success ? QVariant(*success) : QVariant()}};
    m_history.append({QStringLiteral("snackbar"), text, m});
    Q_EMIT snackBarRequested(m);
}

void UiBus::showToast(const QString &text, int durationMs)
{
    m_history.append({QStringLiteral("toast"), text, {{QStringLiteral("durationMs"), durationMs}}});
    Q_EMIT toastRequested(Tr::instance().t(text), durationMs);
}

quint64 UiBus::openDialog(DialogRequest request)
{
    const quint64 id = m_nextId++;
    QVariantMap details{
        {QStringLiteral("id"), id}, {QStringLiteral("kind"), request.kind}, {QStringLiteral("title"), request.title}};
    // The history and details copy their fields from the request first, because the next step
    // moves it into the list.
    m_history.append({QStringLiteral("dialog"), request.message, details});
    m_dialogs.append({id, std::move(request)});
    Q_EMIT dialogsChanged();
    return id;
}

void UiBus::pressDialogButton(quint64 dialogId, const QString &buttonId)
{
    for (qsizetype i = 0; i < m_dialogs.size(); ++i) {
        if (m_dialogs.at(i).id != dialogId)
            continue;
        // The action is copied out because removing the dialog destroys its buttons. It stays
        // empty when no button has this id: the dialog then closes and nothing runs.
        std::function<void()> action;
        for (const auto &b : m_dialogs.at(i).request.buttons) {
            if (b.id == buttonId)
                action = b.action;
        }
        m_dialogs.removeAt(i);
        Q_EMIT dialogsChanged();
        if (action)
            action();
        // The action may have opened or closed dialogs, so the loop must not go on with its old
        // index.
        return;
    }
}

bool UiBus::backOnDialog(quint64 dialogId)
{
    for (qsizetype i = 0; i < m_dialogs.size(); ++i) {
        if (m_dialogs.at(i).id == dialogId) {
            // False means either that the dialog refuses the back action or, below, that no dialog
            // has this id. A dialog closed this way runs none of its buttons' actions.
            if (!m_dialogs.at(i).request.backCloses)
                return false;
            m_dialogs.removeAt(i);
            Q_EMIT dialogsChanged();
            return true;
        }
    }
    return false;
}

bool UiBus::dismissTopDialog()
{
    if (m_dialogs.isEmpty())
        return false;
    m_dialogs.removeLast();
    Q_EMIT dialogsChanged();
    return true;
}

void UiBus::closeDialog(quint64 dialogId)
{
    for (qsizetype i = 0; i < m_dialogs.size(); ++i) {
        if (m_dialogs.at(i).id == dialogId) {
            m_dialogs.removeAt(i);
            Q_EMIT dialogsChanged();
            return;
        }
    }
}

const DialogRequest *UiBus::topDialog() const
{
    // The pointer leads into the list, so it holds only until the dialogs next change.
    return m_dialogs.isEmpty() ? nullptr : &m_dialogs.last().request;
}

QVariantList UiBus::dialogs() const
{
    QVariantList out;
    const Tr &tr = Tr::instance();
    for (const auto &d : m_dialogs) {
        QVariantList buttons;
        for (const auto &b : d.request.buttons) {
            buttons.append(QVariantMap{{QStringLiteral("id"), b.id}, {QStringLiteral("label"), tr.t(b.label)},
                {QStringLiteral("role"), b.role}, {QStringLiteral("autoFocus"), b.autoFocus}});
        }
        out.append(QVariantMap{{QStringLiteral("id"), d.id}, {QStringLiteral("kind"), d.request.kind},
            {QStringLiteral("title"), tr.t(d.request.title)}, {QStringLiteral("message"), tr.t(d.request.message)},
            {QStringLiteral("icon"), d.request.icon}, {QStringLiteral("body"), d.request.body},
            {QStringLiteral("bodyProperties"), d.request.bodyProperties},
            {QStringLiteral("titleColor"), d.request.titleColor}, {QStringLiteral("backCloses"), d.request.backCloses},
            {QStringLiteral("buttons"), buttons}});
    }
    return out;
}

QCoro::Task<QVariant> UiBus::showSheet(SheetRequest request)
{
    const quint64 id = m_nextId++;
    Promise<QVariant> result;
    m_history.append({QStringLiteral("sheet"), request.title,
        {{QStringLiteral("id"), id}, {QStringLiteral("component"), request.component}}});
    // The list gets a copy of the promise while this coroutine awaits its own. closeSheet resolves
    // the copy, and that is what completes the await.
    m_sheets.append({id, std::move(request), result});
    Q_EMIT sheetsChanged();
    QVariant closedWith = co_await result;
    co_return closedWith;
}

void UiBus::closeSheet(quint64 sheetId, const QVariant &result)
{
    for (qsizetype i = 0; i < m_sheets.size(); ++i) {
        if (m_sheets.at(i).id == sheetId) {
            // Copied before the entry goes. Resolving comes last, so code waiting on the sheet
            // finds it already gone from the list.
            const Promise<QVariant> promise = m_sheets.at(i).result;
            m_sheets.removeAt(i);
            Q_EMIT sheetsChanged();
            promise.resolve(result);
            return;
        }
    }
}

bool UiBus::closeTopSheet(const QVariant &result)
{
    if (m_sheets.isEmpty())
        return false;
    closeSheet(m_sheets.last().id, result);
    return true;
}

QVariantList UiBus::sheets() const
{
    QVariantList out;
    for (const auto &s : m_sheets) {
        // A controller deleted while its sheet is open reads as null here, through the QPointer.
        out.append(QVariantMap{{QStringLiteral("id"), s.id}, {QStringLiteral("component"), s.request.component},
            {QStringLiteral("properties"), s.request.properties},
            {QStringLiteral("controller"), QVariant::fromValue(s.request.controller.data())},
            {QStringLiteral("title"), Tr::instance().t(s.request.title)},
            {QStringLiteral("dismissible"), s.request.dismissible},
            {QStringLiteral("maxWidthFraction"), s.request.maxWidthFraction}});
    }
    return out;
}

void UiBus::setLoading(bool on)
{
    if (m_loading == on)
        return;
    m_loading = on;
    Q_EMIT loadingChanged();
}

void UiBus::reset()
{
    m_dialogs.clear();
    // Sheets are closed one by one rather than cleared, so that each waiting showSheet completes,
    // with an invalid result. Dialogs have no waiter and are dropped without running their
    // actions.
    while (!m_sheets.isEmpty())
        closeTopSheet();
    m_history.clear();
    setLoading(false);
    Q_EMIT dialogsChanged();
}

} // namespace qorv
