#include "ui/home/user_activity_filter.h"

#include <QEvent>

namespace velto::ui {

UserActivityFilter::UserActivityFilter(std::function<void()> onActivity, QObject *parent)
    : QObject(parent)
    , m_onActivity(std::move(onActivity))
{
}

bool UserActivityFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::Wheel:
        // One press may be seen several times on its way to a widget; marking activity
        // again is harmless.
        Q_UNUSED(watched);
        m_onActivity();
        break;
    default:
        break;
    }
    return false;
}

} // namespace velto::ui
