#pragma once

#include <QString>

namespace velto::l10n {

// The current code for a deprecated ISO 639 language code, as the IANA Language Subtag
// Registry's "Preferred-Value" fields give it; any other code is returned unchanged.
QString replaceDeprecatedLanguageCode(const QString &code);

} // namespace velto::l10n
