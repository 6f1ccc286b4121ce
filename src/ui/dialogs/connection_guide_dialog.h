#pragma once

#include "ui/dialogs/velto_dialog.h"

#include <QList>
#include <QPair>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace velto::ui {

// How to connect a device over ADB, MTP and iOS AFC, plus tips; scrollable.
class ConnectionGuideDialog : public VeltoDialog {
    Q_OBJECT
public:
    // `windowsHost`: the iOS advice differs (iTunes on Windows, usbmuxd elsewhere).
    explicit ConnectionGuideDialog(bool windowsHost, QWidget *parent = nullptr);

    // The text keys of the four sections in order: heading, body ("" for none), bullets.
    struct Section {
        QString title;
        QString body;
        QStringList bullets;
    };
    static QList<Section> sections(bool windowsHost);

    // Adds a last section listing what this machine has for each channel (one line
    // each, shown as written: program paths read the same in every language).
    void setMachineChecks(const QStringList &lines);

protected:
    void retranslate() override;

private:
    QList<QPair<QLabel *, QString>> m_texts; // label and its text key
    QVBoxLayout *m_column = nullptr;
    QPushButton *m_close;
};

} // namespace velto::ui
