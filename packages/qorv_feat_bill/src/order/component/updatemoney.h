#pragma once

#include "controller/services.h"
#include "ordercomponent.h"
#include "updatemoneyordermodel.h"

#include <QCoroTask>
#include <QUrl>
#include <QVariant>

#include <optional>

namespace qorv {

/// The money and percent editor as a sheet: the opener hands an UpdateMoneyOrderModel over and
/// gets it back filled in when the cashier confirms on the keypad, nothing when the sheet is
/// closed any other way.
class UpdateMoney
{
public:
    /// The editor's page (its root is the shared bottom sheet).
    [[nodiscard]] static QUrl sheetPage();

    /// Opens the editor in the order sheet titled `title` (a key or a text) with its own
    /// controller, registered while the sheet is open; completes with the filled model, or
    /// nothing. `services`: the opener's (the editor's controller gets them).
    static QCoro::Task<std::optional<UpdateMoneyOrderModel>> show(UpdateMoneyOrderModel model, QString title,
        OrderSheetOptions options = {}, Services services = Services::process());

    /// The model as the sheet closes with it, and back; nothing for anything else (a sheet
    /// closed without a confirmation).
    [[nodiscard]] static QVariant toVariant(const UpdateMoneyOrderModel &model);
    [[nodiscard]] static std::optional<UpdateMoneyOrderModel> fromVariant(const QVariant &closedWith);
};

/// The one-field sheet titled "Nhập thuế suất (%)": one labelled field (number keyboard, focused
/// at once, no input filter) and the confirm button, which closes the sheet with the text as it
/// was typed. The caller checks the text.
class UpdateText
{
public:
    [[nodiscard]] static QUrl sheetPage();
    /// `label`: a key or a text ("Sản phẩm: Cà phê sữa").
    [[nodiscard]] static SheetRequest buildUpdate(const QString &label, const QString &text, bool isWinDevice);
    /// Shows the sheet; the text confirmed, or nothing when the sheet was closed otherwise.
    static QCoro::Task<std::optional<QString>> show(
        UiBus &ui, const AppConfig &appConfig, QString label, QString text = QString());
};

} // namespace qorv
