#include "ui/home/device_selector.h"
#include "ui/plain_tool_tip.h"

#include "l10n/app_localizations.h"
#include "ui/theme.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QStackedLayout>

namespace velto::ui {

DeviceSelector::DeviceSelector(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("deviceSelector"));
    setFixedSize(kWidth, kHeight);
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);

    m_box = new QLabel(this);
    m_box->setObjectName(QStringLiteral("deviceBox"));
    m_box->setStyleSheet(QStringLiteral("QLabel#deviceBox { border: 1px solid %1;"
                                        " border-radius: 4px; padding: 0 %2px; }")
                             .arg(themeColors().outline.name())
                             .arg(kBoxPadding));
    // Device names come from the device: never markup.
    m_box->setTextFormat(Qt::PlainText);
    m_box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_box->setFocusPolicy(Qt::TabFocus);

    m_dropDown = new QComboBox(this);
    m_dropDown->setObjectName(QStringLiteral("deviceDropDown"));
    m_dropDown->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_dropDown->setMinimumContentsLength(10);
    connect(m_dropDown, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < m_devices.size())
            emit deviceChosen(m_devices.at(index));
    });

    m_stack->addWidget(m_dropDown);
    m_stack->addWidget(m_box);
    retranslate();
}

void DeviceSelector::setEntries(const QList<Device> &devices, const QStringList &labels,
                                std::optional<Device> current, bool enabled)
{
    m_devices = devices;
    if (devices.size() == 1) {
        // A long name ends in "…"; the tooltip and the accessible name keep all of it.
        const int room = kWidth - 2 * kBoxPadding - 8;
        m_box->setText(m_box->fontMetrics().elidedText(labels.value(0), Qt::ElideRight, room));
        m_box->setToolTip(plainToolTip(labels.value(0)));
        m_box->setAccessibleName(labels.value(0));
        m_stack->setCurrentWidget(m_box);
        return;
    }
    const QSignalBlocker quiet(m_dropDown);
    m_dropDown->clear();
    for (const QString &label : labels)
        m_dropDown->addItem(label);
    int index = -1;
    if (current) {
        for (int i = 0; i < devices.size(); ++i) {
            if (devices[i].id == current->id &&
                devices[i].connectionType == current->connectionType) {
                index = i;
                break;
            }
        }
    }
    m_dropDown->setCurrentIndex(index);
    m_dropDown->setEnabled(enabled);
    m_stack->setCurrentWidget(m_dropDown);
}

bool DeviceSelector::isReadOnlyBox() const
{
    return m_stack->currentWidget() == m_box;
}

void DeviceSelector::retranslate()
{
    const QString hint = l10n::tr(QStringLiteral("selectDevice"));
    m_dropDown->setPlaceholderText(hint);
    m_dropDown->setAccessibleName(hint);
}

void DeviceSelector::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace velto::ui
