#include "ui/dialogs/connection_guide_dialog.h"

#include "l10n/app_localizations.h"
#include "ui/widgets/wrapping_scroll_area.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::ui {

namespace {
const QString kBulletPrefix = QStringLiteral("• ");
}

QList<ConnectionGuideDialog::Section> ConnectionGuideDialog::sections(bool windowsHost)
{
    return {
        {QStringLiteral("helpAdbTitle"),
         QStringLiteral("helpAdbBody"),
         {QStringLiteral("helpAdbBullet1"), QStringLiteral("helpAdbBullet2"),
          QStringLiteral("helpAdbBullet3")}},
        {QStringLiteral("helpMtpTitle"),
         QStringLiteral("helpMtpBody"),
         {QStringLiteral("helpMtpBullet1"), QStringLiteral("helpMtpBullet2"),
          QStringLiteral("helpMtpBullet3")}},
        {QStringLiteral("helpIosTitle"),
         QStringLiteral("helpIosBody"),
         {QStringLiteral("helpIosBullet1"),
          windowsHost ? QStringLiteral("helpIosBullet2")
                      : QStringLiteral("helpIosBullet2NonWindows"),
          QStringLiteral("helpIosBullet3")}},
        {QStringLiteral("helpTipsTitle"),
         QString(),
         {QStringLiteral("helpTipsBullet1"), QStringLiteral("helpTipsBullet2"),
          QStringLiteral("helpTipsBullet3"), QStringLiteral("helpTipsBullet4")}},
    };
}

ConnectionGuideDialog::ConnectionGuideDialog(bool windowsHost, QWidget *parent)
    : VeltoDialog(620, parent)
{
    setObjectName(QStringLiteral("connectionGuideDialog"));
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    m_column = column;
    column->setContentsMargins(0, 0, 12, 0);
    column->setSpacing(6);
    auto addText = [&](const QString &key, bool bullet) {
        auto *label = new QLabel(page);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_texts.append({label, key});
        if (!bullet) {
            column->addWidget(label);
            return label;
        }
        // The bullet in a column of its own, so wrapped lines hang under the text.
        auto *row = new QHBoxLayout;
        row->setContentsMargins(8, 0, 0, 0);
        row->setSpacing(0);
        auto *mark = new QLabel(kBulletPrefix, page);
        row->addWidget(mark, 0, Qt::AlignTop);
        row->addWidget(label, 1);
        column->addLayout(row);
        return label;
    };
    bool first = true;
    for (const Section &section : sections(windowsHost)) {
        if (!first)
            column->addSpacing(12);
        first = false;
        makeHeading(addText(section.title, false), 15);
        if (!section.body.isEmpty())
            addText(section.body, false);
        for (const QString &bullet : section.bullets)
            addText(bullet, true);
    }
    // The machine checks go above the stretch (setMachineChecks inserts there).
    column->addStretch(1);

    auto *scroll = new WrappingScrollArea(page, this);
    scroll->setMinimumHeight(520);
    content()->addWidget(scroll);

    m_close = addButton(true);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    retranslate();
}

void ConnectionGuideDialog::setMachineChecks(const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    QWidget *page = m_column->parentWidget();
    int at = m_column->count() - 1; // before the stretch
    m_column->insertSpacing(at++, 12);
    auto *heading = new QLabel(QStringLiteral("This computer"), page);
    makeHeading(heading, 15);
    m_column->insertWidget(at++, heading);
    for (const QString &line : lines) {
        auto *label = new QLabel(line, page);
        label->setObjectName(QStringLiteral("machineCheck"));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setContentsMargins(8, 0, 0, 0);
        m_column->insertWidget(at++, label);
    }
}

void ConnectionGuideDialog::retranslate()
{
    setTitleText(l10n::tr(QStringLiteral("connectionGuideTitle")));
    for (const auto &[label, key] : m_texts)
        label->setText(l10n::tr(key));
    m_close->setText(l10n::tr(QStringLiteral("close")));
}

} // namespace velto::ui
