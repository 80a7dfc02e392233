#pragma once

#include "receiptinput.h"
#include "receiptlayout.h"

#include <QAbstractListModel>
#include <QColor>
#include <QQmlEngine>

namespace qorv {

/// The receipt's pieces, top to bottom, for the receipt view: what each piece draws is decided
/// here, the view only draws it.
class ReceiptModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The print preview owns its receipt.")
    /// The shared dashed line.
    Q_PROPERTY(QString dashes READ dashes CONSTANT)
    /// Every text and line of a ticket is black on white paper.
    Q_PROPERTY(QColor ink READ ink CONSTANT)
    Q_PROPERTY(QColor paper READ paper CONSTANT)
    Q_PROPERTY(int minimumFontSize READ minimumFontSize CONSTANT)

public:
    enum Role { KindRole = Qt::UserRole + 1, PieceRole };

    explicit ReceiptModel(QObject *parent = nullptr);

    /// Lays the receipt out afresh.
    void setInput(ReceiptInput input);
    [[nodiscard]] const ReceiptInput &input() const { return m_input; }
    [[nodiscard]] const QList<ReceiptPiece> &pieces() const { return m_pieces; }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] static QString dashes() { return receiptDashes(); }
    [[nodiscard]] static QColor ink() { return Qt::black; }
    [[nodiscard]] static QColor paper() { return Qt::white; }
    [[nodiscard]] static int minimumFontSize() { return kReceiptMinFont; }

private:
    ReceiptInput m_input;
    QList<ReceiptPiece> m_pieces;
};

} // namespace qorv
