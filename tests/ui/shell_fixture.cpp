#include "shell_fixture.h"

#include "l10n/language_switch.h"
#include "test_support.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>

namespace velto::test {

ShellFixture::ShellFixture()
{
    const QString folder = dir.path();
    preferences = std::make_unique<app::Preferences>(app::Preferences::LogSink(),
                                                     [folder] { return folder; });
    locale = runTask(l10n::LocaleSettingsController::load(folder));
    l10n::followLocaleSettings(locale.get());
}

ShellFixture::~ShellFixture()
{
    l10n::applyLanguage(QStringLiteral("en"));
}

QStringList cutTexts(const QWidget *root)
{
    QStringList problems;
    auto describe = [](const QWidget *w, const QString &text) {
        return QStringLiteral("%1 \"%2\" (%3x%4)")
            .arg(QString::fromLatin1(w->metaObject()->className()), text.left(60))
            .arg(w->width())
            .arg(w->height());
    };
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(root) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QMargins m = label->contentsMargins();
        if (label->wordWrap()) {
            if (label->heightForWidth(label->width()) > label->height())
                problems << QStringLiteral("wrapped text cut: ") + describe(label, label->text());
        } else if (label->sizeHint().width() > label->width() + 1 ||
                   label->fontMetrics().height() + m.top() + m.bottom() > label->height()) {
            problems << QStringLiteral("text cut: ") + describe(label, label->text());
        }
    }
    for (const QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(root) || button->text().isEmpty())
            continue;
        if (button->sizeHint().width() > button->width() + 1)
            problems << QStringLiteral("button text cut: ") + describe(button, button->text());
    }
    for (const QComboBox *box : root->findChildren<QComboBox *>()) {
        if (box->isVisibleTo(root) && box->sizeHint().width() > box->width() + 1)
            problems << QStringLiteral("drop-down text cut: ") + describe(box, box->currentText());
    }
    // Visible controls that cover each other (ignoring a scroll area's clipped page).
    QList<const QWidget *> controls;
    for (const QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(root))
            continue;
        bool insideScroll = false;
        for (const QWidget *p = w->parentWidget(); p && p != root; p = p->parentWidget())
            insideScroll = insideScroll || qobject_cast<const QAbstractScrollArea *>(p);
        if (insideScroll)
            continue;
        if (qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w) ||
            qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractScrollArea *>(w))
            controls << w;
    }
    auto rectIn = [root](const QWidget *w) {
        return QRect(w->mapTo(root, QPoint(0, 0)), w->size());
    };
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j) {
            const QWidget *a = controls[i], *b = controls[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            if (rectIn(a).intersects(rectIn(b)))
                problems << QStringLiteral("overlap: ") + describe(a, QString()) +
                                QStringLiteral(" and ") + describe(b, QString());
        }
    return problems;
}

} // namespace velto::test
