#include "ui/home/transfer_strip.h"

#include "app/transfers/transfer_controller.h"
#include "l10n/app_localizations.h"
#include "ui/missions/progress_ring.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace velto::ui {

namespace {

constexpr int kRingDiameter = 20;

} // namespace

TransferStrip::TransferStrip(app::TransferController &transfers, QWidget *parent)
    : QFrame(parent)
    , m_transfers(transfers)
{
    setObjectName(QStringLiteral("transferStrip"));
    setAutoFillBackground(true);
    setMinimumHeight(kMinimumHeight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, themeColors().primaryContainer);
    palette.setColor(QPalette::WindowText, themeColors().onPrimaryContainer);
    setPalette(palette);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 6, 12, 6);
    row->setSpacing(12);

    m_ring = new ProgressRing(kRingDiameter, this);
    row->addWidget(m_ring, 0, Qt::AlignVCenter);
    m_step = new QLabel(this);
    m_step->setObjectName(QStringLiteral("transferStepText"));
    // Carries a file name: never markup.
    m_step->setTextFormat(Qt::PlainText);
    m_step->setStyleSheet(
        QStringLiteral("color: %1;").arg(themeColors().onPrimaryContainer.name()));
    QFont font = m_step->font();
    font.setWeight(QFont::DemiBold);
    m_step->setFont(font);
    row->addWidget(m_step, 1);

    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("cancelTransferButton"));
    m_cancel->setCursor(Qt::PointingHandCursor);
    connect(m_cancel, &QPushButton::clicked, &m_transfers,
            &app::TransferController::cancelTransfer);
    row->addWidget(m_cancel, 0, Qt::AlignVCenter);

    // Escape anywhere in the window; dialogs keep their own Escape.
    m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_escape->setContext(Qt::WindowShortcut);
    connect(m_escape, &QShortcut::activated, &m_transfers,
            &app::TransferController::cancelTransfer);

    connect(&m_transfers, &app::TransferController::transferStateChanged, this,
            &TransferStrip::refresh);
    refresh();
}

void TransferStrip::refresh()
{
    const std::optional<TransferStep> step = m_transfers.runningStep();
    QString text = step ? app::TransferController::stepText(*step) : QString();
    if (step && !m_transfers.runningSourceName().isEmpty())
        text += QStringLiteral("  ") + m_transfers.runningSourceName();
    m_step->setText(text);
    m_cancel->setText(l10n::tr(QStringLiteral("cancel")));
    m_cancel->setAccessibleName(m_cancel->text());
    setAccessibleName(l10n::tr(QStringLiteral("transferProgress")));
    setAccessibleDescription(text);
    const bool cancellable = m_transfers.canCancelTransfer();
    m_cancel->setEnabled(cancellable);
    m_escape->setEnabled(cancellable);
    setVisible(step.has_value());
}

void TransferStrip::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        refresh();
    QFrame::changeEvent(event);
}

} // namespace velto::ui
