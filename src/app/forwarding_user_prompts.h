#pragma once

#include "app/user_prompts.h"

namespace velto::app {

// Stands in for the window's prompts until the window exists, so controllers can be made
// first and handed to the window. Without a target, questions are dismissed (-1), notices
// are dropped, the folder picker answers "" and choices -1.
class ForwardingUserPrompts : public UserPrompts {
public:
    void setTarget(UserPrompts *target) { m_target = target; }

    QCoro::Task<int> ask(Prompt prompt) override
    {
        if (!m_target)
            co_return -1;
        co_return co_await m_target->ask(std::move(prompt));
    }
    void notify(QString text, NoticeKind kind, int durationMs) override
    {
        if (m_target)
            m_target->notify(std::move(text), kind, durationMs);
    }
    QCoro::Task<QString> chooseFolder(QString title, QString startFolder) override
    {
        if (!m_target)
            co_return QString();
        co_return co_await m_target->chooseFolder(std::move(title), std::move(startFolder));
    }

    QCoro::Task<QString> chooseFile(QString title, QString startFolder, QString filter) override
    {
        if (!m_target)
            co_return QString();
        co_return co_await m_target->chooseFile(std::move(title), std::move(startFolder),
                                                std::move(filter));
    }

    QCoro::Task<int> choose(Prompt prompt, QList<PromptChoice> choices, int confirmButton) override
    {
        if (!m_target)
            co_return -1;
        co_return co_await m_target->choose(std::move(prompt), std::move(choices), confirmButton);
    }

private:
    UserPrompts *m_target = nullptr;
};

} // namespace velto::app
