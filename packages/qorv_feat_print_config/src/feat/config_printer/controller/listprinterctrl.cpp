/*
 * Holds the printer list's request building, selection state and row lookups. Views pass row
 * numbers, which are checked against m_items before a record is used, so a stale row does nothing,
 * or gives false or an empty text. The selected printer is not stored as a row: m_currentInput is
 * compared with a record on demand.
 */
#include "listprinterctrl.h"

#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "utils/appconfig.h"

namespace qorv {

ListPrinterCtrl::ListPrinterCtrl(const Services &services, QObject *parent)
    : BaseSearchAppbarController(services, parent)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_appConfig(*services.appConfig)
{
}

ListPrinterRequest ListPrinterCtrl::listPrinterRequest() const
{
    return {page, PageSize, searchText().trimmed()};
}

bool ListPrinterCtrl::isPrinterSelected(const PrinterModel &printer) const
{
    return m_currentInput && PrinterInputs::reaches(*m_currentInput, printer);
}

void ListPrinterCtrl::setCurrentInput(std::optional<PrinterInput> input)
{
    if (m_currentInput == input)
        return;
    m_currentInput = std::move(input);
    Q_EMIT currentInputChanged();
}

QVariant ListPrinterCtrl::currentInputVariant() const
{
    // A null pointer variant reaches QML as null, where an empty QVariant would be undefined.
    return m_currentInput ? QVariant(PrinterInputs::toVariant(*m_currentInput)) : QVariant::fromValue(nullptr);
}

void ListPrinterCtrl::refreshRegistered(Registry &registry)
{
    // With no list registered there is nothing to reload.
    if (auto *list = registry.find<ListPrinterCtrl>())
        list->onRefresh();
}

void ListPrinterCtrl::search(const QString &text)
{
    // Stored before functionSearch runs, so a request built from then on carries it; blank text
    // such as two spaces is stored but counts as no search text.
    setSearchText(text);
    setHasSearchText(!text.trimmed().isEmpty());
    functionSearch();
}

void ListPrinterCtrl::tapItem(int row)
{
    if (row >= 0 && row < m_items.count())
        gotoDetailPage(m_items.at(row));
}

void ListPrinterCtrl::chooseItem(int row)
{
    if (row >= 0 && row < m_items.count())
        selectDeviceToPrint(m_items.at(row));
}

bool ListPrinterCtrl::isSelectedAt(int row) const
{
    return row >= 0 && row < m_items.count() && isPrinterSelected(m_items.at(row));
}

QString ListPrinterCtrl::typeTitleAt(int row) const
{
    return row >= 0 && row < m_items.count() ? PrinterTypeEnumExt::title(m_items.at(row).type) : QString();
}

QString ListPrinterCtrl::pageSizeTitleAt(int row) const
{
    return row >= 0 && row < m_items.count() ? PageSizeEnumExt::title(m_items.at(row).pageSize) : QString();
}

} // namespace qorv
