// Applying a promotion over the in-process stand-in: the rows of card kinds and customers with
// their state, the rows query and both request bodies with their keys in order, the select-all
// box against rows loaded later, switching the target (asking first once something changed), the
// answers (success, refusal, none) and a second press while one is on its way.
#include "apply/promotionapplycontrollerimp.h"

#include "repository/voucherrepository.h"

#include "promotiontestsession.h"
#include "testjson.h"
#include "uibusreader.h"
#include "voucherapplyendpoints.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QTest>

using namespace qorv;
using namespace qorv::promotion;
using namespace qorv::test;

namespace {
// KM01 of the café, as the list hands it over.
const QByteArray kPromotion = J("{'id':1,'code':'KM01','name':'Giảm 10% hoá đơn từ 200.000','type':100,'status':1,"
                                "'startTime':'2024-01-01','endTime':'2099-12-31','conditions':[],"
                                "'extTimeConditions':[],'comId':101}");
const QString kLinks = backend::VoucherApplyEndpoints::linkCollection;

using Ctrl = std::unique_ptr<PromotionApplyControllerImp, void (*)(PromotionApplyControllerImp *)>;

QStringList column(const QAbstractItemModel *model, const char *role)
{
    const QByteArray wanted(role);
    const int key = model->roleNames().key(wanted, -1);
    QStringList out;
    for (int i = 0; i < model->rowCount(); ++i)
        out << model->data(model->index(i, 0), key).toString();
    return out;
}

// The body as sent, its keys in their order.
QString compact(const QByteArray &json)
{
    return QString::fromUtf8(json);
}
} // namespace

class TestPromotionApplyCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<PromotionSession> s;
    std::unique_ptr<QAbstractItemModelTester> tester;

    /// The sheet's controller, its first page loaded, its sheet shown on the bus.
    Ctrl open(const std::function<void()> &given = {})
    {
        s = std::make_unique<PromotionSession>(server);
        // What the stand-in holds before the sheet opens (the session starts it afresh).
        if (given)
            given();
        Ctrl c(
            new PromotionApplyControllerImp(promotionOf(kPromotion)), [](PromotionApplyControllerImp *p) { delete p; });
        tester = std::make_unique<QAbstractItemModelTester>(
            c->rowsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        c->onInit();
        c->show(PromotionApplyControllerImp::sheetPage());
        waitLoaded(*c);
        return c;
    }
    static void waitLoaded(PromotionApplyControllerImp &c)
    {
        if (!QTest::qWaitFor([&c] { return !c.isLoading(); }, 5000))
            qWarning("the rows did not load");
    }
    QStringList checked(const PromotionApplyControllerImp &c) const
    {
        return column(const_cast<PromotionApplyControllerImp &>(c).rowsModel(), "checked");
    }
    /// The targets of the voucher's links of a type, as the stand-in keeps them.
    QList<qint64> linked(qint64 type)
    {
        QList<qint64> out;
        for (const QJsonObject &link : server.collection(kLinks)->records())
            if (link.value("applyType").toInteger() == type)
                out << link.value("applyId").toInteger();
        std::sort(out.begin(), out.end());
        return out;
    }
    void link(qint64 type, qint64 target)
    {
        server.collection(kLinks)->insert(
            QJsonObject{{"comId", 101}, {"voucherId", 1}, {"applyType", type}, {"applyId", target}});
    }
    bool sheetOpen() const { return UiBus::instance().openSheetCount() > 0; }

private Q_SLOTS:
    void initTestCase() { QVERIFY(StoreTestSession::startCase(server)); }
    void cleanup()
    {
        tester.reset();
        s.reset();
        server.reset();
    }

    void theCardKindsOfTheStore()
    {
        Ctrl c = open();
        QCOMPARE(c->applyType(), 1);
        QCOMPARE(column(c->rowsModel(), "title"), (QStringList{"Thẻ Thân thiết", "Thẻ Đồng", "Thẻ Bạc", "Thẻ Vàng"}));
        QCOMPARE(column(c->rowsModel(), "subtitle").first(), QStringLiteral("Số khách hàng: 2"));
        QCOMPARE(checked(*c), (QStringList{"false", "false", "false", "false"}));
        QVERIFY(!c->isCheckAll());
        // The rows query (the request framework writes a GET's keys in its own order).
        const auto sent = server.requestsTo(VoucherRepository::kApplies);
        QCOMPARE(sent.size(), 1);
        QStringList keys = sent.first().queryKeys();
        keys.sort();
        QCOMPARE(keys, (QStringList{"comId", "getDefault", "keyword", "page", "size", "type", "voucherId"}));
        const QStringList values{sent.first().queryValue("type"), sent.first().queryValue("page"),
            sent.first().queryValue("size"), sent.first().queryValue("comId"), sent.first().queryValue("voucherId"),
            sent.first().queryValue("keyword"), sent.first().queryValue("getDefault")};
        QCOMPARE(values, (QStringList{"1", "0", "20", "101", "1", "", "false"}));
    }

    // GIVEN nothing applied WHEN two card kinds are ticked and confirmed THEN the apply body names
    // both, the sheet closes with the back-end's reason, and the stand-in links them.
    void applyingToCardKinds()
    {
        Ctrl c = open();
        c->toggleRow(0);
        c->toggleRow(3);
        QCOMPARE(checked(*c), (QStringList{"true", "false", "false", "true"}));
        finish(c->sendApply());
        QCOMPARE(compact(s->bodyOf(VoucherRepository::kApply)),
            QString::fromUtf8(J("{'comId':101,'voucherId':1,'checkAllType':null,'applyType':1,"
                                "'applyItem':[{'id':null,'applyId':3},{'id':null,'applyId':1}]}")));
        QCOMPARE(s->sentTo(VoucherRepository::kApplyAll), 0);
        QVERIFY(!sheetOpen());
        QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>{QStringLiteral("Áp dụng thành công"), true}));
        QCOMPARE(linked(1), (QList<qint64>{1, 3}));
    }

    // GIVEN a customer the promotion applies to WHEN it is unticked and another ticked THEN the
    // items carry the link's id for the first and none for the second.
    void applyingToCustomers()
    {
        Ctrl c = open([this] { link(2, 2); });
        const qint64 linkId = server.collection(kLinks)->records().first().value("id").toInteger();
        c->chooseApplyType(2);
        waitLoaded(*c);
        QCOMPARE(c->applyType(), 2);
        QCOMPARE(
            column(c->rowsModel(), "title").mid(0, 3), (QStringList{"Khách lẻ", "Nguyễn Thị Lan", "Phạm Văn Đức"}));
        QCOMPARE(checked(*c).mid(0, 3), (QStringList{"false", "true", "false"}));
        // No tax code: no subtitle.
        QCOMPARE(column(c->rowsModel(), "subtitle").at(1), QString());
        c->toggleRow(1);
        c->toggleRow(2);
        finish(c->sendApply());
        QCOMPARE(compact(s->bodyOf(VoucherRepository::kApply)),
            QString::fromUtf8(J("{'comId':101,'voucherId':1,'checkAllType':null,'applyType':2,"
                                "'applyItem':[{'id':@,'applyId':2},{'id':null,'applyId':3}]}")
                                  .replace("@", QByteArray::number(linkId))));
        QCOMPARE(linked(2), (QList<qint64>{3}));
    }

    void theSelectAllBox_data()
    {
        QTest::addColumn<QString>("steps"); // t<row>: toggle a row; a: the select-all box
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QList<qint64>>("cards"); // linked afterwards
        QTest::newRow("all but one") << "a t1"
                                     << J("{'comId':101,'voucherId':1,'checkAllType':1,'applyType':1,"
                                          "'applyItem':[{'id':null,'applyId':5}]}")
                                     << QList<qint64>{1, 2, 3};
        QTest::newRow("ticked and unticked again") << "a a"
                                                   << J("{'comId':101,'voucherId':1,'checkAllType':2,'applyType':1,"
                                                        "'applyItem':[]}")
                                                   << QList<qint64>{};
        QTest::newRow("none but one") << "a a t2"
                                      << J("{'comId':101,'voucherId':1,'checkAllType':2,'applyType':1,"
                                           "'applyItem':[{'id':null,'applyId':2}]}")
                                      << QList<qint64>{2};
        // A row ticked before "all" is covered by it: it ends applied, as it shows.
        QTest::newRow("a row ticked before") << "t0 a"
                                             << J("{'comId':101,'voucherId':1,'checkAllType':1,'applyType':1,"
                                                  "'applyItem':[]}")
                                             << QList<qint64>{1, 2, 3, 5};
    }
    void theSelectAllBox()
    {
        QFETCH(QString, steps);
        QFETCH(QByteArray, body);
        QFETCH(QList<qint64>, cards);
        Ctrl c = open();
        for (const QString &step : steps.split(' ')) {
            if (step == QLatin1String("a"))
                c->checkAll();
            else
                c->toggleRow(step.mid(1).toInt());
        }
        // What the rows show is what the back-end makes of the request.
        QStringList shown;
        for (const QString &name : column(c->rowsModel(), "title")) {
            const qint64 id = name == u"Thẻ Thân thiết"_qs ? 3
                : name == u"Thẻ Đồng"_qs                   ? 5
                : name == u"Thẻ Bạc"_qs                    ? 2
                                                           : 1;
            shown << (cards.contains(id) ? QStringLiteral("true") : QStringLiteral("false"));
        }
        QCOMPARE(checked(*c), shown);
        finish(c->sendApply());
        QCOMPARE(s->sentTo(VoucherRepository::kApply), 0);
        QCOMPARE(compact(s->bodyOf(VoucherRepository::kApplyAll)), QString::fromUtf8(body));
        QCOMPARE(linked(1), cards);
    }

    // GIVEN more customers than a page WHEN "all" is ticked and the next page loads THEN its rows
    // show ticked and the box stays ticked, so the apply-all asks for every customer.
    void rowsLoadedAfterSelectAll()
    {
        Ctrl c = open([this] {
            for (int i = 0; i < 20; ++i)
                server.collection("customer")
                    ->insert(QJsonObject{{"comId", 101}, {"code", QStringLiteral("KH%1").arg(100 + i)},
                        {"name", QStringLiteral("Khách %1").arg(i)}, {"type", 1}, {"active", true}});
        });
        c->chooseApplyType(2);
        waitLoaded(*c);
        QCOMPARE(c->rowsModel()->rowCount(), 20);
        c->checkAll();
        QVERIFY(c->isCheckAll());
        c->onLoadMore();
        QTRY_COMPARE(c->rowsModel()->rowCount(), 27);
        QVERIFY(!checked(*c).contains(QStringLiteral("false")));
        QVERIFY(c->isCheckAll());
        finish(c->sendApply());
        QCOMPARE(
            QJsonDocument::fromJson(s->bodyOf(VoucherRepository::kApplyAll)).object().value("checkAllType").toInt(), 1);
        QCOMPARE(linked(2).size(), 27);
    }

    // Before the box is used it follows the rows: ticked when every loaded row is applied.
    void theBoxFollowsTheRowsUntilUsed()
    {
        Ctrl c = open([this] {
            for (qint64 kind : {3, 5, 2, 1})
                link(1, kind);
        });
        QVERIFY(c->isCheckAll());
        QVERIFY(!c->checkAllUsed());
    }

    void edgeCases_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("snack");
        QTest::addColumn<int>("applies");
        QTest::newRow("ticked and unticked") << "t0 t0"
                                             << "Danh sách áp dụng đang trống" << 0;
        QTest::newRow("nothing changed") << ""
                                         << "Danh sách áp dụng đang trống" << 0;
        QTest::newRow("one changed") << "t2"
                                     << "Áp dụng thành công" << 1;
    }
    void edgeCases()
    {
        QFETCH(QString, steps);
        QFETCH(QString, snack);
        QFETCH(int, applies);
        Ctrl c = open();
        for (const QString &step : steps.split(' ', Qt::SkipEmptyParts))
            c->toggleRow(step.mid(1).toInt());
        finish(c->sendApply());
        QCOMPARE(s->sentTo(VoucherRepository::kApply), applies);
        QCOMPARE(snackBars().last().first, snack);
        // The sheet stays open only when nothing was sent.
        QCOMPARE(sheetOpen(), applies == 0);
    }

    void switchingTheTarget_data()
    {
        QTest::addColumn<QString>("before"); // t: a row toggled, a: the box, "": nothing
        QTest::addColumn<QString>("press");  // the dialog's button, or "" when none must ask
        QTest::addColumn<int>("target");
        QTest::newRow("nothing changed") << ""
                                         << "" << 2;
        QTest::newRow("a row changed, confirmed") << "t"
                                                  << "confirm" << 2;
        QTest::newRow("a row changed, cancelled") << "t"
                                                  << "cancel" << 1;
        QTest::newRow("the box used, confirmed") << "a"
                                                 << "confirm" << 2;
    }
    void switchingTheTarget()
    {
        QFETCH(QString, before);
        QFETCH(QString, press);
        QFETCH(int, target);
        Ctrl c = open();
        if (before == QLatin1String("t"))
            c->toggleRow(0);
        else if (before == QLatin1String("a"))
            c->checkAll();
        const int dialogsBefore = countShown(QStringLiteral("dialog"));
        c->chooseApplyType(2);
        if (press.isEmpty()) {
            QCOMPARE(countShown(QStringLiteral("dialog")), dialogsBefore);
        } else {
            QCOMPARE(dialogs().last(), QStringLiteral("voucher_changeApplyTypeMessage"));
            const DialogRequest *asked = UiBus::instance().topDialog();
            QVERIFY(asked);
            QCOMPARE(asked->title, QStringLiteral("voucher_changeApplyType"));
            QVERIFY(pressDialogButton(press));
        }
        waitLoaded(*c);
        QCOMPARE(c->applyType(), target);
        if (target == 2) {
            // The other target's first page; the changes are forgotten.
            QVERIFY(c->changedItems().isEmpty());
            QVERIFY(!c->checkAllUsed());
            QVERIFY(c->noPendingChanges());
            QCOMPARE(column(c->rowsModel(), "title").first(), QStringLiteral("Khách lẻ"));
            QCOMPARE(server.requestsTo(VoucherRepository::kApplies).last().queryValue("type"), QStringLiteral("2"));
        } else {
            QCOMPARE(c->changedItems().size(), 1);
            QCOMPARE(checked(*c).first(), QStringLiteral("true"));
        }
    }

    void searchingAtOnce()
    {
        Ctrl c = open();
        c->chooseApplyType(2);
        waitLoaded(*c);
        c->functionSearch(QStringLiteral(" lan "));
        QVERIFY(c->hasSearchText());
        // The rows stay on screen while the search runs.
        QVERIFY(!c->isLoading());
        QTRY_COMPARE(column(c->rowsModel(), "title"), QStringList{"Nguyễn Thị Lan"});
        QCOMPARE(server.requestsTo(VoucherRepository::kApplies).last().queryValue("keyword"), QStringLiteral("lan"));
    }

    void aCardKindWithoutItsCount()
    {
        Ctrl c = open([this] {
            server.addScript(backend::Script::on("GET", VoucherRepository::kApplies)
                                 .json(J("{'status':true,'message':[],'count':1,'data':[{'id':null,'voucherId':null,"
                                         "'cardId':9,'cardName':'Thẻ Kim cương'}]}")));
        });
        QCOMPARE(column(c->rowsModel(), "subtitle"), QStringList{"Số khách hàng: 0"});
    }

    void answers_data()
    {
        QTest::addColumn<QByteArray>("answer"); // empty: no answer at all
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("snack");
        QTest::newRow("refused") << J("{'status':false,'reason':'Chương trình đã hết hạn','message':[]}") << true
                                 << "Chương trình đã hết hạn";
        QTest::newRow("refused without a reason")
            << J("{'status':false,'reason':'','message':[]}") << true << "Có lỗi xảy ra!";
        QTest::newRow("no answer") << QByteArray() << false << QString();
    }
    void answers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, closes);
        QFETCH(QString, snack);
        Ctrl c = open();
        backend::Script script = backend::Script::on("POST", VoucherRepository::kApply);
        if (answer.isEmpty())
            script.fault(backend::Fault::DropConnection);
        else
            script.json(answer);
        server.addScript(script);
        c->toggleRow(0);
        const int snacksBefore = int(snackBars().size());
        finish(c->sendApply());
        QCOMPARE(!sheetOpen(), closes);
        if (closes) {
            QCOMPARE(snackBars().last().first, snack);
            QCOMPARE(snackBars().last().second, QVariant(false));
        } else {
            // The changes stay for another try.
            QCOMPARE(c->changedItems().size(), 1);
            QCOMPARE(checked(*c).first(), QStringLiteral("true"));
            QCOMPARE(int(snackBars().size()) >= snacksBefore, true);
        }
        QVERIFY(linked(1).isEmpty());
    }

    void aSecondPressWhileSendingDoesNothing()
    {
        Ctrl c = open();
        server.addScript(backend::Script::on("POST", VoucherRepository::kApply)
                             .delay(300)
                             .json(J("{'status':true,'reason':'Áp dụng thành công','message':[]}")));
        c->toggleRow(0);
        c->applyVoucher();
        QVERIFY(c->isApplying());
        c->applyVoucher();
        c->toggleRow(1);
        c->checkAll();
        QTRY_VERIFY(!c->isApplying());
        QCOMPARE(s->sentTo(VoucherRepository::kApply), 1);
        QCOMPARE(s->sentTo(VoucherRepository::kApplyAll), 0);
        QCOMPARE(c->changedItems().size(), 1);
    }
};

QTEST_MAIN(TestPromotionApplyCtrl)
#include "tst_promotionapplyctrl.moc"
