// Payment, processing areas, shifts, employees, VAT choices and quick-filter chips.

#include "models/areamodel.h"
#include "models/arearequest.h"
#include "models/chipfiltermodel.h"
#include "models/closeshiftrequest.h"
#include "models/employeemodel.h"
#include "models/listemployeerequest.h"
#include "models/listshiftrequest.h"
#include "models/loginbillexa.h"
#include "models/openshiftrequest.h"
#include "models/paymentmb.h"
#include "models/processingareamodel.h"
#include "models/shiftactionenumextension.h"
#include "models/shiftcheckmodel.h"
#include "models/shiftmodel.h"
#include "models/vatmodel.h"
#include "platform/record/recordio.h"

#include "platform/clock/clock.h"

#include <QTest>

#include "fixture.h"
#include "testjson.h"

using namespace qorv;

// Test data columns store their values by meta type, so the optional enums and the shift status
// are declared before they serve as column types.
Q_DECLARE_METATYPE(std::optional<qorv::AreaSettingEnum>)
Q_DECLARE_METATYPE(std::optional<qorv::AreaStatusEnum>)
Q_DECLARE_METATYPE(qorv::ShiftStatusEnum)

class TestSharedRecords : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs after each test function and data row, also after a failed check has returned early. A
    // fake clock lives on the stack of the test that installs it, so the global pointer must be
    // dropped before the next test reads the time.
    void cleanup() { Clock::setInstance(nullptr); }

    void paymentFromEmpty()
    {
        // An empty object is a valid payment: numbers fall back to 0, both times are invalid and
        // the method is unset.
        const auto p = rec::fromJsonText<PaymentMB>("{}");
        QVERIFY(p);
        QVERIFY(!p->createTime.isValid() && !p->updateTime.isValid() && !p->paymentMethod);
        // The text is compared as a whole, so key order counts too. Invalid times are written as
        // null, and amounts keep a decimal as 0.0 while ids are plain 0.
        QCOMPARE(rec::toJsonText(*p),
            J("{'creator':0,'createTime':null,'updater':0,'updateTime':null,'id':0,'billId':0,"
              "'paymentMethod':null,'amount':0.0,'cardAmount':0.0,'refund':0.0,'debtType':0,'debt':0.0}"));
        PaymentMB made;
        made.amount = 200000;
        made.paymentMethod = QStringLiteral("Chuyển khoản");
        made.methodIndex = 1;
        // copyOf is not a plain C++ copy: an index of 1 comes back as 0 while the method text
        // survives. A caller that needs the index has to set it again on the copy.
        const PaymentMB copy = rec::copyOf(made);
        QCOMPARE(copy.methodIndex, 0); // not part of the JSON form
        QCOMPARE(copy.paymentMethod, made.paymentMethod);
        QString error;
        // A payment time in day/month/year form refuses the whole record instead of leaving the
        // time invalid. The error opens with the field name and a colon, which the next check
        // relies on.
        QVERIFY(!rec::fromJsonText<PaymentMB>(J("{'updateTime':'07/05/2024 09:00'}"), &error));
        QVERIFY2(error.startsWith(QStringLiteral("updateTime:")), qPrintable(error));
    }

    void processingArea()
    {
        const auto a = rec::fromJsonText<ProcessingAreaModel>(J("{'name':'Bếp'}"));
        // A missing id reads as 0 and is then written out, so a parsed and rewritten area gains a
        // key it did not have.
        QCOMPARE(a->id, 0);
        QCOMPARE(rec::toJsonText(*a), J("{'id':0,'name':'Bếp'}"));
    }

    void areaCodes_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::optional<AreaSettingEnum>>("setting");
        QTest::addColumn<std::optional<AreaStatusEnum>>("active");
        using S = AreaSettingEnum;
        using A = AreaStatusEnum;
        // The settings are coded 0, 1 and 2 for printer, kitchen and both, and the states 1, 0 and
        // -1 for active, inactive and deleted. The first three rows pair them so that each code is
        // read once.
        QTest::newRow("printer, active") << J("{'setting':0,'active':1}") << std::optional(S::printer)
                                         << std::optional(A::active);
        QTest::newRow("kitchen, inactive")
            << J("{'setting':1,'active':0}") << std::optional(S::kitchen) << std::optional(A::inactive);
        QTest::newRow("both, deleted") << J("{'setting':2,'active':-1}") << std::optional(S::printerAndKitchen)
                                       << std::optional(A::deleted);
        // A number outside the known codes, here setting 3 and active 2, leaves the field empty
        // and does not refuse the record.
        QTest::newRow("unknown codes") << J("{'setting':3,'active':2}") << std::optional<S>() << std::optional<A>();
        // Text and booleans are not converted: '1' does not become kitchen and true does not
        // become active.
        QTest::newRow("not whole numbers")
            << J("{'setting':'1','active':true}") << std::optional<S>() << std::optional<A>();
        // Fractions are not cut to a code either. Cutting would turn 1.5 into kitchen and 0.5 into
        // inactive.
        QTest::newRow("fractions") << J("{'setting':1.5,'active':0.5}") << std::optional<S>() << std::optional<A>();
        QTest::newRow("absent") << J("{}") << std::optional<S>() << std::optional<A>();
    }
    void areaCodes()
    {
        QFETCH(QByteArray, json);
        QFETCH(std::optional<AreaSettingEnum>, setting);
        QFETCH(std::optional<AreaStatusEnum>, active);
        const auto a = rec::fromJsonText<AreaModel>(json);
        // The record must parse in each row, the ones with bad codes included. Only the two fields
        // tell the difference.
        QVERIFY(a);
        QCOMPARE(a->setting, setting);
        QCOMPARE(a->active, active);
    }

    void areaRequest()
    {
        AreaRequest r;
        r.comId = 12;
        r.page = 0;
        r.size = 20;
        r.name = QStringLiteral("bếp");
        r.active = AreaStatusEnum::active;
        // The enum goes out as its number, and the unset setting is written as null instead of
        // being left out.
        QCOMPARE(rec::toJsonText(r), J("{'comId':12,'page':0,'size':20,'name':'bếp','setting':null,'active':1}"));
        r.active.reset();
        QCOMPARE(valueText(rec::toJsonText(r), "active"), QByteArray("null"));
        // The negative code must survive writing, since -1 is a state of its own and differs from
        // the null of no filter value.
        r.active = AreaStatusEnum::deleted;
        QCOMPARE(valueText(rec::toJsonText(r), "active"), QByteArray("-1"));
    }

    void enumsPrint_data()
    {
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QString>("expected");
        // The printed form is the enum's type name, a dot and the value's name, so renaming a type
        // or a value changes these texts.
        QTest::newRow("status") << toString(AreaStatusEnum::active) << QStringLiteral("AreaStatusEnum.active");
        QTest::newRow("setting") << toString(AreaSettingEnum::printerAndKitchen)
                                 << QStringLiteral("AreaSettingEnum.printerAndKitchen");
        QTest::newRow("shift status") << toString(ShiftStatusEnum::inProgress)
                                      << QStringLiteral("ShiftStatusEnum.inProgress");
        QTest::newRow("shift action") << toString(ShiftActionEnum::close) << QStringLiteral("ShiftActionEnum.close");
    }
    void enumsPrint()
    {
        QFETCH(QString, printed);
        QFETCH(QString, expected);
        QCOMPARE(printed, expected);
    }

    void shiftActionTexts()
    {
        // Title and hint are checked for both actions, so a swapped case would show up in either
        // pair.
        QCOMPARE(ShiftActionEnumExtension::title(ShiftActionEnum::open), QStringLiteral("shift_openShiftInfo"));
        QCOMPARE(ShiftActionEnumExtension::inputHint(ShiftActionEnum::open), QStringLiteral("shift_openingCash"));
        QCOMPARE(ShiftActionEnumExtension::title(ShiftActionEnum::close), QStringLiteral("shift_closeShiftInfo"));
        QCOMPARE(ShiftActionEnumExtension::inputHint(ShiftActionEnum::close), QStringLiteral("shift_totalClosingCash"));
    }

    void shiftStatus_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<ShiftStatusEnum>("status");
        using S = ShiftStatusEnum;
        // A known code wins over the end time in both directions: 1 stays in progress despite an
        // end, and 0 in the next row is finished without one.
        QTest::newRow("1 with an end is still in progress")
            << J("{'status':1,'endTime':'2024-05-07T15:00:00'}") << S::inProgress;
        QTest::newRow("0 without an end is finished") << J("{'status':0}") << S::finished;
        QTest::newRow("no status, no end") << J("{}") << S::inProgress;
        QTest::newRow("no status, an end") << J("{'endTime':'2024-05-07T15:00:00'}") << S::finished;
        // Code 5 is unknown and treated like no code, so the end time decides, and a readable end
        // means finished.
        QTest::newRow("unknown code, an end") << J("{'status':5,'endTime':'2024-05-07T15:00:00'}") << S::finished;
        // An end time that can't be read counts as no end. With the status null as well, the shift
        // is taken to be in progress.
        QTest::newRow("null status, unreadable end") << J("{'status':null,'endTime':'hôm nay'}") << S::inProgress;
    }
    void shiftStatus()
    {
        QFETCH(QByteArray, json);
        QFETCH(ShiftStatusEnum, status);
        const auto s = rec::fromJsonText<ShiftDetailModel>(json);
        QVERIFY(s);
        // Comparing the printed names makes a failure show which status came out.
        QCOMPARE(toString(s->status), toString(status));
    }

    void shiftStartsNowWhenUnknown_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("absent") << J("{}");
        // A start time that can't be read is handled like a missing one and does not refuse the
        // record, unlike the payment's update time above.
        QTest::newRow("unreadable") << J("{'startTime':'sáng nay'}");
    }
    void shiftStartsNowWhenUnknown()
    {
        QFETCH(QByteArray, json);
        FakeClock clock(QDateTime(QDate(2024, 5, 7), QTime(7, 30)));
        // The fake clock has to be in place before the parse, because the missing start is filled
        // with the clock's time at that moment. With the real clock the expected 07:30 on 7 May
        // 2024 could not be compared exactly.
        Clock::setInstance(&clock);
        const auto s = rec::fromJsonText<ShiftDetailModel>(json);
        QVERIFY(s);
        QCOMPARE(s->startTime, QDateTime(QDate(2024, 5, 7), QTime(7, 30)));
        // Only the start is filled from the clock. An end filled the same way would make an open
        // shift look finished.
        QVERIFY(!s->endTime.isValid());
    }

    void shiftAmounts()
    {
        // A null closing cash stays empty and is not turned into 0, so a shift not yet counted
        // differs from one closed with no cash.
        const auto s = rec::fromJsonText<ShiftDetailModel>(
            J("{'receiveAmount':150000,'otherPaymentAmount':2500.5,'openingCash':500000,'closingCash':null}"));
        QVERIFY(s);
        QCOMPARE(s->receiveAmount, 150000.0);
        QCOMPARE(s->otherPaymentAmount, 2500.5);
        QCOMPARE(s->openingCash, 500000.0);
        QVERIFY(!s->closingCash && !s->description);
        QString error;
        // A status of the wrong JSON type refuses the whole shift, whereas an unknown number falls
        // back to the end time. Area codes are more lenient and just become empty.
        QVERIFY(!rec::fromJsonText<ShiftDetailModel>(J("{'status':'1'}"), &error));
        QVERIFY2(error.startsWith(QStringLiteral("status:")), qPrintable(error));
        // Unlike the shift detail, which parses from an empty object, this model requires its
        // details key.
        QVERIFY(!rec::fromJsonText<ShiftModel>(J("{}"), &error));
        QVERIFY2(error.startsWith(QStringLiteral("details:")), qPrintable(error));
    }

    void shiftCheck()
    {
        // A lone shift id is enough for a valid answer, and a missing permission to open tests as
        // false.
        const auto c = rec::fromJsonText<ShiftCheckModel>(J("{'overtimeShiftId':9}"));
        QCOMPARE(c->overtimeShiftId, std::optional<qint64>(9));
        QVERIFY(!c->canOpenShift);
        QVERIFY(!rec::fromJsonText<ShiftCheckModel>("{}")->overtimeShiftId);
    }

    void requestBodies_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QByteArray>("expected");
        // The requests are filled by position, so reordering members of the same kind would still
        // compile and swap values. Whole amounts are written with a decimal: 500000 becomes
        // 500000.0, while the store id stays 12.
        OpenShiftRequest open{500000, 12, std::nullopt};
        QTest::newRow("open shift") << rec::toJsonText(open) << J("{'money':500000.0,'comId':12,'description':null}");
        CloseShiftRequest close{7, 1250000, 12, QStringLiteral("Thiếu 10.000"), 1260000};
        QTest::newRow("close shift") << rec::toJsonText(close)
                                     << J("{'id':7,'money':1250000.0,'comId':12,'description':'Thiếu 10.000',"
                                          "'expectedCash':1260000.0}");
        ListShiftRequest list{0, 20, QStringLiteral("2024-05-01"), std::nullopt, true};
        QTest::newRow("shift list") << rec::toJsonText(list)
                                    << J("{'page':0,'size':20,'fromDate':'2024-05-01','toDate':null,'isStart':true}");
        QTest::newRow("employee list") << rec::toJsonText(ListEmployeeRequest{1, 10}) << J("{'page':1,'size':10}");
        // The member order and the written order differ here: service comes before the address in
        // the initializer but after it in the JSON. All four are strings, so the compiler would
        // not notice a mix-up.
        LoginBillexa login{QStringLiteral("0101234567"), QStringLiteral("mật khẩu"), QStringLiteral("hddt"),
            QStringLiteral("https://hd.example.vn")};
        QTest::newRow("e-invoice login") << rec::toJsonText(login)
                                         << J("{'username':'0101234567','password':'mật khẩu',"
                                              "'url':'https://hd.example.vn','service':'hddt'}");
    }
    void requestBodies()
    {
        QFETCH(QByteArray, written);
        QFETCH(QByteArray, expected);
        // The rows already hold the written bytes, as the requests are serialized while the table
        // is built.
        QCOMPARE(written, expected);
    }

    void employeeRoles_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("roles");
        // The roles come from the companies entry whose comId equals the employee's own. With 12,
        // the entry for 11 is passed over and the two role names of the second entry are kept in
        // their order.
        QTest::newRow("own store's entry")
            << J("{'id':1,'comId':12,'name':'An','havePermission':true,'companies':["
                 "{'comId':11,'roles':[{'roleName':'Kế toán'}]},"
                 "{'comId':12,'roles':[{'roleName':'Thu ngân'},{'roleName':'Phục vụ'}]}]}")
            << QStringList{QStringLiteral("Thu ngân"), QStringLiteral("Phục vụ")};
        // An employee with no entry for the own store is still valid and simply has no roles.
        QTest::newRow("no entry for the store") << J("{'id':1,'comId':12,'name':'An','havePermission':false,"
                                                     "'companies':[{'comId':11,'roles':[{'roleName':'Kế toán'}]}]}")
                                                << QStringList{};
        // Roles of several matching entries are not merged: the search ends at the first entry for
        // 12, so the second role is missing from the result.
        QTest::newRow("two matching, the first counts")
            << J("{'id':1,'comId':12,'name':'An','havePermission':false,'companies':["
                 "{'comId':12,'roles':[{'roleName':'Quản lý'}]},{'comId':12,'roles':[{'roleName':'Thu ngân'}]}]}")
            << QStringList{QStringLiteral("Quản lý")};
    }
    void employeeRoles()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, roles);
        QString error;
        const auto e = rec::fromJsonText<EmployeeModel>(json, &error);
        QVERIFY2(e, qPrintable(error));
        QCOMPARE(e->roles, roles);
    }

    void employeeRequiredFields_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("errorPart");
        QTest::newRow("no name") << J("{'id':1,'comId':12,'havePermission':true,'companies':[]}")
                                 << QStringLiteral("name");
        // A required field that is null is refused just like one that is absent.
        QTest::newRow("null permission") << J("{'id':1,'comId':12,'name':'An','havePermission':null,'companies':[]}")
                                         << QStringLiteral("havePermission");
        QTest::newRow("no companies") << J("{'id':1,'comId':12,'name':'An','havePermission':true}")
                                      << QStringLiteral("companies");
        // Errors inside lists carry the whole path with the zero-based position of the entry, so
        // the field can be found in a long answer.
        QTest::newRow("own entry without roles")
            << J("{'id':1,'comId':12,'name':'An','havePermission':true,'companies':[{'comId':12}]}")
            << QStringLiteral("companies.[0].roles");
        QTest::newRow("role without a name")
            << J("{'id':1,'comId':12,'name':'An','havePermission':true,'companies':[{'comId':12,'roles':[{}]}]}")
            << QStringLiteral("companies.[0].roles.[0].roleName");
    }
    void employeeRequiredFields()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, errorPart);
        QString error;
        QVERIFY(!rec::fromJsonText<EmployeeModel>(json, &error));
        // The colon closes the path. Without it, an error about companies.[0].roles would also
        // pass for the row that expects companies.
        QVERIFY2(error.startsWith(errorPart + QLatin1Char(':')), qPrintable(error));
    }

    void employeePermission()
    {
        const auto e
            = rec::fromJsonText<EmployeeModel>(J("{'id':5,'comId':12,'name':'An','havePermission':false,'companies':[{'"
                                                 "comId':12,'roles':[{'roleName':'Thu ngân'}]}]}"));
        QVERIFY(e);
        // copyWith returns a changed employee and leaves the original alone, so the old permission
        // can still be shown or restored.
        const EmployeeModel granted = e->copyWith(true);
        QVERIFY(granted.havePermission && !e->havePermission);
        QCOMPARE(granted.roles, e->roles);
        // The body for changing a permission carries just the two ids and the new value. Name and
        // roles are left out.
        QCOMPARE(granted.toJsonUpdatePermission(), J("{'id':5,'comId':12,'havePermission':true}"));
    }

    void vatAndChips()
    {
        VatModel kct{VatModel::NotSubjectToVat, QStringLiteral("productDetail_noApplyTax"),
            QStringLiteral("productDetail_noApplyTaxDetail")};
        // The named rate reaches the map as its number, -1, which is also the value the VAT sheet
        // uses for its row.
        QCOMPARE(rec::toVariantMap(kct).value(QStringLiteral("rate")).toInt(), -1);
        ChipFilterModel chip{QStringLiteral("Hôm nay"), 0, QStringLiteral("07/05/2024"), QStringLiteral("07/05/2024")};
        // The chip's dates are plain text and are written exactly as given, with no conversion to
        // another date form.
        QCOMPARE(
            rec::toJsonText(chip), J("{'label':'Hôm nay','value':0,'fromDate':'07/05/2024','toDate':'07/05/2024'}"));
    }
};

QTEST_GUILESS_MAIN(TestSharedRecords)
#include "tst_sharedrecords.moc"
