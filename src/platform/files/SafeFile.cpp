/*
 * Reads files whole and replaces them whole. WriteFileSafely fills and flushes a draft beside the
 * file, renames it over the file and then flushes the folder, in that order. OpenFile owns the
 * descriptor, and its system calls apart from close go through Call, which turns errors into
 * exceptions.
 */
#include "platform/files/SafeFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace Platform {
namespace {

namespace fs = std::filesystem;

class OpenFile {
public:
    OpenFile(fs::path path, int flags) : _Path(std::move(path)) {
        constexpr mode_t OwnerOnly = 0600;
        // If this throws, the destructor does not run, so close is not given -1.
        _Descriptor = Call("open", [&] { return open(_Path.c_str(), flags | O_CLOEXEC, OwnerOnly); });
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_Descriptor); }

    std::string ReadToEnd() const {
        std::string bytes;
        std::array<char, 1 << 14> block;
        while (const auto count = Call("read", [&] { return read(_Descriptor, block.data(), block.size()); })) {
            bytes.append(block.data(), count);
        }
        return bytes;
    }

    void Write(std::string_view bytes) const {
        // write may take fewer bytes than it was offered, so the rest is offered again.
        while (!bytes.empty())
            bytes.remove_prefix(Call("write", [&] { return write(_Descriptor, bytes.data(), bytes.size()); }));
    }

    void Flush() const {
        Call("flush", [&] { return fsync(_Descriptor); });
    }

private:
    // Repeats a call that a signal interrupted.
    template <class SystemCall>
    std::invoke_result_t<SystemCall> Call(std::string_view action, SystemCall call) const {
        while (true) {
            if (const auto result = call(); result >= 0) return result;
            // errno is copied before formatting the message can change it.
            if (const int error = errno; error != EINTR) {
                throw std::system_error(error, std::generic_category(),
                                        fmt::format("cannot {} {}", action, _Path.string()));
            }
        }
    }

    fs::path _Path;
    int _Descriptor = -1;
};

} // namespace

std::string ReadWholeFile(const fs::path& file) { return OpenFile(file, O_RDONLY).ReadToEnd(); }

void WriteFileSafely(const fs::path& file, std::string_view bytes) {
    // Made absolute because a bare name such as save.dat has no parent path.
    const fs::path folder = fs::absolute(file).parent_path();
    // In the same folder, since a rename cannot cross file systems.
    const fs::path draft = fs::path(file) += ".tmp";
    fs::create_directories(folder);
    try {
        const OpenFile output(draft, O_WRONLY | O_CREAT | O_TRUNC);
        output.Write(bytes);
        // Without this, a power cut after the rename could leave the file's name on missing data.
        output.Flush();
        fs::rename(draft, file);
    } catch (...) {
        unlink(draft.c_str());
        throw;
    }
    // The new name is only safe from a power cut once the folder is flushed too.
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Flush();
}

fs::path SetFileAside(const fs::path& file) {
    for (int number = 1;; ++number) {
        // rename would replace an existing file, so taken names are skipped: with .unreadable-1
        // there, .unreadable-2 is tried.
        const fs::path aside = fs::path(file) += fmt::format(".unreadable-{}", number);
        if (fs::exists(aside)) continue;
        fs::rename(file, aside);
        return aside;
    }
}

} // namespace Platform
