// The promotion row of the order panel over a create-order controller of the café: when it shows
// (an active "KM/BH" entry, cart lines, a store that applies promotions), what it says of the
// applied promotions and their money, and that a tap asks for the voucher page of the bill. No
// QML warning is allowed.

#include "createorder/controller/createorderctrlimp.h"

#include "assets.h"
#include "session/appinfor/appinfor.h"
#include "utils/tapguard.h"

#include <QQuickStyle>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include "createordertesthelpers.h"
#include "pagesuite.h"

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_BillPlugin)

using namespace qorv;
using namespace qorv::test;

namespace {
const QString kWidget = QStringLiteral("qrc:/Qorv/Bill/qml/order/voucher/VoucherWidget.qml");

/// The create-order controller, counting the voucher-page requests of the bill instead of
/// opening the page.
class CountingCreateOrderCtrl : public CreateOrderCtrlImp
{
public:
    using CreateOrderCtrlImp::CreateOrderCtrlImp;
    void openVouchers() override { ++openings; }
    int openings = 0;
};

Voucher voucher(qint64 id, const QString &name, bool withConditions = true)
{
    Voucher v;
    v.id = id;
    v.name = name;
    v.type = Voucher::TieredBillDiscount;
    if (withConditions) {
        Conditions c;
        c.desc = QStringLiteral("Giảm 10% hóa đơn từ 100.000 ₫");
        c.discountPercent = 10;
        c.minValue = 100000;
        v.conditions = {c};
    }
    return v;
}

DisplayConfigModel promotionEntry(bool active, const QString &name)
{
    DisplayConfigModel e;
    e.code = QStringLiteral("KM/BH");
    e.displayName = name;
    e.active = active;
    e.parentCode = QStringLiteral("BILL_ORDER");
    return e;
}
} // namespace

Q_DECLARE_METATYPE(QList<qorv::Voucher>)

class TestVoucherWidget : public QObject
{
    Q_OBJECT

    std::unique_ptr<PageHarness> ui;
    std::unique_ptr<CartSession> session;
    std::unique_ptr<CountingCreateOrderCtrl> ctrl;

    /// The café's session with or without promotions, the display entry given (none when its
    /// code is empty), and a controller over it.
    void start(bool voucherApply, const std::optional<DisplayConfigModel> &entry)
    {
        session = std::make_unique<CartSession>();
        auto company = std::make_shared<LastCompany>(*session->company);
        company->voucherApply = voucherApply ? 1 : 0;
        session->fx->box->put(SessionKeys::lastCompany, QVariant::fromValue(company));
        QVERIFY(finish(AppInfor::instance().initData()));
        QList<DisplayConfigModel> entries;
        if (entry)
            entries << *entry;
        QVERIFY(AppInfor::instance().updateDisplayConfig(entries));
        ctrl = std::make_unique<CountingCreateOrderCtrl>();
        ctrl->setPageCheck([](const QUrl &) { return true; });
        ctrl->initControllers();
        ctrl->getConfig();
    }
    void putLines(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto line = product(11 + i, QStringLiteral("Cà phê sữa %1").arg(i + 1), 25000);
            line->feature = 1;
            ctrl->state().listProductOrder << line;
        }
        ctrl->syncLists();
    }
    bool open(QSize size)
    {
        return ui->open(kWidget,
                   {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(ctrl.get())},
                       {QStringLiteral("regions"), ctrl->regions()}},
                   size)
            != nullptr;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startPageCase(ui)); }
    void init()
    {
        TapGuard::shared().reset();
        ui->warnings.clear();
    }
    void cleanup()
    {
        ui->close();
        ctrl.reset();
        session.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    // The row is drawn only with an active "KM/BH" entry, lines in the cart and a store that
    // applies promotions.
    void shownOnlyWhenItApplies_data()
    {
        QTest::addColumn<bool>("voucherApply");
        QTest::addColumn<bool>("hasEntry");
        QTest::addColumn<bool>("entryActive");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("shown");
        QTest::newRow("all holds") << true << true << true << 2 << true;
        QTest::newRow("no entry") << true << false << false << 2 << false;
        QTest::newRow("inactive entry") << true << true << false << 2 << false;
        QTest::newRow("empty cart") << true << true << true << 0 << false;
        QTest::newRow("store without promotions") << false << true << true << 2 << false;
    }
    void shownOnlyWhenItApplies()
    {
        QFETCH(bool, voucherApply);
        QFETCH(bool, hasEntry);
        QFETCH(bool, entryActive);
        QFETCH(int, lines);
        QFETCH(bool, shown);
        start(voucherApply,
            hasEntry ? std::optional(promotionEntry(entryActive, QStringLiteral("Ưu đãi"))) : std::nullopt);
        putLines(lines);
        QVERIFY(open(kPhone));
        QCOMPARE(ui->isShown(QStringLiteral("voucherWidget_row")), shown);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The row's texts: the entry's name (or "Khuyến mại"), then nothing applied, the applied
    // promotions' names in the coupon tag, or a first promotion without conditions reported.
    void captions_data()
    {
        QTest::addColumn<QString>("entryName");
        QTest::addColumn<QList<Voucher>>("vouchers");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("state"); // "" when the tag shows
        QTest::addColumn<QString>("names");
        QTest::newRow("nothing applied") << QStringLiteral("Ưu đãi") << QList<Voucher>{} << QStringLiteral("Ưu đãi")
                                         << QStringLiteral("Chọn khuyến mại") << QString();
        QTest::newRow("entry without a name") << QString() << QList<Voucher>{} << QStringLiteral("Khuyến mại")
                                              << QStringLiteral("Chọn khuyến mại") << QString();
        QTest::newRow("two applied") << QStringLiteral("Ưu đãi")
                                     << QList<Voucher>{voucher(1, QStringLiteral("Giảm 10% hóa đơn")),
                                            voucher(2, QStringLiteral("Voucher 20K"))}
                                     << QStringLiteral("Ưu đãi") << QString()
                                     << QStringLiteral("Giảm 10% hóa đơn, Voucher 20K");
        QTest::newRow("first without conditions")
            << QStringLiteral("Ưu đãi")
            << QList<Voucher>{voucher(3, QStringLiteral("Hết hạn"), false), voucher(1, QStringLiteral("Giảm 10%"))}
            << QStringLiteral("Ưu đãi") << QStringLiteral("Khuyến mại không hợp lệ") << QString();
    }
    void captions()
    {
        QFETCH(QString, entryName);
        QFETCH(QList<Voucher>, vouchers);
        QFETCH(QString, title);
        QFETCH(QString, state);
        QFETCH(QString, names);
        start(true, promotionEntry(true, entryName));
        putLines(1);
        ctrl->state().listVoucher = vouchers;
        ctrl->vouchersChanged();
        QVERIFY(open(kDesktop));
        QCOMPARE(ui->text(QStringLiteral("voucherWidget_title")), title);
        QCOMPARE(ui->isShown(QStringLiteral("voucherWidget_state")), !state.isEmpty());
        QCOMPARE(ui->isShown(QStringLiteral("voucherWidget_tag")), state.isEmpty());
        if (state.isEmpty())
            QCOMPARE(ui->text(QStringLiteral("voucherWidget_names")), names);
        else
            QCOMPARE(ui->text(QStringLiteral("voucherWidget_state")), state);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN nothing applied WHEN the selling logic applies two promotions THEN the row follows
    // at once; and when it drops them, the invitation comes back.
    void followsTheAppliedList()
    {
        start(true, promotionEntry(true, QStringLiteral("Khuyến mại")));
        putLines(1);
        QVERIFY(open(kPhone));
        QCOMPARE(ui->text(QStringLiteral("voucherWidget_state")), QStringLiteral("Chọn khuyến mại"));
        ctrl->state().listVoucher = {voucher(1, QStringLiteral("Giảm 10% hóa đơn"))};
        ctrl->vouchersChanged();
        QTRY_VERIFY(ui->isShown(QStringLiteral("voucherWidget_tag")));
        QCOMPARE(ui->text(QStringLiteral("voucherWidget_names")), QStringLiteral("Giảm 10% hóa đơn"));
        // The same count, another promotion: the names are read again.
        ctrl->state().listVoucher = {voucher(2, QStringLiteral("Voucher 20K"))};
        ctrl->vouchersChanged();
        QTRY_COMPARE(ui->text(QStringLiteral("voucherWidget_names")), QStringLiteral("Voucher 20K"));
        ctrl->state().listVoucher.clear();
        ctrl->vouchersChanged();
        QTRY_VERIFY(ui->isShown(QStringLiteral("voucherWidget_state")));
        QVERIFY(!ui->isShown(QStringLiteral("voucherWidget_tag")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The money the promotions take off shows under the row, as a subtraction, only when not 0.
    void discountRow()
    {
        start(true, promotionEntry(true, QStringLiteral("Khuyến mại")));
        putLines(1);
        ctrl->state().listVoucher = {voucher(1, QStringLiteral("Giảm 10% hóa đơn"))};
        ctrl->vouchersChanged();
        QVERIFY(open(kPhone));
        QVERIFY(!ui->isShown(QStringLiteral("voucherWidget_discount")));
        ctrl->state().orderModel.discountAmount = 30000;
        ctrl->orderChanged();
        QTRY_VERIFY(ui->isShown(QStringLiteral("voucherWidget_discount")));
        QQuickItem *line = ui->item(QStringLiteral("voucherWidget_discount"));
        QCOMPARE(line->property("valueText").toString(), QStringLiteral("- 30,000 ₫"));
        QCOMPARE(line->property("label").toString(), QStringLiteral("order_totalAmountVoucher"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // A tap on the row asks the create-order controller for the voucher page of the bill, once.
    void tapOpensTheBillsVoucherPage_data() { addPhoneAndDesktopRows(); }
    void tapOpensTheBillsVoucherPage()
    {
        QFETCH(QSize, size);
        start(true, promotionEntry(true, QStringLiteral("Khuyến mại")));
        putLines(2);
        QVERIFY(open(size));
        QVERIFY(ui->click(QStringLiteral("voucherWidget_tap")));
        QCOMPARE(ctrl->openings, 1);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestVoucherWidget)
#include "tst_voucherwidget.moc"
