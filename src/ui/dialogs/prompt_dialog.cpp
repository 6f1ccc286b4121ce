#include "ui/dialogs/prompt_dialog.h"

#include "ui/icons.h"
#include "ui/missions/progress_ring.h"
#include "ui/theme.h"
#include "ui/widgets/fitted_scroll_area.h"
#include "ui/widgets/large_preview_card.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace velto::ui {

namespace {

constexpr int kBusyRingPx = 16;
constexpr int kIconPx = 32;

QIcon iconFor(app::PromptIcon icon)
{
    const ThemeColors &t = themeColors();
    switch (icon) {
    case app::PromptIcon::info:
        return materialIcon(QStringLiteral("info"), t.primary);
    case app::PromptIcon::warning:
        return materialIcon(QStringLiteral("error"), t.warning);
    case app::PromptIcon::error:
        return materialIcon(QStringLiteral("error"), t.error);
    case app::PromptIcon::success:
        return materialIcon(QStringLiteral("check_circle"), t.success);
    case app::PromptIcon::none:
        break;
    }
    return {};
}

// A destructive answer in the error colour: as its text on a plain button, as its
// background on the filled one (error-coloured text on the filled primary is unreadable).
QString destructiveStyle(bool filled)
{
    const ThemeColors &t = themeColors();
    if (!filled)
        return QStringLiteral("QPushButton { color: %1; }").arg(t.error.name());
    return QStringLiteral("QPushButton { color: %1; background: %2; border-color: %2; }"
                          "QPushButton:hover { background: %3; }"
                          "QPushButton:focus { border-color: %4; }"
                          "QPushButton:disabled { color: %5; background: %6; border-color: %6; }")
        .arg(t.onError.name(), t.error.name(), t.error.lighter(110).name(), t.onSurface.name(),
             t.onSurfaceVariant.darker(160).name(), t.surfaceContainer.name());
}

} // namespace

PromptDialog::PromptDialog(app::Prompt prompt, QWidget *parent, QList<app::PromptChoice> choices,
                           int confirmButton)
    : VeltoDialog(prompt.widthPx > 0 ? prompt.widthPx : 460, parent)
    , m_prompt(std::move(prompt))
    , m_timer(new QTimer(this))
    , m_confirmButton(choices.isEmpty() ? -1 : confirmButton)
{
    setObjectName(QStringLiteral("promptDialog"));
    setTitleText(m_prompt.title);
    // A scrollable question keeps its pictures and text on a page of their own, 12 pixels
    // apart, that scrolls when the screen is too short for it.
    QVBoxLayout *column = content();
    if (m_prompt.scrollable) {
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("promptPage"));
        column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        content()->addWidget(new FittedScrollArea(page, this));
    }
    addPictures(column);

    auto *bodyRow = new QHBoxLayout;
    if (const QIcon icon = iconFor(m_prompt.icon); !icon.isNull()) {
        auto *iconLabel = new QLabel(this);
        iconLabel->setPixmap(icon.pixmap(kIconPx, kIconPx));
        bodyRow->addWidget(iconLabel, 0, Qt::AlignTop);
    }
    m_body = new QLabel(m_prompt.body, this);
    m_body->setObjectName(QStringLiteral("promptBody"));
    m_body->setTextFormat(Qt::PlainText);
    m_body->setWordWrap(true);
    m_body->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bodyRow->addWidget(m_body, 1);
    // A question that is all pictures has no text line under them.
    m_body->setVisible(!m_prompt.body.trimmed().isEmpty() || m_prompt.live);
    column->addLayout(bodyRow);
    if (m_prompt.live) {
        // The spinner and its text stand under the body's text, not under its icon.
        addBusyRow(bodyRow->count() > 1 ? kIconPx + qMax(0, bodyRow->spacing()) : 0);
    }

    if (!m_prompt.linkText.isEmpty()) {
        m_link = new QPushButton(m_prompt.linkText, this);
        m_link->setObjectName(QStringLiteral("promptLink"));
        m_link->setFlat(true);
        // Enter answers the question; only a deliberate press opens the page.
        m_link->setAutoDefault(false);
        m_link->setCursor(Qt::PointingHandCursor);
        m_link->setStyleSheet(QStringLiteral("QPushButton { color: %1; text-decoration: underline; "
                                             "text-align: left; border: none; }")
                                  .arg(themeColors().primary.name()));
        connect(m_link, &QPushButton::clicked, this, [this] {
            if (m_prompt.onLink)
                m_prompt.onLink();
        });
        content()->addWidget(m_link, 0, Qt::AlignLeft);
    }
    if (!choices.isEmpty())
        addChoices(choices);

    for (int i = 0; i < m_prompt.buttons.size(); ++i) {
        const app::PromptButton &spec = m_prompt.buttons[i];
        QPushButton *button = addButton(spec.isDefault);
        if (spec.isDestructive)
            button->setStyleSheet(destructiveStyle(spec.isDefault));
        connect(button, &QPushButton::clicked, this, [this, i] {
            if (m_remaining.value(i) > 0 || !m_prompt.buttons[i].enabled || !liveButtonsEnabled())
                return;
            if (m_prompt.buttons[i].keepsOpen && m_prompt.live)
                m_prompt.live->press(i);
            else
                finishWith(i);
        });
        m_buttons.append(button);
        m_remaining.append(qMax(0, spec.countdownSeconds));
        updateButton(i);
    }
    // Keyboard focus starts on the list of choices (its first item chosen: arrows change
    // it, Enter confirms), else on the answer the dialog suggests, else on the first button
    // that can be pressed.
    QWidget *start = m_choices;
    for (int i = 0; i < m_prompt.buttons.size() && !start; ++i) {
        if (m_prompt.buttons[i].isDefault && m_buttons[i]->isEnabled())
            start = m_buttons[i];
    }
    for (int i = 0; i < m_buttons.size() && !start; ++i) {
        if (m_buttons[i]->isEnabled())
            start = m_buttons[i];
    }
    if (start)
        start->setFocus(Qt::OtherFocusReason);

    if (!m_prompt.dismissable)
        setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                       ~Qt::WindowCloseButtonHint);

    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &PromptDialog::tick);
    setCountdownTimerEnabled(true);

    if (const std::shared_ptr<app::LivePrompt> &live = m_prompt.live) {
        connect(live.get(), &app::LivePrompt::changed, this, &PromptDialog::applyLiveState);
        connect(live.get(), &app::LivePrompt::finished, this, [this](int result) { done(result); });
        applyLiveState();
    }
}

bool PromptDialog::liveButtonsEnabled() const
{
    return !m_prompt.live || m_prompt.live->buttonsEnabled();
}

void PromptDialog::addBusyRow(int indentPx)
{
    m_busyRow = new QWidget(this);
    auto *row = new QHBoxLayout(m_busyRow);
    row->setContentsMargins(indentPx, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(new ProgressRing(kBusyRingPx, m_busyRow), 0, Qt::AlignVCenter);
    m_busyText = new QLabel(m_busyRow);
    m_busyText->setObjectName(QStringLiteral("promptBusyText"));
    m_busyText->setTextFormat(Qt::PlainText);
    row->addWidget(m_busyText, 1);
    m_busyRow->hide();
    content()->addWidget(m_busyRow);
}

void PromptDialog::applyLiveState()
{
    const app::LivePrompt &live = *m_prompt.live;
    m_body->setText(live.body().isEmpty() ? m_prompt.body : live.body());
    m_busyText->setText(live.busyText());
    m_busyRow->setVisible(!live.busyText().isEmpty());
    for (int i = 0; i < m_buttons.size(); ++i)
        updateButton(i);
    if (!live.buttonsEnabled())
        setFocus(Qt::OtherFocusReason);
    if (live.isFinished())
        done(live.result());
}

void PromptDialog::addPictures(QVBoxLayout *column)
{
    if (m_prompt.previews.isEmpty())
        return;
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    for (int i = 0; i < m_prompt.previews.size(); ++i) {
        if (i > 0 && !m_prompt.picturesSeparator.isEmpty()) {
            auto *separator = new QLabel(m_prompt.picturesSeparator, this);
            separator->setObjectName(QStringLiteral("picturesSeparator"));
            QFont font = separator->font();
            font.setPointSize(font.pointSize() * 2);
            separator->setFont(font);
            separator->setAlignment(Qt::AlignCenter);
            row->addWidget(separator, 0);
        }
        const app::PromptPreview &preview = m_prompt.previews[i];
        LargePreviewCard *card = buildLargePreviewCard(preview.picture, preview.label, this);
        m_cards.append(card);
        // Cards one pixel apart in width differ in height: keep their tops in line.
        row->addWidget(card, 1, Qt::AlignTop);
    }
    column->addLayout(row);
}

void PromptDialog::addChoices(const QList<app::PromptChoice> &choices)
{
    m_choices = new QListWidget(this);
    m_choices->setObjectName(QStringLiteral("promptChoices"));
    m_choices->setIconSize(QSize(96, 72));
    m_choices->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const app::PromptChoice &choice : choices) {
        auto *item = new QListWidgetItem(choice.title + QLatin1Char('\n') + choice.detail);
        if (!choice.picture.isNull())
            item->setIcon(QIcon(QPixmap::fromImage(
                choice.picture.scaled(96, 72, Qt::KeepAspectRatio, Qt::SmoothTransformation))));
        item->setData(Qt::AccessibleTextRole, choice.title);
        m_choices->addItem(item);
    }
    m_choices->setCurrentRow(0);
    m_choices->setMinimumHeight(qMin(4, int(choices.size())) * 80);
    content()->addWidget(m_choices, 1);
    // The selection, not the current row: a list that takes the focus makes its first row
    // current without selecting it, and the pilot has then chosen nothing.
    connect(m_choices, &QListWidget::itemSelectionChanged, this, [this] {
        if (QPushButton *confirm = m_buttons.value(m_confirmButton))
            confirm->setEnabled(chosenRow() >= 0 && m_remaining.value(m_confirmButton) <= 0);
    });
    // Activating a row (double click, Enter) chooses that row.
    connect(m_choices, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        item->setSelected(true);
        finishWith(m_confirmButton);
    });
}

void PromptDialog::finishWith(int index)
{
    if (!m_choices) {
        done(index);
        return;
    }
    const int row = chosenRow();
    done(index == m_confirmButton && row >= 0 ? row : -1);
}

int PromptDialog::chosenRow() const
{
    const QList<QListWidgetItem *> selected = m_choices->selectedItems();
    return selected.isEmpty() ? -1 : m_choices->row(selected.front());
}

void PromptDialog::setCountdownTimerEnabled(bool enabled)
{
    const bool counting = std::any_of(m_remaining.begin(), m_remaining.end(),
                                      [](int seconds) { return seconds > 0; });
    if (enabled && counting)
        m_timer->start();
    else
        m_timer->stop();
}

void PromptDialog::tick()
{
    bool counting = false;
    for (int i = 0; i < m_remaining.size(); ++i) {
        if (m_remaining[i] <= 0)
            continue;
        --m_remaining[i];
        updateButton(i);
        counting = counting || m_remaining[i] > 0;
    }
    if (!counting)
        m_timer->stop();
}

void PromptDialog::updateButton(int index)
{
    const app::PromptButton &spec = m_prompt.buttons[index];
    QPushButton *button = m_buttons[index];
    const int seconds = m_remaining[index];
    if (seconds > 0) {
        QString text = spec.countdownText.isEmpty()
                           ? spec.text + QStringLiteral(" (%1s)").arg(seconds)
                           : spec.countdownText;
        text.replace(QStringLiteral("{seconds}"), QString::number(seconds));
        button->setText(text);
        button->setEnabled(false);
    } else {
        const QString liveText = m_prompt.live ? m_prompt.live->buttonText(index) : QString();
        button->setText(liveText.isEmpty() ? spec.text : liveText);
        button->setEnabled(spec.enabled && liveButtonsEnabled() &&
                           (!m_choices || index != m_confirmButton || chosenRow() >= 0));
    }
    button->setAccessibleName(button->text());
}

void PromptDialog::reject()
{
    // Escape and the window's close button dismiss only a dismissable question, and none
    // while the work behind it runs.
    if (m_prompt.dismissable && liveButtonsEnabled())
        done(-1);
}

void PromptDialog::closeEvent(QCloseEvent *event)
{
    if (m_prompt.dismissable && liveButtonsEnabled())
        VeltoDialog::closeEvent(event);
    else
        event->ignore();
}

} // namespace velto::ui
