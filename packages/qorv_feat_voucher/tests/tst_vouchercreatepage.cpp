// The promotion form page at phone and desktop sizes, driven through its fields and its
// controller: the kind sheet, the tier cards of the three kinds (money typing, the percent cap,
// adding and removing tiers), the save with its field checks and the request it sends, and the
// time sections with the calendar and time sheets. No QML warning is allowed.
#include "voucherdetail/voucherdetailcontrollerimp.h"
#include "voucherlist/voucherlistcontrollerimp.h"

#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "repository/voucherrepository.h"
#include "utils/tapguard.h"

#include "pageharness.h"
#include "pagesuite.h"
#include "promotionpagesession.h"
#include "uibusreader.h"

#include <QJsonDocument>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_VoucherPlugin)

using namespace qorv;
using namespace qorv::promotion;
using namespace qorv::test;

namespace {
const QString kPage = QStringLiteral("qrc:/Qorv/Voucher/qml/promotion/voucherdetail/VoucherCreatePage.qml");
} // namespace

class TestVoucherCreatePage : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<SessionFixture> fx;
    std::unique_ptr<PageHarness> ui;
    FakeClock clock{QDateTime(QDate(2024, 5, 7), QTime(9, 0))};
    VoucherDetailControllerImp *form = nullptr;
    int serial = 0;

    /// The list (registered by type, as the form's refresh finds it) and a form controller of a
    /// new promotion, made at `size`, and the page opened on it.
    bool openForm(QSize size)
    {
        AppConfig::instance().setViewSize(size);
        VoucherListControllerImp::obtain();
        form = VoucherDetailControllerImp::obtain(QStringLiteral("test-form-%1").arg(++serial), {});
        return ui->open(kPage, {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(form)}}, size)
            && ui->drawn();
    }
    bool shown(const QString &name)
    {
        return QTest::qWaitFor([&] { return ui->isShown(name); });
    }
    bool gone(const QString &name)
    {
        return QTest::qWaitFor([&] { return !ui->isShown(name); });
    }
    QString lastSnackText() const
    {
        const UiBus::Shown *s = lastShown(QStringLiteral("snackbar"));
        return s ? tr_(s->text) : QString();
    }
    QString buttonText(const QString &name) const
    {
        QQuickItem *label = PageHarness::inside(ui->item(name), name + QStringLiteral("_label"));
        return label ? PageHarness::textOf(label) : PageHarness::textOf(ui->item(name));
    }
    /// Scrolls the form's list to its footer's end (the time sections).
    bool scrollFormToEnd()
    {
        QQuickItem *list = ui->item(QStringLiteral("voucherCreateForm_list"));
        if (!list)
            return false;
        const qreal end
            = list->property("originY").toReal() + list->property("contentHeight").toReal() - list->height();
        list->setProperty("contentY", std::max<qreal>(list->property("originY").toReal(), end));
        return ui->drawn();
    }
    QQuickItem *inSheet(const QString &sheet, const QString &name) const
    {
        return PageHarness::inside(ui->item(sheet), name);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }

    void init()
    {
        server.reset();
        // The list's pages: empty unless a test says otherwise.
        server.addScript(backend::Script::on("GET", VoucherRepository::kPage).json(promotionPage({})).always());
        Clock::setInstance(&clock);
        clock.setNow(QDateTime(QDate(2024, 5, 7), QTime(9, 0)));
        fx = std::make_unique<SessionFixture>();
        QVERIFY(signInForPromotions(server, *fx));
        beginPageTest(*ui);
        // What the harness does not collect fails the test too: a component that cannot be made, a
        // binding that reads a missing controller.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Component is not ready|TypeError|ReferenceError")));
    }
    void cleanup()
    {
        endPageTest(*ui);
        Registry::instance().remove<VoucherListController>();
        form = nullptr;
        fx.reset();
        Clock::setInstance(nullptr);
    }
    void cleanupTestCase() { ui.reset(); }
    // Every file of the form loads on its own (an error in a file the test does not open would
    // otherwise only show when a user gets there).
    void everyFileLoads_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *f :
            {"VoucherCreatePage", "VoucherCreatePageM", "VoucherCreatePageW", "VoucherCreateForm", "VoucherHeaderForm",
                "PromoTextField", "ChoiceField", "PromoChoiceSheet", "CheckRow", "TierFrame", "TierNumberField",
                "TierSpinner", "DiscountField", "GoodsField", "Type100Card", "Type102Card", "Type200Card",
                "TimeConditionSections", "DateSection", "BirthdaySection", "TimeSlotSection", "TimeSlotField",
                "IgnoreSection", "VoucherDetailPage", "VoucherDetailView", "DetailCard", "PromotionMenuSheet"})
            QTest::newRow(f) << QStringLiteral("voucherdetail/%1.qml").arg(QLatin1String(f));
        for (const char *f : {"VoucherListPage", "VoucherListPageM", "VoucherListPageW", "VoucherListBody",
                 "VoucherCard", "VoucherPane"})
            QTest::newRow(f) << QStringLiteral("voucherlist/%1.qml").arg(QLatin1String(f));
        QTest::newRow("ProductListPage") << QStringLiteral("productlist/ProductListPage.qml");
        QTest::newRow("PromotionApplySheet") << QStringLiteral("apply/PromotionApplySheet.qml");
    }
    void everyFileLoads()
    {
        QFETCH(QString, file);
        QQmlComponent c(&ui->engine, QUrl(QStringLiteral("qrc:/Qorv/Voucher/qml/promotion/") + file));
        QVERIFY2(!c.isError(), qPrintable(c.errorString()));
    }

    // GIVEN a new promotion WHEN kind 102 is chosen in the kind sheet THEN one card of that kind
    // shows, without close button, with its add button.
    void aNewFormAndItsKindSheet_data() { addPhoneAndDesktopRows(); }
    void aNewFormAndItsKindSheet()
    {
        QFETCH(QSize, size);
        QVERIFY(openForm(size));
        const bool desktop = size == kDesktop;
        QCOMPARE(ui->isShown(QStringLiteral("voucherCreate_appBar")), !desktop);
        if (!desktop)
            QCOMPARE(ui->text(QStringLiteral("voucherCreate_appBar_title")), u"Thêm mới khuyến mại"_qs);
        QCOMPARE(ui->isShown(QStringLiteral("backConfirmButton_skip")), desktop);
        QCOMPARE(buttonText(QStringLiteral("backConfirmButton_apply")), u"Thêm mới khuyến mại"_qs);
        QCOMPARE(ui->fieldText(QStringLiteral("voucherHeader_type")), u"Chọn hình thức"_qs);
        QVERIFY(ui->item(QStringLiteral("voucherHeader_active"))->property("selected").toBool());
        QVERIFY(!ui->item(QStringLiteral("voucherHeader_notActive"))->property("selected").toBool());
        QVERIFY(!ui->isShown(QStringLiteral("tier102_0")));
        // One empty time-slot row, without its buttons.
        QVERIFY(ui->isShown(QStringLiteral("timeSlot_0")));
        QCOMPARE(ui->item(QStringLiteral("timeSlot_0_add"))->opacity(), 0.0);

        QVERIFY(ui->click(QStringLiteral("voucherHeader_type")));
        QVERIFY(shown(QStringLiteral("promoChoiceSheet")));
        QVERIFY(ui->drawn());
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), u"Hình thức"_qs);
        QCOMPARE(ui->text(QStringLiteral("promoChoiceSheet_row_0_text")), u"Giảm giá theo tổng tiền"_qs);
        QCOMPARE(ui->text(QStringLiteral("promoChoiceSheet_row_2_text")), u"Mua hàng khuyến mại hàng"_qs);
        QVERIFY(ui->click(QStringLiteral("promoChoiceSheet_row_1")));
        QVERIFY(ui->click(inSheet(QStringLiteral("promoChoiceSheet"), QStringLiteral("backConfirmButton_apply"))));
        QVERIFY(gone(QStringLiteral("promoChoiceSheet")));
        QCOMPARE(form->promotionTypeCode(), 102);
        QVERIFY(shown(QStringLiteral("tier102_0")));
        QCOMPARE(ui->fieldText(QStringLiteral("voucherHeader_type")), u"Tặng hàng hóa"_qs);
        QVERIFY(!ui->isShown(QStringLiteral("tier102_0_close")));
        QVERIFY(ui->isShown(QStringLiteral("tier102_0_add")));
        QVERIFY(ui->isShown(QStringLiteral("tier102_0_getGoods")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN kind 100 WHEN money is typed THEN it shows grouped and is stored plain; a percent
    // above 100 comes back as 100; the add button needs the last maximum; the close button
    // removes a tier.
    void tiersOfKind100_data() { addPhoneAndDesktopRows(); }
    void tiersOfKind100()
    {
        QFETCH(QSize, size);
        QVERIFY(openForm(size));
        form->chooseType(100);
        QVERIFY(shown(QStringLiteral("tier100_0")));
        QVERIFY(ui->isShown(QStringLiteral("voucherHeader_autoApply")));
        QVERIFY(!ui->isShown(QStringLiteral("voucherHeader_fixedQuantity")));

        QVERIFY(ui->type(QStringLiteral("tier100_0_minValue"), QStringLiteral("150000")));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("tier100_0_minValue")), QStringLiteral("150,000"));
        QCOMPARE(form->conditions().at(0).minValue, std::optional<qint64>(150000));
        QVERIFY(ui->type(QStringLiteral("tier100_0_discount_value"), QStringLiteral("150")));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("tier100_0_discount_value")), QStringLiteral("100"));
        QCOMPARE(form->conditions().at(0).discountPercent, std::optional<int>(100));

        // No maximum on the last tier: nothing is added.
        QVERIFY(ui->tap(QStringLiteral("tier100_0_add")));
        QTRY_COMPARE(lastSnackText(), u"Giá trị tối đa không được để trống"_qs);
        QCOMPARE(form->tierCount(), 1);
        QVERIFY(ui->type(QStringLiteral("tier100_0_maxValue"), QStringLiteral("300000")));
        QVERIFY(ui->tap(QStringLiteral("tier100_0_add")));
        QTRY_COMPARE(form->tierCount(), 2);
        QVERIFY(shown(QStringLiteral("tier100_1")));
        QVERIFY(ui->isShown(QStringLiteral("tier100_0_close")));
        QVERIFY(!ui->isShown(QStringLiteral("tier100_0_add")));
        QVERIFY(ui->isShown(QStringLiteral("tier100_1_add")));
        QCOMPARE(form->conditions().at(0).minValue, std::optional<qint64>(150000));

        QVERIFY(ui->tap(QStringLiteral("tier100_1_close")));
        QTRY_COMPARE(form->tierCount(), 1);
        QVERIFY(gone(QStringLiteral("tier100_1")));
        QVERIFY(!ui->isShown(QStringLiteral("tier100_0_close")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN an empty code WHEN saved THEN the field says why and nothing is sent; WHEN the form is
    // complete THEN the create request carries it and the success text shows.
    void saveCreates_data() { addPhoneAndDesktopRows(); }
    void saveCreates()
    {
        QFETCH(QSize, size);
        server.addScript(
            backend::Script::on("POST", VoucherRepository::kCreate)
                .json(QJsonObject{{QStringLiteral("status"), true}, {QStringLiteral("data"), QJsonObject()}}));
        QVERIFY(openForm(size));
        form->chooseType(100);
        QVERIFY(shown(QStringLiteral("tier100_0")));
        QVERIFY(ui->click(PageHarness::inside(
            ui->item(QStringLiteral("voucherCreateForm_buttons")), QStringLiteral("backConfirmButton_apply"))));
        QTRY_COMPARE(ui->fieldError(QStringLiteral("voucherHeader_code")), u"Mã chương trình không được để trống!"_qs);
        QTest::qWait(30);
        QVERIFY(server.requestsTo(VoucherRepository::kCreate).isEmpty());

        QMetaObject::invokeMethod(ui->item(QStringLiteral("voucherCreateForm_list")), "positionViewAtBeginning");
        QVERIFY(ui->drawn());
        QVERIFY(ui->type(QStringLiteral("voucherHeader_code"), QStringLiteral("KM01")));
        QVERIFY(ui->type(QStringLiteral("voucherHeader_name"), QStringLiteral("Mua nhieu giam nhieu")));
        QVERIFY(ui->type(QStringLiteral("tier100_0_minValue"), QStringLiteral("100000")));
        QVERIFY(ui->type(QStringLiteral("tier100_0_discount_value"), QStringLiteral("10")));
        TapGuard::shared().reset();
        QVERIFY(ui->click(PageHarness::inside(
            ui->item(QStringLiteral("voucherCreateForm_buttons")), QStringLiteral("backConfirmButton_apply"))));
        QTRY_COMPARE_WITH_TIMEOUT(server.requestsTo(VoucherRepository::kCreate).size(), 1, 3000);
        const QJsonObject sent
            = QJsonDocument::fromJson(server.requestsTo(VoucherRepository::kCreate).constFirst().body).object();
        QCOMPARE(sent.value(QStringLiteral("code")).toString(), QStringLiteral("KM01"));
        QCOMPARE(sent.value(QStringLiteral("name")).toString(), QStringLiteral("Mua nhieu giam nhieu"));
        QCOMPARE(sent.value(QStringLiteral("type")).toInt(), 100);
        const QJsonObject tier = sent.value(QStringLiteral("conditions")).toArray().at(0).toObject();
        QCOMPARE(tier.value(QStringLiteral("minValue")).toInteger(), 100000);
        QCOMPARE(tier.value(QStringLiteral("discountPercent")).toString(), QStringLiteral("10"));
        QTRY_COMPARE(lastSnackText(), u"Đã thêm chương trình khuyến mại"_qs);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a new promotion WHEN a later start is chosen in the calendar sheet THEN it shows and
    // the status turns to not active; time slots come from the time sheet and a complete row adds
    // another; excluded dates come from the calendar of several days; a month from its sheet.
    void timeSections_data() { addPhoneAndDesktopRows(); }
    void timeSections()
    {
        QFETCH(QSize, size);
        QVERIFY(openForm(size));
        auto &bus = UiBus::instance();
        QCOMPARE(ui->fieldText(QStringLiteral("dateSection_start")), QStringLiteral("07/05/2024"));
        QCOMPARE(ui->fieldText(QStringLiteral("dateSection_end")), QString());

        QVERIFY(ui->click(QStringLiteral("dateSection_start")));
        QVERIFY(shown(QStringLiteral("calendarSheet")));
        QVERIFY(ui->drawn());
        // The promotion form's date sheet: "Chọn ngày", "Huỷ bỏ", "Xác nhận".
        QCOMPARE(UiBus::instance()
                     .sheets()
                     .constLast()
                     .toMap()
                     .value(QStringLiteral("properties"))
                     .toMap()
                     .value(QStringLiteral("cancelText")),
            QVariant(QStringLiteral("promotion_cancel")));
        QCOMPARE(buttonText(QStringLiteral("backConfirmButton_skip")), u"Huỷ bỏ"_qs);
        QVERIFY(ui->click(QStringLiteral("calendarSheet_calendar_day_20")));
        QVERIFY(ui->click(inSheet(QStringLiteral("calendarSheet"), QStringLiteral("backConfirmButton_apply"))));
        QVERIFY(gone(QStringLiteral("calendarSheet")));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("dateSection_start")), QStringLiteral("20/05/2024"));
        QTRY_VERIFY(ui->item(QStringLiteral("voucherHeader_notActive"))->property("selected").toBool());

        // The end's sheet offers the days from the start on.
        QVERIFY(ui->click(QStringLiteral("dateSection_end")));
        QVERIFY(shown(QStringLiteral("calendarSheet")));
        QVERIFY(ui->drawn());
        QVERIFY(!ui->item(QStringLiteral("calendarSheet_calendar_day_19"))->childItems().isEmpty());
        const QVariantMap props = bus.sheets().constLast().toMap().value(QStringLiteral("properties")).toMap();
        QCOMPARE(props.value(QStringLiteral("firstDate")).toString(), QStringLiteral("2024-05-20"));
        QCOMPARE(props.value(QStringLiteral("lastDate")).toString(), QStringLiteral("2034-05-20"));
        QVERIFY(bus.closeTopSheet(QStringLiteral("2024-05-31")));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("dateSection_end")), QStringLiteral("31/05/2024"));

        // A slot from 08:00 to 11:00, then its add button (the list scrolled to its end).
        scrollFormToEnd();
        QVERIFY(ui->click(QStringLiteral("timeSlot_0_start")));
        QVERIFY(shown(QStringLiteral("timePickerSheet")));
        QVERIFY(ui->drawn());
        QVERIFY(bus.closeTopSheet(QStringLiteral("08:00")));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("timeSlot_0_start")), QStringLiteral("08:00"));
        QVERIFY(ui->click(QStringLiteral("timeSlot_0_end")));
        QVERIFY(shown(QStringLiteral("timePickerSheet")));
        QVERIFY(ui->drawn());
        QVERIFY(bus.closeTopSheet(QStringLiteral("11:00")));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("timeSlot_0_end")), QStringLiteral("11:00"));
        QTRY_COMPARE(ui->item(QStringLiteral("timeSlot_0_add"))->opacity(), 1.0);
        QVERIFY(ui->tap(QStringLiteral("timeSlot_0_add")));
        QVERIFY(shown(QStringLiteral("timeSlot_1")));

        // Excluded dates: the calendar of several days within the validity.
        QVERIFY(scrollFormToEnd());
        QVERIFY(ui->click(QStringLiteral("ignoreSection_action")));
        QVERIFY(shown(QStringLiteral("calendarSheet")));
        QVERIFY(ui->drawn());
        const QVariantMap many = bus.sheets().constLast().toMap().value(QStringLiteral("properties")).toMap();
        QVERIFY(many.value(QStringLiteral("multiple")).toBool());
        QCOMPARE(many.value(QStringLiteral("firstDate")).toString(), QStringLiteral("2024-05-20"));
        QCOMPARE(many.value(QStringLiteral("lastDate")).toString(), QStringLiteral("2024-05-31"));
        QVERIFY(ui->click(QStringLiteral("calendarSheet_calendar_day_25")));
        QVERIFY(ui->click(inSheet(QStringLiteral("calendarSheet"), QStringLiteral("backConfirmButton_apply"))));
        QVERIFY(shown(QStringLiteral("ignoreDay_0")));
        QCOMPARE(ui->text(QStringLiteral("ignoreDay_0_text")), QStringLiteral("25/05/2024"));
        QCOMPARE(form->ignoreDayValues(), QStringList{QStringLiteral("2024-05-25")});

        // Months: only May is offered for 20 to 31 May.
        QVERIFY(scrollFormToEnd());
        QVERIFY(ui->click(QStringLiteral("monthSection")));
        QVERIFY(shown(QStringLiteral("promoChoiceSheet")));
        QVERIFY(ui->drawn());
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), u"Theo tháng"_qs);
        QCOMPARE(ui->item(QStringLiteral("promoChoiceSheet_rows"))->property("count").toInt(), 1);
        QVERIFY(ui->click(QStringLiteral("promoChoiceSheet_row_0")));
        QVERIFY(ui->click(inSheet(QStringLiteral("promoChoiceSheet"), QStringLiteral("backConfirmButton_apply"))));
        QVERIFY(gone(QStringLiteral("promoChoiceSheet")));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("monthSection")), QStringLiteral("5"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestVoucherCreatePage)
#include "tst_vouchercreatepage.moc"
