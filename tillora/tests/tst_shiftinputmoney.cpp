// The shift money sheet: its texts by action, the amount's checks, the result it closes with,
// and the mixin that opens it and hands back what it closed with.
#include "assets.h"
#include "home/shiftinputmoneyctrl.h"
#include "home/shiftinputmoneymixin.h"
#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "session/appinfor/appinfor.h"

#include "sessionfixture.h"

#include <QCoroTask>
#include <QSignalSpy>
#include <QTest>

using namespace qorv;

namespace {

// Adds nothing to the mixin; it only gives the tests an object to call showMoneyInput() on.
struct Opener : ShiftInputMoneyMixin
{
};

/// Starts the mixin's sheet and returns where its result lands.
struct Opening
{
    // Kept apart from `result`, because a dismissed sheet also leaves that empty: `done` tells
    // "closed with nothing" from "still open".
    bool done = false;
    std::optional<ShiftInputModel> result;
};
// Returns as soon as the coroutine waits for the sheet, so the caller can work the open sheet and
// then look at the returned object. The opener is held by raw pointer and must live until the
// sheet has closed.
std::shared_ptr<Opening> open(Opener &opener, ShiftActionEnum action)
{
    auto out = std::make_shared<Opening>();
    // Everything is passed as a parameter and nothing is captured: parameters are kept in the
    // coroutine's frame, while captures would die with this temporary lambda at the first
    // suspension. The shared pointer also keeps the Opening alive until the result is written.
    [](Opener *o, ShiftActionEnum a, std::shared_ptr<Opening> r) -> QCoro::Task<> {
        const std::optional<ShiftInputModel> model = co_await o->showMoneyInput(a);
        r->result = model;
        r->done = true;
    }(&opener, action, out);
    return out;
}

// Sends one character at a time, as key presses would, so the keyboard accepts or refuses each one
// by itself: of "150.55" at scale 1 only the last 5 is dropped.
void type(NumericKeyboard *keyboard, const QString &keys)
{
    for (const QChar c : keys)
        keyboard->insertText(QString(c));
}

} // namespace

// The first tests drive the controller directly; the mixin tests go through UiBus and the
// Registry, where the controller has to appear and disappear with its sheet.
class TestShiftInputMoney : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Assets::loadTranslations(); }
    // Runs after failed tests too, so a sheet or controller left behind by a check that returned
    // early does not reach the next test.
    void cleanup()
    {
        UiBus::instance().reset();
        Registry::instance().remove<ShiftInputMoneyCtrl>();
        // The clock set in texts() is a local of that function, so the global pointer to it is
        // dropped before another test can ask for the time.
        Clock::setInstance(nullptr);
        fx.reset();
    }

    void texts_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("emptyMessage");
        QTest::newRow("open") << int(ShiftActionEnum::open) << "Thông tin vào ca"
                              << "Tiền mặt đầu ca không được để trống!";
        QTest::newRow("close") << int(ShiftActionEnum::close) << "Thông tin kết ca"
                               << "Tổng tiền mặt kết ca không được để trống!";
    }
    void texts()
    {
        QFETCH(int, action);
        QFETCH(QString, title);
        QFETCH(QString, emptyMessage);
        // A fixed day makes the date checkable: 7 May 2024 is shown day first, as 07/05/2024.
        FakeClock clock(QDateTime(QDate(2024, 5, 7), QTime(9, 0)));
        Clock::setInstance(&clock);
        ShiftInputMoneyCtrl ctrl{ShiftActionEnum(action)};
        ctrl.onInit();
        // title() gives a translation key, so it is looked up here; amountError() below is
        // compared as it comes.
        QCOMPARE(Tr::instance().t(ctrl.title()), title);
        QCOMPARE(ctrl.isOpenAction(), action == int(ShiftActionEnum::open));
        QCOMPARE(ctrl.createDate(), QStringLiteral("07/05/2024"));
        // Confirming an empty amount keeps the sheet and says what is missing.
        QSignalSpy invalid(&ctrl, &ShiftInputMoneyCtrl::invalid);
        // A refused confirm does three things at once: it returns false, sets the error text and
        // emits `invalid` a single time.
        QVERIFY(!ctrl.confirmFunc());
        QCOMPARE(ctrl.amountError(), emptyMessage);
        QCOMPARE(invalid.size(), 1);
    }

    void validateAmount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << ""
                               << "Tiền mặt đầu ca không được để trống!";
        // Spaces count as no amount and get the same message as an empty field.
        QTest::newRow("blank") << "  "
                               << "Tiền mặt đầu ca không được để trống!";
        // This word in the field marks an overflow, and the error expected for it is the bare key.
        QTest::newRow("overflow") << "Lỗi"
                                  << "bills_errorDataOverload";
        QTest::newRow("an amount") << "500,000"
                                   << "";
        // Zero is a valid amount; only a missing one is refused.
        QTest::newRow("zero") << "0"
                              << "";
    }
    void validateAmount()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        ShiftInputMoneyCtrl ctrl(ShiftActionEnum::open);
        QCOMPARE(ctrl.validateAmount(text), error);
    }

    void result_data()
    {
        QTest::addColumn<int>("scale"); // the store's unit-price scale; -1: none
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("storedNote");
        // The field keeps the decimal but the result is a whole number: "150.5" is shown and 150
        // is returned.
        QTest::newRow("one hundred fifty and a half, scale 1") << 1 << "150.5"
                                                               << ""
                                                               << "150.5" << qint64(150) << "";
        QTest::newRow("a second decimal is refused at scale 1") << 1 << "150.55"
                                                                << ""
                                                                << "150.5" << qint64(150) << "";
        // Without a scale three decimals are taken and the fourth is refused: "12.3456" stops at
        // "12.345", and the amount is 12.
        QTest::newRow("no scale allows 3 decimals") << -1 << "12.3456"
                                                    << ""
                                                    << "12.345" << qint64(12) << "";
        // The keys hold no separators; the keyboard groups them for display, and the amount comes
        // out as 2000000 again.
        QTest::newRow("grouped thousands") << 0 << "2000000"
                                           << "Ca sáng"
                                           << "2,000,000" << qint64(2000000) << "Ca sáng";
        QTest::newRow("a note of spaces") << 0 << "1000"
                                          << "   "
                                          << "1,000" << qint64(1000) << "";
        // Only the ends are trimmed, the line break included; the space inside the note stays.
        QTest::newRow("a note is trimmed") << 0 << "1000"
                                           << "  Thiếu 10.000 \n"
                                           << "1,000" << qint64(1000) << "Thiếu 10.000";
    }
    void result()
    {
        QFETCH(int, scale);
        QFETCH(QString, keys);
        QFETCH(QString, note);
        QFETCH(QString, shown);
        QFETCH(qint64, amount);
        QFETCH(QString, storedNote);
        // AppInfor is shared by the whole process, so the record of the previous data row is
        // cleared first.
        AppInfor::instance().reset();
        auto company = std::make_shared<LastCompany>();
        // The table cannot hold a missing value in its int column, so -1 is turned into an empty
        // optional here.
        company->roundScaleUnitPrice = scale < 0 ? std::nullopt : std::optional<int>(scale);
        // The session's store record, as the login leaves it.
        QVERIFY(setCompany(company));
        // Made only after the store record is in place, so that the controller finds the scale of
        // this row when it starts.
        ShiftInputMoneyCtrl ctrl(ShiftActionEnum::open);
        ctrl.onInit();
        type(ctrl.numericKeyboard(), keys);
        QCOMPARE(ctrl.numericKeyboard()->text(), shown);
        ctrl.noteModel()->setText(note);
        const auto model = ctrl.result();
        QVERIFY(model);
        QCOMPARE(model->amount, amount);
        QCOMPARE(model->note, storedNote);
    }

    void mixinReturnsWhatTheSheetClosesWith()
    {
        Opener opener;
        // No event loop is needed: the sheet is already on the bus when open() returns.
        auto opening = open(opener, ShiftActionEnum::close);
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        const QVariantMap sheet = UiBus::instance().sheets().first().toMap();
        QCOMPARE(sheet.value(QStringLiteral("component")).toUrl(), ShiftInputMoneyMixin::sheetPage());
        QCOMPARE(sheet.value(QStringLiteral("title")).toString(), QStringLiteral("Thông tin kết ca"));
        // A third of the window on the desktop.
        QCOMPARE(sheet.value(QStringLiteral("maxWidthFraction")).toDouble(), 1.0 / 3.0);
        // A borrowed pointer. It must not be used once the sheet has closed, because the
        // controller leaves the Registry with it.
        auto *ctrl = Registry::instance().find<ShiftInputMoneyCtrl>();
        QVERIFY(ctrl);
        QCOMPARE(sheet.value(QStringLiteral("controller")).value<QObject *>(), ctrl);

        // Confirming an empty amount keeps the sheet open.
        QVERIFY(!ctrl->confirmFunc());
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        QVERIFY(!opening->done);

        // The keypad's confirm key confirms.
        type(ctrl->numericKeyboard(), QStringLiteral("21340000"));
        ctrl->noteModel()->setText(QStringLiteral("Thiếu 10.000"));
        // Confirming, closing the sheet and resuming the waiting coroutine all happen within this
        // call, so the checks below need no wait.
        ctrl->numericKeyboard()->done();
        QVERIFY(opening->done);
        QCOMPARE(
            opening->result, std::optional<ShiftInputModel>(ShiftInputModel{21340000, QStringLiteral("Thiếu 10.000")}));
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        // Nothing survives the sheet.
        QVERIFY(!Registry::instance().find<ShiftInputMoneyCtrl>());
    }

    void dismissedSheetGivesNothing()
    {
        Opener opener;
        auto first = open(opener, ShiftActionEnum::open);
        auto *ctrl = Registry::instance().find<ShiftInputMoneyCtrl>();
        type(ctrl->numericKeyboard(), QStringLiteral("5000"));
        // Closing without a confirm finishes the coroutine with an empty result, although 5000 had
        // been typed.
        QVERIFY(UiBus::instance().closeTopSheet());
        QVERIFY(first->done);
        QVERIFY(!first->result);
        QVERIFY(!Registry::instance().find<ShiftInputMoneyCtrl>());
        // The next opening starts afresh.
        auto second = open(opener, ShiftActionEnum::open);
        // The 5000 typed before must not come back: the second sheet gets a controller of its own
        // with an empty field.
        QCOMPARE(Registry::instance().find<ShiftInputMoneyCtrl>()->numericKeyboard()->text(), QString());
        // Closed so that the second coroutine finishes while `opener`, a local it points to, still
        // exists.
        QVERIFY(UiBus::instance().closeTopSheet());
        QVERIFY(second->done);
    }

private:
    /// Makes `company` the session's store record (through the application box, as the login does).
    bool setCompany(const std::shared_ptr<LastCompany> &company)
    {
        fx = std::make_unique<qorv::test::SessionFixture>();
        fx->box->put(SessionKeys::lastCompany, QVariant::fromValue(company));
        fx->box->put(SessionKeys::lastUser, QVariant::fromValue(std::make_shared<LastUser>()));
        // Waits for the load to end, so the caller can build a controller straight away; false
        // means the record was not taken over.
        return qorv::test::finish(AppInfor::instance().initData());
    }
    // Set by setCompany() alone, so it is null in the other tests. It stays alive past the test
    // body, until cleanup().
    std::unique_ptr<qorv::test::SessionFixture> fx;
};

QTEST_MAIN(TestShiftInputMoney)
#include "tst_shiftinputmoney.moc"
