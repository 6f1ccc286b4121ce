#pragma once

#include "ui/dialogs/velto_dialog.h"

class QLabel;
class QPushButton;

namespace velto::ui {

// "About VeltoLink": version, the maker's address, copyright; leads to the change log,
// the settings and the third-party licences. Finishes with one of the results below.
class AboutDialog : public VeltoDialog {
    Q_OBJECT
public:
    enum Result { closed = 0, changeLogChosen = 10, settingsChosen = 11 };

    explicit AboutDialog(QWidget *parent = nullptr);

    // "Version <version>", or "unknown" when the application has no version set.
    static QString versionValue();

protected:
    void retranslate() override;

private:
    QLabel *m_version;
    QPushButton *m_link;
    QLabel *m_copyright;
    QPushButton *m_licences;
    QPushButton *m_changeLog;
    QPushButton *m_settings;
    QPushButton *m_close;
};

} // namespace velto::ui
