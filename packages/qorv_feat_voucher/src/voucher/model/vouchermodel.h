#pragma once

#include "voucher/model/voucherconditionmodel.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace qorv::voucher {

/// One simple voucher as the list receives it (read only; the form writes its own request): a
/// code, a name, a validity, a status, the kind and its one discount.
///
/// Read leniently, every key optional: absent or null texts are "", numbers 0, a kind code other
/// than 100, 102, 200 or 300 (or none) a simple voucher, a date that is absent, empty or not an
/// ISO date or date-time ("yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss") no date. `applyType` is the
/// back-end's own text, shown as it came.
struct VoucherModel
{
    /// The voucher's state; the labels are those of the status map.
    enum Status : int {
        NotRunning = 0,
        Running = 1,
        Paused = 2,
        Done = 3,
    };

    qint64 id = 0;
    QString code;
    QString name;
    int status = NotRunning;
    QString applyType;
    /// Invalid: none.
    QDateTime startTime;
    QDateTime endTime;
    PromotionTypeEnum::Value type = PromotionTypeEnum::t300;
    QList<VoucherConditionModel> conditions;

    bool operator==(const VoucherModel &) const = default;

    /// The first condition's money value; 0 without conditions.
    [[nodiscard]] qint64 discountValue() const { return conditions.isEmpty() ? 0 : conditions.first().discountValue; }
    /// The first condition's percent; 0 without conditions.
    [[nodiscard]] int discountPercent() const { return conditions.isEmpty() ? 0 : conditions.first().discountPercent; }
    /// Whether the voucher takes off a percentage (its first condition's kind); a voucher without
    /// conditions is a money amount of 0.
    [[nodiscard]] bool isPercent() const { return !conditions.isEmpty() && conditions.first().isPercent(); }
    /// The percent (at most 100) or the money amount its kind names.
    [[nodiscard]] qint64 discountAmount() const { return conditions.isEmpty() ? 0 : conditions.first().amount(); }

    /// Reads a voucher; nothing (and `error` says why) when a present key holds a kind that
    /// cannot be read (a text where an object is, say).
    [[nodiscard]] static std::optional<VoucherModel> fromJson(const QJsonValue &json, QString *error = nullptr);
    /// The voucher for QML: its keys, the dates as "yyyy-MM-dd HH:mm:ss" ("" for none), the kind's
    /// code, the conditions' JSON keys.
    [[nodiscard]] QVariantMap toVariantMap() const;
};

} // namespace qorv::voucher

Q_DECLARE_METATYPE(qorv::voucher::VoucherModel)
