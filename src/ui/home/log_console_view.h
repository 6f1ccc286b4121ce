#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace velto::app {
class LogConsole;
}

namespace velto::ui {

// The log console: a black panel, 150 pixels high, with a header (title, Copy, Clear) and
// the lines in white 12-point monospace, oldest first.
class LogConsoleView : public QWidget {
    Q_OBJECT
public:
    // `note` shows a transient note (the "copied" confirmation).
    LogConsoleView(app::LogConsole &console, std::function<void(const QString &)> note,
                   QWidget *parent = nullptr);

    static constexpr int kHeight = 150;
    static constexpr int kCopiedNoteMs = 2000;

    QPushButton *copyButton() const { return m_copy; }
    QPushButton *clearButton() const { return m_clear; }
    QListWidget *lines() const { return m_lines; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void appendLine(const QString &line);
    void updateButtons();
    void copyAll();

    app::LogConsole &m_console;
    std::function<void(const QString &)> m_note;
    QLabel *m_title;
    QPushButton *m_copy;
    QPushButton *m_clear;
    QListWidget *m_lines;
};

} // namespace velto::ui
