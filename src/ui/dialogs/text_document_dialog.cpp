#include "ui/dialogs/text_document_dialog.h"

#include "app/packaged_text.h"
#include "l10n/app_localizations.h"

#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

namespace velto::ui {

namespace {

void setLineHeight(QTextDocument *document, qreal percent)
{
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setLineHeight(percent, QTextBlockFormat::ProportionalHeight);
    cursor.mergeBlockFormat(format);
}

} // namespace

TextDocumentDialog::TextDocumentDialog(QString titleKey, QString resourcePath, Format format,
                                       QWidget *parent)
    : VeltoDialog(640, parent)
    , m_titleKey(std::move(titleKey))
{
    setObjectName(QStringLiteral("textDocumentDialog"));
    m_text = new QTextBrowser(this);
    m_text->setOpenLinks(false);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setMinimumHeight(460);
    const QString text = app::readPackagedText(resourcePath);
    if (format == Format::markdown)
        m_text->setMarkdown(text);
    else
        m_text->setPlainText(text.trimmed().isEmpty() ? QStringLiteral("Changelog not available.")
                                                      : text);
    setLineHeight(m_text->document(), 135);
    content()->addWidget(m_text);
    m_close = addButton(true);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    // Focus on Close, not in the text: no caret blinking in a read-only page.
    m_close->setFocus();
    retranslate();
}

TextDocumentDialog *TextDocumentDialog::changeLog(QWidget *parent)
{
    return new TextDocumentDialog(QStringLiteral("changeLog"),
                                  QStringLiteral(":/asset/changelog.txt"), Format::plain, parent);
}

QString TextDocumentDialog::shownText() const
{
    return m_text->toPlainText();
}

void TextDocumentDialog::retranslate()
{
    setTitleText(l10n::tr(m_titleKey));
    m_close->setText(l10n::tr(QStringLiteral("close")));
}

} // namespace velto::ui
