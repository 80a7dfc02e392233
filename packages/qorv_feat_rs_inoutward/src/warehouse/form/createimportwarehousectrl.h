#pragma once

#include "form/linelistmodel.h"

#include "model/warehousearguments.h"

#include "controller/basegetxcontroller.h"
#include "sheets/customerresponse.h"

#include <QCoroTask>

namespace qorv::warehouse {

/// The document form: completes and saves one receipt or issue. It shows the supplier, the
/// chosen lines, the totals with the discount and the other costs, a note, and asks for the
/// payment method before it creates the document or updates the one being edited. On a phone it
/// is "/createImportWarehouse"; on a tablet or desktop it stands beside the product picker.
class CreateImportWarehouseCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the warehouse routes make their controllers")
    Q_PROPERTY(bool isImportGoods READ isImportGoods NOTIFY formChanged)
    Q_PROPERTY(bool isEdit READ isEdit NOTIFY formChanged)
    Q_PROPERTY(bool isTabletLayout READ isTabletLayout CONSTANT)
    Q_PROPERTY(bool isGasBusiness READ isGasBusiness CONSTANT)
    /// "Tạo Nhập hàng" / "Tạo Xuất hàng" (keys).
    Q_PROPERTY(QString title READ title NOTIFY formChanged)
    /// "Nhập hàng" / "Xuất hàng" (keys).
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY formChanged)
    Q_PROPERTY(QString supplierText READ supplierText NOTIFY supplierChanged)
    Q_PROPERTY(qorv::RecordListModelBase *lines READ linesModel CONSTANT)
    Q_PROPERTY(bool hasLines READ hasLines NOTIFY totalsChanged)
    Q_PROPERTY(double totalQuantity READ totalQuantity NOTIFY totalsChanged)
    /// The total quantity as a number text (no currency).
    Q_PROPERTY(QString totalQuantityText READ totalQuantityText NOTIFY totalsChanged)
    Q_PROPERTY(double totalPrice READ totalPrice NOTIFY totalsChanged)
    Q_PROPERTY(double discount READ discount NOTIFY totalsChanged)
    Q_PROPERTY(double otherPrice READ otherPrice NOTIFY totalsChanged)
    Q_PROPERTY(double finalPrice READ finalPrice NOTIFY totalsChanged)
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY noteChanged)
    /// The other costs as typed in their sheet.
    Q_PROPERTY(QString otherPriceText READ otherPriceText WRITE setOtherPriceText NOTIFY otherPriceTextChanged)
    /// 0 cash, 1 transfer, 2 another method typed in `otherPayment`.
    Q_PROPERTY(int selectedPayment READ selectedPayment NOTIFY paymentChanged)
    Q_PROPERTY(QString otherPayment READ otherPayment WRITE setOtherPayment NOTIFY paymentChanged)
    Q_PROPERTY(int priceDecimals READ priceDecimals CONSTANT)
    /// A save is on its way (a second press does nothing).
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY savingChanged)

public:
    using BaseGetxController::BaseGetxController;

    static inline const QString kRoute = QStringLiteral("/createImportWarehouse");
    /// The rights to record receipts and issues.
    static inline const QString kCodeReceipt = QStringLiteral("2202");
    static inline const QString kCodeIssue = QStringLiteral("2302");

    [[nodiscard]] bool isImportGoods() const { return m_isImportGoods; }
    [[nodiscard]] bool isEdit() const { return m_idWard.has_value(); }
    [[nodiscard]] std::optional<qint64> idWard() const { return m_idWard; }
    [[nodiscard]] std::optional<qint64> customerId() const { return m_customerId; }
    [[nodiscard]] virtual bool isTabletLayout() const = 0;
    [[nodiscard]] virtual bool isGasBusiness() const = 0;
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString buttonText() const;
    [[nodiscard]] const CustomerResponse &supplier() const { return m_supplier; }
    [[nodiscard]] QString supplierText() const { return m_supplierText; }
    [[nodiscard]] RecordListModelBase *linesModel() { return &m_lines; }
    [[nodiscard]] const QList<std::shared_ptr<ProductWarehouseModel>> &listProduct() const { return m_lines.items(); }
    [[nodiscard]] bool hasLines() const { return m_lines.count() > 0; }
    [[nodiscard]] double totalQuantity() const { return m_totalQuantity; }
    [[nodiscard]] QString totalQuantityText() const;
    [[nodiscard]] double totalPrice() const { return m_totalPrice; }
    [[nodiscard]] double discount() const { return m_discount; }
    [[nodiscard]] double discountPercent() const { return m_discountPercent; }
    [[nodiscard]] double otherPrice() const { return m_otherPrice; }
    [[nodiscard]] double finalPrice() const { return m_finalPrice; }
    [[nodiscard]] QString note() const { return m_note; }
    void setNote(const QString &text);
    [[nodiscard]] QString otherPriceText() const { return m_otherPriceText; }
    void setOtherPriceText(const QString &text);
    [[nodiscard]] int selectedPayment() const { return m_selectedPayment; }
    [[nodiscard]] QString otherPayment() const { return m_otherPayment; }
    void setOtherPayment(const QString &text);
    [[nodiscard]] virtual int priceDecimals() const = 0;
    [[nodiscard]] bool isSaving() const { return m_saving; }

    /// Takes the route's (or the picker's) document under construction; then the totals.
    virtual void getArguments(const WarehouseArguments &arguments) = 0;
    /// Preselects the supplier among the first ten.
    virtual QCoro::Task<> getCustomerDefault() = 0;
    /// The totals from the lines, the discount and the other costs.
    virtual void calculatorTotal() = 0;
    /// Puts the line into the form, replaces it or (quantity 0, or `isDeleteProduct`) removes it.
    virtual void selectProduct(const std::shared_ptr<ProductWarehouseModel> &line, bool isDeleteProduct = false) = 0;
    /// The picker's fresh record of a chosen product unit takes the old record's place.
    void replaceLine(
        const std::shared_ptr<ProductWarehouseModel> &old, const std::shared_ptr<ProductWarehouseModel> &fresh);
    /// The discount sheet's answer: a percentage, or an amount.
    virtual void updateDiscount(std::optional<double> percent, std::optional<double> amount) = 0;
    /// Supplier, lines and payment are there; otherwise says what is missing.
    virtual bool isFormValidated() = 0;
    /// Builds and sends the create or the update.
    virtual QCoro::Task<> createInWard() = 0;
    /// After a save: the form empties, the list, picker and detail follow, the page closes.
    virtual void resetForm() = 0;
    /// The document as the form holds it, to hand back to the picker.
    [[nodiscard]] virtual WarehouseArguments warehouseArguments() const = 0;

    // ---- what the page forwards ----
    Q_INVOKABLE virtual void openSupplier() = 0;
    /// A line's card: its sheet.
    Q_INVOKABLE virtual void openProduct(int row) = 0;
    /// A line's cancel icon.
    Q_INVOKABLE virtual void removeProduct(int row) = 0;
    Q_INVOKABLE virtual void openDiscount() = 0;
    Q_INVOKABLE virtual void openOtherPrice() = 0;
    /// The other-cost sheet's confirm key.
    Q_INVOKABLE virtual void confirmOtherPrice(int sheetId) = 0;
    /// The main button: validates, then the payment sheet.
    Q_INVOKABLE virtual void submit() = 0;
    Q_INVOKABLE virtual void choosePayment(int key) = 0;
    /// "Đồng ý" of the payment sheet.
    Q_INVOKABLE virtual void confirmPayment(int sheetId) = 0;
    /// Back to the picker with the form's state (a phone's back button, or "Thêm sản phẩm").
    Q_INVOKABLE virtual void backToSelectWarehouse(bool isBackButton = false) = 0;
    /// The empty list's "Chọn sản phẩm": a phone goes back with the (empty) lines.
    Q_INVOKABLE virtual void selectFromEmpty() = 0;

Q_SIGNALS:
    void formChanged();
    void supplierChanged();
    void totalsChanged();
    void noteChanged();
    void otherPriceTextChanged();
    void paymentChanged();
    void savingChanged();

protected:
    /// No supplier yet: id 0, every text empty, type 1.
    static CustomerResponse emptySupplier()
    {
        CustomerResponse none;
        none.type = 1;
        return none;
    }
    void setSupplier(const CustomerResponse &supplier, const QString &text);
    void setTotals(double quantity, double price, double discount, double otherPrice, double finalPrice);
    void setSaving(bool on);
    void setPayment(int key);

    bool m_isImportGoods = true;
    std::optional<qint64> m_idWard;
    std::optional<qint64> m_customerId;
    double m_discount = 0;
    double m_discountPercent = 0;
    LineListModel m_lines;

private:
    CustomerResponse m_supplier = emptySupplier();
    QString m_supplierText;
    double m_totalQuantity = 0;
    double m_totalPrice = 0;
    double m_otherPrice = 0;
    double m_finalPrice = 0;
    QString m_note;
    QString m_otherPriceText = QStringLiteral("0");
    int m_selectedPayment = 0;
    QString m_otherPayment;
    bool m_saving = false;
};

} // namespace qorv::warehouse
