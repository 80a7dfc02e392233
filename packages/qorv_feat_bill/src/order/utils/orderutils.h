#pragma once

#include "models/vouchererrormodel.h"

#include "response/message.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace qorv {

class AppConfig;
class Tr;
struct LastCompany;

// Small functions the order screens and the selling logic share: the texts of back-end answers,
// the tax-authority code of a new bill, the bill-time reader, the layout tests and the
// tax-reduction note.

/// The envelope's message texts, in order, joined with ","; "" for none.
[[nodiscard]] QString messageNotification(const QList<Message> &messages);
/// The refused vouchers' texts joined with ","; when one of them says the voucher expired, that
/// phrase is taken out of each and said once at the end.
[[nodiscard]] QString messageVoucherError(const QList<VoucherErrorModel> &errors, const Tr &tr);
/// The part of an invoice pattern before its first "|", trimmed; the text itself without one.
[[nodiscard]] QString getPattern(const QString &text);
/// The tax-authority code of a new bill made at `now` for the store `company` (the default code
/// when a piece of it is missing).
[[nodiscard]] QString generateTaxAuthorityCode(const LastCompany *company, const QDateTime &now);
/// The tax-authority code every missing piece falls back to.
inline const QString kDefaultTaxAuthorityCode = QStringLiteral("00-00-00000-00000000000");
/// A bill time "yyyy-MM-dd HH:mm:ss"; nothing for nothing or a text that does not read.
[[nodiscard]] std::optional<QDateTime> formatDateTime(const std::optional<QString> &text);
/// The bill-time pattern.
inline const QString kBillDatePattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");
/// The phone layout (not the tablet-and-desktop one).
[[nodiscard]] bool isMobile(const AppConfig &appConfig);
/// The offline flag.
[[nodiscard]] bool isOffline(const AppConfig &appConfig);
/// The note of a tax reduction of `amount` (its magnitude, 0 for none) as money.
[[nodiscard]] QString convertTaxReduction(std::optional<double> amount, const Tr &tr);
/// A title's suffix: the translated key between " (" and ")" when `condition` holds, "" otherwise.
[[nodiscard]] QString buildTitleDetail(const QString &key, const Tr &tr, bool condition = true);
/// A typed VAT rate: a whole number from 0 to 100 (surrounding blanks allowed); nothing otherwise.
[[nodiscard]] std::optional<int> parseVatRate(const QString &text);

} // namespace qorv
