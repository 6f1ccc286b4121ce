#pragma once

#include "app/user_prompts.h"

#include <QList>
#include <QQueue>
#include <QString>

namespace velto::test {

// Answers questions from a queue (button index, -1 = dismissed) and records every prompt
// and notice. An empty queue answers -1.
class ScriptedUserPrompts : public app::UserPrompts {
public:
    QQueue<int> answers;
    QQueue<QString> folders;
    QQueue<QString> files;
    QList<app::Prompt> asked;
    struct Notice {
        QString text;
        app::NoticeKind kind;
        int durationMs;
    };
    QList<Notice> notices;

    QCoro::Task<int> ask(app::Prompt prompt) override
    {
        asked.append(prompt);
        const int answer = answers.isEmpty() ? -1 : answers.dequeue();
        co_return answer;
    }
    void notify(QString text, app::NoticeKind kind, int durationMs) override
    {
        notices.append({text, kind, durationMs});
    }
    // Choices answer from `answers` too; what was offered is kept.
    QList<QList<app::PromptChoice>> offered;
    QCoro::Task<int> choose(app::Prompt prompt, QList<app::PromptChoice> choices, int) override
    {
        asked.append(prompt);
        offered.append(choices);
        const int answer = answers.isEmpty() ? -1 : answers.dequeue();
        co_return answer;
    }
    QCoro::Task<QString> chooseFolder(QString, QString) override
    {
        const QString folder = folders.isEmpty() ? QString() : folders.dequeue();
        co_return folder;
    }
    QCoro::Task<QString> chooseFile(QString, QString, QString) override
    {
        const QString file = files.isEmpty() ? QString() : files.dequeue();
        co_return file;
    }
};

} // namespace velto::test
