#pragma once

#include "receiptinput.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace qorv {

/// One text of a receipt line: its share of the line's width, how it is set, and whether it
/// shrinks to one line (1-point steps, never below kReceiptMinFont) or wraps.
struct ReceiptCell
{
    QString text;
    int flex = 1;
    int align = 0; ///< 0 left, 1 centre, 2 right
    int fontSize = 14;
    int weight = 400;
    int maxLines = 1; ///< 1: one shrinking line; 0: as many lines as it needs
    /// Under the text, one line each at the default size (the toppings of a kitchen table cell).
    QStringList extraLines;

    friend bool operator==(const ReceiptCell &, const ReceiptCell &) = default;
    [[nodiscard]] QVariantMap toVariantMap() const;
};

/// One piece of the receipt, top to bottom; the view draws it and decides nothing.
struct ReceiptPiece
{
    enum Kind {
        Cells,    ///< texts side by side, each by its share of the width
        Labelled, ///< "name: " at its own width, the value in what is left
        Qr,       ///< a QR code of `qrText`, `qrSide` points wide, placed by `align`
        Rule,     ///< a black line 1 point thick at `opacity`
        Dashes,   ///< the shared dashed line
        Table,    ///< one order line of a kitchen table (the header row above it on the first)
    };

    Kind kind = Cells;
    QList<ReceiptCell> cells;
    QList<ReceiptCell> headerCells; ///< Table: the header row, only on the first line
    int spaceAbove = 0;
    int spaceBelow = 0;
    int cellSpacing = 0;
    int align = 1; ///< Qr: where the code sits
    QString qrText;
    int qrSide = 0;
    double opacity = 1.0;
    bool bottomBorder = false; ///< Table: the grid closes under the last line

    friend bool operator==(const ReceiptPiece &, const ReceiptPiece &) = default;
    [[nodiscard]] QString kindName() const;
    [[nodiscard]] QVariantMap toVariantMap() const;
};

/// No shrinking text goes below this size, and a size derived from a missing column is this one.
inline constexpr int kReceiptMinFont = 12;

/// The receipt's pieces for `input`, top to bottom: the template rows by their code, the order
/// lines as a list (types 0 and 1) or as a table (types 2 to 4). Texts are translated and money is
/// written by CurrencyUtils.
[[nodiscard]] QList<ReceiptPiece> layoutReceipt(const ReceiptInput &input);

/// The toppings' amount of a line: what its maximum total holds beyond its own price and discount.
[[nodiscard]] double toppingsAmount(const OrderProductMB &line);
/// The VAT a line prints: its own VAT and, with toppings and a rate, the toppings' share.
[[nodiscard]] double lineVatWithToppings(const OrderProductMB &line);
/// The total a line prints: a promotion line's own total; otherwise its price with toppings, less
/// its discount and tax reduction, plus the VAT its VAT row prints.
[[nodiscard]] double lineTotal(const OrderProductMB &line);

/// The dashed line: the translation of "bills_textDivider" repeated 100 times, made once.
[[nodiscard]] const QString &receiptDashes();

} // namespace qorv
