#pragma once

#include "app/library/local_mission.h"
#include "app/service/update_info.h"
#include "app/service/usage_events.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace velto::app {

class TransferCounters;
class UserPrompts;

struct MandatoryUpdateGateResult {
    bool proceed = true;
    // The dialog was shown (the transfer then counts for the mandatory-update counter).
    bool prompted = false;
};

struct AuthorGateResult {
    // The mission was not made with the maker's tools.
    bool nonVelto = false;
    bool proceed = true;
};

struct KmzAuthorInspection {
    std::optional<QString> author;
    bool containsVelto = false;
};

using UsageEventSink =
    std::function<void(const QString &event, const QString &screen, UsageEventOptions options)>;

struct TransferGateOptions {
    // The last update answer; nothing while none is known.
    std::function<std::optional<UpdateInfo>()> updateInfo;
    UsageEventSink trackUsageEvent;
    // Opens an address in the browser (the window's checked opener).
    std::function<void(const QString &address)> openExternalUrl;
};

// The two questions before a local mission may overwrite a device mission: the
// mandatory-update gate and the author gate, each with a proceed button that waits longer
// the more transfers were already made past it. Both dialogs go through UserPrompts and
// cannot be dismissed by clicking beside them. The prompts and counters must outlive this.
class TransferGates {
public:
    TransferGates(UserPrompts &prompts, TransferCounters &counters, TransferGateOptions options);

    // 0 below 5 transfers, then count - 2 seconds, at most 10.
    static int mandatoryUpdateCountdownSeconds(int mandatoryUpdateTransferCount);
    // 3 seconds from 20 non-Velto transfers on, else 0.
    static int nonVeltoCountdownSeconds(int nonVeltoTransferCount);
    // The planner page and the default download page on the maker's site.
    static QString plannerUrl();
    static QString defaultDownloadUrl();

    // Reads the file off the event loop; an empty or unreadable file gives no author.
    static QCoro::Task<KmzAuthorInspection> inspectKmzAuthor(QString path);

    QCoro::Task<MandatoryUpdateGateResult> ensureMandatoryUpdateTransferAccepted();
    QCoro::Task<AuthorGateResult> ensureVeltoAuthorWarningAccepted(LocalMission mission);

private:
    void openUrl(const QString &address) const;

    UserPrompts &m_prompts;
    TransferCounters &m_counters;
    TransferGateOptions m_options;
    // Expires with this object: a gate waiting on the file inspection must not resume
    // into a destroyed one (the window may close while a transfer is being asked about).
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};

} // namespace velto::app
