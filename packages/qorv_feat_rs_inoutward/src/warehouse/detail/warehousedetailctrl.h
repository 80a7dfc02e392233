#pragma once

#include "warehouselineview.h"

#include "model/detailwarehousearguments.h"
#include "model/warehousedetailmodel.h"

#include "controller/basegetxcontroller.h"
#include "models/recordlistmodel.h"

#include <QCoroTask>

namespace qorv::warehouse {

/// One warehouse document: its information card (number to copy, time, supplier or customer,
/// kind, description, note), its products and its payment summary; edit and delete where its
/// kind allows it (a receipt of code "N5", an issue of code "X8"). On a phone the page of
/// "/warehouse_detail"; on a tablet or desktop the pane beside the list, which hands it each
/// tapped document.
class WarehouseDetailCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the warehouse routes make their controllers")
    /// A document is shown; false: "Nhấn vào đơn hàng để xem chi tiết".
    Q_PROPERTY(bool hasDocument READ hasDocument NOTIFY documentChanged)
    /// "Chi tiết nhập hàng" for a receipt, else "Chi tiết xuất hàng".
    Q_PROPERTY(QString title READ title NOTIFY documentChanged)
    Q_PROPERTY(bool canEditDelete READ canEditDelete NOTIFY documentChanged)
    Q_PROPERTY(bool isReceipt READ isReceipt NOTIFY documentChanged)
    Q_PROPERTY(QString number READ number NOTIFY documentChanged)
    /// "yyyy-MM-dd HH:mm"; the current time for a document without a date.
    Q_PROPERTY(QString timeText READ timeText NOTIFY documentChanged)
    /// "Nhà cung cấp" for a receipt, else "Khách hàng", and the name.
    Q_PROPERTY(QString partyLabel READ partyLabel NOTIFY documentChanged)
    Q_PROPERTY(QString partyName READ partyName NOTIFY documentChanged)
    /// "Nhập kho" or "Xuất kho".
    Q_PROPERTY(QString classifyText READ classifyText NOTIFY documentChanged)
    Q_PROPERTY(QString typeDesc READ typeDesc NOTIFY documentChanged)
    Q_PROPERTY(QString note READ note NOTIFY documentChanged)
    /// The payment card: the quantity without " ₫", the four amounts with it.
    Q_PROPERTY(QString quantityText READ quantityText NOTIFY documentChanged)
    Q_PROPERTY(QString amountText READ amountText NOTIFY documentChanged)
    Q_PROPERTY(QString discountText READ discountText NOTIFY documentChanged)
    Q_PROPERTY(QString costText READ costText NOTIFY documentChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY documentChanged)
    /// The products card's lines in the order received.
    Q_PROPERTY(qorv::RecordListModelBase *lines READ linesModel CONSTANT)
    Q_PROPERTY(bool isTabletLayout READ isTabletLayout CONSTANT)
    /// The store sells gas: the pictures' placeholder is the cylinder.
    Q_PROPERTY(bool isGas READ isGas CONSTANT)
    /// A deletion is on its way (a second press does nothing).
    Q_PROPERTY(bool isDeleting READ isDeleting NOTIFY deletingChanged)

public:
    explicit WarehouseDetailCtrl(const Services &services = Services::process(), QObject *parent = nullptr);

    static inline const QString kReceiptEditCode = QStringLiteral("N5");
    static inline const QString kIssueEditCode = QStringLiteral("X8");

    [[nodiscard]] const WarehouseDetailModel &document() const { return m_document; }
    [[nodiscard]] qint64 documentId() const { return m_documentId; }
    [[nodiscard]] const QString &businessTypeCode() const { return m_businessTypeCode; }
    [[nodiscard]] bool hasDocument() const { return m_documentId != 0; }
    [[nodiscard]] bool canEditInward() const;
    [[nodiscard]] bool canEditOutward() const;
    [[nodiscard]] bool canEditDelete() const { return canEditInward() || canEditOutward(); }
    [[nodiscard]] bool isReceipt() const { return m_document.type == 1; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString number() const { return m_document.no; }
    [[nodiscard]] virtual QString timeText() const = 0;
    [[nodiscard]] QString partyLabel() const;
    [[nodiscard]] QString partyName() const;
    [[nodiscard]] QString classifyText() const;
    [[nodiscard]] QString typeDesc() const { return m_document.typeDesc; }
    [[nodiscard]] QString note() const { return m_document.description; }
    [[nodiscard]] QString quantityText() const;
    [[nodiscard]] QString amountText() const { return money(m_document.amount); }
    [[nodiscard]] QString discountText() const { return money(m_document.discountAmount); }
    [[nodiscard]] QString costText() const { return money(m_document.costAmount); }
    [[nodiscard]] QString totalText() const { return money(m_document.totalAmount); }
    [[nodiscard]] RecordListModelBase *linesModel() { return &m_lines; }
    [[nodiscard]] const QList<WarehouseLineView> &lines() const { return m_lines.items(); }
    [[nodiscard]] virtual bool isTabletLayout() const = 0;
    [[nodiscard]] virtual bool isGas() const = 0;
    [[nodiscard]] bool isDeleting() const { return m_deleting; }

    /// A DetailWarehouseArguments loads that document; anything else leaves the page as it is.
    virtual QCoro::Task<> getArguments(QVariant arguments) = 0;
    /// Loads and shows the document `id` (after the form saved it, say).
    virtual QCoro::Task<> getWarehouseDetail(qint64 id) = 0;

    /// The number row: the number to the clipboard, then "Đã sao chép".
    Q_INVOKABLE virtual void copyNumber() = 0;
    /// The bin: asks, then deletes.
    Q_INVOKABLE virtual void deleteInOutWard() = 0;
    /// The pencil: the document in the form (the picker on a tablet or desktop).
    Q_INVOKABLE virtual void goToCreateWarehouse() = 0;
    /// The phone's back button.
    Q_INVOKABLE virtual void goBack() = 0;

Q_SIGNALS:
    void documentChanged();
    void deletingChanged();

protected:
    [[nodiscard]] QString money(double value) const;
    void setShown(const WarehouseDetailModel &document, qint64 id, const QString &code);
    void setDeleting(bool on);

    WarehouseDetailModel m_document;
    qint64 m_documentId = 0;
    QString m_businessTypeCode;
    RecordListModel<WarehouseLineView> m_lines;

private:
    bool m_deleting = false;
};

} // namespace qorv::warehouse
