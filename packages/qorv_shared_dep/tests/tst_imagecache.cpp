/*
 * Runs the image cache and its SQLite index against a small HTTP server inside the test process,
 * so real downloads, disk files and evictions are checked without the network. The index tests use
 * an index file directly; the others go through a cache over a temporary folder, mostly with a
 * helper that waits for the coroutine to end. The server counts its requests, which tells a disk
 * hit from a second download. A fake clock, moved by hand, sets the order in which pictures were
 * last shown. Both are shared by the whole class, and the count goes back to zero before each
 * test.
 */
#include "imagecacheindex.h"
#include "networkimagecache.h"
#include "platform/clock/clock.h"
#include "platform/http/httpclient.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace qorv;

namespace {

// A blue square of the given side as PNG bytes. The side lets a test recognise the picture it got
// back: /p/16 must decode to 16 x 16.
QByteArray pngBytes(int size)
{
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

// Waits for a fetch by spinning the event loop, which the server in this same thread also needs in
// order to answer. The outer optional says whether the fetch has ended, the inner one is its
// result, so a failed fetch is not taken for one still running.
std::optional<QString> fetchNow(NetworkImageCache &cache, const QUrl &url)
{
    std::optional<std::optional<QString>> out;
    // The lambda captures nothing: its closure dies with this statement while the coroutine may
    // still be suspended. Parameters are kept in the coroutine's frame.
    [](NetworkImageCache *c, QUrl u, std::optional<std::optional<QString>> *o) -> QCoro::Task<> {
        *o = co_await c->fetch(u);
    }(&cache, url, &out);
    // Returning after a timeout would leave the coroutine with a pointer to a dead local, so the
    // process is stopped instead.
    if (!QTest::qWaitFor([&] { return out.has_value(); }, 20000))
        qFatal("the fetch never ended");
    return *out;
}

} // namespace

class TestImageCache : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // The last part of the path is the side in pixels; text that is no positive number gives
        // 8.
        m_server.route("/p/<arg>", [this](const QString &name) {
            ++m_requests;
            return QHttpServerResponse("image/png", pngBytes(name.toInt() > 0 ? name.toInt() : 8));
        });
        m_server.route("/missing", [this] {
            ++m_requests;
            return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
        });
        // Answers with success but no picture, so the failure has to come from the content and not
        // from the status.
        m_server.route("/page", [this] {
            ++m_requests;
            return QHttpServerResponse("text/html", QByteArray("<html>not a picture</html>"));
        });
        // Port 0 lets the system pick a free one; every address is then built from m_port.
        m_port = m_server.listen(QHostAddress::LocalHost, 0);
        QVERIFY(m_port != 0);
        Clock::setInstance(&m_clock);
    }
    // The installed clock is a member of this object, so it must be taken out before the object
    // goes.
    void cleanupTestCase() { Clock::setInstance(nullptr); }
    void init() { m_requests = 0; }

    void indexPutHitAndOrder()
    {
        QTemporaryDir dir;
        ImageCacheIndex index(dir.filePath("index.sqlite"));
        QVERIFY(index.open());
        QVERIFY(!index.recovered());
        // A text that would break a built-up statement is only a value here.
        const QString odd = QStringLiteral("https://x.test/a'); DROP TABLE entries;--.png");
        // An entry is the address, the file name, the size in bytes and the time last shown in
        // milliseconds.
        QVERIFY(index.put({odd, "a.img", 100, 1000}));
        QVERIFY(index.put({"https://x.test/b.png", "b.img", 200, 2000}));
        QVERIFY(index.put({"https://x.test/c.png", "c.img", 300, 3000}));
        QCOMPARE(index.count(), 3);
        QCOMPARE(index.totalSize(), 600);
        const auto hit = index.find(odd);
        QVERIFY(hit);
        QCOMPARE(hit->file, QStringLiteral("a.img"));
        QVERIFY(!index.find("https://x.test/none.png"));
        // Shown again: a goes to the back of the eviction order.
        QVERIFY(index.touch(odd, 4000));
        QVERIFY(!index.touch("https://x.test/none.png", 4000));
        // The order is now b (2000), c (3000), a (4000). Dropping b leaves 400, still over 350, so
        // c goes too and 100 remain.
        const auto drop = index.overBudget(350);
        QCOMPARE(drop.size(), 2);
        QCOMPARE(drop.at(0).url, QStringLiteral("https://x.test/b.png"));
        QCOMPARE(drop.at(1).url, QStringLiteral("https://x.test/c.png"));
        // A total equal to the budget is within it. The call above also removed nothing: it lists
        // what should go, and the reopened index still counts 3.
        QVERIFY(index.overBudget(600).isEmpty());
        // Survives a reopen.
        ImageCacheIndex again(dir.filePath("index.sqlite"));
        QVERIFY(again.open());
        QCOMPARE(again.count(), 3);
    }

    void corruptIndexStartsAnew_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("garbage") << QByteArray(4096, 'x');
        // The explicit length keeps the zero bytes, where a plain C string would end after 15. The
        // text opens like a real database but stops far short of SQLite's 100-byte header.
        QTest::newRow("half a header") << QByteArray("SQLite format 3\0\x10\x00garbage", 24);
    }
    void corruptIndexStartsAnew()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath("index.sqlite");
        {
            // The inner block closes the file, so its bytes are written out before the index opens
            // it.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        ImageCacheIndex index(path);
        QVERIFY(index.open());
        QVERIFY(index.recovered());
        QCOMPARE(index.count(), 0);
        QVERIFY(index.put({"https://x.test/a.png", "a.img", 1, 1}));
        QCOMPARE(index.count(), 1);
    }

    void fetchDownloadsOnceThenHits()
    {
        QTemporaryDir dir;
        HttpClient client;
        NetworkImageCache cache(dir.path(), &client);
        const QUrl url(QStringLiteral("http://127.0.0.1:%1/p/16").arg(m_port));
        QVERIFY(!cache.cachedFile(url));
        const auto file = fetchNow(cache, url);
        QVERIFY(file);
        QCOMPARE(QImage(*file).size(), QSize(16, 16));
        QCOMPARE(m_requests, 1);
        QCOMPARE(fetchNow(cache, url), file); // from the disk, no second download
        QCOMPARE(m_requests, 1);
        QVERIFY(QFileInfo(*file).fileName().endsWith(".img"));
        QVERIFY(!QFileInfo(*file).fileName().contains("127.0.0.1")); // named by digest
        // A new cache over the same folder finds it.
        NetworkImageCache again(dir.path(), &client);
        QCOMPARE(again.cachedFile(url), file);
    }

    void failuresShowThePlaceholder_data()
    {
        QTest::addColumn<QString>("address");
        // How many requests reach the server: 0 means the address was turned down before any
        // download.
        QTest::addColumn<int>("requests");
        QTest::newRow("not found") << "http://127.0.0.1:%1/missing" << 1;
        QTest::newRow("not a picture") << "http://127.0.0.1:%1/page" << 1;
        QTest::newRow("local file") << "file:///etc/passwd" << 0;
        QTest::newRow("resource") << "qrc:/packages/qorv_assets/images/background/pos.png" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void failuresShowThePlaceholder()
    {
        QFETCH(QString, address);
        QTemporaryDir dir;
        HttpClient client;
        NetworkImageCache cache(dir.path(), &client);
        // Rows without a place marker are used as they are, since arg() warns when there is
        // nothing to replace.
        const QUrl url(address.contains("%1") ? address.arg(m_port) : address);
        QVERIFY(!fetchNow(cache, url));
        QTEST(m_requests, "requests");
        QCOMPARE(cache.index().count(), 0); // nothing kept: the next showing tries again
    }

    void leastRecentlyShownGoFirst()
    {
        QTemporaryDir dir;
        HttpClient client;
        NetworkImageCache cache(dir.path(), &client);
        // Different numbers give different addresses, and pictures of different sizes.
        auto url = [this](int n) { return QUrl(QStringLiteral("http://127.0.0.1:%1/p/%2").arg(m_port).arg(n)); };
        const auto a = fetchNow(cache, url(10));
        m_clock.advance(1000);
        const auto b = fetchNow(cache, url(11));
        m_clock.advance(1000);
        // The lookup also renews the time shown. Without it a would be the oldest and would go
        // instead of b.
        QVERIFY(cache.cachedFile(url(10))); // a shown again
        m_clock.advance(1000);
        const qint64 sizeA = QFileInfo(*a).size();
        const qint64 sizeB = QFileInfo(*b).size();
        cache.setMaxBytes(sizeA + sizeB); // c (as large as b) will not fit with both
        // The query makes a new address for the same picture, so c has exactly b's size. The total
        // is then A + 2B against a budget of A + B, and dropping b alone is enough.
        const auto c = fetchNow(cache, QUrl(url(11).toString() + QStringLiteral("?again=1")));
        QVERIFY(c);
        QVERIFY(!QFile::exists(*b)); // b was shown longest ago
        QVERIFY(QFile::exists(*a));
        QVERIFY(!cache.cachedFile(url(11)));
    }

    void orphanFilesAndLostFiles()
    {
        QTemporaryDir dir;
        HttpClient client;
        QUrl url(QStringLiteral("http://127.0.0.1:%1/p/9").arg(m_port));
        QString file;
        {
            // The block ends the first cache, so its index is closed before the file is
            // overwritten below.
            NetworkImageCache cache(dir.path(), &client);
            file = *fetchNow(cache, url);
        }
        // A file the index does not know goes when the cache opens.
        QFile stray(dir.filePath("stray.img"));
        QVERIFY(stray.open(QIODevice::WriteOnly));
        stray.write("x");
        stray.close();
        // A corrupt index: the cache starts cold and drops the files it no longer knows.
        {
            QFile f(dir.filePath("index.sqlite"));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray(2048, 'z'));
        }
        // SQLite's side files belong to the old content, and a log left behind could be replayed.
        // Removing a file that is not there just returns false.
        QFile::remove(dir.filePath("index.sqlite-wal"));
        QFile::remove(dir.filePath("index.sqlite-shm"));
        NetworkImageCache cache(dir.path(), &client);
        QVERIFY(cache.index().recovered());
        QVERIFY(!QFile::exists(dir.filePath("stray.img")));
        QVERIFY(!QFile::exists(file));
        // A file removed behind the index's back is fetched again.
        const auto again = fetchNow(cache, url);
        QVERIFY(again);
        QFile::remove(*again);
        // The entry alone is no hit: once its file is gone, the lookup gives nothing.
        QVERIFY(!cache.cachedFile(url));
    }

    void indexNamingAFileOutsideTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        // True when the name itself is a plain one but stands for a symbolic link to a file
        // outside the folder.
        QTest::addColumn<bool>("link");
        QTest::newRow("parent folder") << QStringLiteral("../outside/victim.img") << false;
        QTest::newRow("separator") << QStringLiteral("sub/victim.img") << false;
        // The marker is replaced by the real folder at run time, since the temporary path is not
        // known here.
        QTest::newRow("absolute path") << QStringLiteral("@outside@/victim.img") << false;
        QTest::newRow("dot dot") << QStringLiteral("..") << false;
        QTest::newRow("dots in the name") << QStringLiteral("..victim.img") << false;
        QTest::newRow("link leading out") << QStringLiteral("0123abcd.img") << true;
    }
    void indexNamingAFileOutsideTheFolder()
    {
        QFETCH(QString, name);
        QFETCH(bool, link);
        QTemporaryDir root;
        const QString folder = root.filePath("cache");
        const QString outside = root.filePath("outside");
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub")));
        QVERIFY(QDir().mkpath(outside));
        // Files the cache must never open nor delete.
        for (const QString &path :
            {outside + QStringLiteral("/victim.img"), folder + QStringLiteral("/sub/victim.img")}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("keep");
        }
        name.replace(QStringLiteral("@outside@"), outside);
        if (link)
            QVERIFY(QFile::link(outside + QStringLiteral("/victim.img"), folder + QLatin1Char('/') + name));
        const QString url = QStringLiteral("http://127.0.0.1:%1/p/7").arg(m_port);
        // Writes the entry straight into the index, past the cache, under the same address that is
        // fetched at the end.
        const auto doctor = [&](ImageCacheIndex &index) { QVERIFY(index.put({url, name, 1 << 20, 1000})); };
        const auto untouched = [&] {
            return QFile::exists(outside + QStringLiteral("/victim.img"))
                && QFile::exists(folder + QStringLiteral("/sub/victim.img"));
        };
        HttpClient client;
        {
            NetworkImageCache cache(folder, &client);
            // Shown: never handed out, and dropped from the index.
            doctor(cache.index());
            QVERIFY(!cache.cachedFile(QUrl(url)));
            QVERIFY(!cache.index().find(url));
            // Evicted: never deleted, and dropped from the index.
            doctor(cache.index());
            // A budget of 0 evicts at once, without waiting for another fetch.
            cache.setMaxBytes(0);
            QVERIFY(!cache.index().find(url));
            QVERIFY(untouched());
            // Left in place on purpose: the next cache has to open on this entry.
            doctor(cache.index());
        }
        // Opened on such an index: a name that is no bare file name goes at once.
        NetworkImageCache cache(folder, &client);
        // A link has a bare file name, so it may outlast the opening; the lookup below has to drop
        // it.
        if (!link)
            QVERIFY(!cache.index().find(url));
        QVERIFY(!cache.cachedFile(QUrl(url)));
        QVERIFY(!cache.index().find(url));
        QVERIFY(untouched());
        // The address is fetched again into a file of its own.
        const auto fetched = fetchNow(cache, QUrl(url));
        QVERIFY(fetched);
        // Canonical paths follow links, so a download written through the planted link would show
        // the outside folder here. The cache folder is resolved too, as the temporary path may
        // itself contain a link.
        QCOMPARE(QFileInfo(*fetched).canonicalPath(), QFileInfo(folder).canonicalFilePath());
        QVERIFY(untouched());
    }

    void concurrentFetchesShareOneDownload()
    {
        QTemporaryDir dir;
        HttpClient client;
        NetworkImageCache cache(dir.path(), &client);
        const QUrl url(QStringLiteral("http://127.0.0.1:%1/p/20").arg(m_port));
        int done = 0;
        std::optional<QString> first, second;
        auto run = [](NetworkImageCache *c, QUrl u, std::optional<QString> *o, int *d) -> QCoro::Task<> {
            *o = co_await c->fetch(u);
            ++*d;
        };
        // A QCoro task starts at once and runs on when its Task is dropped. Both calls are made
        // before the event loop turns, so the second comes while the first download is still under
        // way.
        run(&cache, url, &first, &done);
        run(&cache, url, &second, &done);
        QVERIFY(QTest::qWaitFor([&] { return done == 2; }, 20000));
        QVERIFY(first && second);
        QCOMPARE(*first, *second);
        QCOMPARE(m_requests, 1);
    }

private:
    QHttpServer m_server;
    quint16 m_port = 0;
    // Counted by the route handlers on the test's own thread, so no lock is needed.
    int m_requests = 0;
    FakeClock m_clock;
};

QTEST_GUILESS_MAIN(TestImageCache)
#include "tst_imagecache.moc"
