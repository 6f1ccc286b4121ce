<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About VeltoLink</source>
        <translation>VeltoLink 정보</translation>
    </message>
    <message id="adbConnected">
        <source>ADB connected</source>
        <translation>ADB 연결됨</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message id="autoUsbRefresh">
        <source>USB auto-refresh</source>
        <translation>USB 자동 새로 고침</translation>
    </message>
    <message id="autoUsbRefreshBody">
        <source>Automatically detect USB connect/disconnect and refresh the device list.</source>
        <translation>USB 연결/해제를 자동으로 감지하고 기기 목록을 새로 고칩니다.</translation>
    </message>
    <message id="autoRefreshRestarted">
        <source>Auto refresh restarted</source>
        <translation>자동 새로 고침이 다시 시작되었습니다</translation>
    </message>
    <message id="autoUsbRefreshPausedAfterNoChanges">
        <source>Auto USB refresh paused after {seconds} seconds with no device changes.</source>
        <translation>{seconds}초 동안 기기 변화가 없어 USB 자동 새로 고침을 일시 중지했습니다.</translation>
    </message>
    <message id="addToDeviceFailed">
        <source>Failed to add to device: {error}</source>
        <translation>기기에 추가하지 못했습니다: {error}</translation>
    </message>
    <message id="appsToCloseIfOpen">
        <source>Apps to close (if open)</source>
        <translation>종료할 앱(실행 중인 경우)</translation>
    </message>
    <message id="browseLocalFolder">
        <source>Browse local folder</source>
        <translation>로컬 폴더 찾아보기</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message id="changeLog">
        <source>Change Log</source>
        <translation>변경 내역</translation>
    </message>
    <message id="closeBlockingApps">
        <source>Close blocking apps</source>
        <translation>방해하는 앱 종료</translation>
    </message>
    <message id="closeDjiFly">
        <source>Close DJI Fly</source>
        <translation>DJI Fly 종료</translation>
    </message>
    <message id="closeUpdateBanner">
        <source>Close update banner</source>
        <translation>업데이트 알림 닫기</translation>
    </message>
    <message id="closeUsbAppsBody">
        <source>These apps may block USB access:

{list}

Do you want VeltoLink to close them now and continue?</source>
        <translation>다음 앱이 USB 접근을 막고 있을 수 있습니다:

{list}

VeltoLink가 지금 이 앱들을 종료하고 계속할까요?</translation>
    </message>
    <message id="closeUsbAppsTitle">
        <source>Close USB apps?</source>
        <translation>USB 사용 앱을 종료할까요?</translation>
    </message>
    <message id="confirmAddTitle">
        <source>Confirm add?</source>
        <translation>추가할까요?</translation>
    </message>
    <message id="confirmAddToDevice">
        <source>Do you want to add this mission to the device?</source>
        <translation>이 미션을 기기에 추가할까요?</translation>
    </message>
    <message id="confirmDeleteDeviceMission">
        <source>Do you want to delete this mission from the device?</source>
        <translation>이 미션을 기기에서 삭제할까요?</translation>
    </message>
    <message id="confirmDeleteLocalMission">
        <source>Do you want to delete this local mission?</source>
        <translation>이 로컬 미션을 삭제할까요?</translation>
    </message>
    <message id="confirmOverwriteBody">
        <source>Do you want to overwrite this mission?</source>
        <translation>이 미션을 덮어쓸까요?</translation>
    </message>
    <message id="confirmOverwriteTitle">
        <source>Confirm overwrite?</source>
        <translation>덮어쓸까요?</translation>
    </message>
    <message id="connected">
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message id="connectionGuideTitle">
        <source>Connection guide (ADB + MTP + iOS AFC)</source>
        <translation>연결 가이드 (ADB + MTP + iOS AFC)</translation>
    </message>
    <message id="connectionHelp">
        <source>Connection help</source>
        <translation>연결 도움말</translation>
    </message>
    <message id="copyLogs">
        <source>Copy logs</source>
        <translation>로그 복사</translation>
    </message>
    <message id="copyright">
        <source>© 2026 VeltoLink contributors</source>
        <translation>© 2026 VeltoLink 기여자</translation>
    </message>
    <message id="daysAgo">
        <source>{value} days ago</source>
        <translation>{value}일 전</translation>
    </message>
    <message id="deleteDeviceMissionFailed">
        <source>Failed to delete device mission: {error}</source>
        <translation>기기 미션을 삭제하지 못했습니다: {error}</translation>
    </message>
    <message id="deleteDeviceMissionTitle">
        <source>Delete device mission?</source>
        <translation>기기 미션을 삭제할까요?</translation>
    </message>
    <message id="deleteLocalMissionFailed">
        <source>Failed to delete local mission: {error}</source>
        <translation>로컬 미션을 삭제하지 못했습니다: {error}</translation>
    </message>
    <message id="deleteLocalMissionTitle">
        <source>Delete local mission?</source>
        <translation>로컬 미션을 삭제할까요?</translation>
    </message>
    <message id="deleteMission">
        <source>Delete mission</source>
        <translation>미션 삭제</translation>
    </message>
    <message id="details">
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>기기</translation>
    </message>
    <message id="deviceMissions">
        <source>Device missions</source>
        <translation>기기 미션</translation>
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
        <translation>기기가 표시되지 않으면 USB를 사용할 수 있는 앱을 종료하고 다시 새로 고침을 누르세요.

종료할 앱(실행 중인 경우):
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
        <translation>기기를 찾을 수 없나요?</translation>
    </message>
    <message id="devicesCount">
        <source>Devices: {count}</source>
        <translation>기기: {count}</translation>
    </message>
    <message id="djiFlyCloseFailed">
        <source>Unable to close DJI Fly: {error}</source>
        <translation>DJI Fly를 종료할 수 없습니다: {error}</translation>
    </message>
    <message id="djiFlyCloseSent">
        <source>DJI Fly close command sent.</source>
        <translation>DJI Fly 종료 명령을 보냈습니다.</translation>
    </message>
    <message id="djiFlyDetectedOpen">
        <source>DJI Fly detected open</source>
        <translation>DJI Fly 실행 중 감지됨</translation>
    </message>
    <message id="djiFlyOpen">
        <source>DJI Fly is open</source>
        <translation>DJI Fly가 실행 중입니다</translation>
    </message>
    <message id="djiFlyOpenBody">
        <source>DJI Fly was detected as open on the device.

For more reliable mission transfer, make sure Waypoint mode is not active.

If you want, I can close the app for you.</source>
        <translation>기기에서 DJI Fly가 실행 중인 것으로 감지되었습니다.

미션을 더 안정적으로 전송하려면 웨이포인트(Waypoint) 모드가 켜져 있지 않은지 확인하세요.

원하시면 앱을 대신 종료해 드릴게요.</translation>
    </message>
    <message id="djiFlyStateCannotVerify">
        <source>DJI Fly state cannot be verified</source>
        <translation>DJI Fly 상태를 확인할 수 없음</translation>
    </message>
    <message id="djiFlyUnknown">
        <source>Unable to verify DJI Fly status</source>
        <translation>DJI Fly 상태를 확인할 수 없습니다</translation>
    </message>
    <message id="djiFlyUnknownBody">
        <source>Unable to verify whether DJI Fly is open on this device.

If it is open, we recommend keeping mission/waypoint mode disabled for more reliable transfer.</source>
        <translation>이 기기에서 DJI Fly가 실행 중인지 확인할 수 없습니다.

실행 중이라면 더 안정적인 전송을 위해 미션/웨이포인트 모드를 꺼 두는 것이 좋습니다.</translation>
    </message>
    <message id="djiRcNotSupported">
        <source>DJI RC not supported in MTP</source>
        <translation>DJI RC는 MTP를 지원하지 않습니다</translation>
    </message>
    <message id="djiRcUnsupportedBody">
        <source>This device cannot work with VeltoLink over MTP because DJI RC is locked for mission access.

Some older firmware versions allowed enabling USB debugging in Developer options.
With USB debugging enabled, DJI RC can work with VeltoLink through ADB.</source>
        <translation>DJI RC는 미션 접근이 잠겨 있어 이 기기는 MTP로 VeltoLink와 함께 사용할 수 없습니다.

일부 이전 펌웨어 버전에서는 개발자 옵션에서 USB 디버깅을 켤 수 있었습니다.
USB 디버깅을 켜면 DJI RC를 ADB로 VeltoLink와 함께 사용할 수 있습니다.</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed: {error}</source>
        <translation>다운로드 실패: {error}</translation>
    </message>
    <message id="downloadLabel">
        <source>Download: {value}</source>
        <translation>다운로드: {value}</translation>
    </message>
    <message id="downloadPreviewImage">
        <source>Download preview image</source>
        <translation>미리 보기 이미지 다운로드</translation>
    </message>
    <message id="downloadingAppleComponents">
        <source>Downloading Apple components...</source>
        <translation>Apple 구성 요소 다운로드 중...</translation>
    </message>
    <message id="downloadingAppleComponentsPercent">
        <source>Downloading Apple components... {percent}%</source>
        <translation>Apple 구성 요소 다운로드 중... {percent}%</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message id="fileAlreadyExists">
        <source>File already exists</source>
        <translation>파일이 이미 있습니다</translation>
    </message>
    <message id="fileAlreadyExistsBody">
        <source>The file "{file}" already exists in the local folder.

Choose what to do.</source>
        <translation>로컬 폴더에 "{file}" 파일이 이미 있습니다.

어떻게 할지 선택하세요.</translation>
    </message>
    <message id="helpAdbBody">
        <source>Use this mode for reliable file operations when USB debugging is available. ADB is usually faster and more stable for mission upload/download.</source>
        <translation>USB 디버깅을 사용할 수 있을 때 안정적인 파일 작업을 위해 이 모드를 사용하세요. 미션 업로드/다운로드에는 보통 ADB가 더 빠르고 안정적입니다.</translation>
    </message>
    <message id="helpAdbBullet1">
        <source>On phone: enable Developer options and USB debugging.</source>
        <translation>휴대폰에서: 개발자 옵션과 USB 디버깅을 켭니다.</translation>
    </message>
    <message id="helpAdbBullet2">
        <source>Connect USB and accept the "Allow USB debugging" prompt.</source>
        <translation>USB를 연결하고 "USB 디버깅을 허용하시겠습니까?" 메시지를 수락합니다.</translation>
    </message>
    <message id="helpAdbBullet3">
        <source>In VeltoLink: press Refresh and select the ADB device.</source>
        <translation>VeltoLink에서: 새로 고침을 누르고 ADB 기기를 선택합니다.</translation>
    </message>
    <message id="helpAdbTitle">
        <source>ADB (Android Debug Bridge)</source>
        <translation>ADB (Android Debug Bridge)</translation>
    </message>
    <message id="helpIosBody">
        <source>For DJI Fly on iPhone/iPad, VeltoLink uses Apple File Sharing through AFC.</source>
        <translation>iPhone/iPad의 DJI Fly의 경우 VeltoLink는 AFC를 통해 Apple 파일 공유를 사용합니다.</translation>
    </message>
    <message id="helpIosBullet1">
        <source>Connect iPhone via USB and unlock it.</source>
        <translation>iPhone을 USB로 연결하고 잠금을 해제합니다.</translation>
    </message>
    <message id="helpIosBullet2">
        <source>On Windows install iTunes from https://www.apple.com/itunes/download/win64 so Apple Mobile Device Support is present.</source>
        <translation>Windows에서는 https://www.apple.com/itunes/download/win64 에서 iTunes를 설치해 Apple Mobile Device Support가 있도록 합니다.</translation>
    </message>
    <message id="helpIosBullet3">
        <source>DJI Fly missions are read from Documents/wayline_mission.</source>
        <translation>DJI Fly 미션은 Documents/wayline_mission에서 읽습니다.</translation>
    </message>
    <message id="helpIosTitle">
        <source>iOS (AFC / House Arrest)</source>
        <translation>iOS (AFC / House Arrest)</translation>
    </message>
    <message id="helpMtpBody">
        <source>Use this mode when ADB is unavailable, or for devices/controllers that expose storage via MTP only.</source>
        <translation>ADB를 사용할 수 없거나 저장소를 MTP로만 제공하는 기기/조종기에서 이 모드를 사용하세요.</translation>
    </message>
    <message id="helpMtpBullet1">
        <source>On phone/controller: set USB mode to File transfer (MTP).</source>
        <translation>휴대폰/조종기에서: USB 모드를 파일 전송(MTP)으로 설정합니다.</translation>
    </message>
    <message id="helpMtpBullet2">
        <source>Keep screen unlocked while connecting USB.</source>
        <translation>USB를 연결하는 동안 화면 잠금을 해제해 둡니다.</translation>
    </message>
    <message id="helpMtpBullet3">
        <source>Press Refresh in VeltoLink and select the MTP device.</source>
        <translation>VeltoLink에서 새로 고침을 누르고 MTP 기기를 선택합니다.</translation>
    </message>
    <message id="helpMtpTitle">
        <source>MTP (Media Transfer Protocol)</source>
        <translation>MTP (Media Transfer Protocol)</translation>
    </message>
    <message id="helpTipsBullet1">
        <source>If MTP does not appear, close apps that can capture USB devices (Google Drive, Dropbox, OneDrive, Apple Preview, Android File Transfer, OpenMTP).</source>
        <translation>MTP가 표시되지 않으면 USB 기기를 점유할 수 있는 앱(Google Drive, Dropbox, OneDrive, Apple Preview, Android File Transfer, OpenMTP)을 종료하세요.</translation>
    </message>
    <message id="helpTipsBullet2">
        <source>Try reconnecting USB cable and avoid hubs/adapters during troubleshooting.</source>
        <translation>USB 케이블을 다시 연결해 보고, 문제를 해결하는 동안에는 허브/어댑터를 사용하지 마세요.</translation>
    </message>
    <message id="helpTipsBullet3">
        <source>If ADB works but MTP does not, continue with ADB for transfers when possible.</source>
        <translation>ADB는 되지만 MTP가 안 되면 가능한 한 ADB로 전송을 계속하세요.</translation>
    </message>
    <message id="helpTipsBullet4">
        <source>If neither mode appears, unplug/replug, unlock device, and press Refresh again.</source>
        <translation>두 모드 모두 표시되지 않으면 케이블을 뽑았다가 다시 꽂고, 기기 잠금을 해제한 뒤 다시 새로 고침을 누르세요.</translation>
    </message>
    <message id="helpTipsTitle">
        <source>Tips and Tricks</source>
        <translation>팁과 요령</translation>
    </message>
    <message id="hideLogs">
        <source>Hide logs</source>
        <translation>로그 숨기기</translation>
    </message>
    <message id="hoursAgo">
        <source>{value} hours ago</source>
        <translation>{value}시간 전</translation>
    </message>
    <message id="install">
        <source>Install</source>
        <translation>설치</translation>
    </message>
    <message id="installing">
        <source>Installing...</source>
        <translation>설치 중...</translation>
    </message>
    <message id="installingDrivers">
        <source>Installing drivers...</source>
        <translation>드라이버 설치 중...</translation>
    </message>
    <message id="iosInstallCompletedTitle">
        <source>iPhone driver installation completed</source>
        <translation>iPhone 드라이버 설치 완료</translation>
    </message>
    <message id="iosInstallFailedBody">
        <source>Automatic installation failed.

{error}</source>
        <translation>자동 설치에 실패했습니다.

{error}</translation>
    </message>
    <message id="iosInstallFailedTitle">
        <source>iPhone driver installation failed</source>
        <translation>iPhone 드라이버 설치 실패</translation>
    </message>
    <message id="iosInstallRebootRequired">
        <source>A system reboot is required before iPhone USB support is fully available.</source>
        <translation>iPhone USB 지원을 완전히 사용하려면 시스템을 다시 시작해야 합니다.</translation>
    </message>
    <message id="iosInstallSuccessBody">
        <source>✅ Installation completed successfully.

If iPhone still does not connect, disconnect and reconnect it, tap Trust/Allow on the device, then press Refresh.</source>
        <translation>✅ 설치가 완료되었습니다.

iPhone이 여전히 연결되지 않으면 분리했다가 다시 연결하고, 기기에서 신뢰/허용을 탭한 다음 새로 고침을 누르세요.</translation>
    </message>
    <message id="iosSupportMissingBody">
        <source>An iOS device is connected, but required drivers to communicate with it are missing.

VeltoLink can download and install them for you.</source>
        <translation>iOS 기기가 연결되어 있지만 통신에 필요한 드라이버가 없습니다.

VeltoLink가 대신 다운로드하고 설치할 수 있습니다.</translation>
    </message>
    <message id="iphoneAfcToolsMissing">
        <source>iPhone AFC tools missing in this build</source>
        <translation>이 빌드에는 iPhone AFC 도구가 없습니다</translation>
    </message>
    <message id="iphoneSupportRequired">
        <source>iPhone support required</source>
        <translation>iPhone 지원 필요</translation>
    </message>
    <message id="kmzSavedTo">
        <source>KMZ saved to {path}</source>
        <translation>KMZ 저장 위치: {path}</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message id="latestVersion">
        <source>Latest version: {value}</source>
        <translation>최신 버전: {value}</translation>
    </message>
    <message id="loadingMissions">
        <source>Loading missions from device...</source>
        <translation>기기에서 미션을 불러오는 중...</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>로컬</translation>
    </message>
    <message id="localCount">
        <source>Local: {count}</source>
        <translation>로컬: {count}</translation>
    </message>
    <message id="localMissions">
        <source>Local missions</source>
        <translation>로컬 미션</translation>
    </message>
    <message id="localPath">
        <source>Local path: {path}</source>
        <translation>로컬 경로: {path}</translation>
    </message>
    <message id="logs">
        <source>Logs</source>
        <translation>로그</translation>
    </message>
    <message id="logsCopied">
        <source>Logs copied to clipboard</source>
        <translation>로그를 클립보드에 복사했습니다</translation>
    </message>
    <message id="mandatoryUpdateAvailable">
        <source>Mandatory update available</source>
        <translation>필수 업데이트 있음</translation>
    </message>
    <message id="mandatoryUpdateBanner">
        <source>This app version ({currentVersion}) is deprecated and no longer supported. Update available ({version}).</source>
        <translation>이 앱 버전({currentVersion})은 더 이상 지원되지 않습니다. 업데이트가 있습니다({version}).</translation>
    </message>
    <message id="mandatoryUpdateBody">
        <source>An update is required. App behavior may be unstable until updated.</source>
        <translation>업데이트가 필요합니다. 업데이트하기 전까지 앱이 불안정할 수 있습니다.</translation>
    </message>
    <message id="minsAgo">
        <source>{value} min ago</source>
        <translation>{value}분 전</translation>
    </message>
    <message id="mission">
        <source>Mission</source>
        <translation>미션</translation>
    </message>
    <message id="missionAddedToDevice">
        <source>Mission added to device</source>
        <translation>미션을 기기에 추가했습니다</translation>
    </message>
    <message id="missionSentToDevice">
        <source>Mission sent to device</source>
        <translation>미션을 기기로 보냈습니다</translation>
    </message>
    <message id="missionSourceWarning">
        <source>Mission source warning</source>
        <translation>미션 출처 경고</translation>
    </message>
    <message id="missionsCount">
        <source>Missions: {count}</source>
        <translation>미션: {count}</translation>
    </message>
    <message id="mode">
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message id="modified">
        <source>Modified</source>
        <translation>수정됨</translation>
    </message>
    <message id="modifiedAt">
        <source>Modified at: {value}</source>
        <translation>수정 시각: {value}</translation>
    </message>
    <message id="monthsAgo">
        <source>{value} months ago</source>
        <translation>{value}개월 전</translation>
    </message>
    <message id="mtpAccessBlockedApplePreviewHint">
        <source>Apple Preview is active: close Preview, then press Refresh.</source>
        <translation>Apple Preview가 실행 중입니다: 미리보기를 종료한 다음 새로 고침을 누르세요.</translation>
    </message>
    <message id="mtpAccessBlockedCloseAppsAndRefresh">
        <source>Close any apps that may be using USB resources.</source>
        <translation>USB를 사용하고 있을 수 있는 앱을 종료하세요.</translation>
    </message>
    <message id="mtpAccessBlockedReconnectCableNote">
        <source>After closing the apps that may be blocking the USB port, if you still do not see your device, try unplugging and reconnecting the cable.</source>
        <translation>USB 포트를 막고 있을 수 있는 앱을 종료한 뒤에도 기기가 보이지 않으면 케이블을 뽑았다가 다시 연결해 보세요.</translation>
    </message>
    <message id="mtpReenumerationHintBody">
        <source>If USB still does not work after closing apps, unplug and reconnect the USB cable, or switch USB mode on the phone (Photo transfer, then File transfer).</source>
        <translation>앱을 종료한 뒤에도 USB가 작동하지 않으면 USB 케이블을 뽑았다가 다시 연결하거나, 휴대폰의 USB 모드를 바꿔 보세요(사진 전송으로 바꾼 뒤 다시 파일 전송으로).</translation>
    </message>
    <message id="mtpAccessBlockedCloseAppsAndAutoRefresh">
        <source>Close any apps that may be using USB resources. With USB auto-refresh active, wait a few seconds for a new detection or press {refresh}.</source>
        <translation>USB를 사용하고 있을 수 있는 앱을 종료하세요. USB 자동 새로 고침이 켜져 있으면 몇 초 기다려 다시 감지되게 하거나 {refresh}을(를) 누르세요.</translation>
    </message>
    <message id="mtpAccessBlockedDetectedProcesses">
        <source>Detected processes that may be locking USB:</source>
        <translation>USB를 잠그고 있을 수 있는 프로세스:</translation>
    </message>
    <message id="mtpAccessBlockedIntro">
        <source>VeltoLink can see the USB device, but something is preventing access to it.</source>
        <translation>VeltoLink가 USB 기기를 인식했지만 무언가가 접근을 막고 있습니다.</translation>
    </message>
    <message id="mtpAccessBlockedNoProcessIdentified">
        <source>No blocking process was identified automatically.</source>
        <translation>방해하는 프로세스를 자동으로 찾지 못했습니다.</translation>
    </message>
    <message id="mtpAccessBlockedPtpCameraHint">
        <source>PTPCamera is active: close Preview/Photos/Image Capture, then press Refresh.</source>
        <translation>PTPCamera가 실행 중입니다: 미리보기/사진/이미지 캡처를 종료한 다음 새로 고침을 누르세요.</translation>
    </message>
    <message id="mtpAccessBlockedUnknownProcess">
        <source>• Unknown process</source>
        <translation>• 알 수 없는 프로세스</translation>
    </message>
    <message id="mtpUsbOwnerLikelyCause">
        <source>An exclusive USB lock was detected: this is the most likely root cause.</source>
        <translation>USB 독점 잠금이 감지되었습니다: 이것이 가장 유력한 원인입니다.</translation>
    </message>
    <message id="usbExclusiveOwnerBy">
        <source>Exclusive USB lock holder: {owner}</source>
        <translation>USB 독점 잠금 보유: {owner}</translation>
    </message>
    <message id="usbExclusiveOwnerGeneric">
        <source>Exclusive USB lock holder</source>
        <translation>USB 독점 잠금 있음</translation>
    </message>
    <message id="mtpConnected">
        <source>USB connected</source>
        <translation>USB 연결됨</translation>
    </message>
    <message id="mtpDetectedNotAccessible">
        <source>USB device detected, but not accessible</source>
        <translation>USB 기기를 감지했지만 접근할 수 없습니다</translation>
    </message>
    <message id="mtpNotReadableShort">
        <source>USB not readable</source>
        <translation>USB 읽기 불가</translation>
    </message>
    <message id="mtpNotReadableTitle">
        <source>USB device not readable</source>
        <translation>USB 기기를 읽을 수 없음</translation>
    </message>
    <message id="mtpUnreadableHintBody">
        <source>The selected USB device is visible on USB, but cannot be read with the USB protocol.

Possible causes:
• An app is locking USB access.
• The phone/controller is not in File transfer USB mode.

VeltoLink currently does not detect any USB-blocking apps, so the most likely cause is that the device is not in File Transfer mode.

Please set USB mode to File transfer USB, then press Refresh.
Alternatively, enable USB debugging in the device Developer options and connect via ADB.</source>
        <translation>선택한 USB 기기가 USB에서 보이지만 USB 프로토콜로 읽을 수 없습니다.

가능한 원인:
• 앱이 USB 접근을 잠그고 있습니다.
• 휴대폰/조종기가 파일 전송 USB 모드가 아닙니다.

현재 VeltoLink에서 USB를 막는 앱이 감지되지 않으므로, 기기가 파일 전송 모드가 아닐 가능성이 가장 높습니다.

USB 모드를 파일 전송으로 설정한 다음 새로 고침을 누르세요.
또는 기기의 개발자 옵션에서 USB 디버깅을 켜고 ADB로 연결하세요.</translation>
    </message>
    <message id="nerd">
        <source>Nerd</source>
        <translation>고급</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message id="noKmz">
        <source>No KMZ files found in the selected folder.</source>
        <translation>선택한 폴더에 KMZ 파일이 없습니다.</translation>
    </message>
    <message id="noLocalFolder">
        <source>No local folder selected</source>
        <translation>선택한 로컬 폴더 없음</translation>
    </message>
    <message id="connectDeviceToViewMissions">
        <source>Connect a device to view missions.</source>
        <translation>미션을 보려면 기기를 연결하세요.</translation>
    </message>
    <message id="noMissions">
        <source>No missions found for the selected device.</source>
        <translation>선택한 기기에 미션이 없습니다.</translation>
    </message>
    <message id="nonVeltoMissionBody">
        <source>This mission appears not created with the tools in the Velto ecosystem. Please try Plotwick.</source>
        <translation>이 미션은 Velto 생태계의 도구로 만들어지지 않은 것 같습니다. Plotwick을 사용해 보세요.</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message id="oneDayAgo">
        <source>1 day ago</source>
        <translation>1일 전</translation>
    </message>
    <message id="oneHourAgo">
        <source>1 hour ago</source>
        <translation>1시간 전</translation>
    </message>
    <message id="oneMonthAgo">
        <source>1 month ago</source>
        <translation>1개월 전</translation>
    </message>
    <message id="oneYearAgo">
        <source>1 year ago</source>
        <translation>1년 전</translation>
    </message>
    <message id="openSite">
        <source>Open site</source>
        <translation>사이트 열기</translation>
    </message>
    <message id="overwrite">
        <source>Overwrite</source>
        <translation>덮어쓰기</translation>
    </message>
    <message id="path">
        <source>Path: {value}</source>
        <translation>경로: {value}</translation>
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
        <translation>설치 준비 중...</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message id="previewDownloadFailed">
        <source>Preview download failed: {error}</source>
        <translation>미리 보기 다운로드 실패: {error}</translation>
    </message>
    <message id="previewSaveFailed">
        <source>Preview save failed: {error}</source>
        <translation>미리 보기 저장 실패: {error}</translation>
    </message>
    <message id="previewSavedTo">
        <source>Preview saved to {path}</source>
        <translation>미리 보기 저장 위치: {path}</translation>
    </message>
    <message id="proceedMissionTransfer">
        <source>Proceed with mission transfer</source>
        <translation>미션 전송 계속</translation>
    </message>
    <message id="proceedMissionTransferCountdown">
        <source>Proceed with mission transfer ({seconds}s)</source>
        <translation>미션 전송 계속 ({seconds}초)</translation>
    </message>
    <message id="refreshDevices">
        <source>Refresh devices</source>
        <translation>기기 새로 고침</translation>
    </message>
    <message id="refreshLocalMissions">
        <source>Refresh local missions</source>
        <translation>로컬 미션 새로 고침</translation>
    </message>
    <message id="refreshMission">
        <source>Refresh missions</source>
        <translation>미션 새로 고침</translation>
    </message>
    <message id="selectDevice">
        <source>Select device</source>
        <translation>기기 선택</translation>
    </message>
    <message id="sendToDeviceFailed">
        <source>Failed to send to device: {error}</source>
        <translation>기기로 보내지 못했습니다: {error}</translation>
    </message>
    <message id="sendToDeviceOverwrite">
        <source>Send to device (overwrite)</source>
        <translation>기기로 보내기(덮어쓰기)</translation>
    </message>
    <message id="sendToLocalAdd">
        <source>Send to local missions (add)</source>
        <translation>로컬 미션으로 보내기(추가)</translation>
    </message>
    <message id="sensitiveAppsDetected">
        <source>Sensitive apps detected</source>
        <translation>주의가 필요한 앱 감지됨</translation>
    </message>
    <message id="sensitiveAppsWarningBody">
        <source>These apps may interfere with USB access:

{list}

For safety, VeltoLink will not force-close them.
Please close them manually to avoid possible data loss.</source>
        <translation>다음 앱이 USB 접근을 방해할 수 있습니다:

{list}

안전을 위해 VeltoLink는 이 앱들을 강제로 종료하지 않습니다.
데이터 손실을 막으려면 직접 종료하세요.</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message id="showLogs">
        <source>Show logs</source>
        <translation>로그 보기</translation>
    </message>
    <message id="smart">
        <source>Smart</source>
        <translation>스마트</translation>
    </message>
    <message id="smartModeInfoBody">
        <source>Smart mode automatically selects the best available connection for the connected device and hides everything you do not need for a cleaner interface.</source>
        <translation>스마트 모드는 연결된 기기에 가장 알맞은 연결을 자동으로 선택하고 필요 없는 항목을 숨겨 화면을 깔끔하게 해 줍니다.</translation>
    </message>
    <message id="smartModeInfoTitle">
        <source>What Smart mode does</source>
        <translation>스마트 모드란?</translation>
    </message>
    <message id="smartModeInfoTooltip">
        <source>What this setting does</source>
        <translation>이 설정은 무엇을 하나요?</translation>
    </message>
    <message id="systemDefault">
        <source>System default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message id="unableOpenMissionDetails">
        <source>Unable to open mission details: {error}</source>
        <translation>미션 세부 정보를 열 수 없습니다: {error}</translation>
    </message>
    <message id="unknownDevice">
        <source>Unknown device</source>
        <translation>알 수 없는 기기</translation>
    </message>
    <message id="updateAvailableBody">
        <source>A new update is available.</source>
        <translation>새 업데이트가 있습니다.</translation>
    </message>
    <message id="updateAvailableTitle">
        <source>Update available</source>
        <translation>업데이트 있음</translation>
    </message>
    <message id="updateBannerOptional">
        <source>Update available ({version}). Tap for details/download.</source>
        <translation>업데이트가 있습니다({version}). 클릭하여 세부 정보 확인/다운로드.</translation>
    </message>
    <message id="updateRecommended">
        <source>Update recommended</source>
        <translation>업데이트 권장</translation>
    </message>
    <message id="updateRecommendedBody">
        <source>This app version is no longer supported. Updating is strongly recommended for a better experience.</source>
        <translation>이 앱 버전은 더 이상 지원되지 않습니다. 더 나은 사용을 위해 업데이트를 적극 권장합니다.</translation>
    </message>
    <message id="usbModeCheck">
        <source>USB mode check</source>
        <translation>USB 모드 확인</translation>
    </message>
    <message id="mtpModeHintBody">
        <source>The phone is visible, but Android folders are not exposed.

This usually means USB mode is set to Photo transfer (Photo transfer).
On the phone, switch USB mode to File transfer USB.

If already in USB, unlock the phone and accept any USB access prompts.</source>
        <translation>휴대폰은 보이지만 Android 폴더가 노출되지 않습니다.

보통 USB 모드가 사진 전송(PTP)으로 설정되어 있다는 뜻입니다.
휴대폰에서 USB 모드를 파일 전송으로 바꾸세요.

이미 파일 전송 모드라면 휴대폰 잠금을 해제하고 USB 접근 요청을 모두 수락하세요.</translation>
    </message>
    <message id="version">
        <source>Version {value}</source>
        <translation>버전 {value}</translation>
    </message>
    <message id="waypoints">
        <source>Waypoints: {value}</source>
        <translation>웨이포인트: {value}</translation>
    </message>
    <message id="wp">
        <source>WP</source>
        <translation>WP</translation>
    </message>
    <message id="yearsAgo">
        <source>{value} years ago</source>
        <translation>{value}년 전</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message id="yesCloseApps">
        <source>Yes, close apps</source>
        <translation>예, 앱 종료</translation>
    </message>
    <message id="helpIosBullet2NonWindows">
        <source>On this system install usbmuxd and libimobiledevice's idevice_id and idevicename (Debian: usbmuxd, libimobiledevice-utils) so the iPhone can be reached; the app's own afc_courier moves the files.</source>
        <translation>iPhone에 연결하려면 이 시스템에 usbmuxd와 libimobiledevice의 idevice_id, idevicename을 설치하세요 (Debian: usbmuxd, libimobiledevice-utils). 파일은 앱에 포함된 afc_courier가 옮깁니다.</translation>
    </message>
    <message id="iosToolsNeededBody">
        <source>To reach an iPhone or iPad, this system needs usbmuxd and libimobiledevice's idevice_id and idevicename (Debian: sudo apt install usbmuxd libimobiledevice-utils); the files move through afc_courier, which comes with the app.

Install them with the package manager, reconnect the device, unlock it and press Refresh.</source>
        <translation>iPhone 또는 iPad에 연결하려면 이 시스템에 usbmuxd와 libimobiledevice의 idevice_id, idevicename이 필요합니다 (Debian: sudo apt install usbmuxd libimobiledevice-utils). 파일은 앱에 포함된 afc_courier가 옮깁니다.

패키지 관리자로 설치하고 기기를 다시 연결한 뒤 잠금을 해제하고 새로 고침을 누르세요.</translation>
    </message>
    <message id="sendUsageStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>익명 사용 통계 보내기</translation>
    </message>
    <message id="licences">
        <source>Licences</source>
        <translation>라이선스</translation>
    </message>
    <message id="appleSupportMissingTitle">
        <source>Apple device support missing</source>
        <translation>Apple 기기 지원이 없습니다</translation>
    </message>
    <message id="coordinatesNotReadable">
        <source>coordinates not readable</source>
        <translation>좌표를 읽을 수 없음</translation>
    </message>
    <message id="dropOnlyKmzFiles">
        <source>Only KMZ files can be added: {files}</source>
        <translation>KMZ 파일만 추가할 수 있습니다: {files}</translation>
    </message>
    <message id="transferBackingUp">
        <source>Backing up…</source>
        <translation>백업 중…</translation>
    </message>
    <message id="transferSending">
        <source>Sending…</source>
        <translation>보내는 중…</translation>
    </message>
    <message id="transferChecking">
        <source>Checking…</source>
        <translation>확인 중…</translation>
    </message>
    <message id="transferRestoring">
        <source>Restoring…</source>
        <translation>복원 중…</translation>
    </message>
    <message id="transferRestored">
        <source>The previous version was put back on the device.</source>
        <translation>이전 버전을 기기에 되돌렸습니다.</translation>
    </message>
    <message id="transferRestoreFailed">
        <source>Putting the previous version back failed; it is saved at {path}</source>
        <translation>이전 버전을 되돌리지 못했습니다. 저장 위치: {path}</translation>
    </message>
    <message id="overwriteWaypointCounts">
        <source>Waypoints: device {device}, local {local}</source>
        <translation>웨이포인트: 기기 {device}, 로컬 {local}</translation>
    </message>
    <message id="waypointsManyWarning">
        <source>This mission has {count} waypoints. DJI Fly is known to become unstable with more than 99 waypoints.</source>
        <translation>이 미션에는 웨이포인트가 {count}개 있습니다. DJI Fly는 99개를 넘으면 불안정해지는 것으로 알려져 있습니다.</translation>
    </message>
    <message id="waypointsFarTooManyWarning">
        <source>This mission has {count} waypoints, far more than DJI Fly handles reliably. Consider splitting it.</source>
        <translation>이 미션에는 웨이포인트가 {count}개 있어 DJI Fly가 안정적으로 처리할 수 있는 수를 크게 넘습니다. 나누는 것을 고려하세요.</translation>
    </message>
    <message id="restorePreviousVersion">
        <source>Restore previous version…</source>
        <translation>이전 버전 복원…</translation>
    </message>
    <message id="restorePreviousVersionTitle">
        <source>Restore previous version</source>
        <translation>이전 버전 복원</translation>
    </message>
    <message id="restorePreviousVersionBody">
        <source>Choose the saved version to put back on the device. The mission on the device now is backed up first.</source>
        <translation>기기에 되돌릴 저장된 버전을 선택하세요. 현재 기기에 있는 미션은 먼저 백업됩니다.</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message id="missionRestored">
        <source>Previous version restored</source>
        <translation>이전 버전을 복원했습니다</translation>
    </message>
    <message id="noMissionBackups">
        <source>No earlier versions of this mission are saved on this computer.</source>
        <translation>이 컴퓨터에는 이 미션의 이전 버전이 저장되어 있지 않습니다.</translation>
    </message>
    <message id="missionMap">
        <source>Mission map</source>
        <translation>미션 지도</translation>
    </message>
    <message id="transferCancelledUnchanged">
        <source>Cancelled; the device was not changed.</source>
        <translation>취소됨; 기기는 변경되지 않았습니다.</translation>
    </message>
    <message id="transferCancelledRestored">
        <source>Cancelled; the device was restored to the previous version.</source>
        <translation>취소됨; 기기가 이전 버전으로 복원되었습니다.</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled.</source>
        <translation>취소됨.</translation>
    </message>
    <message id="transferRunningTitle">
        <source>A transfer is running</source>
        <translation>전송이 진행 중입니다</translation>
    </message>
    <message id="transferRunningCloseBody">
        <source>Closing now stops the transfer: the device keeps its previous mission or gets it back. Close anyway?</source>
        <translation>지금 닫으면 전송이 중지됩니다. 기기는 이전 미션을 유지하거나 다시 돌려받습니다. 그래도 닫으시겠습니까?</translation>
    </message>
    <message id="stopAndClose">
        <source>Stop and close</source>
        <translation>중지하고 닫기</translation>
    </message>
    <message id="transferProgress">
        <source>Transfer progress</source>
        <translation>전송 진행 상황</translation>
    </message>
    <message id="sendRefusedNoWaypoints">
        <source>This mission has no readable waypoints, so it cannot be sent.</source>
        <translation>이 미션에는 읽을 수 있는 웨이포인트가 없어 보낼 수 없습니다.</translation>
    </message>
    <message id="sendRefusedCoordinates">
        <source>This mission writes its coordinates as "lon, lat", which cannot be read, so it cannot be sent.</source>
        <translation>이 미션은 좌표를 "lon, lat" 형식으로 기록해 읽을 수 없으므로 보낼 수 없습니다.</translation>
    </message>
    <message id="deviceMissionUnreadableTitle">
        <source>Device mission not readable</source>
        <translation>기기 미션을 읽을 수 없음</translation>
    </message>
    <message id="deviceMissionUnreadableBody">
        <source>The mission file on the device is not a readable waypoint mission. A copy of it was saved on this computer:
{path}

Replace it anyway?</source>
        <translation>기기의 미션 파일이 읽을 수 있는 웨이포인트 미션이 아닙니다. 사본이 이 컴퓨터에 저장되었습니다:
{path}

그래도 교체하시겠습니까?</translation>
    </message>
    <message id="replaceAnyway">
        <source>Replace anyway</source>
        <translation>그래도 교체</translation>
    </message>
    <message id="routeNoteNoHeights">
        <source>The file gives no heights: every waypoint flies {height} m above the take-off point.</source>
        <translation>파일에 고도가 없습니다. 모든 웨이포인트를 이륙 지점 위 {height} m로 비행합니다.</translation>
    </message>
    <message id="routeNoteMissingHeights">
        <source>Waypoints without a height fly {height} m above the take-off point: {points}.</source>
        <translation>고도가 없는 웨이포인트는 이륙 지점 위 {height} m로 비행합니다: {points}.</translation>
    </message>
    <message id="routeNoteHeightsFromFirstPoint">
        <source>Heights above sea level were made relative to the first point ({altitude} m above sea level), taken as the take-off point.</source>
        <translation>해발 고도를 첫 번째 지점(해발 {altitude} m)을 이륙 지점으로 보고 상대 고도로 바꾸었습니다.</translation>
    </message>
    <message id="routeNoteHeightsFromTakeOff">
        <source>Heights above sea level were made relative to the take-off altitude of {altitude} m.</source>
        <translation>해발 고도를 이륙 고도 {altitude} m 기준의 상대 고도로 바꾸었습니다.</translation>
    </message>
    <message id="routeNoteGroundHeights">
        <source>Heights above the ground were taken as heights above the take-off point.</source>
        <translation>지면 기준 고도를 이륙 지점 기준 고도로 간주했습니다.</translation>
    </message>
    <message id="routeNoteHeightClamped">
        <source>Heights outside {min} to {max} m were brought within that range at waypoints {points}.</source>
        <translation>{min}~{max} m 범위를 벗어난 고도를 웨이포인트 {points}에서 범위 안으로 맞췄습니다.</translation>
    </message>
    <message id="routeNoteLowHeights">
        <source>Waypoints less than {height} m above the take-off point (check the terrain): {points}.</source>
        <translation>이륙 지점 위 {height} m 미만인 웨이포인트(지형을 확인하세요): {points}.</translation>
    </message>
    <message id="routeNoteSpeedClamped">
        <source>Speeds outside {min} to {max} m/s were brought within that range at waypoints {points}.</source>
        <translation>{min}~{max} m/s 범위를 벗어난 속도를 웨이포인트 {points}에서 범위 안으로 맞췄습니다.</translation>
    </message>
    <message id="routeNoteThinned">
        <source>{from} points were thinned to {to} waypoints (tolerance {tolerance} m).</source>
        <translation>{from}개 지점을 {to}개 웨이포인트로 줄였습니다(허용 오차 {tolerance} m).</translation>
    </message>
    <message id="routeNoteToleranceRaised">
        <source>The tolerance was raised to {tolerance} m to keep at most {max} waypoints.</source>
        <translation>웨이포인트를 최대 {max}개로 유지하려고 허용 오차를 {tolerance} m로 높였습니다.</translation>
    </message>
    <message id="routeNoteDetailsThinned">
        <source>Thinning also dropped points with actions, speeds, headings or points of interest: {count}.</source>
        <translation>줄이는 과정에서 동작, 속도, 방향 또는 관심 지점이 있는 지점도 삭제되었습니다: {count}.</translation>
    </message>
    <message id="routeNoteActionIgnored">
        <source>Unknown Litchi actions were ignored at waypoints {points}.</source>
        <translation>웨이포인트 {points}의 알 수 없는 Litchi 동작을 무시했습니다.</translation>
    </message>
    <message id="routeNoteCurvesIgnored">
        <source>Curved turns were ignored: the drone flies straight to waypoints {points}.</source>
        <translation>곡선 회전을 무시했습니다. 드론은 웨이포인트 {points}로 직선 비행합니다.</translation>
    </message>
    <message id="routeNoteRotationIgnored">
        <source>Rotation directions were ignored at waypoints {points}.</source>
        <translation>웨이포인트 {points}의 회전 방향을 무시했습니다.</translation>
    </message>
    <message id="routeNotePhotoIntervalIgnored">
        <source>Photo intervals were ignored at waypoints {points}.</source>
        <translation>웨이포인트 {points}의 사진 간격을 무시했습니다.</translation>
    </message>
    <message id="routeNoteGimbalFocusIgnored">
        <source>Keeping the camera on the point of interest was ignored at waypoints {points}.</source>
        <translation>웨이포인트 {points}에서 카메라를 관심 지점에 고정하는 설정을 무시했습니다.</translation>
    </message>
    <message id="routeNoteGimbalAtWaypoint">
        <source>The gimbal pitch is set on reaching waypoints {points} instead of changing gradually.</source>
        <translation>짐벌 피치는 점진적으로 바뀌지 않고 웨이포인트 {points}에 도달할 때 설정됩니다.</translation>
    </message>
    <message id="routeNoteRowsSkipped">
        <source>Rows without a valid latitude and longitude were skipped: {points}.</source>
        <translation>올바른 위도와 경도가 없는 행을 건너뛰었습니다: {points}.</translation>
    </message>
    <message id="routeNotePointsSkipped">
        <source>Points with invalid coordinates were skipped: {count}.</source>
        <translation>좌표가 잘못된 지점을 건너뛰었습니다: {count}.</translation>
    </message>
    <message id="routeNoteFeetConverted">
        <source>Feet were converted to metres.</source>
        <translation>피트를 미터로 변환했습니다.</translation>
    </message>
    <message id="routeNoteShapesIgnored">
        <source>Shapes other than paths and points were ignored: {count}.</source>
        <translation>경로와 지점 외의 도형을 무시했습니다: {count}.</translation>
    </message>
    <message id="routeNotePartsJoined">
        <source>{count} paths and points were joined in file order.</source>
        <translation>경로와 지점 {count}개를 파일 순서대로 이었습니다.</translation>
    </message>
    <message id="routeNoteGpxWaypointsIgnored">
        <source>{count} separate waypoints were ignored: the routes and tracks were used.</source>
        <translation>개별 웨이포인트 {count}개를 무시하고 경로와 트랙을 사용했습니다.</translation>
    </message>
    <message id="routeErrorUnreadable">
        <source>{file} cannot be read as a KML, GPX or Litchi CSV route.</source>
        <translation>{file}을(를) KML, GPX 또는 Litchi CSV 경로로 읽을 수 없습니다.</translation>
    </message>
    <message id="routeErrorNoPoints">
        <source>{file} holds no route points.</source>
        <translation>{file}에 경로 지점이 없습니다.</translation>
    </message>
    <message id="routeErrorAlreadyMission">
        <source>{file} is already a DJI waypoint mission: it can be sent as it is.</source>
        <translation>{file}은(는) 이미 DJI 웨이포인트 미션입니다. 그대로 보낼 수 있습니다.</translation>
    </message>
    <message id="routeErrorCannotOpen">
        <source>{file} cannot be opened.</source>
        <translation>{file}을(를) 열 수 없습니다.</translation>
    </message>
    <message id="routeErrorUnknownType">
        <source>{file} is not a .kml, .kmz, .gpx or .csv file.</source>
        <translation>{file}은(는) .kml, .kmz, .gpx 또는 .csv 파일이 아닙니다.</translation>
    </message>
    <message id="importRoute">
        <source>Import route…</source>
        <translation>경로 가져오기…</translation>
    </message>
    <message id="importRouteTitle">
        <source>Import route</source>
        <translation>경로 가져오기</translation>
    </message>
    <message id="importRouteHeight">
        <source>Height where the file gives none</source>
        <translation>파일에 고도가 없을 때의 고도</translation>
    </message>
    <message id="importRouteSpeed">
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message id="importRouteMaxWaypoints">
        <source>Most waypoints</source>
        <translation>최대 웨이포인트 수</translation>
    </message>
    <message id="importRouteTolerance">
        <source>Thinning tolerance</source>
        <translation>줄이기 허용 오차</translation>
    </message>
    <message id="importRouteTakeOffGiven">
        <source>Take-off altitude above sea level</source>
        <translation>이륙 지점의 해발 고도</translation>
    </message>
    <message id="importRouteTakeOffHint">
        <source>Unticked, the first point is taken as the take-off point.</source>
        <translation>선택하지 않으면 첫 번째 지점을 이륙 지점으로 봅니다.</translation>
    </message>
    <message id="importRouteSummary">
        <source>{count} waypoints from {source} points</source>
        <translation>{source}개 지점에서 웨이포인트 {count}개</translation>
    </message>
    <message id="importRouteNoChanges">
        <source>Nothing was dropped or changed.</source>
        <translation>삭제되거나 변경된 것이 없습니다.</translation>
    </message>
    <message id="importRouteSave">
        <source>Save to folder</source>
        <translation>폴더에 저장</translation>
    </message>
    <message id="importRouteSaved">
        <source>Route saved as {file}</source>
        <translation>경로를 {file}(으)로 저장했습니다</translation>
    </message>
    <message id="importRouteFilter">
        <source>Routes (*.kml *.kmz *.gpx *.csv)</source>
        <translation>경로 (*.kml *.kmz *.gpx *.csv)</translation>
    </message>
    <message id="importRouteChanges">
        <source>Changes</source>
        <translation>변경 사항</translation>
    </message>
</context>
</TS>
