#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace velto::app {

// The home screen's small preference files in the application-support folder, each holding
// one word. Reading never fails: a missing, unreadable or unrecognised file (any bytes, a
// folder of that name) leaves the default. Writing is best effort; errors are ignored.
// Setters persist at once and notify only when the value changes.
class Preferences : public QObject {
    Q_OBJECT
public:
    using LogSink = std::function<void(const QString &)>;
    // The folder the files live in; empty when the platform has none.
    using FolderSource = std::function<QString()>;

    static constexpr const char *kUiModeFile = "ui_mode.txt";
    static constexpr const char *kAutoUsbRefreshFile = "auto_usb_refresh.txt";
    static constexpr const char *kUsageStatisticsFile = "usage_statistics.txt";

    // `log` gets the "[PREFS] " lines; `folder` defaults to the application-support folder.
    explicit Preferences(LogSink log = {}, FolderSource folder = {}, QObject *parent = nullptr);

    // "<folder>/<fileName>", or nothing (with two "[PREFS] " lines) without a folder.
    std::optional<QString> resolveFile(const QString &fileName) const;

    // Reads the three files once; recognised values replace the defaults.
    void load();

    bool smartMode() const { return m_smartMode; }
    bool autoUsbRefreshEnabled() const { return m_autoUsbRefreshEnabled; }
    bool sendUsageStatistics() const { return m_sendUsageStatistics; }

    void setSmartMode(bool smart);
    void setAutoUsbRefreshEnabled(bool enabled);
    void setSendUsageStatistics(bool enabled);

    // The single reading and writing rules, usable without an object.
    // nullopt: missing, unreadable or not one of the accepted words.
    std::optional<bool> loadPersistedUiModePreference() const;
    std::optional<bool> loadPersistedAutoUsbRefreshPreference() const;
    std::optional<bool> loadPersistedUsageStatisticsPreference() const;
    void persistUiModePreference() const;
    void persistAutoUsbRefreshPreference() const;
    void persistUsageStatisticsPreference() const;

signals:
    void smartModeChanged(bool smart);
    void autoUsbRefreshEnabledChanged(bool enabled);
    void sendUsageStatisticsChanged(bool enabled);

private:
    std::optional<QByteArray> readWord(const char *fileName) const;
    void writeWord(const char *fileName, const QString &word) const;

    LogSink m_log;
    FolderSource m_folder;
    bool m_smartMode = true;
    bool m_autoUsbRefreshEnabled = true;
    bool m_sendUsageStatistics = true;
};

// The pure parts of the rules, for the files and their tests.
std::optional<bool> parseUiMode(const QByteArray &content);      // true = smart
std::optional<bool> parseOnOffSwitch(const QByteArray &content); // on/true/1, off/false/0

} // namespace velto::app
