#pragma once

#include <QByteArray>

namespace qorv {

/// The HTTP methods the back-end speaks.
enum class HttpMethod { Get, Post, Put, Delete };

/// The method as it goes on the wire ("GET", "POST", "PUT", "DELETE").
inline QByteArray httpMethodName(HttpMethod m)
{
    switch (m) {
    case HttpMethod::Get: return QByteArrayLiteral("GET");
    case HttpMethod::Post: return QByteArrayLiteral("POST");
    case HttpMethod::Put: return QByteArrayLiteral("PUT");
    case HttpMethod::Delete: return QByteArrayLiteral("DELETE");
    }
    return QByteArrayLiteral("GET");
}

} // namespace qorv
