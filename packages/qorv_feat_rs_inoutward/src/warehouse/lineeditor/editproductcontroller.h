#pragma once

#include "form/createimportwarehouserepository.h"
#include "model/productwarehousemodel.h"

#include "controller/basegetxcontroller.h"

#include <QCoroTask>
#include <QUrl>

#include <memory>

namespace qorv {
class AppInfor;
class Permissions;
} // namespace qorv

namespace qorv::warehouse {

/// One line of a receipt or an issue in its sheet: its quantity and price and the amount they
/// make, the product's stock and, on an issue the store does not allow beyond the stock, the
/// quantity held within it. For a product unit whose stock is not tracked the same sheet offers to
/// switch tracking on, with a cost price and an opening stock. A controller is made for each
/// opening; the line changes only when the user confirms it.
class EditProductController : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by whoever opens the line sheet")
    Q_PROPERTY(bool isImportGoods READ isImportGoods CONSTANT)
    /// The product's stock is tracked: the edit form; otherwise the tracking form.
    Q_PROPERTY(bool tracksInventory READ tracksInventory CONSTANT)
    /// The line's unit is the product's primary unit (only that one can switch tracking on).
    Q_PROPERTY(bool isPrimary READ isPrimary CONSTANT)
    Q_PROPERTY(QString productName READ productName CONSTANT)
    Q_PROPERTY(QString unitName READ unitName CONSTANT)
    Q_PROPERTY(QString imageUrl READ imageUrl CONSTANT)
    Q_PROPERTY(bool isGasBusiness READ isGasBusiness CONSTANT)
    /// "Còn: " and the stock; empty when the stock is not tracked.
    Q_PROPERTY(QString stockText READ stockText CONSTANT)
    Q_PROPERTY(QString quantityText READ quantityText NOTIFY quantityTextChanged)
    Q_PROPERTY(QString priceText READ priceText NOTIFY priceTextChanged)
    Q_PROPERTY(QString amountText READ amountText NOTIFY amountTextChanged)
    Q_PROPERTY(QString inventoryText READ inventoryText NOTIFY inventoryTextChanged)
    Q_PROPERTY(bool isShowInventory READ isShowInventory WRITE setIsShowInventory NOTIFY isShowInventoryChanged)
    Q_PROPERTY(double maxValue READ getMaxValue CONSTANT)
    Q_PROPERTY(bool isBlockUp READ isBlockUp CONSTANT)
    Q_PROPERTY(int quantityDecimals READ quantityDecimals CONSTANT)
    Q_PROPERTY(int priceDecimals READ priceDecimals CONSTANT)
    Q_PROPERTY(int amountDecimals READ amountDecimals CONSTANT)
    /// "Giá nhập hàng" on a receipt, "Giá xuất hàng" on an issue (keys).
    Q_PROPERTY(QString priceLabel READ priceLabel CONSTANT)
    /// The tracking request is on its way (a second press does nothing).
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged)

public:
    /// Switching stock tracking on changes the product: it needs the right to edit products.
    static inline const QString kCodeUpdateProduct = QStringLiteral("0603");
    static inline const QUrl Sheet
        = QUrl(QStringLiteral("qrc:/Qorv/RsInoutward/qml/warehouse/lineeditor/EditProductSheet.qml"));

    EditProductController(std::shared_ptr<ProductWarehouseModel> product, bool isImportGoods,
        const Services &services = Services::process(), QObject *parent = nullptr);

    /// The sheet's title key: the line's when its stock is tracked, else the tracking form's.
    static QString sheetTitle(const ProductWarehouseModel &line, bool isImportGoods);
    /// Opens the sheet over `product`; completes with true when the user confirmed the line (the
    /// record then holds the new quantity, price and amounts), false otherwise.
    static QCoro::Task<bool> open(
        std::shared_ptr<ProductWarehouseModel> product, bool isImportGoods, Services services = Services::process());

    [[nodiscard]] const std::shared_ptr<ProductWarehouseModel> &product() const { return m_product; }
    [[nodiscard]] bool isImportGoods() const { return m_isImportGoods; }
    [[nodiscard]] bool tracksInventory() const { return m_product->inventoryTracking; }
    [[nodiscard]] bool isPrimary() const { return m_product->isPrimary; }
    [[nodiscard]] QString productName() const { return m_product->productName; }
    [[nodiscard]] QString unitName() const { return QString(m_product->unitName); }
    [[nodiscard]] QString imageUrl() const { return m_product->imageUrl; }
    [[nodiscard]] bool isGasBusiness() const;
    [[nodiscard]] QString stockText() const;
    [[nodiscard]] QString quantityText() const { return m_quantityText; }
    [[nodiscard]] QString priceText() const { return m_priceText; }
    [[nodiscard]] QString amountText() const { return m_amountText; }
    [[nodiscard]] QString inventoryText() const { return m_inventoryText; }
    [[nodiscard]] bool isShowInventory() const { return m_isShowInventory; }
    void setIsShowInventory(bool on);
    [[nodiscard]] int quantityDecimals() const;
    [[nodiscard]] int priceDecimals() const;
    [[nodiscard]] int amountDecimals() const;
    [[nodiscard]] QString priceLabel() const;
    [[nodiscard]] bool isBusy() const { return m_busy; }
    [[nodiscard]] bool isWarned() const { return m_isWarned; }
    [[nodiscard]] bool isConfirmed() const { return m_confirmed; }

    /// An issue the store does not allow beyond the stock (over-stock setting other than 1).
    [[nodiscard]] bool isOverStockAndExport() const;
    /// The stock on a limited issue, otherwise no bound.
    [[nodiscard]] double getMaxValue() const;
    /// A limited issue of a product with no stock: the quantity cannot change at all.
    [[nodiscard]] bool isBlockUp() const;
    /// The request that switches tracking on, from the tracking form's fields.
    [[nodiscard]] EnableInventoryTrackingRequest trackingRequest() const;

    // ---- what the sheet forwards ----
    /// A change of the quantity box: the amount follows, and on a limited issue the stock warning.
    Q_INVOKABLE void updateQuantity(const QString &text);
    /// A change of the price field: the amount follows.
    Q_INVOKABLE void updatePrice(const QString &text);
    Q_INVOKABLE void setInventoryText(const QString &text);
    /// "Cập nhật": the line takes the quantity, price and amounts, and the sheet closes.
    Q_INVOKABLE void selectProduct(int sheetId = 0);
    /// "Xác nhận" of the tracking form: behind the product-edit permission, sends the request.
    Q_INVOKABLE void updateInventory(int sheetId = 0);

    /// The amount: price × quantity at the store's amount scale.
    void updateTempAmountProd();
    /// Reads a quantity: the amount follows, and the stock warning rules.
    void setQuantity(const QString &text);
    /// The tracking form's start values.
    void setValueBtsInventory();
    QCoro::Task<> sendInventory(int sheetId);

Q_SIGNALS:
    void quantityTextChanged();
    void priceTextChanged();
    void amountTextChanged();
    void inventoryTextChanged();
    void isShowInventoryChanged();
    void isBusyChanged();

private:
    void setQuantityText(const QString &text);
    void setPriceText(const QString &text);
    void setAmountText(const QString &text);
    void setBusy(bool on);
    [[nodiscard]] double amountOf(double price, double quantity) const;
    [[nodiscard]] std::optional<int> amountScale() const;

    AppInfor &m_appInfor;
    Permissions &m_permissions;

    const std::shared_ptr<ProductWarehouseModel> m_product;
    const bool m_isImportGoods;
    QString m_quantityText = QStringLiteral("1");
    QString m_priceText = QStringLiteral("0");
    QString m_amountText = QStringLiteral("0");
    QString m_inventoryText = QStringLiteral("0");
    bool m_isShowInventory = false;
    bool m_isWarned = false;
    double m_currentQuantity = 1;
    bool m_busy = false;
    bool m_confirmed = false;
    CreateImportWarehouseRepository m_repository{this};
};

} // namespace qorv::warehouse
