#pragma once

#include "app/mission_lists/mission_list_roles.h"
#include "app/mission_lists/thumbnail_cache.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QTimer>

#include <functional>
#include <optional>

namespace velto::app {

class DeviceMissionsController;

// The rows of the device mission list, identified by uuid: the controller's missions with
// their relative dates (redrawn every minute) and thumbnails decoded at the size shown.
// A mission without a believed preview is `unavailable` at once and its loader is never
// called. isLoading() and emptyMessage() give the list's states. GUI thread only.
class DeviceMissionListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit DeviceMissionListModel(DeviceMissionsController &controller,
                                    QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Loading with no rows: the progress text; no rows otherwise: this text.
    bool isLoading() const;
    QString emptyMessage() const;

    void setThumbnailSize(QSize size) { m_thumbnails.setSize(size); }
    ThumbnailCache &thumbnails() { return m_thumbnails; }
    void setClock(std::function<QDateTime()> clock) { m_now = std::move(clock); }
    // The window's minute tick calls refreshDates(); the model's own timer stops.
    void useExternalDateTick() { m_dateTimer.stop(); }
    int rowOfUuid(const QString &uuid) const;
    // Work running on a mission ("backing up", "sending", ...): the row shows a progress ring
    // and the step; absent ends it. Kept by uuid, so it survives a reload of the list.
    void setRowActivity(const QString &uuid, std::optional<QString> stepText);
    std::optional<QString> rowActivity(const QString &uuid) const;

public slots:
    void refreshDates();

signals:
    void loadingChanged(bool loading);

private:
    void onThumbnailChanged(const QString &key);
    QString thumbnailKey(int row) const;

    DeviceMissionsController &m_controller;
    mutable ThumbnailCache m_thumbnails;
    std::function<QDateTime()> m_now;
    QTimer m_dateTimer;
    QHash<QString, QString> m_activities;
};

} // namespace velto::app
