// One receipt raster job: a 576 x 1200 RGBA checkerboard of 16-pixel squares thresholded at 50 %
// to one bit per pixel and encoded (alignment, raster command, feed and cut), by the printer
// path against a straightforward encoder (a colour read per pixel, the bytes appended one by
// one), side by side in one run; prints the bytes out, both times and their ratio.
// Then the whole path of the default bill ticket (type 1) of a 30-line paid bill: laid out and
// drawn by the receipt view in an offscreen window, captured at three pixels per point, converted
// to a 576-dot raster and encoded, timed per ticket, with its two halves beside it.
#include "feat/preview/receiptcapture.h"
#include "feat/preview/receiptmodel.h"
#include "feat/printer/escposjob.h"
#include "feat/printer/monoraster.h"

#include "assets.h"
#include "ratioreporter.h"
#include "theme/theme.h"

#include <benchmark/benchmark.h>

#include <QColor>
#include <QCoroTask>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

#include <cmath>
#include <cstdio>
#include <memory>

#include "receipttesthelpers.h"

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_PrintConfigPlugin)

namespace {

using namespace qorv;

QImage checkerboard()
{
    QImage img(576, 1200, QImage::Format_RGBA8888);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const bool dark = ((x / 16) + (y / 16)) % 2 == 0;
            img.setPixelColor(x, y, dark ? QColor(0, 0, 0) : QColor(255, 255, 255));
        }
    }
    return img;
}

QByteArray ourJob(const QImage &img)
{
    return escpos::encodeJob(raster::threshold(img), escpos::RasterMode::Normal);
}

// The encoder one writes first: every pixel's colour read through the image's accessor, the
// grey in floating point, each byte appended as it is made.
QByteArray referenceJob(const QImage &img)
{
    QByteArray out;
    out.append('\x1B').append('\x61').append('\x31');
    out.append('\x1C').append('\x2E');
    const int stride = (img.width() + 7) / 8;
    out.append('\x1D').append('\x76').append('\x30').append('\x00');
    out.append(char(stride & 0xFF)).append(char(stride >> 8));
    out.append(char(img.height() & 0xFF)).append(char(img.height() >> 8));
    for (int y = 0; y < img.height(); ++y) {
        for (int bx = 0; bx < stride; ++bx) {
            unsigned char byte = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const int x = bx * 8 + bit;
                if (x >= img.width())
                    continue;
                const QColor c = img.pixelColor(x, y);
                const double grey = std::round(0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue());
                if (grey < 128)
                    byte |= static_cast<unsigned char>(0x80u >> bit);
            }
            out.append(char(byte));
        }
    }
    for (int i = 0; i < 5; ++i)
        out.append('\x0A');
    out.append('\x1D').append('\x56').append('\x30');
    return out;
}

void BM_EscPosJob(benchmark::State &state)
{
    const QImage img = checkerboard();
    for (auto _ : state)
        benchmark::DoNotOptimize(ourJob(img));
    state.SetBytesProcessed(state.iterations() * ourJob(img).size());
}
void BM_EscPosJobReference(benchmark::State &state)
{
    const QImage img = checkerboard();
    for (auto _ : state)
        benchmark::DoNotOptimize(referenceJob(img));
    state.SetBytesProcessed(state.iterations() * referenceJob(img).size());
}
BENCHMARK(BM_EscPosJob)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EscPosJobReference)->Unit(benchmark::kMicrosecond);

constexpr int kTicketDots = 576;

/// The receipt view of a 30-line bill on an offscreen window, drawn afresh for every ticket.
struct BillTicket
{
    QQmlEngine engine;
    QQuickWindow window;
    ReceiptInput input = test::receiptInputOf(test::defaultTemplate(1), test::paidCafeBill(30), 1);
    ReceiptModel model;

    BillTicket()
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        window.resize(400, 800);
        window.show();
    }

    /// Laid out, drawn and captured; a null image when the view could not be made.
    QImage picture()
    {
        model.setInput(input);
        QQmlComponent component(
            &engine, QUrl(QStringLiteral("qrc:/Qorv/PrintConfig/qml/feat/preview/ReceiptView.qml")));
        std::unique_ptr<QObject> made(
            component.createWithInitialProperties(QVariantMap{{QStringLiteral("model"), QVariant::fromValue(&model)}}));
        auto *view = qobject_cast<QQuickItem *>(made.get());
        if (!view)
            return {};
        view->setParentItem(window.contentItem());
        return QCoro::waitFor(captureReceipt(view)).value_or(QImage());
    }
};

QByteArray ticketJob(const QImage &picture)
{
    return escpos::encodeJob(
        raster::threshold(raster::resizeNearest(picture, kTicketDots)), escpos::RasterMode::Normal);
}

BillTicket *g_ticket = nullptr;

void BM_BillTicketWholePath(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ticketJob(g_ticket->picture()));
}

void BM_BillTicketRenderCapture(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(g_ticket->picture());
}

void BM_BillTicketConvertEncode(benchmark::State &state)
{
    const QImage picture = g_ticket->picture();
    for (auto _ : state)
        benchmark::DoNotOptimize(ticketJob(picture));
}

BENCHMARK(BM_BillTicketWholePath)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BillTicketRenderCapture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BillTicketConvertEncode)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Drawn headless unless a display is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    qorv::Assets::loadTranslations();
    qorv::Theme::installFontSubstitutions();
    BillTicket ticket;
    g_ticket = &ticket;
    const QImage bill = ticket.picture();
    std::printf("30-line bill ticket: %d x %d picture, %lld bytes out at %d dots\n", bill.width(), bill.height(),
        static_cast<long long>(ticketJob(bill).size()), kTicketDots);

    const QImage img = checkerboard();
    const QByteArray ours = ourJob(img);
    const QByteArray reference = referenceJob(img);
    std::printf("576 x 1200 checkerboard: %lld bytes out%s\n", static_cast<long long>(ours.size()),
        ours == reference ? ", the same bytes from both encoders" : ", BUT THE ENCODERS DIFFER");

    RatioReporter reporter;
    reporter.runAll(&argc, argv);

    const double fast = reporter.seconds("BM_EscPosJob");
    const double slow = reporter.seconds("BM_EscPosJobReference");
    if (fast > 0 && slow > 0) {
        std::printf("\none ticket: printer path %.1f us, per-pixel reference %.1f us, reference/ours = %.1f\n",
            fast * 1e6, slow * 1e6, slow / fast);
    }
    const double whole = reporter.seconds("BM_BillTicketWholePath");
    if (whole > 0) {
        std::printf(
            "30-line bill ticket: %.1f ms per ticket (render and capture %.1f ms, convert and encode %.1f ms)\n",
            whole * 1e3, reporter.seconds("BM_BillTicketRenderCapture") * 1e3,
            reporter.seconds("BM_BillTicketConvertEncode") * 1e3);
    }
    return ours == reference && !bill.isNull() ? 0 : 1;
}
