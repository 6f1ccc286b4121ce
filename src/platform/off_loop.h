#pragma once

#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace velto {

// Runs blocking file-system work on the global thread pool and resumes on the event loop
// with its value, re-raising whatever it threw (any exception type, not only QException).
// Callers pass a named std::function: GCC 12 destroys a lambda temporary converted inside a
// co_await expression twice when the awaited task throws.
template <typename R> QCoro::Task<R> runOffLoop(std::function<R()> work)
{
    struct Outcome {
        std::optional<R> value;
        std::exception_ptr error;
    };
    QFuture<Outcome> future = QtConcurrent::run([work = std::move(work)]() -> Outcome {
        try {
            return Outcome{work(), nullptr};
        } catch (...) {
            return Outcome{std::nullopt, std::current_exception()};
        }
    });
    Outcome outcome = co_await future;
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    co_return std::move(*outcome.value);
}

} // namespace velto
