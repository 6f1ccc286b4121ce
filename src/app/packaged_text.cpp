#include "app/packaged_text.h"

#include <QFile>

namespace velto::app {

QString readPackagedText(const QString &resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace velto::app
