/*
 * Checks what a box and its store promise to callers, against a real database in a temporary
 * folder. Before each test a fixture makes a new folder and opens a store with the session
 * adapters registered; tests then write through boxes, often replace the store with a new one on
 * the same folder, and read again to see what reached the disk. Failures are expected as return
 * values plus an error code on the box or the store. Since one folder takes one open store at a
 * time, the old store has to go before the next opens.
 */
#include "platform/store/localstore.h"
#include "platform/store/recordadapter.h"
#include "session/model/lastcompany.h"
#include "session/model/sessionadapters.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace qorv;

namespace {
// A record type whose adapter the fixture leaves out, so putting it into a box fails until a test
// registers the adapter itself. The 120 in the adapter is the type number that the error text is
// later expected to mention.
struct Unregistered
{
    std::optional<qint64> id;
    static constexpr auto storedFields() { return std::tuple{stored::field(0, &Unregistered::id)}; }
};
class UnregisteredAdapter final : public RecordAdapter<Unregistered, 120>
{
};

// Gives the permission bits of a path, or -1 when stat fails, a value that equals no expected
// mode, so a missing file fails the comparison. The mask drops the file type bits: a folder
// reported as 040700 comes back as 0700.
int modeOf(const QString &path)
{
    // The word struct is needed here because stat is also the name of the function called below.
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 0777);
}

// Turns a mixed list of numbers and texts into box keys. The call's parentheses also keep the
// commas of the list together inside QCOMPARE, which would otherwise take each one as the start of
// another macro argument.
QList<BoxKey> keysOf(std::initializer_list<BoxKey> l)
{
    return QList<BoxKey>(l);
}
} // namespace

// Lets the shared pointer travel in a QVariant. The macro specialises a Qt template, so it has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(std::shared_ptr<Unregistered>)

class TestBox : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after the folder so that it is destroyed first: members go in reverse order, and
    // the database must be closed before its folder is removed.
    std::unique_ptr<LocalStore> m_store;

    // Replaces the store with a new one on the same folder, which stands in for a restart of the
    // program. Only the session adapters are registered again, so one added by a test is gone
    // afterwards. Boxes have to be fetched anew from the new store. A failure ends the run through
    // qFatal, because QVERIFY returns without a value and cannot be used in a function that
    // returns a reference.
    LocalStore &reopenStore()
    {
        // The old store is destroyed before the new one opens; while it still held the folder,
        // open() would fail with StoreError::Locked.
        m_store.reset();
        m_store = std::make_unique<LocalStore>();
        if (!session::registerAdapters(*m_store) || !m_store->open(m_dir->path()))
            qFatal("store did not open: %s", qPrintable(m_store->lastError()));
        return *m_store;
    }

private Q_SLOTS:
    // Sends QStandardPaths to its test locations, so that nothing here points at the real data
    // folder of the user.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        reopenStore();
    }
    void cleanup()
    {
        // Same order as in the destructor: close the database first, then delete the folder under
        // it.
        m_store.reset();
        m_dir.reset();
    }

    void putGetAndKeyOrder()
    {
        auto box = m_store->openBox(QStringLiteral("Tillora"));
        QVERIFY(box);
        QVERIFY(box->isOpen());
        QVERIFY(!box->isEncrypted());
        QVERIFY(box->put("key_token", QStringLiteral("eyJ.abc")));
        QVERIFY(box->put(10, true));
        QVERIFY(box->put("Bánh", 1));
        QVERIFY(box->put(2, 2.5));
        // The text "1" and the number 1 are two separate keys, and both must survive side by side.
        QVERIFY(box->put("1", QStringLiteral("text one")));
        QVERIFY(box->put(1, QStringLiteral("number one")));
        QVERIFY(box->put("key_token", QStringLiteral("eyJ.def"))); // replaces

        // Seven puts leave six keys, since key_token was put twice. Numbers come first in numeric
        // order (2 before 10, not as text), then texts in their own order.
        QCOMPARE(box->keys(), keysOf({1, 2, 10, "1", "Bánh", "key_token"}));
        QCOMPARE(box->length(), 6);
        QCOMPARE(box->get("key_token").toString(), QStringLiteral("eyJ.def"));
        QCOMPARE(box->get(1).toString(), QStringLiteral("number one"));
        QCOMPARE(box->get("1").toString(), QStringLiteral("text one"));
        QCOMPARE(box->get("Bánh"), QVariant(qint64(1)));
        // values() follows the order of keys(): the first value belongs to the number 1, the last
        // to key_token.
        QCOMPARE(box->values().first().toString(), QStringLiteral("number one"));
        QCOMPARE(box->values().last().toString(), QStringLiteral("eyJ.def"));
        QVERIFY(box->containsKey(10));
        QVERIFY(!box->containsKey(11));
        QCOMPARE(box->get("missing", QStringLiteral("mặc định")).toString(), QStringLiteral("mặc định"));
        QVERIFY(!box->get("missing").isValid());
        // An open box is shared: asking for it or opening it again returns the same object, not a
        // second copy of its contents.
        QCOMPARE(m_store->box(QStringLiteral("Tillora")), box);
        QCOMPARE(m_store->openBox(QStringLiteral("Tillora")), box);
    }

    void addCountsOnAcrossRemoveAndReopen()
    {
        auto box = m_store->openBox(QStringLiteral("OrderOfflineAdapterTillora v.2.7.2"));
        QVERIFY(box);
        QCOMPARE(box->add(QStringLiteral("a")), std::optional<qint64>(0));
        QCOMPARE(box->add(QStringLiteral("b")), std::optional<qint64>(1));
        // A number put by hand moves the counter as well: after key 10 the next add() gives 11,
        // not 2. A text key leaves the counter alone.
        QVERIFY(box->put(10, QStringLiteral("ten")));
        QVERIFY(box->put("text", QStringLiteral("texts do not count")));
        QCOMPARE(box->add(QStringLiteral("c")), std::optional<qint64>(11));
        QVERIFY(box->remove(11));
        QVERIFY(box->remove(10));
        // Keys 10 and 11 are both gone, yet 12 follows: a number once given out is not used again.
        QCOMPARE(box->add(QStringLiteral("d")), std::optional<qint64>(12));
        QVERIFY(box->removeAll({12, 1}));

        reopenStore();
        box = m_store->openBox(QStringLiteral("OrderOfflineAdapterTillora v.2.7.2"));
        QVERIFY(box);
        QCOMPARE(box->keys(), keysOf({0, "text"}));
        // The highest number left in the box is 0, so counting from the remaining keys would give
        // 1. Getting 13 shows that the counter itself is kept on disk.
        QCOMPARE(box->add(QStringLiteral("e")), std::optional<qint64>(13));
        QVERIFY(box->clear());
        QCOMPARE(box->length(), 0);

        reopenStore();
        box = m_store->openBox(QStringLiteral("OrderOfflineAdapterTillora v.2.7.2"));
        QCOMPARE(box->length(), 0);
        // Neither clear() nor another reopening sets the counter back, so 14 follows 13 in an
        // empty box.
        QCOMPARE(box->add(QStringLiteral("f")), std::optional<qint64>(14));
    }

    void reopenKeepsEveryKind()
    {
        // The 120 milliseconds are there on purpose: a format that keeps whole seconds would fail
        // the comparison after reopening.
        const QDateTime saved(QDate(2024, 5, 7), QTime(9, 15, 30, 120), Qt::LocalTime);
        auto company = std::make_shared<LastCompany>();
        company->id = 1024;
        company->name = QStringLiteral("Quán Ốc Đào");
        {
            auto box = m_store->openBox(QStringLiteral("Tillora"));
            QVERIFY(box->putAll({
                {"key_token", QStringLiteral("eyJ")},
                {"key_com_id", 1024},
                {"key_ref_id", QVariant()},
                {"key_shift_management", true},
                {"key_permission_list", QStringList{QStringLiteral("1101"), QStringLiteral("1301")}},
                {"key_login_firsttime_sesion", saved},
                {"key_last_company", QVariant::fromValue(company)},
                {"key_blob", QByteArray("\0\1", 2)},
                {"key_map", QVariantMap{{QStringLiteral("a"), 1.5}}},
            }));
        }
        reopenStore();
        auto box = m_store->openBox(QStringLiteral("Tillora"));
        QVERIFY(box);
        QCOMPARE(box->length(), 9);
        QCOMPARE(box->get("key_token").toString(), QStringLiteral("eyJ"));
        QCOMPARE(box->get("key_com_id").toLongLong(), 1024);
        QVERIFY(box->containsKey("key_ref_id"));
        // The default of 0 must not come back, because the key exists; a default stands in for a
        // missing key only.
        QVERIFY(!box->get("key_ref_id", 0).isValid()); // an empty value, stored as such
        QCOMPARE(box->get("key_shift_management"), QVariant(true));
        QCOMPARE(box->get("key_permission_list").toStringList(),
            (QStringList{QStringLiteral("1101"), QStringLiteral("1301")}));
        QCOMPARE(box->get("key_login_firsttime_sesion").toDateTime(), saved);
        // Checked apart from the value, because two QDateTime objects compare equal when they mean
        // the same moment, even if one is in UTC.
        QCOMPARE(box->get("key_login_firsttime_sesion").toDateTime().timeSpec(), Qt::LocalTime);
        const auto read = box->getRecord<LastCompany>("key_last_company");
        QVERIFY(read);
        QVERIFY(*read == *company);
        // The length is given because the data starts with a zero byte, at which a plain C string
        // would end.
        QCOMPARE(box->get("key_blob").toByteArray(), QByteArray("\0\1", 2));
        QCOMPARE(box->get("key_map").toMap().value(QStringLiteral("a")).toDouble(), 1.5);
    }

    void boxNamesAreData()
    {
        // Names with spaces, accents, quotes and SQL text must be taken literally. Each box stores
        // its own name, so a mix-up between two boxes would show in the value read back.
        const QStringList names{
            QStringLiteral("Tillora"),
            QStringLiteral("LastPrintConfigAdapterTillora"),
            QStringLiteral("ProductOfflineAdapterTillora v.2.7.2"),
            QStringLiteral("Hộp dữ liệu của cửa hàng"),
            QStringLiteral("x'); DROP TABLE entries; --"),
        };
        for (const auto &name : names) {
            auto box = m_store->openBox(name);
            QVERIFY2(box, qPrintable(m_store->lastError()));
            QVERIFY(box->put("owner", name));
        }
        reopenStore();
        for (const auto &name : names) {
            auto box = m_store->openBox(name);
            QVERIFY(box);
            QCOMPARE(box->length(), 1);
            QCOMPARE(box->get("owner").toString(), name);
        }
        // Names are exact: another case is another box.
        QCOMPARE(m_store->openBox(QStringLiteral("tillora"))->length(), 0);
    }

    void changeSignalPerKey()
    {
        auto box = m_store->openBox(QStringLiteral("Tillora"));
        QSignalSpy spy(box.get(), &Box::changed);
        QVERIFY(box->put("a", 1));
        // The signals come in the order of the list, "b" and then 3, although keys() would sort
        // the number first; index 2 below relies on this.
        QVERIFY(box->putAll({{"b", 2}, {3, 3}}));
        QVERIFY(box->remove("a"));
        QVERIFY(box->remove("never there"));
        // Four signals: "a", "b", 3 and the removal of "a". Removing a key that is not there
        // succeeds without a signal.
        QCOMPARE(spy.count(), 4);
        QCOMPARE(spy.at(0).at(0).value<BoxKey>(), BoxKey("a"));
        QCOMPARE(spy.at(2).at(0).value<BoxKey>(), BoxKey(3));
        QCOMPARE(spy.at(3).at(0).value<BoxKey>(), BoxKey("a"));
        QVERIFY(box->clear());
        // clear() signals each key it removes: "b" and 3 were left, which makes 4 + 2 = 6.
        QCOMPARE(spy.count(), 6);
    }

    void deleteBoxFromDisk()
    {
        auto doomed = m_store->openBox(QStringLiteral("CustomerOfflineAdapterTillora v.2.7.2"));
        auto kept = m_store->openBox(QStringLiteral("Tillora"));
        QVERIFY(doomed->put(1, QStringLiteral("Khách lẻ")));
        QVERIFY(kept->put(1, QStringLiteral("stays")));
        QVERIFY(m_store->deleteBoxFromDisk(QStringLiteral("CustomerOfflineAdapterTillora v.2.7.2")));
        // Deleting also closes the box object that the caller still holds.
        QVERIFY(!doomed->isOpen());
        QVERIFY(!m_store->isBoxOpen(QStringLiteral("CustomerOfflineAdapterTillora v.2.7.2")));
        QVERIFY(!m_store->hasBox(QStringLiteral("CustomerOfflineAdapterTillora v.2.7.2")));
        QVERIFY(m_store->isBoxOpen(QStringLiteral("Tillora")));
        QVERIFY(m_store->hasBox(QStringLiteral("Tillora")));
        QVERIFY(!m_store->hasBox(QStringLiteral("never opened")));
        reopenStore();
        QVERIFY(m_store->hasBox(QStringLiteral("Tillora"))); // on disk, not yet open
        QVERIFY(!m_store->isBoxOpen(QStringLiteral("Tillora")));
        QCOMPARE(m_store->openBox(QStringLiteral("CustomerOfflineAdapterTillora v.2.7.2"))->length(), 0);
        QCOMPARE(m_store->openBox(QStringLiteral("Tillora"))->get(1).toString(), QStringLiteral("stays"));
    }

    void closedBoxFailsAsAValue()
    {
        auto box = m_store->openBox(QStringLiteral("Tillora"));
        QVERIFY(box->put("a", 1));
        QSignalSpy closed(box.get(), &Box::closed);
        box->close();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!box->isOpen());
        QVERIFY(!m_store->isBoxOpen(QStringLiteral("Tillora")));
        QVERIFY(!m_store->box(QStringLiteral("Tillora")));
        QVERIFY(!box->put("b", 2));
        QCOMPARE(box->lastErrorCode(), StoreError::BoxClosed);
        QVERIFY2(box->lastError().contains(QStringLiteral("đã đóng")), qPrintable(box->lastError()));
        // Reads on a closed box fall back to the default or to nothing, even for a key that was
        // there before closing.
        QCOMPARE(box->get("a", QStringLiteral("none")).toString(), QStringLiteral("none"));
        QVERIFY(!box->add(1));
        QVERIFY(!box->remove("a"));
        QVERIFY(!box->clear());
        QCOMPARE(box->length(), 0);
        QVERIFY(box->keys().isEmpty());

        // Reopening gives a new open box with the stored value.
        auto again = m_store->openBox(QStringLiteral("Tillora"));
        // The old object stays closed for good; a holder of it has to take the new one.
        QVERIFY(again && again != box);
        QCOMPARE(again->get("a").toLongLong(), 1);

        // Closing the store closes every box.
        m_store->close();
        QVERIFY(!again->isOpen());
        QVERIFY(!again->put("c", 3));
        QVERIFY(!m_store->openBox(QStringLiteral("Tillora")));
        QCOMPARE(m_store->lastErrorCode(), StoreError::NotOpen);
    }

    void unknownTypesFailAsValues()
    {
        auto box = m_store->openBox(QStringLiteral("Tillora"));
        // Fails at put(), not later at reading: without an adapter there is no way to turn the
        // record into bytes.
        QVERIFY(!box->put("x", QVariant::fromValue(std::make_shared<Unregistered>())));
        QCOMPARE(box->lastErrorCode(), StoreError::UnknownType);
        QVERIFY(!box->containsKey("x"));
        // All or nothing: one bad value stops the whole putAll.
        QVERIFY(!box->putAll({{"ok", 1}, {"bad", QVariant::fromValue(QPoint(1, 2))}}));
        QCOMPARE(box->lastErrorCode(), StoreError::UnknownType);
        QVERIFY(!box->containsKey("ok"));
        // Invalid keys.
        QVERIFY(!box->put(-1, 1));
        QCOMPARE(box->lastErrorCode(), StoreError::InvalidArgument);
        QVERIFY(!box->put(BoxKey(), 1));
        QVERIFY(box->put("after", 1)); // the box still works
        // A successful call resets the error code left by the failed one before it.
        QCOMPARE(box->lastErrorCode(), StoreError::None);

        // A box holding a record whose adapter this run did not register opens without it, and
        // says so; the record stays on disk for a run that registers the adapter.
        QVERIFY(m_store->registerAdapter(std::make_shared<UnregisteredAdapter>()));
        QVERIFY(box->put("rec", QVariant::fromValue(std::make_shared<Unregistered>(Unregistered{4}))));
        reopenStore();
        auto without = m_store->openBox(QStringLiteral("Tillora"));
        QVERIFY2(without, qPrintable(m_store->lastError()));
        QVERIFY(!without->containsKey("rec"));
        QCOMPARE(without->get("after").toLongLong(), 1);
        QCOMPARE(without->unreadable().size(), 1);
        QCOMPARE(without->unreadable().first().key, BoxKey("rec"));
        QCOMPARE(without->unreadable().first().code, StoreError::UnknownType);
        QVERIFY2(without->unreadable().first().reason.contains(QLatin1String("120")),
            qPrintable(without->unreadable().first().reason));
        QCOMPARE(m_store->quarantined(QStringLiteral("Tillora")).size(), 1);
        // Closed first so that the next openBox() reads the rows again with the adapter now known,
        // instead of returning the box that is already open.
        without->close();
        QVERIFY(m_store->registerAdapter(std::make_shared<UnregisteredAdapter>()));
        auto opened = m_store->openBox(QStringLiteral("Tillora"));
        QVERIFY(opened);
        QVERIFY(opened->unreadable().isEmpty());
        QCOMPARE(opened->getRecord<Unregistered>("rec")->id, std::optional<qint64>(4));
    }

    void registeringTwiceIsAnError()
    {
        QVERIFY(m_store->registerAdapter(std::make_shared<UnregisteredAdapter>()));
        // This is another object of the same adapter class, so it is the type that counts as
        // taken, not the pointer.
        QVERIFY(!m_store->registerAdapter(std::make_shared<UnregisteredAdapter>()));
        QCOMPARE(m_store->lastErrorCode(), StoreError::AlreadyRegistered);
    }

    void diskFullLeavesMemoryAsItWas()
    {
        auto box = m_store->openBox(QStringLiteral("Tillora"));
        QVERIFY(box->put("small", 1));
        // Caps the database size so that the long text below cannot fit, which brings on a full
        // disk without filling one.
        QVERIFY(m_store->limitSizeForTest(8));
        const QString big(200000, QLatin1Char('x'));
        QVERIFY(!box->put("big", big));
        QCOMPARE(box->lastErrorCode(), StoreError::Io);
        QVERIFY2(box->lastError().contains(QLatin1String("full")), qPrintable(box->lastError()));
        QVERIFY(!box->containsKey("big"));
        // The first pair alone would fit, so a write made entry by entry would leave small at 2.
        QVERIFY(!box->putAll({{"small", 2}, {"big", big}}));
        QCOMPARE(box->get("small").toLongLong(), 1); // the transaction was rolled back
        reopenStore();
        box = m_store->openBox(QStringLiteral("Tillora"));
        // Reading from a new store shows that the disk, too, holds only what was there before the
        // failures.
        QCOMPARE(box->keys(), keysOf({"small"}));
        QCOMPARE(box->get("small").toLongLong(), 1);
    }

    void folderAndFileAreForThisUserOnly()
    {
        const QString folder = m_dir->path() + QStringLiteral("/QORV Tillora");
        LocalStore store;
        QVERIFY(store.open(folder));
        QCOMPARE(modeOf(folder), 0700);
        QCOMPARE(modeOf(folder + QLatin1Char('/') + QLatin1String(LocalStore::FileName)), 0600);
        // A folder that existed with looser permissions is tightened.
        store.close();
        // Owner read, write and execute give 7, others read and execute give 5, hence 0705. The
        // mode is checked before reopening, so that the 0700 after it can only come from open().
        QFile::setPermissions(folder,
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                | QFileDevice::ExeOther);
        QCOMPARE(modeOf(folder), 0705);
        QVERIFY(store.open(folder));
        QCOMPARE(modeOf(folder), 0700);
    }

    void defaultFolderIsPerUser()
    {
        const QString folder = LocalStore::defaultFolder(QStringLiteral("Tillora"));
        QVERIFY(folder.endsWith(QStringLiteral("/QORV Tillora")));
        QVERIFY(folder.startsWith(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
        QVERIFY(!folder.contains(QLatin1String("Public")));
    }

    void secondStoreOnTheSameFolderIsRefused()
    {
        LocalStore other;
        QVERIFY(!other.open(m_dir->path()));
        QCOMPARE(other.lastErrorCode(), StoreError::Locked);
        // Closing releases the folder without destroying the store object, and the second store
        // can then open it.
        m_store->close();
        QVERIFY2(other.open(m_dir->path()), qPrintable(other.lastError()));
    }

    void openErrors()
    {
        LocalStore closed;
        QVERIFY(!closed.openBox(QStringLiteral("Tillora")));
        QCOMPARE(closed.lastErrorCode(), StoreError::NotOpen);
        QVERIFY(!m_store->openBox(QString()));
        QCOMPARE(m_store->lastErrorCode(), StoreError::InvalidArgument);
        // An open store refuses a second open(), even for the folder it already has.
        QVERIFY(!m_store->open(m_dir->path())); // already open
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc output is included below because
// the test class is defined in a source file.
QTEST_GUILESS_MAIN(TestBox)
#include "tst_box.moc"
