#pragma once

// Reading a large answer (the offline pull's catalogue: tens of thousands of records) takes tens
// of milliseconds even with the text parser: off the GUI thread it costs the window no frames.

#include "platform/record/recordio.h"

#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <memory>

namespace qorv::rec {

/// A record read from JSON text, or the reason it did not read.
template<class T> struct TextReadResult
{
    std::optional<T> value;
    QString error;
};

/// fromJsonText on a thread of `pool`; the future finishes with the record or the reason. The
/// text is held until the read ends. A coroutine awaits it with QCoro (`co_await future`) and
/// checks that its owner is still alive before using the record.
template<Record T>
QFuture<TextReadResult<T>> fromJsonTextInBackground(QByteArray text, QThreadPool *pool = QThreadPool::globalInstance())
{
    auto promise = std::make_shared<QPromise<TextReadResult<T>>>();
    QFuture<TextReadResult<T>> future = promise->future();
    promise->start();
    pool->start([promise, text = std::move(text)] {
        TextReadResult<T> result;
        result.value = fromJsonText<T>(text, &result.error);
        promise->addResult(std::move(result));
        promise->finish();
    });
    return future;
}

} // namespace qorv::rec
