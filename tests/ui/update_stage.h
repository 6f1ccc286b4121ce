#pragma once

// An update checker over a local HTTP server whose answer the test picks, with dialogs
// that stay open until released, so every banner state can be reached and held.

#include "app/service/update_checker.h"
#include "held_user_prompts.h"
#include "local_http_server.h"

#include <QByteArray>
#include <QStringList>

namespace velto::test {

struct UpdateStage {
    UpdateStage();

    // Answers "an update to `version`" (mandatory or not) to the next checks and checks.
    void announce(const QString &version, bool mandatory);
    // Releases the open mandatory dialog and waits for the banner to turn red.
    bool acknowledge();
    // Points another checker (one that asks `prompts`) at the server instead; announce()
    // and acknowledge() act on it from then on.
    void drive(app::UpdateChecker &other);

    LocalHttpServer server;
    HeldUserPrompts prompts;
    app::UpdateChecker checker{prompts};
    QByteArray answer = R"({"update_available": false})";
    QStringList opened;

private:
    void configure(app::UpdateChecker &target);
    app::UpdateChecker *m_driven = &checker;
};

} // namespace velto::test
