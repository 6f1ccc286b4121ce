#pragma once

#include "scripted_user_prompts.h"

#include <QObject>

#include <qcoro/qcorosignal.h>

namespace velto::test {

// Keeps every dialog open until release() is called, then answers 0; records what was
// asked and how many are open, so guards can be watched while a dialog is up.
class HeldUserPrompts : public QObject, public ScriptedUserPrompts {
    Q_OBJECT
public:
    int open = 0;

    QCoro::Task<int> ask(app::Prompt prompt) override
    {
        asked.append(prompt);
        ++open;
        co_await qCoro(this, &HeldUserPrompts::released);
        --open;
        co_return 0;
    }

    void release() { emit released(); }

signals:
    void released();
};

} // namespace velto::test
