#include "app/common/async_gate.h"
#include "test_support.h"

#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using velto::app::AsyncGate;

namespace {

// Enters the gate and keeps the pass in `slot` until the test drops it.
QCoro::Task<void> enterAndHold(AsyncGate *gate, std::optional<AsyncGate::Pass> *slot,
                               std::vector<int> *order, int id)
{
    AsyncGate::Pass pass = co_await gate->enter();
    order->push_back(id);
    slot->emplace(std::move(pass));
}

} // namespace

TEST(AsyncGate, LetsTheLimitThroughAndTheRestInTheOrderTheyAsked)
{
    AsyncGate gate(2);
    std::vector<std::optional<AsyncGate::Pass>> passes(5);
    std::vector<int> order;
    std::vector<QCoro::Task<void>> tasks;
    for (int i = 0; i < 5; ++i)
        tasks.push_back(enterAndHold(&gate, &passes[std::size_t(i)], &order, i));
    QCoreApplication::processEvents();
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
    EXPECT_EQ(gate.inside(), 2);
    EXPECT_EQ(gate.waiting(), 3);

    passes[1].reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() == 3; }, 2000));
    EXPECT_EQ(order.back(), 2);
    EXPECT_EQ(gate.inside(), 2);

    // Dropping every pass lets the rest through and leaves the gate empty.
    for (std::size_t i = 0; i < passes.size(); ++i)
        passes[i].reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() == 5; }, 2000));
    for (auto &pass : passes)
        pass.reset();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(gate.inside(), 0);
    EXPECT_EQ(gate.waiting(), 0);
}
