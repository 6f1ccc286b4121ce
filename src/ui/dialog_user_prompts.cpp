#include "ui/dialog_user_prompts.h"

#include "ui/dialogs/dialog_await.h"
#include "ui/dialogs/prompt_dialog.h"
#include "ui/widgets/snack_bar.h"

#include <QFileDialog>

namespace velto::ui {

DialogUserPrompts::DialogUserPrompts(QWidget *window)
    : m_window(window)
    , m_snackBar(new SnackBar(window))
{
}

DialogUserPrompts::~DialogUserPrompts() = default;

QCoro::Task<int> DialogUserPrompts::ask(app::Prompt prompt)
{
    QList<app::PromptChoice> noChoices;
    co_return co_await runDialog(std::move(prompt), std::move(noChoices), -1);
}

QCoro::Task<int> DialogUserPrompts::choose(app::Prompt prompt, QList<app::PromptChoice> choices,
                                           int confirmButton)
{
    co_return co_await runDialog(std::move(prompt), std::move(choices), confirmButton);
}

QCoro::Task<int> DialogUserPrompts::runDialog(app::Prompt prompt, QList<app::PromptChoice> choices,
                                              int confirmButton)
{
    const QString guard = prompt.guardKey;
    if (!guard.isEmpty() && m_openGuards.contains(guard))
        co_return -1;
    if (!guard.isEmpty())
        m_openGuards.insert(guard);

    QPointer<PromptDialog> dialog =
        new PromptDialog(std::move(prompt), m_window, std::move(choices), confirmButton);
    // The window (and with it this object) may be gone when the question is answered.
    QPointer<QWidget> window = m_window;
    // A question whose window closed under it counts as dismissed.
    const int result = co_await openAndAwait(dialog.data(), -1);
    if (dialog)
        dialog->deleteLater();
    if (window && !guard.isEmpty())
        m_openGuards.remove(guard);
    co_return result;
}

void DialogUserPrompts::notify(QString text, app::NoticeKind kind, int durationMs)
{
    m_snackBar->showNotice(text, kind, durationMs);
}

QCoro::Task<QString> DialogUserPrompts::chooseFile(QString title, QString startFolder,
                                                   QString filter)
{
    QPointer<QFileDialog> dialog = new QFileDialog(m_window, title, startFolder, filter);
    dialog->setFileMode(QFileDialog::ExistingFile);
    const int result = co_await openAndAwait(dialog.data());
    QString file;
    if (dialog && result == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        file = dialog->selectedFiles().constFirst();
    if (dialog)
        dialog->deleteLater();
    co_return file;
}

QCoro::Task<QString> DialogUserPrompts::chooseFolder(QString title, QString startFolder)
{
    QPointer<QFileDialog> dialog = new QFileDialog(m_window, title, startFolder);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    const int result = co_await openAndAwait(dialog.data());
    QString folder;
    if (dialog && result == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        folder = dialog->selectedFiles().constFirst();
    if (dialog)
        dialog->deleteLater();
    co_return folder;
}

QString DialogUserPrompts::visibleNotice() const
{
    return m_snackBar->text();
}

} // namespace velto::ui
