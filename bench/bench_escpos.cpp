// One receipt raster job: a 576 x 1200 RGBA checkerboard of 16-pixel squares thresholded at 50 %
// to one bit per pixel and encoded (alignment, raster command, feed and cut), by the printer
// path against a straightforward encoder (a colour read per pixel, the bytes appended one by
// one), side by side in one run; prints the bytes out, both times and their ratio.
#include "feat/printer/escposjob.h"
#include "feat/printer/monoraster.h"

#include "ratioreporter.h"

#include <benchmark/benchmark.h>

#include <QColor>
#include <QImage>

#include <cmath>
#include <cstdio>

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

} // namespace

int main(int argc, char **argv)
{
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
    return ours == reference ? 0 : 1;
}
