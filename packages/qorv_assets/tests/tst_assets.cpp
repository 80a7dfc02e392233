/*
 * Checks that pictures compiled into the resources are found under their package path, have the
 * expected size and can be decoded. Each data row gives a path and a size, and the test body runs
 * once per row.
 */
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTest>

class TestAssets : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pictureUnderItsName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("logo") << "packages/qorv_assets/images/background/pos.png" << QSize(256, 256);
        QTest::newRow("splash") << "packages/qorv_assets/images/background/tillora1.png" << QSize(540, 960);
        QTest::newRow("no internet") << "packages/qorv_assets/icons/icon_svg/disconnect1.svg" << QSize(160, 110);
        QTest::newRow("products") << "packages/qorv_assets/icons/icon_svg/products.svg" << QSize(24, 24);
        QTest::newRow("gas") << "packages/qorv_assets/icon_figma/ic_gas-cylinder.svg" << QSize(24, 24);
        QTest::newRow("pen") << "packages/qorv_assets/icon_figma/solar_pen-2-line-duotone.svg" << QSize(24, 24);
        QTest::newRow("bell") << "packages/qorv_assets/icons/ui/notifications_none.svg" << QSize(24, 24);
    }
    void pictureUnderItsName()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        // The rows hold plain paths; the ":/" prefix turns them into resource paths, so nothing is
        // read from the source tree.
        QImageReader reader(QStringLiteral(":/") + name);
        QCOMPARE(reader.size(), size);
        // The size can be known without decoding the picture, so a full read is needed to catch
        // broken image data.
        QVERIFY2(!reader.read().isNull(), qPrintable(reader.errorString()));
    }
};

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
