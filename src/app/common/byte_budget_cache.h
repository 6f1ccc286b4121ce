#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <list>
#include <utility>

namespace velto::app {

// A map from text keys to values that holds at most `budgetBytes` of values: inserting
// beyond the budget drops the least recently used entries first. A value larger than the
// whole budget is not kept. `sizeOf` gives a value's weight in bytes. GUI thread only.
template <typename Value> class ByteBudgetCache {
public:
    ByteBudgetCache(qint64 budgetBytes, std::function<qint64(const Value &)> sizeOf)
        : m_budget(budgetBytes)
        , m_sizeOf(std::move(sizeOf))
    {
    }

    // The value, marked as the most recently used; nullptr when absent.
    const Value *find(const QString &key)
    {
        const auto it = m_index.find(key);
        if (it == m_index.end())
            return nullptr;
        m_order.splice(m_order.begin(), m_order, it.value());
        return &it.value()->value;
    }
    bool contains(const QString &key) const { return m_index.contains(key); }

    void insert(const QString &key, Value value)
    {
        remove(key);
        const qint64 weight = m_sizeOf(value);
        if (weight > m_budget)
            return;
        m_order.push_front(Node{key, std::move(value), weight});
        m_index.insert(key, m_order.begin());
        m_used += weight;
        while (m_used > m_budget && !m_order.empty())
            remove(m_order.back().key);
    }

    void remove(const QString &key)
    {
        const auto it = m_index.find(key);
        if (it == m_index.end())
            return;
        m_used -= it.value()->weight;
        m_order.erase(it.value());
        m_index.erase(it);
    }

    // Removes every entry whose key matches.
    void removeIf(const std::function<bool(const QString &)> &matches)
    {
        const QList<QString> keys = m_index.keys();
        for (const QString &key : keys) {
            if (matches(key))
                remove(key);
        }
    }

    void clear()
    {
        m_order.clear();
        m_index.clear();
        m_used = 0;
    }

    qint64 usedBytes() const { return m_used; }
    qint64 budgetBytes() const { return m_budget; }
    void setBudgetBytes(qint64 budget)
    {
        m_budget = budget;
        while (m_used > m_budget && !m_order.empty())
            remove(m_order.back().key);
    }
    int count() const { return static_cast<int>(m_index.size()); }

private:
    struct Node {
        QString key;
        Value value;
        qint64 weight;
    };
    qint64 m_budget;
    std::function<qint64(const Value &)> m_sizeOf;
    std::list<Node> m_order; // most recently used first
    QHash<QString, typename std::list<Node>::iterator> m_index;
    qint64 m_used = 0;
};

} // namespace velto::app
