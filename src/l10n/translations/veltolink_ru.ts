<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About VeltoLink</source>
        <translation>О VeltoLink</translation>
    </message>
    <message id="adbConnected">
        <source>ADB connected</source>
        <translation>ADB подключён</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message id="autoUsbRefresh">
        <source>USB auto-refresh</source>
        <translation>Автообновление USB</translation>
    </message>
    <message id="autoUsbRefreshBody">
        <source>Automatically detect USB connect/disconnect and refresh the device list.</source>
        <translation>Автоматически определять подключение и отключение USB и обновлять список устройств.</translation>
    </message>
    <message id="autoRefreshRestarted">
        <source>Auto refresh restarted</source>
        <translation>Автообновление возобновлено</translation>
    </message>
    <message id="autoUsbRefreshPausedAfterNoChanges">
        <source>Auto USB refresh paused after {seconds} seconds with no device changes.</source>
        <translation>Автообновление USB приостановлено: устройства не менялись {seconds} с.</translation>
    </message>
    <message id="addToDeviceFailed">
        <source>Failed to add to device: {error}</source>
        <translation>Не удалось добавить на устройство: {error}</translation>
    </message>
    <message id="appsToCloseIfOpen">
        <source>Apps to close (if open)</source>
        <translation>Приложения, которые нужно закрыть (если открыты)</translation>
    </message>
    <message id="browseLocalFolder">
        <source>Browse local folder</source>
        <translation>Выбрать локальную папку</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message id="changeLog">
        <source>Change Log</source>
        <translation>Список изменений</translation>
    </message>
    <message id="closeBlockingApps">
        <source>Close blocking apps</source>
        <translation>Закрыть мешающие приложения</translation>
    </message>
    <message id="closeDjiFly">
        <source>Close DJI Fly</source>
        <translation>Закрыть DJI Fly</translation>
    </message>
    <message id="closeUpdateBanner">
        <source>Close update banner</source>
        <translation>Скрыть уведомление об обновлении</translation>
    </message>
    <message id="closeUsbAppsBody">
        <source>These apps may block USB access:

{list}

Do you want VeltoLink to close them now and continue?</source>
        <translation>Эти приложения могут блокировать доступ к USB:

{list}

Хотите, чтобы VeltoLink закрыл их сейчас и продолжил?</translation>
    </message>
    <message id="closeUsbAppsTitle">
        <source>Close USB apps?</source>
        <translation>Закрыть приложения, использующие USB?</translation>
    </message>
    <message id="confirmAddTitle">
        <source>Confirm add?</source>
        <translation>Подтвердить добавление?</translation>
    </message>
    <message id="confirmAddToDevice">
        <source>Do you want to add this mission to the device?</source>
        <translation>Добавить эту миссию на устройство?</translation>
    </message>
    <message id="confirmDeleteDeviceMission">
        <source>Do you want to delete this mission from the device?</source>
        <translation>Удалить эту миссию с устройства?</translation>
    </message>
    <message id="confirmDeleteLocalMission">
        <source>Do you want to delete this local mission?</source>
        <translation>Удалить эту локальную миссию?</translation>
    </message>
    <message id="confirmOverwriteBody">
        <source>Do you want to overwrite this mission?</source>
        <translation>Перезаписать эту миссию?</translation>
    </message>
    <message id="confirmOverwriteTitle">
        <source>Confirm overwrite?</source>
        <translation>Подтвердить перезапись?</translation>
    </message>
    <message id="connected">
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message id="connectionGuideTitle">
        <source>Connection guide (ADB + MTP + iOS AFC)</source>
        <translation>Руководство по подключению (ADB + MTP + iOS AFC)</translation>
    </message>
    <message id="connectionHelp">
        <source>Connection help</source>
        <translation>Помощь с подключением</translation>
    </message>
    <message id="copyLogs">
        <source>Copy logs</source>
        <translation>Копировать журнал</translation>
    </message>
    <message id="copyright">
        <source>© 2026 VeltoLink contributors</source>
        <translation>© 2026 Участники проекта VeltoLink</translation>
    </message>
    <message id="daysAgo">
        <source>{value} days ago</source>
        <translation>{value} дн. назад</translation>
    </message>
    <message id="deleteDeviceMissionFailed">
        <source>Failed to delete device mission: {error}</source>
        <translation>Не удалось удалить миссию с устройства: {error}</translation>
    </message>
    <message id="deleteDeviceMissionTitle">
        <source>Delete device mission?</source>
        <translation>Удалить миссию с устройства?</translation>
    </message>
    <message id="deleteLocalMissionFailed">
        <source>Failed to delete local mission: {error}</source>
        <translation>Не удалось удалить локальную миссию: {error}</translation>
    </message>
    <message id="deleteLocalMissionTitle">
        <source>Delete local mission?</source>
        <translation>Удалить локальную миссию?</translation>
    </message>
    <message id="deleteMission">
        <source>Delete mission</source>
        <translation>Удалить миссию</translation>
    </message>
    <message id="details">
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message id="deviceMissions">
        <source>Device missions</source>
        <translation>Миссии на устройстве</translation>
    </message>
    <message id="deviceNotFoundBody">
        <source>If the device does not appear, close apps that may use USB resources and try Refresh again.

Apps to close (if open):
• Google Drive
• Dropbox
• OneDrive
• Apple Preview
• Android File Transfer
• OpenMTP
• Litchi Hub Bridge</source>
        <translation>Если устройство не появляется, закройте приложения, которые могут использовать USB, и снова нажмите «Обновить».

Приложения, которые нужно закрыть (если открыты):
• Google Drive
• Dropbox
• OneDrive
• Apple Preview
• Android File Transfer
• OpenMTP
• Litchi Hub Bridge</translation>
    </message>
    <message id="deviceNotFoundTitle">
        <source>Device not found?</source>
        <translation>Устройство не найдено?</translation>
    </message>
    <message id="devicesCount">
        <source>Devices: {count}</source>
        <translation>Устройства: {count}</translation>
    </message>
    <message id="djiFlyCloseFailed">
        <source>Unable to close DJI Fly: {error}</source>
        <translation>Не удалось закрыть DJI Fly: {error}</translation>
    </message>
    <message id="djiFlyCloseSent">
        <source>DJI Fly close command sent.</source>
        <translation>Команда закрытия DJI Fly отправлена.</translation>
    </message>
    <message id="djiFlyDetectedOpen">
        <source>DJI Fly detected open</source>
        <translation>Обнаружено открытое DJI Fly</translation>
    </message>
    <message id="djiFlyOpen">
        <source>DJI Fly is open</source>
        <translation>DJI Fly открыто</translation>
    </message>
    <message id="djiFlyOpenBody">
        <source>DJI Fly was detected as open on the device.

For more reliable mission transfer, make sure Waypoint mode is not active.

If you want, I can close the app for you.</source>
        <translation>На устройстве обнаружено открытое приложение DJI Fly.

Для более надёжной передачи миссии убедитесь, что режим Waypoint не активен.

Если хотите, я могу закрыть приложение за вас.</translation>
    </message>
    <message id="djiFlyStateCannotVerify">
        <source>DJI Fly state cannot be verified</source>
        <translation>Не удаётся проверить состояние DJI Fly</translation>
    </message>
    <message id="djiFlyUnknown">
        <source>Unable to verify DJI Fly status</source>
        <translation>Не удалось проверить состояние DJI Fly</translation>
    </message>
    <message id="djiFlyUnknownBody">
        <source>Unable to verify whether DJI Fly is open on this device.

If it is open, we recommend keeping mission/waypoint mode disabled for more reliable transfer.</source>
        <translation>Не удалось проверить, открыто ли DJI Fly на этом устройстве.

Если оно открыто, рекомендуем держать режим миссий/точек маршрута выключенным для более надёжной передачи.</translation>
    </message>
    <message id="djiRcNotSupported">
        <source>DJI RC not supported in MTP</source>
        <translation>DJI RC не поддерживается через MTP</translation>
    </message>
    <message id="djiRcUnsupportedBody">
        <source>This device cannot work with VeltoLink over MTP because DJI RC is locked for mission access.

Some older firmware versions allowed enabling USB debugging in Developer options.
With USB debugging enabled, DJI RC can work with VeltoLink through ADB.</source>
        <translation>Это устройство не может работать с VeltoLink через MTP, потому что DJI RC закрывает доступ к миссиям.

Некоторые старые версии прошивки позволяли включить отладку по USB в параметрах разработчика.
С включённой отладкой по USB DJI RC может работать с VeltoLink через ADB.</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed: {error}</source>
        <translation>Ошибка загрузки: {error}</translation>
    </message>
    <message id="downloadLabel">
        <source>Download: {value}</source>
        <translation>Загрузка: {value}</translation>
    </message>
    <message id="downloadPreviewImage">
        <source>Download preview image</source>
        <translation>Скачать изображение предпросмотра</translation>
    </message>
    <message id="downloadingAppleComponents">
        <source>Downloading Apple components...</source>
        <translation>Загрузка компонентов Apple...</translation>
    </message>
    <message id="downloadingAppleComponentsPercent">
        <source>Downloading Apple components... {percent}%</source>
        <translation>Загрузка компонентов Apple... {percent}%</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message id="fileAlreadyExists">
        <source>File already exists</source>
        <translation>Файл уже существует</translation>
    </message>
    <message id="fileAlreadyExistsBody">
        <source>The file "{file}" already exists in the local folder.

Choose what to do.</source>
        <translation>Файл «{file}» уже есть в локальной папке.

Выберите действие.</translation>
    </message>
    <message id="helpAdbBody">
        <source>Use this mode for reliable file operations when USB debugging is available. ADB is usually faster and more stable for mission upload/download.</source>
        <translation>Используйте этот режим для надёжной работы с файлами, когда доступна отладка по USB. ADB обычно быстрее и стабильнее при загрузке и выгрузке миссий.</translation>
    </message>
    <message id="helpAdbBullet1">
        <source>On phone: enable Developer options and USB debugging.</source>
        <translation>На телефоне: включите параметры разработчика и отладку по USB.</translation>
    </message>
    <message id="helpAdbBullet2">
        <source>Connect USB and accept the "Allow USB debugging" prompt.</source>
        <translation>Подключите USB и подтвердите запрос «Разрешить отладку по USB?».</translation>
    </message>
    <message id="helpAdbBullet3">
        <source>In VeltoLink: press Refresh and select the ADB device.</source>
        <translation>В VeltoLink: нажмите «Обновить» и выберите устройство ADB.</translation>
    </message>
    <message id="helpAdbTitle">
        <source>ADB (Android Debug Bridge)</source>
        <translation>ADB (Android Debug Bridge)</translation>
    </message>
    <message id="helpIosBody">
        <source>For DJI Fly on iPhone/iPad, VeltoLink uses Apple File Sharing through AFC.</source>
        <translation>Для DJI Fly на iPhone/iPad VeltoLink использует общий доступ к файлам Apple через AFC.</translation>
    </message>
    <message id="helpIosBullet1">
        <source>Connect iPhone via USB and unlock it.</source>
        <translation>Подключите iPhone по USB и разблокируйте его.</translation>
    </message>
    <message id="helpIosBullet2">
        <source>On Windows install iTunes from https://www.apple.com/itunes/download/win64 so Apple Mobile Device Support is present.</source>
        <translation>В Windows установите iTunes с https://www.apple.com/itunes/download/win64, чтобы в системе был Apple Mobile Device Support.</translation>
    </message>
    <message id="helpIosBullet3">
        <source>DJI Fly missions are read from Documents/wayline_mission.</source>
        <translation>Миссии DJI Fly считываются из Documents/wayline_mission.</translation>
    </message>
    <message id="helpIosTitle">
        <source>iOS (AFC / House Arrest)</source>
        <translation>iOS (AFC / House Arrest)</translation>
    </message>
    <message id="helpMtpBody">
        <source>Use this mode when ADB is unavailable, or for devices/controllers that expose storage via MTP only.</source>
        <translation>Используйте этот режим, когда ADB недоступен, или для устройств/пультов, которые открывают память только через MTP.</translation>
    </message>
    <message id="helpMtpBullet1">
        <source>On phone/controller: set USB mode to File transfer (MTP).</source>
        <translation>На телефоне/пульте: выберите режим USB «Передача файлов (MTP)».</translation>
    </message>
    <message id="helpMtpBullet2">
        <source>Keep screen unlocked while connecting USB.</source>
        <translation>Не блокируйте экран во время подключения USB.</translation>
    </message>
    <message id="helpMtpBullet3">
        <source>Press Refresh in VeltoLink and select the MTP device.</source>
        <translation>Нажмите «Обновить» в VeltoLink и выберите устройство MTP.</translation>
    </message>
    <message id="helpMtpTitle">
        <source>MTP (Media Transfer Protocol)</source>
        <translation>MTP (Media Transfer Protocol)</translation>
    </message>
    <message id="helpTipsBullet1">
        <source>If MTP does not appear, close apps that can capture USB devices (Google Drive, Dropbox, OneDrive, Apple Preview, Android File Transfer, OpenMTP).</source>
        <translation>Если MTP не появляется, закройте приложения, которые могут захватывать USB-устройства (Google Drive, Dropbox, OneDrive, Apple Preview, Android File Transfer, OpenMTP).</translation>
    </message>
    <message id="helpTipsBullet2">
        <source>Try reconnecting USB cable and avoid hubs/adapters during troubleshooting.</source>
        <translation>Попробуйте переподключить USB-кабель и не используйте хабы/переходники при поиске проблемы.</translation>
    </message>
    <message id="helpTipsBullet3">
        <source>If ADB works but MTP does not, continue with ADB for transfers when possible.</source>
        <translation>Если ADB работает, а MTP нет, по возможности продолжайте передачу через ADB.</translation>
    </message>
    <message id="helpTipsBullet4">
        <source>If neither mode appears, unplug/replug, unlock device, and press Refresh again.</source>
        <translation>Если не появляется ни один режим, отключите и снова подключите кабель, разблокируйте устройство и снова нажмите «Обновить».</translation>
    </message>
    <message id="helpTipsTitle">
        <source>Tips and Tricks</source>
        <translation>Советы и хитрости</translation>
    </message>
    <message id="hideLogs">
        <source>Hide logs</source>
        <translation>Скрыть журнал</translation>
    </message>
    <message id="hoursAgo">
        <source>{value} hours ago</source>
        <translation>{value} ч назад</translation>
    </message>
    <message id="install">
        <source>Install</source>
        <translation>Установить</translation>
    </message>
    <message id="installing">
        <source>Installing...</source>
        <translation>Установка...</translation>
    </message>
    <message id="installingDrivers">
        <source>Installing drivers...</source>
        <translation>Установка драйверов...</translation>
    </message>
    <message id="iosInstallCompletedTitle">
        <source>iPhone driver installation completed</source>
        <translation>Установка драйверов iPhone завершена</translation>
    </message>
    <message id="iosInstallFailedBody">
        <source>Automatic installation failed.

{error}</source>
        <translation>Автоматическая установка не удалась.

{error}</translation>
    </message>
    <message id="iosInstallFailedTitle">
        <source>iPhone driver installation failed</source>
        <translation>Не удалось установить драйверы iPhone</translation>
    </message>
    <message id="iosInstallRebootRequired">
        <source>A system reboot is required before iPhone USB support is fully available.</source>
        <translation>Чтобы поддержка iPhone по USB заработала полностью, нужно перезагрузить систему.</translation>
    </message>
    <message id="iosInstallSuccessBody">
        <source>✅ Installation completed successfully.

If iPhone still does not connect, disconnect and reconnect it, tap Trust/Allow on the device, then press Refresh.</source>
        <translation>✅ Установка успешно завершена.

Если iPhone всё ещё не подключается, отключите и снова подключите его, нажмите на устройстве «Доверять/Разрешить», затем нажмите «Обновить».</translation>
    </message>
    <message id="iosSupportMissingBody">
        <source>An iOS device is connected, but required drivers to communicate with it are missing.

VeltoLink can download and install them for you.</source>
        <translation>Подключено устройство iOS, но нет драйверов, необходимых для связи с ним.

VeltoLink может скачать и установить их за вас.</translation>
    </message>
    <message id="iphoneAfcToolsMissing">
        <source>iPhone AFC tools missing in this build</source>
        <translation>В этой сборке нет инструментов AFC для iPhone</translation>
    </message>
    <message id="iphoneSupportRequired">
        <source>iPhone support required</source>
        <translation>Нужна поддержка iPhone</translation>
    </message>
    <message id="kmzSavedTo">
        <source>KMZ saved to {path}</source>
        <translation>KMZ сохранён в {path}</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message id="latestVersion">
        <source>Latest version: {value}</source>
        <translation>Последняя версия: {value}</translation>
    </message>
    <message id="loadingMissions">
        <source>Loading missions from device...</source>
        <translation>Загрузка миссий с устройства...</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>Локальные</translation>
    </message>
    <message id="localCount">
        <source>Local: {count}</source>
        <translation>Локальные: {count}</translation>
    </message>
    <message id="localMissions">
        <source>Local missions</source>
        <translation>Локальные миссии</translation>
    </message>
    <message id="localPath">
        <source>Local path: {path}</source>
        <translation>Локальный путь: {path}</translation>
    </message>
    <message id="logs">
        <source>Logs</source>
        <translation>Журнал</translation>
    </message>
    <message id="logsCopied">
        <source>Logs copied to clipboard</source>
        <translation>Журнал скопирован в буфер обмена</translation>
    </message>
    <message id="mandatoryUpdateAvailable">
        <source>Mandatory update available</source>
        <translation>Доступно обязательное обновление</translation>
    </message>
    <message id="mandatoryUpdateBanner">
        <source>This app version ({currentVersion}) is deprecated and no longer supported. Update available ({version}).</source>
        <translation>Эта версия приложения ({currentVersion}) устарела и больше не поддерживается. Доступно обновление ({version}).</translation>
    </message>
    <message id="mandatoryUpdateBody">
        <source>An update is required. App behavior may be unstable until updated.</source>
        <translation>Требуется обновление. До обновления приложение может работать нестабильно.</translation>
    </message>
    <message id="minsAgo">
        <source>{value} min ago</source>
        <translation>{value} мин назад</translation>
    </message>
    <message id="mission">
        <source>Mission</source>
        <translation>Миссия</translation>
    </message>
    <message id="missionAddedToDevice">
        <source>Mission added to device</source>
        <translation>Миссия добавлена на устройство</translation>
    </message>
    <message id="missionSentToDevice">
        <source>Mission sent to device</source>
        <translation>Миссия отправлена на устройство</translation>
    </message>
    <message id="missionSourceWarning">
        <source>Mission source warning</source>
        <translation>Предупреждение об источнике миссии</translation>
    </message>
    <message id="missionsCount">
        <source>Missions: {count}</source>
        <translation>Миссии: {count}</translation>
    </message>
    <message id="mode">
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message id="modified">
        <source>Modified</source>
        <translation>Изменено</translation>
    </message>
    <message id="modifiedAt">
        <source>Modified at: {value}</source>
        <translation>Изменено: {value}</translation>
    </message>
    <message id="monthsAgo">
        <source>{value} months ago</source>
        <translation>{value} мес. назад</translation>
    </message>
    <message id="mtpAccessBlockedApplePreviewHint">
        <source>Apple Preview is active: close Preview, then press Refresh.</source>
        <translation>Apple Preview активен: закройте «Просмотр», затем нажмите «Обновить».</translation>
    </message>
    <message id="mtpAccessBlockedCloseAppsAndRefresh">
        <source>Close any apps that may be using USB resources.</source>
        <translation>Закройте все приложения, которые могут использовать USB.</translation>
    </message>
    <message id="mtpAccessBlockedReconnectCableNote">
        <source>After closing the apps that may be blocking the USB port, if you still do not see your device, try unplugging and reconnecting the cable.</source>
        <translation>Если после закрытия приложений, которые могут блокировать USB-порт, устройство всё ещё не видно, попробуйте отключить и снова подключить кабель.</translation>
    </message>
    <message id="mtpReenumerationHintBody">
        <source>If USB still does not work after closing apps, unplug and reconnect the USB cable, or switch USB mode on the phone (Photo transfer, then File transfer).</source>
        <translation>Если после закрытия приложений USB всё ещё не работает, отключите и снова подключите USB-кабель или смените режим USB на телефоне (сначала «Передача фото», затем «Передача файлов»).</translation>
    </message>
    <message id="mtpAccessBlockedCloseAppsAndAutoRefresh">
        <source>Close any apps that may be using USB resources. With USB auto-refresh active, wait a few seconds for a new detection or press {refresh}.</source>
        <translation>Закройте все приложения, которые могут использовать USB. При включённом автообновлении USB подождите несколько секунд нового обнаружения или нажмите {refresh}.</translation>
    </message>
    <message id="mtpAccessBlockedDetectedProcesses">
        <source>Detected processes that may be locking USB:</source>
        <translation>Обнаружены процессы, которые могут блокировать USB:</translation>
    </message>
    <message id="mtpAccessBlockedIntro">
        <source>VeltoLink can see the USB device, but something is preventing access to it.</source>
        <translation>VeltoLink видит USB-устройство, но что-то мешает получить к нему доступ.</translation>
    </message>
    <message id="mtpAccessBlockedNoProcessIdentified">
        <source>No blocking process was identified automatically.</source>
        <translation>Блокирующий процесс автоматически определить не удалось.</translation>
    </message>
    <message id="mtpAccessBlockedPtpCameraHint">
        <source>PTPCamera is active: close Preview/Photos/Image Capture, then press Refresh.</source>
        <translation>PTPCamera активен: закройте «Просмотр»/«Фото»/«Захват изображений», затем нажмите «Обновить».</translation>
    </message>
    <message id="mtpAccessBlockedUnknownProcess">
        <source>• Unknown process</source>
        <translation>• Неизвестный процесс</translation>
    </message>
    <message id="mtpUsbOwnerLikelyCause">
        <source>An exclusive USB lock was detected: this is the most likely root cause.</source>
        <translation>Обнаружена монопольная блокировка USB: скорее всего, причина в ней.</translation>
    </message>
    <message id="usbExclusiveOwnerBy">
        <source>Exclusive USB lock holder: {owner}</source>
        <translation>Монопольная блокировка USB: {owner}</translation>
    </message>
    <message id="usbExclusiveOwnerGeneric">
        <source>Exclusive USB lock holder</source>
        <translation>Монопольная блокировка USB</translation>
    </message>
    <message id="mtpConnected">
        <source>USB connected</source>
        <translation>USB подключён</translation>
    </message>
    <message id="mtpDetectedNotAccessible">
        <source>USB device detected, but not accessible</source>
        <translation>USB-устройство обнаружено, но недоступно</translation>
    </message>
    <message id="mtpNotReadableShort">
        <source>USB not readable</source>
        <translation>USB не читается</translation>
    </message>
    <message id="mtpNotReadableTitle">
        <source>USB device not readable</source>
        <translation>USB-устройство не читается</translation>
    </message>
    <message id="mtpUnreadableHintBody">
        <source>The selected USB device is visible on USB, but cannot be read with the USB protocol.

Possible causes:
• An app is locking USB access.
• The phone/controller is not in File transfer USB mode.

VeltoLink currently does not detect any USB-blocking apps, so the most likely cause is that the device is not in File Transfer mode.

Please set USB mode to File transfer USB, then press Refresh.
Alternatively, enable USB debugging in the device Developer options and connect via ADB.</source>
        <translation>Выбранное USB-устройство видно по USB, но его не удаётся прочитать по протоколу USB.

Возможные причины:
• Приложение блокирует доступ к USB.
• Телефон/пульт не в режиме USB «Передача файлов».

Сейчас VeltoLink не находит приложений, блокирующих USB, поэтому, скорее всего, устройство не в режиме «Передача файлов».

Выберите режим USB «Передача файлов», затем нажмите «Обновить».
Или включите отладку по USB в параметрах разработчика устройства и подключитесь через ADB.</translation>
    </message>
    <message id="nerd">
        <source>Nerd</source>
        <translation>Для гиков</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message id="noKmz">
        <source>No KMZ files found in the selected folder.</source>
        <translation>В выбранной папке нет файлов KMZ.</translation>
    </message>
    <message id="noLocalFolder">
        <source>No local folder selected</source>
        <translation>Локальная папка не выбрана</translation>
    </message>
    <message id="connectDeviceToViewMissions">
        <source>Connect a device to view missions.</source>
        <translation>Подключите устройство, чтобы увидеть миссии.</translation>
    </message>
    <message id="noMissions">
        <source>No missions found for the selected device.</source>
        <translation>На выбранном устройстве нет миссий.</translation>
    </message>
    <message id="nonVeltoMissionBody">
        <source>This mission appears not created with the tools in the Velto ecosystem. Please try Plotwick.</source>
        <translation>Похоже, эта миссия создана не инструментами экосистемы Velto. Попробуйте Plotwick.</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="oneDayAgo">
        <source>1 day ago</source>
        <translation>1 день назад</translation>
    </message>
    <message id="oneHourAgo">
        <source>1 hour ago</source>
        <translation>1 час назад</translation>
    </message>
    <message id="oneMonthAgo">
        <source>1 month ago</source>
        <translation>1 месяц назад</translation>
    </message>
    <message id="oneYearAgo">
        <source>1 year ago</source>
        <translation>1 год назад</translation>
    </message>
    <message id="openSite">
        <source>Open site</source>
        <translation>Открыть сайт</translation>
    </message>
    <message id="overwrite">
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message id="path">
        <source>Path: {value}</source>
        <translation>Путь: {value}</translation>
    </message>
    <message id="plannerUrlLabel">
        <source>veltolink.app/planner</source>
        <translation>veltolink.app/planner</translation>
    </message>
    <message id="pois">
        <source>POI: {value}</source>
        <translation>POI: {value}</translation>
    </message>
    <message id="preparingInstallation">
        <source>Preparing installation...</source>
        <translation>Подготовка к установке...</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message id="previewDownloadFailed">
        <source>Preview download failed: {error}</source>
        <translation>Не удалось скачать предпросмотр: {error}</translation>
    </message>
    <message id="previewSaveFailed">
        <source>Preview save failed: {error}</source>
        <translation>Не удалось сохранить предпросмотр: {error}</translation>
    </message>
    <message id="previewSavedTo">
        <source>Preview saved to {path}</source>
        <translation>Предпросмотр сохранён в {path}</translation>
    </message>
    <message id="proceedMissionTransfer">
        <source>Proceed with mission transfer</source>
        <translation>Продолжить передачу миссии</translation>
    </message>
    <message id="proceedMissionTransferCountdown">
        <source>Proceed with mission transfer ({seconds}s)</source>
        <translation>Продолжить передачу миссии ({seconds} с)</translation>
    </message>
    <message id="refreshDevices">
        <source>Refresh devices</source>
        <translation>Обновить устройства</translation>
    </message>
    <message id="refreshLocalMissions">
        <source>Refresh local missions</source>
        <translation>Обновить локальные миссии</translation>
    </message>
    <message id="refreshMission">
        <source>Refresh missions</source>
        <translation>Обновить миссии</translation>
    </message>
    <message id="selectDevice">
        <source>Select device</source>
        <translation>Выберите устройство</translation>
    </message>
    <message id="sendToDeviceFailed">
        <source>Failed to send to device: {error}</source>
        <translation>Не удалось отправить на устройство: {error}</translation>
    </message>
    <message id="sendToDeviceOverwrite">
        <source>Send to device (overwrite)</source>
        <translation>Отправить на устройство (перезаписать)</translation>
    </message>
    <message id="sendToLocalAdd">
        <source>Send to local missions (add)</source>
        <translation>Отправить в локальные миссии (добавить)</translation>
    </message>
    <message id="sensitiveAppsDetected">
        <source>Sensitive apps detected</source>
        <translation>Обнаружены важные приложения</translation>
    </message>
    <message id="sensitiveAppsWarningBody">
        <source>These apps may interfere with USB access:

{list}

For safety, VeltoLink will not force-close them.
Please close them manually to avoid possible data loss.</source>
        <translation>Эти приложения могут мешать доступу к USB:

{list}

В целях безопасности VeltoLink не будет закрывать их принудительно.
Закройте их вручную, чтобы избежать возможной потери данных.</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="showLogs">
        <source>Show logs</source>
        <translation>Показать журнал</translation>
    </message>
    <message id="smart">
        <source>Smart</source>
        <translation>Умный</translation>
    </message>
    <message id="smartModeInfoBody">
        <source>Smart mode automatically selects the best available connection for the connected device and hides everything you do not need for a cleaner interface.</source>
        <translation>Умный режим автоматически выбирает лучшее доступное подключение для подключённого устройства и скрывает всё лишнее, чтобы интерфейс был проще.</translation>
    </message>
    <message id="smartModeInfoTitle">
        <source>What Smart mode does</source>
        <translation>Что делает умный режим</translation>
    </message>
    <message id="smartModeInfoTooltip">
        <source>What this setting does</source>
        <translation>Что делает эта настройка</translation>
    </message>
    <message id="systemDefault">
        <source>System default</source>
        <translation>Как в системе</translation>
    </message>
    <message id="unableOpenMissionDetails">
        <source>Unable to open mission details: {error}</source>
        <translation>Не удаётся открыть подробности миссии: {error}</translation>
    </message>
    <message id="unknownDevice">
        <source>Unknown device</source>
        <translation>Неизвестное устройство</translation>
    </message>
    <message id="updateAvailableBody">
        <source>A new update is available.</source>
        <translation>Доступно новое обновление.</translation>
    </message>
    <message id="updateAvailableTitle">
        <source>Update available</source>
        <translation>Доступно обновление</translation>
    </message>
    <message id="updateBannerOptional">
        <source>Update available ({version}). Tap for details/download.</source>
        <translation>Доступно обновление ({version}). Нажмите, чтобы узнать подробности/скачать.</translation>
    </message>
    <message id="updateRecommended">
        <source>Update recommended</source>
        <translation>Рекомендуется обновление</translation>
    </message>
    <message id="updateRecommendedBody">
        <source>This app version is no longer supported. Updating is strongly recommended for a better experience.</source>
        <translation>Эта версия приложения больше не поддерживается. Настоятельно рекомендуем обновиться.</translation>
    </message>
    <message id="usbModeCheck">
        <source>USB mode check</source>
        <translation>Проверка режима USB</translation>
    </message>
    <message id="mtpModeHintBody">
        <source>The phone is visible, but Android folders are not exposed.

This usually means USB mode is set to Photo transfer (Photo transfer).
On the phone, switch USB mode to File transfer USB.

If already in USB, unlock the phone and accept any USB access prompts.</source>
        <translation>Телефон виден, но папки Android недоступны.

Обычно это значит, что выбран режим USB «Передача фото (PTP)».
На телефоне переключите режим USB на «Передача файлов».

Если он уже выбран, разблокируйте телефон и подтвердите все запросы доступа по USB.</translation>
    </message>
    <message id="version">
        <source>Version {value}</source>
        <translation>Версия {value}</translation>
    </message>
    <message id="waypoints">
        <source>Waypoints: {value}</source>
        <translation>Точки маршрута: {value}</translation>
    </message>
    <message id="wp">
        <source>WP</source>
        <translation>WP</translation>
    </message>
    <message id="yearsAgo">
        <source>{value} years ago</source>
        <translation>{value} г. назад</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message id="yesCloseApps">
        <source>Yes, close apps</source>
        <translation>Да, закрыть приложения</translation>
    </message>
    <message id="helpIosBullet2NonWindows">
        <source>On this system install usbmuxd and libimobiledevice's idevice_id and idevicename (Debian: usbmuxd, libimobiledevice-utils) so the iPhone can be reached; the app's own afc_courier moves the files.</source>
        <translation>Установите в этой системе usbmuxd и утилиты idevice_id и idevicename из libimobiledevice (Debian: usbmuxd, libimobiledevice-utils), чтобы iPhone был доступен; файлы передаёт входящий в приложение afc_courier.</translation>
    </message>
    <message id="iosToolsNeededBody">
        <source>To reach an iPhone or iPad, this system needs usbmuxd and libimobiledevice's idevice_id and idevicename (Debian: sudo apt install usbmuxd libimobiledevice-utils); the files move through afc_courier, which comes with the app.

Install them with the package manager, reconnect the device, unlock it and press Refresh.</source>
        <translation>Чтобы подключиться к iPhone или iPad, этой системе нужны usbmuxd и утилиты idevice_id и idevicename из libimobiledevice (Debian: sudo apt install usbmuxd libimobiledevice-utils); файлы передаёт afc_courier, входящий в приложение.

Установите их менеджером пакетов, переподключите устройство, разблокируйте его и нажмите «Обновить».</translation>
    </message>
    <message id="sendUsageStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Отправлять анонимную статистику использования</translation>
    </message>
    <message id="licences">
        <source>Licences</source>
        <translation>Лицензии</translation>
    </message>
    <message id="appleSupportMissingTitle">
        <source>Apple device support missing</source>
        <translation>Нет поддержки устройств Apple</translation>
    </message>
    <message id="coordinatesNotReadable">
        <source>coordinates not readable</source>
        <translation>координаты не читаются</translation>
    </message>
    <message id="dropOnlyKmzFiles">
        <source>Only KMZ files can be added: {files}</source>
        <translation>Можно добавлять только файлы KMZ: {files}</translation>
    </message>
    <message id="transferBackingUp">
        <source>Backing up…</source>
        <translation>Резервное копирование…</translation>
    </message>
    <message id="transferSending">
        <source>Sending…</source>
        <translation>Отправка…</translation>
    </message>
    <message id="transferChecking">
        <source>Checking…</source>
        <translation>Проверка…</translation>
    </message>
    <message id="transferRestoring">
        <source>Restoring…</source>
        <translation>Восстановление…</translation>
    </message>
    <message id="transferRestored">
        <source>The previous version was put back on the device.</source>
        <translation>Предыдущая версия возвращена на устройство.</translation>
    </message>
    <message id="transferRestoreFailed">
        <source>Putting the previous version back failed; it is saved at {path}</source>
        <translation>Не удалось вернуть предыдущую версию; она сохранена в {path}</translation>
    </message>
    <message id="overwriteWaypointCounts">
        <source>Waypoints: device {device}, local {local}</source>
        <translation>Точки маршрута: устройство {device}, компьютер {local}</translation>
    </message>
    <message id="waypointsManyWarning">
        <source>This mission has {count} waypoints. DJI Fly is known to become unstable with more than 99 waypoints.</source>
        <translation>В этой миссии {count} точек маршрута. DJI Fly известен нестабильной работой при более чем 99 точках.</translation>
    </message>
    <message id="waypointsFarTooManyWarning">
        <source>This mission has {count} waypoints, far more than DJI Fly handles reliably. Consider splitting it.</source>
        <translation>В этой миссии {count} точек маршрута — гораздо больше, чем DJI Fly надёжно обрабатывает. Попробуйте разделить её.</translation>
    </message>
    <message id="restorePreviousVersion">
        <source>Restore previous version…</source>
        <translation>Восстановить предыдущую версию…</translation>
    </message>
    <message id="restorePreviousVersionTitle">
        <source>Restore previous version</source>
        <translation>Восстановить предыдущую версию</translation>
    </message>
    <message id="restorePreviousVersionBody">
        <source>Choose the saved version to put back on the device. The mission on the device now is backed up first.</source>
        <translation>Выберите сохранённую версию, которую нужно вернуть на устройство. Миссия, которая сейчас на устройстве, сначала будет сохранена.</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message id="missionRestored">
        <source>Previous version restored</source>
        <translation>Предыдущая версия восстановлена</translation>
    </message>
    <message id="noMissionBackups">
        <source>No earlier versions of this mission are saved on this computer.</source>
        <translation>На этом компьютере нет сохранённых предыдущих версий этой миссии.</translation>
    </message>
    <message id="missionMap">
        <source>Mission map</source>
        <translation>Карта миссии</translation>
    </message>
    <message id="transferCancelledUnchanged">
        <source>Cancelled; the device was not changed.</source>
        <translation>Отменено; устройство не изменено.</translation>
    </message>
    <message id="transferCancelledRestored">
        <source>Cancelled; the device was restored to the previous version.</source>
        <translation>Отменено; на устройстве восстановлена предыдущая версия.</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled.</source>
        <translation>Отменено.</translation>
    </message>
    <message id="transferRunningTitle">
        <source>A transfer is running</source>
        <translation>Идёт передача</translation>
    </message>
    <message id="transferRunningCloseBody">
        <source>Closing now stops the transfer: the device keeps its previous mission or gets it back. Close anyway?</source>
        <translation>Если закрыть сейчас, передача остановится: на устройстве останется прежняя миссия или она будет возвращена. Всё равно закрыть?</translation>
    </message>
    <message id="stopAndClose">
        <source>Stop and close</source>
        <translation>Остановить и закрыть</translation>
    </message>
    <message id="transferProgress">
        <source>Transfer progress</source>
        <translation>Ход передачи</translation>
    </message>
    <message id="sendRefusedNoWaypoints">
        <source>This mission has no readable waypoints, so it cannot be sent.</source>
        <translation>В этой миссии нет читаемых путевых точек, поэтому её нельзя отправить.</translation>
    </message>
    <message id="sendRefusedCoordinates">
        <source>This mission writes its coordinates as "lon, lat", which cannot be read, so it cannot be sent.</source>
        <translation>Эта миссия записывает координаты как "lon, lat", их нельзя прочитать, поэтому её нельзя отправить.</translation>
    </message>
    <message id="deviceMissionUnreadableTitle">
        <source>Device mission not readable</source>
        <translation>Миссия на устройстве не читается</translation>
    </message>
    <message id="deviceMissionUnreadableBody">
        <source>The mission file on the device is not a readable waypoint mission. A copy of it was saved on this computer:
{path}

Replace it anyway?</source>
        <translation>Файл миссии на устройстве не является читаемой миссией с путевыми точками. Его копия сохранена на этом компьютере:
{path}

Всё равно заменить?</translation>
    </message>
    <message id="replaceAnyway">
        <source>Replace anyway</source>
        <translation>Всё равно заменить</translation>
    </message>
    <message id="routeNoteNoHeights">
        <source>The file gives no heights: every waypoint flies {height} m above the take-off point.</source>
        <translation>В файле нет высот: каждая путевая точка пролетается на {height} м над точкой взлёта.</translation>
    </message>
    <message id="routeNoteMissingHeights">
        <source>Waypoints without a height fly {height} m above the take-off point: {points}.</source>
        <translation>Путевые точки без высоты пролетаются на {height} м над точкой взлёта: {points}.</translation>
    </message>
    <message id="routeNoteHeightsFromFirstPoint">
        <source>Heights above sea level were made relative to the first point ({altitude} m above sea level), taken as the take-off point.</source>
        <translation>Высоты над уровнем моря пересчитаны относительно первой точки ({altitude} м над уровнем моря), принятой за точку взлёта.</translation>
    </message>
    <message id="routeNoteHeightsFromTakeOff">
        <source>Heights above sea level were made relative to the take-off altitude of {altitude} m.</source>
        <translation>Высоты над уровнем моря пересчитаны относительно высоты взлёта {altitude} м.</translation>
    </message>
    <message id="routeNoteGroundHeights">
        <source>Heights above the ground were taken as heights above the take-off point.</source>
        <translation>Высоты над землёй приняты как высоты над точкой взлёта.</translation>
    </message>
    <message id="routeNoteHeightClamped">
        <source>Heights outside {min} to {max} m were brought within that range at waypoints {points}.</source>
        <translation>Высоты вне диапазона от {min} до {max} м приведены в этот диапазон в путевых точках {points}.</translation>
    </message>
    <message id="routeNoteLowHeights">
        <source>Waypoints less than {height} m above the take-off point (check the terrain): {points}.</source>
        <translation>Путевые точки ниже {height} м над точкой взлёта (проверьте рельеф): {points}.</translation>
    </message>
    <message id="routeNoteSpeedClamped">
        <source>Speeds outside {min} to {max} m/s were brought within that range at waypoints {points}.</source>
        <translation>Скорости вне диапазона от {min} до {max} м/с приведены в этот диапазон в путевых точках {points}.</translation>
    </message>
    <message id="routeNoteThinned">
        <source>{from} points were thinned to {to} waypoints (tolerance {tolerance} m).</source>
        <translation>{from} точек прорежено до {to} путевых точек (допуск {tolerance} м).</translation>
    </message>
    <message id="routeNoteToleranceRaised">
        <source>The tolerance was raised to {tolerance} m to keep at most {max} waypoints.</source>
        <translation>Допуск увеличен до {tolerance} м, чтобы осталось не более {max} путевых точек.</translation>
    </message>
    <message id="routeNoteDetailsThinned">
        <source>Thinning also dropped points with actions, speeds, headings or points of interest: {count}.</source>
        <translation>При прореживании удалены и точки с действиями, скоростями, курсами или точками интереса: {count}.</translation>
    </message>
    <message id="routeNoteActionIgnored">
        <source>Unknown Litchi actions were ignored at waypoints {points}.</source>
        <translation>Неизвестные действия Litchi пропущены в путевых точках {points}.</translation>
    </message>
    <message id="routeNoteCurvesIgnored">
        <source>Curved turns were ignored: the drone flies straight to waypoints {points}.</source>
        <translation>Плавные повороты пропущены: дрон летит к путевым точкам {points} по прямой.</translation>
    </message>
    <message id="routeNoteRotationIgnored">
        <source>Rotation directions were ignored at waypoints {points}.</source>
        <translation>Направления поворота пропущены в путевых точках {points}.</translation>
    </message>
    <message id="routeNotePhotoIntervalIgnored">
        <source>Photo intervals were ignored at waypoints {points}.</source>
        <translation>Интервалы фотосъёмки пропущены в путевых точках {points}.</translation>
    </message>
    <message id="routeNoteGimbalFocusIgnored">
        <source>Keeping the camera on the point of interest was ignored at waypoints {points}.</source>
        <translation>Удержание камеры на точке интереса пропущено в путевых точках {points}.</translation>
    </message>
    <message id="routeNoteGimbalAtWaypoint">
        <source>The gimbal pitch is set on reaching waypoints {points} instead of changing gradually.</source>
        <translation>Наклон подвеса задаётся при достижении путевых точек {points}, а не меняется плавно.</translation>
    </message>
    <message id="routeNoteRowsSkipped">
        <source>Rows without a valid latitude and longitude were skipped: {points}.</source>
        <translation>Пропущены строки без правильных широты и долготы: {points}.</translation>
    </message>
    <message id="routeNotePointsSkipped">
        <source>Points with invalid coordinates were skipped: {count}.</source>
        <translation>Пропущены точки с неверными координатами: {count}.</translation>
    </message>
    <message id="routeNoteFeetConverted">
        <source>Feet were converted to metres.</source>
        <translation>Футы переведены в метры.</translation>
    </message>
    <message id="routeNoteShapesIgnored">
        <source>Shapes other than paths and points were ignored: {count}.</source>
        <translation>Фигуры, кроме путей и точек, пропущены: {count}.</translation>
    </message>
    <message id="routeNotePartsJoined">
        <source>{count} paths and points were joined in file order.</source>
        <translation>{count} путей и точек объединены в порядке файла.</translation>
    </message>
    <message id="routeNoteGpxWaypointsIgnored">
        <source>{count} separate waypoints were ignored: the routes and tracks were used.</source>
        <translation>{count} отдельных путевых точек пропущены: использованы маршруты и треки.</translation>
    </message>
    <message id="routeErrorUnreadable">
        <source>{file} cannot be read as a KML, GPX or Litchi CSV route.</source>
        <translation>Не удаётся прочитать {file} как маршрут KML, GPX или CSV Litchi.</translation>
    </message>
    <message id="routeErrorNoPoints">
        <source>{file} holds no route points.</source>
        <translation>В {file} нет точек маршрута.</translation>
    </message>
    <message id="routeErrorAlreadyMission">
        <source>{file} is already a DJI waypoint mission: it can be sent as it is.</source>
        <translation>{file} уже является миссией DJI с путевыми точками: её можно отправить как есть.</translation>
    </message>
    <message id="routeErrorCannotOpen">
        <source>{file} cannot be opened.</source>
        <translation>Не удаётся открыть {file}.</translation>
    </message>
    <message id="routeErrorUnknownType">
        <source>{file} is not a .kml, .kmz, .gpx or .csv file.</source>
        <translation>{file} не является файлом .kml, .kmz, .gpx или .csv.</translation>
    </message>
    <message id="importRoute">
        <source>Import route…</source>
        <translation>Импорт маршрута…</translation>
    </message>
    <message id="importRouteTitle">
        <source>Import route</source>
        <translation>Импорт маршрута</translation>
    </message>
    <message id="importRouteHeight">
        <source>Height where the file gives none</source>
        <translation>Высота, если в файле её нет</translation>
    </message>
    <message id="importRouteSpeed">
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message id="importRouteMaxWaypoints">
        <source>Most waypoints</source>
        <translation>Не более путевых точек</translation>
    </message>
    <message id="importRouteTolerance">
        <source>Thinning tolerance</source>
        <translation>Допуск прореживания</translation>
    </message>
    <message id="importRouteTakeOffGiven">
        <source>Take-off altitude above sea level</source>
        <translation>Высота взлёта над уровнем моря</translation>
    </message>
    <message id="importRouteTakeOffHint">
        <source>Unticked, the first point is taken as the take-off point.</source>
        <translation>Если не отмечено, первая точка считается точкой взлёта.</translation>
    </message>
    <message id="importRouteSummary">
        <source>{count} waypoints from {source} points</source>
        <translation>{count} путевых точек из {source} точек</translation>
    </message>
    <message id="importRouteNoChanges">
        <source>Nothing was dropped or changed.</source>
        <translation>Ничего не удалено и не изменено.</translation>
    </message>
    <message id="importRouteSave">
        <source>Save to folder</source>
        <translation>Сохранить в папку</translation>
    </message>
    <message id="importRouteSaved">
        <source>Route saved as {file}</source>
        <translation>Маршрут сохранён как {file}</translation>
    </message>
    <message id="importRouteFilter">
        <source>Routes (*.kml *.kmz *.gpx *.csv)</source>
        <translation>Маршруты (*.kml *.kmz *.gpx *.csv)</translation>
    </message>
    <message id="importRouteChanges">
        <source>Changes</source>
        <translation>Изменения</translation>
    </message>
</context>
</TS>
