#pragma once

// The home window composed as the application composes it (ui::HomeComposition) over a
// transport registry the test fills, with a private application-support folder (HOME and
// the temporary folder inside it), scripted prompts and an empty private local folder.

#include "home_stack.h"
#include "shell_fixture.h"
#include "transports/transport_registry.h"
#include "ui/home/home_composition.h"
#include "ui/main_window.h"

#include <QTemporaryDir>

#include <memory>

namespace velto::test {

struct HomeWindowStage {
    // Puts `language` in force and builds the controllers (the registry is read when they
    // run, so transports may still be added); the window is built by open().
    explicit HomeWindowStage(const QString &language = QStringLiteral("en"));

    // Builds the window, 1200 by 800, and shows it; the composition asks `prompts` (the
    // stack's scripted ones by default). Call once.
    void open(app::UserPrompts *prompts = nullptr);
    ui::MainWindow &window() { return composition->window(); }
    // Start-up's choice of the local folder, as the home controller hands it over.
    void useLocalFolder();
    // Lets posted layouts and events run (a scroll bar that appears wraps text anew).
    static void settle();

    ShellFixture shell;
    QTemporaryDir localFolder;
    TransportRegistry registry;
    std::unique_ptr<HomeStack> stack;
    std::unique_ptr<ui::HomeComposition> composition;
};

} // namespace velto::test
