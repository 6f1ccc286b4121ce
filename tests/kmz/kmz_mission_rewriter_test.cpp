/*
 * Builds small zip archives as byte arrays, runs the author functions of KmzMissionRewriter on
 * them and compares what comes back. Reading is covered by a table of templates with their
 * expected authors. Rewriting is checked by unpacking the result with entriesOf, which gives
 * names, contents, compression methods and attributes to hold against the source. Later tests
 * alter the headers of a finished archive by hand to pin down what is copied, what is added again
 * and what raises StateError.
 */
#include "core/errors.h"
#include "core/kmz/kmz_archive.h"
#include "core/kmz/kmz_mission_rewriter.h"
#include "kmz_fixtures.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <zip.h>

using namespace velto;
using namespace velto::test;

namespace {

QByteArray withTemplate(const QByteArray &templateKml, const QString &name = "wpmz/template.kml")
{
    return makeZip({{name, templateKml}});
}

struct AuthorCase {
    const char *name;
    QByteArray kmz;
    // Three outcomes are told apart: nullopt when no author could be read, an empty string for an
    // author element without text, and otherwise the trimmed text.
    std::optional<QString> author;
};
// GoogleTest calls this to show a case in its messages; printing the name keeps raw archive bytes
// out of the output.
void PrintTo(const AuthorCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReadAuthorTest : public ::testing::TestWithParam<AuthorCase> {};

TEST_P(ReadAuthorTest, ReadsTrimmedAuthor)
{
    EXPECT_EQ(KmzMissionRewriter::readTemplateAuthor(GetParam().kmz), GetParam().author);
}

// The first author element in document order wins, even when nested and without the prefix, so the
// nested case gives x and not late. Element names are case-sensitive, entry names are not. Text
// that is not valid UTF-8, such as the lone byte FC or the overlong pair C0 AF, makes the author
// unreadable instead of being patched with substitute characters. A directory named like a
// template is passed over and the real one behind it is read.
INSTANTIATE_TEST_SUITE_P(
    Templates, ReadAuthorTest,
    ::testing::Values(
        AuthorCase{"trimmed",
                   withTemplate(templateDocument("<wpml:author>  DJI Pilot 2  </wpml:author>")),
                   QStringLiteral("DJI Pilot 2")},
        AuthorCase{"empty", withTemplate(templateDocument("<wpml:author/>")), QString()},
        AuthorCase{"missing",
                   withTemplate(templateDocument("<wpml:createTime>1</wpml:createTime>")),
                   std::nullopt},
        AuthorCase{"nested",
                   withTemplate(templateDocument("<Folder><author>x</author></Folder>"
                                                 "<wpml:author>late</wpml:author>")),
                   QStringLiteral("x")},
        AuthorCase{"caseSensitiveName",
                   withTemplate(templateDocument("<wpml:Author>x</wpml:Author>")), std::nullopt},
        AuthorCase{"upperCaseEntry",
                   withTemplate(templateDocument("<wpml:author>a</wpml:author>"),
                                QStringLiteral("WPMZ/TEMPLATE.KML")),
                   QStringLiteral("a")},
        AuthorCase{"utf8Author",
                   withTemplate(templateDocument("<wpml:author>Zürich Ålesund</wpml:author>")),
                   QStringLiteral("Zürich Ålesund")},
        AuthorCase{"byteOrderMark",
                   withTemplate("\xEF\xBB\xBF" + templateDocument("<wpml:author>a</wpml:author>")),
                   QStringLiteral("a")},
        AuthorCase{"latin1IsNotUtf8",
                   withTemplate(templateDocument("<wpml:author>Z\xFCrich</wpml:author>")),
                   std::nullopt},
        AuthorCase{"overlongUtf8",
                   withTemplate(templateDocument("<wpml:author>\xC0\xAF</wpml:author>")),
                   std::nullopt},
        AuthorCase{"malformedXml", withTemplate("<kml><wpml:author>a</kml>"), std::nullopt},
        AuthorCase{"onlyWaylines", makeKmz(wpmlDocument("")), std::nullopt},
        AuthorCase{"directoryNamedLikeTemplate",
                   makeZip({{QStringLiteral("x/template.kml/"), {}},
                            {QStringLiteral("wpmz/template.kml"),
                             templateDocument("<wpml:author>b</wpml:author>")}}),
                   QStringLiteral("b")},
        AuthorCase{"notZip", QByteArray("plain text"), std::nullopt},
        AuthorCase{"emptyBytes", QByteArray(), std::nullopt}),
    CaseName());

TEST(AuthorContainsVeltoTest, MatchesBrandWordAnywhere)
{
    // Case and position do not matter: the word may stand alone, begin a longer text or sit inside
    // another word.
    for (const char *yes : {"velto", "Velto Route", "myVELTOtool"})
        EXPECT_TRUE(KmzMissionRewriter::authorContainsVelto(QString::fromUtf8(yes))) << yes;
    for (const char *no : {"DJI Pilot 2", "", "   ", "vel to"})
        EXPECT_FALSE(KmzMissionRewriter::authorContainsVelto(QString::fromUtf8(no))) << no;
    // An unreadable author counts as not containing the word, so the result of readTemplateAuthor
    // can be passed straight in.
    EXPECT_FALSE(KmzMissionRewriter::authorContainsVelto(std::nullopt));
}

struct Entry {
    std::string name;
    std::optional<QByteArray> content;
    zip_uint16_t method;
    zip_uint32_t attributes;
};

// A failed open is recorded with EXPECT, since ASSERT cannot be used in a function that returns a
// value. The list is then empty, so callers check its size before they index it.
std::vector<Entry> entriesOf(const QByteArray &zipBytes)
{
    const auto archive = detail::KmzArchive::open(zipBytes);
    EXPECT_TRUE(archive);
    std::vector<Entry> entries;
    if (!archive)
        return entries;
    for (std::uint64_t i = 0; i < archive->entryCount(); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive->handle(), i, 0, &stat);
        zip_uint8_t opsys;
        zip_uint32_t attributes;
        zip_file_get_external_attributes(archive->handle(), i, 0, &opsys, &attributes);
        entries.push_back(
            {archive->entryName(i), archive->readEntry(i), stat.comp_method, attributes});
    }
    return entries;
}

TEST(RewriteAuthorTest, KeepsEveryEntryAndChangesOnlyTheTemplate)
{
    const QByteArray waylines = wpmlDocument(placemark("8.5,47.3"));
    const QByteArray source = makeZip({
        {QStringLiteral("wpmz/"), {}},
        {QStringLiteral("wpmz/template.kml"),
         templateDocument("<wpml:author>DJI Pilot 2</wpml:author><Folder><a>1</a></Folder>"), true},
        {QStringLiteral("wpmz/waylines.wpml"), waylines, true},
    });
    const QByteArray rewritten = KmzMissionRewriter::rewriteTemplateAuthor(source);
    const std::vector<Entry> before = entriesOf(source);
    const std::vector<Entry> after = entriesOf(rewritten);
    ASSERT_EQ(after.size(), 3u);
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].name, before[i].name);
        EXPECT_EQ(after[i].attributes, before[i].attributes) << after[i].name;
    }
    EXPECT_EQ(after[2].content, waylines);
    // Both files went in stored and come out deflated: a readable stored entry does not keep its
    // method, even if its content is unchanged.
    EXPECT_EQ(after[1].method, ZIP_CM_DEFLATE);
    EXPECT_EQ(after[2].method, ZIP_CM_DEFLATE);
    // The template is written out anew, not patched in place: two spaces of indentation per level
    // and text on the same line as its tags. Comparing the whole output makes a change of layout
    // show here.
    EXPECT_EQ(*after[1].content, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                            "<kml xmlns=\"http://www.opengis.net/kml/2.2\" "
                                            "xmlns:wpml=\"http://www.dji.com/wpmz/1.0.2\">\n"
                                            "  <Document>\n"
                                            "    <wpml:author>veltoLink</wpml:author>\n"
                                            "    <Folder>\n"
                                            "      <a>1</a>\n"
                                            "    </Folder>\n"
                                            "  </Document>\n"
                                            "</kml>\n"));
    EXPECT_EQ(KmzMissionRewriter::readTemplateAuthor(rewritten), QStringLiteral("veltoLink"));
}

struct RewriteCase {
    const char *name;
    QByteArray templateKml;
    // The template after rewriting, or null for "unchanged".
    QByteArray expected;
};
void PrintTo(const RewriteCase &c, std::ostream *os)
{
    *os << c.name;
}

class RewriteTemplateTest : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(RewriteTemplateTest, RewritesOrKeepsTemplate)
{
    const RewriteCase &c = GetParam();
    const QByteArray rewritten =
        KmzMissionRewriter::rewriteTemplateAuthor(withTemplate(c.templateKml));
    const std::vector<Entry> entries = entriesOf(rewritten);
    ASSERT_EQ(entries.size(), 1u);
    // A null expected value selects the original bytes, so the unchanged cases demand byte
    // equality and not merely equivalent XML.
    EXPECT_EQ(*entries[0].content, c.expected.isNull() ? c.templateKml : c.expected);
}

// An existing author loses its child elements along with its text. Without an author, a new one
// becomes the first child of Document; if there is no Document either, the template stays as it
// is. Invalid UTF-8 and malformed XML also leave the bytes alone. On output, special characters
// are escaped again in text and attributes but not in comments, where a bare ampersand is legal.
INSTANTIATE_TEST_SUITE_P(
    Templates, RewriteTemplateTest,
    ::testing::Values(
        RewriteCase{"childElementsReplaced",
                    "<kml><Document><wpml:author>a<b>c</b>d</wpml:author></Document></kml>",
                    "<kml>\n  <Document>\n    <wpml:author>veltoLink</wpml:author>\n  </Document>\n"
                    "</kml>\n"},
        RewriteCase{"authorAddedToDocument", "<kml><Document><x>1</x></Document></kml>",
                    "<kml>\n  <Document>\n    <wpml:author>veltoLink</wpml:author>\n    <x>1</x>\n"
                    "  </Document>\n</kml>\n"},
        RewriteCase{"noAuthorNoDocument", "<kml><Folder/></kml>", QByteArray()},
        RewriteCase{"latin1Unchanged",
                    "<kml><Document><wpml:author>Z\xFCrich</wpml:author></Document></kml>",
                    QByteArray()},
        RewriteCase{"malformedUnchanged", "<kml><Document></kml>", QByteArray()},
        RewriteCase{"escapingAndComments",
                    "<kml><!-- made by a & b --><Document a=\"x&quot;y\"><wpml:author>x"
                    "</wpml:author><t>1 &lt; 2 &amp; 3</t></Document></kml>",
                    "<kml>\n  <!-- made by a & b -->\n  <Document a=\"x&quot;y\">\n"
                    "    <wpml:author>veltoLink</wpml:author>\n    <t>1 &lt; 2 &amp; 3</t>\n"
                    "  </Document>\n</kml>\n"},
        RewriteCase{"byteOrderMarkDropped",
                    "\xEF\xBB\xBF<kml><Document><wpml:author>x</wpml:author></Document></kml>",
                    "<kml>\n  <Document>\n    <wpml:author>veltoLink</wpml:author>\n  </Document>\n"
                    "</kml>\n"}),
    CaseName());

// Flips one bit of every recorded CRC, in the local and the central headers.
QByteArray withBrokenCrc(QByteArray zip)
{
    // In a local header the CRC starts 14 bytes after the beginning of the signature. Flipping a
    // bit gives a different value whatever the CRC was.
    for (qsizetype at = zip.indexOf("PK\x03\x04"); at >= 0; at = zip.indexOf("PK\x03\x04", at + 4))
        zip[at + 14] = static_cast<char>(zip[at + 14] ^ 1);
    // A central directory record has two more bytes in front of the CRC, hence 16. Both headers
    // get the same flip and so change in step.
    for (qsizetype at = zip.indexOf("PK\x01\x02"); at >= 0; at = zip.indexOf("PK\x01\x02", at + 4))
        zip[at + 16] = static_cast<char>(zip[at + 16] ^ 1);
    return zip;
}

// An unreadable entry must neither vanish nor stop the rewrite. Both methods are run because they
// end differently: the stored entry becomes readable again, the deflated one stays unreadable.
TEST(RewriteAuthorTest, DamagedEntriesAreCopiedAsTheyAre)
{
    const QByteArray payload = QByteArray(3000, 'q') + "payload";
    for (const bool stored : {false, true}) {
        const QByteArray source =
            withBrokenCrc(makeZip({{QStringLiteral("data.bin"), payload, stored}}));
        // Confirms that the damage took effect; with a readable source the checks below would
        // prove nothing about damaged entries.
        ASSERT_FALSE(detail::KmzArchive::open(source)->readEntry(0));
        const std::vector<Entry> after =
            entriesOf(KmzMissionRewriter::rewriteTemplateAuthor(source));
        ASSERT_EQ(after.size(), 1u);
        EXPECT_EQ(after[0].name, "data.bin");
        if (stored) {
            // The same bytes; the re-added entry carries a CRC that fits them.
            EXPECT_EQ(after[0].content, payload);
            EXPECT_EQ(after[0].method, ZIP_CM_STORE);
        } else {
            // The compressed bytes copied untouched, damage included.
            EXPECT_FALSE(after[0].content);
            EXPECT_EQ(after[0].method, ZIP_CM_DEFLATE);
        }
    }
}

TEST(RewriteAuthorTest, DamagedStoredEntryWithImpossibleSizeIsReported)
{
    // Stored, CRC broken, and the central directory claims 2 GiB of stored data.
    QByteArray source = withBrokenCrc(makeZip({{QStringLiteral("data.bin"), "payload", true}}));
    const qsizetype central = source.indexOf("PK\x01\x02");
    // Offsets 20 and 24 of the central record hold the compressed and the uncompressed size, which
    // are equal for a stored entry. The little-endian bytes F0 FF FF 7F read as 0x7FFFFFF0, or
    // 2147483632. The local header keeps the true size.
    for (const int field : {20, 24})
        source.replace(central + field, 4, QByteArray("\xF0\xFF\xFF\x7F", 4));
    // Nothing to copy it from: reported, not a crash and not a 2 GiB buffer.
    EXPECT_THROW(KmzMissionRewriter::rewriteTemplateAuthor(source), StateError);
}

TEST(RewriteAuthorTest, EveryTemplateEntryIsRewritten)
{
    const QByteArray rewritten = KmzMissionRewriter::rewriteTemplateAuthor(makeZip(
        {{QStringLiteral("a/template.kml"), templateDocument("<wpml:author>a</wpml:author>")},
         {QStringLiteral("b/Template.KML"), templateDocument("<wpml:author>b</wpml:author>")}}));
    const std::vector<Entry> entries = entriesOf(rewritten);
    ASSERT_EQ(entries.size(), 2u);
    for (const Entry &entry : entries)
        EXPECT_TRUE(entry.content->contains("<wpml:author>veltoLink</wpml:author>")) << entry.name;
}

TEST(RewriteAuthorTest, EmptyArchiveStaysAnArchive)
{
    // The end-of-central-directory record alone is a valid zip without entries: 4 signature bytes
    // and 18 zero bytes make its full 22 bytes.
    QByteArray empty("PK\x05\x06", 4);
    empty.append(18, '\0');
    const QByteArray rewritten = KmzMissionRewriter::rewriteTemplateAuthor(empty);
    const auto archive = detail::KmzArchive::open(rewritten);
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->entryCount(), 0u);
}

// Here the rewrite throws, while readTemplateAuthor answers the same kinds of input with nullopt.
TEST(RewriteAuthorTest, NonZipRaises)
{
    for (const QByteArray &bytes : {QByteArray(), QByteArray("not a zip")})
        EXPECT_THROW(KmzMissionRewriter::rewriteTemplateAuthor(bytes), StateError);
}

} // namespace
