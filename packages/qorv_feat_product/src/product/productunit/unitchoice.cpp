/*
 * Keeps the loaded catalogue, the search result the sheet lists and the working choice apart.
 * Loading fills only the catalogue, so the rows stay as they were until showAll() or searchUnit()
 * fills the result from it. Row indexes coming from the sheet point into that result, not into the
 * catalogue. The sheet's buttons only emit signals; once the owner closes the sheet, the coroutine
 * waiting in openSheet() resumes and tells from the closing result whether the choice was
 * confirmed.
 */
#include "unitchoice.h"

#include "productlog.h"

#include "controller/basegetxcontroller.h"
#include "repository/productrepository.h"

#include "platform/uibus/uibus.h"

#include <QPointer>

namespace qorv::product {

UnitChoice::UnitChoice(UiBus &ui, QObject *parent)
    : QObject(parent)
    , m_ui(ui)
{
}

QVariantList UnitChoice::rows() const
{
    QVariantList rows;
    rows.reserve(m_results.size());
    for (const UnitResponse &u : m_results) {
        // With no choice the optional is empty and equals no id, so no row is marked.
        rows.append(QVariantMap{{QStringLiteral("id"), u.id}, {QStringLiteral("name"), u.name},
            {QStringLiteral("selected"), m_chosenId == u.id}});
    }
    return rows;
}

void UnitChoice::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    Q_EMIT searchTextChanged();
}

QCoro::Task<bool> UnitChoice::load(ProductRepository &repository, bool isRefresh)
{
    // This object may be destroyed while the request runs; after the wait no member may be touched
    // until the guard has been checked.
    const QPointer<UnitChoice> self = this;
    const auto answer = co_await repository.getAllProductUnit();
    if (!self)
        co_return false;
    if (!answer || !answer->status) {
        qCWarning(lcProduct) << "the unit catalogue was not loaded";
        co_return false;
    }
    // Without a refresh the answer goes behind what is there, duplicates included: 3 units loaded
    // twice give a count of 6.
    if (isRefresh)
        m_catalogue.clear();
    m_catalogue += answer->data;
    m_count = int(m_catalogue.size());
    Q_EMIT catalogueChanged();
    co_return true;
}

void UnitChoice::showAll()
{
    m_results = m_catalogue;
    Q_EMIT rowsChanged();
}

void UnitChoice::setChoice(std::optional<qint64> id, const QString &name)
{
    m_chosenId = id;
    m_chosenName = name;
    Q_EMIT choiceChanged();
    // Each row carries its own selected mark, so a new choice makes the rows stale too.
    Q_EMIT rowsChanged();
}

void UnitChoice::searchUnit(const QString &text)
{
    m_results.clear();
    const QString wanted = text.toLower();
    for (const UnitResponse &u : std::as_const(m_catalogue)) {
        const QString name = u.name.toLower();
        // Either may hold the other: "bao" finds "Bao tải", and "bao tải" finds "Bao".
        if (wanted.isEmpty() || name.contains(wanted) || wanted.contains(name))
            m_results.append(u);
    }
    Q_EMIT rowsChanged();
}

void UnitChoice::selectUnit(const QVariant &value, int index)
{
    if (value.isNull() || !value.isValid()) {
        setChoice(std::nullopt, QString());
        return;
    }
    // The name is taken from the row and the id from the value, so both must belong to the same
    // row of the current result; tapRow() passes them that way.
    if (index < 0 || index >= m_results.size())
        return;
    setChoice(value.toLongLong(), m_results.at(index).name);
}

void UnitChoice::tapRow(int index)
{
    if (index < 0 || index >= m_results.size())
        return;
    const qint64 id = m_results.at(index).id;
    // With id 7 chosen, a tap on its row passes null and clears the choice; a tap on the row of id
    // 9 passes 9 and replaces it.
    selectUnit(m_chosenId == id ? QVariant() : QVariant(id), index);
}

void UnitChoice::done()
{
    Q_EMIT doneRequested();
}

void UnitChoice::quickAdd()
{
    Q_EMIT quickAddRequested();
}

QUrl UnitChoice::sheetPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Product/qml/product/productunit/UnitChoiceSheet.qml"));
}

QCoro::Task<bool> UnitChoice::openSheet()
{
    SheetRequest request;
    request.component = sheetPage();
    request.controller = this;
    request.title = QStringLiteral("productDetail_selectProductUnit");
    QCoro::Task<QVariant> shown = m_ui.showSheet(std::move(request));
    // The task has already started when showSheet() returns, so the newest open sheet is taken as
    // this one. Its id must be stored before the wait, because closeSheet() needs it while the
    // coroutine is suspended.
    const QVariantList open = m_ui.sheets();
    m_sheetId = open.isEmpty() ? 0 : open.last().toMap().value(QStringLiteral("id")).toULongLong();
    const QPointer<UnitChoice> self = this;
    const QVariant closedWith = co_await std::move(shown);
    if (!self)
        co_return false;
    m_sheetId = 0;
    co_return closedWith.toString() == kDone;
}

void UnitChoice::closeSheet(const QVariant &result)
{
    // The id is cleared before the call, so a second close arriving during it finds 0 and does
    // nothing.
    const quint64 id = std::exchange(m_sheetId, 0);
    if (id != 0)
        m_ui.closeSheet(id, result);
}

} // namespace qorv::product
