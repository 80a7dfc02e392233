#pragma once

#include "model/printermodel.h"
#include "model/printerrequests.h"
#include "repository/printerrepository.h"

#include "controller/basegetxcontroller.h"

#include <QCoroTask>
#include <QVariant>

#include <optional>

namespace qorv {

class AppConfig;
class ListPrinterCtrl;
class Registry;
class Router;

/// One printer record in a form: its name, its address (LAN printers only) and its paper size are
/// changed and saved, or the record is deleted after a confirmation; its type is shown only. On a
/// phone it is its own page, given the record as the route argument; on a wide screen one
/// controller serves the pane beside the list, which hands it the record tapped there.
class DetailPrinterCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the printer screens register their controller")
    Q_PROPERTY(bool hasPrinter READ hasPrinter NOTIFY printerChanged)
    /// The app bar's title key: empty while no printer is shown.
    Q_PROPERTY(QString title READ title NOTIFY printerChanged)
    /// Only the phone page has a back and a cancel button; the pane beside the list has neither.
    Q_PROPERTY(bool isPane READ isPane CONSTANT)
    Q_PROPERTY(QString printName READ printName WRITE setPrintName NOTIFY formChanged)
    Q_PROPERTY(QString ipAddress READ ipAddress WRITE setIpAddress NOTIFY formChanged)
    /// The address field shows (and is checked) only for a LAN printer.
    Q_PROPERTY(bool isLan READ isLan NOTIFY formChanged)
    /// The type line's title key ("Máy in LAN" or "Bluetooth").
    Q_PROPERTY(QString typeTitle READ typeTitle NOTIFY formChanged)
    /// 0 for 58 mm paper, 1 for 80 mm.
    Q_PROPERTY(int pageSizeIndex READ pageSizeIndex NOTIFY formChanged)
    /// The fields' messages after the last check (empty: accepted), in Vietnamese.
    Q_PROPERTY(QString nameError READ nameError NOTIFY errorsChanged)
    Q_PROPERTY(QString addressError READ addressError NOTIFY errorsChanged)

public:
    /// `arguments` are the route's: the record's JSON form as the list pushes it (none on a wide
    /// screen).
    explicit DetailPrinterCtrl(
        const QVariant &arguments = {}, const Services &services = Services::process(), QObject *parent = nullptr);

    DetailPrinterRepository detailPrinterRepository{this};

    /// The store logged into ("key_com_id"), read in onInit; 0 when none.
    qint64 comId = 0;

    [[nodiscard]] const std::optional<PrinterModel> &printer() const { return m_printer; }
    [[nodiscard]] bool hasPrinter() const { return m_printer.has_value(); }
    [[nodiscard]] QString title() const;
    [[nodiscard]] bool isPane() const { return m_isPane; }
    [[nodiscard]] QString printName() const { return m_printName; }
    [[nodiscard]] QString ipAddress() const { return m_ipAddress; }
    void setPrintName(const QString &text);
    void setIpAddress(const QString &text);
    [[nodiscard]] PageSizeEnum pageSize() const { return m_pageSize; }
    [[nodiscard]] PrinterTypeEnum printerType() const { return m_printerType; }
    [[nodiscard]] bool isLan() const { return m_printerType == PrinterTypeEnum::lan; }
    [[nodiscard]] QString typeTitle() const { return PrinterTypeEnumExt::title(m_printerType); }
    [[nodiscard]] int pageSizeIndex() const { return m_pageSize == PageSizeEnum::size80 ? 1 : 0; }
    [[nodiscard]] QString nameError() const { return m_nameError; }
    [[nodiscard]] QString addressError() const { return m_addressError; }

    /// The name field's message for `text`: the label followed by " không được để trống!" when
    /// it is empty or blank; empty when accepted.
    [[nodiscard]] static QString checkName(const QString &text);
    /// The translation key of the address field's message for `text`: empty, or not a dotted IPv4
    /// address a LAN printer can be reached at (the printer layer's own check, so nothing is saved
    /// that printing would refuse to connect to); empty when accepted.
    [[nodiscard]] static QString checkAddress(const QString &text);

    /// The form's texts, paper size and type from the record.
    void mapPrinterModelToUi(const PrinterModel &printer);
    /// Shows `printer`, replacing any unsaved edits of the one before.
    void selectPrinter(const PrinterModel &printer);
    void changePaperSize(PageSizeEnum size);
    /// Checks the fields (the address only for a LAN printer) and sets their messages.
    bool validateForm();
    /// The body of the update, from the form as it stands: texts trimmed, no template type.
    [[nodiscard]] UpdatePrinterRequest updateRequest() const;

    /// Checks the form, then sends the update; on success the list reloads and the detail closes.
    virtual QCoro::Task<> updatePrinter() = 0;
    /// Opens the confirmation; its confirm button runs confirmDelete. Returns the dialog's id.
    virtual quint64 deletePrinter() = 0;
    /// Sends the delete of the shown printer (nothing when none is shown).
    virtual QCoro::Task<> confirmDelete() = 0;
    /// The registered printer list, or none.
    [[nodiscard]] ListPrinterCtrl *listPrinterCtrl() const;

    // What the views call.
    Q_INVOKABLE void update() { updatePrinter(); }
    Q_INVOKABLE void remove() { deletePrinter(); }
    /// The wide list's detailRequested record (its JSON form).
    Q_INVOKABLE void showRecord(const QVariantMap &record);
    Q_INVOKABLE void choosePageSize(int index);
    /// The phone page's cancel button: leaves without saving.
    Q_INVOKABLE void cancel();

    /// A record from its JSON form (the route argument, the list's signal); none when unreadable.
    [[nodiscard]] static std::optional<PrinterModel> printerOf(const QVariant &record);

Q_SIGNALS:
    void printerChanged();
    void formChanged();
    void errorsChanged();

protected:
    void setPrinter(std::optional<PrinterModel> printer);
    void setErrors(QString name, QString address);
    /// After a successful change: the pane returns to its hint, the phone page closes.
    void closeDetail();

    Registry &m_registry;
    Router &m_router;
    AppConfig &m_appConfig;
    const QVariant m_arguments;
    const bool m_isPane;

private:
    QString m_printName;
    QString m_ipAddress;
    PageSizeEnum m_pageSize = PageSizeEnum::size58;
    PrinterTypeEnum m_printerType = PrinterTypeEnum::lan;
    std::optional<PrinterModel> m_printer;
    QString m_nameError;
    QString m_addressError;
};

} // namespace qorv
