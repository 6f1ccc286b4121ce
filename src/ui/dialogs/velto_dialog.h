#pragma once

#include <QDialog>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace velto::ui {

// The frame every dialog of the window shares: a fixed width, a content column, a row of
// buttons at the bottom right, and retranslation whenever the language changes.
class VeltoDialog : public QDialog {
    Q_OBJECT
public:
    explicit VeltoDialog(int widthPx, QWidget *parent = nullptr);

protected:
    // Sets every visible text; called once the subclass is built and on LanguageChange.
    virtual void retranslate() = 0;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

    QVBoxLayout *content() const { return m_content; }
    QHBoxLayout *buttonRow() const { return m_buttons; }
    QPushButton *addButton(bool isDefault = false);
    // The dialog's title, in the title bar and as a heading above the content.
    void setTitleText(const QString &title);

private:
    // A fixed-width window does not grow for wrapped text on its own; make room for it.
    void fitHeight();

    QLabel *m_title;
    QVBoxLayout *m_content;
    QHBoxLayout *m_buttons;
};

// A heading label: bold at the given point size.
void makeHeading(QLabel *label, int pointSize);

} // namespace velto::ui
