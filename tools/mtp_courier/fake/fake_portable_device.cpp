/*
 * Simulates a phone in memory: a table of objects linked by parent id, plus a list that keeps the
 * order in which they were added. The backend owns this content, and the devices and write streams
 * it leads to work on it by reference, so a change made through one connection is seen by the
 * next, and the backend must outlive them all. Enumerators and read streams instead copy what they
 * deliver when they are opened. Results and limits set on the content are looked up at the time of
 * each call, so a test can make a step fail midway.
 */
#include "fake/fake_portable_device.h"

#include <algorithm>
#include <stdexcept>

namespace velto::courier::fake {

namespace {

constexpr HResult kNotSupported = hresult(0x80070032u); // no data resource (a folder)
constexpr HResult kDirectoryNotEmpty = hresult(0x80070091u);
constexpr HResult kDeviceNotFound = hresult(0x80070002u);

class FakeEnumerator : public ObjectEnumerator {
public:
    FakeEnumerator(std::vector<ObjectId> ids, std::optional<EnumerationFault> fault)
        : m_ids(std::move(ids))
        , m_fault(fault)
    {
    }

    HResult next(std::optional<ObjectId> &id) override
    {
        // Tested before the end of the list, so a fault can also replace the end. With three
        // children, `after` = 2 gives two ids and then the code, and `after` = 3 gives all three
        // and then the code. The position stays put, so further calls fail the same way; a value
        // above the number of children never takes effect.
        if (m_fault && m_position == m_fault->after)
            return m_fault->code;
        if (m_position >= m_ids.size()) {
            id.reset();
            return kOk;
        }
        id = m_ids[m_position++];
        return kOk;
    }

private:
    std::vector<ObjectId> m_ids;
    std::optional<EnumerationFault> m_fault;
    std::size_t m_position = 0;
};

class FakeReadStream : public ReadStream {
public:
    FakeReadStream(std::string data, std::vector<std::uint32_t> &capacities)
        : m_data(std::move(data))
        , m_capacities(capacities)
    {
    }

    HResult read(char *buffer, std::uint32_t capacity, std::uint32_t &bytesRead) override
    {
        // Logs the capacity of each call, the final empty one included: 10 bytes read with a
        // capacity of 4 arrive as 4, 4, 2 and 0, and leave four entries of 4. The log belongs to
        // the content and outlasts the stream.
        m_capacities.push_back(capacity);
        const std::size_t count = std::min<std::size_t>(capacity, m_data.size() - m_position);
        std::copy_n(m_data.data() + m_position, count, buffer);
        m_position += count;
        bytesRead = static_cast<std::uint32_t>(count);
        return kOk;
    }

private:
    std::string m_data;
    std::vector<std::uint32_t> &m_capacities;
    std::size_t m_position = 0;
};

class FakeWriteStream : public WriteStream {
public:
    FakeWriteStream(FakeDeviceContent &content, NewObjectProperties properties)
        : m_content(content)
        , m_properties(std::move(properties))
    {
    }

    HResult write(const char *data, std::uint32_t size, std::uint32_t &bytesWritten) override
    {
        // A short write is still a success and shows only in `bytesWritten`: with a limit of 3, a
        // write of 8 bytes keeps 3, reports 3 and returns kOk.
        const std::uint32_t accepted =
            m_content.writeAcceptLimit ? std::min(size, *m_content.writeAcceptLimit) : size;
        m_data.append(data, accepted);
        bytesWritten = accepted;
        return kOk;
    }

    HResult commit() override
    {
        // Until this point the bytes live only in the stream, so a refused commit, or a stream
        // dropped without one, leaves the content unchanged.
        if (failed(m_content.commitResult))
            return m_content.commitResult;
        // A device refuses an object whose bytes differ from the size it was promised.
        if (m_data.size() != m_properties.size)
            return kFail;
        // The id stays empty so that add() assigns a fresh one; a file written again under its old
        // name therefore gets a new id. The parent must still exist, as add() throws otherwise.
        FakeObject object;
        object.parent = m_properties.parentId;
        object.properties.name = m_properties.name;
        object.properties.originalFileName = m_properties.originalFileName;
        object.properties.contentType = m_properties.contentType;
        object.properties.size = m_properties.size;
        object.properties.dateModified = FileTimeUtc{m_content.creationTicks};
        object.data = m_data;
        m_content.add(std::move(object));
        return kOk;
    }

private:
    FakeDeviceContent &m_content;
    NewObjectProperties m_properties;
    std::string m_data;
};

class FakeDevice : public PortableDevice {
public:
    explicit FakeDevice(FakeDeviceContent &content)
        : m_content(content)
    {
    }

    HResult enumerateChildren(const ObjectId &parent,
                              std::unique_ptr<ObjectEnumerator> &enumerator) override
    {
        if (!m_content.contains(parent))
            return kElementNotFound;
        std::optional<EnumerationFault> fault;
        if (const auto it = m_content.enumerationFaults.find(parent);
            it != m_content.enumerationFaults.end())
            fault = it->second;
        // The child ids are copied now: objects added or deleted during the enumeration do not
        // change what it delivers. An id deleted meanwhile then fails in readProperties().
        enumerator = std::make_unique<FakeEnumerator>(m_content.children(parent), fault);
        return kOk;
    }

    HResult readProperties(const ObjectId &id, ObjectProperties &properties) override
    {
        if (!m_content.contains(id))
            return kElementNotFound;
        const FakeObject &object = m_content.object(id);
        // Such an object still exists and is still enumerated; only its properties are refused.
        if (object.propertiesFail)
            return kFail;
        properties = object.properties;
        return kOk;
    }

    HResult openDefaultResource(const ObjectId &id, std::unique_ptr<ReadStream> &stream,
                                std::uint32_t &preferredChunkSize) override
    {
        if (!m_content.contains(id))
            return kElementNotFound;
        const FakeObject &object = m_content.object(id);
        // An object without a content type, such as the device root, differs from both values and
        // is refused like a folder.
        if (object.properties.contentType != ContentType::genericFile &&
            object.properties.contentType != ContentType::other)
            return kNotSupported;
        if (object.readFails)
            return kFail;
        stream = std::make_unique<FakeReadStream>(object.data, m_content.readCapacities);
        preferredChunkSize = m_content.preferredReadChunk;
        return kOk;
    }

    HResult createObjectWithData(const NewObjectProperties &properties,
                                 std::unique_ptr<WriteStream> &stream,
                                 std::uint32_t &preferredChunkSize) override
    {
        // Files need a storage or something below one as parent. Names are not compared, so a
        // second file of the same name is accepted.
        if (properties.parentId == kDeviceObjectId)
            return kAccessDenied;
        if (!m_content.contains(properties.parentId))
            return kElementNotFound;
        stream = std::make_unique<FakeWriteStream>(m_content, properties);
        preferredChunkSize = m_content.preferredWriteChunk;
        return kOk;
    }

    HResult deleteObject(const ObjectId &id) override
    {
        if (failed(m_content.deleteResult))
            return m_content.deleteResult;
        if (!m_content.contains(id))
            return kElementNotFound;
        // Stands for deletion without recursion: children have to go before their parent. It also
        // keeps remove() from leaving objects whose parent is gone.
        if (!m_content.children(id).empty())
            return kDirectoryNotEmpty;
        m_content.remove(id);
        // Holds successful deletions only, in order.
        m_content.deleted.push_back(id);
        return kOk;
    }

private:
    FakeDeviceContent &m_content;
};

} // namespace

// Puts the root in directly, because add() insists on a parent that already exists.
FakeDeviceContent::FakeDeviceContent()
{
    FakeObject root;
    root.id = kDeviceObjectId;
    root.properties.name = "Fake Phone";
    m_objects.emplace(root.id, root);
    m_order.push_back(root.id);
}

// Throws for an unknown parent before anything is stored. An id supplied by the caller must not be
// in use yet: emplace would keep the earlier object while the order list gained a second entry.
ObjectId FakeDeviceContent::add(FakeObject object)
{
    if (object.id.empty())
        // Not `"o" + std::to_string(...)`: GCC 12 at -O3 reports a false -Wrestrict there.
        object.id = std::string("o").append(std::to_string(m_nextId++));
    if (!contains(object.parent))
        throw std::invalid_argument("fake device: no parent " + object.parent);
    ObjectId id = object.id;
    m_objects.emplace(id, std::move(object));
    m_order.push_back(id);
    return id;
}

// Sets no original file name, so name lookups have to fall back to the object name here.
ObjectId FakeDeviceContent::addStorage(const std::string &name)
{
    FakeObject storage;
    storage.parent = kDeviceObjectId;
    storage.properties.name = name;
    storage.properties.contentType = ContentType::functionalObject;
    return add(std::move(storage));
}

ObjectId FakeDeviceContent::addFolder(const ObjectId &parent, const std::string &name)
{
    FakeObject folder;
    folder.parent = parent;
    folder.properties.name = name;
    folder.properties.originalFileName = name;
    folder.properties.contentType = ContentType::folder;
    return add(std::move(folder));
}

ObjectId FakeDeviceContent::addFile(const ObjectId &parent, const std::string &name,
                                    const std::string &data)
{
    FakeObject file;
    file.parent = parent;
    file.properties.name = name;
    file.properties.originalFileName = name;
    file.properties.contentType = ContentType::genericFile;
    // Taken once from the data; a test that changes the data later through object() has to adjust
    // the size itself.
    file.properties.size = data.size();
    file.data = data;
    return add(std::move(file));
}

// Reuses the first child with the exact name and creates a folder where there is none. "a//b/"
// yields "a" and "b", since empty segments are skipped; an empty path returns `start`.
ObjectId FakeDeviceContent::addPath(const ObjectId &start, std::string_view path)
{
    ObjectId current = start;
    std::size_t begin = 0;
    while (begin <= path.size()) {
        std::size_t end = path.find('/', begin);
        if (end == std::string_view::npos)
            end = path.size();
        if (end > begin) {
            const std::string name(path.substr(begin, end - begin));
            const std::vector<ObjectId> existing = childrenNamed(current, name);
            current = existing.empty() ? addFolder(current, name) : existing.front();
        }
        begin = end + 1;
    }
    return current;
}

// Throws std::out_of_range for an unknown id, which is why the device methods ask contains()
// first.
FakeObject &FakeDeviceContent::object(const ObjectId &id)
{
    return m_objects.at(id);
}

std::vector<ObjectId> FakeDeviceContent::children(const ObjectId &parent) const
{
    std::vector<ObjectId> ids;
    for (const ObjectId &id : m_order) {
        if (id != kDeviceObjectId && m_objects.at(id).parent == parent)
            ids.push_back(id);
    }
    return ids;
}

std::vector<ObjectId> FakeDeviceContent::childrenNamed(const ObjectId &parent,
                                                       const std::string &name) const
{
    std::vector<ObjectId> ids;
    for (const ObjectId &id : children(parent)) {
        // Exact, case-sensitive comparison with the object name alone, unlike the lookups of the
        // command logic; an object without a name never matches.
        if (m_objects.at(id).properties.name == name)
            ids.push_back(id);
    }
    return ids;
}

// Both containers must change together: children() looks up every id in the order list and would
// throw on one left behind.
void FakeDeviceContent::remove(const ObjectId &id)
{
    m_objects.erase(id);
    m_order.erase(std::remove(m_order.begin(), m_order.end(), id), m_order.end());
}

HResult FakeDeviceBackend::initialize()
{
    ++initializeCalls;
    return initializeResult;
}

void FakeDeviceBackend::uninitialize()
{
    ++uninitializeCalls;
}

HResult FakeDeviceBackend::openDevice(const std::string &id, const ClientInformation &client,
                                      std::unique_ptr<PortableDevice> &device)
{
    // Recorded before the checks, so refused attempts show up as well. A wrong id is reported
    // ahead of a busy device.
    openedIds.push_back(id);
    lastClient = client;
    if (id != deviceId)
        return kDeviceNotFound;
    if (heldByAnotherProgram)
        return kDeviceBusy;
    device = std::make_unique<FakeDevice>(content);
    return kOk;
}

HResult FakeDeviceBackend::listDevices(std::vector<AttachedDevice> &devices)
{
    devices = attached;
    return listResult;
}

bool FakeDeviceBackend::localFileTimeToUtc(std::uint64_t localTicks, std::uint64_t &utcTicks) const
{
    // One second is 10,000,000 ticks. Two hours ahead of UTC, 7200 s, means subtracting
    // 72,000,000,000 ticks, which needs 64 bits; the signed type lets an offset behind UTC add
    // instead.
    const std::int64_t offset = localUtcOffsetSeconds * static_cast<std::int64_t>(10000000);
    utcTicks = static_cast<std::uint64_t>(static_cast<std::int64_t>(localTicks) - offset);
    return true;
}

} // namespace velto::courier::fake
