// The member-card upgrade policy against the in-process stand-in: the load and the apply date
// (a malformed date falls back to now), the edit sheet's fields and what "Hoàn thành" makes of
// them, the ticks, "Cập nhật" sending only the ticked kinds with the apply date (the body as
// sent, key order too) behind permission "1102", one update at a time, a refusal keeping the
// local state, the date picker and the type chooser.
#include "utils/basicfunction.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>

#include "tagpolicytesthelpers.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;
using namespace qorv::tag;
using backend::CardPolicyEndpoints;
using backend::Script;

namespace {
// The text that the presenter's second callback gets when a call lacks its permission code;
// theUpdateNeedsTheEditCode compares the collected refusals with it.
const QString kRefused = BasicFunction::kRefusedMessage;

// Tests name a kind by its card id, while the controller's calls take a row, so this searches the
// loaded conditions for the id. It returns -1 when the id is absent, and callers hand the result
// straight on as a row, so the kind has to be loaded first.
int rowOf(const TagPolicyCtrl &c, qint64 cardId)
{
    for (int row = 0; row < c.conditions().size(); ++row)
        if (c.conditions().at(row).cardId == cardId)
            return row;
    return -1;
}

// Scripts a policy with a single kind, the default one with id 3, so a test using it sees one row
// instead of the seeded four. The date text goes in unparsed, which lets a malformed date reach
// the controller as it is.
Script policyAnswer(const QString &fromDate, int type = 1)
{
    const QJsonObject data{{"comId", 101}, {"id", 1}, {"upgradeType", type},
        {"conditions",
            QJsonArray{QJsonObject{{"cardId", 3}, {"cardName", "Thẻ Thân thiết"}, {"upgradeValue", 0},
                {"checked", true}, {"isDefault", true}}}},
        {"fromDate", fromDate}};
    return Script::on("GET", CardPolicyEndpoints::policyPath)
        .json(QJsonObject{{"message", QJsonArray()}, {"reason", ""}, {"status", true}, {"data", data}})
        .always();
}
} // namespace

class TestTagPolicyCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<TagPolicySession> s;
    // Messages passed to the presenter's second callback, in order of arrival; one refused call is
    // expected to add one entry.
    QStringList refusals;
    // How often the presenter's first callback ran, which is how an attempt without a connection
    // is reported.
    int noInternet = 0;

    // Returns the raw bytes and not a parsed object, so that tests can check key order and number
    // formatting too. It takes the last recorded request, so wait until at least one update has
    // been counted before calling it.
    QByteArray lastUpdate() { return server.requestsTo(CardPolicyEndpoints::updatePath).last().body; }
    /// Opens the edit sheet of the kind `cardId`, types the values and completes it.
    void edit(TagPolicyCtrl &c, qint64 cardId, const QString &upgrade, const QString &time = {},
        const QString &accum = {}, const QString &redeem = {})
    {
        c.editRow(rowOf(c, cardId));
        // Opening the sheet fills the fields from the kind, so the values are typed only once the
        // sheet is there.
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        c.setUpgradeValueText(upgrade);
        c.setUpgradeTimeText(time);
        c.setAccumValueText(accum);
        c.setRedeemValueText(redeem);
        // The last entry on the bus is the sheet just opened; its id tells the controller which
        // sheet to complete. The bus holds the id in a variant, hence the conversion to the int
        // parameter.
        c.getDataItemTag(int(UiBus::instance().sheets().last().toMap().value("id").toULongLong()));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
    }

private Q_SLOTS:
    // When this check fails, Qt Test runs none of the test functions, so they can rely on the case
    // having started.
    void initTestCase() { QVERIFY(TagPolicySession::startCase(server)); }
    void init()
    {
        // The bus is one instance for the whole process; a sheet left by an earlier test would
        // upset the openSheetCount() checks.
        UiBus::instance().reset();
        s = std::make_unique<TagPolicySession>(server);
        s->login();
        refusals.clear();
        noInternet = 0;
        // Both callbacks write into this object's members, so they are installed after the
        // counters are reset and replaced in cleanup().
        BasicFunction::setPresenter({[this] { ++noInternet; }, [this](const QString &m) { refusals << m; }});
    }
    void cleanup()
    {
        // Detached before the session goes, so that nothing reported while it is torn down reaches
        // the counters.
        BasicFunction::setPresenter({});
        UiBus::instance().reset();
        s.reset();
    }

    void thePolicyLoadsWhenItStarts()
    {
        TagPolicyCtrl *c = s->openPolicy();
        // The tester checks the model's consistency when it is built and again on the model's
        // change signals, and fails the test if a rule is broken.
        QAbstractItemModelTester tester(c->conditionsModel());
        QCOMPARE(server.requestsTo(CardPolicyEndpoints::policyPath).last().queryValue("comId"), QStringLiteral("101"));
        QCOMPARE(c->conditions().size(), 4);
        QCOMPARE(c->upgradeType(), 1);
        // The label is compared as a translation key, not as translated text: type 1 gives the
        // target key, and type 0 gives the deposit key in thePhoneChooserSetsTheTypeOnConfirmOnly.
        QCOMPARE(c->upgradeTypeLabel(), QStringLiteral("tag_policyRank_totalTarget"));
        QCOMPARE(c->applyDateText(), QStringLiteral("01/01/2024"));
        // The rows: the default kind always ticked with "0"; a kind without an upgrade value has
        // no second line.
        const QVariantMap first = c->conditionsModel()->get(0);
        QCOMPARE(first.value("cardName").toString(), QStringLiteral("Thẻ Thân thiết"));
        QCOMPARE(first.value("ticked").toBool(), true);
        QCOMPARE(first.value("upgradeValueText").toString(), QStringLiteral("0"));
        // Kind 5 has an upgrade value, so its second line shows, with 5000000 grouped as
        // 5,000,000.
        const QVariantMap silver = c->conditionsModel()->get(rowOf(*c, 5));
        QCOMPARE(silver.value("upgradeValueText").toString(), QStringLiteral("5,000,000"));
        QCOMPARE(silver.value("showUpgradeValue").toBool(), true);
        // Kind 1 has no upgrade value and starts unticked; the editing tests build on both facts.
        const QVariantMap gold = c->conditionsModel()->get(rowOf(*c, 1));
        QCOMPARE(gold.value("showUpgradeValue").toBool(), false);
        QCOMPARE(gold.value("ticked").toBool(), false);
    }

    // Only a real calendar day written as yyyy-MM-dd is taken over. The other rows expect today,
    // which is 7 May 2024 for these tests, as the date picker test also expects.
    void theApplyDateOfThePolicy_data()
    {
        QTest::addColumn<QString>("fromDate");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a date") << "2025-03-01"
                                << "01/03/2025";
        QTest::newRow("none: today") << ""
                                     << "07/05/2024";
        // This is the day-first form in which the page itself shows dates, yet it does not count
        // as a policy date.
        QTest::newRow("another shape: today") << "01/03/2025"
                                              << "07/05/2024";
        // The shape is right, but February 2024 ends on the 29th, so checking the pattern alone
        // would not be enough.
        QTest::newRow("no such day: today") << "2024-02-30"
                                            << "07/05/2024";
        // The leading ten characters are a valid date; the text is still refused as a whole and
        // not cut to 03/02/2024.
        QTest::newRow("a time with it: today") << "2024-02-03T10:00:00"
                                               << "07/05/2024";
    }
    void theApplyDateOfThePolicy()
    {
        QFETCH(QString, fromDate);
        QFETCH(QString, shown);
        // The script has to be in place before the policy opens, because the controller loads as
        // it starts.
        server.addScript(policyAnswer(fromDate));
        TagPolicyCtrl *c = s->openPolicy();
        QTRY_COMPARE(c->applyDateText(), shown);
        // The page works on: the kinds are there and an update sends the date shown.
        QCOMPARE(c->conditions().size(), 1);
        c->updateAllTagPolicy();
        QTRY_COMPARE(server.requestsTo(CardPolicyEndpoints::updatePath).size(), 1);
        // The expected wire date is derived from the shown one, so 07/05/2024 must go out as
        // 2024-05-07. This proves that the fallback date is really sent and not merely displayed.
        const QDate sent = QDate::fromString(shown, QStringLiteral("dd/MM/yyyy"));
        QCOMPARE(QJsonDocument::fromJson(lastUpdate()).object().value("fromDate").toString(),
            sent.toString(QStringLiteral("yyyy-MM-dd")));
    }

    // A refresh (the phone's tab tapped) while the start's load runs: the date is still the
    // policy's, and the late first answer changes nothing.
    void aRefreshDuringTheStartKeepsThePolicysDate()
    {
        // The start's answer comes first, but the refresh overtook it; the refresh's comes later.
        server.addScript(Script::on("GET", CardPolicyEndpoints::policyPath).delay(200));
        // The controller is registered by hand here so that the test can act while the first load
        // is still running.
        auto *c = Registry::instance().put<TagPolicyCtrl>(makeShared<TagPolicyCtrlImp>());
        // Waiting for the first request lets it take the 200 ms script, which leaves the 600 ms
        // one for the refresh.
        QTRY_COMPARE(server.requestsTo(CardPolicyEndpoints::policyPath).size(), 1);
        server.addScript(Script::on("GET", CardPolicyEndpoints::policyPath).delay(600));
        c->onRefresh();
        QTRY_COMPARE(server.requestsTo(CardPolicyEndpoints::policyPath).size(), 2);
        // Measured from the refresh's request, 350 ms lies past the first answer's 200 ms and
        // before the second's 600 ms. Only the start's answer can have arrived by now, so any row
        // seen next would come from it.
        QTest::qWait(350);
        // The start's answer is dropped: no policy and no date from it.
        QCOMPARE(c->conditions().size(), 0);
        QTRY_COMPARE(c->conditions().size(), 4);
        QCOMPARE(c->applyDateText(), QStringLiteral("01/01/2024"));
    }

    void theEditSheetIsFilledFromTheKind_data()
    {
        QTest::addColumn<qint64>("cardId");
        // The order is upgrade value, upgrade time, accumulation value, redemption value. An unset
        // value is an empty text, unlike the default kind's upgrade value, which is a real "0".
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("isDefault");
        QTest::newRow("default kind") << qint64(3) << QStringList{"0", "", "10,000", "1,000"} << true;
        QTest::newRow("Đồng") << qint64(5) << QStringList{"5,000,000", "12", "10,000", "1,000"} << false;
        QTest::newRow("Vàng, nothing set") << qint64(1) << QStringList{"", "", "", ""} << false;
    }
    void theEditSheetIsFilledFromTheKind()
    {
        QFETCH(qint64, cardId);
        QFETCH(QStringList, fields);
        QFETCH(bool, isDefault);
        TagPolicyCtrl *c = s->openPolicy();
        c->editRow(rowOf(*c, cardId));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        QCOMPARE(sheets().last(), QStringLiteral("TagPolicyEditSheet.qml"));
        QCOMPARE(c->editIsDefault(), isDefault);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((QStringList{c->upgradeValueText(), c->upgradeTimeText(), c->accumValueText(), c->redeemValueText()}),
            fields);
        // The hints follow the field texts, grouping included: "10,000" gives "10,000 ₫ = 1 điểm",
        // and an empty field gives no hint at all.
        QCOMPARE(c->accumHint(), fields[2].isEmpty() ? QString() : fields[2] + QStringLiteral(" ₫ = 1 điểm"));
        QCOMPARE(c->redeemHint(), fields[3].isEmpty() ? QString() : QStringLiteral("1 điểm = ") + fields[3] + " ₫");
    }

    void completingMakesACheckedEditedKind_data()
    {
        QTest::addColumn<qint64>("cardId");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("shownUpgrade");
        QTest::addColumn<QString>("condition");
        // Seven digits show grouped and go as the plain number; 2.5 goes as 2; empty as null.
        QTest::newRow("Vàng") << qint64(1) << QStringList{"1234567", "", "2.5", "500"} << "1,234,567"
                              << R"({"cardId":1,"cardName":"Thẻ Vàng","accumValue":2,"redeemValue":500,)"
                                 R"("upgradeValue":1234567,"desc":null,"upgradeTime":null,"checked":true,)"
                                 R"("checkLocal":true,"isDefault":false})";
        // The default kind's upgrade value is held at 0: the typed 999 reads back as "0" and is
        // sent as 0. The upgrade time is written as a decimal, so 6 goes out as 6.0, and the two
        // empty fields go out as null.
        QTest::newRow("default kind") << qint64(3) << QStringList{"999", "6", "", ""} << "0"
                                      << R"({"cardId":3,"cardName":"Thẻ Thân thiết","accumValue":null,)"
                                         R"("redeemValue":null,"upgradeValue":0,"desc":null,"upgradeTime":6.0,)"
                                         R"("checked":true,"checkLocal":true,"isDefault":true})";
    }
    void completingMakesACheckedEditedKind()
    {
        QFETCH(qint64, cardId);
        QFETCH(QStringList, typed);
        QFETCH(QString, shownUpgrade);
        QFETCH(QString, condition);
        TagPolicyCtrl *c = s->openPolicy();
        QAbstractItemModelTester tester(c->conditionsModel());
        c->editRow(rowOf(*c, cardId));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        c->setUpgradeValueText(typed[0]);
        // The setter reformats at once, so the field reads back grouped before the sheet is
        // completed.
        QCOMPARE(c->upgradeValueText(), shownUpgrade);
        c->setUpgradeTimeText(typed[1]);
        c->setAccumValueText(typed[2]);
        c->setRedeemValueText(typed[3]);
        c->getDataItemTag(int(UiBus::instance().sheets().last().toMap().value("id").toULongLong()));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        const int row = rowOf(*c, cardId);
        // Completing marks the kind as edited locally; the list and the model's role have to agree
        // on it.
        QVERIFY(c->conditions().at(row).checkLocal);
        QVERIFY(c->conditionsModel()->get(row).value("checkLocal").toBool());
        // Only the edited kind goes with the update when the others are unticked.
        for (int r = 0; r < c->conditions().size(); ++r) {
            // updateTagPolicy() is used here to untick, so rows that are already unticked are left
            // alone.
            if (r != row && c->conditions().at(r).checked)
                c->updateTagPolicy(r);
        }
        c->updateAllTagPolicy();
        QTRY_COMPARE(server.requestsTo(CardPolicyEndpoints::updatePath).size(), 1);
        // Compared as bytes, because parsing the body would hide a change in key order or a 6.0
        // turned into 6.
        QCOMPARE(lastUpdate(),
            (R"({"comId":101,"id":1,"upgradeType":1,"conditions":[)" + condition + R"(],"fromDate":"2024-01-01"})")
                .toUtf8());
    }

    void anEmptyUpgradeValueKeepsTheSheetOpen()
    {
        TagPolicyCtrl *c = s->openPolicy();
        c->editRow(rowOf(*c, 1));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        // Kind 1 has no upgrade value, so filling in another field still leaves the required one
        // empty and completing fails.
        c->setAccumValueText("100");
        c->getDataItemTag(int(UiBus::instance().sheets().last().toMap().value("id").toULongLong()));
        QCOMPARE(c->upgradeValueError(), QStringLiteral("Giá trị nâng hạng không được để trống!"));
        // Gives a close that was merely queued the time to happen, so that the count below proves
        // the sheet stays open.
        QTest::qWait(50);
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        QVERIFY(!c->conditions().at(rowOf(*c, 1)).checkLocal);
        // Dismissed: nothing changes.
        QVERIFY(UiBus::instance().closeTopSheet());
        QTest::qWait(30);
        QVERIFY(!c->conditions().at(rowOf(*c, 1)).checkLocal);
    }

    void theUpdateCarriesOnlyTheTickedKinds()
    {
        TagPolicyCtrl *c = s->openPolicy();
        // Seeded: the default kind, Đồng and Bạc ticked, Vàng not. Edit Vàng, then untick it:
        // it is not sent. Untick Bạc.
        edit(*c, 1, "50000000");
        // Completing the edit ticked kind 1, so this call unticks it; being edited locally is not
        // enough for a kind to be sent.
        c->updateTagPolicy(rowOf(*c, 1));
        c->updateTagPolicy(rowOf(*c, 2));
        c->updateAllTagPolicy();
        QTRY_COMPARE(server.requestsTo(CardPolicyEndpoints::updatePath).size(), 1);
        const QJsonArray sent = QJsonDocument::fromJson(lastUpdate()).object().value("conditions").toArray();
        QList<qint64> ids;
        for (const QJsonValue &v : sent)
            ids << v.toObject().value("cardId").toInteger();
        // The kinds keep the order of their rows: the default kind 3, then 5.
        QCOMPARE(ids, (QList<qint64>{3, 5}));
        // The success message, then the back-end's state again.
        QTRY_VERIFY(!c->isUpdating());
        QCOMPARE(snackBars().last().first, QStringLiteral("Cập nhật chính sách thẻ thành công"));
        QCOMPARE(snackBars().last().second, QVariant(true));
        // The local mark disappears because the policy is loaded again after a successful update.
        // The check runs as soon as isUpdating() drops, so that reload has to be finished by then.
        QVERIFY(!c->conditions().at(rowOf(*c, 1)).checkLocal);
        QVERIFY(!c->conditions().at(rowOf(*c, 1)).checked);
    }

    void aDefaultKindUntickedByTheBackEndIsNotSent()
    {
        server.addScript(Script::on("GET", CardPolicyEndpoints::policyPath)
                             .json(J("{'status':true,'message':[],'data':{'comId':101,'id':1,'upgradeType':2,"
                                     "'conditions':[{'cardId':3,'cardName':'Thẻ Thân thiết','upgradeValue':0,"
                                     "'checked':false,'isDefault':true}],'fromDate':'2024-01-01'}}")));
        TagPolicyCtrl *c = s->openPolicy();
        // The row shows a tick because the kind is the default, while the update goes by the
        // stored checked flag. With checked false, the list of conditions is sent empty.
        QVERIFY(c->conditionsModel()->get(0).value("ticked").toBool());
        c->updateAllTagPolicy();
        QTRY_COMPARE(server.requestsTo(CardPolicyEndpoints::updatePath).size(), 1);
        QCOMPARE(lastUpdate(),
            QByteArray(R"({"comId":101,"id":1,"upgradeType":2,"conditions":[],"fromDate":"2024-01-01"})"));
    }

    void nothingTickedSendsAnEmptyList()
    {
        TagPolicyCtrl *c = s->openPolicy();
        for (int r = 0; r < c->conditions().size(); ++r) {
            // This includes the default kind: its stored flag can be cleared, and then it is not
            // sent either.
            if (c->conditions().at(r).checked)
                c->updateTagPolicy(r);
        }
        c->updateAllTagPolicy();
        QTRY_COMPARE(server.requestsTo(CardPolicyEndpoints::updatePath).size(), 1);
        QCOMPARE(lastUpdate(),
            QByteArray(R"({"comId":101,"id":1,"upgradeType":1,"conditions":[],"fromDate":"2024-01-01"})"));
    }

    void theUpdateNeedsTheEditCode_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("sent");
        QTest::newRow("granted") << QStringList{"1101", "1102"} << true;
        QTest::newRow("refused") << QStringList{"1101"} << false;
    }
    void theUpdateNeedsTheEditCode()
    {
        QFETCH(QStringList, codes);
        QFETCH(bool, sent);
        TagPolicyCtrl *c = s->openPolicy();
        // The codes are changed after the policy has loaded, so the result depends only on the two
        // calls below.
        TagPolicySession::grant(codes);
        c->updateAllTagPolicy();
        c->editRow(0);
        s->waitIdle();
        QCOMPARE(server.requestsTo(CardPolicyEndpoints::updatePath).size(), sent ? 1 : 0);
        // Updating and opening the edit sheet are each guarded by the code, so without "1102"
        // there are two refusals, no request and no sheet.
        QCOMPARE(refusals, sent ? QStringList() : (QStringList{kRefused, kRefused}));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), sent ? 1 : 0);
    }

    void offlineTheUpdateIsNotSent()
    {
        TagPolicyCtrl *c = s->openPolicy();
        // The flag is shared by the whole process and is set only around the press. The connection
        // is therefore judged at the moment of the call, and later tests find it restored.
        AppConfig::instance().setIsOffline(true);
        c->updateAllTagPolicy();
        AppConfig::instance().setIsOffline(false);
        s->waitIdle();
        QCOMPARE(noInternet, 1);
        QCOMPARE(server.requestsTo(CardPolicyEndpoints::updatePath).size(), 0);
    }

    void aSecondPressWhileUpdatingDoesNothing()
    {
        TagPolicyCtrl *c = s->openPolicy();
        // The 400 ms delay keeps the first update in flight while the second press is made.
        server.addScript(Script::on("PUT", CardPolicyEndpoints::updatePath).delay(400));
        c->updateAllTagPolicy();
        // The busy state has to be set before the call returns; otherwise an immediate second
        // press would send another request.
        QVERIFY(c->isUpdating());
        c->updateAllTagPolicy();
        QTRY_VERIFY(!c->isUpdating());
        QCOMPARE(server.requestsTo(CardPolicyEndpoints::updatePath).size(), 1);
    }

    void aRefusedUpdateKeepsTheLocalState()
    {
        TagPolicyCtrl *c = s->openPolicy();
        edit(*c, 1, "70000000");
        c->setUpgradeType(2);
        server.addScript(
            Script::on("PUT", CardPolicyEndpoints::updatePath)
                .json(J("{'status':false,'reason':'x','message':[{'code':'E','message':'Không hợp lệ'}]}")));
        // The number of loads is noted before the update, to show that a refusal triggers no
        // reload that would overwrite the local edits.
        const int loads = int(server.requestsTo(CardPolicyEndpoints::policyPath).size());
        c->updateAllTagPolicy();
        QTRY_VERIFY(!c->isUpdating());
        // The snack bar shows the text from the answer's message list, not its reason "x", and the
        // false beside it marks a failure.
        QCOMPARE(snackBars().last().first, QStringLiteral("Không hợp lệ"));
        QCOMPARE(snackBars().last().second, QVariant(false));
        QCOMPARE(int(server.requestsTo(CardPolicyEndpoints::policyPath).size()), loads);
        QVERIFY(c->conditions().at(rowOf(*c, 1)).checkLocal);
        QCOMPARE(c->conditions().at(rowOf(*c, 1)).upgradeValue, std::optional<qint64>(70000000));
        QCOMPARE(c->upgradeType(), 2);
    }

    void theDatePickerStartsTodayAndOffersFromYesterday()
    {
        TagPolicyCtrl *c = s->openPolicy();
        QCOMPARE(c->applyDateText(), QStringLiteral("01/01/2024"));
        c->selectDateApply();
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        const QVariantMap props = UiBus::instance().sheets().last().toMap().value("properties").toMap();
        // The picker starts at today and not at the policy's 1 January; the earliest day offered
        // is one day before today.
        QCOMPARE(props.value("initialDate").toString(), QStringLiteral("2024-05-07"));
        QCOMPARE(props.value("firstDate").toString(), QStringLiteral("2024-05-06"));
        // Opening the picker has already moved the shown date from 01/01/2024 to today, before
        // anything is picked.
        QCOMPARE(c->applyDateText(), QStringLiteral("07/05/2024"));
        // The sheet hands its result back as yyyy-MM-dd text, which the page then shows day first.
        QVERIFY(UiBus::instance().closeTopSheet(QStringLiteral("2024-06-15")));
        QTRY_COMPARE(c->applyDateText(), QStringLiteral("15/06/2024"));
        // Dismissed: the date stays.
        c->selectDateApply();
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        QVERIFY(UiBus::instance().closeTopSheet());
        QTest::qWait(30);
        QCOMPARE(c->applyDateText(), QStringLiteral("15/06/2024"));
        c->updateAllTagPolicy();
        QTRY_COMPARE(server.requestsTo(CardPolicyEndpoints::updatePath).size(), 1);
        QCOMPARE(
            QJsonDocument::fromJson(lastUpdate()).object().value("fromDate").toString(), QStringLiteral("2024-06-15"));
    }

    void thePhoneChooserSetsTheTypeOnConfirmOnly()
    {
        // Type 0 differs from the seeded type 1, so the label and the sheet's current type are
        // seen to come from the loaded policy.
        server.addScript(policyAnswer("2024-01-01", 0));
        TagPolicyCtrl *c = s->openPolicy();
        QCOMPARE(c->upgradeType(), 0);
        QCOMPARE(c->upgradeTypeLabel(), QStringLiteral("tag_policyRank_totalDeposit"));
        c->changePolicy();
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        QCOMPARE(sheets().last(), QStringLiteral("TagPolicyTypeSheet.qml"));
        QCOMPARE(UiBus::instance().sheets().last().toMap().value("properties").toMap().value("currentType").toInt(), 0);
        // Closing without a value is a dismissal and leaves the type alone; closing with 2,
        // further down, is the confirmation that sets it.
        QVERIFY(UiBus::instance().closeTopSheet());
        QTest::qWait(30);
        QCOMPARE(c->upgradeType(), 0);
        c->changePolicy();
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        QVERIFY(UiBus::instance().closeTopSheet(2));
        QTRY_COMPARE(c->upgradeType(), 2);
        // The wide pane sets it at every tap.
        c->setUpgradeType(1);
        QCOMPARE(c->upgradeType(), 1);
        c->updateAllTagPolicy();
        QTRY_COMPARE(server.requestsTo(CardPolicyEndpoints::updatePath).size(), 1);
        QCOMPARE(QJsonDocument::fromJson(lastUpdate()).object().value("upgradeType").toInt(), 1);
    }

    void getValueAndTagItem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("empty") << "" << QVariant();
        QTest::newRow("grouped") << "1,234,567" << QVariant(qint64(1234567));
        // The fraction is dropped and not rounded, so 2.9 gives 2 and not 3.
        QTest::newRow("a fraction cut toward zero") << "2.9" << QVariant(qint64(2));
        QTest::newRow("zero") << "0" << QVariant(qint64(0));
    }
    void getValueAndTagItem()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, value);
        const std::optional<qint64> got = TagPolicyCtrl::getValue(text);
        // Empty text gives no value at all, while "0" gives a value of zero; an update writes the
        // first as null and the second as 0.
        QCOMPARE(got.has_value(), value.isValid());
        if (got)
            QCOMPARE(*got, value.toLongLong());
        // tagItem() goes the other way, from a number to field text: no value gives an empty text,
        // a whole number is grouped without decimals, and 6.5 keeps its fraction.
        QCOMPARE(TagPolicyCtrl::tagItem(std::nullopt), QString());
        QCOMPARE(TagPolicyCtrl::tagItem(7654321.0), QStringLiteral("7,654,321"));
        QCOMPARE(TagPolicyCtrl::tagItem(6.5), QStringLiteral("6.5"));
    }
};

// Generates main(), which runs the private slots as tests. The class with Q_OBJECT is defined in a
// .cpp file, so the moc output has to be included after it.
QTEST_MAIN(TestTagPolicyCtrl)
#include "tst_tagpolicyctrl.moc"
