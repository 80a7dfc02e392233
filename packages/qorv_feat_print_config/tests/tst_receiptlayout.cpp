// The receipt's pieces: which piece each template row makes (labels, "- 0", "Fkey", the title,
// the QR code, wrapping and shrinking values, "#"), the order lines as a list (header, name,
// quantity and price, discount, toppings, VAT, tax reduction, total, the closing rules with gift
// lines) and as a kitchen table, with worked numbers for the toppings' amount, the VAT and the
// line total.

#include "feat/preview/receiptlayout.h"
#include "feat/preview/receiptmodel.h"

#include "assets.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include "receipttesthelpers.h"

using namespace qorv;
using namespace qorv::test;

namespace {

// Builds one template row in memory, outside any default template. isPrint is 1 and isBody 0, so
// the row is printed and isn't a column of the order lines. The defaults give a footer-side,
// non-editable row of 18 points, aligned left and not bold; a case names just the flags it differs
// in.
LastPrintConfig row(const QString &code, const QString &name, const QString &content, int isHeader = 0,
    int isEditable = 0, int fontSize = 18, int alignText = 0, int isBold = 0)
{
    LastPrintConfig r;
    r.id = 1;
    r.comId = 101;
    r.name = name;
    r.type = 1;
    auto d = std::make_shared<LastPrintConfigDetail>();
    d->code = code;
    d->content = content;
    d->fontSize = fontSize;
    d->alignText = alignText;
    d->isBold = isBold;
    d->isPrint = 1;
    d->isHeader = isHeader;
    d->isEditable = isEditable;
    d->isBody = 0;
    r.lastPrintConfigDetail = d;
    return r;
}

/// A piece in one line of text: its kind and its texts.
QString describe(const ReceiptPiece &p)
{
    // Cell texts are gathered before the switch because three kinds use them: cells, labelled rows
    // and tables. A cell with empty text still takes its place, so an empty value shows up as two
    // bars side by side or a bar at the end.
    QStringList texts;
    for (const ReceiptCell &c : p.cells)
        texts << c.text;
    switch (p.kind) {
    case ReceiptPiece::Cells: return QStringLiteral("cells:") + texts.join(QLatin1Char('|'));
    case ReceiptPiece::Labelled: return QStringLiteral("labelled:") + texts.join(QLatin1Char('|'));
    case ReceiptPiece::Qr: return QStringLiteral("qr:%1:%2").arg(p.qrSide).arg(p.qrText);
    // Both the rule above the header and the closing rule have the kind Rule; opacity tells them
    // apart. Below 1 it is reported as "solid", otherwise as "rule", and the closing tests rely on
    // that difference.
    case ReceiptPiece::Rule: return p.opacity < 1 ? QStringLiteral("solid") : QStringLiteral("rule");
    case ReceiptPiece::Dashes: return QStringLiteral("dashes");
    // The form is header texts, a slash, cell texts, then "/closed" if the piece has a bottom
    // border. Extra lines come after the texts of the whole row, whichever cell holds them: "Phở
    // bò|2||x1 Trứng" is a name, a quantity, an empty unit and one extra line.
    case ReceiptPiece::Table: {
        QStringList head;
        for (const ReceiptCell &c : p.headerCells)
            head << c.text;
        for (const ReceiptCell &c : p.cells) {
            if (!c.extraLines.isEmpty())
                texts << c.extraLines;
        }
        return QStringLiteral("table:%1/%2%3")
            .arg(head.join(QLatin1Char('|')), texts.join(QLatin1Char('|')),
                p.bottomBorder ? QStringLiteral("/closed") : QString());
    }
    }
    return {};
}

QStringList describe(const QList<ReceiptPiece> &pieces)
{
    QStringList out;
    for (const ReceiptPiece &p : pieces)
        out << describe(p);
    return out;
}

QList<ReceiptPiece> piecesOfRow(const LastPrintConfig &r)
{
    // The row is the sole entry and there are no order lines. headerCount has to agree with the
    // row's own isHeader flag: 1 for a header row, 0 for a footer row.
    ReceiptInput input;
    input.items << r;
    input.headerCount = r.lastPrintConfigDetail->isHeader == 1 ? 1 : 0;
    return layoutReceipt(input);
}

ConfigProd defaultColumns()
{
    // The columns of the order lines are the template rows with isBody set to 1; convertProdDB
    // turns them into one ConfigProd. Tests then reset or resize single columns in the returned
    // value.
    QList<LastPrintConfig> body;
    for (const LastPrintConfig &r : defaultTemplate(1)) {
        if (r.lastPrintConfigDetail->isBody == 1)
            body << r;
    }
    return convertProdDB(body);
}

/// The pieces of the order lines alone, with the default columns (or `columns`).
QList<ReceiptPiece> piecesOfLines(
    const QList<std::shared_ptr<OrderProductMB>> &lines, int type = 1, std::optional<ConfigProd> columns = std::nullopt)
{
    // An order line has no template row of its own, so it enters the items as an empty entry, one
    // for each line. Type 1 gives the list and type 2 the kitchen table.
    ReceiptInput input;
    input.type = type;
    input.order.products = lines;
    input.configProd = columns.value_or(defaultColumns());
    for (qsizetype k = 0; k < lines.size(); ++k)
        input.items << std::nullopt;
    return layoutReceipt(input);
}

std::shared_ptr<OrderProductMB> plainLine(const QString &name, double price, double quantity)
{
    // The four amounts agree with each other: 25,000 x 2 puts 50,000 in each. A test that adds a
    // discount, VAT or toppings must change the totals it touches itself, as toppedLine does, or
    // the derived toppings' amount no longer fits.
    auto l = std::make_shared<OrderProductMB>();
    l->productName = name;
    l->unitPrice = price;
    l->quantity = quantity;
    l->amount = price * quantity;
    l->totalPreTax = l->amount;
    l->totalAmountMax = l->amount;
    l->totalAmount = l->amount;
    return l;
}

/// The line with toppings of the worked numbers: 2 x 25,000, a discount of 5,000, 10 % VAT on its
/// price after discount (4,500), toppings for 15,000 in the maximum total.
std::shared_ptr<OrderProductMB> toppedLine()
{
    // amount stays at the 50,000 set by plainLine, before any discount. The totals below are set
    // to match: 50,000 - 5,000 = 45,000 before tax, and 50,000 + 15,000 = 65,000 as the maximum.
    auto l = plainLine(QStringLiteral("Trà sữa"), 25000, 2);
    l->discountAmount = 5000;
    l->totalPreTax = 45000;
    l->totalAmountMax = 65000;
    l->vatRate = 10;
    l->vatAmount = 4500;
    ProductToppingMB pearl;
    pearl.productName = QStringLiteral("Trân châu");
    pearl.quantity = 2;
    ProductToppingMB jelly;
    jelly.productName = QStringLiteral("Thạch");
    jelly.quantity = 3;
    // A display quantity takes the place of the quantity in print: this topping is expected as "x1
    // Thạch" although its quantity is 3, while the pearls, without one, print their 2.
    jelly.displayQuantity = 1;
    l->toppings = {pearl, jelly};
    return l;
}

const ReceiptPiece *pieceWith(const QList<ReceiptPiece> &pieces, const QString &firstText)
{
    // Compares just the first cell, by its beginning, so "Thuế suất" finds "Thuế suất (10%)".
    // Pieces without cells, such as rules, are passed over. The result points into the caller's
    // list, which must outlive it, and is null when nothing matches.
    for (const ReceiptPiece &p : pieces) {
        if (!p.cells.isEmpty() && p.cells.first().text.startsWith(firstText))
            return &p;
    }
    return nullptr;
}

} // namespace

// QtTest runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot it is named after, which then runs once per table row.
class TestReceiptLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The expected texts are translated labels such as "ĐƠN GIÁ" and "Tổng", so translations must
    // be loaded before any layout. If loading fails here, QtTest runs none of the tests.
    void initTestCase() { QVERIFY(Assets::loadTranslations()); }

    void templateRows_data()
    {
        // The column names must match the variable names given to QFETCH in templateRows, and the
        // types must match too.
        QTest::addColumn<LastPrintConfig>("row");
        QTest::addColumn<QStringList>("pieces");
        const QString longName = QStringLiteral("Công ty trách nhiệm hữu hạn thương mại dịch vụ Ánh Dương Phương Nam");
        // The content arrives already formatted with its sign, so a discount of zero is recognised
        // by the text "- 0" and not by a number.
        QTest::newRow("order discount of zero prints nothing")
            << row(QStringLiteral("DiscountInv"), QStringLiteral("Giảm giá thêm"), QStringLiteral("- 0"))
            << QStringList{};
        QTest::newRow("order discount of 5000: label and filled content")
            << row(QStringLiteral("DiscountInv"), QStringLiteral("Giảm giá thêm"), QStringLiteral("- 5,000"))
            << QStringList{QStringLiteral("cells:Giảm giá thêm|- 5,000")};
        // This row is editable and has no content, yet it prints nothing. The PortalLink case
        // further down has the same flags and falls back to its label, so the code of the row
        // decides.
        QTest::newRow("Fkey without a look-up code prints nothing")
            << row(QStringLiteral("Fkey"), QStringLiteral("Mã tra cứu"), QString(), 0, 1) << QStringList{};
        QTest::newRow("Fkey: its label, the code under it")
            << row(QStringLiteral("Fkey"), QStringLiteral("Mã tra cứu"), QStringLiteral("M1-24-ABCDE"), 0, 1)
            << QStringList{QStringLiteral("cells:Mã tra cứu"), QStringLiteral("cells:M1-24-ABCDE")};
        // One row makes three pieces. The content becomes the QR text unchanged, and 150 is the
        // side of the code.
        QTest::newRow("QrSearch: a rule, its label, the code")
            << row(QStringLiteral("QrSearch"), QStringLiteral("Mã QR tra cứu"), QStringLiteral("https://t.vn/x"), 0, 1,
                   15, 1)
            << QStringList{QStringLiteral("rule"), QStringLiteral("cells:Mã QR tra cứu"),
                   QStringLiteral("qr:150:https://t.vn/x")};
        // The layout adds ": " to the label itself. The long value comes through whole: breaking
        // it into lines is left to whoever draws the piece.
        QTest::newRow("customer name: a labelled value") << row(QStringLiteral("CustomerName"), QStringLiteral("Khách"),
            longName, 1) << QStringList{QStringLiteral("labelled:Khách: |") + longName};
        QTest::newRow("customer name empty prints nothing")
            << row(QStringLiteral("CustomerName"), QStringLiteral("Khách"), QString(), 1) << QStringList{};
        QTest::newRow("tax authority code empty prints nothing")
            << row(QStringLiteral("TaxAuthorityCode"), QStringLiteral("Mã CQT"), QString(), 1, 1) << QStringList{};
        QTest::newRow("customer tax code empty prints nothing")
            << row(QStringLiteral("CustomerTax"), QStringLiteral("Mã số thuế"), QString(), 1) << QStringList{};
        // Unlike the customer name, the tax code makes an ordinary row of two cells, with no colon
        // added to the label.
        QTest::newRow("customer tax code with a value: a row")
            << row(QStringLiteral("CustomerTax"), QStringLiteral("Mã số thuế"), QStringLiteral("0312345678"), 1)
            << QStringList{QStringLiteral("cells:Mã số thuế|0312345678")};
        // An editable row with content prints the content alone, without its label. The "#"
        // becomes a line break inside one cell; it doesn't make a second piece.
        QTest::newRow("# in a column row: two lines") << row(
            QStringLiteral("Footer"), QStringLiteral("Chân hóa đơn"), QStringLiteral("Cảm ơn#Hẹn gặp lại"), 0, 1, 15, 1)
                                                      << QStringList{QStringLiteral("cells:Cảm ơn\nHẹn gặp lại")};
        QTest::newRow("# in a label row prints as it is")
            << row(QStringLiteral("TotalProd"), QStringLiteral("Tạm tính"), QStringLiteral("Cảm ơn#Hẹn gặp lại"))
            << QStringList{QStringLiteral("cells:Tạm tính|Cảm ơn#Hẹn gặp lại")};
        // The row's name is printed as the left cell whatever it holds; here it carries the
        // invoice number, with the date as the value.
        QTest::newRow("header row not editable: label and value")
            << row(QStringLiteral("InvTime"), QStringLiteral("HD000123"), QStringLiteral("05/03/2024"), 1)
            << QStringList{QStringLiteral("cells:HD000123|05/03/2024")};
        QTest::newRow("column row without content: its label")
            << row(QStringLiteral("PortalLink"), QStringLiteral("Tra cứu hoá đơn tại"), QString(), 0, 1, 15, 1)
            << QStringList{QStringLiteral("cells:Tra cứu hoá đơn tại")};
        // An empty label leaves one cell, not an empty cell followed by the value.
        QTest::newRow("row without a label: the value alone") << row(QStringLiteral("Total"), QString(),
            QStringLiteral("120,000")) << QStringList{QStringLiteral("cells:120,000")};
    }
    void templateRows()
    {
        // This local variable hides the helper function row() for the rest of the test.
        QFETCH(LastPrintConfig, row);
        QFETCH(QStringList, pieces);
        QCOMPARE(describe(piecesOfRow(row)), pieces);
    }

    void titleIsCentredBoldWithItsSpace()
    {
        LastPrintConfig title;
        for (const LastPrintConfig &r : defaultTemplate(1)) {
            if (r.lastPrintConfigDetail->code == QLatin1String("Title"))
                title = r;
        }
        // Without a title row in the default template the test ends here, before piecesOfRow reads
        // through the detail pointer.
        QVERIFY(title.lastPrintConfigDetail);
        const QList<ReceiptPiece> pieces = piecesOfRow(title);
        QCOMPARE(describe(pieces), QStringList{QStringLiteral("cells:HÓA ĐƠN BÁN HÀNG")});
        const ReceiptPiece &p = pieces.first();
        // The title keeps 12 above and 12 below itself. In the cell, align 1 is centred and weight
        // 700 is bold.
        QCOMPARE(p.spaceAbove, 12);
        QCOMPARE(p.spaceBelow, 12);
        QCOMPARE(p.cells.first().align, 1);
        QCOMPARE(p.cells.first().weight, 700);
        QCOMPARE(p.cells.first().fontSize, 20);
    }

    void wrappingAndShrinkingValues_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("maxLines");
        // A maxLines of 0 sets no limit, so the value may wrap; 1 holds it on a single line, which
        // has to shrink to fit.
        QTest::newRow("customer name wraps") << QStringLiteral("CustomerName") << 0;
        QTest::newRow("tax authority code stays on one line") << QStringLiteral("TaxAuthorityCode") << 1;
    }
    void wrappingAndShrinkingValues()
    {
        QFETCH(QString, code);
        QFETCH(int, maxLines);
        const auto pieces = piecesOfRow(row(code, QStringLiteral("Khách"), QStringLiteral("Một giá trị dài"), 1, 1));
        QCOMPARE(pieces.size(), 1);
        QCOMPARE(pieces.first().kind, ReceiptPiece::Labelled);
        QCOMPARE(pieces.first().cells.at(0).flex, 0); // the label at its own width
        QCOMPARE(pieces.first().cells.at(1).maxLines, maxLines);
        // The value is aligned right (2), while the label keeps its natural width at the other
        // side.
        QCOMPARE(pieces.first().cells.at(1).align, 2);
    }

    void alignmentOfColumnRows_data()
    {
        QTest::addColumn<int>("alignText");
        QTest::addColumn<int>("align");
        QTest::newRow("left") << 0 << 0;
        QTest::newRow("centre") << 1 << 1;
        QTest::newRow("right") << 2 << 2;
        // An alignment outside 0 to 2 falls back to the centre, not to the left.
        QTest::newRow("anything else centres") << 7 << 1;
    }
    void alignmentOfColumnRows()
    {
        QFETCH(int, alignText);
        QFETCH(int, align);
        const auto pieces = piecesOfRow(
            row(QStringLiteral("Footer"), QString(), QStringLiteral("CẢM ƠN QUÝ KHÁCH"), 0, 1, 15, alignText));
        QCOMPARE(pieces.size(), 1);
        QCOMPARE(pieces.first().cells.first().align, align);
    }

    void workedNumbers()
    {
        // One line is changed step by step below, and each expected number builds on the steps
        // before it, so the order of the blocks matters.
        const auto l = toppedLine();
        // T = 65,000 - 45,000 - 5,000
        QCOMPARE(toppingsAmount(*l), 15000.0);
        // 4,500 + 15,000 x 10 %
        QCOMPARE(lineVatWithToppings(*l), 6000.0);
        // 65,000 - 5,000 - 0 + the 6,000 of the VAT row (VAT on the 65,000 before the discount
        // would print 66,500, more than the bill charges)
        QCOMPARE(lineTotal(*l), 66000.0);
        // The displayed reduction comes off the total: 66,000 - 1,300 = 64,700. It stays set for
        // the steps that follow.
        l->displayTotalDiscount = 1300;
        QCOMPARE(lineTotal(*l), 64700.0);
        l->isPromotion = true;
        l->totalAmount = 777;
        QCOMPARE(lineTotal(*l), 777.0); // a promotion line prints its own total
        l->isPromotion = false;
        // The VAT row keeps the line's own 4,500 and adds nothing for the toppings. The total
        // leaves VAT out altogether: 65,000 - 5,000 - 1,300 = 58,700. With the promotion flag off
        // again, the 777 no longer counts.
        l->vatRate = -1; // not subject to VAT: no VAT on the toppings, none in the total
        QCOMPARE(lineVatWithToppings(*l), 4500.0);
        QCOMPARE(lineTotal(*l), 58700.0);
    }

    void listLineBlock()
    {
        const auto pieces = piecesOfLines({toppedLine()});
        // The amounts printed add up to the total: 50,000 - 5,000 + 15,000 + 6,000 = 66,000. The
        // price row shows the amount before the discount, and the toppings have their own amount.
        // A mismatch ends the test here, so the positions read below are known to exist.
        QCOMPARE(describe(pieces),
            (QStringList{QStringLiteral("rule"), QStringLiteral("cells:ĐƠN GIÁ|S.L|THÀNH TIỀN"),
                QStringLiteral("cells:Trà sữa"), QStringLiteral("cells:25,000|x2|50,000"),
                QStringLiteral("cells:Giảm giá|- 5,000"), QStringLiteral("cells:x2 Trân châu - x1 Thạch|15,000"),
                QStringLiteral("cells:Thuế suất (10%)|6,000"), QStringLiteral("cells:Tổng|66,000"),
                QStringLiteral("solid")}));
        // The header: bold, at the big size, in shares of 4, 2 and 3.
        const ReceiptPiece &header = pieces.at(1);
        QCOMPARE(header.cells.at(0).flex, 4);
        QCOMPARE(header.cells.at(1).flex, 2);
        QCOMPARE(header.cells.at(2).flex, 3);
        QCOMPARE(header.cells.at(2).align, 2);
        QCOMPARE(header.cells.at(0).weight, 700);
        QCOMPARE(header.cells.at(0).fontSize, 18);
        QCOMPARE(pieces.at(0).spaceAbove, 12);
        QCOMPARE(pieces.at(0).spaceBelow, 12);
        // Every part under the header has its gap; the toppings' amount is medium weight.
        for (int i = 2; i < pieces.size() - 1; ++i)
            QCOMPARE(pieces.at(i).spaceAbove, 8);
        // Position 5 is the toppings row: rule, header, name, price and discount come before it. A
        // new piece above it would shift this number.
        QCOMPARE(pieces.at(5).cells.at(1).weight, 500);
        QCOMPARE(pieces.at(5).cells.at(0).fontSize, 15); // 18 - 3
    }

    void unitSuffixAndDecimalQuantity()
    {
        auto l = plainLine(QStringLiteral("Cà phê"), 25500.75, 1.5);
        l->unit = QStringLiteral("Ly");
        ConfigProd columns = defaultColumns();
        // A unit column is put in by hand, since the unit is printed after the quantity when that
        // column is there.
        columns.productUnit = LastPrintConfigDetail{};
        columns.productUnit->isPrint = 1;
        columns.productUnit->fontSize = 18;
        const auto pieces = piecesOfLines({l}, 1, columns);
        // The price is cut to a whole number; the quantity keeps its decimals; the unit follows.
        QVERIFY(pieceWith(pieces, QStringLiteral("25,500")));
        QCOMPARE(pieceWith(pieces, QStringLiteral("25,500"))->cells.at(1).text, QStringLiteral("x1.5 (Ly)"));
    }

    void headerFollowsTheColumns()
    {
        ConfigProd columns = defaultColumns();
        // Dropping a column removes its cell from the header and from the price row alike: with
        // unit price and pre-tax total gone, the header is "S.L" alone and the row "x1" alone. The
        // name keeps its own piece.
        columns.productUnitPrice.reset();
        columns.productTotalPreTax.reset();
        const auto pieces = piecesOfLines({plainLine(QStringLiteral("Bạc xỉu"), 29000, 1)}, 1, columns);
        QCOMPARE(describe(pieces.mid(0, 4)),
            (QStringList{QStringLiteral("rule"), QStringLiteral("cells:S.L"), QStringLiteral("cells:Bạc xỉu"),
                QStringLiteral("cells:x1")}));
    }

    void toppingsFontNeverBelowTheSmallest_data()
    {
        QTest::addColumn<std::optional<int>>("totalColumnFont");
        QTest::addColumn<int>("size");
        // The toppings' size is that of the total column less 3, but at least 12: 18 gives 15, and
        // 13 would give 10 and is raised to 12. Without the column there is nothing to subtract
        // from, so 12 is used.
        QTest::newRow("18-point total: 15") << std::optional<int>(18) << 15;
        QTest::newRow("13-point total: the smallest size") << std::optional<int>(13) << 12;
        QTest::newRow("no total column: the smallest size") << std::optional<int>() << 12;
    }
    void toppingsFontNeverBelowTheSmallest()
    {
        QFETCH(std::optional<int>, totalColumnFont);
        QFETCH(int, size);
        ConfigProd columns = defaultColumns();
        if (totalColumnFont)
            columns.productTotalAmount->fontSize = *totalColumnFont;
        else
            columns.productTotalAmount.reset();
        const auto pieces = piecesOfLines({toppedLine()}, 1, columns);
        const ReceiptPiece *toppings = pieceWith(pieces, QStringLiteral("x2 Trân châu"));
        QVERIFY(toppings);
        QCOMPARE(toppings->cells.at(0).fontSize, size);
        QCOMPARE(toppings->cells.at(1).fontSize, size);
        // Removing the total column takes away the "Tổng" row, while the toppings row stays.
        QCOMPARE(bool(pieceWith(pieces, QStringLiteral("Tổng"))), totalColumnFont.has_value());
    }

    void zeroLinePrintsNoTotal()
    {
        // With a price of 0 the total, discount and VAT rows are left out instead of printing
        // zeros. The block still ends with its solid rule.
        auto l = plainLine(QStringLiteral("Nước lọc"), 0, 1);
        const auto pieces = piecesOfLines({l});
        QVERIFY(!pieceWith(pieces, QStringLiteral("Tổng")));
        QVERIFY(!pieceWith(pieces, QStringLiteral("Giảm giá")));
        QVERIFY(!pieceWith(pieces, QStringLiteral("Thuế suất")));
        QCOMPARE(describe(pieces).last(), QStringLiteral("solid"));
    }

    void taxReductionWithoutVatColumn()
    {
        auto l = plainLine(QStringLiteral("Bánh mì"), 20000, 1);
        // The numbers belong together: 2 % of 20,000 is the reduction of 400, and 10 % is the VAT
        // of 2,000.
        l->displayTotalDiscount = 400;
        l->discountVatRate = 2;
        l->vatAmount = 2000;
        l->vatRate = 10;
        ConfigProd columns = defaultColumns();
        // Without the VAT column the VAT row goes away, but the reduction still prints, as it
        // doesn't depend on that column except for its font size.
        columns.productVat.reset();
        const auto pieces = piecesOfLines({l}, 1, columns);
        QVERIFY(!pieceWith(pieces, QStringLiteral("Thuế suất")));
        const ReceiptPiece *reduction = pieceWith(pieces, QStringLiteral("Giảm trừ thuế"));
        QVERIFY(reduction);
        QCOMPARE(describe(*reduction), QStringLiteral("cells:Giảm trừ thuế (2%)|- 400"));
        QCOMPARE(reduction->cells.at(0).fontSize, 14); // the small size
        // With toppings the rate is left out; with the VAT column its font is the column's.
        l->toppings = {ProductToppingMB{}};
        const auto withColumn = piecesOfLines({l});
        // The whole text is compared here, because pieceWith matches by the beginning and would
        // also accept a label with the rate behind it.
        QCOMPARE(
            pieceWith(withColumn, QStringLiteral("Giảm trừ thuế"))->cells.at(0).text, QStringLiteral("Giảm trừ thuế"));
        QCOMPARE(pieceWith(withColumn, QStringLiteral("Giảm trừ thuế"))->cells.at(0).fontSize, 18);
    }

    void promotionMarker()
    {
        auto l = plainLine(QStringLiteral("Bánh quy"), 0, 1);
        // The marker follows feature. The separate isPromotion flag, which makes lineTotal return
        // the line's own total, isn't set by this test.
        l->feature = OrderProductMB::PromotionLine;
        const auto pieces = piecesOfLines({l});
        // The first two pieces, the rule and the header, are skipped. The marker stands directly
        // under the name, where other lines have their price and quantity.
        QCOMPARE(describe(pieces).mid(2, 2),
            (QStringList{QStringLiteral("cells:Bánh quy"), QStringLiteral("cells:--KM--")}));
    }

    void closingRulesWithGifts()
    {
        auto first = plainLine(QStringLiteral("Cà phê"), 25000, 1);
        auto last = plainLine(QStringLiteral("Trà"), 20000, 1);
        auto gift1 = plainLine(QStringLiteral("Bánh"), 0, 1);
        gift1->feature = OrderProductMB::PromotionLine;
        auto gift2 = plainLine(QStringLiteral("Kẹo"), 0, 1);
        gift2->feature = OrderProductMB::PromotionLine;
        // Gifts hang on their line and aren't entries of the order, so the input has two entries
        // while four blocks print. The last block is therefore found by looking into the gifts of
        // the last line.
        last->voucherProducts = {gift1, gift2};
        QStringList closings;
        for (const QString &d : describe(piecesOfLines({first, last}))) {
            if (d == QLatin1String("dashes") || d == QLatin1String("solid"))
                closings << d;
        }
        // first, last, gift 1, gift 2: only the last gift closes with the solid rule.
        QCOMPARE(closings,
            (QStringList{QStringLiteral("dashes"), QStringLiteral("dashes"), QStringLiteral("dashes"),
                QStringLiteral("solid")}));
        // Without gifts the last line closes the list itself. Its rule changes from dashes to
        // solid, which leaves two closings.
        last->voucherProducts.clear();
        closings.clear();
        for (const QString &d : describe(piecesOfLines({first, last}))) {
            if (d == QLatin1String("dashes") || d == QLatin1String("solid"))
                closings << d;
        }
        QCOMPARE(closings, (QStringList{QStringLiteral("dashes"), QStringLiteral("solid")}));
    }

    void noteLineInListAndTable()
    {
        auto goods = plainLine(QStringLiteral("Cà phê"), 25000, 1);
        auto note = plainLine(QStringLiteral("Giảm 20% mức tỷ lệ"), 0, 1);
        note->feature = OrderProductMB::NoteLine;
        // In the list it prints nothing, and the header and the solid rule stay with the lines
        // that print, whichever end the note is at.
        for (const auto &lines : {QList{note, goods}, QList{goods, note}}) {
            const QStringList list = describe(piecesOfLines(lines));
            QVERIFY(!list.join(QLatin1Char(' ')).contains(QStringLiteral("Giảm 20%")));
            QCOMPARE(list.first(), QStringLiteral("rule"));
            QCOMPARE(list.count(QStringLiteral("cells:ĐƠN GIÁ|S.L|THÀNH TIỀN")), 1);
            QCOMPARE(list.last(), QStringLiteral("solid"));
        }
        // In the table it prints its name and quantity.
        const QStringList table = describe(piecesOfLines({goods, note}, 2));
        // No column titles stand before the second slash, because the first table row carries
        // them. The note is the last row here, so it has the closing border. The quantity prints
        // as "1", without the "x" of the list.
        QCOMPARE(table.last(), QStringLiteral("table:/Giảm 20% mức tỷ lệ|1/closed"));
    }

    void kitchenTableOfThreeLines()
    {
        auto a = plainLine(QStringLiteral("Phở bò"), 50000, 2);
        ProductToppingMB egg;
        egg.productName = QStringLiteral("Trứng");
        egg.quantity = 1;
        a->toppings = {egg};
        auto b = plainLine(QStringLiteral("Bún chả"), 45000, 1);
        auto c = plainLine(QStringLiteral("Trà đá"), 5000, 3);
        c->unit = QStringLiteral("Cốc");
        ConfigProd columns = defaultColumns();
        columns.productUnit = LastPrintConfigDetail{};
        columns.productUnit->fontSize = 16;
        const auto pieces = piecesOfLines({a, b, c}, 2, columns);
        // The three pieces form one table: the first has the column titles, the last the bottom
        // border. The empty unit of the first line keeps its cell, hence the two bars before the
        // topping.
        QCOMPARE(describe(pieces),
            (QStringList{QStringLiteral("table:TÊN MÓN|S.L|ĐƠN VỊ/Phở bò|2||x1 Trứng"),
                QStringLiteral("table:/Bún chả|1|"), QStringLiteral("table:/Trà đá|3|Cốc/closed")}));
        // Just the first row has space above it. The next ones have 0, so the rows join into one
        // table without gaps.
        QCOMPARE(pieces.at(0).spaceAbove, 16);
        QCOMPARE(pieces.at(1).spaceAbove, 0);
        QCOMPARE(pieces.at(0).cells.at(0).flex, 2);
        QCOMPARE(pieces.at(0).cells.at(1).flex, 1);
        QCOMPARE(pieces.at(0).headerCells.at(0).weight, 500);
        QCOMPARE(pieces.at(0).headerCells.at(0).fontSize, 16);
        // Without the name column the columns share the width equally.
        columns.productName.reset();
        const auto noName = piecesOfLines({a}, 2, columns);
        // The topping text goes away together with the name column. A single line is first and
        // last at once, so it has both the titles and the closing border.
        QCOMPARE(describe(noName), QStringList{QStringLiteral("table:S.L|ĐƠN VỊ/2|/closed")});
        QCOMPARE(noName.first().cells.at(0).flex, 1);
    }

    void bodyRowsAndMissingLinesDrawNothing()
    {
        ReceiptInput input;
        LastPrintConfig body = row(QStringLiteral("ProductName"), QStringLiteral("Tên sản phẩm"), QString());
        // row() sets isBody to 0, so it is switched on here. Such a row describes a column and
        // draws nothing in its own place.
        body.lastPrintConfigDetail->isBody = 1;
        input.items = {body, std::nullopt, std::nullopt};
        input.order.products = {plainLine(QStringLiteral("Cà phê"), 25000, 1)};
        input.headerCount = 1; // the second entry has no line behind it
        input.configProd = defaultColumns();
        const QStringList pieces = describe(layoutReceipt(input));
        // One match shows that the entry without a line neither repeats the last line nor stops
        // the layout.
        QCOMPARE(pieces.count(QStringLiteral("cells:Cà phê")), 1);
    }

    void defaultBillTopToBottom()
    {
        PrintFillValues values;
        values.portalLink = QStringLiteral("https://tracuu.example.vn");
        values.invoicePattern = QStringLiteral("1C24TAA");
        const ReceiptInput input = receiptInputOf(defaultTemplate(1), paidCafeBill(2), 1, values);
        ReceiptModel model;
        // The tester is attached before setInput so that it follows the model's signals while the
        // contents change. In QtTest mode, a breach of the model rules fails this test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setInput(input);
        const QStringList pieces = describe(model.pieces());
        QCOMPARE(model.rowCount(), pieces.size());
        QCOMPARE(pieces.mid(0, 7),
            (QStringList{QStringLiteral("cells:CỬA HÀNG CỦA BẠN"), QStringLiteral("cells:Hotline: 0900000000"),
                QStringLiteral("cells:Địa chỉ cửa hàng của bạn"), QStringLiteral("cells:HÓA ĐƠN BÁN HÀNG"),
                QStringLiteral("cells:HD000123|05/03/2024"),
                QStringLiteral("labelled:Mã Cơ quan Thuế: |M1-24-ABCDE-00000123"),
                QStringLiteral("labelled:Khách: |Nguyễn Thị Minh Khai")}));
        QVERIFY(pieces.contains(QStringLiteral("cells:Thanh toán : TIỀN MẶT")));
        QVERIFY(pieces.contains(QStringLiteral("cells:CẢM ƠN QUÝ KHÁCH")));
        QVERIFY(!pieces.join(QLatin1Char(' ')).contains(QStringLiteral("Giảm giá thêm"))); // "- 0"
        // The checks inside the loop run just for a QR piece, so without this flag a receipt that
        // has none would pass.
        bool qr = false;
        for (const ReceiptPiece &p : model.pieces()) {
            if (p.kind == ReceiptPiece::Qr) {
                qr = true;
                QCOMPARE(p.qrSide, 150);
                // Only the beginning is compared: the portal link from the values, then the path,
                // with the token left open.
                QVERIFY(p.qrText.startsWith(values.portalLink + QStringLiteral("/Invoice/ViewFromFkey?token=")));
            }
        }
        QVERIFY(qr);
        // The view reads each piece as a map under "piece", its kind under "kind".
        const QModelIndex first = model.index(0);
        QCOMPARE(model.data(first, ReceiptModel::KindRole).toString(), QStringLiteral("cells"));
        // A piece reaches the view as nested maps and lists: "cells" is a list of maps, each with
        // its "text".
        const QVariantMap map = model.data(first, ReceiptModel::PieceRole).toMap();
        QCOMPARE(map.value(QStringLiteral("cells")).toList().first().toMap().value(QStringLiteral("text")).toString(),
            QStringLiteral("CỬA HÀNG CỦA BẠN"));
        QCOMPARE(ReceiptModel::dashes(), QStringLiteral(" -").repeated(100));
    }
};

// This main creates a QCoreApplication and no GUI application, so code under test here must not
// need fonts or windows. The moc include after it is required because the class with Q_OBJECT is
// declared in a source file.
QTEST_GUILESS_MAIN(TestReceiptLayout)
#include "tst_receiptlayout.moc"
