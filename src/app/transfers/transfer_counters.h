#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace velto::app {

// The two transfer counters the send gates read: transfers made while a mandatory update
// was pending, and transfers of missions not made with our own tools. Each is a decimal
// number alone in its file in the application-support folder; anything unreadable counts
// as 0 and write errors are ignored (the number in memory still goes up).
class TransferCounters {
public:
    static constexpr const char *kMandatoryUpdateFile = "mandatory_update_transfer_count.txt";
    static constexpr const char *kNonVeltoFile = "non_velto_transfer_count.txt";

    // Resolves a file name to its path; nothing when there is no base folder.
    using FileResolver = std::function<std::optional<QString>(const QString &fileName)>;

    explicit TransferCounters(FileResolver resolve = {});

    // Reads both files (start-up).
    void initMandatoryUpdateTransferCounter();
    void initNonVeltoTransferCounter();

    int mandatoryUpdateTransferCount() const { return m_mandatory.value; }
    int nonVeltoTransferCount() const { return m_nonVelto.value; }

    void incrementMandatoryUpdateTransferCounter();
    void incrementNonVeltoTransferCounter();

    // The reading rule alone: trimmed decimal text, 0 for anything else or below 0.
    static int parseCount(const QByteArray &content);

private:
    struct Counter {
        int value = 0;
        std::optional<QString> file;
    };
    void init(Counter &counter, const char *fileName);
    static void increment(Counter &counter);

    FileResolver m_resolve;
    Counter m_mandatory;
    Counter m_nonVelto;
};

} // namespace velto::app
