#pragma once

#include "datefiltermodel.h"

#include <QCoroTask>
#include <QDate>
#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace qorv {

class DateFilterController;
class DateFilterManager;

/// The views' side of the date-range filter: opens the filter sheet when a page asks the manager
/// for a range (one controller per opening, registered while the sheet is open), opens the
/// customise sheet over it, gives QML the presets as plain maps, the limits of the two day pickers
/// and the chip geometry of `ListDate`. The rules live here; the QML sheets only bind and forward.
class DateFilterViews : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// [{name, displayName, fromDate, toDate, isSelect}] of each preset group.
    Q_PROPERTY(QVariantList pastModels READ pastModels NOTIFY presetsChanged)
    Q_PROPERTY(QVariantList suggestModels READ suggestModels NOTIFY presetsChanged)
    Q_PROPERTY(QVariantList monthModels READ monthModels NOTIFY presetsChanged)
    Q_PROPERTY(QVariantList quarterModels READ quarterModels NOTIFY presetsChanged)

public:
    static inline const QUrl kFilterPage = QUrl(QStringLiteral("qrc:/Qorv/Core/qml/datefilter/DateFilterPage.qml"));
    static inline const QUrl kCustomizePage
        = QUrl(QStringLiteral("qrc:/Qorv/Core/qml/datefilter/DateFilterCustomizePage.qml"));

    /// The limits a day picker opens with.
    struct PickerBounds
    {
        QDate initial;
        /// None: the picker's own limit, 1 January ten years before the current year.
        std::optional<QDate> first;
        /// None: the picker's own limit, 1 January of the year after the initial day's year.
        std::optional<QDate> last;
        friend bool operator==(const PickerBounds &, const PickerBounds &) = default;
    };

    static DateFilterViews &instance();
    static DateFilterViews *create(QQmlEngine *, QJSEngine *);

    /// Makes the manager's pickTime open the filter sheet (idempotent). Start-up calls it.
    static void install(DateFilterManager &manager);
    /// One opening of the filter sheet with the page's route arguments; completes with the
    /// sheet's result map, or an invalid QVariant when it gave none.
    static QCoro::Task<QVariant> openFilterSheet(QVariantMap arguments, DateFilterManager *manager);

    [[nodiscard]] QVariantList pastModels() const;
    [[nodiscard]] QVariantList suggestModels() const;
    [[nodiscard]] QVariantList monthModels() const;
    [[nodiscard]] QVariantList quarterModels() const;
    /// A preset as QML sees it.
    [[nodiscard]] static QVariantMap toMap(const DateFilterModel &model);

    /// A chip of `group` ("past", "suggest", "month", "quarter") was tapped on the filter sheet.
    Q_INVOKABLE void pickPreset(QObject *controller, const QString &group, int index);
    /// "Tùy chọn": the customise sheet over the filter sheet; its preset (or nothing when it was
    /// dismissed, which only clears the highlights) goes to the controller.
    Q_INVOKABLE void openCustomize(QObject *controller);

    /// {initial, first, last} of the "Từ ngày" / "Đến ngày" pickers (the shared date picker's
    /// arguments), each a "yyyy-MM-dd" text or null where the picker's own limit applies.
    Q_INVOKABLE QVariantMap fromPicker(QObject *controller) const;
    Q_INVOKABLE QVariantMap toPicker(QObject *controller) const;
    /// The day a picker gave back ("yyyy-MM-dd"); nothing (null) changes nothing.
    Q_INVOKABLE void chooseFrom(QObject *controller, const QVariant &day);
    Q_INVOKABLE void chooseTo(QObject *controller, const QVariant &day);

    /// The picker limits from the two day texts ("" when not set) and today; `first` and `last`
    /// are none where the picker's own limit applies.
    [[nodiscard]] static PickerBounds fromBounds(const QString &fromDate, const QString &toDate, const QDate &today);
    [[nodiscard]] static PickerBounds toBounds(const QString &fromDate, const QString &toDate, const QDate &today);
    /// 1 January (UTC) ten years before `today`'s year: where the last-day picker starts while
    /// no first day is set.
    [[nodiscard]] static QDate defaultFirstDay(const QDate &today);

    /// `ListDate`: chips per row (3 tablet-class, 2 otherwise), the width they lay out in (half the
    /// window on a desktop tablet-class screen, 1200 on other tablet-class screens, the window
    /// less 8 on a phone), a chip's width W / n − 12n and the space (W − chip × n) / 5 between chips.
    Q_INVOKABLE static int numberOfItems(bool tablet) { return tablet ? 3 : 2; }
    Q_INVOKABLE static double layoutWidth(double windowWidth, bool tablet, bool desktop);
    Q_INVOKABLE static double chipWidth(double layoutWidth, int perRow);
    Q_INVOKABLE static double chipSpacing(double layoutWidth, int perRow);

Q_SIGNALS:
    void presetsChanged();

private:
    DateFilterViews();
    [[nodiscard]] static DateFilterController *asController(QObject *controller);
    [[nodiscard]] static std::optional<DateFilterModel> preset(const QString &group, int index);
};

} // namespace qorv
