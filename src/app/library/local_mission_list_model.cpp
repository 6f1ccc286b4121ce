#include "app/library/local_mission_list_model.h"

#include "app/library/local_library.h"
#include "app/library/local_preview_store.h"
#include "app/mission_lists/mission_dates.h"
#include "l10n/app_localizations.h"

namespace velto::app {

LocalMissionListModel::LocalMissionListModel(LocalLibrary &library, LocalPreviewStore &previews,
                                             QObject *parent)
    : QAbstractListModel(parent)
    , m_library(library)
    , m_previews(previews)
    , m_thumbnails(QSize(120, 90))
    , m_now([] { return QDateTime::currentDateTime(); })
{
    connect(&m_library, &LocalLibrary::missionsChanged, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(&m_library, &LocalLibrary::selectionChanged, this, [this] {
        if (rowCount() > 0)
            emit dataChanged(index(0), index(rowCount() - 1), {SelectedRole});
    });
    connect(&m_thumbnails, &ThumbnailCache::thumbnailChanged, this,
            &LocalMissionListModel::onThumbnailChanged);
    m_dateTimer.setInterval(60 * 1000);
    connect(&m_dateTimer, &QTimer::timeout, this, &LocalMissionListModel::refreshDates);
    m_dateTimer.start();
}

int LocalMissionListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_library.missions().size());
}

QString LocalMissionListModel::thumbnailKey(int row) const
{
    return m_previews.runtimeKey(m_library.missions().at(row).path);
}

int LocalMissionListModel::rowOfPath(const QString &path) const
{
    const QList<LocalMission> &missions = m_library.missions();
    for (int row = 0; row < missions.size(); ++row) {
        if (missions.at(row).path == path)
            return row;
    }
    return -1;
}

QVariant LocalMissionListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const LocalMission &mission = m_library.missions().at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return mission.name;
    case PathRole:
        return mission.path;
    case ModifiedRole:
        return mission.modified;
    case DateTextRole:
        return formatDate(mission.modified, m_now());
    case WaypointCountRole:
        return mission.waypointCount ? QVariant(*mission.waypointCount) : QVariant();
    case WaypointTextRole:
        if (mission.coordinatesUnreadable)
            return l10n::tr(QStringLiteral("coordinatesNotReadable"));
        return mission.waypointCount ? QString::number(*mission.waypointCount)
                                     : QStringLiteral("-");
    case CoordinatesUnreadableRole:
        return mission.coordinatesUnreadable;
    case Qt::AccessibleDescriptionRole:
        // The full reason behind the warning sign of the waypoint column.
        if (mission.coordinatesUnreadable)
            return l10n::tr(QStringLiteral("sendRefusedCoordinates"));
        return {};
    case SelectedRole:
        return m_library.selectedMission() && m_library.selectedMission()->path == mission.path;
    case MissionRole:
        return QVariant::fromValue(mission);
    case HasPreviewRole:
        return true;
    case ThumbnailStateRole:
    case ThumbnailRole: {
        const QString key = thumbnailKey(index.row());
        m_thumbnails.request(key, [this, mission] { return m_previews.loadLocalPreview(mission); });
        if (role == ThumbnailRole)
            return m_thumbnails.image(key);
        return int(m_thumbnails.state(key));
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> LocalMissionListModel::roleNames() const
{
    return {{NameRole, "name"},
            {PathRole, "path"},
            {ModifiedRole, "modified"},
            {DateTextRole, "dateText"},
            {WaypointCountRole, "waypointCount"},
            {WaypointTextRole, "waypointText"},
            {CoordinatesUnreadableRole, "coordinatesUnreadable"},
            {SelectedRole, "selected"},
            {ThumbnailStateRole, "thumbnailState"},
            {ThumbnailRole, "thumbnail"}};
}

void LocalMissionListModel::refreshDates()
{
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {DateTextRole});
}

void LocalMissionListModel::onThumbnailChanged(const QString &key)
{
    for (int row = 0; row < rowCount(); ++row) {
        if (thumbnailKey(row) == key) {
            emit dataChanged(index(row), index(row), {ThumbnailStateRole, ThumbnailRole});
            return;
        }
    }
}

} // namespace velto::app
