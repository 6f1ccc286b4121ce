#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace velto::ui {

// One of the work area's two panels (device missions, local missions): its header and a
// body that the panel's own widget replaces with setBody().
class MissionPanelPlaceholder : public QWidget {
    Q_OBJECT
public:
    MissionPanelPlaceholder(const char *titleKey, const QString &objectName,
                            QWidget *parent = nullptr);

    QLabel *header() const { return m_header; }
    // Puts `body` under the header in place of the current body (deleted).
    void setBody(QWidget *body);

protected:
    void changeEvent(QEvent *event) override;

private:
    const char *m_titleKey;
    QLabel *m_header;
    QWidget *m_body;
    QVBoxLayout *m_column;
};

} // namespace velto::ui
