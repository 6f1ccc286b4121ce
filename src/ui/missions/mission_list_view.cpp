#include "ui/missions/mission_list_view.h"

#include "app/mission_lists/mission_list_roles.h"
#include "ui/missions/mission_row_layout.h"
#include "ui/theme.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QUrl>

#include <algorithm>

namespace velto::ui {

namespace {

constexpr int kFrameMs = 40;

} // namespace

MissionListView::MissionListView(MissionListKind kind, QWidget *parent)
    : QListView(parent)
    , m_kind(kind)
    , m_delegate(new MissionListDelegate(kind, this))
{
    setItemDelegate(m_delegate);
    setObjectName(kind == MissionListKind::device ? QStringLiteral("deviceMissionList")
                                                  : QStringLiteral("localMissionList"));
    setUniformItemSizes(true);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(24);
    // The controllers hold the selection and the rows paint it from SelectedRole; the
    // view's own selection mirrors it so that assistive tools see the chosen row and can
    // choose another one (their "select" reaches the controller like a click).
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(false);
    setAcceptDrops(kind == MissionListKind::device);
    viewport()->setAcceptDrops(kind == MissionListKind::device);

    m_frames.setInterval(kFrameMs);
    connect(&m_frames, &QTimer::timeout, this, &MissionListView::repaintTurningRows);
    m_longPress.setSingleShot(true);
    m_longPress.setInterval(kLongPressMs);
    connect(&m_longPress, &QTimer::timeout, this, [this] {
        if (!m_pressed.isValid())
            return;
        m_menuFromLongPress = true;
        emit contextMenuRequested(m_pressed, m_pressGlobalPos);
    });
}

void MissionListView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    m_pressed = index;
    m_pressPos = event->position().toPoint();
    m_pressGlobalPos = event->globalPosition().toPoint();
    m_menuFromLongPress = false;
    if (event->button() == Qt::RightButton) {
        // The menu opens when the button goes down; the list's selection stays.
        m_longPress.stop();
        if (index.isValid())
            emit contextMenuRequested(index, m_pressGlobalPos);
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton && index.isValid()) {
        setFocus(Qt::MouseFocusReason);
        m_longPress.start();
        setCurrentIndex(index);
        emit rowChosen(index);
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
}

void MissionListView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || !m_pressed.isValid()) {
        QListView::mouseMoveEvent(event);
        return;
    }
    if ((event->position().toPoint() - m_pressPos).manhattanLength() <
        QApplication::startDragDistance())
        return;
    cancelLongPress();
    if (m_kind == MissionListKind::local && !m_menuFromLongPress)
        startRowDrag();
    m_pressed = QModelIndex();
}

void MissionListView::mouseReleaseEvent(QMouseEvent *event)
{
    cancelLongPress();
    m_pressed = QModelIndex();
    event->accept();
}

void MissionListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double click is two clicks on the same row; nothing opens an editor.
    event->accept();
}

void MissionListView::cancelLongPress()
{
    m_longPress.stop();
}

void MissionListView::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex current = currentIndex();
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
         event->key() == Qt::Key_Space) &&
        current.isValid()) {
        emit rowChosen(current);
        event->accept();
        return;
    }
    // Not every platform turns these keys into a context menu request on its own.
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (event->key() == Qt::Key_Menu || shiftF10) {
        openKeyboardMenu();
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void MissionListView::contextMenuEvent(QContextMenuEvent *event)
{
    // The pointer's menu opened on the press; the keyboard's opens on the current row.
    event->accept();
    if (event->reason() == QContextMenuEvent::Keyboard)
        openKeyboardMenu();
}

void MissionListView::openKeyboardMenu()
{
    // The Menu key may arrive both as a key and as the platform's context menu request:
    // one menu only.
    if (QApplication::activePopupWidget())
        return;
    QModelIndex index = currentIndex();
    if (!index.isValid() && model() && model()->rowCount() > 0)
        index = model()->index(0, 0);
    if (!index.isValid())
        return;
    scrollTo(index);
    const QRect row = visualRect(index);
    emit contextMenuRequested(
        index, viewport()->mapToGlobal(QPoint(row.left() + MissionRowLayout::kTileWidth,
                                              row.top() + MissionRowLayout::kRowHeight / 2)));
}

void MissionListView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QListView::currentChanged(current, previous);
    // Arrow keys move the highlight; clicks report their row themselves.
    if (current.isValid() && !m_followingSelection &&
        !(QApplication::mouseButtons() & Qt::LeftButton) && current != m_pressed)
        emit rowChosen(current);
}

void MissionListView::setModel(QAbstractItemModel *model)
{
    if (QAbstractItemModel *previous = this->model())
        disconnect(previous, nullptr, this, nullptr);
    QListView::setModel(model);
    if (!model)
        return;
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
                if (roles.isEmpty() || roles.contains(app::SelectedRole))
                    followModelSelection();
            });
    const auto follow = [this] {
        followModelSelection();
    };
    connect(model, &QAbstractItemModel::modelReset, this, follow);
    connect(model, &QAbstractItemModel::layoutChanged, this, follow);
    connect(model, &QAbstractItemModel::rowsInserted, this, follow);
    connect(model, &QAbstractItemModel::rowsRemoved, this, follow);
    followModelSelection();
}

void MissionListView::followModelSelection()
{
    if (!model() || !selectionModel())
        return;
    QModelIndex chosen;
    for (int row = 0; row < model()->rowCount(); ++row) {
        const QModelIndex index = model()->index(row, 0);
        if (index.data(app::SelectedRole).toBool()) {
            chosen = index;
            break;
        }
    }
    const QModelIndexList now = selectionModel()->selectedIndexes();
    if (chosen.isValid() ? (now.size() == 1 && now.first() == chosen) : now.isEmpty())
        return;
    m_followingSelection = true;
    if (chosen.isValid())
        selectionModel()->select(chosen, QItemSelectionModel::ClearAndSelect);
    else
        selectionModel()->clearSelection();
    m_followingSelection = false;
}

void MissionListView::selectionChanged(const QItemSelection &selected,
                                       const QItemSelection &deselected)
{
    QListView::selectionChanged(selected, deselected);
    if (m_followingSelection)
        return;
    // A row selected from outside (an assistive tool, the arrow keys) is chosen; a row the
    // controller already holds is left as it is.
    const QModelIndexList indexes = selected.indexes();
    if (!indexes.isEmpty() && !indexes.first().data(app::SelectedRole).toBool())
        emit rowChosen(indexes.first());
    else if (indexes.isEmpty())
        followModelSelection();
}

void MissionListView::focusInEvent(QFocusEvent *event)
{
    // Keyboard focus starts on the highlighted row, without choosing another one.
    if (model() && !currentIndex().isValid()) {
        for (int row = 0; row < model()->rowCount(); ++row) {
            const QModelIndex index = model()->index(row, 0);
            if (index.data(app::SelectedRole).toBool()) {
                m_followingSelection = true;
                setCurrentIndex(index);
                m_followingSelection = false;
                break;
            }
        }
    }
    m_followingSelection = true;
    QListView::focusInEvent(event);
    m_followingSelection = false;
}

QMimeData *MissionListView::localMissionMimeData(const QString &path)
{
    auto *mime = new QMimeData;
    mime->setData(kLocalMissionMimeType, path.toUtf8());
    // Also a file for the file manager and other programs.
    mime->setUrls({QUrl::fromLocalFile(path)});
    return mime;
}

void MissionListView::startRowDrag()
{
    const QString path = m_pressed.data(app::PathRole).toString();
    if (path.isEmpty())
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(localMissionMimeData(path));
    const QRect row = visualRect(m_pressed);
    QPixmap picture = viewport()->grab(row);
    if (!picture.isNull()) {
        drag->setPixmap(
            picture.scaledToWidth(std::min(row.width(), 360), Qt::SmoothTransformation));
        drag->setHotSpot(QPoint(16, 16));
    }
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

void MissionListView::dragEnterEvent(QDragEnterEvent *event)
{
    if (m_kind == MissionListKind::device && event->mimeData()->hasFormat(kLocalMissionMimeType)) {
        event->acceptProposedAction();
        updateDropTarget(indexAt(event->position().toPoint()));
        return;
    }
    event->ignore();
}

void MissionListView::dragMoveEvent(QDragMoveEvent *event)
{
    if (m_kind != MissionListKind::device || !event->mimeData()->hasFormat(kLocalMissionMimeType)) {
        event->ignore();
        return;
    }
    const QModelIndex index = indexAt(event->position().toPoint());
    updateDropTarget(index);
    if (index.isValid())
        event->acceptProposedAction();
    else
        event->ignore();
}

void MissionListView::dragLeaveEvent(QDragLeaveEvent *event)
{
    updateDropTarget(QModelIndex());
    event->accept();
}

void MissionListView::dropEvent(QDropEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    updateDropTarget(QModelIndex());
    const QString path =
        QString::fromUtf8(event->mimeData()->data(kLocalMissionMimeType)).trimmed();
    if (m_kind != MissionListKind::device || !index.isValid() || path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit localMissionDropped(path, index.data(app::NameRole).toString());
}

void MissionListView::updateDropTarget(const QModelIndex &index)
{
    if (QModelIndex(m_dropTarget) == index)
        return;
    if (m_dropTarget.isValid())
        viewport()->update(visualRect(m_dropTarget));
    m_dropTarget = index;
    if (m_dropTarget.isValid())
        viewport()->update(visualRect(m_dropTarget));
}

void MissionListView::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    if (m_dropTarget.isValid()) {
        QPainter painter(viewport());
        painter.setPen(QPen(themeColors().primary, 2));
        const QRect row = visualRect(m_dropTarget);
        painter.drawRect(QRect(row.left(), row.top(), row.width(), MissionRowLayout::kRowHeight)
                             .adjusted(1, 1, -1, -1));
    }
    if (!m_frames.isActive())
        repaintTurningRows();
}

void MissionListView::repaintTurningRows()
{
    bool turning = false;
    if (model() && isVisible()) {
        const QModelIndex first = indexAt(QPoint(1, 1));
        const int start = first.isValid() ? first.row() : 0;
        for (int row = start; row < model()->rowCount(); ++row) {
            const QModelIndex index = model()->index(row, 0);
            const QRect rect = visualRect(index);
            if (rect.top() > viewport()->height())
                break;
            if (m_delegate->isAnimating(index)) {
                turning = true;
                if (m_frames.isActive())
                    viewport()->update(rect);
            }
        }
    }
    if (turning && !m_frames.isActive())
        m_frames.start();
    else if (!turning)
        m_frames.stop();
}

} // namespace velto::ui
