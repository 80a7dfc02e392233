/*
 * Turns a filled template and its order into a flat list of drawing pieces, top to bottom.
 * layoutReceipt walks the template items once: a filled item becomes a header or footer row, an
 * empty one stands for an order line, which LineLayout draws as a list block or a table row
 * depending on the template type. The small builders at the top make the cells and pieces, and the
 * amount functions work out the figures a line prints from those stored in it. The finished pieces
 * can be turned into variant maps keyed by property name.
 */
#include "receiptlayout.h"

#include "platform/tr/tr.h"
#include "utils/appdimens.h"
#include "utils/currencyutils.h"

#include <QVariantList>

#include <cmath>

namespace qorv {

namespace {

constexpr int kRegular = 400;
constexpr int kMedium = 500;
constexpr int kBold = 700;
/// The theme's large body size: a row without a detail prints at it.
constexpr int kBodyLarge = 16;
constexpr int kLineGap = 8;
constexpr double kSolidRuleOpacity = 0.87;

// Fallback size for a line's texts when the template column that would give the size is not
// configured.
int smallFont()
{
    return int(AppDimens::fontSmall());
}

QString money(double value)
{
    return CurrencyUtils::formatCurrency(value);
}

// Formats quantities and the unit price; the other figures, percentages included, go through
// money().
QString number(double value)
{
    return CurrencyUtils::formatCurrencyForeign(value);
}

// An empty column means the template does not print it; passing that on as an empty size lets each
// caller pick its own fallback.
std::optional<int> fontOf(const std::optional<LastPrintConfigDetail> &column)
{
    return column ? std::optional<int>(column->fontSize) : std::nullopt;
}

// Align is 0 left, 1 centre, 2 right, the same codes as the template's alignText. A maxLines of 0
// is given to texts that may wrap freely, such as dish names in the table.
ReceiptCell cell(QString text, int fontSize, int flex = 1, int align = 0, int weight = kRegular, int maxLines = 1)
{
    ReceiptCell c;
    c.text = std::move(text);
    c.fontSize = fontSize;
    c.flex = flex;
    c.align = align;
    c.weight = weight;
    c.maxLines = maxLines;
    return c;
}

ReceiptPiece cells(QList<ReceiptCell> list, int spaceAbove = 0, int spaceBelow = 0)
{
    ReceiptPiece p;
    p.kind = ReceiptPiece::Cells;
    p.cells = std::move(list);
    p.spaceAbove = spaceAbove;
    p.spaceBelow = spaceBelow;
    return p;
}

// Puts the same space on both sides; a caller that needs uneven spacing changes the piece
// afterwards, as block() does for its closing rule.
ReceiptPiece rule(int space, double opacity = 1.0)
{
    ReceiptPiece p;
    p.kind = ReceiptPiece::Rule;
    p.spaceAbove = space;
    p.spaceBelow = space;
    p.opacity = opacity;
    return p;
}

ReceiptPiece dashes()
{
    ReceiptPiece p;
    p.kind = ReceiptPiece::Dashes;
    return p;
}

/// A "left ... right" line of an order line, with the gap every part under the name has.
ReceiptPiece pair(QString left, QString right, int fontSize, int rightWeight = kRegular, int leftLines = 1)
{
    return cells({cell(std::move(left), fontSize, 1, 0, kRegular, leftLines),
                     cell(std::move(right), fontSize, 1, 2, rightWeight)},
        kLineGap);
}

struct RowStyle
{
    int fontSize = kBodyLarge;
    int weight = kRegular;
    int align = 1;
};

// Only an isBold of exactly 1 prints bold. A row without a detail keeps the defaults: size 16,
// regular, centred.
RowStyle styleOf(const LastPrintConfig &row)
{
    RowStyle s;
    if (const auto &d = row.lastPrintConfigDetail) {
        s.fontSize = d->fontSize;
        s.weight = d->isBold == 1 ? kBold : kRegular;
        // Left, centre, right; anything else centres.
        s.align = d->alignText >= 0 && d->alignText <= 2 ? d->alignText : 1;
    }
    return s;
}

// A row without a detail gives an empty code, which matches none of the special codes and so ends
// up as a plain row.
QString codeOf(const LastPrintConfig &row)
{
    return row.lastPrintConfigDetail ? row.lastPrintConfigDetail->code : QString();
}

QString contentOf(const LastPrintConfig &row)
{
    return row.lastPrintConfigDetail ? row.lastPrintConfigDetail->content : QString();
}

/// A label at the left, the value at the right; a "#" in the value prints as it is.
void printRow(const LastPrintConfig &row, QList<ReceiptPiece> &out)
{
    // Without a name the value is the only cell and still aligns right, so the spacing between
    // cells is dropped as well.
    const RowStyle s = styleOf(row);
    QList<ReceiptCell> parts;
    if (!row.name.isEmpty())
        parts << cell(row.name, s.fontSize, 1, 0, s.weight);
    parts << cell(contentOf(row), s.fontSize, 1, 2, s.weight);
    ReceiptPiece p = cells(parts);
    p.cellSpacing = row.name.isEmpty() ? 0 : 5;
    out << p;
}

/// A block of aligned texts, or a label over a QR code.
void printColumn(const LastPrintConfig &row, QList<ReceiptPiece> &out)
{
    const RowStyle s = styleOf(row);
    const QString code = codeOf(row);
    const QString content = contentOf(row);
    if (code == QLatin1String("QrSearch")) {
        out << rule(kLineGap);
        out << cells({cell(row.name, s.fontSize, 1, s.align, s.weight)});
        ReceiptPiece qr;
        qr.kind = ReceiptPiece::Qr;
        qr.qrText = content;
        // The side of the QR code follows the row's font size: size 16 gives a side of 160.
        qr.qrSide = s.fontSize * 10;
        qr.align = s.align;
        out << qr;
        return;
    }
    const int space = code == QLatin1String("Title") ? 12 : 0;
    // The name prints when there is no content to show, and for Fkey also above its content. Any
    // other row with content prints the content alone.
    if (content.isEmpty() || code == QLatin1String("Fkey"))
        out << cells({cell(row.name, s.fontSize, 1, s.align, s.weight)}, space, space);
    if (!content.isEmpty()) {
        QString lines = content;
        // The template marks line breaks with "#": "A#B" prints as two lines, so the cell gets no
        // line limit.
        lines.replace(QLatin1Char('#'), QLatin1Char('\n'));
        out << cells({cell(lines, s.fontSize, 1, s.align, s.weight, 0)}, space, space);
    }
}

/// "name: value"; the customer's name wraps, any other value shrinks onto one line.
void labelledValue(const LastPrintConfig &row, QList<ReceiptPiece> &out)
{
    // An empty value drops the whole row, so no label is left standing without its value.
    const QString content = contentOf(row);
    if (content.isEmpty())
        return;
    const RowStyle s = styleOf(row);
    ReceiptPiece p;
    p.kind = ReceiptPiece::Labelled;
    p.cells = {cell(row.name + QStringLiteral(": "), s.fontSize, 0, 0),
        cell(content, s.fontSize, 1, 2, kRegular, codeOf(row) == QLatin1String("CustomerName") ? 0 : 1)};
    out << p;
}

// The code is checked before isEditable, so the tax authority code and the customer's name are
// laid out as labelled values whatever the template says. The two customer identity rows vanish
// when empty, and only the remaining rows choose between block and label-value form by isEditable.
void headerRow(const LastPrintConfig &row, QList<ReceiptPiece> &out)
{
    const QString code = codeOf(row);
    if (code == QLatin1String("TaxAuthorityCode") || code == QLatin1String("CustomerName"))
        return labelledValue(row, out);
    if ((code == QLatin1String("CustomerTax") || code == QLatin1String("CustomerCitizenID"))
        && contentOf(row).isEmpty())
        return;
    if (row.lastPrintConfigDetail && row.lastPrintConfigDetail->isEditable == 1)
        printColumn(row, out);
    else
        printRow(row, out);
}

// Unlike the header, the footer ignores isEditable and chooses the form by code alone. The empty
// Fkey has to be dropped first, because printColumn would otherwise print its bare label.
void footerRow(const LastPrintConfig &row, QList<ReceiptPiece> &out)
{
    const QString code = codeOf(row);
    const QString content = contentOf(row);
    if (code == QLatin1String("Fkey") && content.isEmpty())
        return;
    // An order discount of zero.
    if (content == QLatin1String("- 0"))
        return;
    static const QStringList columnCodes{QStringLiteral("Footer"), QStringLiteral("PaymentMethod"),
        QStringLiteral("Fkey"), QStringLiteral("PortalLink"), QStringLiteral("QrSearch"),
        QStringLiteral("Description")};
    if (columnCodes.contains(code))
        printColumn(row, out);
    else
        printRow(row, out);
}

QString toppingText(const ProductToppingMB &t)
{
    return QStringLiteral("x%1 %2").arg(number(t.quantityInUse()), t.productName);
}

// Draws single order lines using the configured product columns; an absent column leaves its part
// out. It keeps a reference to the configuration, which must outlive it; layoutReceipt meets this
// by using it only within its own call.
class LineLayout
{
public:
    explicit LineLayout(const ConfigProd &c)
        : m_c(c)
    {
    }

    // The flex values 4, 2 and 3 and the conditions on the columns repeat those of
    // quantityAndPrice, so that titles stand over their figures; change both together. The
    // quantity title has no condition, as the quantity is printed for each listed line.
    void listHeader(QList<ReceiptPiece> &out) const
    {
        out << rule(12);
        const int size = int(AppDimens::fontBig());
        QList<ReceiptCell> parts;
        if (m_c.productUnitPrice)
            parts << cell(tr_(QStringLiteral("configPrint_price")).toUpper(), size, 4, 0, kBold);
        parts << cell(tr_(QStringLiteral("configPrint_quantitySort")).toUpper(), size, 2, 0, kBold);
        if (m_c.productTotalPreTax)
            parts << cell(tr_(QStringLiteral("configPrint_cost")).toUpper(), size, 3, 2, kBold);
        out << cells(parts);
    }

    // Stacks the parts of one line: name, promotion mark, quantity and price, discount, toppings,
    // VAT, VAT discount, total. Each part appears only if its own condition holds, except the
    // quantity row. solidEnd closes the list with a solid rule; other blocks end in dashes. Gifts
    // pass through here too, so they get the same parts.
    void block(const OrderProductMB &l, bool solidEnd, QList<ReceiptPiece> &out) const
    {
        const int nameFont = fontOf(m_c.productName).value_or(smallFont());
        if (m_c.productName) {
            const int weight = m_c.productName->isBold == 1 ? kBold : kRegular;
            out << cells({cell(l.productName, nameFont, 1, 0, weight, 2)}, kLineGap);
        }
        if (l.feature == OrderProductMB::PromotionLine) {
            out << cells(
                {cell(QStringLiteral("--%1--").arg(tr_(QStringLiteral("order_promotionLabel"))), nameFont)}, kLineGap);
        }
        quantityAndPrice(l, nameFont, out);
        if (l.discountAmount != 0 && m_c.productDiscount) {
            out << pair(tr_(QStringLiteral("configPrint_discount")), QStringLiteral("- ") + money(l.discountAmount),
                m_c.productDiscount->fontSize);
        }
        const bool hasToppings = !l.toppings.isEmpty();
        if (hasToppings) {
            QStringList names;
            for (const ProductToppingMB &t : l.toppings)
                names << toppingText(t);
            // Three points under the line total, but never below the smallest size, also when
            // the template prints no line total.
            const int size = std::max(kReceiptMinFont, fontOf(m_c.productTotalAmount).value_or(0) - 3);
            out << pair(names.join(QStringLiteral(" - ")), money(toppingsAmount(l)), size, kMedium, 0);
        }
        const int vatFont = fontOf(m_c.productVat).value_or(smallFont());
        if (l.vatAmount != 0 && m_c.productVat) {
            out << pair(QStringLiteral("%1 (%2%)").arg(tr_(QStringLiteral("configPrint_vat")), money(l.vatRate)),
                money(lineVatWithToppings(l)), vatFont);
        }
        // This row depends on the amount alone, not on a configured column, and borrows the VAT
        // row's size. The rate is shown only for a line without toppings.
        if (l.displayTotalDiscount != 0) {
            QString label = tr_(QStringLiteral("order_discountVatDetail"));
            if (!hasToppings)
                label += QStringLiteral(" (%1%)").arg(money(l.discountVatRate));
            out << pair(label, QStringLiteral("- ") + money(l.displayTotalDiscount), vatFont);
        }
        // A line with no discount, no VAT and a zero totalAmountMax gets no total row, even when
        // the template has that column.
        const bool nothingToTotal = l.discountAmount == 0 && l.vatAmount == 0 && l.totalAmountMax == 0;
        if (!nothingToTotal && m_c.productTotalAmount) {
            out << pair(tr_(QStringLiteral("bills_total")), money(lineTotal(l)), m_c.productTotalAmount->fontSize);
        }
        if (solidEnd) {
            // The rule starts without spacing and gets the gap above only, so whatever follows the
            // list sits directly under it.
            ReceiptPiece solid = rule(0, kSolidRuleOpacity);
            solid.spaceAbove = kLineGap;
            solid.spaceBelow = 0;
            out << solid;
        } else {
            out << dashes();
        }
    }

    // The first row carries the column titles and the last one the bottom border, so the caller
    // must pass the true first and last drawn lines. Title and value cells use the same flex
    // values: 2 for the name, 1 for quantity and unit. A table row prints no prices.
    ReceiptPiece tableRow(const OrderProductMB &l, bool first, bool last) const
    {
        const bool name = m_c.productName.has_value();
        const int wide = name ? 2 : 1;
        ReceiptPiece p;
        p.kind = ReceiptPiece::Table;
        p.spaceAbove = first ? 16 : 0;
        p.bottomBorder = last;
        if (first) {
            const int size = int(AppDimens::fontMedium());
            if (name)
                p.headerCells << cell(tr_(QStringLiteral("configPrint_dishName")).toUpper(), size, wide, 0, kMedium);
            p.headerCells << cell(tr_(QStringLiteral("configPrint_quantitySort")).toUpper(), size, 1, 0, kMedium);
            if (m_c.productUnit)
                p.headerCells << cell(tr_(QStringLiteral("order_unit")).toUpper(), size, 1, 0, kMedium);
        }
        const int nameFont = fontOf(m_c.productName).value_or(smallFont());
        if (name) {
            ReceiptCell c = cell(l.productName, nameFont, wide, 0, kRegular, 0);
            // Toppings stay inside the name cell as extra lines, so they print only when the name
            // column does.
            for (const ProductToppingMB &t : l.toppings)
                c.extraLines << toppingText(t);
            p.cells << c;
        }
        p.cells << cell(number(l.quantity), nameFont, 1, 0, kRegular, 0);
        // A line without a unit still gets an empty cell, otherwise its columns would no longer
        // match the titles.
        if (m_c.productUnit)
            p.cells << cell(l.unit.value_or(QString()), m_c.productUnit->fontSize, 1, 0, kRegular, 0);
        return p;
    }

private:
    void quantityAndPrice(const OrderProductMB &l, int nameFont, QList<ReceiptPiece> &out) const
    {
        // The unit price loses its decimals before formatting, so 12500.7 prints as 12500, and a
        // missing price prints as 0. The quantity takes the name's size because it has no column
        // of its own.
        QList<ReceiptCell> parts;
        if (m_c.productUnitPrice)
            parts << cell(number(std::trunc(l.unitPrice.value_or(0))), m_c.productUnitPrice->fontSize, 4);
        // The unit suffix starts with its own blank.
        parts << cell(QStringLiteral("x%1%2").arg(number(l.quantity), convertProductUnit(m_c, l.unit)), nameFont, 2);
        if (m_c.productTotalPreTax)
            parts << cell(money(l.amount), m_c.productTotalPreTax->fontSize, 3, 2);
        out << cells(parts, kLineGap);
    }

    const ConfigProd &m_c;
};

// Decides which lines the list form shows. The table form does not ask it, nor do the gifts
// attached to a listed line.
bool printsInList(const OrderProductMB &l)
{
    return l.feature == OrderProductMB::Goods || l.feature == OrderProductMB::PromotionLine;
}

} // namespace

QVariantMap ReceiptCell::toVariantMap() const
{
    return {{QStringLiteral("text"), text}, {QStringLiteral("flex"), flex}, {QStringLiteral("align"), align},
        {QStringLiteral("fontSize"), fontSize}, {QStringLiteral("weight"), weight},
        {QStringLiteral("maxLines"), maxLines}, {QStringLiteral("extraLines"), extraLines}};
}

// The switch has no default, so a compiler can warn when a new kind is added without a name here.
QString ReceiptPiece::kindName() const
{
    switch (kind) {
    case Cells: return QStringLiteral("cells");
    case Labelled: return QStringLiteral("labelled");
    case Qr: return QStringLiteral("qr");
    case Rule: return QStringLiteral("rule");
    case Dashes: return QStringLiteral("dashes");
    case Table: return QStringLiteral("table");
    }
    return {};
}

// Writes every key whatever the kind, so a reader finds the defaults for properties that the kind
// does not use.
QVariantMap ReceiptPiece::toVariantMap() const
{
    const auto list = [](const QList<ReceiptCell> &l) {
        QVariantList out;
        for (const ReceiptCell &c : l)
            out << c.toVariantMap();
        return out;
    };
    return {{QStringLiteral("kind"), kindName()}, {QStringLiteral("cells"), list(cells)},
        {QStringLiteral("headerCells"), list(headerCells)}, {QStringLiteral("spaceAbove"), spaceAbove},
        {QStringLiteral("spaceBelow"), spaceBelow}, {QStringLiteral("cellSpacing"), cellSpacing},
        {QStringLiteral("align"), align}, {QStringLiteral("qrText"), qrText}, {QStringLiteral("qrSide"), qrSide},
        {QStringLiteral("opacity"), opacity}, {QStringLiteral("bottomBorder"), bottomBorder}};
}

// Gets the toppings' amount as what is left of the line: with totalAmountMax 120, totalPreTax 90
// and discountAmount 10, the toppings make 20.
double toppingsAmount(const OrderProductMB &line)
{
    return line.totalAmountMax - line.totalPreTax - line.discountAmount;
}

// The stored vatAmount is used as it is when there are no toppings; otherwise the tax on the
// toppings' amount at the line's rate is added to it.
double lineVatWithToppings(const OrderProductMB &line)
{
    if (line.toppings.isEmpty())
        return line.vatAmount;
    return line.vatAmount + CurrencyUtils::updateTaxValue(toppingsAmount(line), line.vatRate);
}

// A promotion line, or one with a zero totalAmountMax, prints its stored total. Otherwise, with
// totalAmountMax 120, discount 10, VAT discount 5 and a printed VAT of 11, the result is 120 - 10
// - 5 + 11 = 116.
double lineTotal(const OrderProductMB &line)
{
    if (line.isPromotion || line.totalAmountMax == 0)
        return line.totalAmount;
    // The VAT added is the one the VAT row prints: it is taken after the line's discount, so a
    // discounted line's total agrees with its rows (VAT on the amount before the discount would
    // print more than the bill charges).
    return line.totalAmountMax - line.discountAmount - line.displayTotalDiscount
        + (line.vatRate > 0 ? lineVatWithToppings(line) : 0.0);
}

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
const QString &receiptDashes()
{
    static const QString text = tr_(QStringLiteral("bills_textDivider")).repeated(100);
    return text;
}

QList<ReceiptPiece> layoutReceipt(const ReceiptInput &input)
{
    QList<ReceiptPiece> out;
    const LineLayout lines(input.configProd);
    const QList<std::shared_ptr<OrderProductMB>> &products = input.order.products;
    const bool asList = input.type == 0 || input.type == 1;
    // The list closes at the last line it prints, and its header opens at the first: a note line
    // at either end prints nothing and must not take the rule or the header with it.
    int firstListed = -1;
    int lastListed = -1;
    // If only the second and third of four lines are listed, this leaves 1 and 2. If none is
    // listed, both stay -1 and match no line.
    for (int k = 0; k < products.size(); ++k) {
        if (products.at(k) && printsInList(*products.at(k))) {
            if (firstListed < 0)
                firstListed = k;
            lastListed = k;
        }
    }
    // The table draws any line that is present, notes included, so it needs its own first and
    // last.
    int firstTable = -1;
    int lastTable = -1;
    for (int k = 0; k < products.size(); ++k) {
        if (products.at(k)) {
            if (firstTable < 0)
                firstTable = k;
            lastTable = k;
        }
    }
    for (int i = 0; i < input.items.size(); ++i) {
        const std::optional<LastPrintConfig> &item = input.items.at(i);
        if (item) {
            const auto &d = item->lastPrintConfigDetail;
            if (d && d->isBody == 1)
                continue; // the product-line columns draw nothing by themselves
            // A filled item without a detail cannot say it is a header, so it is laid out as a
            // footer row.
            if (d && d->isHeader == 1)
                headerRow(*item, out);
            else
                footerRow(*item, out);
            continue;
        }
        const int k = i - input.headerCount;
        if (k < 0 || k >= products.size() || !products.at(k))
            continue; // an entry without its line draws nothing
        const OrderProductMB &l = *products.at(k);
        if (!asList) {
            out << lines.tableRow(l, k == firstTable, k == lastTable);
            continue;
        }
        if (!printsInList(l))
            continue;
        if (k == firstListed)
            lines.listHeader(out);
        const bool last = k == lastListed;
        // Missing gifts are filtered out first, so that the last index below belongs to a gift
        // that is really drawn and the closing rule is not lost.
        QList<const OrderProductMB *> gifts;
        for (const auto &g : l.voucherProducts) {
            if (g)
                gifts << g.get();
        }
        // Gifts print under their line, so on the last line the solid rule moves to the last gift:
        // with two gifts, the line and the first gift end in dashes and the second gift in the
        // rule.
        lines.block(l, last && gifts.isEmpty(), out);
        for (int g = 0; g < gifts.size(); ++g)
            lines.block(*gifts.at(g), last && g == gifts.size() - 1, out);
    }
    return out;
}

} // namespace qorv
