#pragma once

#include "app/mission_lists/mission_list_roles.h"
#include "app/mission_lists/thumbnail_cache.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QTimer>

#include <functional>

namespace velto::app {

class LocalLibrary;
class LocalPreviewStore;

// The rows of the local mission list: the library's missions in its order, with their
// relative dates (redrawn every minute) and thumbnails decoded at the size shown. Asking a
// row for ThumbnailStateRole or ThumbnailRole starts its preview, so only rows a view
// paints are loaded. GUI thread only.
class LocalMissionListModel : public QAbstractListModel {
    Q_OBJECT
public:
    LocalMissionListModel(LocalLibrary &library, LocalPreviewStore &previews,
                          QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setThumbnailSize(QSize size) { m_thumbnails.setSize(size); }
    ThumbnailCache &thumbnails() { return m_thumbnails; }
    // The clock of the relative dates (tests set a fixed one).
    void setClock(std::function<QDateTime()> clock) { m_now = std::move(clock); }
    // The window's minute tick calls refreshDates(); the model's own timer stops.
    void useExternalDateTick() { m_dateTimer.stop(); }
    // The row of a path; -1 when not listed.
    int rowOfPath(const QString &path) const;

public slots:
    // Redraws the relative dates (called every 60 s).
    void refreshDates();

private:
    void onThumbnailChanged(const QString &key);
    QString thumbnailKey(int row) const;

    LocalLibrary &m_library;
    LocalPreviewStore &m_previews;
    mutable ThumbnailCache m_thumbnails;
    std::function<QDateTime()> m_now;
    QTimer m_dateTimer;
};

} // namespace velto::app
