#include "l10n/language_codes.h"

#include <QHash>

namespace velto::l10n {

QString replaceDeprecatedLanguageCode(const QString &code)
{
    // Deprecated two-letter language subtags of the IANA registry and their
    // Preferred-Value.
    static const QHash<QString, QString> kPreferred = {
        {QStringLiteral("iw"), QStringLiteral("he")},
        {QStringLiteral("in"), QStringLiteral("id")},
        {QStringLiteral("ji"), QStringLiteral("yi")},
        {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")}};
    return kPreferred.value(code, code);
}

} // namespace velto::l10n
