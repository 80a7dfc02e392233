#pragma once

#include "arealistmodel.h"
#include "chosenprinter.h"
#include "previewrepository.h"
#include "receiptmodel.h"

#include "convertsetting.h"
#include "lastprintconfig.h"
#include "model/printerinput.h"
#include "printertransport.h"

#include "controller/basegetxcontroller.h"
#include "models/ordermodelmb.h"

#include <QCoroTask>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace qorv {

class AppInfor;
class Box;
class PrintSetting;
class SettingPrintDBRepository;

/// What the preview uses besides the session services; each empty entry takes the process's own.
struct PreviewDeps
{
    /// The template box's repository; by default the registered print settings'.
    SettingPrintDBRepository *local = nullptr;
    /// The way tickets reach printers; by default the registered ones, else the machine's.
    std::shared_ptr<PrinterTransports> transports;
    std::shared_ptr<ChosenPrinter> chosen;
    /// The application box the fill values are read from.
    std::shared_ptr<Box> appBox;
    /// Draws the receipt view into an image; by default captureReceipt.
    std::function<QCoro::Task<std::optional<QImage>>(QQuickItem *)> capture;
    /// The printer-choice sheet; by default PrinterChoice::choose.
    std::function<QCoro::Task<std::optional<PrinterInput>>(std::optional<PrinterInput>)> choosePrinter;
    /// Where the shared bill image goes; by default the documents folder.
    QString documentsDir;
    /// Opens a file with the system; by default QDesktopServices.
    std::function<bool(const QUrl &)> openUrl;
    /// A terminal with a built-in printer; by default what the print settings found.
    std::optional<bool> isSunmi;
};

/// The print preview: one ticket of an order laid out as the receipt, printed on the chosen
/// printer or shared as an image; kitchen-side tickets of a stored bill print one ticket per
/// processing area.
class PreviewCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the print preview's opener makes its controller")
    Q_PROPERTY(qorv::ReceiptModel *receipt READ receipt CONSTANT)
    Q_PROPERTY(qorv::AreaListModel *areas READ areas CONSTANT)
    Q_PROPERTY(bool isExample READ isExample CONSTANT)
    Q_PROPERTY(int type READ type CONSTANT)
    Q_PROPERTY(bool isSelectArea READ isSelectArea NOTIFY isSelectAreaChanged)
    Q_PROPERTY(bool isKitchen READ isKitchen NOTIFY isKitchenChanged)
    /// Whether this ticket prints one ticket per processing area.
    Q_PROPERTY(bool printByArea READ isPrintByArea NOTIFY isKitchenChanged)
    Q_PROPERTY(bool isReprint READ isReprint NOTIFY orderModelChanged)
    /// False for the preview opened without an order: nothing to print or share.
    Q_PROPERTY(bool canPrint READ canPrint CONSTANT)
    /// A print or share is under way; further taps do nothing.
    Q_PROPERTY(bool isPrinting READ isPrinting NOTIFY isPrintingChanged)
    /// The name of the printer chosen last ("" before any).
    Q_PROPERTY(QString printerName READ printerName NOTIFY printerNameChanged)

public:
    /// The receipt is this many points wide.
    static constexpr int ReceiptWidth = 375;
    /// The pause before a capture, so the receipt is laid out.
    static constexpr int CaptureDelayMs = 10;

    PreviewCtrl(std::optional<OrderModelMB> order, bool isExample, int type,
        const Services &services = Services::process(), PreviewDeps deps = {}, QObject *parent = nullptr);
    ~PreviewCtrl() override;

    PreviewRepository previewRepository{this};

    [[nodiscard]] ReceiptModel *receipt() { return &m_receipt; }
    [[nodiscard]] AreaListModel *areas() { return &m_listArea; }
    [[nodiscard]] bool isExample() const { return m_isExample; }
    [[nodiscard]] int type() const { return m_type; }
    [[nodiscard]] bool isSelectArea() const { return m_isSelectArea; }
    [[nodiscard]] bool isKitchen() const { return m_isKitchen; }
    [[nodiscard]] bool isReprint() const { return m_orderModel.isReprint; }
    [[nodiscard]] bool canPrint() const { return m_order.has_value(); }
    [[nodiscard]] bool isPrinting() const { return m_isPrinting; }
    [[nodiscard]] QString printerName() const { return m_chosen->name(); }
    [[nodiscard]] const OrderModelMB &orderModel() const { return m_orderModel; }
    [[nodiscard]] const std::optional<OrderModelMB> &order() const { return m_order; }
    [[nodiscard]] const std::optional<PrintInfoModel> &areaSelected() const { return m_areaSelected; }
    [[nodiscard]] const ChosenPrinter &chosenPrinter() const { return *m_chosen; }
    [[nodiscard]] double previewHeight() const { return m_previewHeight; }

    /// How the preview's sheet (or page) closes; set by its opener.
    void setCloser(std::function<void()> closer) { m_closer = std::move(closer); }

    /// Evaluated afresh on every read: a kitchen-side ticket of a stored bill that is neither an
    /// example nor a reprint, while the store uses the kitchen.
    [[nodiscard]] bool isPrintByArea() const;
    [[nodiscard]] bool isAllAreaPrinted() const { return m_listArea.allPrinted(); }

    virtual void loadConfigs() = 0;
    /// Loads the template rows, then lays out the order (a fresh copy of the given one when
    /// `isGetData`).
    virtual void calculatePrintData(bool isGetData = true) = 0;
    virtual void getPrintSetting() = 0;
    virtual void getDataOrder(bool isGetData) = 0;
    virtual QCoro::Task<> getListArea() = 0;
    virtual void selectArea(int row) = 0;
    virtual void reSelectArea() = 0;
    virtual void clearLastPrinter() = 0;
    /// Captures the receipt, then prints it (`toPrint`) or shares it. Does nothing while a print
    /// or share is under way.
    virtual QCoro::Task<> screenShot(bool toPrint) = 0;
    virtual void setHeight() = 0;
    /// Prints the image on the chosen printer, asking for one first when none is chosen; true
    /// when it printed.
    virtual QCoro::Task<bool> printPreview(QByteArray png) = 0;
    virtual void saveCurrentPrinter(const PrinterInput &input) = 0;
    /// Sends the image to the chosen printer; every print ends with the input forgotten.
    virtual QCoro::Task<PrintResult> configPrint(QByteArray png) = 0;
    /// The printer choice without printing.
    virtual QCoro::Task<> setting() = 0;
    /// Writes the image as "bill_<code>.png" in the documents folder and opens it; the path
    /// written, or "" when nothing was.
    virtual QCoro::Task<QString> shareBill(QByteArray png) = 0;
    virtual void backAfterPrint() = 0;

    /// The file the shared image of the bill `code` goes to inside `folder`: "bill_" and the code
    /// reduced to [A-Za-z0-9._-], ".png"; "" when the name would leave the folder.
    [[nodiscard]] static QString shareFilePath(const QString &folder, const QString &code);

    // What the page calls.
    /// The receipt view, drawn at capture time.
    Q_INVOKABLE void setReceiptView(QQuickItem *view) { m_receiptView = view; }
    Q_INVOKABLE void tapArea(int row) { selectArea(row); }
    Q_INVOKABLE void print() { screenShot(true); }
    Q_INVOKABLE void share() { screenShot(false); }
    Q_INVOKABLE void backToAreas() { reSelectArea(); }
    Q_INVOKABLE void printerSetting() { setting(); }
    Q_INVOKABLE void createNewBill() { backAfterPrint(); }

Q_SIGNALS:
    void isSelectAreaChanged();
    void isKitchenChanged();
    void orderModelChanged();
    void isPrintingChanged();
    void printerNameChanged();

protected:
    void setSelectArea(bool on);
    void setKitchen(bool on);
    void setPrinting(bool on);
    void close();

    /// The receipt's items in print order: the printed template rows and, after the header rows,
    /// one empty entry per order line.
    QList<std::optional<LastPrintConfig>> m_listItem;
    QList<LastPrintConfig> m_listHeader;
    QList<LastPrintConfig> m_listFooter;
    OrderModelMB m_orderModel;
    ConfigProd m_configProd;
    ReceiptModel m_receipt;
    AreaListModel m_listArea;
    std::optional<PrintInfoModel> m_areaSelected;
    int m_areaSelectedRow = -1;
    double m_previewHeight = 0;
    QPointer<QQuickItem> m_receiptView;

    Router &m_router;
    AppInfor &m_appInfor;
    const Services m_services;
    PreviewDeps m_deps;
    std::shared_ptr<PrintSetting> m_printSetting; // keeps the template box's repository alive
    SettingPrintDBRepository *m_local = nullptr;
    std::shared_ptr<PrinterTransports> m_transports;
    std::shared_ptr<ChosenPrinter> m_chosen;
    bool m_isSunmi = false;

private:
    const std::optional<OrderModelMB> m_order;
    const bool m_isExample;
    const int m_type;
    bool m_isSelectArea = true;
    bool m_isKitchen = false;
    bool m_isPrinting = false;
    std::function<void()> m_closer;
};

} // namespace qorv
