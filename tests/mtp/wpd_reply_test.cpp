/*
 * Checks how the text printed by a WPD bridge run becomes a result map or an error, using plain
 * strings without a process or device. extractLastJsonObject picks the reply line out of the
 * noise, while interpretWpdReply also judges success, unwraps `data` and raises a StateError that
 * names the action. clipForLog bounds what is logged.
 */
#include "qt_printers.h"
#include "transports/mtp/wpd_reply.h"

#include "core/errors.h"

#include <QVariantList>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::mtp;

TEST(WpdReply, FindsTheLastJsonObjectLineAmongNoise)
{
    const struct {
        const char *name;
        const char *output;
        const char *expectedError; // the `error` of the reply found; "" for none found
    } cases[] = {
        {"warnings around the reply",
         "WARNING: The names of some imported commands include unapproved verbs.\r\n"
         "  {\"ok\":false,\"error\":\"reply\"}  \r\n"
         "WARNING: done\r\n",
         "reply"},
        {"later of two replies wins",
         "{\"ok\":false,\"error\":\"first\"}\n{\"ok\":false,\"error\":\"second\"}\n", "second"},
        {"invalid object-looking line after the reply is skipped",
         "{\"ok\":false,\"error\":\"real\"}\n{this only looks like JSON}\n", "real"},
        {"a JSON array line is not a reply", "{\"ok\":false,\"error\":\"obj\"}\n[1,2]\n", "obj"},
        {"an object spread over lines is not found", "{\n\"ok\":true\n}\n", ""},
        {"only invalid lines", "{ok: true, data: nope}\n", ""},
        {"nothing printed", "", ""},
        {"reply on standard error after the join", "noise\n\n{\"ok\":false,\"error\":\"err\"}",
         "err"},
    };
    for (const auto &c : cases) {
        // A line counts if it parses on its own as an object, and the last such line wins. Outer
        // spaces and carriage returns do not matter. The object spread over lines yields nothing
        // because "{", "\"ok\":true" and "}" each fail alone.
        const std::optional<QVariantMap> reply = extractLastJsonObject(QString::fromUtf8(c.output));
        if (*c.expectedError == 0) {
            EXPECT_FALSE(reply.has_value()) << c.name;
        } else {
            ASSERT_TRUE(reply.has_value()) << c.name;
            EXPECT_EQ(reply->value(QStringLiteral("error")).toString(),
                      QString::fromUtf8(c.expectedError))
                << c.name;
        }
    }
}

TEST(WpdReply, NonObjectDataArrivesUnderValues)
{
    const QVariantMap listDirs = interpretWpdReply(
        QStringLiteral("list-dirs"),
        QStringLiteral("{\"ok\":true,\"data\":[\"Android\",\"DCIM\"]}"), QString());
    // The result is a map, so an array needs a key to live under. An object, as in the exists
    // reply below, keeps its own keys and gets no wrapper.
    EXPECT_EQ(listDirs.keys(), QStringList{QStringLiteral("values")});
    EXPECT_EQ(listDirs.value(QStringLiteral("values")).toList(),
              (QVariantList{QStringLiteral("Android"), QStringLiteral("DCIM")}));

    const QVariantMap exists = interpretWpdReply(
        QStringLiteral("exists"), QStringLiteral("{\"ok\":true,\"data\":{\"exists\":true}}"), {});
    EXPECT_EQ(exists.value(QStringLiteral("exists")), QVariant(true));

    for (const char *data : {"null", "7", "\"text\""}) {
        const QVariantMap wrapped = interpretWpdReply(
            QStringLiteral("mtime"),
            QStringLiteral("{\"ok\":true,\"data\":%1}").arg(QString::fromUtf8(data)), {});
        // The key is present even for null, so its presence does not tell a caller that there is a
        // value.
        EXPECT_TRUE(wrapped.contains(QStringLiteral("values"))) << data;
    }
}

TEST(WpdReply, FailuresBecomeStateErrorsWithTheBridgeTexts)
{
    const struct {
        const char *stdoutText;
        const char *message;
    } cases[] = {
        {"{\"ok\":false,\"error\":\"Cannot access This PC namespace\"}",
         "Windows WPD bridge failed (push): Cannot access This PC namespace"},
        {"{\"ok\":false}", "Windows WPD bridge failed (push): Unknown WPD error"},
        // Only `ok` exactly true is success.
        {"{\"ok\":\"true\",\"data\":{}}", "Windows WPD bridge failed (push): Unknown WPD error"},
        {"{\"ok\":1,\"data\":{}}", "Windows WPD bridge failed (push): Unknown WPD error"},
        {"At line:1 char:1\n+ CategoryInfo: NotSpecified",
         "Windows WPD bridge returned no parsable JSON for push"},
    };
    for (const auto &c : cases) {
        try {
            // A failed reply without an error text falls back to "Unknown WPD error", while output
            // with no object line gets a different message. Both name the action. An exception of
            // another type would escape the catch and fail the test too.
            interpretWpdReply(QStringLiteral("push"), QString::fromUtf8(c.stdoutText), {});
            FAIL() << "no error for " << c.stdoutText;
        } catch (const StateError &error) {
            EXPECT_EQ(error.text(), QString::fromUtf8(c.message));
        }
    }
}

TEST(WpdReply, LoggedOutputIsClippedTo700Characters)
{
    const QString longText(701, QLatin1Char('x'));
    // The limit counts the kept text and not the marker: 701 characters become 700 plus three
    // dots, 703 in all, while exactly 700 stay unchanged.
    EXPECT_EQ(clipForLog(longText), QString(700, QLatin1Char('x')) + QStringLiteral("..."));
    EXPECT_EQ(clipForLog(longText.left(700)), longText.left(700));
}
