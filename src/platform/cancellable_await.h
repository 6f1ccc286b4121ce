#pragma once

#include "platform/cancellation_token.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace velto {

namespace detail {

template <typename T> struct CancellableRace {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    std::optional<Value> value;
    std::exception_ptr error;
    // The work ended or the token fired, whichever came first.
    bool settled = false;
    std::coroutine_handle<> waiter;

    void settle()
    {
        if (settled)
            return;
        settled = true;
        if (std::coroutine_handle<> next = std::exchange(waiter, {}))
            next.resume();
    }
};

template <typename T> struct CancellableRaceAwaiter {
    std::shared_ptr<CancellableRace<T>> race;
    bool await_ready() const noexcept { return race->settled; }
    void await_suspend(std::coroutine_handle<> handle) noexcept { race->waiter = handle; }
    void await_resume() const noexcept {}
};

template <typename T>
QCoro::Task<void> finishCancellableRace(QCoro::Task<T> work,
                                        std::shared_ptr<CancellableRace<T>> race)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(work);
            race->value.emplace();
        } else {
            race->value.emplace(co_await std::move(work));
        }
    } catch (...) {
        race->error = std::current_exception();
    }
    race->settle();
}

} // namespace detail

// Awaits `work` unless `token` fires first; then gives nothing at once, so an owner that
// goes away need not wait for a device that answers late (or never, at the end of a run).
// The work itself cannot be taken back: it runs to its end on its own and its result is
// dropped. An error of the work reaches the caller. For a void task the value is
// std::monostate.
template <typename T>
QCoro::Task<std::optional<typename detail::CancellableRace<T>::Value>>
awaitUnlessCancelled(QCoro::Task<T> work, CancellationTokenPtr token)
{
    using Value = typename detail::CancellableRace<T>::Value;
    if (isCancelled(token))
        co_return std::optional<Value>{};
    auto race = std::make_shared<detail::CancellableRace<T>>();
    // Dropping the runner's task leaves its frame to end itself when the work ends.
    detail::finishCancellableRace(std::move(work), race);
    QMetaObject::Connection connection;
    if (token)
        connection = QObject::connect(token.get(), &CancellationToken::cancelled,
                                      [race] { race->settle(); });
    detail::CancellableRaceAwaiter<T> settled{race};
    co_await settled;
    QObject::disconnect(connection);
    if (isCancelled(token))
        co_return std::optional<Value>{};
    if (race->error)
        std::rethrow_exception(race->error);
    std::optional<Value> value = std::move(race->value);
    co_return value;
}

} // namespace velto
