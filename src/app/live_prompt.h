#pragma once

#include <QMap>
#include <QObject>
#include <QString>

namespace velto::app {

// The changing part of a question that stays open while work runs behind it (a setup with
// its progress). The dialog shows these values and follows every change; the flow that
// asked drives them and closes the question with finish().
class LivePrompt : public QObject {
    Q_OBJECT
public:
    // Empty: the prompt's own body.
    const QString &body() const { return m_body; }
    // Empty: the button's own text.
    QString buttonText(int index) const { return m_buttonTexts.value(index); }
    // While false no button can be pressed and the question cannot be dismissed.
    bool buttonsEnabled() const { return m_buttonsEnabled; }
    // Not empty: a small progress spinner with this text under the body.
    const QString &busyText() const { return m_busyText; }
    bool isFinished() const { return m_finished; }
    int result() const { return m_result; }

    void setBody(QString body);
    void setButtonText(int index, const QString &text);
    void setButtonsEnabled(bool enabled);
    void setBusyText(QString text);

    // A button that keeps the question open was pressed.
    void press(int index) { emit pressed(index); }
    // Closes the question with `result` as its answer; only the first call counts.
    void finish(int result);

signals:
    void changed();
    void pressed(int index);
    void finished(int result);

private:
    QString m_body;
    QMap<int, QString> m_buttonTexts;
    bool m_buttonsEnabled = true;
    QString m_busyText;
    bool m_finished = false;
    int m_result = -1;
};

} // namespace velto::app
