#pragma once

#include <QWidget>

namespace velto::ui {

// The fixed header row over a mission list: "Preview", the name column's title, "Modified"
// and "WP", bold, on the theme's highest surface colour, in the rows' columns.
class MissionListHeader : public QWidget {
    Q_OBJECT
public:
    // `nameKey`: "mission" for the device list, "file" for the local one.
    explicit MissionListHeader(QString nameKey, QWidget *parent = nullptr);

    // The radius of the card the list sits in; the header rounds its top corners to match.
    static constexpr int kCardRadius = 12;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // The translated titles, in column order.
    QStringList titles() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QFont titleFont() const;

    QString m_nameKey;
};

} // namespace velto::ui
