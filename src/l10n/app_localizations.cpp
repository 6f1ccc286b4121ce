#include "l10n/app_localizations.h"

#include "l10n/language_codes.h"

#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QTranslator>

#include <memory>

namespace velto::l10n {

namespace {

// One loaded table per language, kept for the whole run (a few KiB each).
const QTranslator *tableFor(const QString &code)
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<QTranslator>> tables;
    QMutexLocker lock(&mutex);
    auto it = tables.find(code);
    if (it == tables.end()) {
        auto translator = std::make_shared<QTranslator>();
        if (!translator->load(QStringLiteral(":/i18n/veltolink_%1.qm").arg(code)))
            translator.reset();
        it = tables.insert(code, translator);
    }
    return it->get();
}

QString lookup(const QString &code, const QString &key)
{
    const QByteArray id = key.toUtf8();
    if (const QTranslator *table = tableFor(code)) {
        QString text = table->translate(nullptr, id.constData());
        if (!text.isEmpty())
            return text;
    }
    return {};
}

QString &currentCode()
{
    static QString code = QStringLiteral("en");
    return code;
}

} // namespace

const QStringList &supportedLanguageCodes()
{
    static const QStringList codes = {
        QStringLiteral("en"), QStringLiteral("it"), QStringLiteral("es"), QStringLiteral("fr"),
        QStringLiteral("de"), QStringLiteral("pl"), QStringLiteral("nl"), QStringLiteral("ro"),
        QStringLiteral("tr"), QStringLiteral("pt"), QStringLiteral("ru"), QStringLiteral("ja"),
        QStringLiteral("zh"), QStringLiteral("ko")};
    return codes;
}

QString canonicalLanguageCode(const QString &localeOrCode)
{
    QString code = localeOrCode.trimmed().toLower();
    const qsizetype cut = code.indexOf(QRegularExpression(QStringLiteral("[-_.@]")));
    if (cut >= 0)
        code.truncate(cut);
    return replaceDeprecatedLanguageCode(code);
}

bool isSupportedLanguage(const QString &localeOrCode)
{
    return supportedLanguageCodes().contains(canonicalLanguageCode(localeOrCode));
}

AppLocalizations::AppLocalizations(const QString &languageCode)
    : m_code(canonicalLanguageCode(languageCode))
{
}

const AppLocalizations &AppLocalizations::current()
{
    thread_local AppLocalizations texts(currentCode());
    if (texts.m_code != currentCode())
        texts = AppLocalizations(currentCode());
    return texts;
}

void AppLocalizations::setCurrentLanguage(const QString &languageCode)
{
    currentCode() = canonicalLanguageCode(languageCode);
}

QString AppLocalizations::tr(const QString &key, const TextParams &params) const
{
    const QString table = supportedLanguageCodes().contains(m_code) ? m_code : QStringLiteral("it");
    QString text = lookup(table, key);
    if (text.isEmpty() && table != QStringLiteral("it"))
        text = lookup(QStringLiteral("it"), key);
    if (text.isEmpty())
        text = key;
    for (const auto &[name, value] : params)
        text.replace(QLatin1Char('{') + name + QLatin1Char('}'), value);
    return text;
}

QString AppLocalizations::languageName(const QString &code)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("nl"), QStringLiteral("Nederlands")},
        {QStringLiteral("ro"), QStringLiteral("Română")},
        {QStringLiteral("tr"), QStringLiteral("Türkçe")},
        {QStringLiteral("pt"), QStringLiteral("Português")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("zh"), QStringLiteral("中文(简体)")},
        {QStringLiteral("ko"), QStringLiteral("한국어")}};
    return names.value(code, code);
}

QString AppLocalizations::languageFlag(const QString &code)
{
    static const QHash<QString, QString> flags = {
        {QStringLiteral("en"), QStringLiteral("🇬🇧")}, {QStringLiteral("it"), QStringLiteral("🇮🇹")},
        {QStringLiteral("es"), QStringLiteral("🇪🇸")}, {QStringLiteral("fr"), QStringLiteral("🇫🇷")},
        {QStringLiteral("de"), QStringLiteral("🇩🇪")}, {QStringLiteral("pl"), QStringLiteral("🇵🇱")},
        {QStringLiteral("nl"), QStringLiteral("🇳🇱")}, {QStringLiteral("ro"), QStringLiteral("🇷🇴")},
        {QStringLiteral("tr"), QStringLiteral("🇹🇷")}, {QStringLiteral("pt"), QStringLiteral("🇵🇹")},
        {QStringLiteral("ru"), QStringLiteral("🇷🇺")}, {QStringLiteral("ja"), QStringLiteral("🇯🇵")},
        {QStringLiteral("zh"), QStringLiteral("🇨🇳")}, {QStringLiteral("ko"), QStringLiteral("🇰🇷")}};
    return flags.value(code, QStringLiteral("🌐"));
}

QString tr(const QString &key, const TextParams &params)
{
    return AppLocalizations::current().tr(key, params);
}

} // namespace velto::l10n
