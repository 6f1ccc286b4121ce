<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About VeltoLink</source>
        <translation>关于 VeltoLink</translation>
    </message>
    <message id="adbConnected">
        <source>ADB connected</source>
        <translation>ADB 已连接</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message id="autoUsbRefresh">
        <source>USB auto-refresh</source>
        <translation>USB 自动刷新</translation>
    </message>
    <message id="autoUsbRefreshBody">
        <source>Automatically detect USB connect/disconnect and refresh the device list.</source>
        <translation>自动检测 USB 连接与断开，并刷新设备列表。</translation>
    </message>
    <message id="autoRefreshRestarted">
        <source>Auto refresh restarted</source>
        <translation>自动刷新已重新开始</translation>
    </message>
    <message id="autoUsbRefreshPausedAfterNoChanges">
        <source>Auto USB refresh paused after {seconds} seconds with no device changes.</source>
        <translation>设备已 {seconds} 秒无变化，USB 自动刷新已暂停。</translation>
    </message>
    <message id="addToDeviceFailed">
        <source>Failed to add to device: {error}</source>
        <translation>添加到设备失败：{error}</translation>
    </message>
    <message id="appsToCloseIfOpen">
        <source>Apps to close (if open)</source>
        <translation>需要关闭的应用（如已打开）</translation>
    </message>
    <message id="browseLocalFolder">
        <source>Browse local folder</source>
        <translation>浏览本地文件夹</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="changeLog">
        <source>Change Log</source>
        <translation>更新日志</translation>
    </message>
    <message id="closeBlockingApps">
        <source>Close blocking apps</source>
        <translation>关闭占用的应用</translation>
    </message>
    <message id="closeDjiFly">
        <source>Close DJI Fly</source>
        <translation>关闭 DJI Fly</translation>
    </message>
    <message id="closeUpdateBanner">
        <source>Close update banner</source>
        <translation>关闭更新提示</translation>
    </message>
    <message id="closeUsbAppsBody">
        <source>These apps may block USB access:

{list}

Do you want VeltoLink to close them now and continue?</source>
        <translation>以下应用可能会阻止 USB 访问：

{list}

要让 VeltoLink 立即关闭它们并继续吗？</translation>
    </message>
    <message id="closeUsbAppsTitle">
        <source>Close USB apps?</source>
        <translation>关闭占用 USB 的应用？</translation>
    </message>
    <message id="confirmAddTitle">
        <source>Confirm add?</source>
        <translation>确认添加？</translation>
    </message>
    <message id="confirmAddToDevice">
        <source>Do you want to add this mission to the device?</source>
        <translation>要将此任务添加到设备吗？</translation>
    </message>
    <message id="confirmDeleteDeviceMission">
        <source>Do you want to delete this mission from the device?</source>
        <translation>要从设备中删除此任务吗？</translation>
    </message>
    <message id="confirmDeleteLocalMission">
        <source>Do you want to delete this local mission?</source>
        <translation>要删除此本地任务吗？</translation>
    </message>
    <message id="confirmOverwriteBody">
        <source>Do you want to overwrite this mission?</source>
        <translation>要覆盖此任务吗？</translation>
    </message>
    <message id="confirmOverwriteTitle">
        <source>Confirm overwrite?</source>
        <translation>确认覆盖？</translation>
    </message>
    <message id="connected">
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message id="connectionGuideTitle">
        <source>Connection guide (ADB + MTP + iOS AFC)</source>
        <translation>连接指南（ADB + MTP + iOS AFC）</translation>
    </message>
    <message id="connectionHelp">
        <source>Connection help</source>
        <translation>连接帮助</translation>
    </message>
    <message id="copyLogs">
        <source>Copy logs</source>
        <translation>复制日志</translation>
    </message>
    <message id="copyright">
        <source>© 2026 VeltoLink contributors</source>
        <translation>© 2026 VeltoLink 贡献者</translation>
    </message>
    <message id="daysAgo">
        <source>{value} days ago</source>
        <translation>{value} 天前</translation>
    </message>
    <message id="deleteDeviceMissionFailed">
        <source>Failed to delete device mission: {error}</source>
        <translation>删除设备任务失败：{error}</translation>
    </message>
    <message id="deleteDeviceMissionTitle">
        <source>Delete device mission?</source>
        <translation>删除设备任务？</translation>
    </message>
    <message id="deleteLocalMissionFailed">
        <source>Failed to delete local mission: {error}</source>
        <translation>删除本地任务失败：{error}</translation>
    </message>
    <message id="deleteLocalMissionTitle">
        <source>Delete local mission?</source>
        <translation>删除本地任务？</translation>
    </message>
    <message id="deleteMission">
        <source>Delete mission</source>
        <translation>删除任务</translation>
    </message>
    <message id="details">
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message id="deviceMissions">
        <source>Device missions</source>
        <translation>设备任务</translation>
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
        <translation>如果设备没有出现，请关闭可能占用 USB 资源的应用，然后再次点击“刷新”。

需要关闭的应用（如已打开）：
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
        <translation>找不到设备？</translation>
    </message>
    <message id="devicesCount">
        <source>Devices: {count}</source>
        <translation>设备：{count}</translation>
    </message>
    <message id="djiFlyCloseFailed">
        <source>Unable to close DJI Fly: {error}</source>
        <translation>无法关闭 DJI Fly：{error}</translation>
    </message>
    <message id="djiFlyCloseSent">
        <source>DJI Fly close command sent.</source>
        <translation>已发送关闭 DJI Fly 的命令。</translation>
    </message>
    <message id="djiFlyDetectedOpen">
        <source>DJI Fly detected open</source>
        <translation>检测到 DJI Fly 已打开</translation>
    </message>
    <message id="djiFlyOpen">
        <source>DJI Fly is open</source>
        <translation>DJI Fly 已打开</translation>
    </message>
    <message id="djiFlyOpenBody">
        <source>DJI Fly was detected as open on the device.

For more reliable mission transfer, make sure Waypoint mode is not active.

If you want, I can close the app for you.</source>
        <translation>检测到设备上的 DJI Fly 已打开。

为了更可靠地传输任务，请确保航点模式（Waypoint）未处于活动状态。

如有需要，我可以替你关闭该应用。</translation>
    </message>
    <message id="djiFlyStateCannotVerify">
        <source>DJI Fly state cannot be verified</source>
        <translation>无法确认 DJI Fly 状态</translation>
    </message>
    <message id="djiFlyUnknown">
        <source>Unable to verify DJI Fly status</source>
        <translation>无法确认 DJI Fly 状态</translation>
    </message>
    <message id="djiFlyUnknownBody">
        <source>Unable to verify whether DJI Fly is open on this device.

If it is open, we recommend keeping mission/waypoint mode disabled for more reliable transfer.</source>
        <translation>无法确认此设备上的 DJI Fly 是否已打开。

如果已打开，建议保持任务/航点模式关闭，以便更可靠地传输。</translation>
    </message>
    <message id="djiRcNotSupported">
        <source>DJI RC not supported in MTP</source>
        <translation>DJI RC 不支持 MTP</translation>
    </message>
    <message id="djiRcUnsupportedBody">
        <source>This device cannot work with VeltoLink over MTP because DJI RC is locked for mission access.

Some older firmware versions allowed enabling USB debugging in Developer options.
With USB debugging enabled, DJI RC can work with VeltoLink through ADB.</source>
        <translation>由于 DJI RC 锁定了任务访问，此设备无法通过 MTP 与 VeltoLink 配合使用。

某些较旧的固件版本允许在开发者选项中启用 USB 调试。
启用 USB 调试后，DJI RC 可以通过 ADB 与 VeltoLink 配合使用。</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed: {error}</source>
        <translation>下载失败：{error}</translation>
    </message>
    <message id="downloadLabel">
        <source>Download: {value}</source>
        <translation>下载：{value}</translation>
    </message>
    <message id="downloadPreviewImage">
        <source>Download preview image</source>
        <translation>下载预览图</translation>
    </message>
    <message id="downloadingAppleComponents">
        <source>Downloading Apple components...</source>
        <translation>正在下载 Apple 组件...</translation>
    </message>
    <message id="downloadingAppleComponentsPercent">
        <source>Downloading Apple components... {percent}%</source>
        <translation>正在下载 Apple 组件... {percent}%</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message id="fileAlreadyExists">
        <source>File already exists</source>
        <translation>文件已存在</translation>
    </message>
    <message id="fileAlreadyExistsBody">
        <source>The file "{file}" already exists in the local folder.

Choose what to do.</source>
        <translation>本地文件夹中已存在文件“{file}”。

请选择操作。</translation>
    </message>
    <message id="helpAdbBody">
        <source>Use this mode for reliable file operations when USB debugging is available. ADB is usually faster and more stable for mission upload/download.</source>
        <translation>在可以使用 USB 调试时，使用此模式进行可靠的文件操作。上传/下载任务时，ADB 通常更快、更稳定。</translation>
    </message>
    <message id="helpAdbBullet1">
        <source>On phone: enable Developer options and USB debugging.</source>
        <translation>在手机上：启用开发者选项和 USB 调试。</translation>
    </message>
    <message id="helpAdbBullet2">
        <source>Connect USB and accept the "Allow USB debugging" prompt.</source>
        <translation>连接 USB，并接受“允许 USB 调试吗？”提示。</translation>
    </message>
    <message id="helpAdbBullet3">
        <source>In VeltoLink: press Refresh and select the ADB device.</source>
        <translation>在 VeltoLink 中：点击“刷新”并选择 ADB 设备。</translation>
    </message>
    <message id="helpAdbTitle">
        <source>ADB (Android Debug Bridge)</source>
        <translation>ADB (Android Debug Bridge)</translation>
    </message>
    <message id="helpIosBody">
        <source>For DJI Fly on iPhone/iPad, VeltoLink uses Apple File Sharing through AFC.</source>
        <translation>对于 iPhone/iPad 上的 DJI Fly，VeltoLink 通过 AFC 使用 Apple 文件共享。</translation>
    </message>
    <message id="helpIosBullet1">
        <source>Connect iPhone via USB and unlock it.</source>
        <translation>通过 USB 连接 iPhone 并解锁。</translation>
    </message>
    <message id="helpIosBullet2">
        <source>On Windows install iTunes from https://www.apple.com/itunes/download/win64 so Apple Mobile Device Support is present.</source>
        <translation>在 Windows 上从 https://www.apple.com/itunes/download/win64 安装 iTunes，以便系统中具备 Apple Mobile Device Support。</translation>
    </message>
    <message id="helpIosBullet3">
        <source>DJI Fly missions are read from Documents/wayline_mission.</source>
        <translation>DJI Fly 任务从 Documents/wayline_mission 读取。</translation>
    </message>
    <message id="helpIosTitle">
        <source>iOS (AFC / House Arrest)</source>
        <translation>iOS (AFC / House Arrest)</translation>
    </message>
    <message id="helpMtpBody">
        <source>Use this mode when ADB is unavailable, or for devices/controllers that expose storage via MTP only.</source>
        <translation>当 ADB 不可用，或设备/遥控器仅通过 MTP 提供存储时，使用此模式。</translation>
    </message>
    <message id="helpMtpBullet1">
        <source>On phone/controller: set USB mode to File transfer (MTP).</source>
        <translation>在手机/遥控器上：将 USB 模式设为“文件传输 (MTP)”。</translation>
    </message>
    <message id="helpMtpBullet2">
        <source>Keep screen unlocked while connecting USB.</source>
        <translation>连接 USB 时保持屏幕解锁。</translation>
    </message>
    <message id="helpMtpBullet3">
        <source>Press Refresh in VeltoLink and select the MTP device.</source>
        <translation>在 VeltoLink 中点击“刷新”并选择 MTP 设备。</translation>
    </message>
    <message id="helpMtpTitle">
        <source>MTP (Media Transfer Protocol)</source>
        <translation>MTP (Media Transfer Protocol)</translation>
    </message>
    <message id="helpTipsBullet1">
        <source>If MTP does not appear, close apps that can capture USB devices (Google Drive, Dropbox, OneDrive, Apple Preview, Android File Transfer, OpenMTP).</source>
        <translation>如果 MTP 没有出现，请关闭可能占用 USB 设备的应用（Google Drive、Dropbox、OneDrive、Apple Preview、Android File Transfer、OpenMTP）。</translation>
    </message>
    <message id="helpTipsBullet2">
        <source>Try reconnecting USB cable and avoid hubs/adapters during troubleshooting.</source>
        <translation>尝试重新连接 USB 数据线，排查问题时避免使用集线器/转接头。</translation>
    </message>
    <message id="helpTipsBullet3">
        <source>If ADB works but MTP does not, continue with ADB for transfers when possible.</source>
        <translation>如果 ADB 可用而 MTP 不可用，请尽量继续使用 ADB 传输。</translation>
    </message>
    <message id="helpTipsBullet4">
        <source>If neither mode appears, unplug/replug, unlock device, and press Refresh again.</source>
        <translation>如果两种模式都没有出现，请拔下并重新插入数据线，解锁设备，然后再次点击“刷新”。</translation>
    </message>
    <message id="helpTipsTitle">
        <source>Tips and Tricks</source>
        <translation>提示与技巧</translation>
    </message>
    <message id="hideLogs">
        <source>Hide logs</source>
        <translation>隐藏日志</translation>
    </message>
    <message id="hoursAgo">
        <source>{value} hours ago</source>
        <translation>{value} 小时前</translation>
    </message>
    <message id="install">
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message id="installing">
        <source>Installing...</source>
        <translation>正在安装...</translation>
    </message>
    <message id="installingDrivers">
        <source>Installing drivers...</source>
        <translation>正在安装驱动程序...</translation>
    </message>
    <message id="iosInstallCompletedTitle">
        <source>iPhone driver installation completed</source>
        <translation>iPhone 驱动程序安装完成</translation>
    </message>
    <message id="iosInstallFailedBody">
        <source>Automatic installation failed.

{error}</source>
        <translation>自动安装失败。

{error}</translation>
    </message>
    <message id="iosInstallFailedTitle">
        <source>iPhone driver installation failed</source>
        <translation>iPhone 驱动程序安装失败</translation>
    </message>
    <message id="iosInstallRebootRequired">
        <source>A system reboot is required before iPhone USB support is fully available.</source>
        <translation>需要重新启动系统，iPhone USB 支持才能完全可用。</translation>
    </message>
    <message id="iosInstallSuccessBody">
        <source>✅ Installation completed successfully.

If iPhone still does not connect, disconnect and reconnect it, tap Trust/Allow on the device, then press Refresh.</source>
        <translation>✅ 安装成功完成。

如果 iPhone 仍无法连接，请断开后重新连接，在设备上轻点“信任/允许”，然后点击“刷新”。</translation>
    </message>
    <message id="iosSupportMissingBody">
        <source>An iOS device is connected, but required drivers to communicate with it are missing.

VeltoLink can download and install them for you.</source>
        <translation>已连接 iOS 设备，但缺少与其通信所需的驱动程序。

VeltoLink 可以为你下载并安装。</translation>
    </message>
    <message id="iphoneAfcToolsMissing">
        <source>iPhone AFC tools missing in this build</source>
        <translation>此版本缺少 iPhone AFC 工具</translation>
    </message>
    <message id="iphoneSupportRequired">
        <source>iPhone support required</source>
        <translation>需要 iPhone 支持</translation>
    </message>
    <message id="kmzSavedTo">
        <source>KMZ saved to {path}</source>
        <translation>KMZ 已保存到 {path}</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="latestVersion">
        <source>Latest version: {value}</source>
        <translation>最新版本：{value}</translation>
    </message>
    <message id="loadingMissions">
        <source>Loading missions from device...</source>
        <translation>正在从设备加载任务...</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message id="localCount">
        <source>Local: {count}</source>
        <translation>本地：{count}</translation>
    </message>
    <message id="localMissions">
        <source>Local missions</source>
        <translation>本地任务</translation>
    </message>
    <message id="localPath">
        <source>Local path: {path}</source>
        <translation>本地路径：{path}</translation>
    </message>
    <message id="logs">
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message id="logsCopied">
        <source>Logs copied to clipboard</source>
        <translation>日志已复制到剪贴板</translation>
    </message>
    <message id="mandatoryUpdateAvailable">
        <source>Mandatory update available</source>
        <translation>有强制更新</translation>
    </message>
    <message id="mandatoryUpdateBanner">
        <source>This app version ({currentVersion}) is deprecated and no longer supported. Update available ({version}).</source>
        <translation>此应用版本（{currentVersion}）已弃用，不再受支持。有可用更新（{version}）。</translation>
    </message>
    <message id="mandatoryUpdateBody">
        <source>An update is required. App behavior may be unstable until updated.</source>
        <translation>需要更新。更新前应用可能运行不稳定。</translation>
    </message>
    <message id="minsAgo">
        <source>{value} min ago</source>
        <translation>{value} 分钟前</translation>
    </message>
    <message id="mission">
        <source>Mission</source>
        <translation>任务</translation>
    </message>
    <message id="missionAddedToDevice">
        <source>Mission added to device</source>
        <translation>任务已添加到设备</translation>
    </message>
    <message id="missionSentToDevice">
        <source>Mission sent to device</source>
        <translation>任务已发送到设备</translation>
    </message>
    <message id="missionSourceWarning">
        <source>Mission source warning</source>
        <translation>任务来源警告</translation>
    </message>
    <message id="missionsCount">
        <source>Missions: {count}</source>
        <translation>任务：{count}</translation>
    </message>
    <message id="mode">
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message id="modified">
        <source>Modified</source>
        <translation>修改时间</translation>
    </message>
    <message id="modifiedAt">
        <source>Modified at: {value}</source>
        <translation>修改时间：{value}</translation>
    </message>
    <message id="monthsAgo">
        <source>{value} months ago</source>
        <translation>{value} 个月前</translation>
    </message>
    <message id="mtpAccessBlockedApplePreviewHint">
        <source>Apple Preview is active: close Preview, then press Refresh.</source>
        <translation>Apple Preview 正在运行：请关闭“预览”，然后点击“刷新”。</translation>
    </message>
    <message id="mtpAccessBlockedCloseAppsAndRefresh">
        <source>Close any apps that may be using USB resources.</source>
        <translation>请关闭可能正在使用 USB 资源的应用。</translation>
    </message>
    <message id="mtpAccessBlockedReconnectCableNote">
        <source>After closing the apps that may be blocking the USB port, if you still do not see your device, try unplugging and reconnecting the cable.</source>
        <translation>关闭可能占用 USB 端口的应用后，如果仍然看不到设备，请尝试拔下并重新连接数据线。</translation>
    </message>
    <message id="mtpReenumerationHintBody">
        <source>If USB still does not work after closing apps, unplug and reconnect the USB cable, or switch USB mode on the phone (Photo transfer, then File transfer).</source>
        <translation>如果关闭应用后 USB 仍无法工作，请拔下并重新连接 USB 数据线，或在手机上切换 USB 模式（先切到“传输照片”，再切到“文件传输”）。</translation>
    </message>
    <message id="mtpAccessBlockedCloseAppsAndAutoRefresh">
        <source>Close any apps that may be using USB resources. With USB auto-refresh active, wait a few seconds for a new detection or press {refresh}.</source>
        <translation>请关闭可能正在使用 USB 资源的应用。USB 自动刷新已开启时，请等待几秒以重新检测，或点击 {refresh}。</translation>
    </message>
    <message id="mtpAccessBlockedDetectedProcesses">
        <source>Detected processes that may be locking USB:</source>
        <translation>检测到可能锁定 USB 的进程：</translation>
    </message>
    <message id="mtpAccessBlockedIntro">
        <source>VeltoLink can see the USB device, but something is preventing access to it.</source>
        <translation>VeltoLink 能看到该 USB 设备，但有程序阻止了对它的访问。</translation>
    </message>
    <message id="mtpAccessBlockedNoProcessIdentified">
        <source>No blocking process was identified automatically.</source>
        <translation>未能自动识别出占用的进程。</translation>
    </message>
    <message id="mtpAccessBlockedPtpCameraHint">
        <source>PTPCamera is active: close Preview/Photos/Image Capture, then press Refresh.</source>
        <translation>PTPCamera 正在运行：请关闭“预览”/“照片”/“图像捕捉”，然后点击“刷新”。</translation>
    </message>
    <message id="mtpAccessBlockedUnknownProcess">
        <source>• Unknown process</source>
        <translation>• 未知进程</translation>
    </message>
    <message id="mtpUsbOwnerLikelyCause">
        <source>An exclusive USB lock was detected: this is the most likely root cause.</source>
        <translation>检测到 USB 独占锁定：这很可能就是根本原因。</translation>
    </message>
    <message id="usbExclusiveOwnerBy">
        <source>Exclusive USB lock holder: {owner}</source>
        <translation>USB 独占锁定者：{owner}</translation>
    </message>
    <message id="usbExclusiveOwnerGeneric">
        <source>Exclusive USB lock holder</source>
        <translation>USB 已被独占锁定</translation>
    </message>
    <message id="mtpConnected">
        <source>USB connected</source>
        <translation>USB 已连接</translation>
    </message>
    <message id="mtpDetectedNotAccessible">
        <source>USB device detected, but not accessible</source>
        <translation>已检测到 USB 设备，但无法访问</translation>
    </message>
    <message id="mtpNotReadableShort">
        <source>USB not readable</source>
        <translation>USB 无法读取</translation>
    </message>
    <message id="mtpNotReadableTitle">
        <source>USB device not readable</source>
        <translation>USB 设备无法读取</translation>
    </message>
    <message id="mtpUnreadableHintBody">
        <source>The selected USB device is visible on USB, but cannot be read with the USB protocol.

Possible causes:
• An app is locking USB access.
• The phone/controller is not in File transfer USB mode.

VeltoLink currently does not detect any USB-blocking apps, so the most likely cause is that the device is not in File Transfer mode.

Please set USB mode to File transfer USB, then press Refresh.
Alternatively, enable USB debugging in the device Developer options and connect via ADB.</source>
        <translation>所选 USB 设备在 USB 上可见，但无法通过 USB 协议读取。

可能的原因：
• 有应用正在锁定 USB 访问。
• 手机/遥控器未处于“文件传输”USB 模式。

VeltoLink 目前未检测到任何占用 USB 的应用，因此最可能的原因是设备未处于“文件传输”模式。

请将 USB 模式设为“文件传输”，然后点击“刷新”。
或者，在设备的开发者选项中启用 USB 调试，并通过 ADB 连接。</translation>
    </message>
    <message id="nerd">
        <source>Nerd</source>
        <translation>极客</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>否</translation>
    </message>
    <message id="noKmz">
        <source>No KMZ files found in the selected folder.</source>
        <translation>所选文件夹中未找到 KMZ 文件。</translation>
    </message>
    <message id="noLocalFolder">
        <source>No local folder selected</source>
        <translation>未选择本地文件夹</translation>
    </message>
    <message id="connectDeviceToViewMissions">
        <source>Connect a device to view missions.</source>
        <translation>连接设备以查看任务。</translation>
    </message>
    <message id="noMissions">
        <source>No missions found for the selected device.</source>
        <translation>所选设备上未找到任务。</translation>
    </message>
    <message id="nonVeltoMissionBody">
        <source>This mission appears not created with the tools in the Velto ecosystem. Please try Plotwick.</source>
        <translation>此任务似乎不是用 Velto 生态系统中的工具创建的。请试试 Plotwick。</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="oneDayAgo">
        <source>1 day ago</source>
        <translation>1 天前</translation>
    </message>
    <message id="oneHourAgo">
        <source>1 hour ago</source>
        <translation>1 小时前</translation>
    </message>
    <message id="oneMonthAgo">
        <source>1 month ago</source>
        <translation>1 个月前</translation>
    </message>
    <message id="oneYearAgo">
        <source>1 year ago</source>
        <translation>1 年前</translation>
    </message>
    <message id="openSite">
        <source>Open site</source>
        <translation>打开网站</translation>
    </message>
    <message id="overwrite">
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message id="path">
        <source>Path: {value}</source>
        <translation>路径：{value}</translation>
    </message>
    <message id="plannerUrlLabel">
        <source>veltolink.app/planner</source>
        <translation>veltolink.app/planner</translation>
    </message>
    <message id="pois">
        <source>POI: {value}</source>
        <translation>POI：{value}</translation>
    </message>
    <message id="preparingInstallation">
        <source>Preparing installation...</source>
        <translation>正在准备安装...</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message id="previewDownloadFailed">
        <source>Preview download failed: {error}</source>
        <translation>预览下载失败：{error}</translation>
    </message>
    <message id="previewSaveFailed">
        <source>Preview save failed: {error}</source>
        <translation>预览保存失败：{error}</translation>
    </message>
    <message id="previewSavedTo">
        <source>Preview saved to {path}</source>
        <translation>预览已保存到 {path}</translation>
    </message>
    <message id="proceedMissionTransfer">
        <source>Proceed with mission transfer</source>
        <translation>继续传输任务</translation>
    </message>
    <message id="proceedMissionTransferCountdown">
        <source>Proceed with mission transfer ({seconds}s)</source>
        <translation>继续传输任务（{seconds} 秒）</translation>
    </message>
    <message id="refreshDevices">
        <source>Refresh devices</source>
        <translation>刷新设备</translation>
    </message>
    <message id="refreshLocalMissions">
        <source>Refresh local missions</source>
        <translation>刷新本地任务</translation>
    </message>
    <message id="refreshMission">
        <source>Refresh missions</source>
        <translation>刷新任务</translation>
    </message>
    <message id="selectDevice">
        <source>Select device</source>
        <translation>选择设备</translation>
    </message>
    <message id="sendToDeviceFailed">
        <source>Failed to send to device: {error}</source>
        <translation>发送到设备失败：{error}</translation>
    </message>
    <message id="sendToDeviceOverwrite">
        <source>Send to device (overwrite)</source>
        <translation>发送到设备（覆盖）</translation>
    </message>
    <message id="sendToLocalAdd">
        <source>Send to local missions (add)</source>
        <translation>发送到本地任务（添加）</translation>
    </message>
    <message id="sensitiveAppsDetected">
        <source>Sensitive apps detected</source>
        <translation>检测到敏感应用</translation>
    </message>
    <message id="sensitiveAppsWarningBody">
        <source>These apps may interfere with USB access:

{list}

For safety, VeltoLink will not force-close them.
Please close them manually to avoid possible data loss.</source>
        <translation>以下应用可能会干扰 USB 访问：

{list}

为安全起见，VeltoLink 不会强制关闭它们。
请手动关闭，以免可能的数据丢失。</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="showLogs">
        <source>Show logs</source>
        <translation>显示日志</translation>
    </message>
    <message id="smart">
        <source>Smart</source>
        <translation>智能</translation>
    </message>
    <message id="smartModeInfoBody">
        <source>Smart mode automatically selects the best available connection for the connected device and hides everything you do not need for a cleaner interface.</source>
        <translation>智能模式会自动为已连接的设备选择最佳可用连接，并隐藏所有不需要的内容，让界面更简洁。</translation>
    </message>
    <message id="smartModeInfoTitle">
        <source>What Smart mode does</source>
        <translation>智能模式有什么作用</translation>
    </message>
    <message id="smartModeInfoTooltip">
        <source>What this setting does</source>
        <translation>此设置有什么作用</translation>
    </message>
    <message id="systemDefault">
        <source>System default</source>
        <translation>跟随系统</translation>
    </message>
    <message id="unableOpenMissionDetails">
        <source>Unable to open mission details: {error}</source>
        <translation>无法打开任务详情：{error}</translation>
    </message>
    <message id="unknownDevice">
        <source>Unknown device</source>
        <translation>未知设备</translation>
    </message>
    <message id="updateAvailableBody">
        <source>A new update is available.</source>
        <translation>有新的更新可用。</translation>
    </message>
    <message id="updateAvailableTitle">
        <source>Update available</source>
        <translation>有可用更新</translation>
    </message>
    <message id="updateBannerOptional">
        <source>Update available ({version}). Tap for details/download.</source>
        <translation>有可用更新（{version}）。点击查看详情/下载。</translation>
    </message>
    <message id="updateRecommended">
        <source>Update recommended</source>
        <translation>建议更新</translation>
    </message>
    <message id="updateRecommendedBody">
        <source>This app version is no longer supported. Updating is strongly recommended for a better experience.</source>
        <translation>此应用版本已不再受支持。强烈建议更新以获得更好的体验。</translation>
    </message>
    <message id="usbModeCheck">
        <source>USB mode check</source>
        <translation>USB 模式检查</translation>
    </message>
    <message id="mtpModeHintBody">
        <source>The phone is visible, but Android folders are not exposed.

This usually means USB mode is set to Photo transfer (Photo transfer).
On the phone, switch USB mode to File transfer USB.

If already in USB, unlock the phone and accept any USB access prompts.</source>
        <translation>手机可见，但 Android 文件夹未公开。

这通常表示 USB 模式被设为“传输照片 (PTP)”。
请在手机上将 USB 模式切换为“文件传输”。

如果已经是“文件传输”，请解锁手机并接受所有 USB 访问提示。</translation>
    </message>
    <message id="version">
        <source>Version {value}</source>
        <translation>版本 {value}</translation>
    </message>
    <message id="waypoints">
        <source>Waypoints: {value}</source>
        <translation>航点：{value}</translation>
    </message>
    <message id="wp">
        <source>WP</source>
        <translation>WP</translation>
    </message>
    <message id="yearsAgo">
        <source>{value} years ago</source>
        <translation>{value} 年前</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message id="yesCloseApps">
        <source>Yes, close apps</source>
        <translation>是，关闭应用</translation>
    </message>
    <message id="helpIosBullet2NonWindows">
        <source>On this system install usbmuxd and libimobiledevice's idevice_id and idevicename (Debian: usbmuxd, libimobiledevice-utils) so the iPhone can be reached; the app's own afc_courier moves the files.</source>
        <translation>请在此系统上安装 usbmuxd 以及 libimobiledevice 的 idevice_id 和 idevicename（Debian：usbmuxd、libimobiledevice-utils），以便连接 iPhone；文件由应用自带的 afc_courier 传输。</translation>
    </message>
    <message id="iosToolsNeededBody">
        <source>To reach an iPhone or iPad, this system needs usbmuxd and libimobiledevice's idevice_id and idevicename (Debian: sudo apt install usbmuxd libimobiledevice-utils); the files move through afc_courier, which comes with the app.

Install them with the package manager, reconnect the device, unlock it and press Refresh.</source>
        <translation>要连接 iPhone 或 iPad，此系统需要 usbmuxd 以及 libimobiledevice 的 idevice_id 和 idevicename（Debian：sudo apt install usbmuxd libimobiledevice-utils）；文件由应用自带的 afc_courier 传输。

请用软件包管理器安装，重新连接设备，解锁后按“刷新”。</translation>
    </message>
    <message id="sendUsageStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>发送匿名使用统计</translation>
    </message>
    <message id="licences">
        <source>Licences</source>
        <translation>许可证</translation>
    </message>
    <message id="appleSupportMissingTitle">
        <source>Apple device support missing</source>
        <translation>缺少 Apple 设备支持</translation>
    </message>
    <message id="coordinatesNotReadable">
        <source>coordinates not readable</source>
        <translation>无法读取坐标</translation>
    </message>
    <message id="dropOnlyKmzFiles">
        <source>Only KMZ files can be added: {files}</source>
        <translation>只能添加 KMZ 文件：{files}</translation>
    </message>
    <message id="transferBackingUp">
        <source>Backing up…</source>
        <translation>正在备份…</translation>
    </message>
    <message id="transferSending">
        <source>Sending…</source>
        <translation>正在发送…</translation>
    </message>
    <message id="transferChecking">
        <source>Checking…</source>
        <translation>正在检查…</translation>
    </message>
    <message id="transferRestoring">
        <source>Restoring…</source>
        <translation>正在恢复…</translation>
    </message>
    <message id="transferRestored">
        <source>The previous version was put back on the device.</source>
        <translation>已将之前的版本恢复到设备上。</translation>
    </message>
    <message id="transferRestoreFailed">
        <source>Putting the previous version back failed; it is saved at {path}</source>
        <translation>无法恢复之前的版本；它保存在 {path}</translation>
    </message>
    <message id="overwriteWaypointCounts">
        <source>Waypoints: device {device}, local {local}</source>
        <translation>航点：设备 {device}，本地 {local}</translation>
    </message>
    <message id="waypointsManyWarning">
        <source>This mission has {count} waypoints. DJI Fly is known to become unstable with more than 99 waypoints.</source>
        <translation>此任务有 {count} 个航点。已知 DJI Fly 在超过 99 个航点时会变得不稳定。</translation>
    </message>
    <message id="waypointsFarTooManyWarning">
        <source>This mission has {count} waypoints, far more than DJI Fly handles reliably. Consider splitting it.</source>
        <translation>此任务有 {count} 个航点，远超 DJI Fly 能可靠处理的数量。建议将其拆分。</translation>
    </message>
    <message id="restorePreviousVersion">
        <source>Restore previous version…</source>
        <translation>恢复之前的版本…</translation>
    </message>
    <message id="restorePreviousVersionTitle">
        <source>Restore previous version</source>
        <translation>恢复之前的版本</translation>
    </message>
    <message id="restorePreviousVersionBody">
        <source>Choose the saved version to put back on the device. The mission on the device now is backed up first.</source>
        <translation>选择要恢复到设备上的已保存版本。设备上当前的任务会先被备份。</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message id="missionRestored">
        <source>Previous version restored</source>
        <translation>已恢复之前的版本</translation>
    </message>
    <message id="noMissionBackups">
        <source>No earlier versions of this mission are saved on this computer.</source>
        <translation>此计算机上没有保存此任务的早期版本。</translation>
    </message>
    <message id="missionMap">
        <source>Mission map</source>
        <translation>任务地图</translation>
    </message>
    <message id="transferCancelledUnchanged">
        <source>Cancelled; the device was not changed.</source>
        <translation>已取消；设备未被更改。</translation>
    </message>
    <message id="transferCancelledRestored">
        <source>Cancelled; the device was restored to the previous version.</source>
        <translation>已取消；设备已恢复到先前版本。</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message id="transferRunningTitle">
        <source>A transfer is running</source>
        <translation>正在传输</translation>
    </message>
    <message id="transferRunningCloseBody">
        <source>Closing now stops the transfer: the device keeps its previous mission or gets it back. Close anyway?</source>
        <translation>现在关闭将停止传输：设备会保留或恢复之前的任务。仍要关闭吗？</translation>
    </message>
    <message id="stopAndClose">
        <source>Stop and close</source>
        <translation>停止并关闭</translation>
    </message>
    <message id="transferProgress">
        <source>Transfer progress</source>
        <translation>传输进度</translation>
    </message>
    <message id="sendRefusedNoWaypoints">
        <source>This mission has no readable waypoints, so it cannot be sent.</source>
        <translation>此任务没有可读取的航点，因此无法发送。</translation>
    </message>
    <message id="sendRefusedCoordinates">
        <source>This mission writes its coordinates as "lon, lat", which cannot be read, so it cannot be sent.</source>
        <translation>此任务将坐标写为 "lon, lat"，无法读取，因此无法发送。</translation>
    </message>
    <message id="deviceMissionUnreadableTitle">
        <source>Device mission not readable</source>
        <translation>设备任务无法读取</translation>
    </message>
    <message id="deviceMissionUnreadableBody">
        <source>The mission file on the device is not a readable waypoint mission. A copy of it was saved on this computer:
{path}

Replace it anyway?</source>
        <translation>设备上的任务文件不是可读取的航点任务。已在此电脑上保存一份副本：
{path}

仍要替换吗？</translation>
    </message>
    <message id="replaceAnyway">
        <source>Replace anyway</source>
        <translation>仍要替换</translation>
    </message>
    <message id="routeNoteNoHeights">
        <source>The file gives no heights: every waypoint flies {height} m above the take-off point.</source>
        <translation>文件未提供高度：每个航点均在起飞点上方 {height} 米飞行。</translation>
    </message>
    <message id="routeNoteMissingHeights">
        <source>Waypoints without a height fly {height} m above the take-off point: {points}.</source>
        <translation>没有高度的航点在起飞点上方 {height} 米飞行：{points}。</translation>
    </message>
    <message id="routeNoteHeightsFromFirstPoint">
        <source>Heights above sea level were made relative to the first point ({altitude} m above sea level), taken as the take-off point.</source>
        <translation>海拔高度已换算为相对第一个点（海拔 {altitude} 米）的高度，该点视为起飞点。</translation>
    </message>
    <message id="routeNoteHeightsFromTakeOff">
        <source>Heights above sea level were made relative to the take-off altitude of {altitude} m.</source>
        <translation>海拔高度已换算为相对起飞海拔 {altitude} 米的高度。</translation>
    </message>
    <message id="routeNoteGroundHeights">
        <source>Heights above the ground were taken as heights above the take-off point.</source>
        <translation>离地高度已按相对起飞点的高度处理。</translation>
    </message>
    <message id="routeNoteHeightClamped">
        <source>Heights outside {min} to {max} m were brought within that range at waypoints {points}.</source>
        <translation>超出 {min} 至 {max} 米范围的高度已在航点 {points} 处调整到该范围内。</translation>
    </message>
    <message id="routeNoteLowHeights">
        <source>Waypoints less than {height} m above the take-off point (check the terrain): {points}.</source>
        <translation>距起飞点不足 {height} 米的航点（请检查地形）：{points}。</translation>
    </message>
    <message id="routeNoteSpeedClamped">
        <source>Speeds outside {min} to {max} m/s were brought within that range at waypoints {points}.</source>
        <translation>超出 {min} 至 {max} 米/秒范围的速度已在航点 {points} 处调整到该范围内。</translation>
    </message>
    <message id="routeNoteThinned">
        <source>{from} points were thinned to {to} waypoints (tolerance {tolerance} m).</source>
        <translation>{from} 个点已精简为 {to} 个航点（容差 {tolerance} 米）。</translation>
    </message>
    <message id="routeNoteToleranceRaised">
        <source>The tolerance was raised to {tolerance} m to keep at most {max} waypoints.</source>
        <translation>为保留最多 {max} 个航点，容差已提高到 {tolerance} 米。</translation>
    </message>
    <message id="routeNoteDetailsThinned">
        <source>Thinning also dropped points with actions, speeds, headings or points of interest: {count}.</source>
        <translation>精简时也删除了带有动作、速度、航向或兴趣点的点：{count}。</translation>
    </message>
    <message id="routeNoteActionIgnored">
        <source>Unknown Litchi actions were ignored at waypoints {points}.</source>
        <translation>已忽略航点 {points} 处的未知 Litchi 动作。</translation>
    </message>
    <message id="routeNoteCurvesIgnored">
        <source>Curved turns were ignored: the drone flies straight to waypoints {points}.</source>
        <translation>已忽略弯道转弯：无人机直线飞往航点 {points}。</translation>
    </message>
    <message id="routeNoteRotationIgnored">
        <source>Rotation directions were ignored at waypoints {points}.</source>
        <translation>已忽略航点 {points} 处的旋转方向。</translation>
    </message>
    <message id="routeNotePhotoIntervalIgnored">
        <source>Photo intervals were ignored at waypoints {points}.</source>
        <translation>已忽略航点 {points} 处的拍照间隔。</translation>
    </message>
    <message id="routeNoteGimbalFocusIgnored">
        <source>Keeping the camera on the point of interest was ignored at waypoints {points}.</source>
        <translation>已忽略航点 {points} 处让相机对准兴趣点的设置。</translation>
    </message>
    <message id="routeNoteGimbalAtWaypoint">
        <source>The gimbal pitch is set on reaching waypoints {points} instead of changing gradually.</source>
        <translation>云台俯仰在到达航点 {points} 时设定，而不是逐渐变化。</translation>
    </message>
    <message id="routeNoteRowsSkipped">
        <source>Rows without a valid latitude and longitude were skipped: {points}.</source>
        <translation>已跳过没有有效纬度和经度的行：{points}。</translation>
    </message>
    <message id="routeNotePointsSkipped">
        <source>Points with invalid coordinates were skipped: {count}.</source>
        <translation>已跳过坐标无效的点：{count}。</translation>
    </message>
    <message id="routeNoteFeetConverted">
        <source>Feet were converted to metres.</source>
        <translation>英尺已换算为米。</translation>
    </message>
    <message id="routeNoteShapesIgnored">
        <source>Shapes other than paths and points were ignored: {count}.</source>
        <translation>已忽略路径和点以外的图形：{count}。</translation>
    </message>
    <message id="routeNotePartsJoined">
        <source>{count} paths and points were joined in file order.</source>
        <translation>已按文件顺序连接 {count} 条路径和点。</translation>
    </message>
    <message id="routeNoteGpxWaypointsIgnored">
        <source>{count} separate waypoints were ignored: the routes and tracks were used.</source>
        <translation>已忽略 {count} 个独立航点：使用了路线和轨迹。</translation>
    </message>
    <message id="routeErrorUnreadable">
        <source>{file} cannot be read as a KML, GPX or Litchi CSV route.</source>
        <translation>无法将 {file} 读取为 KML、GPX 或 Litchi CSV 航线。</translation>
    </message>
    <message id="routeErrorNoPoints">
        <source>{file} holds no route points.</source>
        <translation>{file} 中没有航线点。</translation>
    </message>
    <message id="routeErrorAlreadyMission">
        <source>{file} is already a DJI waypoint mission: it can be sent as it is.</source>
        <translation>{file} 已是 DJI 航点任务，可直接发送。</translation>
    </message>
    <message id="routeErrorCannotOpen">
        <source>{file} cannot be opened.</source>
        <translation>无法打开 {file}。</translation>
    </message>
    <message id="routeErrorUnknownType">
        <source>{file} is not a .kml, .kmz, .gpx or .csv file.</source>
        <translation>{file} 不是 .kml、.kmz、.gpx 或 .csv 文件。</translation>
    </message>
    <message id="importRoute">
        <source>Import route…</source>
        <translation>导入航线…</translation>
    </message>
    <message id="importRouteTitle">
        <source>Import route</source>
        <translation>导入航线</translation>
    </message>
    <message id="importRouteHeight">
        <source>Height where the file gives none</source>
        <translation>文件未提供时的高度</translation>
    </message>
    <message id="importRouteSpeed">
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message id="importRouteMaxWaypoints">
        <source>Most waypoints</source>
        <translation>最多航点数</translation>
    </message>
    <message id="importRouteTolerance">
        <source>Thinning tolerance</source>
        <translation>精简容差</translation>
    </message>
    <message id="importRouteTakeOffGiven">
        <source>Take-off altitude above sea level</source>
        <translation>起飞点海拔</translation>
    </message>
    <message id="importRouteTakeOffHint">
        <source>Unticked, the first point is taken as the take-off point.</source>
        <translation>不勾选时，以第一个点作为起飞点。</translation>
    </message>
    <message id="importRouteSummary">
        <source>{count} waypoints from {source} points</source>
        <translation>由 {source} 个点生成 {count} 个航点</translation>
    </message>
    <message id="importRouteNoChanges">
        <source>Nothing was dropped or changed.</source>
        <translation>没有删除或更改任何内容。</translation>
    </message>
    <message id="importRouteSave">
        <source>Save to folder</source>
        <translation>保存到文件夹</translation>
    </message>
    <message id="importRouteSaved">
        <source>Route saved as {file}</source>
        <translation>航线已保存为 {file}</translation>
    </message>
    <message id="importRouteFilter">
        <source>Routes (*.kml *.kmz *.gpx *.csv)</source>
        <translation>航线 (*.kml *.kmz *.gpx *.csv)</translation>
    </message>
    <message id="importRouteChanges">
        <source>Changes</source>
        <translation>更改</translation>
    </message>
</context>
</TS>
