#pragma once

#include "receiptinput.h"

#include <QAbstractListModel>
#include <QQmlEngine>

namespace qorv {

/// The receipt's pieces, top to bottom, for the receipt view: what each piece draws is decided
/// here, the view only draws it.
class ReceiptModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The print preview owns its receipt.")

public:
    explicit ReceiptModel(QObject *parent = nullptr);

    /// Lays the receipt out afresh.
    void setInput(ReceiptInput input);
    [[nodiscard]] const ReceiptInput &input() const { return m_input; }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    ReceiptInput m_input;
};

} // namespace qorv
