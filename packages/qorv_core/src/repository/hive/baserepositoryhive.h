#pragma once

#include "platform/store/box.h"
#include "response/baseresponsehive.h"
#include "session/appbox/appbox.h"
#include "utils/stringutils.h"

#include <QCoroTask>

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

namespace qorv {

/// The base of the repositories of the local store (offline copies and orders): every operation
/// comes back as a BaseResponseHive (status 2 with its data, or 5 with the failure's text), and
/// the two shared listings of a box, the current company's records by name or by last update.
class BaseRepositoryHive
{
public:
    template<class T> using RecordList = QList<std::shared_ptr<T>>;

    virtual ~BaseRepositoryHive() = default;

    /// Runs `operation` and wraps what it returns: a BaseResponseHive<T> is returned as it is (the
    /// operation reported for itself), nothing or no value gives status 2 without data, a value
    /// status 2 with it; an exception it throws becomes status 5 with its text.
    template<class T, class F> static BaseResponseHive<T> baseRepositoryHive(F &&operation)
    {
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<F>>) {
                operation();
                return BaseResponseHive<T>::success();
            } else {
                return wrap<T>(operation());
            }
        } catch (const std::exception &e) {
            return BaseResponseHive<T>::failure(QString::fromUtf8(e.what()));
        } catch (...) {
            return BaseResponseHive<T>::failure(QStringLiteral("unknown error"));
        }
    }

    /// The same for an operation that completes later: the result is built only once the
    /// operation has finished, so a late failure is reported as a failure.
    template<class T, class F> static QCoro::Task<BaseResponseHive<T>> baseRepositoryHiveAsync(F operation)
    {
        // `operation` lives in this frame until the awaited task has finished.
        try {
            using Task = std::invoke_result_t<F &>;
            if constexpr (std::is_same_v<Task, QCoro::Task<void>>) {
                co_await operation();
                co_return BaseResponseHive<T>::success();
            } else {
                auto result = co_await operation();
                co_return wrap<T>(std::move(result));
            }
        } catch (const std::exception &e) {
            co_return BaseResponseHive<T>::failure(QString::fromUtf8(e.what()));
        } catch (...) {
            co_return BaseResponseHive<T>::failure(QStringLiteral("unknown error"));
        }
    }

    /// The records of type T in `box` (key order) of the company stored under `key_com_id`; with
    /// no company stored, those without a company. A record type without `comId` lists them all.
    /// A missing or closed box fails.
    template<class T> static BaseResponseHive<RecordList<T>> getBoxByComId(const Box *box)
    {
        if (!box || !box->isOpen())
            return BaseResponseHive<RecordList<T>>::failure(
                box ? QStringLiteral("the box %1 is closed").arg(box->name()) : QStringLiteral("the box is not open"));
        RecordList<T> out;
        const std::optional<qint64> company = AppBox::comId();
        for (const QVariant &v : box->values()) {
            auto record = v.value<std::shared_ptr<T>>();
            if (!record)
                continue; // a value of another type
            if constexpr (requires { record->comId; }) {
                if (optionalInteger(record->comId) != company)
                    continue;
            }
            out.append(std::move(record));
        }
        return BaseResponseHive<RecordList<T>>::success(std::move(out));
    }

    /// The current company's records by name: lower case, without diacritics, by character code.
    template<class T> static BaseResponseHive<RecordList<T>> sortListAlphabet(const Box *box)
    {
        auto r = getBoxByComId<T>(box);
        if (!r.ok())
            return r;
        RecordList<T> &list = *r.data;
        QList<std::pair<QString, std::shared_ptr<T>>> keyed;
        keyed.reserve(list.size());
        for (auto &record : list)
            keyed.append({StringUtils::removeDiacritics(text(record->name).toLower()), std::move(record)});
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        list.clear();
        for (auto &k : keyed)
            list.append(std::move(k.second));
        return r;
    }

    /// The current company's records, newest update first; those without an update time go last
    /// (in key order) instead of failing the whole list.
    template<class T> static BaseResponseHive<RecordList<T>> sortListByUpdateTime(const Box *box)
    {
        auto r = getBoxByComId<T>(box);
        if (!r.ok())
            return r;
        std::stable_sort(r.data->begin(), r.data->end(), [](const auto &a, const auto &b) {
            const std::optional<qint64> ta = msecs(a->updateTime);
            const std::optional<qint64> tb = msecs(b->updateTime);
            if (!ta || !tb)
                return ta.has_value() && !tb.has_value();
            return *ta > *tb;
        });
        return r;
    }

private:
    template<class T, class R> static BaseResponseHive<T> wrap(R &&result)
    {
        using V = std::remove_cvref_t<R>;
        if constexpr (std::is_same_v<V, BaseResponseHive<T>>)
            return std::forward<R>(result);
        else if constexpr (std::is_same_v<V, std::optional<T>>)
            return BaseResponseHive<T>::success(std::forward<R>(result));
        else
            return BaseResponseHive<T>::success(T(std::forward<R>(result)));
    }

    template<class M> static std::optional<qint64> optionalInteger(const M &m)
    {
        if constexpr (requires { m.has_value(); })
            return m ? std::optional<qint64>(qint64(*m)) : std::nullopt;
        else
            return qint64(m);
    }

    template<class M> static QString text(const M &m)
    {
        if constexpr (requires { m.has_value(); })
            return m.value_or(QString());
        else
            return m;
    }

    template<class M> static std::optional<qint64> msecs(const M &m)
    {
        if constexpr (requires { m.has_value(); }) {
            if (!m)
                return std::nullopt;
            return msecs(*m);
        } else {
            return m.isValid() ? std::optional<qint64>(m.toMSecsSinceEpoch()) : std::nullopt;
        }
    }
};

} // namespace qorv
