#include "imobiledevice/imobiledevice_backend.h"

#include "core/connect_failure_text.h"

#include <libimobiledevice/afc.h>
#include <libimobiledevice/house_arrest.h>
#include <libimobiledevice/libimobiledevice.h>
#include <libimobiledevice/lockdown.h>
#include <plist/plist.h>

#include <cstdlib>
#include <sys/stat.h>

namespace velto::afccourier {

// The texts in core/ tell these codes apart by value.
static_assert(kIdeviceNoDevice == IDEVICE_E_NO_DEVICE);
static_assert(kLockdownPairingFailed == LOCKDOWN_E_PAIRING_FAILED);
static_assert(kLockdownSslError == LOCKDOWN_E_SSL_ERROR);
static_assert(kLockdownReceiveTimeout == LOCKDOWN_E_RECEIVE_TIMEOUT);
static_assert(kLockdownMuxError == LOCKDOWN_E_MUX_ERROR);
static_assert(kLockdownPasswordProtected == LOCKDOWN_E_PASSWORD_PROTECTED);
static_assert(kLockdownUserDeniedPairing == LOCKDOWN_E_USER_DENIED_PAIRING);
static_assert(kLockdownPairingDialogPending == LOCKDOWN_E_PAIRING_DIALOG_RESPONSE_PENDING);
static_assert(kLockdownInvalidHostId == LOCKDOWN_E_INVALID_HOST_ID);
static_assert(kLockdownMissingPairRecord == LOCKDOWN_E_MISSING_PAIR_RECORD);
static_assert(kLockdownInvalidPairRecord == LOCKDOWN_E_INVALID_PAIR_RECORD);
static_assert(kLockdownPairingProhibited == LOCKDOWN_E_PAIRING_PROHIBITED_OVER_THIS_CONNECTION);
static_assert(kAfcObjectNotFound == AFC_E_OBJECT_NOT_FOUND);
static_assert(kAfcObjectExists == AFC_E_OBJECT_EXISTS);
static_assert(kAfcObjectIsDir == AFC_E_OBJECT_IS_DIR);
static_assert(kAfcDirNotEmpty == AFC_E_DIR_NOT_EMPTY);

namespace {

// Copies a NULL-terminated list from the library and frees it.
std::vector<std::string> takeList(char **list)
{
    std::vector<std::string> out;
    if (!list)
        return out;
    for (char **item = list; *item; ++item)
        out.emplace_back(*item);
    afc_dictionary_free(list);
    return out;
}

class ImobiledeviceFile : public RemoteFile {
public:
    ImobiledeviceFile(afc_client_t afc, std::uint64_t handle)
        : m_afc(afc)
        , m_handle(handle)
    {
    }
    ~ImobiledeviceFile() override { close(); }

    int read(char *buffer, std::uint32_t capacity, std::uint32_t &bytesRead) override
    {
        bytesRead = 0;
        return afc_file_read(m_afc, m_handle, buffer, capacity, &bytesRead);
    }

    int write(const char *data, std::uint32_t size, std::uint32_t &bytesWritten) override
    {
        bytesWritten = 0;
        return afc_file_write(m_afc, m_handle, data, size, &bytesWritten);
    }

    int close() override
    {
        if (!m_open)
            return AFC_E_SUCCESS;
        m_open = false;
        return afc_file_close(m_afc, m_handle);
    }

private:
    afc_client_t m_afc;
    std::uint64_t m_handle;
    bool m_open = true;
};

class ImobiledeviceContainer : public AfcContainer {
public:
    ImobiledeviceContainer(idevice_t device, house_arrest_client_t houseArrest, afc_client_t afc)
        : m_device(device)
        , m_houseArrest(houseArrest)
        , m_afc(afc)
    {
    }

    ~ImobiledeviceContainer() override
    {
        // The AFC client rides on house arrest's connection: free it first.
        afc_client_free(m_afc);
        house_arrest_client_free(m_houseArrest);
        idevice_free(m_device);
    }

    int readDirectory(const std::string &path, std::vector<std::string> &names) override
    {
        char **list = nullptr;
        const afc_error_t status = afc_read_directory(m_afc, path.c_str(), &list);
        names = takeList(list);
        return status;
    }

    int fileInfo(const std::string &path, std::map<std::string, std::string> &info) override
    {
        char **list = nullptr;
        const afc_error_t status = afc_get_file_info(m_afc, path.c_str(), &list);
        const std::vector<std::string> pairs = takeList(list);
        info.clear();
        for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
            info[pairs[i]] = pairs[i + 1];
        return status;
    }

    int makeDirectory(const std::string &path) override
    {
        return afc_make_directory(m_afc, path.c_str());
    }

    int removePath(const std::string &path) override
    {
        return afc_remove_path(m_afc, path.c_str());
    }

    int renamePath(const std::string &from, const std::string &to) override
    {
        return afc_rename_path(m_afc, from.c_str(), to.c_str());
    }

    int openForReading(const std::string &path, std::unique_ptr<RemoteFile> &file) override
    {
        return openFile(path, AFC_FOPEN_RDONLY, file);
    }

    int openForWriting(const std::string &path, std::unique_ptr<RemoteFile> &file) override
    {
        return openFile(path, AFC_FOPEN_WRONLY, file);
    }

private:
    int openFile(const std::string &path, afc_file_mode_t mode, std::unique_ptr<RemoteFile> &file)
    {
        std::uint64_t handle = 0;
        const afc_error_t status = afc_file_open(m_afc, path.c_str(), mode, &handle);
        if (status == AFC_E_SUCCESS)
            file = std::make_unique<ImobiledeviceFile>(m_afc, handle);
        return status;
    }

    idevice_t m_device;
    house_arrest_client_t m_houseArrest;
    afc_client_t m_afc;
};

// The "Error" text of house arrest's answer; empty when it reported none.
std::string vendError(house_arrest_client_t houseArrest, const std::string &appId)
{
    if (house_arrest_send_command(houseArrest, "VendDocuments", appId.c_str()) !=
        HOUSE_ARREST_E_SUCCESS)
        return "the request could not be sent";
    plist_t answer = nullptr;
    if (house_arrest_get_result(houseArrest, &answer) != HOUSE_ARREST_E_SUCCESS || !answer)
        return "no answer";
    std::string error;
    if (plist_t node = plist_dict_get_item(answer, "Error")) {
        char *text = nullptr;
        plist_get_string_val(node, &text);
        error = text ? text : "unknown";
        std::free(text);
    }
    plist_free(answer);
    return error;
}

} // namespace

bool ImobiledeviceBackend::usbmuxdSocketPresent()
{
    if (const char *address = std::getenv("USBMUXD_SOCKET_ADDRESS"); address && *address)
        return true;
    struct stat info {};
    return ::stat("/var/run/usbmuxd", &info) == 0 && S_ISSOCK(info.st_mode);
}

bool ImobiledeviceBackend::open(const std::string &udid, const std::string &appId,
                                std::unique_ptr<AfcContainer> &container, ConnectFailure &failure)
{
    if (!usbmuxdSocketPresent()) {
        failure = {ConnectStage::usbmuxd, 0, {}};
        return false;
    }
    idevice_t device = nullptr;
    const idevice_error_t deviceStatus = idevice_new_with_options(
        &device, udid.empty() ? nullptr : udid.c_str(), IDEVICE_LOOKUP_USBMUX);
    if (deviceStatus != IDEVICE_E_SUCCESS) {
        failure = {ConnectStage::device, deviceStatus, {}};
        return false;
    }
    // The handshake pairs when there is no pair record yet: the iPhone then asks its
    // user to trust this computer, and we report "pending" until they do.
    lockdownd_client_t lockdown = nullptr;
    const lockdownd_error_t lockdownStatus =
        lockdownd_client_new_with_handshake(device, &lockdown, "afc_courier");
    if (lockdownStatus != LOCKDOWN_E_SUCCESS) {
        idevice_free(device);
        failure = {ConnectStage::lockdown, lockdownStatus, {}};
        return false;
    }
    lockdownd_service_descriptor_t service = nullptr;
    const lockdownd_error_t serviceStatus =
        lockdownd_start_service(lockdown, HOUSE_ARREST_SERVICE_NAME, &service);
    lockdownd_client_free(lockdown);
    if (serviceStatus != LOCKDOWN_E_SUCCESS || !service) {
        idevice_free(device);
        failure = {ConnectStage::service, serviceStatus, {}};
        return false;
    }
    house_arrest_client_t houseArrest = nullptr;
    const house_arrest_error_t clientStatus =
        house_arrest_client_new(device, service, &houseArrest);
    lockdownd_service_descriptor_free(service);
    if (clientStatus != HOUSE_ARREST_E_SUCCESS) {
        idevice_free(device);
        failure = {ConnectStage::houseArrest, clientStatus, "no connection"};
        return false;
    }
    const std::string error = vendError(houseArrest, appId);
    if (!error.empty()) {
        house_arrest_client_free(houseArrest);
        idevice_free(device);
        failure = {ConnectStage::houseArrest, 0, error};
        return false;
    }
    afc_client_t afc = nullptr;
    const afc_error_t afcStatus = afc_client_new_from_house_arrest_client(houseArrest, &afc);
    if (afcStatus != AFC_E_SUCCESS) {
        house_arrest_client_free(houseArrest);
        idevice_free(device);
        failure = {ConnectStage::afc, afcStatus, {}};
        return false;
    }
    container = std::make_unique<ImobiledeviceContainer>(device, houseArrest, afc);
    return true;
}

} // namespace velto::afccourier
