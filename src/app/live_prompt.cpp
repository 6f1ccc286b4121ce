#include "app/live_prompt.h"

namespace velto::app {

void LivePrompt::setBody(QString body)
{
    m_body = std::move(body);
    emit changed();
}

void LivePrompt::setButtonText(int index, const QString &text)
{
    m_buttonTexts.insert(index, text);
    emit changed();
}

void LivePrompt::setButtonsEnabled(bool enabled)
{
    m_buttonsEnabled = enabled;
    emit changed();
}

void LivePrompt::setBusyText(QString text)
{
    m_busyText = std::move(text);
    emit changed();
}

void LivePrompt::finish(int result)
{
    if (m_finished)
        return;
    m_finished = true;
    m_result = result;
    emit finished(result);
}

} // namespace velto::app
