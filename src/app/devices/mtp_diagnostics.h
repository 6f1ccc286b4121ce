#pragma once

#include "app/devices/mtp_usb_readability_issue.h"
#include "core/device.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace velto::app {

class UserPrompts;

// Explains why a listed MTP device cannot be read: re-checks its verdict, picks the dialog
// that fits, and gives the automatic USB mode hint once per run. The verdicts themselves
// belong to the device list; this class reaches them through the seams below.
class MtpDiagnostics : public QObject {
    Q_OBJECT
public:
    enum class Dialog { none, usbMode, unreadable, djiRc };
    Q_ENUM(Dialog)

    static constexpr int kDialogWidthPx = 560;

    // `prompts` must outlive the object.
    explicit MtpDiagnostics(UserPrompts &prompts, QObject *parent = nullptr);

    void setSelectedDeviceProvider(std::function<std::optional<Device>()> provider)
    {
        m_selectedDevice = std::move(provider);
    }
    void setVerdictLookup(std::function<MtpUsbReadabilityIssue(const Device &)> lookup)
    {
        m_verdictFor = std::move(lookup);
    }
    // Stores a re-checked verdict under the device's key (the list redraws).
    void setVerdictStore(std::function<void(const Device &, MtpUsbReadabilityIssue)> store)
    {
        m_storeVerdict = std::move(store);
    }
    // The home screen's console; defaults to the diagnostics log.
    void setLogger(std::function<void(const QString &)> log) { m_log = std::move(log); }

    // The red toolbar indicator was clicked.
    QCoro::Task<void> showSelectedMtpReadabilityInfo();
    // Re-judges an unreadable MTP device; readable devices and DJI RCs keep their verdict.
    void refreshLiveMtpReadabilityStateFor(const Device &device);
    QCoro::Task<void> showMtpReadabilityWarningForDevice(Device device);
    // Mission loading met a generic MTP device without readable missions.
    void maybeShowMtpModeHint();

    QCoro::Task<void> showMtpModeHintDialog();
    QCoro::Task<void> showMtpUnreadableHintDialog();
    QCoro::Task<void> showDjiRcMtpUnsupportedDialog();

    // Which dialog a verdict opens for the device.
    static Dialog dialogFor(MtpUsbReadabilityIssue issue, const Device &device);
    static bool isLikelyAndroidGenericMtp(const Device &device);

    bool usbModeDialogOpen() const { return m_usbModeDialogOpen; }
    bool readabilityDialogOpen() const { return m_readabilityDialogOpen; }
    bool modeHintGiven() const { return m_modeHintGiven; }

private:
    QCoro::Task<void> showDialog(bool MtpDiagnostics::*guard, QString guardKey, QString titleKey,
                                 QString bodyKey);

    UserPrompts &m_prompts;
    std::function<std::optional<Device>()> m_selectedDevice;
    std::function<MtpUsbReadabilityIssue(const Device &)> m_verdictFor;
    std::function<void(const Device &, MtpUsbReadabilityIssue)> m_storeVerdict;
    std::function<void(const QString &)> m_log;
    bool m_usbModeDialogOpen = false;
    // Shared by the unreadable-device and DJI RC dialogs: at most one of them is open.
    bool m_readabilityDialogOpen = false;
    bool m_modeHintGiven = false;
};

} // namespace velto::app
