/*
 * Checks how registered objects are found, replaced, leased and closed, and how a stack of pages
 * drives that. A probe object writes its lifecycle calls into a shared log, and the tests compare
 * the log's order as well as what can still be found. Router and Registry are single instances
 * shared by the tests, so both are emptied after each one. The router tests register probes from
 * route factories, which ties the stack of pages to the lifetime of the registered objects.
 */
#include "platform/registry/registry.h"
#include "platform/registry/registrylease.h"
#include "platform/router/router.h"

#include <QPointer>
#include <QTest>

using namespace qorv;

namespace {

// A QObject, so that QPointer can tell when it is destroyed, and a Lifecycle, so that the registry
// calls its hooks. Closing and destruction are separate events, and the tests look at both. The
// log is not owned and must outlive the probe, because onClose still writes to it.
struct Probe : QObject, Lifecycle
{
    QStringList *log;
    QString name;
    Probe(QStringList *l, QString n)
        : log(l)
        , name(std::move(n))
    {
    }
    void onInit() override { log->append(name + QStringLiteral(":init")); }
    void onReady() override { log->append(name + QStringLiteral(":ready")); }
    void onClose() override { log->append(name + QStringLiteral(":close")); }
};

// Neither a QObject nor a Lifecycle: the registry also holds plain types.
struct Service
{
    int value = 0;
};

} // namespace

class TestRegistryRouter : public QObject
{
    Q_OBJECT
    QStringList log; // outlives each test function: cleanup closes what the test left open

private Q_SLOTS:
    // Qt Test runs this before each test function. It drops the close entries that the previous
    // cleanup may have written.
    void init() { log.clear(); }
    // Runs after each test function, also after a failed one. The router goes first, while the
    // registry in which its pages registered their objects still holds them.
    void cleanup()
    {
        Router::instance().clear();
        Registry::instance().reset();
    }

    // Entries are kept by type and tag together, so the untagged Service and the one tagged "b"
    // stand side by side, and removing the first leaves the second.
    void putFindRemoveByTypeAndTag()
    {
        auto &r = Registry::instance();
        r.put(std::make_shared<Service>(Service{1}));
        r.put(std::make_shared<Service>(Service{2}), QStringLiteral("b"));
        QCOMPARE(r.find<Service>()->value, 1);
        QCOMPARE(r.find<Service>(QStringLiteral("b"))->value, 2);
        QVERIFY(!r.isRegistered<Service>(QStringLiteral("c")));
        QVERIFY(r.remove<Service>());
        QVERIFY(!r.isRegistered<Service>());
        QVERIFY(r.isRegistered<Service>(QStringLiteral("b")));
    }

    void permanentSurvivesRemoveAndScope()
    {
        auto &r = Registry::instance();
        const auto scope = r.beginScope();
        r.setCurrentScope(scope);
        r.put(std::make_shared<Probe>(&log, QStringLiteral("p")), {}, true);
        // The scope is left before it is closed, so later entries are not put into a scope that
        // has ended.
        r.setCurrentScope(Registry::NoScope);
        r.closeScope(scope);
        QVERIFY(!r.remove<Probe>());
        QVERIFY(r.isRegistered<Probe>());
        // No "p:close" in the log: neither closing the scope nor remove() touched the permanent
        // entry.
        QCOMPARE(log, QStringList{"p:init"});
    }

    void replacingClosesTheOld()
    {
        auto &r = Registry::instance();
        r.put(std::make_shared<Probe>(&log, QStringLiteral("a")));
        r.put(std::make_shared<Probe>(&log, QStringLiteral("b")));
        // The old object is closed before the new one is initialised, so the two are never active
        // at once.
        QCOMPARE(log, (QStringList{"a:init", "a:close", "b:init"}));
        QCOMPARE(r.find<Probe>()->name, QStringLiteral("b"));
    }

    void replacedObjectLivesUntilItsPageGoes()
    {
        auto &r = Registry::instance();
        const auto oldPage = r.beginScope();
        const auto newPage = r.beginScope();
        r.setCurrentScope(oldPage);
        QPointer<Probe> old = r.put(makeShared<Probe>(&log, QStringLiteral("old")));
        // The next page's controller of the same type comes while the old page still stands.
        r.setCurrentScope(newPage);
        r.put(makeShared<Probe>(&log, QStringLiteral("new")));
        r.setCurrentScope(Registry::NoScope);
        QCOMPARE(log, (QStringList{"old:init", "old:close", "new:init"}));
        QCOMPARE(r.find<Probe>()->name, QStringLiteral("new"));
        // No event loop runs here, so pending deletions are carried out by hand. Without this the
        // check below would pass even if the old object were already due for deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old); // closed, but the old page can still read it
        r.closeScope(oldPage);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!old);
        QCOMPARE(r.find<Probe>()->name, QStringLiteral("new")); // the new page's stays
        // Ending the old page destroys the object without closing it a second time.
        QCOMPARE(log.count(QStringLiteral("old:close")), 1);

        // Replaced within its own page: the old one goes at once.
        r.setCurrentScope(newPage);
        // This is the probe named "new", registered in the scope that is now current again, so its
        // replacement comes from the same page and no scope has to close before it goes.
        QPointer<Probe> first = r.find<Probe>();
        r.put(makeShared<Probe>(&log, QStringLiteral("again")));
        r.setCurrentScope(Registry::NoScope);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
    }

    void leaseBorrowsOrOwnsForItsLifetime()
    {
        auto &r = Registry::instance();
        {
            // Nothing registered: the lease registers its own and removes it when it goes.
            RegistryLease<Probe> lease;
            Probe *made = lease.take([this] { return makeShared<Probe>(&log, QStringLiteral("own")); });
            QCOMPARE(r.find<Probe>(), made);
        }
        QVERIFY(!r.isRegistered<Probe>());
        QCOMPARE(log, (QStringList{"own:init", "own:close"}));

        // A registered one is borrowed and stays.
        Probe *route = r.put(makeShared<Probe>(&log, QStringLiteral("route")));
        {
            RegistryLease<Probe> lease;
            // take() gives back the registered probe instead of one from the factory, and the end
            // of the block leaves that probe in place.
            QCOMPARE(lease.take([this] { return makeShared<Probe>(&log, QStringLiteral("unused")); }), route);
        }
        QCOMPARE(r.find<Probe>(), route);
        r.remove<Probe>();

        // An entry that replaced the lease's own is not the lease's to remove.
        {
            RegistryLease<Probe> lease;
            lease.take([this] { return makeShared<Probe>(&log, QStringLiteral("own2")); });
            // Takes the place of "own2" while the lease still lives. When the block ends, the
            // lease must notice that the entry is no longer the one it made.
            r.put(makeShared<Probe>(&log, QStringLiteral("other")));
        }
        QCOMPARE(r.find<Probe>()->name, QStringLiteral("other"));
    }

    void pageScopeFollowsTheStack()
    {
        auto &router = Router::instance();
        // The factories register a probe when their page is opened. The argument becomes part of
        // the name, so "B1" and "B2" tell the two visits to /b apart in the log.
        router.addRoutes({
            {QStringLiteral("/a"), {},
                [&](const QVariant &) {
                    return Registry::instance().put(makeShared<Probe>(&log, QStringLiteral("A")));
                }},
            {QStringLiteral("/b"), {},
                [&](const QVariant &args) {
                    return Registry::instance().put(
                        makeShared<Probe>(&log, QStringLiteral("B") + args.toString()), QStringLiteral("b"));
                }},
        });
        router.push(QStringLiteral("/a"));
        QVariant result;
        bool done = false;
        auto wait = [&]() -> QCoro::Task<> { // named: its captures must outlive the coroutine
            result = co_await router.toNamed(QStringLiteral("/b"), QStringLiteral("1"));
            done = true;
        };
        // The coroutine runs at once up to its co_await, so /b is on the stack by the next line.
        // The task is kept in a variable while it waits.
        auto waiter = wait();
        QCOMPARE(router.stackNames(), (QStringList{"/a", "/b"}));
        QCOMPARE(router.currentRoute(), QStringLiteral("/b"));
        // Readiness is reported for the top entry alone, which is why the log has "B1:ready" but
        // no "A:ready".
        router.pageReady(router.top()->entryId());
        // The value given to back() becomes the result of the awaited toNamed(), and the waiter
        // has already resumed when back() returns.
        QVERIFY(router.back(42));
        QVERIFY(done);
        QCOMPARE(result.toInt(), 42);
        QCOMPARE(log, (QStringList{"A:init", "B1:init", "B1:ready", "B1:close"}));
        QVERIFY(!router.back()); // the first page stays
        router.offAllNamed(QStringLiteral("/b"), QStringLiteral("2"));
        QCOMPARE(router.stackNames(), QStringList{"/b"});
        // The four entries checked above are skipped. The new page is built before the old one is
        // closed, so "B2:init" precedes "A:close".
        QCOMPARE(log.mid(4), (QStringList{"B2:init", "A:close"}));
    }

    void replaceAndUnknownRoutes()
    {
        auto &router = Router::instance();
        router.addRoutes({{QStringLiteral("/x"), {}, {}}, {QStringLiteral("/y"), {}, {}}});
        router.push(QStringLiteral("/x"));
        router.push(QStringLiteral("/x"));
        // Replaces the top entry alone: /x, /x becomes /x, /y. The unknown route pushed next
        // leaves the depth at 2.
        router.offNamed(QStringLiteral("/y"));
        QCOMPARE(router.stackNames(), (QStringList{"/x", "/y"}));
        router.push(QStringLiteral("/nowhere"));
        QCOMPARE(router.depth(), 2);
        router.push(QStringLiteral("/x"));
        router.backUntil(QStringLiteral("/x"));
        QCOMPARE(router.depth(), 3); // already on /x
        router.push(QStringLiteral("/y"));
        router.backUntil(QStringLiteral("/y"));
        // The stack is /x, /y, /x, /y here. Going back stops at the nearest /x from the top, so
        // one page goes and three stay.
        router.backUntil(QStringLiteral("/x"));
        QCOMPARE(router.stackNames(), (QStringList{"/x", "/y", "/x"}));
    }

    void resultOfAPageReplacedIsEmpty()
    {
        auto &router = Router::instance();
        router.addRoutes({{QStringLiteral("/x"), {}, {}}, {QStringLiteral("/y"), {}, {}}});
        router.push(QStringLiteral("/x"));
        bool done = false;
        // Starts as a valid value, so an invalid one at the end shows that the waiter really
        // received an empty result.
        QVariant result = 1;
        auto wait = [&]() -> QCoro::Task<> {
            result = co_await router.toNamed(QStringLiteral("/y"));
            done = true;
        };
        auto waiter = wait();
        // /y goes without a call to back(), yet its waiter must still resume; otherwise the
        // awaiting coroutine would hang for good.
        router.offAllNamed(QStringLiteral("/x"));
        QVERIFY(done);
        QVERIFY(!result.isValid());
    }
};

QTEST_GUILESS_MAIN(TestRegistryRouter)
#include "tst_registry_router.moc"
