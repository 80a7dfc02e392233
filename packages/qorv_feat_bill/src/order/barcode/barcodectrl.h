#pragma once

#include "createorder/repository/createorderrepository.h"
#include "createorder/utils/createorderstate.h"
#include "data/offlinerepository.h"
#include "models/orderlinelistmodel.h"

#include "controller/basegetxcontroller.h"

#include <QCoroTask>
#include <QVariant>

namespace qorv {

class AppConfig;

/// The barcode selling sheet: it starts from the cart's lines, looks each scanned or typed code
/// up (on the back-end, or in the offline copy) and counts the product on, and closes with the
/// lines whose quantity is above 0. A line already on the sheet grows in place, so a cart line
/// keeps its id, discount, kitchen counters and toppings.
class BarcodeCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the barcode page makes its controller")
    /// The shown lines: {name, quantity, amount} each, in sheet order.
    Q_PROPERTY(QVariantList shownLines READ shownLines NOTIFY linesChanged)
    /// The shown lines as rows (picture, name, quantity, amount); a quantity change redraws its row.
    Q_PROPERTY(qorv::OrderLineListModel *lineModel READ lineModel CONSTANT)
    Q_PROPERTY(int countProductScan READ countProductScan NOTIFY linesChanged)
    /// The continue bar's badge: "99+" from 100 up.
    Q_PROPERTY(QString countText READ countText NOTIFY linesChanged)
    /// A gas store shows the gas cylinder for a product without a picture.
    Q_PROPERTY(bool isGas READ isGas CONSTANT)
    Q_PROPERTY(qint64 totalAmountScan READ totalAmountScan NOTIFY linesChanged)
    /// The camera scanner is for phones; here codes come from the text field.
    Q_PROPERTY(bool cameraAvailable READ cameraAvailable CONSTANT)

public:
    using Line = CreateOrderState::Line;

    /// `cart`: the cart's lines as maps; `scales`: the store's rounding; `isGas`: a gas store.
    BarcodeCtrl(const QVariantList &cart, StoreScales scales, const Services &services = Services::process(),
        QObject *parent = nullptr, bool isGas = false);

    [[nodiscard]] const QList<Line> &lines() const { return m_lines; }
    /// The lines whose quantity is above 0, in sheet order.
    [[nodiscard]] QList<Line> listScanBarcodeProduct() const;
    [[nodiscard]] QVariantList shownLines() const;
    [[nodiscard]] int countProductScan() const { return m_countProductScan; }
    [[nodiscard]] qint64 totalAmountScan() const { return m_totalAmountScan; }
    [[nodiscard]] QString countText() const;
    [[nodiscard]] OrderLineListModel *lineModel() { return &m_lineModel; }
    [[nodiscard]] bool isGas() const { return m_isGas; }
    [[nodiscard]] bool cameraAvailable() const { return false; }

    /// A code may be looked up: not blank and free of control characters (a path segment must
    /// not carry them).
    [[nodiscard]] static bool isAcceptableCode(const QString &code);

    /// Looks `code` up and counts its product on; a refused code sends nothing.
    QCoro::Task<> scanCode(QString code);
    /// Counts `product` on: the sheet's line of the same product unit grows by one, else it joins.
    void addProduct(const Line &product);
    /// The quantity box of the shown line at `row`; 0 or less takes the line off.
    void setQuantityBarcode(const QString &text, int row);
    /// The lines handed back, as maps.
    [[nodiscard]] QVariantList result() const;

    Q_INVOKABLE void scan(const QString &code) { scanCode(code); }
    Q_INVOKABLE void setQuantity(int row, const QString &text) { setQuantityBarcode(text, row); }
    /// "Tiếp tục", the sheet's close button and the back key: the sheet closes with the shown lines.
    Q_INVOKABLE void continues();

Q_SIGNALS:
    void linesChanged();
    /// The page is done: its sheet closes with `result` (the shown lines).
    void closeRequested(const QVariant &result);

private:
    void getProductFromHive(const QString &code);
    void setAmounts(OrderProductMB &line) const;
    void totalProductScan();

    CreateOrderRepository m_createOrderRepository{this};
    OfflineRepository m_offlineRepository;
    AppConfig &m_appConfig;
    StoreScales m_scales;
    bool m_isGas = false;
    OrderLineListModel m_lineModel{OrderLineListModel::Kind::Cart};
    QList<Line> m_lines;
    int m_countProductScan = 0;
    qint64 m_totalAmountScan = 0;
};

} // namespace qorv
