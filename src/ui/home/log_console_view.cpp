#include "ui/home/log_console_view.h"

#include "app/home/log_console.h"
#include "l10n/app_localizations.h"
#include "ui/icons.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace velto::ui {

LogConsoleView::LogConsoleView(app::LogConsole &console, std::function<void(const QString &)> note,
                               QWidget *parent)
    : QWidget(parent)
    , m_console(console)
    , m_note(std::move(note))
{
    setObjectName(QStringLiteral("logConsole"));
    setFixedHeight(kHeight);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Text, Qt::white);
    setPalette(palette);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 4, 8, 4);
    column->setSpacing(2);
    auto *header = new QHBoxLayout;
    m_title = new QLabel(this);
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    header->addWidget(m_title);
    header->addStretch(1);
    m_copy = new QPushButton(materialIcon(QStringLiteral("content_copy"), Qt::white), {}, this);
    m_copy->setObjectName(QStringLiteral("copyLogsButton"));
    m_copy->setFlat(true);
    m_clear = new QPushButton(materialIcon(QStringLiteral("clear"), Qt::white), {}, this);
    m_clear->setObjectName(QStringLiteral("clearLogsButton"));
    m_clear->setFlat(true);
    header->addWidget(m_copy);
    header->addWidget(m_clear);
    column->addLayout(header);

    m_lines = new QListWidget(this);
    m_lines->setObjectName(QStringLiteral("logLines"));
    m_lines->setFrameShape(QFrame::NoFrame);
    m_lines->setUniformItemSizes(true);
    m_lines->setSelectionMode(QAbstractItemView::NoSelection);
    m_lines->setFocusPolicy(Qt::NoFocus);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(12);
    m_lines->setFont(mono);
    m_lines->setPalette(palette);
    column->addWidget(m_lines, 1);

    for (const QString &line : m_console.lines())
        m_lines->addItem(line);
    connect(&m_console, &app::LogConsole::lineAdded, this, &LogConsoleView::appendLine);
    connect(&m_console, &app::LogConsole::cleared, this, [this] {
        m_lines->clear();
        updateButtons();
    });
    connect(m_copy, &QPushButton::clicked, this, &LogConsoleView::copyAll);
    connect(m_clear, &QPushButton::clicked, &m_console, &app::LogConsole::clear);
    retranslate();
    updateButtons();
}

void LogConsoleView::appendLine(const QString &line)
{
    QScrollBar *bar = m_lines->verticalScrollBar();
    const bool atEnd = bar->value() == bar->maximum();
    m_lines->addItem(line);
    // Follow new lines unless the user scrolled back to read older ones.
    if (atEnd)
        m_lines->scrollToBottom();
    updateButtons();
}

void LogConsoleView::updateButtons()
{
    const bool empty = m_console.isEmpty();
    m_copy->setEnabled(!empty);
    m_clear->setEnabled(!empty);
}

void LogConsoleView::copyAll()
{
    QApplication::clipboard()->setText(m_console.text());
    if (m_note)
        m_note(l10n::tr(QStringLiteral("logsCopied")));
}

void LogConsoleView::retranslate()
{
    m_title->setText(l10n::tr(QStringLiteral("logs")));
    m_copy->setText(l10n::tr(QStringLiteral("copyLogs")));
    m_copy->setAccessibleName(m_copy->text());
    m_clear->setText(l10n::tr(QStringLiteral("clear")));
    m_clear->setAccessibleName(m_clear->text());
}

void LogConsoleView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace velto::ui
