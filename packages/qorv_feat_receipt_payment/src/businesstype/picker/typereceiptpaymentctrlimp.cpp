/*
 * Runs the sheet in which the user picks, adds or renames a business type, and hands the choice
 * back to the caller of the static entry point. That call registers a controller, shows its sheet
 * and waits; confirming emits a signal that closes the sheet, and the choice is read before the
 * controller is dropped. Loads fill one list of types, from which the rows are derived index for
 * index, so both must change together. Adding and renaming each pair a task that owns a sheet with
 * a task that sends the request: closing the sheet wakes the first, which reloads the list.
 */
#include "typereceiptpaymentctrlimp.h"

#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"

#include "receiptpaymentlog.h"

#include <QPointer>
#include <QTimer>

namespace qorv::receiptpayment {

namespace {
const QString kQml = QStringLiteral("qrc:/Qorv/ReceiptPayment/qml/businesstype/");
} // namespace

TypeReceiptPaymentCtrlImp::TypeReceiptPaymentCtrlImp(
    ReceiptPaymentArgument argument, const Services &services, QObject *parent)
    : TypeReceiptPaymentCtrl(services, parent)
    , m_appInfor(*services.appInfor)
    , m_argument(std::move(argument))
{
}

QUrl TypeReceiptPaymentCtrlImp::pickerSheet()
{
    return QUrl(kQml + QStringLiteral("TypeReceiptPaymentPage.qml"));
}

QUrl TypeReceiptPaymentCtrlImp::createSheet()
{
    return QUrl(kQml + QStringLiteral("BusinessTypeCreateSheet.qml"));
}

QUrl TypeReceiptPaymentCtrlImp::renameListSheet()
{
    return QUrl(kQml + QStringLiteral("BusinessTypeRenameListSheet.qml"));
}

QUrl TypeReceiptPaymentCtrlImp::renameSheet()
{
    return QUrl(kQml + QStringLiteral("BusinessTypeRenameSheet.qml"));
}

QCoro::Task<std::optional<CreateReceiptPaymentModel>> TypeReceiptPaymentCtrlImp::pick(
    ReceiptPaymentArgument argument, const Services &services)
{
    // Copied out of `services`, which is a reference, so that the code after the wait and the
    // lambdas do not depend on it.
    Registry *registry = services.registry;
    UiBus *ui = services.ui;
    // A new controller for each opening: the picker starts from the form's type as it is now.
    auto *ctrl = static_cast<TypeReceiptPaymentCtrlImp *>(
        registry->put<TypeReceiptPaymentCtrl>(makeShared<TypeReceiptPaymentCtrlImp>(std::move(argument), services)));
    // Turns null if the controller is destroyed while the sheet is open, so every use after the
    // wait checks it.
    const QPointer<TypeReceiptPaymentCtrlImp> opened(ctrl);
    SheetRequest request;
    request.component = pickerSheet();
    request.controller = ctrl;
    request.title = QStringLiteral("receiptPayment_type");
    auto shown = ui->showSheet(std::move(request));
    // The sheet is already up, as the task starts when made, so the last entry is this one. Its id
    // is needed before the wait: waiting first would leave confirm() with nothing connected to
    // close the sheet.
    const QVariantList sheets = ui->sheets();
    const quint64 sheetId = sheets.isEmpty() ? 0 : sheets.last().toMap().value(QStringLiteral("id")).toULongLong();
    QObject::connect(ctrl, &TypeReceiptPaymentCtrlImp::closeRequested, ctrl,
        [ui, sheetId](bool confirmed) { ui->closeSheet(sheetId, confirmed); });
    const QVariant closedWith = co_await std::move(shown);
    std::optional<CreateReceiptPaymentModel> out;
    // Read while the controller still exists. A closing value that does not convert to true, such
    // as an invalid QVariant, counts as dismissed.
    if (opened && closedWith.toBool())
        out = opened->result();
    // The sheets opened over the picker go with it.
    if (opened) {
        // The three ids are copied before the loop starts, so a member reset to 0 by one closing
        // does not disturb the others.
        for (const quint64 id : {opened->m_renameSheet, opened->m_renameListSheet, opened->m_createSheet}) {
            if (id)
                ui->closeSheet(id);
        }
    }
    // The controller lives as long as its sheet; it goes on the next turn, as the sheet may have
    // closed from inside one of its calls.
    QTimer::singleShot(0, [registry, opened] {
        // Removal goes by type, so the identity is compared first: if the picker was opened again
        // before this turn, the registry holds the newer controller, which must stay.
        if (opened && registry->find<TypeReceiptPaymentCtrl>() == opened.data())
            registry->remove<TypeReceiptPaymentCtrl>();
    });
    co_return out;
}

void TypeReceiptPaymentCtrlImp::onInit()
{
    TypeReceiptPaymentCtrl::onInit();
    getListBusinessType();
}

qint64 TypeReceiptPaymentCtrlImp::currentStore() const
{
    // Gives 0 when there is no company or it has no id.
    const auto company = m_appInfor.lastCompany();
    return company && company->id ? *company->id : 0;
}

int TypeReceiptPaymentCtrlImp::kind() const
{
    return m_argument.kind();
}

std::optional<CreateReceiptPaymentModel> TypeReceiptPaymentCtrlImp::result() const
{
    // Nothing chosen keeps the form's type as it is.
    if (!m_chosenId)
        return std::nullopt;
    // A chosen id of 0, from a tapped type without an id, still counts: the test above asks
    // whether a value is present, not whether it is non-zero.
    CreateReceiptPaymentModel out;
    out.businessType = *m_chosenId;
    out.businessTypeName = m_chosenName;
    return out;
}

// ---- loading ----

QCoro::Task<> TypeReceiptPaymentCtrlImp::getListBusinessType()
{
    const QPointer<TypeReceiptPaymentCtrlImp> self(this);
    // Overlapping loads are told apart by number. If a search starts load 4 and the next keystroke
    // load 5, the answer to 4 finds 5 in the member and is dropped, even when it arrives last.
    const quint64 ticket = ++m_loadTicket;
    // Store and kind are read afresh for each load, while the keyword stays from the last search,
    // so a reload keeps the filter.
    m_query.comId = currentStore();
    m_query.type = kind();
    const auto answer = co_await m_repository.getAllBusinessType(m_query);
    if (!self || ticket != m_loadTicket)
        co_return;
    // A failed load leaves the rows, the choice and m_addedName as they were, so a later
    // successful load can still choose the added type.
    if (!answer || !answer->status) {
        if (answer)
            qCWarning(lcReceiptPayment) << "the business types could not be read:" << answer->message.value(0).message;
        co_return;
    }
    m_types = answer->data;
    // A type just added is chosen: the newest of that name.
    if (m_addedName) {
        // The highest id counts as the newest: with "Rent" under ids 12 and 15, 12 is taken first
        // and then replaced by 15. Types without an id are passed over, and trimming lets "Rent "
        // match a stored "Rent".
        std::optional<qint64> found;
        for (const BusinessTypeModelResponse &t : std::as_const(m_types)) {
            const QString name = t.businessTypeName.value_or(QString());
            if ((name == *m_addedName || name.trimmed() == m_addedName->trimmed()) && t.id
                && (!found || *t.id > *found))
                found = t.id;
        }
        if (found) {
            m_chosenId = found;
            m_userChose = true;
        }
        // Forgotten whether found or not, so that later reloads do not move the choice again.
        m_addedName.reset();
    }
    // A chosen type missing from the list, for instance filtered out by a search, keeps its id and
    // last known name.
    for (const BusinessTypeModelResponse &t : std::as_const(m_types)) {
        // Until the user taps a radio, the form's own type is the choice when the list holds it.
        if (!m_userChose && m_argument.businessType && t.id == m_argument.businessType)
            m_chosenId = t.id;
        // The chosen type's name follows a renaming.
        if (m_chosenId && t.id.value_or(0) == *m_chosenId)
            m_chosenName = t.businessTypeName.value_or(QString());
    }
    rebuildRows();
}

QCoro::Task<> TypeReceiptPaymentCtrlImp::refresh()
{
    // refreshCompleted() also runs after a load that failed or was overtaken; only the
    // controller's destruction prevents it.
    const QPointer<TypeReceiptPaymentCtrlImp> self(this);
    co_await getListBusinessType();
    if (self)
        refreshCompleted();
}

void TypeReceiptPaymentCtrlImp::functionSearch(const QString &text)
{
    setSearchText(text);
    setHasSearchText(!text.isEmpty());
    // The field keeps the text as typed, while the query gets it trimmed: " rent " searches for
    // "rent".
    m_query.keyword = text.trimmed();
    getListBusinessType();
}

void TypeReceiptPaymentCtrlImp::rebuildRows()
{
    // One row per type, in the same order. Selecting and renaming use a row number as an index
    // into m_types and rely on this.
    QList<BusinessTypeRow> rows;
    rows.reserve(m_types.size());
    for (const BusinessTypeModelResponse &t : std::as_const(m_types)) {
        const qint64 id = t.id.value_or(0);
        rows.append(BusinessTypeRow{id, t.businessTypeName.value_or(QString()), m_chosenId && *m_chosenId == id});
    }
    setRows(rows);
}

// ---- choosing ----

void TypeReceiptPaymentCtrlImp::selectBusinessType(int row)
{
    // Row numbers come from outside, so one that no longer fits the list is ignored.
    if (row < 0 || row >= m_types.size())
        return;
    const BusinessTypeModelResponse &t = m_types.at(row);
    m_chosenId = t.id.value_or(0);
    m_chosenName = t.businessTypeName.value_or(QString());
    m_userChose = true;
    // Marked by position, as several types without an id would all compare as 0. Only rows whose
    // mark changes are replaced: moving from row 1 to row 3 touches two.
    for (int i = 0; i < rows().size(); ++i) {
        BusinessTypeRow r = rows().at(i);
        const bool chosen = i == row;
        if (r.chosen != chosen) {
            r.chosen = chosen;
            replaceRow(i, r);
        }
    }
}

void TypeReceiptPaymentCtrlImp::confirm()
{
    // Never reset, since each opening has its own controller. It also keeps the addition and
    // rename-list sheets from opening once the picker is closing.
    if (m_confirmed)
        return;
    m_confirmed = true;
    Q_EMIT closeRequested(true);
}

// ---- the sheets over the picker ----

QCoro::Task<QVariant> TypeReceiptPaymentCtrlImp::openSheet(QUrl component, QString title, quint64 &sheetId)
{
    SheetRequest request;
    request.component = std::move(component);
    request.controller = this;
    request.title = std::move(title);
    auto shown = m_ui.showSheet(std::move(request));
    const QVariantList sheets = m_ui.sheets();
    // Written before the wait; `sheetId` refers to a member of this controller and must not be
    // touched after it, when the controller may be gone.
    sheetId = sheets.isEmpty() ? 0 : sheets.last().toMap().value(QStringLiteral("id")).toULongLong();
    co_return co_await std::move(shown);
}

QCoro::Task<> TypeReceiptPaymentCtrlImp::showAddition()
{
    if (m_createSheet || m_confirmed)
        co_return;
    const QPointer<TypeReceiptPaymentCtrlImp> self(this);
    // Clears what an earlier addition left in the field, its message included.
    setCreateName({});
    setCreateNameError({});
    co_await openSheet(createSheet(), QStringLiteral("receiptPayment_createBusinessType"), m_createSheet);
    if (!self)
        co_return;
    // Cleared before the reload, so the sheet can be opened again while the list is still loading.
    m_createSheet = 0;
    // Closed for whatever reason: the list loads anew (and chooses a type just added).
    co_await refresh();
}

QCoro::Task<> TypeReceiptPaymentCtrlImp::createBusinessType()
{
    if (isSending() || !m_createSheet)
        co_return;
    // An empty text means the name passes; it is stored as well, which clears an earlier message.
    const QString error = checkName(createName());
    setCreateNameError(error);
    if (!error.isEmpty())
        co_return;
    const QPointer<TypeReceiptPaymentCtrlImp> self(this);
    CreateBusinessTypeRequest request;
    request.comId = currentStore();
    request.type = kind();
    request.name = createName();
    setSending(true);
    const auto answer = co_await m_repository.createBusinessType(request);
    if (!self)
        co_return;
    // Reset ahead of the exits below, so that a failed or refused request can be sent again.
    setSending(false);
    if (!answer)
        co_return;
    showAnswer(*answer);
    if (!answer->status)
        co_return;
    // Must be set before the sheet closes: closing wakes showAddition(), whose reload looks for
    // this name.
    m_addedName = request.name;
    setCreateName({});
    // The id is 0 if the user closed the sheet while the request was under way.
    if (m_createSheet)
        m_ui.closeSheet(m_createSheet);
}

QCoro::Task<> TypeReceiptPaymentCtrlImp::showRenameList()
{
    if (m_renameListSheet || m_renameSheet || m_confirmed)
        co_return;
    const QPointer<TypeReceiptPaymentCtrlImp> self(this);
    co_await openSheet(renameListSheet(), QStringLiteral("receiptPayment_editBusinessType"), m_renameListSheet);
    if (self)
        m_renameListSheet = 0;
}

QCoro::Task<> TypeReceiptPaymentCtrlImp::showRename(int row)
{
    if (m_renameSheet || row < 0 || row >= m_types.size())
        co_return;
    const QPointer<TypeReceiptPaymentCtrlImp> self(this);
    // A reference into m_types, which a reload replaces; everything needed from it is copied
    // before the sheets change and the task waits.
    const BusinessTypeModelResponse &t = m_types.at(row);
    m_editId = t.id;
    setEditName(t.businessTypeName.value_or(QString()));
    setEditNameError({});
    if (m_renameListSheet)
        m_ui.closeSheet(m_renameListSheet);
    co_await openSheet(renameSheet(), QStringLiteral("receiptPayment_editBusinessType"), m_renameSheet);
    if (!self)
        co_return;
    m_renameSheet = 0;
    // The identity lives only as long as the rename sheet.
    m_editId.reset();
    // Closed for whatever reason: the list reloads, with the names the back-end holds.
    co_await refresh();
}

QCoro::Task<> TypeReceiptPaymentCtrlImp::editBusinessType()
{
    if (isSending() || !m_renameSheet)
        co_return;
    const QString name = editName().trimmed();
    const QString error = checkName(name);
    setEditNameError(error);
    if (!error.isEmpty())
        co_return;
    const QPointer<TypeReceiptPaymentCtrlImp> self(this);
    const std::optional<qint64> id = m_editId;
    // The type carries its new name until the list reloads.
    for (int i = 0; i < m_types.size(); ++i) {
        if (m_types.at(i).id == id) {
            // Type and row change at the same index to stay in step. After a refusal the sheet
            // stays open, and the reload that follows its closing brings back the stored name.
            m_types[i].businessTypeName = name;
            BusinessTypeRow r = rows().at(i);
            r.name = name;
            replaceRow(i, r);
        }
    }
    EditBusinessTypeRequest request;
    request.comId = currentStore();
    request.id = id;
    request.name = name;
    request.type = kind();
    setSending(true);
    const auto answer = co_await m_repository.editBusinessType(request);
    if (!self)
        co_return;
    setSending(false);
    if (!answer)
        co_return;
    showAnswer(*answer);
    // Closing resumes showRename(), which then reloads the list.
    if (answer->status && m_renameSheet)
        m_ui.closeSheet(m_renameSheet);
}

void TypeReceiptPaymentCtrlImp::showAnswer(const BaseResponsePos<> &answer)
{
    const QString text = answer.firstMessage();
    if (!answer.status)
        qCWarning(lcReceiptPayment) << "the back-end refused the business type:" << text;
    if (!text.isEmpty())
        showSnackBar(text, 2000, answer.status);
}

} // namespace qorv::receiptpayment
