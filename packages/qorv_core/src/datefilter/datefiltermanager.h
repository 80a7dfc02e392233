#pragma once

#include "datefiltermodel.h"
#include "platform/clock/clock.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QVariant>

#include <functional>

namespace qorv {

class SharedDateFilter;

/// The preset ranges of the date-range filter for the whole run, and the opening of the filter
/// sheet. The presets follow the calendar: when the day changes (a till left open overnight),
/// "Hôm nay" and every other preset are computed again, and so is the shared report range while
/// it still holds the previous day's default.
class DateFilterManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList pastModels READ pastModelsVariant NOTIFY presetsChanged)
    Q_PROPERTY(QVariantList suggestModels READ suggestModelsVariant NOTIFY presetsChanged)
    Q_PROPERTY(QVariantList quarterModels READ quarterModelsVariant NOTIFY presetsChanged)
    Q_PROPERTY(QVariantList monthModels READ monthModelsVariant NOTIFY presetsChanged)

public:
    /// Key of the range in the sheet's route arguments and in its result.
    static inline const QString kResultKey = QStringLiteral("date_filter_model");
    /// The result of the drop-filter button.
    static inline const QString kReset = QStringLiteral("reset");
    /// The name of a range of typed days.
    static inline const QString kCustomName = QStringLiteral("Tùy chọn");

    using ResultCallback = std::function<void(const QVariant &result)>;

    /// The manager of the run, made at first use.
    static DateFilterManager &instance();

    explicit DateFilterManager(QObject *parent = nullptr);
    ~DateFilterManager() override;

    /// Fills the suggestion, quarter and month presets and registers the shared range. Calling it
    /// again computes the same presets again (it never appends a second set).
    void init();
    /// Makes the shared report range ("Hôm nay") when there is none yet.
    void putDateFilterModel();
    /// The shared report range; null before putDateFilterModel.
    [[nodiscard]] SharedDateFilter *sharedDateFilter() const { return m_shared; }

    /// The local date and time the presets were computed for.
    [[nodiscard]] QDateTime today();
    /// "Hôm qua", "7 ngày trước", "30 ngày trước".
    [[nodiscard]] QList<DateFilterModel> pastModels();
    /// "Hôm nay", "Tuần này", "Tháng này", "Năm nay" (empty before init).
    [[nodiscard]] QList<DateFilterModel> suggestModels();
    /// "Quý 1" to "Quý 4" of the current year (empty before init).
    [[nodiscard]] QList<DateFilterModel> quarterModels();
    /// "Tháng 1" to "Tháng 12" of the current year (empty before init).
    [[nodiscard]] QList<DateFilterModel> monthModels();
    /// "Hôm nay", today to today.
    [[nodiscard]] DateFilterModel defaultTimeFilterModel();

    /// Clears the highlight of every preset.
    void resetSelection();
    /// Toggles the highlight of the preset(s) equal to `preset`.
    void toggleSelection(const DateFilterModel &preset);

    /// Asks the UI to open the filter sheet with `arguments` ({"date_filter_model": range});
    /// `onResult` gets the sheet's result map, or an invalid QVariant when it gave none.
    void pickTime(const QVariantMap &arguments, ResultCallback onResult);
    /// The sheet calls this when it closes.
    void finishPick(const QVariant &result);

    /// Computes the presets again when the process clock has moved to another day.
    void refreshIfDayChanged();

    // The presets of a given day (pure).
    [[nodiscard]] static QList<DateFilterModel> pastModelsFor(const QDate &today);
    [[nodiscard]] static QList<DateFilterModel> suggestModelsFor(const QDate &today);
    [[nodiscard]] static QList<DateFilterModel> quarterModelsFor(const QDate &today);
    [[nodiscard]] static QList<DateFilterModel> monthModelsFor(const QDate &today);
    [[nodiscard]] static DateFilterModel defaultModelFor(const QDate &today);

Q_SIGNALS:
    /// A preset's range or highlight changed.
    void presetsChanged();
    /// The presets were computed for a new day.
    void dayChanged();
    /// The UI opens the filter sheet with these route arguments.
    void pickTimeRequested(const QVariantMap &arguments);

private:
    void compute(const QDateTime &now, bool keepFlags);
    void armMidnightTimer();
    [[nodiscard]] QVariantList pastModelsVariant();
    [[nodiscard]] QVariantList suggestModelsVariant();
    [[nodiscard]] QVariantList quarterModelsVariant();
    [[nodiscard]] QVariantList monthModelsVariant();

    QDateTime m_today;
    bool m_initialised = false;
    QList<DateFilterModel> m_past;
    QList<DateFilterModel> m_suggest;
    QList<DateFilterModel> m_quarters;
    QList<DateFilterModel> m_months;
    DateFilterModel m_default;
    SharedDateFilter *m_shared = nullptr;
    ResultCallback m_pending;
    ClockTimer m_midnight;
};

} // namespace qorv
