/*
 * Both checks read the text once, character by character, and keep no state between calls. The
 * IPv4 check gathers each part's value as it goes and rules out unusable ranges once all four are
 * known; the Bluetooth check works by position in a fixed 17-character form.
 */
#include "printeraddress.h"

#include <array>

namespace qorv::printeraddress {

namespace {

bool isAsciiDigit(QChar c)
{
    // QChar::isDigit would also accept digits of other scripts, and their code minus '0' is not a
    // digit's value in the sum below.
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(QChar c)
{
    return isAsciiDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

} // namespace

bool isPrinterIPv4(QStringView text)
{
    std::array<int, 4> parts{};
    int part = 0;
    int digits = 0;
    int value = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        // The pass at i == size closes the last part as a dot would. "10.0.0." then fails on an
        // empty fourth part, and "1.2.3.4.5" fails with part at 4, before the array is written
        // past its end.
        if (i == text.size() || text[i] == u'.') {
            if (digits == 0 || part > 3)
                return false;
            parts[size_t(part++)] = value;
            digits = 0;
            value = 0;
            continue;
        }
        const QChar c = text[i];
        // a leading zero reads as octal in some resolvers: refuse it rather than guess
        if (!isAsciiDigit(c) || (digits == 1 && value == 0) || digits == 3)
            return false;
        value = value * 10 + (c.unicode() - u'0');
        ++digits;
        if (value > 255)
            return false;
    }
    if (part != 4)
        return false;
    if (parts[0] == 0)
        return false; // this host
    if (parts[0] >= 224 && parts[0] <= 239)
        return false; // multicast
    if (parts == std::array<int, 4>{255, 255, 255, 255})
        return false; // broadcast
    return true;
}

bool isBluetoothAddress(QStringView text)
{
    if (text.size() != 17)
        return false;
    bool allZero = true;
    bool allOne = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Positions 2, 5, 8, 11 and 14 hold the colons; skipping them leaves both flags about the
        // hex digits alone.
        if (i % 3 == 2) {
            if (c != u':')
                return false;
            continue;
        }
        if (!isHexDigit(c))
            return false;
        allZero = allZero && c == u'0';
        allOne = allOne && (c == u'f' || c == u'F');
    }
    return !allZero && !allOne;
}

} // namespace qorv::printeraddress
