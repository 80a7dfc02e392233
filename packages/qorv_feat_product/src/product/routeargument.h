#pragma once

#include <QVariant>

#include <optional>

namespace qorv::product {

/// A route argument as a record's id: an integer, never a text that looks like one (such an
/// argument opens an empty form).
[[nodiscard]] inline std::optional<qint64> integerArgument(const QVariant &argument)
{
    switch (argument.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return argument.toLongLong();
    default: return std::nullopt;
    }
}

} // namespace qorv::product
