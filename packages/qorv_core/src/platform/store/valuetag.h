#pragma once

#include <QtGlobal>

namespace qorv {

/// The first byte of every value in the store's own encoding. The numbers are the stored format:
/// never renumber, only add.
enum class ValueTag : quint8 {
    Null = 0,
    Bool = 1,     ///< one byte, 0 or 1
    Int = 2,      ///< 64-bit signed, little-endian
    Double = 3,   ///< IEEE 754 binary64, little-endian
    Text = 4,     ///< u32 byte length + UTF-8
    DateTime = 5, ///< i64 ms since the epoch + u8 Qt::TimeSpec (+ its offset or zone)
    List = 6,     ///< u32 count + values
    Map = 7,      ///< u32 count + (u32 length + UTF-8 key, value) pairs
    Bytes = 8,    ///< u32 length + bytes
    Record = 9,   ///< u8 adapter type id + u32 length + the adapter's bytes
};

/// How a date-time value keeps its Qt::TimeSpec: the instant is always ms since the epoch.
enum class DateTimeSpec : quint8 {
    Local = 0,
    Utc = 1,
    Offset = 2,   ///< followed by i32 seconds east of UTC
    TimeZone = 3, ///< followed by u32 length + the IANA zone id
    Invalid = 4,  ///< an invalid (empty) date-time; the instant is ignored
};

} // namespace qorv
