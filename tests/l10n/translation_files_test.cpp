// The .ts files are the source of every text: these checks make a broken entry fail here
// instead of showing a key, an empty text or a raw placeholder to a user.
#include "l10n/app_localizations.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include "qstring_printer.h"

#include <gtest/gtest.h>

using velto::l10n::AppLocalizations;
using velto::l10n::supportedLanguageCodes;

namespace {

struct Entry {
    QString key;
    QString source;
    QString translation;
    QString translationType; // "unfinished", "vanished", "obsolete" or empty
};

// An empty error means the file was read to its end. After an error, entries may still hold the
// part read before it.
struct TsFile {
    QList<Entry> entries;
    QString error;
};

// Walks through the XML and collects the message elements in file order. The order is part of the
// result, because the tests compare files by position.
TsFile parseTs(const QString &path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != u"message")
            continue;
        Entry entry;
        entry.key = xml.attributes().value(QStringLiteral("id")).toString();
        // Visits the direct children of the message and ends at its closing tag. Each branch must
        // consume its child completely, or the next call would start inside that child and the
        // loop would end too early.
        while (xml.readNextStartElement()) {
            if (xml.name() == u"source") {
                // Accepts plain text only: an element nested inside makes the reader report an
                // error, which ends up in the result.
                entry.source = xml.readElementText();
            } else if (xml.name() == u"translation") {
                // The attribute is read before the text, since reading the text moves the reader
                // on to the closing tag, where the attributes are gone.
                entry.translationType = xml.attributes().value(QStringLiteral("type")).toString();
                entry.translation = xml.readElementText();
            } else {
                xml.skipCurrentElement();
            }
        }
        ts.entries << entry;
    }
    if (xml.hasError())
        ts.error = QStringLiteral("%1 at line %2").arg(xml.errorString()).arg(xml.lineNumber());
    return ts;
}

QString tsPath(const QString &code)
{
    // The folder is a string literal defined by the build and joined to the file name at compile
    // time.
    return QStringLiteral(VELTO_TRANSLATIONS_DIR "/veltolink_%1.ts").arg(code);
}

QStringList placeholders(const QString &text)
{
    // Only letters between the braces count, so "{count}" is found and "{count1}" is not.
    static const QRegularExpression pattern(QStringLiteral(R"(\{[A-Za-z]+\})"));
    QStringList found;
    for (const auto &match : pattern.globalMatch(text))
        found << match.captured();
    // Sorted because a translation may change the order: "{version} ({currentVersion})" and
    // "{currentVersion} ({version})" give equal lists. Repeats are kept, so a placeholder used
    // twice must appear twice in the translation.
    found.sort();
    return found;
}

// The texts whose wording the maker chooses: only required to be present.
const QSet<QString> kImplementerTexts = {QStringLiteral("copyright"),
                                         QStringLiteral("plannerUrlLabel"),
                                         QStringLiteral("helpIosBullet2")};

// key -> English, in table order; "\n" in the file stands for a line break.
QList<std::pair<QString, QString>> goldenEnglish()
{
    QList<std::pair<QString, QString>> rows;
    QFile file(QStringLiteral(VELTO_ENGLISH_TEXTS_TSV));
    // An unreadable file gives an empty list, which the row count in the test then reports.
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // A line break at the end of the file leaves an empty last piece after the split.
        if (line.isEmpty())
            continue;
        // Only the first tab separates key and text, so later tabs belong to the text.
        const qsizetype tab = line.indexOf('\t');
        QString text = QString::fromUtf8(line.mid(tab + 1));
        // Done after the split into rows, so that a line break inside a text cannot cut its row in
        // two.
        text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        rows.append({QString::fromUtf8(line.left(tab)), text});
    }
    return rows;
}

class TranslationFiles : public testing::Test {
protected:
    // The English file is parsed once for a whole suite and shared by its tests as the reference.
    // EveryLanguage inherits this and gets its own parse, so tests should only read it.
    static void SetUpTestSuite() { english = new TsFile(parseTs(tsPath(QStringLiteral("en")))); }
    static void TearDownTestSuite() { delete english; }
    static inline TsFile *english = nullptr;
};

TEST_F(TranslationFiles, ThereIsOneFilePerLanguageAndNoOther)
{
    QStringList expected;
    for (const QString &code : supportedLanguageCodes())
        expected << QStringLiteral("veltolink_%1.ts").arg(code);
    QStringList found = QDir(QStringLiteral(VELTO_TRANSLATIONS_DIR))
                            .entryList({QStringLiteral("*.ts")}, QDir::Files);
    // Both lists are sorted, so only the names matter. A missing file and a surplus one both break
    // the equality.
    expected.sort();
    found.sort();
    EXPECT_EQ(found, expected);
}

TEST_F(TranslationFiles, EnglishIsTheReferenceWording)
{
    ASSERT_TRUE(english->error.isEmpty()) << english->error.toStdString();
    const auto golden = goldenEnglish();
    // The exact number catches an unreadable or shortened list. It has to change whenever rows are
    // added or removed.
    ASSERT_EQ(golden.size(), 189);
    // The file may hold further texts after the reference ones. This also keeps the index below
    // within range.
    ASSERT_GE(english->entries.size(), golden.size());
    for (qsizetype i = 0; i < golden.size(); ++i) {
        const auto &[key, text] = golden[i];
        const Entry &entry = english->entries[i];
        // Stops at the first wrong key, because one inserted or missing entry would shift all that
        // follow and flood the output.
        ASSERT_EQ(entry.key, key) << "position " << i;
        if (kImplementerTexts.contains(key)) {
            EXPECT_FALSE(entry.source.trimmed().isEmpty()) << key.toStdString();
        } else {
            EXPECT_EQ(entry.source, text) << key.toStdString();
        }
        EXPECT_EQ(entry.translation, entry.source) << key.toStdString();
    }
}

class EveryLanguage : public TranslationFiles, public testing::WithParamInterface<QString> {};

TEST_P(EveryLanguage, HasEveryKeyInOrderWithAFinishedTextAndTheSamePlaceholders)
{
    const QString code = GetParam();
    const TsFile ts = parseTs(tsPath(code));
    ASSERT_TRUE(ts.error.isEmpty()) << ts.error.toStdString();
    // Equal sizes make it valid to index both lists with the same position.
    ASSERT_EQ(ts.entries.size(), english->entries.size());
    QSet<QString> seen;
    for (qsizetype i = 0; i < ts.entries.size(); ++i) {
        const Entry &entry = ts.entries[i];
        const Entry &reference = english->entries[i];
        const std::string where = code.toStdString() + " " + reference.key.toStdString();
        ASSERT_EQ(entry.key, reference.key) << code.toStdString() << " position " << i;
        // The keys already match the English ones by position, so a repeated key here is repeated
        // in the English file as well.
        EXPECT_FALSE(seen.contains(entry.key)) << where;
        seen.insert(entry.key);
        // Each file carries its own copy of the English text. A change made only in the English
        // file fails here until the other files are updated.
        EXPECT_EQ(entry.source, reference.source) << where;
        EXPECT_FALSE(entry.translation.trimmed().isEmpty()) << where;
        EXPECT_TRUE(entry.translationType.isEmpty()) << where;
        EXPECT_EQ(placeholders(entry.translation), placeholders(reference.source)) << where;
        // Dialog bodies are laid out by their line breaks and bullets.
        EXPECT_EQ(entry.translation.count(QLatin1Char('\n')), reference.source.count('\n'))
            << where;
        EXPECT_EQ(entry.translation.count(QChar(0x2022)), reference.source.count(QChar(0x2022)))
            << where;
    }
}

TEST_P(EveryLanguage, KeepsTheBrandAndProductNames)
{
    static const QStringList names = {"VeltoLink",
                                      "Velto",
                                      "Plotwick",
                                      "DJI Fly",
                                      "DJI RC",
                                      "ADB",
                                      "MTP",
                                      "iOS",
                                      "AFC",
                                      "iTunes",
                                      "Google Drive",
                                      "Dropbox",
                                      "OneDrive",
                                      "Apple Preview",
                                      "Android File Transfer",
                                      "OpenMTP",
                                      "Litchi Hub Bridge"};
    const TsFile ts = parseTs(tsPath(GetParam()));
    for (const Entry &entry : ts.entries) {
        for (const QString &name : names) {
            // Word boundaries keep a short name from matching inside a longer word of the English
            // text, and escaping makes the name literal. The translation is searched without
            // boundaries, since some languages attach endings to a name or write no spaces around
            // it.
            const QRegularExpression word(
                QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(name)));
            if (entry.source.contains(word)) {
                EXPECT_TRUE(entry.translation.contains(name))
                    << GetParam().toStdString() << " " << entry.key.toStdString() << " lacks "
                    << name.toStdString();
            }
        }
    }
}

// The compiled tables the program reads agree with the files.
TEST_P(EveryLanguage, CompiledTableServesEveryText)
{
    const QString code = GetParam();
    const TsFile ts = parseTs(tsPath(code));
    const AppLocalizations texts(code);
    // No arguments are passed, so placeholders stay as written and the result can be compared
    // directly with the file's translation. A table built from different texts fails here.
    for (const Entry &entry : ts.entries)
        EXPECT_EQ(texts.tr(entry.key), entry.translation)
            << code.toStdString() << " " << entry.key.toStdString();
}

// The language code becomes part of the test name, so it may hold only characters that GoogleTest
// accepts there: letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguage, testing::ValuesIn(supportedLanguageCodes()),
                         [](const auto &info) { return info.param.toStdString(); });

} // namespace
