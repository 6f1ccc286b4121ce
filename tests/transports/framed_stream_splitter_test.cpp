// The line-and-run mechanics the framed mission stream readers share, on a toy format:
// "RUN <n>" announces n bytes, "END" ends.

#include "transports/framed_stream_splitter.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace velto;

namespace {

class ToyReader final : private FramedStreamSplitter::Pieces {
public:
    explicit ToyReader(FramedStreamSplitter::AfterEnd afterEnd, qsizetype maxLine = 16)
        : split(maxLine, afterEnd)
    {
    }

    bool feed(const QByteArray &chunk) { return split.feed(chunk, *this); }

    FramedStreamSplitter split;
    QStringList pieces;

private:
    bool takeLine(const QByteArray &line) override
    {
        pieces << "line " + QString::fromLatin1(line);
        if (line == "END")
            split.end();
        else if (line.startsWith("RUN "))
            split.expectRun(line.mid(4).toLongLong());
        else if (line == "BAD")
            return split.fail(QStringLiteral("bad"));
        return true;
    }
    bool takeRun(QByteArray bytes) override
    {
        pieces << "run " + QString::fromLatin1(bytes);
        return true;
    }
};

} // namespace

TEST(FramedStreamSplitter, LinesAndRunsWhateverTheChunks)
{
    // A run may hold newlines and look like lines; an empty run comes before the next line.
    const QByteArray stream("RUN 9\nab\nRUN 1\nRUN 0\nEND\n");
    const QStringList expected{"line RUN 9", "run ab\nRUN 1\n", "line RUN 0", "run ", "line END"};
    for (const qsizetype step : {qsizetype{0}, qsizetype{1}, qsizetype{4}}) {
        SCOPED_TRACE(step);
        ToyReader reader(FramedStreamSplitter::AfterEnd::nothing);
        const qsizetype piece = step > 0 ? step : stream.size();
        for (qsizetype at = 0; at < stream.size(); at += piece)
            ASSERT_TRUE(reader.feed(stream.mid(at, piece)));
        EXPECT_EQ(reader.pieces, expected);
        EXPECT_TRUE(reader.split.ended());
    }
    // An empty run closing a chunk is handed on without waiting for more bytes.
    ToyReader reader(FramedStreamSplitter::AfterEnd::nothing);
    EXPECT_TRUE(reader.feed("RUN 0\n"));
    EXPECT_EQ(reader.pieces, (QStringList{"line RUN 0", "run "}));
}

TEST(FramedStreamSplitter, WhatMayNotComeIsRefusedForGood)
{
    struct Case {
        const char *label;
        FramedStreamSplitter::AfterEnd afterEnd;
        QByteArray stream;
        bool accepted;
    };
    using AfterEnd = FramedStreamSplitter::AfterEnd;
    const Case cases[] = {
        {"blank space after the end", AfterEnd::blankSpace, "END\n \r\n", true},
        {"a word after the end", AfterEnd::blankSpace, "END\n x", false},
        {"anything after the end", AfterEnd::nothing, "END\n\n", false},
        // Refused before its newline: a stream of no newlines must not grow without end.
        {"a line past the cap", AfterEnd::nothing, QByteArray(17, 'L'), false},
        {"a line at the cap", AfterEnd::nothing, QByteArray(16, 'L') + '\n', true},
        {"a reader's refusal", AfterEnd::nothing, "BAD\nEND\n", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        ToyReader reader(c.afterEnd);
        EXPECT_EQ(reader.feed(c.stream), c.accepted);
        EXPECT_EQ(reader.split.failed(), !c.accepted);
        EXPECT_EQ(reader.split.failure().isEmpty(), c.accepted);
        if (!c.accepted) {
            const qsizetype seen = reader.pieces.size();
            EXPECT_FALSE(reader.feed("END\n"));
            EXPECT_EQ(reader.pieces.size(), seen);
        }
    }
    // The cap can change between lines.
    ToyReader reader(AfterEnd::nothing, 4);
    reader.split.setMaxLineBytes(32);
    EXPECT_TRUE(reader.feed(QByteArray(20, 'L') + '\n'));
}
