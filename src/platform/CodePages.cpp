/*
 * Gives the physical memory behind the program's unmodified code and constants back to the kernel.
 * The whole-program call walks the loaded ELF objects, gathers the address ranges of their
 * read-only segments, trims each to whole pages and hands it to the range call. That one reads the
 * kernel's page map to find which pages may go, and drops them run by run. A failure along the way
 * just means fewer pages released, so the result is a count and not an error.
 */
#include "platform/CodePages.h"

#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

// In a pagemap entry, bit 63 says the page is in memory and bit 61 that it is file-mapped or
// shared. A private page that has been written loses bit 61.
constexpr std::uint64_t kPresent = std::uint64_t(1) << 63;
constexpr std::uint64_t kFileOrShared = std::uint64_t(1) << 61;

std::size_t pageSize()
{
    static const std::size_t size = std::size_t(::sysconf(_SC_PAGESIZE));
    return size;
}

struct Segments {
    const void *inside = nullptr;
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> readOnly;
};

// The program's own modules (lib/mivora/libmivora-*.so) beside the object
// that holds this code: the network module's code is the program's as much.
bool isOwnModule(const char *path)
{
    const char *slash = std::strrchr(path, '/');
    return std::strncmp(slash ? slash + 1 : path, "libmivora-", 10) == 0;
}

// Called once per loaded object. It takes the object if one of its segments contains the address
// in `inside`, or if its file name has the module prefix.
int collectReadOnly(dl_phdr_info *info, size_t, void *data)
{
    auto *segments = static_cast<Segments *>(data);
    const auto address = reinterpret_cast<std::uintptr_t>(segments->inside);
    bool holds = false;
    for (int i = 0; i < info->dlpi_phnum && !holds; ++i) {
        const ElfW(Phdr) &h = info->dlpi_phdr[i];
        const std::uintptr_t start = info->dlpi_addr + h.p_vaddr;
        holds = h.p_type == PT_LOAD && address >= start && address < start + h.p_memsz;
    }
    if (!holds && !(info->dlpi_name && isOwnModule(info->dlpi_name)))
        return 0;
    // Writable segments hold relocated pointers (and relro, which becomes
    // read-only later, lies in one): never theirs.
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr) &h = info->dlpi_phdr[i];
        // The range ends at p_filesz, not p_memsz, because only that part is backed by the file.
        if (h.p_type == PT_LOAD && !(h.p_flags & PF_W))
            segments->readOnly.emplace_back(info->dlpi_addr + h.p_vaddr, info->dlpi_addr + h.p_vaddr + h.p_filesz);
    }
    // Zero keeps dl_iterate_phdr going; another value would end the walk before the remaining
    // modules.
    return 0;
}

}  // namespace

std::size_t CodePages::releaseFilePages(void *begin, std::size_t length)
{
    const std::size_t page = pageSize();
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(begin) / page;
    // Rounds the end up, so partly covered pages count. With 4096-byte pages, begin 4096 and
    // length 5000 give first 1 and end 3: pages 1 and 2.
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(begin) + length + page - 1) / page;
    if (end <= first)
        return 0;
    const int fd = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    std::vector<std::uint64_t> entries(end - first);
    // The page map holds one 64-bit entry per virtual page, so page number times 8 is the offset
    // of the first entry.
    const ssize_t bytes = ::pread(fd, entries.data(), entries.size() * sizeof(std::uint64_t),
                                  off_t(first * sizeof(std::uint64_t)));
    ::close(fd);
    if (bytes != ssize_t(entries.size() * sizeof(std::uint64_t)))
        return 0;
    // Runs of resident pages that are the file's own; a written page breaks a run.
    std::size_t released = 0;
    std::size_t i = 0;
    while (i < entries.size()) {
        // Both bits are needed: MADV_DONTNEED on a privately written page would throw its changes
        // away, and the next access would see the file's old bytes.
        const auto fileOwn = [&](std::size_t k) {
            return (entries[k] & kPresent) && (entries[k] & kFileOrShared);
        };
        if (!fileOwn(i)) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < entries.size() && fileOwn(j))
            ++j;
        if (::madvise(reinterpret_cast<void *>((first + i) * page), (j - i) * page, MADV_DONTNEED) == 0)
            released += j - i;
        i = j;
    }
    return released;
}

std::size_t CodePages::releaseProgramCode()
{
    Segments segments;
    // Any address inside this object would do; it lets the walk recognise the object without
    // knowing its path.
    segments.inside = reinterpret_cast<const void *>(&CodePages::releaseProgramCode);
    ::dl_iterate_phdr(collectReadOnly, &segments);
    std::size_t released = 0;
    const std::size_t page = pageSize();
    for (const auto &[start, end] : segments.readOnly) {
        // Only whole pages: a page shared with a writable neighbour stays.
        const std::uintptr_t from = (start + page - 1) / page * page;
        // The start rounds up and the end down: 0x1200 to 0x5800 becomes 0x2000 to 0x5000 with 4
        // KiB pages. A segment smaller than that leaves nothing and is skipped.
        const std::uintptr_t to = end / page * page;
        if (to > from)
            released += releaseFilePages(reinterpret_cast<void *>(from), to - from);
    }
    return released;
}
