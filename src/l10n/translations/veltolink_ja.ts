<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About VeltoLink</source>
        <translation>VeltoLink について</translation>
    </message>
    <message id="adbConnected">
        <source>ADB connected</source>
        <translation>ADB 接続済み</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message id="autoUsbRefresh">
        <source>USB auto-refresh</source>
        <translation>USB 自動更新</translation>
    </message>
    <message id="autoUsbRefreshBody">
        <source>Automatically detect USB connect/disconnect and refresh the device list.</source>
        <translation>USB の接続・切断を自動で検出し、デバイス一覧を更新します。</translation>
    </message>
    <message id="autoRefreshRestarted">
        <source>Auto refresh restarted</source>
        <translation>自動更新を再開しました</translation>
    </message>
    <message id="autoUsbRefreshPausedAfterNoChanges">
        <source>Auto USB refresh paused after {seconds} seconds with no device changes.</source>
        <translation>デバイスの変化が {seconds} 秒間なかったため、USB 自動更新を一時停止しました。</translation>
    </message>
    <message id="addToDeviceFailed">
        <source>Failed to add to device: {error}</source>
        <translation>デバイスに追加できませんでした: {error}</translation>
    </message>
    <message id="appsToCloseIfOpen">
        <source>Apps to close (if open)</source>
        <translation>終了するアプリ(起動中の場合)</translation>
    </message>
    <message id="browseLocalFolder">
        <source>Browse local folder</source>
        <translation>ローカルフォルダーを選択</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message id="changeLog">
        <source>Change Log</source>
        <translation>変更履歴</translation>
    </message>
    <message id="closeBlockingApps">
        <source>Close blocking apps</source>
        <translation>妨げているアプリを終了</translation>
    </message>
    <message id="closeDjiFly">
        <source>Close DJI Fly</source>
        <translation>DJI Fly を終了</translation>
    </message>
    <message id="closeUpdateBanner">
        <source>Close update banner</source>
        <translation>アップデートのお知らせを閉じる</translation>
    </message>
    <message id="closeUsbAppsBody">
        <source>These apps may block USB access:

{list}

Do you want VeltoLink to close them now and continue?</source>
        <translation>次のアプリが USB アクセスを妨げている可能性があります:

{list}

VeltoLink でこれらを終了して続行しますか?</translation>
    </message>
    <message id="closeUsbAppsTitle">
        <source>Close USB apps?</source>
        <translation>USB を使うアプリを終了しますか?</translation>
    </message>
    <message id="confirmAddTitle">
        <source>Confirm add?</source>
        <translation>追加しますか?</translation>
    </message>
    <message id="confirmAddToDevice">
        <source>Do you want to add this mission to the device?</source>
        <translation>このミッションをデバイスに追加しますか?</translation>
    </message>
    <message id="confirmDeleteDeviceMission">
        <source>Do you want to delete this mission from the device?</source>
        <translation>このミッションをデバイスから削除しますか?</translation>
    </message>
    <message id="confirmDeleteLocalMission">
        <source>Do you want to delete this local mission?</source>
        <translation>このローカルミッションを削除しますか?</translation>
    </message>
    <message id="confirmOverwriteBody">
        <source>Do you want to overwrite this mission?</source>
        <translation>このミッションを上書きしますか?</translation>
    </message>
    <message id="confirmOverwriteTitle">
        <source>Confirm overwrite?</source>
        <translation>上書きしますか?</translation>
    </message>
    <message id="connected">
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message id="connectionGuideTitle">
        <source>Connection guide (ADB + MTP + iOS AFC)</source>
        <translation>接続ガイド (ADB + MTP + iOS AFC)</translation>
    </message>
    <message id="connectionHelp">
        <source>Connection help</source>
        <translation>接続のヘルプ</translation>
    </message>
    <message id="copyLogs">
        <source>Copy logs</source>
        <translation>ログをコピー</translation>
    </message>
    <message id="copyright">
        <source>© 2026 VeltoLink contributors</source>
        <translation>© 2026 VeltoLink コントリビューター</translation>
    </message>
    <message id="daysAgo">
        <source>{value} days ago</source>
        <translation>{value} 日前</translation>
    </message>
    <message id="deleteDeviceMissionFailed">
        <source>Failed to delete device mission: {error}</source>
        <translation>デバイスのミッションを削除できませんでした: {error}</translation>
    </message>
    <message id="deleteDeviceMissionTitle">
        <source>Delete device mission?</source>
        <translation>デバイスのミッションを削除しますか?</translation>
    </message>
    <message id="deleteLocalMissionFailed">
        <source>Failed to delete local mission: {error}</source>
        <translation>ローカルミッションを削除できませんでした: {error}</translation>
    </message>
    <message id="deleteLocalMissionTitle">
        <source>Delete local mission?</source>
        <translation>ローカルミッションを削除しますか?</translation>
    </message>
    <message id="deleteMission">
        <source>Delete mission</source>
        <translation>ミッションを削除</translation>
    </message>
    <message id="details">
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message id="deviceMissions">
        <source>Device missions</source>
        <translation>デバイスのミッション</translation>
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
        <translation>デバイスが表示されない場合は、USB を使用している可能性のあるアプリを終了し、もう一度「更新」を押してください。

終了するアプリ(起動中の場合):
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
        <translation>デバイスが見つかりませんか?</translation>
    </message>
    <message id="devicesCount">
        <source>Devices: {count}</source>
        <translation>デバイス: {count}</translation>
    </message>
    <message id="djiFlyCloseFailed">
        <source>Unable to close DJI Fly: {error}</source>
        <translation>DJI Fly を終了できませんでした: {error}</translation>
    </message>
    <message id="djiFlyCloseSent">
        <source>DJI Fly close command sent.</source>
        <translation>DJI Fly の終了コマンドを送信しました。</translation>
    </message>
    <message id="djiFlyDetectedOpen">
        <source>DJI Fly detected open</source>
        <translation>DJI Fly の起動を検出</translation>
    </message>
    <message id="djiFlyOpen">
        <source>DJI Fly is open</source>
        <translation>DJI Fly が起動中です</translation>
    </message>
    <message id="djiFlyOpenBody">
        <source>DJI Fly was detected as open on the device.

For more reliable mission transfer, make sure Waypoint mode is not active.

If you want, I can close the app for you.</source>
        <translation>デバイスで DJI Fly が起動中です。

ミッションを確実に転送するため、ウェイポイントモード (Waypoint) が有効になっていないことを確認してください。

ご希望であれば、アプリを代わりに終了します。</translation>
    </message>
    <message id="djiFlyStateCannotVerify">
        <source>DJI Fly state cannot be verified</source>
        <translation>DJI Fly の状態を確認できません</translation>
    </message>
    <message id="djiFlyUnknown">
        <source>Unable to verify DJI Fly status</source>
        <translation>DJI Fly の状態を確認できませんでした</translation>
    </message>
    <message id="djiFlyUnknownBody">
        <source>Unable to verify whether DJI Fly is open on this device.

If it is open, we recommend keeping mission/waypoint mode disabled for more reliable transfer.</source>
        <translation>このデバイスで DJI Fly が起動中かどうかを確認できませんでした。

起動中の場合は、転送を確実にするためミッション/ウェイポイントモードをオフのままにすることをおすすめします。</translation>
    </message>
    <message id="djiRcNotSupported">
        <source>DJI RC not supported in MTP</source>
        <translation>DJI RC は MTP に対応していません</translation>
    </message>
    <message id="djiRcUnsupportedBody">
        <source>This device cannot work with VeltoLink over MTP because DJI RC is locked for mission access.

Some older firmware versions allowed enabling USB debugging in Developer options.
With USB debugging enabled, DJI RC can work with VeltoLink through ADB.</source>
        <translation>DJI RC はミッションへのアクセスがロックされているため、このデバイスは MTP で VeltoLink と連携できません。

一部の古いファームウェアでは、開発者向けオプションで USB デバッグを有効にできました。
USB デバッグを有効にすると、DJI RC は ADB 経由で VeltoLink と連携できます。</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed: {error}</source>
        <translation>ダウンロードに失敗しました: {error}</translation>
    </message>
    <message id="downloadLabel">
        <source>Download: {value}</source>
        <translation>ダウンロード: {value}</translation>
    </message>
    <message id="downloadPreviewImage">
        <source>Download preview image</source>
        <translation>プレビュー画像をダウンロード</translation>
    </message>
    <message id="downloadingAppleComponents">
        <source>Downloading Apple components...</source>
        <translation>Apple コンポーネントをダウンロード中...</translation>
    </message>
    <message id="downloadingAppleComponentsPercent">
        <source>Downloading Apple components... {percent}%</source>
        <translation>Apple コンポーネントをダウンロード中... {percent}%</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message id="fileAlreadyExists">
        <source>File already exists</source>
        <translation>ファイルは既に存在します</translation>
    </message>
    <message id="fileAlreadyExistsBody">
        <source>The file "{file}" already exists in the local folder.

Choose what to do.</source>
        <translation>ファイル「{file}」はローカルフォルダーに既に存在します。

どうするか選んでください。</translation>
    </message>
    <message id="helpAdbBody">
        <source>Use this mode for reliable file operations when USB debugging is available. ADB is usually faster and more stable for mission upload/download.</source>
        <translation>USB デバッグが使える場合は、確実なファイル操作のためにこのモードを使用してください。ミッションのアップロード/ダウンロードは通常 ADB の方が高速で安定しています。</translation>
    </message>
    <message id="helpAdbBullet1">
        <source>On phone: enable Developer options and USB debugging.</source>
        <translation>スマートフォンで: 開発者向けオプションと USB デバッグを有効にします。</translation>
    </message>
    <message id="helpAdbBullet2">
        <source>Connect USB and accept the "Allow USB debugging" prompt.</source>
        <translation>USB で接続し、「USB デバッグを許可しますか?」の確認を承認します。</translation>
    </message>
    <message id="helpAdbBullet3">
        <source>In VeltoLink: press Refresh and select the ADB device.</source>
        <translation>VeltoLink で: 「更新」を押して ADB デバイスを選択します。</translation>
    </message>
    <message id="helpAdbTitle">
        <source>ADB (Android Debug Bridge)</source>
        <translation>ADB (Android Debug Bridge)</translation>
    </message>
    <message id="helpIosBody">
        <source>For DJI Fly on iPhone/iPad, VeltoLink uses Apple File Sharing through AFC.</source>
        <translation>iPhone/iPad の DJI Fly では、VeltoLink は AFC 経由で Apple のファイル共有を使用します。</translation>
    </message>
    <message id="helpIosBullet1">
        <source>Connect iPhone via USB and unlock it.</source>
        <translation>iPhone を USB で接続し、ロックを解除します。</translation>
    </message>
    <message id="helpIosBullet2">
        <source>On Windows install iTunes from https://www.apple.com/itunes/download/win64 so Apple Mobile Device Support is present.</source>
        <translation>Windows では https://www.apple.com/itunes/download/win64 から iTunes をインストールし、Apple Mobile Device Support を導入します。</translation>
    </message>
    <message id="helpIosBullet3">
        <source>DJI Fly missions are read from Documents/wayline_mission.</source>
        <translation>DJI Fly のミッションは Documents/wayline_mission から読み込みます。</translation>
    </message>
    <message id="helpIosTitle">
        <source>iOS (AFC / House Arrest)</source>
        <translation>iOS (AFC / House Arrest)</translation>
    </message>
    <message id="helpMtpBody">
        <source>Use this mode when ADB is unavailable, or for devices/controllers that expose storage via MTP only.</source>
        <translation>ADB が使えない場合や、ストレージを MTP でしか公開しないデバイス/送信機ではこのモードを使用してください。</translation>
    </message>
    <message id="helpMtpBullet1">
        <source>On phone/controller: set USB mode to File transfer (MTP).</source>
        <translation>スマートフォン/送信機で: USB モードを「ファイル転送 (MTP)」に設定します。</translation>
    </message>
    <message id="helpMtpBullet2">
        <source>Keep screen unlocked while connecting USB.</source>
        <translation>USB 接続中は画面のロックを解除したままにします。</translation>
    </message>
    <message id="helpMtpBullet3">
        <source>Press Refresh in VeltoLink and select the MTP device.</source>
        <translation>VeltoLink で「更新」を押し、MTP デバイスを選択します。</translation>
    </message>
    <message id="helpMtpTitle">
        <source>MTP (Media Transfer Protocol)</source>
        <translation>MTP (Media Transfer Protocol)</translation>
    </message>
    <message id="helpTipsBullet1">
        <source>If MTP does not appear, close apps that can capture USB devices (Google Drive, Dropbox, OneDrive, Apple Preview, Android File Transfer, OpenMTP).</source>
        <translation>MTP が表示されない場合は、USB デバイスを占有する可能性のあるアプリ (Google Drive、Dropbox、OneDrive、Apple Preview、Android File Transfer、OpenMTP) を終了してください。</translation>
    </message>
    <message id="helpTipsBullet2">
        <source>Try reconnecting USB cable and avoid hubs/adapters during troubleshooting.</source>
        <translation>USB ケーブルを接続し直し、トラブルシューティング中はハブ/アダプターを使わないでください。</translation>
    </message>
    <message id="helpTipsBullet3">
        <source>If ADB works but MTP does not, continue with ADB for transfers when possible.</source>
        <translation>ADB は使えるのに MTP が使えない場合は、できるだけ ADB で転送を続けてください。</translation>
    </message>
    <message id="helpTipsBullet4">
        <source>If neither mode appears, unplug/replug, unlock device, and press Refresh again.</source>
        <translation>どちらのモードも表示されない場合は、ケーブルを抜き差しし、デバイスのロックを解除して、もう一度「更新」を押してください。</translation>
    </message>
    <message id="helpTipsTitle">
        <source>Tips and Tricks</source>
        <translation>ヒントとコツ</translation>
    </message>
    <message id="hideLogs">
        <source>Hide logs</source>
        <translation>ログを隠す</translation>
    </message>
    <message id="hoursAgo">
        <source>{value} hours ago</source>
        <translation>{value} 時間前</translation>
    </message>
    <message id="install">
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message id="installing">
        <source>Installing...</source>
        <translation>インストール中...</translation>
    </message>
    <message id="installingDrivers">
        <source>Installing drivers...</source>
        <translation>ドライバーをインストール中...</translation>
    </message>
    <message id="iosInstallCompletedTitle">
        <source>iPhone driver installation completed</source>
        <translation>iPhone ドライバーのインストールが完了しました</translation>
    </message>
    <message id="iosInstallFailedBody">
        <source>Automatic installation failed.

{error}</source>
        <translation>自動インストールに失敗しました。

{error}</translation>
    </message>
    <message id="iosInstallFailedTitle">
        <source>iPhone driver installation failed</source>
        <translation>iPhone ドライバーのインストールに失敗しました</translation>
    </message>
    <message id="iosInstallRebootRequired">
        <source>A system reboot is required before iPhone USB support is fully available.</source>
        <translation>iPhone の USB サポートを完全に使えるようにするには、システムの再起動が必要です。</translation>
    </message>
    <message id="iosInstallSuccessBody">
        <source>✅ Installation completed successfully.

If iPhone still does not connect, disconnect and reconnect it, tap Trust/Allow on the device, then press Refresh.</source>
        <translation>✅ インストールが完了しました。

iPhone がまだ接続されない場合は、いったん外して接続し直し、デバイスで「信頼/許可」をタップしてから「更新」を押してください。</translation>
    </message>
    <message id="iosSupportMissingBody">
        <source>An iOS device is connected, but required drivers to communicate with it are missing.

VeltoLink can download and install them for you.</source>
        <translation>iOS デバイスが接続されていますが、通信に必要なドライバーがありません。

VeltoLink でダウンロードしてインストールできます。</translation>
    </message>
    <message id="iphoneAfcToolsMissing">
        <source>iPhone AFC tools missing in this build</source>
        <translation>このビルドには iPhone 用 AFC ツールが含まれていません</translation>
    </message>
    <message id="iphoneSupportRequired">
        <source>iPhone support required</source>
        <translation>iPhone サポートが必要です</translation>
    </message>
    <message id="kmzSavedTo">
        <source>KMZ saved to {path}</source>
        <translation>KMZ を保存しました: {path}</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="latestVersion">
        <source>Latest version: {value}</source>
        <translation>最新バージョン: {value}</translation>
    </message>
    <message id="loadingMissions">
        <source>Loading missions from device...</source>
        <translation>デバイスからミッションを読み込み中...</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>ローカル</translation>
    </message>
    <message id="localCount">
        <source>Local: {count}</source>
        <translation>ローカル: {count}</translation>
    </message>
    <message id="localMissions">
        <source>Local missions</source>
        <translation>ローカルミッション</translation>
    </message>
    <message id="localPath">
        <source>Local path: {path}</source>
        <translation>ローカルパス: {path}</translation>
    </message>
    <message id="logs">
        <source>Logs</source>
        <translation>ログ</translation>
    </message>
    <message id="logsCopied">
        <source>Logs copied to clipboard</source>
        <translation>ログをクリップボードにコピーしました</translation>
    </message>
    <message id="mandatoryUpdateAvailable">
        <source>Mandatory update available</source>
        <translation>必須アップデートがあります</translation>
    </message>
    <message id="mandatoryUpdateBanner">
        <source>This app version ({currentVersion}) is deprecated and no longer supported. Update available ({version}).</source>
        <translation>このアプリのバージョン ({currentVersion}) は非推奨となり、サポートが終了しました。アップデートがあります ({version})。</translation>
    </message>
    <message id="mandatoryUpdateBody">
        <source>An update is required. App behavior may be unstable until updated.</source>
        <translation>アップデートが必要です。アップデートするまでアプリの動作が不安定になる可能性があります。</translation>
    </message>
    <message id="minsAgo">
        <source>{value} min ago</source>
        <translation>{value} 分前</translation>
    </message>
    <message id="mission">
        <source>Mission</source>
        <translation>ミッション</translation>
    </message>
    <message id="missionAddedToDevice">
        <source>Mission added to device</source>
        <translation>ミッションをデバイスに追加しました</translation>
    </message>
    <message id="missionSentToDevice">
        <source>Mission sent to device</source>
        <translation>ミッションをデバイスに送信しました</translation>
    </message>
    <message id="missionSourceWarning">
        <source>Mission source warning</source>
        <translation>ミッションの作成元に関する警告</translation>
    </message>
    <message id="missionsCount">
        <source>Missions: {count}</source>
        <translation>ミッション: {count}</translation>
    </message>
    <message id="mode">
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message id="modified">
        <source>Modified</source>
        <translation>更新日時</translation>
    </message>
    <message id="modifiedAt">
        <source>Modified at: {value}</source>
        <translation>更新日時: {value}</translation>
    </message>
    <message id="monthsAgo">
        <source>{value} months ago</source>
        <translation>{value} か月前</translation>
    </message>
    <message id="mtpAccessBlockedApplePreviewHint">
        <source>Apple Preview is active: close Preview, then press Refresh.</source>
        <translation>Apple Preview が起動中です: プレビューを終了してから「更新」を押してください。</translation>
    </message>
    <message id="mtpAccessBlockedCloseAppsAndRefresh">
        <source>Close any apps that may be using USB resources.</source>
        <translation>USB を使用している可能性のあるアプリを終了してください。</translation>
    </message>
    <message id="mtpAccessBlockedReconnectCableNote">
        <source>After closing the apps that may be blocking the USB port, if you still do not see your device, try unplugging and reconnecting the cable.</source>
        <translation>USB ポートを妨げている可能性のあるアプリを終了してもデバイスが表示されない場合は、ケーブルを抜き差ししてみてください。</translation>
    </message>
    <message id="mtpReenumerationHintBody">
        <source>If USB still does not work after closing apps, unplug and reconnect the USB cable, or switch USB mode on the phone (Photo transfer, then File transfer).</source>
        <translation>アプリを終了しても USB が使えない場合は、USB ケーブルを抜き差しするか、スマートフォンの USB モードを切り替えてください (いったん「写真の転送」にしてから「ファイル転送」に戻す)。</translation>
    </message>
    <message id="mtpAccessBlockedCloseAppsAndAutoRefresh">
        <source>Close any apps that may be using USB resources. With USB auto-refresh active, wait a few seconds for a new detection or press {refresh}.</source>
        <translation>USB を使用している可能性のあるアプリを終了してください。USB 自動更新が有効な場合は、再検出まで数秒待つか {refresh} を押してください。</translation>
    </message>
    <message id="mtpAccessBlockedDetectedProcesses">
        <source>Detected processes that may be locking USB:</source>
        <translation>USB をロックしている可能性のあるプロセス:</translation>
    </message>
    <message id="mtpAccessBlockedIntro">
        <source>VeltoLink can see the USB device, but something is preventing access to it.</source>
        <translation>VeltoLink は USB デバイスを認識していますが、何かがアクセスを妨げています。</translation>
    </message>
    <message id="mtpAccessBlockedNoProcessIdentified">
        <source>No blocking process was identified automatically.</source>
        <translation>妨げているプロセスを自動で特定できませんでした。</translation>
    </message>
    <message id="mtpAccessBlockedPtpCameraHint">
        <source>PTPCamera is active: close Preview/Photos/Image Capture, then press Refresh.</source>
        <translation>PTPCamera が起動中です: プレビュー/写真/イメージキャプチャを終了してから「更新」を押してください。</translation>
    </message>
    <message id="mtpAccessBlockedUnknownProcess">
        <source>• Unknown process</source>
        <translation>• 不明なプロセス</translation>
    </message>
    <message id="mtpUsbOwnerLikelyCause">
        <source>An exclusive USB lock was detected: this is the most likely root cause.</source>
        <translation>USB の排他ロックを検出しました: これが最も可能性の高い原因です。</translation>
    </message>
    <message id="usbExclusiveOwnerBy">
        <source>Exclusive USB lock holder: {owner}</source>
        <translation>USB を排他ロックしているプロセス: {owner}</translation>
    </message>
    <message id="usbExclusiveOwnerGeneric">
        <source>Exclusive USB lock holder</source>
        <translation>USB の排他ロックあり</translation>
    </message>
    <message id="mtpConnected">
        <source>USB connected</source>
        <translation>USB 接続済み</translation>
    </message>
    <message id="mtpDetectedNotAccessible">
        <source>USB device detected, but not accessible</source>
        <translation>USB デバイスを検出しましたが、アクセスできません</translation>
    </message>
    <message id="mtpNotReadableShort">
        <source>USB not readable</source>
        <translation>USB を読み取れません</translation>
    </message>
    <message id="mtpNotReadableTitle">
        <source>USB device not readable</source>
        <translation>USB デバイスを読み取れません</translation>
    </message>
    <message id="mtpUnreadableHintBody">
        <source>The selected USB device is visible on USB, but cannot be read with the USB protocol.

Possible causes:
• An app is locking USB access.
• The phone/controller is not in File transfer USB mode.

VeltoLink currently does not detect any USB-blocking apps, so the most likely cause is that the device is not in File Transfer mode.

Please set USB mode to File transfer USB, then press Refresh.
Alternatively, enable USB debugging in the device Developer options and connect via ADB.</source>
        <translation>選択した USB デバイスは USB 上に見えていますが、USB プロトコルで読み取れません。

考えられる原因:
• アプリが USB アクセスをロックしている。
• スマートフォン/送信機が USB の「ファイル転送」モードになっていない。

現在 VeltoLink は USB を妨げるアプリを検出していないため、デバイスが「ファイル転送」モードになっていない可能性が最も高いです。

USB モードを「ファイル転送」に設定してから「更新」を押してください。
または、デバイスの開発者向けオプションで USB デバッグを有効にして ADB で接続してください。</translation>
    </message>
    <message id="nerd">
        <source>Nerd</source>
        <translation>上級者</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message id="noKmz">
        <source>No KMZ files found in the selected folder.</source>
        <translation>選択したフォルダーに KMZ ファイルが見つかりません。</translation>
    </message>
    <message id="noLocalFolder">
        <source>No local folder selected</source>
        <translation>ローカルフォルダーが選択されていません</translation>
    </message>
    <message id="connectDeviceToViewMissions">
        <source>Connect a device to view missions.</source>
        <translation>ミッションを表示するにはデバイスを接続してください。</translation>
    </message>
    <message id="noMissions">
        <source>No missions found for the selected device.</source>
        <translation>選択したデバイスにミッションが見つかりません。</translation>
    </message>
    <message id="nonVeltoMissionBody">
        <source>This mission appears not created with the tools in the Velto ecosystem. Please try Plotwick.</source>
        <translation>このミッションは Velto エコシステムのツールで作成されたものではないようです。Plotwick をお試しください。</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="oneDayAgo">
        <source>1 day ago</source>
        <translation>1 日前</translation>
    </message>
    <message id="oneHourAgo">
        <source>1 hour ago</source>
        <translation>1 時間前</translation>
    </message>
    <message id="oneMonthAgo">
        <source>1 month ago</source>
        <translation>1 か月前</translation>
    </message>
    <message id="oneYearAgo">
        <source>1 year ago</source>
        <translation>1 年前</translation>
    </message>
    <message id="openSite">
        <source>Open site</source>
        <translation>サイトを開く</translation>
    </message>
    <message id="overwrite">
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
    <message id="path">
        <source>Path: {value}</source>
        <translation>パス: {value}</translation>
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
        <translation>インストールを準備中...</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message id="previewDownloadFailed">
        <source>Preview download failed: {error}</source>
        <translation>プレビューをダウンロードできませんでした: {error}</translation>
    </message>
    <message id="previewSaveFailed">
        <source>Preview save failed: {error}</source>
        <translation>プレビューを保存できませんでした: {error}</translation>
    </message>
    <message id="previewSavedTo">
        <source>Preview saved to {path}</source>
        <translation>プレビューを保存しました: {path}</translation>
    </message>
    <message id="proceedMissionTransfer">
        <source>Proceed with mission transfer</source>
        <translation>ミッションの転送を続行</translation>
    </message>
    <message id="proceedMissionTransferCountdown">
        <source>Proceed with mission transfer ({seconds}s)</source>
        <translation>ミッションの転送を続行 ({seconds} 秒)</translation>
    </message>
    <message id="refreshDevices">
        <source>Refresh devices</source>
        <translation>デバイスを更新</translation>
    </message>
    <message id="refreshLocalMissions">
        <source>Refresh local missions</source>
        <translation>ローカルミッションを更新</translation>
    </message>
    <message id="refreshMission">
        <source>Refresh missions</source>
        <translation>ミッションを更新</translation>
    </message>
    <message id="selectDevice">
        <source>Select device</source>
        <translation>デバイスを選択</translation>
    </message>
    <message id="sendToDeviceFailed">
        <source>Failed to send to device: {error}</source>
        <translation>デバイスに送信できませんでした: {error}</translation>
    </message>
    <message id="sendToDeviceOverwrite">
        <source>Send to device (overwrite)</source>
        <translation>デバイスに送信 (上書き)</translation>
    </message>
    <message id="sendToLocalAdd">
        <source>Send to local missions (add)</source>
        <translation>ローカルミッションに送信 (追加)</translation>
    </message>
    <message id="sensitiveAppsDetected">
        <source>Sensitive apps detected</source>
        <translation>注意が必要なアプリを検出しました</translation>
    </message>
    <message id="sensitiveAppsWarningBody">
        <source>These apps may interfere with USB access:

{list}

For safety, VeltoLink will not force-close them.
Please close them manually to avoid possible data loss.</source>
        <translation>次のアプリが USB アクセスを妨げる可能性があります:

{list}

安全のため、VeltoLink はこれらを強制終了しません。
データ損失を防ぐため、手動で終了してください。</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="showLogs">
        <source>Show logs</source>
        <translation>ログを表示</translation>
    </message>
    <message id="smart">
        <source>Smart</source>
        <translation>スマート</translation>
    </message>
    <message id="smartModeInfoBody">
        <source>Smart mode automatically selects the best available connection for the connected device and hides everything you do not need for a cleaner interface.</source>
        <translation>スマートモードは、接続したデバイスに最適な接続方法を自動で選び、不要な項目を隠してすっきりした画面にします。</translation>
    </message>
    <message id="smartModeInfoTitle">
        <source>What Smart mode does</source>
        <translation>スマートモードとは</translation>
    </message>
    <message id="smartModeInfoTooltip">
        <source>What this setting does</source>
        <translation>この設定について</translation>
    </message>
    <message id="systemDefault">
        <source>System default</source>
        <translation>システムの既定</translation>
    </message>
    <message id="unableOpenMissionDetails">
        <source>Unable to open mission details: {error}</source>
        <translation>ミッションの詳細を開けません: {error}</translation>
    </message>
    <message id="unknownDevice">
        <source>Unknown device</source>
        <translation>不明なデバイス</translation>
    </message>
    <message id="updateAvailableBody">
        <source>A new update is available.</source>
        <translation>新しいアップデートがあります。</translation>
    </message>
    <message id="updateAvailableTitle">
        <source>Update available</source>
        <translation>アップデートがあります</translation>
    </message>
    <message id="updateBannerOptional">
        <source>Update available ({version}). Tap for details/download.</source>
        <translation>アップデートがあります ({version})。クリックして詳細を表示/ダウンロード。</translation>
    </message>
    <message id="updateRecommended">
        <source>Update recommended</source>
        <translation>アップデートを推奨します</translation>
    </message>
    <message id="updateRecommendedBody">
        <source>This app version is no longer supported. Updating is strongly recommended for a better experience.</source>
        <translation>このアプリのバージョンはサポートが終了しました。快適にご利用いただくため、アップデートを強くおすすめします。</translation>
    </message>
    <message id="usbModeCheck">
        <source>USB mode check</source>
        <translation>USB モードの確認</translation>
    </message>
    <message id="mtpModeHintBody">
        <source>The phone is visible, but Android folders are not exposed.

This usually means USB mode is set to Photo transfer (Photo transfer).
On the phone, switch USB mode to File transfer USB.

If already in USB, unlock the phone and accept any USB access prompts.</source>
        <translation>スマートフォンは見えていますが、Android のフォルダーが公開されていません。

通常、USB モードが「写真の転送 (PTP)」になっていることが原因です。
スマートフォンで USB モードを「ファイル転送」に切り替えてください。

既に「ファイル転送」になっている場合は、スマートフォンのロックを解除し、USB アクセスの確認をすべて承認してください。</translation>
    </message>
    <message id="version">
        <source>Version {value}</source>
        <translation>バージョン {value}</translation>
    </message>
    <message id="waypoints">
        <source>Waypoints: {value}</source>
        <translation>ウェイポイント: {value}</translation>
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
        <translation>はい</translation>
    </message>
    <message id="yesCloseApps">
        <source>Yes, close apps</source>
        <translation>はい、アプリを終了します</translation>
    </message>
    <message id="helpIosBullet2NonWindows">
        <source>On this system install usbmuxd and libimobiledevice's idevice_id and idevicename (Debian: usbmuxd, libimobiledevice-utils) so the iPhone can be reached; the app's own afc_courier moves the files.</source>
        <translation>このシステムでは、iPhone に接続できるよう usbmuxd と libimobiledevice の idevice_id・idevicename をインストールしてください (Debian: usbmuxd、libimobiledevice-utils)。ファイルはアプリ付属の afc_courier が転送します。</translation>
    </message>
    <message id="iosToolsNeededBody">
        <source>To reach an iPhone or iPad, this system needs usbmuxd and libimobiledevice's idevice_id and idevicename (Debian: sudo apt install usbmuxd libimobiledevice-utils); the files move through afc_courier, which comes with the app.

Install them with the package manager, reconnect the device, unlock it and press Refresh.</source>
        <translation>iPhone や iPad に接続するには、このシステムに usbmuxd と libimobiledevice の idevice_id・idevicename が必要です (Debian: sudo apt install usbmuxd libimobiledevice-utils)。ファイルはアプリ付属の afc_courier が転送します。

パッケージマネージャーでインストールし、デバイスを接続し直してロックを解除してから「更新」を押してください。</translation>
    </message>
    <message id="sendUsageStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>匿名の利用統計を送信</translation>
    </message>
    <message id="licences">
        <source>Licences</source>
        <translation>ライセンス</translation>
    </message>
    <message id="appleSupportMissingTitle">
        <source>Apple device support missing</source>
        <translation>Apple デバイスのサポートがありません</translation>
    </message>
    <message id="coordinatesNotReadable">
        <source>coordinates not readable</source>
        <translation>座標を読み取れません</translation>
    </message>
    <message id="dropOnlyKmzFiles">
        <source>Only KMZ files can be added: {files}</source>
        <translation>追加できるのは KMZ ファイルのみです: {files}</translation>
    </message>
    <message id="transferBackingUp">
        <source>Backing up…</source>
        <translation>バックアップ中…</translation>
    </message>
    <message id="transferSending">
        <source>Sending…</source>
        <translation>送信中…</translation>
    </message>
    <message id="transferChecking">
        <source>Checking…</source>
        <translation>確認中…</translation>
    </message>
    <message id="transferRestoring">
        <source>Restoring…</source>
        <translation>復元中…</translation>
    </message>
    <message id="transferRestored">
        <source>The previous version was put back on the device.</source>
        <translation>以前のバージョンをデバイスに戻しました。</translation>
    </message>
    <message id="transferRestoreFailed">
        <source>Putting the previous version back failed; it is saved at {path}</source>
        <translation>以前のバージョンを戻せませんでした。保存場所: {path}</translation>
    </message>
    <message id="overwriteWaypointCounts">
        <source>Waypoints: device {device}, local {local}</source>
        <translation>ウェイポイント: デバイス {device}、ローカル {local}</translation>
    </message>
    <message id="waypointsManyWarning">
        <source>This mission has {count} waypoints. DJI Fly is known to become unstable with more than 99 waypoints.</source>
        <translation>このミッションには {count} 個のウェイポイントがあります。DJI Fly は 99 個を超えると不安定になることが知られています。</translation>
    </message>
    <message id="waypointsFarTooManyWarning">
        <source>This mission has {count} waypoints, far more than DJI Fly handles reliably. Consider splitting it.</source>
        <translation>このミッションには {count} 個のウェイポイントがあり、DJI Fly が確実に扱える数を大きく超えています。分割を検討してください。</translation>
    </message>
    <message id="restorePreviousVersion">
        <source>Restore previous version…</source>
        <translation>以前のバージョンに戻す…</translation>
    </message>
    <message id="restorePreviousVersionTitle">
        <source>Restore previous version</source>
        <translation>以前のバージョンに戻す</translation>
    </message>
    <message id="restorePreviousVersionBody">
        <source>Choose the saved version to put back on the device. The mission on the device now is backed up first.</source>
        <translation>デバイスに戻す保存済みのバージョンを選んでください。現在デバイスにあるミッションは先にバックアップされます。</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message id="missionRestored">
        <source>Previous version restored</source>
        <translation>以前のバージョンに戻しました</translation>
    </message>
    <message id="noMissionBackups">
        <source>No earlier versions of this mission are saved on this computer.</source>
        <translation>このミッションの以前のバージョンはこのコンピューターに保存されていません。</translation>
    </message>
    <message id="missionMap">
        <source>Mission map</source>
        <translation>ミッションマップ</translation>
    </message>
    <message id="transferCancelledUnchanged">
        <source>Cancelled; the device was not changed.</source>
        <translation>キャンセルしました。デバイスは変更されていません。</translation>
    </message>
    <message id="transferCancelledRestored">
        <source>Cancelled; the device was restored to the previous version.</source>
        <translation>キャンセルしました。デバイスは以前のバージョンに戻されました。</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message id="transferRunningTitle">
        <source>A transfer is running</source>
        <translation>転送中です</translation>
    </message>
    <message id="transferRunningCloseBody">
        <source>Closing now stops the transfer: the device keeps its previous mission or gets it back. Close anyway?</source>
        <translation>今閉じると転送が停止します。デバイスには以前のミッションが残るか、元に戻されます。それでも閉じますか？</translation>
    </message>
    <message id="stopAndClose">
        <source>Stop and close</source>
        <translation>停止して閉じる</translation>
    </message>
    <message id="transferProgress">
        <source>Transfer progress</source>
        <translation>転送の進行状況</translation>
    </message>
    <message id="sendRefusedNoWaypoints">
        <source>This mission has no readable waypoints, so it cannot be sent.</source>
        <translation>このミッションには読み取れるウェイポイントがないため、送信できません。</translation>
    </message>
    <message id="sendRefusedCoordinates">
        <source>This mission writes its coordinates as "lon, lat", which cannot be read, so it cannot be sent.</source>
        <translation>このミッションは座標を "lon, lat" 形式で記述しており読み取れないため、送信できません。</translation>
    </message>
    <message id="deviceMissionUnreadableTitle">
        <source>Device mission not readable</source>
        <translation>デバイスのミッションを読み取れません</translation>
    </message>
    <message id="deviceMissionUnreadableBody">
        <source>The mission file on the device is not a readable waypoint mission. A copy of it was saved on this computer:
{path}

Replace it anyway?</source>
        <translation>デバイス上のミッションファイルは読み取り可能なウェイポイントミッションではありません。コピーをこのコンピューターに保存しました:
{path}

それでも置き換えますか？</translation>
    </message>
    <message id="replaceAnyway">
        <source>Replace anyway</source>
        <translation>それでも置き換える</translation>
    </message>
    <message id="routeNoteNoHeights">
        <source>The file gives no heights: every waypoint flies {height} m above the take-off point.</source>
        <translation>ファイルに高度がありません。すべてのウェイポイントを離陸地点から {height} m の高さで飛行します。</translation>
    </message>
    <message id="routeNoteMissingHeights">
        <source>Waypoints without a height fly {height} m above the take-off point: {points}.</source>
        <translation>高度のないウェイポイントは離陸地点から {height} m で飛行します: {points}。</translation>
    </message>
    <message id="routeNoteHeightsFromFirstPoint">
        <source>Heights above sea level were made relative to the first point ({altitude} m above sea level), taken as the take-off point.</source>
        <translation>海抜高度は最初の地点（海抜 {altitude} m）を離陸地点として相対高度に変換されました。</translation>
    </message>
    <message id="routeNoteHeightsFromTakeOff">
        <source>Heights above sea level were made relative to the take-off altitude of {altitude} m.</source>
        <translation>海抜高度は離陸高度 {altitude} m を基準に相対高度に変換されました。</translation>
    </message>
    <message id="routeNoteGroundHeights">
        <source>Heights above the ground were taken as heights above the take-off point.</source>
        <translation>地表からの高度を離陸地点からの高度として扱いました。</translation>
    </message>
    <message id="routeNoteHeightClamped">
        <source>Heights outside {min} to {max} m were brought within that range at waypoints {points}.</source>
        <translation>{min}～{max} m の範囲外の高度をウェイポイント {points} で範囲内に収めました。</translation>
    </message>
    <message id="routeNoteLowHeights">
        <source>Waypoints less than {height} m above the take-off point (check the terrain): {points}.</source>
        <translation>離陸地点から {height} m 未満のウェイポイント（地形を確認してください）: {points}。</translation>
    </message>
    <message id="routeNoteSpeedClamped">
        <source>Speeds outside {min} to {max} m/s were brought within that range at waypoints {points}.</source>
        <translation>{min}～{max} m/s の範囲外の速度をウェイポイント {points} で範囲内に収めました。</translation>
    </message>
    <message id="routeNoteThinned">
        <source>{from} points were thinned to {to} waypoints (tolerance {tolerance} m).</source>
        <translation>{from} 個の地点を {to} 個のウェイポイントに間引きました（許容誤差 {tolerance} m）。</translation>
    </message>
    <message id="routeNoteToleranceRaised">
        <source>The tolerance was raised to {tolerance} m to keep at most {max} waypoints.</source>
        <translation>ウェイポイントを最大 {max} 個にするため、許容誤差を {tolerance} m に上げました。</translation>
    </message>
    <message id="routeNoteDetailsThinned">
        <source>Thinning also dropped points with actions, speeds, headings or points of interest: {count}.</source>
        <translation>間引きにより、アクション・速度・機首方向・POI を持つ地点も削除されました: {count}。</translation>
    </message>
    <message id="routeNoteActionIgnored">
        <source>Unknown Litchi actions were ignored at waypoints {points}.</source>
        <translation>ウェイポイント {points} の不明な Litchi アクションを無視しました。</translation>
    </message>
    <message id="routeNoteCurvesIgnored">
        <source>Curved turns were ignored: the drone flies straight to waypoints {points}.</source>
        <translation>カーブは無視されました。ドローンはウェイポイント {points} へ直線で飛行します。</translation>
    </message>
    <message id="routeNoteRotationIgnored">
        <source>Rotation directions were ignored at waypoints {points}.</source>
        <translation>ウェイポイント {points} の回転方向を無視しました。</translation>
    </message>
    <message id="routeNotePhotoIntervalIgnored">
        <source>Photo intervals were ignored at waypoints {points}.</source>
        <translation>ウェイポイント {points} の撮影間隔を無視しました。</translation>
    </message>
    <message id="routeNoteGimbalFocusIgnored">
        <source>Keeping the camera on the point of interest was ignored at waypoints {points}.</source>
        <translation>ウェイポイント {points} でカメラを POI に向け続ける設定を無視しました。</translation>
    </message>
    <message id="routeNoteGimbalAtWaypoint">
        <source>The gimbal pitch is set on reaching waypoints {points} instead of changing gradually.</source>
        <translation>ジンバルのピッチは徐々に変わらず、ウェイポイント {points} 到達時に設定されます。</translation>
    </message>
    <message id="routeNoteRowsSkipped">
        <source>Rows without a valid latitude and longitude were skipped: {points}.</source>
        <translation>有効な緯度・経度のない行をスキップしました: {points}。</translation>
    </message>
    <message id="routeNotePointsSkipped">
        <source>Points with invalid coordinates were skipped: {count}.</source>
        <translation>無効な座標の地点をスキップしました: {count}。</translation>
    </message>
    <message id="routeNoteFeetConverted">
        <source>Feet were converted to metres.</source>
        <translation>フィートをメートルに変換しました。</translation>
    </message>
    <message id="routeNoteShapesIgnored">
        <source>Shapes other than paths and points were ignored: {count}.</source>
        <translation>パスと地点以外の図形を無視しました: {count}。</translation>
    </message>
    <message id="routeNotePartsJoined">
        <source>{count} paths and points were joined in file order.</source>
        <translation>{count} 個のパスと地点をファイルの順に連結しました。</translation>
    </message>
    <message id="routeNoteGpxWaypointsIgnored">
        <source>{count} separate waypoints were ignored: the routes and tracks were used.</source>
        <translation>{count} 個の個別ウェイポイントを無視し、ルートとトラックを使用しました。</translation>
    </message>
    <message id="routeErrorUnreadable">
        <source>{file} cannot be read as a KML, GPX or Litchi CSV route.</source>
        <translation>{file} を KML、GPX、Litchi CSV のルートとして読み込めません。</translation>
    </message>
    <message id="routeErrorNoPoints">
        <source>{file} holds no route points.</source>
        <translation>{file} にルートの地点がありません。</translation>
    </message>
    <message id="routeErrorAlreadyMission">
        <source>{file} is already a DJI waypoint mission: it can be sent as it is.</source>
        <translation>{file} はすでに DJI ウェイポイントミッションです。そのまま送信できます。</translation>
    </message>
    <message id="routeErrorCannotOpen">
        <source>{file} cannot be opened.</source>
        <translation>{file} を開けません。</translation>
    </message>
    <message id="routeErrorUnknownType">
        <source>{file} is not a .kml, .kmz, .gpx or .csv file.</source>
        <translation>{file} は .kml、.kmz、.gpx、.csv ファイルではありません。</translation>
    </message>
    <message id="importRoute">
        <source>Import route…</source>
        <translation>ルートを読み込む…</translation>
    </message>
    <message id="importRouteTitle">
        <source>Import route</source>
        <translation>ルートの読み込み</translation>
    </message>
    <message id="importRouteHeight">
        <source>Height where the file gives none</source>
        <translation>ファイルに高度がない場合の高度</translation>
    </message>
    <message id="importRouteSpeed">
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message id="importRouteMaxWaypoints">
        <source>Most waypoints</source>
        <translation>最大ウェイポイント数</translation>
    </message>
    <message id="importRouteTolerance">
        <source>Thinning tolerance</source>
        <translation>間引きの許容誤差</translation>
    </message>
    <message id="importRouteTakeOffGiven">
        <source>Take-off altitude above sea level</source>
        <translation>離陸地点の海抜高度</translation>
    </message>
    <message id="importRouteTakeOffHint">
        <source>Unticked, the first point is taken as the take-off point.</source>
        <translation>チェックしない場合、最初の地点を離陸地点とします。</translation>
    </message>
    <message id="importRouteSummary">
        <source>{count} waypoints from {source} points</source>
        <translation>{source} 個の地点から {count} 個のウェイポイント</translation>
    </message>
    <message id="importRouteNoChanges">
        <source>Nothing was dropped or changed.</source>
        <translation>削除・変更されたものはありません。</translation>
    </message>
    <message id="importRouteSave">
        <source>Save to folder</source>
        <translation>フォルダーに保存</translation>
    </message>
    <message id="importRouteSaved">
        <source>Route saved as {file}</source>
        <translation>ルートを {file} として保存しました</translation>
    </message>
    <message id="importRouteFilter">
        <source>Routes (*.kml *.kmz *.gpx *.csv)</source>
        <translation>ルート (*.kml *.kmz *.gpx *.csv)</translation>
    </message>
    <message id="importRouteChanges">
        <source>Changes</source>
        <translation>変更点</translation>
    </message>
</context>
</TS>
