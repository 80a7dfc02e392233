#pragma once

#include "model/promotioncondition.h"
#include "model/promotiondiffextcondition.h"
#include "model/promotionexttimecondition.h"

#include "models/historyusage.h"
#include "utils/promotiontypeenum.h"

#include <QDateTime>

namespace qorv::promotion {

/// A promotion as the back-end keeps it for the store: code and name, validity, status, kind,
/// tiers, time conditions and combination options.
///
/// Written with all fourteen keys in this order: id, code, name, startTime, endTime, applyType,
/// status, type, voucherValue, conditions, historyUsage, extTimeConditions, differentExtConditions,
/// comId. The two dates go out as "yyyy-MM-dd" (the time of day dropped) and come in as ISO dates
/// or date-times ("yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss"). `comId` is the store's: a read without it
/// and a write of none take the current store's id, which the caller gives.
struct VoucherResponse
{
    /// Promotion status: the list leaves out the deleted ones (-1).
    enum Status : int {
        NotActive = 0,
        Active = 1,
        Deleted = -1,
    };

    std::optional<qint64> id; ///< none for a new promotion (written as null)
    std::optional<QString> code;
    QString name;
    /// Start of validity; a read without a readable start takes the current moment.
    QDateTime startTime;
    /// End of validity; invalid means none (no end).
    QDateTime endTime;
    std::optional<QString> applyType; ///< filled by the back-end; none written as ""
    std::optional<int> status;
    std::optional<int> type; ///< the kind's wire code
    QJsonValue voucherValue; ///< filled by the back-end, carried as received
    QList<PromotionCondition> conditions;
    std::optional<QList<HistoryUsage>> historyUsage;
    QList<PromotionExtTimeCondition> extTimeConditions;
    std::optional<PromotionDiffExtCondition> differentExtConditions;
    std::optional<qint64> comId;

    /// Field by field (the usage entries by their JSON).
    bool operator==(const VoucherResponse &other) const;

    /// The kind of `type`; none for another code or none.
    [[nodiscard]] std::optional<PromotionTypeEnum::Value> promotionType() const;
    /// The birthday flag of the one "days" time condition; false when there is none, several, or
    /// its flag is absent.
    [[nodiscard]] bool birthday() const;

    /// Reads a promotion; `currentStore` stands in for an absent `comId`. Nothing (and `error`
    /// says why) when a present key holds another kind than its field's.
    [[nodiscard]] static std::optional<VoucherResponse> fromJson(
        const QJsonValue &json, qint64 currentStore, QString *error = nullptr);
    /// The fourteen keys in order; a `comId` of none is written as `currentStore`.
    [[nodiscard]] QByteArray toJsonText(qint64 currentStore) const;
    /// The written keys for QML views (dates as "yyyy-MM-dd").
    [[nodiscard]] QVariantMap toVariantMap() const;
};

} // namespace qorv::promotion

namespace qorv::rec {

/// A promotion inside another record: read without a store (an absent `comId` stays none) and
/// written with `comId` as held.
template<> struct Kind<promotion::VoucherResponse>
{
    static promotion::VoucherResponse empty() { return {}; }
    static bool read(const QJsonValue &v, promotion::VoucherResponse &out, ReadContext &ctx);
    static void write(JsonWriter &w, const promotion::VoucherResponse &v);
    static QVariant toVariant(const promotion::VoucherResponse &v);
};

} // namespace qorv::rec
