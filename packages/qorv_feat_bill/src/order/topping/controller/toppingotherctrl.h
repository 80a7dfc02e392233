#pragma once

#include "topping/model/toppingargument.h"

#include "controller/basegetxcontroller.h"
#include "inputs/qorvinputtextmodel.h"
#include "models/recordlistmodel.h"

#include <QCoroTask>

namespace qorv {

/// The sheet of one product's topping lines: each line's amount, toppings and quantity, the
/// edit of one line's toppings and another line of the product. Changes go to the cart at once.
class ToppingOtherCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the topping-lines sheet's opener makes its controller")
    /// The lines shown: those of the argument that are selected with a quantity above 0
    /// (role "record": the line's JSON keys).
    Q_PROPERTY(qorv::RecordListModelBase *lines READ linesModel CONSTANT)
    /// Decimals of the quantity boxes (the store's quantity scale; -1: up to six).
    Q_PROPERTY(int quantityDecimals READ quantityDecimals CONSTANT)

public:
    using Line = std::shared_ptr<OrderProductMB>;

    explicit ToppingOtherCtrl(const Services &services = Services::process(), QObject *parent = nullptr);

    [[nodiscard]] RecordListModelBase *linesModel() { return &m_lines; }
    [[nodiscard]] const QList<Line> &lines() const { return m_lines.items(); }
    [[nodiscard]] const ToppingArgument &toppingArgument() const { return m_toppingArgument; }
    [[nodiscard]] int quantityDecimals() const { return m_settings.scales.roundScaleQuantity.value_or(-1); }

    /// The quantity field of the line at `row`, or null.
    Q_INVOKABLE qorv::QORVInputTextModel *quantityField(int row) const;
    /// The quantity field of the line with this topping-update id, also while a removed line's
    /// row goes; null when no line has it.
    Q_INVOKABLE qorv::QORVInputTextModel *quantityFieldOf(qint64 idUpdateTopping) const;
    /// The line came from a saved bill while the kitchen is on: it is not edited here.
    Q_INVOKABLE bool isKitchenLocked(int row) const;

    /// Another line of the product: the picker opens for a copy without toppings.
    virtual QCoro::Task<> addMoreProduct() = 0;
    /// The picker opens for the line at `row`, to change its toppings.
    virtual QCoro::Task<> editLine(int row) = 0;
    /// The quantity field of the line at `row` changed.
    virtual void updateTotalPriceQuantity(int row) = 0;

    // What the page calls.
    Q_INVOKABLE void tapAddMore() { addMoreProduct(); }
    Q_INVOKABLE void tapEdit(int row) { editLine(row); }
    Q_INVOKABLE void quantityChanged(int row) { updateTotalPriceQuantity(row); }
    /// Closes the sheet.
    Q_INVOKABLE void close() { Q_EMIT closeRequested(QVariant()); }

Q_SIGNALS:
    /// The sheet is done: its opener closes it.
    void closeRequested(const QVariant &result);

protected:
    ToppingArgument m_toppingArgument;
    SellingSettings m_settings;
    RecordListModel<Line> m_lines;
    /// Each line's quantity field; a removed line keeps its own while its row goes.
    QList<std::pair<Line, QORVInputTextModel *>> m_fields;

    [[nodiscard]] QORVInputTextModel *fieldOf(const Line &line) const;
};

} // namespace qorv
