// The business-type picker of the receipt-and-payment form against the in-process stand-in:
// the list query by kind and search, the choice rules (the type shown as chosen is the type
// given back, with or without a tap, across searches and reloads), an addition that reaches
// the form, the checks and refusals of the addition and the renaming (multipart fields, the
// name as typed or trimmed), the sheets over the picker, and one addition at a time; then a
// payment made, edited and deleted through the stand-in's own cash book.
#include "formtesthelpers.h"

#include "businesstypeendpoints.h"
#include "receiptpaymentendpoints.h"
#include "sessionfixture.h"

#include <QAbstractItemModelTester>

using namespace qorv;
using namespace qorv::receiptpayment;
using namespace qorv::test;
using backend::BusinessTypeEndpoints;
using backend::ReceiptPaymentEndpoints;

namespace {
// The repository's strings are inline variables defined earlier through the included header, so
// they are initialised before these copies are made.
const QString kTypes = ReceiptPaymentRepository::kTypeGetAll;
const QString kTypeCreate = ReceiptPaymentRepository::kTypeCreate;
const QString kTypeUpdate = ReceiptPaymentRepository::kTypeUpdate;

// Finds a row by its exact name, the first one if names repeat. A name that is not listed gives
// -1, which the tests hand straight to selectBusinessType or openRename, so a step must name a
// type that is shown at that moment.
int rowNamed(const TypeReceiptPaymentCtrl *p, const QString &name)
{
    for (int i = 0; i < p->rows().size(); ++i) {
        if (p->rows().at(i).name == name)
            return i;
    }
    return -1;
}

// Marks the chosen row with " (*)", so that one comparison checks the names, their order and the
// choice together, as in "Tiền nước (*)".
QStringList names(const TypeReceiptPaymentCtrl *p)
{
    QStringList out;
    for (const BusinessTypeRow &r : p->rows())
        out << r.name + (r.chosen ? QStringLiteral(" (*)") : QString());
    return out;
}

// Lists the open sheets by QML file name, bottom first: the picker comes before whatever has been
// opened over it.
QStringList sheetNames()
{
    QStringList out;
    for (const QVariant &v : UiBus::instance().sheets())
        out << v.toMap().value(QStringLiteral("component")).toUrl().fileName();
    return out;
}
} // namespace

class TestBusinessTypePicker : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Declared after `server`, which the session takes by reference, so that the session is
    // destroyed first.
    std::unique_ptr<FormSession> s;
    // The outer optional tells whether the picker has finished, the inner one whether it gave a
    // type. Outer empty means still open; outer set with inner empty means dismissed.
    std::optional<std::optional<CreateReceiptPaymentModel>> picked;

    /// Opens the picker for `argument` as the form does, its first load done; what it gives
    /// back lands in `picked`.
    TypeReceiptPaymentCtrlImp *open(ReceiptPaymentArgument argument)
    {
        // Cleared first, so that an earlier result cannot satisfy the wait for this picker's
        // result.
        picked.reset();
        // The lambda captures nothing and takes `this` and the argument as parameters. The closure
        // is gone at the end of this statement, while the coroutine stays suspended until the
        // picker ends, and only parameters are copied into its frame. The task starts at once and
        // runs on although the returned Task is dropped.
        [](TestBusinessTypePicker *t, ReceiptPaymentArgument a) -> QCoro::Task<> {
            auto out = co_await TypeReceiptPaymentCtrlImp::pick(a);
            t->picked = out;
        }(this, argument);
        // Waits for the first load, then looks the controller up in the registry. The pointer is
        // null when no picker is registered, so the tests check it before use.
        return s->picker();
    }
    void confirm(TypeReceiptPaymentCtrl *p)
    {
        // The result arrives through the suspended coroutine, so the event loop has to run until
        // `picked` is filled.
        p->confirm();
        QTRY_VERIFY(picked.has_value());
    }

private Q_SLOTS:
    // When this check fails, Qt Test runs none of the test functions.
    void initTestCase() { QVERIFY(FormSession::startCase(server)); }
    // Runs before each test function and before each data row, so every row starts with a new
    // session, logged in with the phone layout.
    void init()
    {
        s = std::make_unique<FormSession>(server);
        s->login();
    }
    // The session must end here and not in the next init. Assigning over a live one would build
    // the new session first and then run the old destructor, which resets the UiBus, the router,
    // the registry and the clock they share.
    void cleanup() { s.reset(); }

    // ---- the list ----

    void theListQuery_data()
    {
        QTest::addColumn<std::optional<int>>("kind");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("no kind counts as receipts")
            << std::optional<int>() << "0" << QStringList{"Lãi tiền gửi", "Thu khác"};
        QTest::newRow("receipts") << std::optional<int>(0) << "0" << QStringList{"Lãi tiền gửi", "Thu khác"};
        QTest::newRow("payments") << std::optional<int>(1) << "1"
                                  << QStringList{"Tiền điện", "Tiền nước", "Thuê mặt bằng", "Lương nhân viên"};
    }
    void theListQuery()
    {
        QFETCH(std::optional<int>, kind);
        QFETCH(QString, sent);
        QFETCH(QStringList, shown);
        TypeReceiptPaymentCtrlImp *p = open(ReceiptPaymentArgument{kind, std::nullopt});
        QVERIFY(p);
        // Stays attached to the model for the rest of the test, so the reloads caused by the
        // searches are checked for consistent model signals too.
        QAbstractItemModelTester tester(p->rowsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The argument carries only a kind and a type; the store id in the query comes from the
        // session that logged in.
        QCOMPARE(s->lastQuery(kTypes, QStringLiteral("comId")), QStringLiteral("101"));
        QCOMPARE(s->lastQuery(kTypes, QStringLiteral("type")), sent);
        QCOMPARE(s->lastQuery(kTypes, QStringLiteral("keyword")), QString());
        QCOMPARE(names(p), shown);
        // A search sends its text trimmed; clearing it sends an empty keyword and shows all again.
        p->functionSearch(QStringLiteral("  tiền "));
        s->waitIdle();
        QCOMPARE(s->lastQuery(kTypes, QStringLiteral("keyword")), QStringLiteral("tiền"));
        QCOMPARE(s->lastQuery(kTypes, QStringLiteral("type")), sent);
        p->functionSearch(QString());
        s->waitIdle();
        // An empty value alone would not prove that the parameter was sent, so its presence is
        // checked separately.
        QVERIFY(s->server.requestsTo(kTypes).last().hasQueryItem(QStringLiteral("keyword")));
        QCOMPARE(s->lastQuery(kTypes, QStringLiteral("keyword")), QString());
        QCOMPARE(names(p), shown);
        // The whole list comes at once: pulling up asks for nothing.
        const int before = s->sent(kTypes);
        p->onLoadMore();
        s->waitIdle();
        QCOMPARE(s->sent(kTypes), before);
    }

    // ---- the choice ----

    void theChoiceRules_data()
    {
        // `steps` is a small script, separated by commas: "tap:<name>", "search:<text>" and
        // "refresh". "tap:Tiền điện,refresh" taps a row and then reloads. A name or a search text
        // therefore cannot contain a comma.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("radios");
        QTest::addColumn<std::optional<qint64>>("givenBack");
        QTest::addColumn<QString>("givenName");
        // The form holds "Tiền nước" (4) in every row.
        QTest::newRow("no tap: the form's type, shown chosen, is given back")
            << "" << QStringList{"Tiền điện", "Tiền nước (*)", "Thuê mặt bằng", "Lương nhân viên"}
            << std::optional<qint64>(4) << "Tiền nước";
        QTest::newRow("a tap chooses another")
            << "tap:Thuê mặt bằng" << QStringList{"Tiền điện", "Tiền nước", "Thuê mặt bằng (*)", "Lương nhân viên"}
            << std::optional<qint64>(5) << "Thuê mặt bằng";
        QTest::newRow("a reload keeps the tap")
            << "tap:Tiền điện,refresh" << QStringList{"Tiền điện (*)", "Tiền nước", "Thuê mặt bằng", "Lương nhân viên"}
            << std::optional<qint64>(3) << "Tiền điện";
        QTest::newRow("a search hiding the tapped type keeps it")
            << "tap:Tiền điện,search:lương" << QStringList{"Lương nhân viên"} << std::optional<qint64>(3)
            << "Tiền điện";
        QTest::newRow("a search hiding the form's type: nothing shown, the form keeps its own")
            << "search:lương" << QStringList{"Lương nhân viên"} << std::optional<qint64>(4) << "Tiền nước";
    }
    void theChoiceRules()
    {
        QFETCH(QString, steps);
        QFETCH(QStringList, radios);
        QFETCH(std::optional<qint64>, givenBack);
        QFETCH(QString, givenName);
        // Kind 1 is payments, and 4 is the id of "Tiền nước", the type the form already holds.
        TypeReceiptPaymentCtrlImp *p = open(ReceiptPaymentArgument{1, 4});
        QVERIFY(p);
        QAbstractItemModelTester tester(p->rowsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // SkipEmptyParts turns the empty script of the first row into no step at all.
        for (const QString &step : steps.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            // Takes everything after the first colon: "tap:Thuê mặt bằng" gives "Thuê mặt bằng",
            // and "refresh" gives an empty string.
            const QString arg = step.section(QLatin1Char(':'), 1);
            if (step.startsWith(QLatin1String("tap:")))
                p->selectBusinessType(rowNamed(p, arg));
            else if (step.startsWith(QLatin1String("search:")))
                p->functionSearch(arg);
            else if (step == QLatin1String("refresh"))
                p->onRefresh();
            // Each step waits for its reload, because a following tap looks its row up by name in
            // the rows then shown.
            s->waitIdle();
        }
        QCOMPARE(names(p), radios);
        confirm(p);
        QCOMPARE(picked->has_value(), givenBack.has_value());
        if (givenBack) {
            QCOMPARE((*picked)->businessType, givenBack);
            QCOMPARE((*picked)->businessTypeName, std::optional<QString>(givenName));
            // Nothing else of the record is written.
            CreateReceiptPaymentModel rest = **picked;
            rest.businessType.reset();
            rest.businessTypeName.reset();
            // With the two business-type fields cleared, a difference from a fresh model means
            // that the picker wrote some other field.
            QCOMPARE(rest, CreateReceiptPaymentModel{});
        }
    }

    void aDismissedPickerGivesNothing()
    {
        TypeReceiptPaymentCtrlImp *p = open(ReceiptPaymentArgument{1, 4});
        QVERIFY(p);
        // A row other than the form's own is tapped first, which shows that a tap counts only once
        // it is confirmed.
        p->selectBusinessType(0);
        UiBus::instance().closeTopSheet();
        QTRY_VERIFY(picked.has_value());
        QVERIFY(!picked->has_value());
    }

    // ---- adding ----

    void anAdditionReachesTheForm()
    {
        // GIVEN a payment's form with no business type, and its picker
        CreateReceiptPaymentCtrl *d = s->openForm(FormSession::argument(1));
        // The form opens the picker itself here, so the result goes to the form and `picked` stays
        // unused.
        d->pickBusinessType();
        TypeReceiptPaymentCtrlImp *p = s->picker();
        QVERIFY(p);
        // WHEN "+" opens the addition over the picker and a name with blanks is created
        p->openAddition();
        QTest::qWait(20);
        QCOMPARE(sheetNames(), (QStringList{"TypeReceiptPaymentPage.qml", "BusinessTypeCreateSheet.qml"}));
        p->setCreateName(QStringLiteral("  Tiền internet "));
        const int loads = s->sent(kTypes);
        p->create();
        // Returns once 60 ms pass without a new request, so it covers both the creation and the
        // reload that follows it.
        s->waitIdle();
        // THEN the fields go as typed, the sheet closes, the list reloads with the new type chosen
        const auto form = s->lastForm(kTypeCreate);
        QVERIFY(form);
        QCOMPARE(form->names(), (QStringList{"comId", "type", "name"}));
        QCOMPARE(form->text(QStringLiteral("comId")), std::optional<QString>(QStringLiteral("101")));
        QCOMPARE(form->text(QStringLiteral("type")), std::optional<QString>(QStringLiteral("1")));
        QCOMPARE(form->text(QStringLiteral("name")), std::optional<QString>(QStringLiteral("  Tiền internet ")));
        QCOMPARE(s->lastMethod(kTypeCreate), QByteArray("POST"));
        QCOMPARE(snackBars().last().second, QVariant(true));
        QCOMPARE(sheetNames(), QStringList{"TypeReceiptPaymentPage.qml"});
        QCOMPARE(s->sent(kTypes), loads + 1);
        // The request carried the blanks, yet the row is found under the trimmed name, so the
        // listed name has lost them.
        const int row = rowNamed(p, QStringLiteral("Tiền internet"));
        QVERIFY2(row >= 0, qPrintable(names(p).join(',')));
        QVERIFY(p->rows().at(row).chosen);
        QCOMPARE(p->createName(), QString());
        // AND confirming brings it into the form
        p->confirm();
        QTest::qWait(20);
        QCOMPARE(d->businessTypeName(), QStringLiteral("Tiền internet"));
        QCOMPARE(d->entry().businessType, std::optional<qint64>(p->rows().at(row).id));
    }

    void anAdditionsChecksAndRefusals()
    {
        TypeReceiptPaymentCtrlImp *p = open(ReceiptPaymentArgument{0, std::nullopt});
        QVERIFY(p);
        p->openAddition();
        QTest::qWait(20);
        // A blank name is refused under the input; nothing is sent.
        p->setCreateName(QStringLiteral("   "));
        p->create();
        s->waitIdle();
        QCOMPARE(s->sent(kTypeCreate), 0);
        QCOMPARE(p->createNameError(), QStringLiteral("Tên phân loại không được để trống!"));
        p->setCreateName(QStringLiteral("Thu lãi"));
        // Typing clears the error at once, before another attempt to create.
        QCOMPARE(p->createNameError(), QString());
        // The back-end's refusal: its first message in red, the sheet open with the name.
        s->answer("POST", kTypeCreate, FormSession::envelope(false, {}, QStringLiteral("Tên phân loại đã tồn tại")));
        p->create();
        s->waitIdle();
        QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>{QStringLiteral("Tên phân loại đã tồn tại"), false}));
        QCOMPARE(sheetNames(), (QStringList{"TypeReceiptPaymentPage.qml", "BusinessTypeCreateSheet.qml"}));
        QCOMPARE(p->createName(), QStringLiteral("Thu lãi"));
        // A refusal without a message shows nothing.
        const int before = countShown(QStringLiteral("snackbar"));
        // The envelope has the reason "x" but an empty message list, so this also shows that the
        // reason is not displayed in place of a message.
        s->answer("POST", kTypeCreate, FormSession::envelope(false, QStringLiteral("x")));
        p->create();
        s->waitIdle();
        // The number of snack bars is compared, since the last one would still be that of the
        // earlier refusal.
        QCOMPARE(countShown(QStringLiteral("snackbar")), before);
        // Closed without creating: the list loads anew, the picker stays.
        const int loads = s->sent(kTypes);
        UiBus::instance().closeTopSheet();
        s->waitIdle();
        QCOMPARE(s->sent(kTypes), loads + 1);
        QCOMPARE(sheetNames(), QStringList{"TypeReceiptPaymentPage.qml"});
    }

    void oneAdditionAtATime()
    {
        TypeReceiptPaymentCtrlImp *p = open(ReceiptPaymentArgument{0, std::nullopt});
        QVERIFY(p);
        p->openAddition();
        // The second call comes before the event loop has run, so it must not stack a second
        // sheet.
        p->openAddition();
        QTest::qWait(20);
        QCOMPARE(sheetNames(), (QStringList{"TypeReceiptPaymentPage.qml", "BusinessTypeCreateSheet.qml"}));
        p->setCreateName(QStringLiteral("Thu lãi"));
        // The 300 ms delay keeps the first request under way while the two further create calls
        // are made.
        s->answer("POST", kTypeCreate, FormSession::envelope(true, {}, QStringLiteral("Thành công")), 300);
        p->create();
        QVERIFY(p->isSending());
        p->create();
        p->create();
        // waitIdle alone would not do: it stops after 60 ms without a new request, well before the
        // answer delayed by 300 ms.
        QTRY_VERIFY(!p->isSending());
        s->waitIdle();
        QCOMPARE(s->sent(kTypeCreate), 1);
    }

    // ---- renaming ----

    void renaming()
    {
        TypeReceiptPaymentCtrlImp *p = open(ReceiptPaymentArgument{1, 4});
        QVERIFY(p);
        p->openRenameList();
        QTest::qWait(20);
        QCOMPARE(sheetNames(), (QStringList{"TypeReceiptPaymentPage.qml", "BusinessTypeRenameListSheet.qml"}));
        // A row's pencil: the rename sheet takes the list's place, prefilled.
        p->openRename(rowNamed(p, QStringLiteral("Tiền nước")));
        QTest::qWait(20);
        // The stack stays two deep, because the rename sheet replaces the list sheet and does not
        // open above it.
        QCOMPARE(sheetNames(), (QStringList{"TypeReceiptPaymentPage.qml", "BusinessTypeRenameSheet.qml"}));
        QCOMPARE(p->editName(), QStringLiteral("Tiền nước"));
        // A blank name is refused; nothing is sent.
        p->setEditName(QStringLiteral("  "));
        p->rename();
        s->waitIdle();
        QCOMPARE(s->sent(kTypeUpdate), 0);
        QCOMPARE(p->editNameError(), QStringLiteral("Tên phân loại không được để trống!"));
        // The new name goes trimmed, as multipart fields; success closes the sheet and reloads.
        p->setEditName(QStringLiteral("  Tiền nước sinh hoạt "));
        const int loads = s->sent(kTypes);
        p->rename();
        s->waitIdle();
        const auto form = s->lastForm(kTypeUpdate);
        QVERIFY(form);
        QCOMPARE(s->lastMethod(kTypeUpdate), QByteArray("PUT"));
        QCOMPARE(form->names(), (QStringList{"comId", "id", "name", "type"}));
        QCOMPARE(form->text(QStringLiteral("id")), std::optional<QString>(QStringLiteral("4")));
        // Unlike an addition, whose name goes as typed, a renaming trims the name before it is
        // sent.
        QCOMPARE(form->text(QStringLiteral("name")), std::optional<QString>(QStringLiteral("Tiền nước sinh hoạt")));
        QCOMPARE(form->text(QStringLiteral("type")), std::optional<QString>(QStringLiteral("1")));
        QCOMPARE(sheetNames(), QStringList{"TypeReceiptPaymentPage.qml"});
        QCOMPARE(s->sent(kTypes), loads + 1);
        QVERIFY(rowNamed(p, QStringLiteral("Tiền nước sinh hoạt")) >= 0);
        // The form's type, renamed, comes back with its new name.
        confirm(p);
        // Nothing was tapped, so type 4 is still the choice. The argument held only its id, which
        // means that the name given back comes from the reloaded rows.
        QCOMPARE((*picked)->businessTypeName, std::optional<QString>(QStringLiteral("Tiền nước sinh hoạt")));
    }

    void aRefusedRenamingKeepsItsSheet()
    {
        TypeReceiptPaymentCtrlImp *p = open(ReceiptPaymentArgument{1, 4});
        QVERIFY(p);
        p->openRenameList();
        QTest::qWait(20);
        p->openRename(rowNamed(p, QStringLiteral("Tiền điện")));
        QTest::qWait(20);
        p->setEditName(QStringLiteral("Tiền nước"));
        s->answer("PUT", kTypeUpdate, FormSession::envelope(false, {}, QStringLiteral("Tên phân loại đã tồn tại")));
        p->rename();
        s->waitIdle();
        QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>{QStringLiteral("Tên phân loại đã tồn tại"), false}));
        QCOMPARE(sheetNames(), (QStringList{"TypeReceiptPaymentPage.qml", "BusinessTypeRenameSheet.qml"}));
        // Closing it reloads the names the back-end holds.
        UiBus::instance().closeTopSheet();
        s->waitIdle();
        // These are the seeded names. The test relies on each session starting from fresh data, as
        // `renaming` gives type 4 another name.
        QCOMPARE(names(p), (QStringList{"Tiền điện", "Tiền nước (*)", "Thuê mặt bằng", "Lương nhân viên"}));
    }

    // ---- through the stand-in's cash book ----

    void aPaymentMadeEditedAndDeleted()
    {
        CreateReceiptPaymentCtrl *d = s->openForm(FormSession::argument(1));
        d->amountField()->clearEntry();
        // The keys append as on a keypad: 1, 15, 150, then "000" makes 150000.
        for (const char *key : {"1", "5", "0", "000"})
            d->amountField()->insertText(QString::fromLatin1(key));
        d->setNoteText(QStringLiteral(" Tiền điện tháng 4 "));
        d->pickBusinessType();
        TypeReceiptPaymentCtrlImp *p = s->picker();
        QVERIFY(p);
        p->selectBusinessType(rowNamed(p, QStringLiteral("Tiền điện")));
        p->confirm();
        QTest::qWait(20);
        d->save();
        s->waitIdle();
        QCOMPARE(snackBars().last().second, QVariant(true));
        const auto stored = s->server.collection(ReceiptPaymentEndpoints::collectionName)->records();
        QCOMPARE(stored.size(), 1);
        const QJsonObject entry = stored.first();
        QCOMPARE(entry.value("amount").toDouble(), 150000.0);
        QCOMPARE(entry.value("type").toInt(), 1);
        QCOMPARE(entry.value("businessTypeId").toInteger(), 3);
        QCOMPARE(entry.value("note").toString(), QStringLiteral("Tiền điện tháng 4"));
        // The test clock stands at 12:00:37; the saved date keeps the minute and has 00 for the
        // seconds.
        QCOMPARE(entry.value("date").toString(), QStringLiteral("2024-05-07 12:00:00"));
        // The entry opened again, edited and deleted.
        Registry::instance().remove<CreateReceiptPaymentCtrl>();
        // With the tablet layout openForm pushes no page, and without an argument the form starts
        // with no entry, as in the wide page; openEntry then loads one by store, type and id.
        AppConfig::instance().setViewSize(FormSession::kTablet);
        CreateReceiptPaymentCtrl *w = s->openForm();
        w->openEntry(101, 1, entry.value("id").toInteger());
        s->waitIdle();
        QCOMPARE(w->amountField()->text(), QStringLiteral("150,000"));
        QCOMPARE(w->businessTypeName(), QStringLiteral("Tiền điện"));
        w->setNoteText(QStringLiteral("Tiền điện tháng 4 (hoá đơn EVN)"));
        w->save();
        s->waitIdle();
        QCOMPARE(
            s->server.collection(ReceiptPaymentEndpoints::collectionName)->records().first().value("note").toString(),
            QStringLiteral("Tiền điện tháng 4 (hoá đơn EVN)"));
        // The entry is loaded again, so the deletion starts from a freshly read record and not
        // from the state the save left.
        w->openEntry(101, 1, entry.value("id").toInteger());
        s->waitIdle();
        w->deleteReceiptPayment();
        s->waitIdle();
        QCOMPARE(s->server.collection(ReceiptPaymentEndpoints::collectionName)->records().size(), 0);
        // After the deletion the form no longer counts as editing an existing entry.
        QVERIFY(!w->isEdit());
    }
};

// The Q_OBJECT class is defined in this .cpp, so the moc output has to be included after it, where
// the class is complete.
QTEST_MAIN(TestBusinessTypePicker)
#include "tst_businesstypepicker.moc"
