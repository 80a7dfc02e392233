#pragma once
// Waiting for a condition inside a helper that returns a value, where QTRY_VERIFY and
// QTRY_COMPARE (which return from the function on failure) cannot be written.

#include <QTest>

#include <source_location>

namespace qorv::test {

/// Waits, processing events, until `done()` holds (at most `timeoutMs`, as QTRY_VERIFY); on a
/// time-out records a failure of the running test naming `what`, and gives false.
template<class F>
bool tryVerify(
    F done, const char *what, int timeoutMs = 5000, std::source_location where = std::source_location::current())
{
    if (QTest::qWaitFor(done, timeoutMs))
        return true;
    QTest::qFail(what, where.file_name(), int(where.line()));
    return false;
}

/// Waits until `actual()` equals `expected` (as QTRY_COMPARE); on a time-out records the
/// comparison's failure with both values, and gives false.
template<class F, class T>
bool tryCompare(F actual, const T &expected, const char *what, int timeoutMs = 5000,
    std::source_location where = std::source_location::current())
{
    if (QTest::qWaitFor([&] { return actual() == expected; }, timeoutMs))
        return true;
    return QTest::qCompare(actual(), expected, what, "expected", where.file_name(), int(where.line()));
}

} // namespace qorv::test
