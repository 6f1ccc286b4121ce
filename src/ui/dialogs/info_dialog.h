#pragma once

#include "ui/dialogs/velto_dialog.h"

class QLabel;
class QPushButton;

namespace velto::ui {

// A title, a wrapped body text and a Close button, all by text key (the smart mode
// explanation).
class InfoDialog : public VeltoDialog {
    Q_OBJECT
public:
    InfoDialog(QString titleKey, QString bodyKey, QWidget *parent = nullptr);

protected:
    void retranslate() override;

private:
    QString m_titleKey;
    QString m_bodyKey;
    QLabel *m_body;
    QPushButton *m_close;
};

} // namespace velto::ui
