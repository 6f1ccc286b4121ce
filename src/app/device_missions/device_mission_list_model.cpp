#include "app/device_missions/device_mission_list_model.h"

#include "app/device_missions/device_missions_controller.h"
#include "app/mission_lists/mission_dates.h"
#include "l10n/app_localizations.h"

namespace velto::app {

DeviceMissionListModel::DeviceMissionListModel(DeviceMissionsController &controller,
                                               QObject *parent)
    : QAbstractListModel(parent)
    , m_controller(controller)
    , m_thumbnails(QSize(120, 90))
    , m_now([] { return QDateTime::currentDateTime(); })
{
    connect(&m_controller, &DeviceMissionsController::missionsChanged, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(&m_controller, &DeviceMissionsController::selectionChanged, this, [this] {
        if (rowCount() > 0)
            emit dataChanged(index(0), index(rowCount() - 1), {SelectedRole});
    });
    connect(&m_controller, &DeviceMissionsController::loadingChanged, this,
            &DeviceMissionListModel::loadingChanged);
    // New bytes from a lazy refresh: decode again.
    connect(&m_controller.previews(), &DevicePreviewStore::previewRefreshed, this,
            [this](const QString &key) {
                m_thumbnails.forget(key);
                onThumbnailChanged(key);
            });
    connect(&m_thumbnails, &ThumbnailCache::thumbnailChanged, this,
            &DeviceMissionListModel::onThumbnailChanged);
    m_dateTimer.setInterval(60 * 1000);
    connect(&m_dateTimer, &QTimer::timeout, this, &DeviceMissionListModel::refreshDates);
    m_dateTimer.start();
}

int DeviceMissionListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_controller.missions().size());
}

bool DeviceMissionListModel::isLoading() const
{
    return m_controller.isLoading();
}

QString DeviceMissionListModel::emptyMessage() const
{
    return m_controller.emptyMessage().value_or(l10n::tr(QStringLiteral("noMissions")));
}

QString DeviceMissionListModel::thumbnailKey(int row) const
{
    const std::optional<Device> device = m_controller.selectedDevice();
    const Mission &mission = m_controller.missions().at(row);
    return device ? m_controller.previews().keyOf(*device, mission) : mission.uuid;
}

int DeviceMissionListModel::rowOfUuid(const QString &uuid) const
{
    const QList<Mission> &missions = m_controller.missions();
    for (int row = 0; row < missions.size(); ++row) {
        if (missions.at(row).uuid == uuid)
            return row;
    }
    return -1;
}

QVariant DeviceMissionListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Mission &mission = m_controller.missions().at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return mission.uuid;
    case PathRole:
        return mission.kmzPath;
    case ModifiedRole:
        return mission.modifiedAt;
    case DateTextRole:
        return formatDate(mission.modifiedAt, m_now());
    case WaypointCountRole:
        return mission.waypointCount ? QVariant(*mission.waypointCount) : QVariant();
    case WaypointTextRole:
        return mission.waypointCount ? QString::number(*mission.waypointCount)
                                     : QStringLiteral("-");
    case SelectedRole:
        return m_controller.selectedMission() &&
               m_controller.selectedMission()->uuid == mission.uuid;
    case MissionRole:
        return QVariant::fromValue(mission);
    case HasPreviewRole:
        return mission.hasPreview;
    case CoordinatesUnreadableRole:
        return false;
    case ActivityRole:
        return m_activities.contains(mission.uuid) ? QVariant(m_activities.value(mission.uuid))
                                                   : QVariant();
    case ThumbnailStateRole:
    case ThumbnailRole: {
        const QString key = thumbnailKey(index.row());
        if (!mission.hasPreview)
            m_thumbnails.markUnavailable(key);
        else
            m_thumbnails.request(key,
                                 [this, mission] { return m_controller.loadPreview(mission); });
        if (role == ThumbnailRole)
            return m_thumbnails.image(key);
        return int(m_thumbnails.state(key));
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> DeviceMissionListModel::roleNames() const
{
    return {{NameRole, "uuid"},
            {PathRole, "kmzPath"},
            {ModifiedRole, "modified"},
            {DateTextRole, "dateText"},
            {WaypointCountRole, "waypointCount"},
            {WaypointTextRole, "waypointText"},
            {HasPreviewRole, "hasPreview"},
            {ActivityRole, "activity"},
            {SelectedRole, "selected"},
            {ThumbnailStateRole, "thumbnailState"},
            {ThumbnailRole, "thumbnail"}};
}

void DeviceMissionListModel::setRowActivity(const QString &uuid, std::optional<QString> stepText)
{
    if (stepText)
        m_activities.insert(uuid, *stepText);
    else if (!m_activities.remove(uuid))
        return;
    const int row = rowOfUuid(uuid);
    if (row >= 0)
        emit dataChanged(index(row), index(row), {ActivityRole});
}

std::optional<QString> DeviceMissionListModel::rowActivity(const QString &uuid) const
{
    const auto found = m_activities.constFind(uuid);
    return found == m_activities.constEnd() ? std::nullopt : std::optional(*found);
}

void DeviceMissionListModel::refreshDates()
{
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {DateTextRole});
}

void DeviceMissionListModel::onThumbnailChanged(const QString &key)
{
    for (int row = 0; row < rowCount(); ++row) {
        if (thumbnailKey(row) == key) {
            emit dataChanged(index(row), index(row), {ThumbnailStateRole, ThumbnailRole});
            return;
        }
    }
}

} // namespace velto::app
