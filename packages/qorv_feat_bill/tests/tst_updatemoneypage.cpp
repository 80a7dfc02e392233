// The money editor, the one-field sheet and the calendar as the cashier uses them: opened by
// their C++ openers in a window with the overlay, at phone and desktop sizes, driven through
// their objectNames; what they close with is what the opener gets. No QML warning is allowed.
#include "daterangepicker.h"
#include "updatemoney.h"
#include "utils/appconfig.h"

#include "componentfixture.h"
#include "componentwindow.h"

#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_BillPlugin)

using namespace qorv;
using namespace qorv::comptest;
using namespace qorv::test;

namespace {
// A page of this package to stand under the sheets.
const QString kUnderPage = QStringLiteral("qrc:/Qorv/Bill/qml/order/component/OrderDivider.qml");
} // namespace

class TestUpdateMoneyPage : public QObject
{
    Q_OBJECT

    void press(const QString &keys)
    {
        for (const QChar c : keys)
            QVERIFY2(ui->click(QStringLiteral("keypadKey_") + c), qPrintable(QString(c)));
    }
    /// The editor is on the screen with its keys laid out (a grid places its keys when the window
    /// next draws).
    bool editorShown()
    {
        return QTest::qWaitFor([this] {
            QQuickItem *done = ui->item(QStringLiteral("keypadDone"));
            return ui->isShown(QStringLiteral("updateMoney")) && done && done->x() > 0;
        });
    }
    /// A text as the table holds it, composed: some of its texts are stored decomposed.
    static QString composed(const QString &text) { return text.normalized(QString::NormalizationForm_C); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(window.start());
        ui = window.ui.get();
    }
    void init() { window.clear(); }
    void cleanup()
    {
        window.close();
        store.reset();
    }
    void cleanupTestCase() { window.stop(); }

    // GIVEN the order discount of a bill of 200,000 with VAT per line, WHEN the cashier keys a
    // percent, switches back to money, renames the discount and picks a VAT rate, THEN the
    // keypad's confirm key hands the opener the money, the name and the rate.
    void orderDiscount_data() { addPhoneAndDesktopRows(); }
    void orderDiscount()
    {
        QFETCH(QSize, size);
        QVERIFY(store.set(2, 1));
        QVERIFY(ui->open(kUnderPage, {}, size));
        UpdateMoneyOrderModel model;
        model.value = 20000;
        model.vatRate = 10;
        model.allowPercent = true;
        model.invoiceType = 2;
        model.maxValue = 200000;
        model.showVat = true;
        model.name = QStringLiteral("Khai trương");
        OrderSheetOptions options;
        options.isSecondDisplay = true;
        options.miniSizeHeight = size.height() * 2.0 / 3.0;
        auto opening = launch(UpdateMoney::show(model, QStringLiteral("order_saleOrder"), options));
        QVERIFY(editorShown());
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Giảm giá đơn hàng"));
        QCOMPARE(ui->fieldText(QStringLiteral("updateMoney_input")), QStringLiteral("20,000"));
        QCOMPARE(ui->text(QStringLiteral("inputLabel")), QStringLiteral("Nhập giá trị"));
        QVERIFY(ui->isShown(QStringLiteral("keypadSuggestion_0")));
        QCOMPARE(ui->text(QStringLiteral("updateMoney_vat_value")), QStringLiteral("2,000 ₫"));

        // Percent: the field starts again from 0 and a number above 100 shows 100.
        QVERIFY(ui->click(QStringLiteral("updateMoney_mode_1")));
        QCOMPARE(ui->fieldText(QStringLiteral("updateMoney_input")), QStringLiteral("0"));
        QCOMPARE(ui->text(QStringLiteral("inputLabel")), QStringLiteral("Nhập phần trăm"));
        QVERIFY(!ui->isShown(QStringLiteral("keypadSuggestion_0")));
        press(QStringLiteral("150"));
        QCOMPARE(ui->fieldText(QStringLiteral("updateMoney_input")), QStringLiteral("100"));
        // 100 % of 200,000 at 10 %.
        QCOMPARE(ui->text(QStringLiteral("updateMoney_vat_value")), QStringLiteral("20,000 ₫"));

        // Money again: above the goods amount the field shows the goods amount.
        QVERIFY(ui->click(QStringLiteral("updateMoney_mode_0")));
        QCOMPARE(ui->fieldText(QStringLiteral("updateMoney_input")), QStringLiteral("0"));
        press(QStringLiteral("250"));
        QVERIFY(ui->click(QStringLiteral("keypadKey_000")));
        QCOMPARE(ui->fieldText(QStringLiteral("updateMoney_input")), QStringLiteral("200,000"));
        QVERIFY(ui->click(QStringLiteral("keypadClear")));
        press(QStringLiteral("30"));
        QVERIFY(ui->click(QStringLiteral("keypadKey_000")));
        QCOMPARE(ui->fieldText(QStringLiteral("updateMoney_input")), QStringLiteral("30,000"));
        QCOMPARE(ui->text(QStringLiteral("updateMoney_vat_value")), QStringLiteral("3,000 ₫"));

        // The name: its own small sheet; the editor keeps it until its confirmation.
        QCOMPARE(ui->text(QStringLiteral("updateMoney_name_value")), QStringLiteral("Khai trương"));
        QVERIFY(ui->click(QStringLiteral("updateMoney_name")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("updateMoneyName")));
        QCOMPARE(ui->fieldText(QStringLiteral("updateMoneyName_field")), QStringLiteral("Khai trương"));
        QVERIFY(ui->type(QStringLiteral("updateMoneyName_field"), QStringLiteral(" 2024")));
        QVERIFY(ui->click(QStringLiteral("updateMoneyName_confirm")));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("updateMoneyName")));
        QCOMPARE(ui->text(QStringLiteral("updateMoney_name_value")), QStringLiteral("Khai trương 2024"));
        QVERIFY(!opening->done);

        // The VAT rate: the picker closes with the row tapped.
        QVERIFY(ui->click(QStringLiteral("updateMoney_vat")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("vatRateSheet")));
        QVERIFY(ui->click(QStringLiteral("vatRow_8")));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("vatRateSheet")));
        QCOMPARE(ui->text(QStringLiteral("updateMoney_vat_value")), QStringLiteral("2,400 ₫"));

        QVERIFY(ui->click(QStringLiteral("keypadDone")));
        QTRY_VERIFY(opening->done);
        QVERIFY(opening->result);
        QCOMPARE(opening->result->value, std::optional<double>(30000));
        QCOMPARE(opening->result->percent, std::optional<int>());
        QCOMPARE(opening->result->vatRate, std::optional<int>(8));
        QCOMPARE(opening->result->name, std::optional<QString>(QStringLiteral("Khai trương 2024")));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("updateMoney")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The line price: decimals on the keypad, no switch, no name or VAT line; closing the sheet
    // gives the opener nothing.
    void linePriceClosed_data() { addPhoneAndDesktopRows(); }
    void linePriceClosed()
    {
        QFETCH(QSize, size);
        QVERIFY(store.set(2, 1));
        QVERIFY(ui->open(kUnderPage, {}, size));
        UpdateMoneyOrderModel model;
        model.value = 45000;
        model.allowDecimal = true;
        model.showVat = true;
        auto opening = launch(UpdateMoney::show(model, QStringLiteral("order_price")));
        QVERIFY(editorShown());
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Đơn giá"));
        QVERIFY(!ui->isShown(QStringLiteral("updateMoney_mode_0")));
        QVERIFY(!ui->isShown(QStringLiteral("updateMoney_name")));
        QVERIFY(!ui->isShown(QStringLiteral("updateMoney_vat")));
        QVERIFY(ui->click(QStringLiteral("keypadKey_.")));
        press(QStringLiteral("555"));
        QCOMPARE(ui->fieldText(QStringLiteral("updateMoney_input")), QStringLiteral("45,000.55"));
        QVERIFY(ui->click(QStringLiteral("bottomSheet_close")));
        QTRY_VERIFY(opening->done);
        QVERIFY(!opening->result);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // Typing into the desktop field: letters and signs do not get in; the maximum holds.
    void typedIntoTheField()
    {
        QVERIFY(store.set(std::optional<int>(0)));
        QVERIFY(ui->open(kUnderPage, {}, kDesktop));
        UpdateMoneyOrderModel model;
        model.allowPercent = true;
        model.maxValue = 50000;
        auto opening = launch(UpdateMoney::show(model, QStringLiteral("Giảm giá")));
        QVERIFY(editorShown());
        QVERIFY(ui->type(QStringLiteral("updateMoney_input"), QStringLiteral("-1a2,b")));
        QCOMPARE(ui->fieldText(QStringLiteral("updateMoney_input")), QStringLiteral("12"));
        QVERIFY(ui->type(QStringLiteral("updateMoney_input"), QStringLiteral("0000")));
        QCOMPARE(ui->fieldText(QStringLiteral("updateMoney_input")), QStringLiteral("50,000"));
        QVERIFY(ui->click(QStringLiteral("keypadDone")));
        QTRY_VERIFY(opening->done);
        QCOMPARE(opening->result->value, std::optional<double>(50000));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The one-field sheet hands back what was typed, unchecked: the caller decides.
    void updateText_data() { addPhoneAndDesktopRows(); }
    void updateText()
    {
        QFETCH(QSize, size);
        QVERIFY(ui->open(kUnderPage, {}, size));
        auto typed = launch(
            UpdateText::show(UiBus::instance(), AppConfig::instance(), QStringLiteral("Sản phẩm: Cà phê sữa")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("updateText")));
        QCOMPARE(composed(ui->text(QStringLiteral("bottomSheet_title"))), QStringLiteral("Nhập thuế suất (%)"));
        QCOMPARE(ui->text(QStringLiteral("inputLabel")), QStringLiteral("Sản phẩm: Cà phê sữa"));
        QVERIFY(ui->type(QStringLiteral("updateText_field"), QStringLiteral("7,5x")));
        QVERIFY(ui->click(QStringLiteral("updateText_confirm")));
        QTRY_VERIFY(typed->done);
        QCOMPARE(typed->result, std::optional<QString>(QStringLiteral("7,5x")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The calendar: days outside the limits do nothing; confirm gives the day chosen, cancel nothing.
    void calendar_data() { addPhoneAndDesktopRows(); }
    void calendar()
    {
        QFETCH(QSize, size);
        QVERIFY(ui->open(kUnderPage, {}, size));
        const auto open = [] {
            return launch(DateRangePicker::show(
                UiBus::instance(), AppConfig::instance(), QDate(2024, 5, 7), QDate(2023, 1, 1), QDate(2024, 5, 9)));
        };
        // A day after the latest is not taken: the initial day stays chosen.
        auto untouched = open();
        QTRY_VERIFY(ui->isShown(QStringLiteral("dateRangePicker")));
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Chọn ngày"));
        QVERIFY(!ui->item(QStringLiteral("dateRangePicker_next"))->isEnabled());
        QVERIFY(ui->click(QStringLiteral("dateRangePicker_day_20")));
        QVERIFY(ui->click(QStringLiteral("dateRangePicker_confirm")));
        QTRY_VERIFY(untouched->done);
        QCOMPARE(untouched->result, std::optional<QDate>(QDate(2024, 5, 7)));

        auto chosen = open();
        QTRY_VERIFY(ui->isShown(QStringLiteral("dateRangePicker")));
        QVERIFY(ui->click(QStringLiteral("dateRangePicker_day_3")));
        QVERIFY(ui->click(QStringLiteral("dateRangePicker_confirm")));
        QTRY_VERIFY(chosen->done);
        QCOMPARE(chosen->result, std::optional<QDate>(QDate(2024, 5, 3)));

        auto cancelled = launch(DateRangePicker::show(UiBus::instance(), AppConfig::instance(), QDate(2024, 5, 7)));
        QTRY_VERIFY(ui->isShown(QStringLiteral("dateRangePicker")));
        QVERIFY(ui->click(QStringLiteral("dateRangePicker_previous")));
        QVERIFY(ui->click(QStringLiteral("dateRangePicker_cancel")));
        QTRY_VERIFY(cancelled->done);
        QVERIFY(!cancelled->result);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

private:
    ComponentWindow window;
    PageHarness *ui = nullptr;
    StoreSession store;
};

QTEST_MAIN(TestUpdateMoneyPage)
#include "tst_updatemoneypage.moc"
