#include "core/connect_failure_text.h"

namespace velto::afccourier {

namespace {

const char *const kTrustText = "Tap Trust on the iPhone and enter its passcode, then try again.";

std::string lockdownText(int code)
{
    switch (code) {
    case kLockdownPasswordProtected:
        return "Unlock the iPhone, then try again (it is locked with its passcode).";
    case kLockdownPairingDialogPending:
    case kLockdownUserDeniedPairing:
    case kLockdownPairingFailed:
    case kLockdownInvalidHostId:
    case kLockdownMissingPairRecord:
    case kLockdownInvalidPairRecord:
        return kTrustText;
    case kLockdownPairingProhibited:
        return "The iPhone only pairs over a USB cable: connect it with a cable.";
    case kLockdownSslError:
    case kLockdownMuxError:
    case kLockdownReceiveTimeout:
        return "The connection to the iPhone broke: reconnect the cable, unlock the iPhone "
               "and try again (lockdown error " +
               std::to_string(code) + ").";
    default:
        return "The iPhone refused the connection (lockdown error " + std::to_string(code) +
               "): unlock it, tap Trust if asked, and try again.";
    }
}

std::string houseArrestText(const std::string &detail, const std::string &appId)
{
    if (detail == "ApplicationLookupFailed")
        return "DJI Fly (" + appId + ") is not installed on this iPhone.";
    if (detail == "InstanceNotPermitted" || detail == "AppNotPermitted")
        return "The iPhone does not share DJI Fly's documents (" + appId +
               "): update DJI Fly and try again.";
    return "The iPhone would not open DJI Fly's documents (" + appId +
           "): " + (detail.empty() ? std::string("no reason given") : detail) + ".";
}

} // namespace

std::string connectFailureText(const ConnectFailure &failure, const std::string &udid,
                               const std::string &appId)
{
    switch (failure.stage) {
    case ConnectStage::usbmuxd:
        return "usbmuxd is not running, so no iPhone can be reached: install it "
               "(sudo apt install usbmuxd) and plug the iPhone in again.";
    case ConnectStage::device:
        if (failure.code == kIdeviceNoDevice)
            return "No iPhone " + (udid.empty() ? std::string() : udid + " ") +
                   "is connected: plug it in with a cable and unlock it.";
        return "usbmuxd could not reach the iPhone (error " + std::to_string(failure.code) +
               "): reconnect the cable.";
    case ConnectStage::lockdown:
        return lockdownText(failure.code);
    case ConnectStage::service:
        if (failure.code == kLockdownPasswordProtected)
            return lockdownText(failure.code);
        return "The iPhone would not start its file service (lockdown error " +
               std::to_string(failure.code) + "): unlock it and try again.";
    case ConnectStage::houseArrest:
        return houseArrestText(failure.detail, appId);
    case ConnectStage::afc:
        return "The iPhone's file service failed to start (AFC error " +
               std::to_string(failure.code) + "): reconnect the cable.";
    }
    return "The iPhone could not be opened.";
}

} // namespace velto::afccourier
