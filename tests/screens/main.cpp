// tillora-screens --out <dir>: renders each gallery page at 390x844 and 1280x800 to
// <dir>/<page>-<width>x<height>.png, then what a receipt printer prints of the bill, kitchen and
// cancel tickets as <dir>/printed-<ticket>.png. Meant to run under Xvfb (render.sh).
#include "assets.h"
#include "galleryactions.h"
#include "gallerysession.h"
#include "gallerysettingssession.h"
#include "printedtickets.h"
#include "theme/theme.h"
#include "utils/appconfig.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#include "startup/qmlmodules.h"

namespace {

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The tallest scrolling view of the page whose content does not fit: the rest of the page is shot
// by scrolling it.
void collectItems(QQuickItem *item, QList<QQuickItem *> &out)
{
    out << item;
    for (QQuickItem *child : item->childItems())
        collectItems(child, out);
}

QQuickItem *scrollingPart(QQuickItem *root)
{
    QQuickItem *best = nullptr;
    QList<QQuickItem *> items;
    collectItems(root, items);
    for (QQuickItem *item : items) {
        if (!item->inherits("QQuickFlickable") || !item->isVisible())
            continue;
        const double overflow = item->property("contentHeight").toDouble() - item->height();
        if (overflow > 1 && item->height() > root->height() / 2
            && (!best || item->property("contentHeight").toDouble() > best->property("contentHeight").toDouble()))
            best = item;
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    // The report charts are drawn by Qt Charts, which needs a widgets application.
    QApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("tillora-screens"));
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("out"), QStringLiteral("Folder for the PNG files."), QStringLiteral("dir")});
    parser.addOption(
        {QStringLiteral("page"), QStringLiteral("Render only the page of this name."), QStringLiteral("name")});
    parser.process(app);
    const QString out = parser.value(QStringLiteral("out"));
    if (out.isEmpty()) {
        std::fprintf(stderr, "usage: tillora-screens --out <dir>\n");
        return 2;
    }
    QDir().mkpath(out);

    qorv::Theme::installFontSubstitutions();
    qorv::Theme::installTextRendering();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    qorv::Assets::loadTranslations();
    // The feature pages load their data from the stand-in back-end, logged in as the demo owner.
    if (!GallerySettingsSession::instance().start()) {
        std::fprintf(stderr, "the gallery's session did not start\n");
        return 1;
    }

    int warnings = 0;
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QObject::connect(&engine, &QQmlEngine::warnings, [&](const QList<QQmlError> &errors) {
        for (const auto &e : errors)
            std::fprintf(stderr, "QML: %s\n", qPrintable(e.toString()));
        warnings += int(errors.size());
    });
    engine.load(QUrl::fromLocalFile(QStringLiteral(GALLERY_QML_DIR "/Gallery.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    const QStringList pages = window->property("pages").toStringList();
    const QList<QSize> sizes{{390, 844}, {1280, 800}};
    const QString only = parser.value(QStringLiteral("page"));

    int written = 0;
    for (const QSize &size : sizes) {
        window->resize(size);
        qorv::AppConfig::instance().setViewSize(size);
        settle(100);
        for (int i = 0; i < pages.size(); ++i) {
            const QString name = QFileInfo(pages.at(i)).baseName();
            if (!only.isEmpty() && name != only)
                continue;
            GalleryActions::instance().reset();
            window->setProperty("pageIndex", -1);
            settle(50);
            window->setProperty("pageIndex", i);
            settle(900); // pictures decode, sheets and dialogs settle
            // The page, then the parts below the window one window-height at a time.
            QQuickItem *scroller = scrollingPart(window->contentItem());
            for (int part = 1;; ++part) {
                const QImage shot = window->grabWindow();
                const QString suffix = part == 1 ? QString() : QStringLiteral("-%1").arg(part);
                const QString file = QStringLiteral("%1/%2-%3x%4%5.png")
                                         .arg(out, name)
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(suffix);
                if (!shot.save(file)) {
                    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                    return 1;
                }
                ++written;
                std::printf("%s\n", qPrintable(file));
                if (!scroller)
                    break;
                const double y = scroller->property("contentY").toDouble();
                const double end = scroller->property("contentHeight").toDouble() - scroller->height();
                if (y >= end - 1 || part >= 6)
                    break;
                scroller->setProperty("contentY", std::min(end, y + scroller->height() - 40));
                settle(150);
            }
        }
    }
    GalleryActions::instance().reset();
    // What a receipt printer prints of the bill, kitchen and cancel tickets.
    if (only.isEmpty() || only == QLatin1String("PrintedTickets")) {
        window->setProperty("pageIndex", -1);
        const int printed = printGalleryTickets(engine, *window, out);
        if (printed < 0)
            return 1;
        written += printed;
    }
    std::printf("%d pictures, %d QML warnings\n", written, warnings);
    return warnings == 0 ? 0 : 1;
}
