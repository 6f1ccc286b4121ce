#pragma once

#include <QWidget>

class QLabel;

namespace velto::ui {

class ElidedLabel;

// The manual-mode status bar, 28 pixels high: device, mission and local counts and the
// local folder's path, cut with an ellipsis when it does not fit.
class HomeStatusBar : public QWidget {
    Q_OBJECT
public:
    explicit HomeStatusBar(QWidget *parent = nullptr);

    static constexpr int kHeight = 28;

    void setDeviceCount(int count);
    void setMissionCount(int count);
    void setLocalCount(int count);
    // Empty: "-".
    void setLocalPath(const QString &path);

    QString devicesText() const;
    QString missionsText() const;
    QString localText() const;
    QString localPathText() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    int m_devices = 0;
    int m_missions = 0;
    int m_local = 0;
    QString m_path;
    QLabel *m_devicesLabel;
    QLabel *m_missionsLabel;
    QLabel *m_localLabel;
    ElidedLabel *m_pathLabel;
};

} // namespace velto::ui
