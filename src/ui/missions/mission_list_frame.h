#pragma once

#include <QWidget>

class QLabel;
class QStackedLayout;

namespace velto::ui {

class MissionListHeader;
class MissionListView;
class ProgressRing;

// The card that holds a mission list in one of its three states: a progress ring with the
// loading text, a centred message, or the table (header, divider, rows).
class MissionListFrame : public QWidget {
    Q_OBJECT
public:
    enum class State { loading, message, rows };

    MissionListFrame(MissionListHeader *header, MissionListView *view, QWidget *parent = nullptr);

    void showLoading(const QString &text);
    void showMessage(const QString &text);
    void showRows();
    State state() const { return m_state; }
    // The text shown in the loading or message state.
    QString shownText() const;
    MissionListView *view() const { return m_view; }
    MissionListHeader *header() const { return m_header; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    MissionListHeader *m_header;
    MissionListView *m_view;
    QStackedLayout *m_pages;
    QWidget *m_loadingPage;
    QLabel *m_loadingText;
    QLabel *m_message;
    QWidget *m_table;
    State m_state = State::rows;
};

} // namespace velto::ui
