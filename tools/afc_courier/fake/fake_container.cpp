#include "fake/fake_container.h"

#include <algorithm>
#include <vector>

namespace velto::afccourier::fake {

namespace {

std::string parentOf(const std::string &path)
{
    const std::size_t cut = path.rfind('/');
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

class FakeFile : public RemoteFile {
public:
    FakeFile(FakeContainerBackend &backend, std::string path, bool writing)
        : m_backend(backend)
        , m_path(std::move(path))
        , m_writing(writing)
    {
    }

    int read(char *buffer, std::uint32_t capacity, std::uint32_t &bytesRead) override
    {
        const std::string &bytes = m_backend.nodes.at(m_path).bytes;
        if (m_path == m_backend.faultPath && m_offset >= bytes.size() / 2)
            return m_backend.faultStatus;
        const std::size_t left = bytes.size() - m_offset;
        bytesRead = static_cast<std::uint32_t>(
            std::min<std::size_t>({left, capacity, m_backend.readLimit}));
        std::copy_n(bytes.data() + m_offset, bytesRead, buffer);
        m_offset += bytesRead;
        return kAfcSuccess;
    }

    int write(const char *data, std::uint32_t size, std::uint32_t &bytesWritten) override
    {
        if (!m_writing)
            return kAfcPermDenied;
        if (m_path == m_backend.faultPath)
            return m_backend.faultStatus;
        m_backend.nodes.at(m_path).bytes.append(data, size);
        bytesWritten = size;
        return kAfcSuccess;
    }

    int close() override { return kAfcSuccess; }

private:
    FakeContainerBackend &m_backend;
    std::string m_path;
    bool m_writing;
    std::size_t m_offset = 0;
};

class FakeContainer : public AfcContainer {
public:
    explicit FakeContainer(FakeContainerBackend &backend)
        : m_backend(backend)
    {
    }

    int readDirectory(const std::string &path, std::vector<std::string> &names) override
    {
        const std::string folder = FakeContainerBackend::normalise(path);
        if (!isFolder(folder))
            return exists(folder) ? kAfcInvalidArg : kAfcObjectNotFound;
        names = {".", ".."};
        for (const auto &[key, node] : m_backend.nodes) {
            if (!key.empty() && parentOf(key) == folder)
                names.push_back(folder.empty() ? key : key.substr(folder.size() + 1));
        }
        return kAfcSuccess;
    }

    int fileInfo(const std::string &path, std::map<std::string, std::string> &info) override
    {
        const std::string key = FakeContainerBackend::normalise(path);
        if (key.empty()) {
            info = {{"st_ifmt", "S_IFDIR"}, {"st_size", "0"}};
            return kAfcSuccess;
        }
        const auto found = m_backend.nodes.find(key);
        if (found == m_backend.nodes.end())
            return kAfcObjectNotFound;
        const FakeNode &node = found->second;
        info = {{"st_ifmt", node.folder ? "S_IFDIR" : "S_IFREG"},
                {"st_size", std::to_string(node.reportedSize.value_or(node.bytes.size()))},
                {"st_nlink", "1"},
                {"st_mtime", std::to_string(node.mtimeNanos)},
                {"st_birthtime", std::to_string(node.mtimeNanos)}};
        return kAfcSuccess;
    }

    int makeDirectory(const std::string &path) override
    {
        const std::string key = FakeContainerBackend::normalise(path);
        if (!isFolder(parentOf(key)))
            return kAfcObjectNotFound;
        // Like the device: an existing folder is fine.
        m_backend.nodes[key].folder = true;
        return kAfcSuccess;
    }

    int removePath(const std::string &path) override
    {
        const std::string key = FakeContainerBackend::normalise(path);
        if (key == m_backend.faultPath)
            return m_backend.faultStatus;
        const auto found = m_backend.nodes.find(key);
        if (found == m_backend.nodes.end())
            return kAfcObjectNotFound;
        std::vector<std::string> children;
        if (found->second.folder && readDirectory(key, children) == kAfcSuccess &&
            children.size() > 2)
            return kAfcDirNotEmpty;
        m_backend.nodes.erase(found);
        return kAfcSuccess;
    }

    int renamePath(const std::string &from, const std::string &to) override
    {
        const std::string source = FakeContainerBackend::normalise(from);
        const std::string target = FakeContainerBackend::normalise(to);
        if (source == m_backend.faultPath || target == m_backend.faultPath)
            return m_backend.faultStatus;
        const auto found = m_backend.nodes.find(source);
        if (found == m_backend.nodes.end() || !isFolder(parentOf(target)))
            return kAfcObjectNotFound;
        // Files only: the courier's callers never move folders.
        if (found->second.folder || isFolder(target))
            return kAfcObjectIsDir;
        FakeNode moved = found->second;
        m_backend.nodes.erase(found);
        m_backend.nodes[target] = std::move(moved);
        return kAfcSuccess;
    }

    int openForReading(const std::string &path, std::unique_ptr<RemoteFile> &file) override
    {
        const std::string key = FakeContainerBackend::normalise(path);
        const auto found = m_backend.nodes.find(key);
        if (found == m_backend.nodes.end())
            return kAfcObjectNotFound;
        if (found->second.folder)
            return kAfcObjectIsDir;
        ++found->second.reads;
        file = std::make_unique<FakeFile>(m_backend, key, false);
        return kAfcSuccess;
    }

    int openForWriting(const std::string &path, std::unique_ptr<RemoteFile> &file) override
    {
        const std::string key = FakeContainerBackend::normalise(path);
        if (!isFolder(parentOf(key)))
            return kAfcObjectNotFound;
        if (isFolder(key))
            return kAfcObjectIsDir;
        FakeNode &node = m_backend.nodes[key];
        node.bytes.clear();
        file = std::make_unique<FakeFile>(m_backend, key, true);
        return kAfcSuccess;
    }

private:
    bool exists(const std::string &key) const
    {
        return key.empty() || m_backend.nodes.count(key) > 0;
    }
    bool isFolder(const std::string &key) const
    {
        if (key.empty())
            return true;
        const auto found = m_backend.nodes.find(key);
        return found != m_backend.nodes.end() && found->second.folder;
    }

    FakeContainerBackend &m_backend;
};

} // namespace

std::string FakeContainerBackend::normalise(const std::string &path)
{
    std::string out;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        if (!part.empty() && part != ".")
            out += (out.empty() ? "" : "/") + part;
        start = end + 1;
    }
    return out;
}

void FakeContainerBackend::addFolder(const std::string &path, std::uint64_t mtimeNanos)
{
    FakeNode &node = nodes[normalise(path)];
    node.folder = true;
    node.mtimeNanos = mtimeNanos;
}

void FakeContainerBackend::addFile(const std::string &path, std::string bytes,
                                   std::uint64_t mtimeNanos)
{
    nodes[normalise(path)] = FakeNode{false, std::move(bytes), mtimeNanos};
}

bool FakeContainerBackend::open(const std::string &udid, const std::string &appId,
                                std::unique_ptr<AfcContainer> &container, ConnectFailure &failure)
{
    openedUdid = udid;
    openedAppId = appId;
    if (connectFailure) {
        failure = *connectFailure;
        return false;
    }
    container = std::make_unique<FakeContainer>(*this);
    return true;
}

} // namespace velto::afccourier::fake
