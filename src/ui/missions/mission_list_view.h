#pragma once

#include "ui/missions/mission_list_delegate.h"

#include <QElapsedTimer>
#include <QListView>
#include <QPersistentModelIndex>
#include <QTimer>

class QMimeData;

namespace velto::ui {

// A mission list's rows: one column of rows painted by MissionListDelegate, scrolled by
// pixel. It reports what the pointer and keyboard ask for and leaves the answers to its
// panel: a primary click or a keyboard move chooses a row, a right press, a long press or
// the context-menu key asks for the row's menu at that point of the screen. The local list
// starts drags of its rows; the device list takes such drops on a row.
class MissionListView : public QListView {
    Q_OBJECT
public:
    // What a dragged local mission row carries: its full path, UTF-8.
    static inline const QString kLocalMissionMimeType =
        QStringLiteral("application/x-veltolink-local-mission");
    static constexpr int kLongPressMs = 600;

    explicit MissionListView(MissionListKind kind, QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;

    // What a drag of the local mission at `path` carries (caller owns it).
    static QMimeData *localMissionMimeData(const QString &path);

    MissionListDelegate *missionDelegate() const { return m_delegate; }
    void setLongPressMs(int ms) { m_longPress.setInterval(ms); }
    // The row a dragged local mission hovers (invalid when none).
    QModelIndex dropTarget() const { return m_dropTarget; }
    // Whether a repaint timer runs for turning rings of visible rows.
    bool isAnimating() const { return m_frames.isActive(); }

signals:
    void rowChosen(const QModelIndex &index);
    void contextMenuRequested(const QModelIndex &index, const QPoint &globalPos);
    // A local mission row was dropped on a device mission row.
    void localMissionDropped(const QString &localPath, const QString &deviceUuid);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;

private:
    // The menu of the current row (the first when none), opened from the keyboard.
    void openKeyboardMenu();

    void startRowDrag();
    void updateDropTarget(const QModelIndex &index);
    void repaintTurningRows();
    void cancelLongPress();
    // Makes the view's selection the row the controller holds (SelectedRole).
    void followModelSelection();

    MissionListKind m_kind;
    MissionListDelegate *m_delegate;
    QTimer m_frames;
    QTimer m_longPress;
    QPersistentModelIndex m_pressed;
    QPoint m_pressPos;
    QPoint m_pressGlobalPos;
    bool m_menuFromLongPress = false;
    bool m_followingSelection = false;
    QPersistentModelIndex m_dropTarget;
};

} // namespace velto::ui
