#pragma once

#include "app/user_prompts.h"

#include <QList>
#include <QQueue>
#include <QSet>
#include <QString>

#include <qcoro/qcorosignal.h>

#include <functional>
#include <memory>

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

    // A button that keeps the question open is pressed like a user would: the question
    // then answers when its flow finishes it.
    // While it stays open its guard refuses another question of its kind, as the window's
    // dialogs do; refused guards are recorded in `refused`.
    QStringList refused;
    // Called as each question is asked (to see what it showed at that moment).
    std::function<void(const app::Prompt &)> onAsk;
    QCoro::Task<int> ask(app::Prompt prompt) override
    {
        if (!prompt.guardKey.isEmpty() && m_open.contains(prompt.guardKey)) {
            refused.append(prompt.guardKey);
            co_return -1;
        }
        if (onAsk)
            onAsk(prompt);
        asked.append(prompt);
        int answer = answers.isEmpty() ? -1 : answers.dequeue();
        const std::shared_ptr<app::LivePrompt> live = prompt.live;
        if (live && answer >= 0 && answer < prompt.buttons.size() &&
            prompt.buttons[answer].keepsOpen) {
            const QString guard = prompt.guardKey;
            m_open.insert(guard);
            live->press(answer);
            if (!live->isFinished())
                co_await qCoro(live.get(), &app::LivePrompt::finished);
            m_open.remove(guard);
            answer = live->result();
        }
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

private:
    QSet<QString> m_open;
};

} // namespace velto::test
