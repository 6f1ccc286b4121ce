#pragma once

#include "ui/dialogs/velto_dialog.h"

class QPushButton;
class QTextBrowser;

namespace velto::ui {

// A packaged text shown selectable and scrollable: the change log, the licences.
class TextDocumentDialog : public VeltoDialog {
    Q_OBJECT
public:
    enum class Format { plain, markdown };

    // `titleKey` is the text key of the title; `resourcePath` the packaged file. A file
    // that cannot be read shows "Changelog not available." (plain) or nothing.
    TextDocumentDialog(QString titleKey, QString resourcePath, Format format,
                       QWidget *parent = nullptr);

    static TextDocumentDialog *changeLog(QWidget *parent);
    QString shownText() const;

protected:
    void retranslate() override;

private:
    QString m_titleKey;
    QTextBrowser *m_text;
    QPushButton *m_close;
};

} // namespace velto::ui
