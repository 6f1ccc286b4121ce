#pragma once

#include <QObject>

#include <functional>

namespace velto::ui {

// Watches every widget of the application: a pointer press or a wheel turn anywhere counts
// as user activity (it wakes a paused USB watcher). Events pass on unchanged.
class UserActivityFilter : public QObject {
public:
    UserActivityFilter(std::function<void()> onActivity, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_onActivity;
};

} // namespace velto::ui
