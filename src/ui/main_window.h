#pragma once

#include <QMainWindow>

namespace velto {

class TransportRegistry;

// The home screen's frame. Its panels arrive with the device and mission controllers.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(TransportRegistry &registry, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    TransportRegistry &m_registry;
    bool m_shownOnce = false;
};

} // namespace velto
