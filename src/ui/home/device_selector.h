#pragma once

#include "core/device.h"

#include <QList>
#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QStackedLayout;

namespace velto::ui {

// The toolbar's device selector, 300 pixels wide: a framed read-only box when the list
// has exactly one entry, otherwise a drop-down with the "Select device" hint.
class DeviceSelector : public QWidget {
    Q_OBJECT
public:
    explicit DeviceSelector(QWidget *parent = nullptr);

    static constexpr int kWidth = 300;
    static constexpr int kHeight = 36;
    static constexpr int kBoxPadding = 10;

    // The entries with their labels, and the one standing for the selection (nothing:
    // the hint shows). `enabled` applies to the drop-down only.
    void setEntries(const QList<Device> &devices, const QStringList &labels,
                    std::optional<Device> current, bool enabled);

    bool isReadOnlyBox() const;
    QLabel *readOnlyBox() const { return m_box; }
    QComboBox *dropDown() const { return m_dropDown; }

signals:
    void deviceChosen(const velto::Device &device);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QStackedLayout *m_stack;
    QLabel *m_box;
    QComboBox *m_dropDown;
    QList<Device> m_devices;
};

} // namespace velto::ui
