// Saving and deleting a product the way the product form will: the permission guard with the
// product codes, the checks in order, the free-product question, the answer's snack bar, and a
// refused delete that leaves the form as it was.
#include "form/productsavescenario.h"
#include "repository/productrepository.h"

#include "assets.h"
#include "controller/basegetxcontroller.h"
#include "env/envswitcher.h"
#include "request/baserequest.h"
#include "session/model/lastcompany.h"
#include "session/model/lastuser.h"
#include "standinbackend.h"

#include "sessionfixture.h"
#include "uibusreader.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace qorv;
using namespace qorv::product;
using namespace qorv::test;
using Outcome = ProductSaveScenario::Outcome;

// QtTest keeps the values of a data column as meta types, so the outcome must be declared as one
// before addColumn and QFETCH can use it. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(ProductSaveScenario::Outcome)

namespace {
// The company the owner logs in to; the unpaid bill is seeded under the same id, so that it
// concerns this company's products.
constexpr qint64 kCafe = 101;
const QStringList kAllCodes{
    ProductSaveScenario::kCodeCreate, ProductSaveScenario::kCodeUpdate, ProductSaveScenario::kCodeDelete};

// By default a product that passes all the checks. It has no id, so saving it creates; a case that
// sets the id gets an update. A price of 0 brings up the free-product question, while no price at
// all is a failed check.
ProductRequest newProduct(const QString &name, std::optional<double> salePrice = 25000)
{
    ProductRequest r;
    r.name = name;
    r.unit = QStringLiteral("Ly");
    r.unitId = 1;
    r.salePrice = salePrice;
    return r;
}
} // namespace

// Each case starts a scenario call, answers its question through run(), and then looks at three
// things: the outcome, what the UiBus showed, and which requests reached the server. The last one
// tells a refusal by the server from a stop in the app before anything was sent.
class TestProductSave : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<SessionFixture> fx;
    // The scenario is built on the owner and the repository, and the repository on the owner, so
    // they are made in that order and released in reverse.
    std::unique_ptr<BaseGetxController> owner;
    std::unique_ptr<ProductRepository> repository;
    std::unique_ptr<ProductSaveScenario> scenario;

    // Puts the token, the company and the user into the session's store before initData runs, then
    // grants the codes. The cases differ only in the codes, which permissionCodes replaces later.
    void login(const QStringList &codes)
    {
        auto company = std::make_shared<LastCompany>();
        company->id = kCafe;
        fx->box->put(SessionKeys::token, server.login(QStringLiteral("minhkhoa"), kCafe));
        fx->box->put(SessionKeys::comId, kCafe);
        fx->box->put(SessionKeys::lastCompany, QVariant::fromValue(company));
        fx->box->put(SessionKeys::lastUser, QVariant::fromValue(std::make_shared<LastUser>()));
        QVERIFY(finish(AppInfor::instance().initData()));
        Permissions::instance().apply(codes);
    }

    /// Starts `task`, lets the first dialog open, answers it with `button` (none: no dialog is
    /// expected), and returns the outcome.
    Outcome run(QCoro::Task<Outcome> task, const QString &button = {})
    {
        // A QCoro task runs from the moment it is made, up to its first wait, so the save has
        // already begun here. Waiting for the dialog lets the event loop carry it on to its
        // question.
        if (!button.isEmpty()) {
            if (!QTest::qWaitFor([] { return UiBus::instance().openDialogCount() > 0; }, 5000))
                qWarning("no question was asked");
            // "back" is no button: it closes the top dialog the way the back key does. Other names
            // are pressed as buttons.
            if (button == QLatin1String("back"))
                UiBus::instance().backOnDialog(UiBus::instance().topDialogId());
            else
                pressDialogButton(button);
        }
        return finish(std::move(task));
    }

    // The id of the first product the search finds, or 0 when the load fails or finds nothing; the
    // cases read 0 as "no such product". The keywords are written without Vietnamese marks, as in
    // "sua dau nanh" for "Sữa đậu nành".
    qint64 productIdOf(const QString &keyword)
    {
        ProductRequestList query;
        query.keyword = keyword;
        const auto page = finish(repository->getListProduct(query));
        return page && !page->data.isEmpty() ? page->data.first().id : 0;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(Assets::loadTranslations());
        // Started before its address is handed to the app on the next line.
        QVERIFY(server.start());
        EnvSwitcher::setBaseUrl(server.baseUrl());
        BaseRequest::setTimeoutMs(5000);
    }

    // Gives each row an empty log, a new session and all the codes, so the rows do not depend on
    // their order. The login comes before the repository and the scenario, which are handed the
    // app's session data and permissions.
    void init()
    {
        server.reset();
        UiBus::instance().reset();
        fx = std::make_unique<SessionFixture>();
        login(kAllCodes);
        owner = std::make_unique<BaseGetxController>();
        owner->onInit();
        repository = std::make_unique<ProductRepository>(owner.get(), AppInfor::instance());
        scenario
            = std::make_unique<ProductSaveScenario>(*owner, *repository, Permissions::instance(), UiBus::instance());
    }

    // Takes down the users before what they use: scenario, repository, then the owner, which is
    // closed before it is destroyed, and the session last.
    void cleanup()
    {
        scenario.reset();
        repository.reset();
        owner->onClose();
        owner.reset();
        fx.reset();
    }

    void create_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("answer"); ///< the button pressed on the free-product question
        QTest::addColumn<Outcome>("outcome");
        // An empty answer tells run() that no dialog is expected; this row has a price of 25000,
        // the others 0.
        QTest::newRow("a price: no question") << 25000.0 << QString() << Outcome::Saved;
        QTest::newRow("free, confirmed") << 0.0 << "confirm" << Outcome::Saved;
        QTest::newRow("free, declined") << 0.0 << "cancel" << Outcome::Cancelled;
        QTest::newRow("free, closed by back") << 0.0 << "back" << Outcome::Cancelled;
    }

    void create()
    {
        QFETCH(double, price);
        QFETCH(QString, answer);
        QFETCH(Outcome, outcome);
        const Outcome got = run(scenario->save(newProduct(QStringLiteral("Sữa đậu nành"), price)), answer);
        QCOMPARE(got, outcome);
        if (!answer.isEmpty())
            QCOMPARE(dialogs().value(0), QStringLiteral("productDetail_messageCreateFreeProduct"));
        const bool sent = outcome == Outcome::Saved;
        // A declined question must leave no create request behind; a confirmed one sends exactly
        // one.
        QCOMPARE(server.requestsTo(ProductRepository::kCreate).size(), sent ? 1 : 0);
        if (sent) {
            QCOMPARE(snackBars().last().first, QStringLiteral("productDetail_createProductSuccess"));
            // The second part of a snack bar is true for a success and false for a failure.
            QCOMPARE(snackBars().last().second, QVariant(true));
            QVERIFY(productIdOf(QStringLiteral("sua dau nanh")) != 0);
        }
        // Holds for each outcome: the loading overlay must also be gone after a declined question.
        QVERIFY(!owner->isLoadingOverlay());
    }

    void update()
    {
        QCOMPARE(run(scenario->save(newProduct(QStringLiteral("Nước chanh")))), Outcome::Saved);
        ProductRequest edit = newProduct(QStringLiteral("Nước chanh muối"), 30000);
        // Still searched by the old name, because the server has not received the new one yet.
        edit.id = productIdOf(QStringLiteral("nuoc chanh"));
        QVERIFY(*edit.id != 0);
        QCOMPARE(run(scenario->save(edit)), Outcome::Saved);
        QCOMPARE(snackBars().last().first, QStringLiteral("productDetail_changeProductSuccess"));
        QCOMPARE(server.requestsTo(ProductRepository::kUpdate).size(), 1);
    }

    void refusedCreateShowsTheServersMessage()
    {
        ProductRequest taken = newProduct(QStringLiteral("Cà phê mới"));
        taken.barcode = QStringLiteral("8938505970021"); // a seeded unit's
        QCOMPARE(run(scenario->save(taken)), Outcome::Refused);
        // The text comes from the server's answer and names the barcode; it is not one of the
        // app's own message keys.
        QVERIFY(snackBars().last().first.contains(QStringLiteral("Mã vạch")));
        QCOMPARE(snackBars().last().second, QVariant(false));
        QVERIFY(!owner->isLoadingOverlay());
    }

    // Each row mends one more field and leaves the later ones wrong, so the message shows which
    // check came first. With a blank name, a blank unit and no price, the name's message wins.
    // Blanks alone count as empty, and name and unit share one message.
    void checksInOrder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("price");
        QTest::addColumn<QString>("problem");
        QTest::newRow("no name first") << "  "
                                       << "" << false << "productDetail_textNull";
        QTest::newRow("then no unit") << "Bánh"
                                      << " " << false << "productDetail_textNull";
        QTest::newRow("then no sale price") << "Bánh"
                                            << "Cái" << false << "productDetail_errorOutPriceNull";
        QTest::newRow("all there") << "Bánh"
                                   << "Cái" << true << "";
    }

    void checksInOrder()
    {
        QFETCH(QString, name);
        QFETCH(QString, unit);
        QFETCH(bool, price);
        QFETCH(QString, problem);
        ProductRequest r = newProduct(name, price ? std::optional<double>(1000) : std::nullopt);
        r.unit = unit;
        QCOMPARE(ProductSaveScenario::firstProblem(r), problem);
        // The complete row ends here, since saving it would create a product. The others go
        // through save() too, which must show the same message and send nothing.
        if (!problem.isEmpty()) {
            QCOMPARE(run(scenario->save(r)), Outcome::Invalid);
            QCOMPARE(snackBars().last().first, problem);
            QVERIFY(server.requestsTo(ProductRepository::kCreate).isEmpty());
        }
    }

    void permissionCodes_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<int>("action"); ///< 0 create, 1 update, 2 delete
        QTest::newRow("create without 0601") << "0601" << 0;
        QTest::newRow("update without 0603") << "0603" << 1;
        QTest::newRow("delete without 0604") << "0604" << 2;
    }

    // Takes one code away and runs the action it guards. The guard must stop it before any
    // question opens, so run() gets no button.
    void permissionCodes()
    {
        QFETCH(QString, missing);
        QFETCH(int, action);
        QStringList granted = kAllCodes;
        granted.removeAll(missing);
        // init() has already granted all the codes, so they are cleared before the shorter list is
        // applied.
        Permissions::instance().reset();
        Permissions::instance().apply(granted);
        ProductRequest r = newProduct(QStringLiteral("Bánh chuối"));
        // An id is what makes save() an update instead of a create.
        if (action == 1)
            r.id = 1;
        const Outcome got = action == 2 ? run(scenario->deleteProduct(1)) : run(scenario->save(r));
        QCOMPARE(got, Outcome::NotAllowed);
        // Looks at the whole log and not at one path, so that no product request of any kind gets
        // past the guard.
        for (const auto &received : server.requests())
            QVERIFY2(!received.path.startsWith(ProductRepository::kPrefix), qPrintable(received.path));
    }

    void remove_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("inUnpaidBill");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("confirmed") << "confirm" << false << Outcome::Deleted;
        QTest::newRow("declined") << "cancel" << false << Outcome::Cancelled;
        QTest::newRow("refused: an unpaid bill holds it") << "confirm" << true << Outcome::Refused;
    }

    // Creates its own product first, so that deleting it takes nothing from the seeded ones.
    void remove()
    {
        QFETCH(QString, answer);
        QFETCH(bool, inUnpaidBill);
        QFETCH(Outcome, outcome);
        QCOMPARE(run(scenario->save(newProduct(QStringLiteral("Bánh da lợn")))), Outcome::Saved);
        const qint64 id = productIdOf(QStringLiteral("banh da lon"));
        QVERIFY(id != 0);
        if (inUnpaidBill)
            server.seedBill(kCafe, {{"status", 0}, {"products", QJsonArray{QJsonObject{{"productId", id}}}}});
        // The save above left its own entries in the history. Without this, the first dialog and
        // the last snack bar might not be those of the delete.
        UiBus::instance().clearHistory();

        QCOMPARE(run(scenario->deleteProduct(id), answer), outcome);
        QCOMPARE(dialogs().value(0), QStringLiteral("product_messageDeleteProduct"));
        const auto deletes = server.requestsTo(ProductRepository::kDelete + QString::number(id));
        // A refused delete is sent as well, once, because it is the server that finds the unpaid
        // bill. Only the declined question keeps the count at 0.
        QCOMPARE(deletes.size(), answer == QLatin1String("confirm") ? 1 : 0);
        if (outcome == Outcome::Deleted) {
            QCOMPARE(snackBars().last().second, QVariant(true));
            // The search gives 0 now, so the product is gone from the server and not merely
            // reported as deleted.
            QCOMPARE(productIdOf(QStringLiteral("banh da lon")), 0);
        }
        if (outcome == Outcome::Refused) {
            // The reason is shown in red; the product is still there, so the form keeps it.
            QVERIFY(snackBars().last().first.contains(QStringLiteral("chưa thanh toán")));
            QCOMPARE(snackBars().last().second, QVariant(false));
            QCOMPARE(productIdOf(QStringLiteral("banh da lon")), id);
        }
        QVERIFY(!owner->isLoadingOverlay());
    }

    // With no id there is nothing to ask about, so the call ends as invalid before the question
    // opens. The request check uses the path with id 0, which is where a missing id taken for 0
    // would have gone.
    void deleteWithoutAProductSendsNothing()
    {
        QCOMPARE(run(scenario->deleteProduct(std::nullopt)), Outcome::Invalid);
        QCOMPARE(UiBus::instance().openDialogCount(), 0);
        QVERIFY(server.requestsTo(ProductRepository::kDelete + QStringLiteral("0")).isEmpty());
    }
};

QTEST_MAIN(TestProductSave)
#include "tst_productsave.moc"
