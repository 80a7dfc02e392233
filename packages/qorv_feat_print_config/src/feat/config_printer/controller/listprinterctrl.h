#pragma once

#include "model/printerinput.h"
#include "model/printermodel.h"
#include "model/printerrequests.h"
#include "repository/printerrepository.h"

#include "controller/basesearchappbarcontroller.h"
#include "models/recordlistmodel.h"

#include <QCoroTask>
#include <QVariant>

namespace qorv {

class Registry;

/// The printer list shared by the list screen, its wide form and the printer-choice sheet: the
/// store's printers page by page, the search, and the choice of a printer for one print.
class ListPrinterCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the printer screens find or register their controller")
    /// The printers loaded so far (role "record": id, printName, ipAddress, type, pageSize, typeTemplate).
    Q_PROPERTY(qorv::RecordListModelBase *items READ itemsModel CONSTANT)
    /// The input the current print holds, as the sheet marks it (see PrinterInputs::toVariant); null when none.
    Q_PROPERTY(QVariant currentInput READ currentInputVariant NOTIFY currentInputChanged)

public:
    explicit ListPrinterCtrl(const Services &services = Services::process(), QObject *parent = nullptr);

    static constexpr int PageSize = 10;

    PrinterRepository printerRepository{this};

    [[nodiscard]] RecordListModelBase *itemsModel() { return &m_items; }
    [[nodiscard]] const QList<PrinterModel> &items() const { return m_items.items(); }

    /// The query of the page the counter points at, with the trimmed search text.
    [[nodiscard]] ListPrinterRequest listPrinterRequest() const;

    /// Loads the counter's page: replacing the list, or appended after it.
    virtual QCoro::Task<> getListPrinter(bool isLoadmore = false) = 0;
    /// Page 0 with the current search text.
    virtual QCoro::Task<> functionSearch() = 0;
    /// Page 0 again; ends the pull-to-refresh. The wizard and the detail call it after a change.
    virtual QCoro::Task<> onRefresh() = 0;
    /// The next page, appended; ends the pull-up.
    virtual QCoro::Task<> onLoadMore() = 0;
    /// Whether `printer` is the one the current print already holds.
    [[nodiscard]] bool isPrinterSelected(const PrinterModel &printer) const;
    /// Closes the printer-choice sheet with the printer's input; nothing (and a message) when
    /// its address is missing or not one its kind may connect to.
    virtual std::optional<PrinterInput> selectDeviceToPrint(const PrinterModel &printer) = 0;
    /// Opens the printer's detail: beside the list on a wide screen, as its own page otherwise.
    virtual void gotoDetailPage(const PrinterModel &printer) = 0;
    /// The add-printer action: the wizard in a sheet on a wide screen, its page otherwise.
    virtual void gotoCreatePage() = 0;

    /// The input the opener's print holds (none: nothing is marked).
    void setCurrentInput(std::optional<PrinterInput> input);
    [[nodiscard]] const std::optional<PrinterInput> &currentInput() const { return m_currentInput; }
    [[nodiscard]] QVariant currentInputVariant() const;
    /// The sheet that closes with the chosen printer (0: none open).
    void setChoiceSheet(quint64 sheetId) { m_choiceSheet = sheetId; }

    /// Reloads the registered list after a change elsewhere, when one is open.
    static void refreshRegistered(Registry &registry);

    // What the views call.
    Q_INVOKABLE void refresh() { onRefresh(); }
    Q_INVOKABLE void loadMore() { onLoadMore(); }
    /// The search field's debounced text (the clear button sends an empty one).
    Q_INVOKABLE void search(const QString &text);
    Q_INVOKABLE void tapItem(int row);
    Q_INVOKABLE void chooseItem(int row);
    Q_INVOKABLE bool isSelectedAt(int row) const;
    Q_INVOKABLE void addPrinter() { gotoCreatePage(); }
    /// The card's second line as translation keys: the type's title and the paper size's.
    Q_INVOKABLE QString typeTitleAt(int row) const;
    Q_INVOKABLE QString pageSizeTitleAt(int row) const;

Q_SIGNALS:
    void currentInputChanged();
    /// A printer was chosen for the print (see PrinterInputs::toVariant); null when none could be.
    void deviceSelected(const QVariant &input);
    /// On a wide screen, the printer to show in the detail beside the list (its JSON form).
    void detailRequested(const QVariantMap &printer);
    /// On a wide screen, the add-printer action: the view opens the wizard in a sheet.
    void createRequested();

protected:
    RecordListModel<PrinterModel> m_items;
    Registry &m_registry;
    Router &m_router;
    AppConfig &m_appConfig;
    quint64 m_choiceSheet = 0;

private:
    std::optional<PrinterInput> m_currentInput;
};

} // namespace qorv
