#include "platform/CodePages.h"

#include "model/OwnModules.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

const std::size_t kPage = std::size_t(::sysconf(_SC_PAGESIZE));

// Whether each page of [begin, begin + pages) is mapped, and whether it is still the file's own.
struct PageState {
    bool present;
    bool fileOwn;
};

std::vector<PageState> pageStates(const void *begin, std::size_t pages)
{
    std::vector<std::uint64_t> entries(pages);
    const int fd = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    EXPECT_GE(fd, 0);
    const off_t at = off_t(reinterpret_cast<std::uintptr_t>(begin) / kPage * sizeof(std::uint64_t));
    EXPECT_EQ(::pread(fd, entries.data(), pages * sizeof(std::uint64_t), at), ssize_t(pages * sizeof(std::uint64_t)));
    ::close(fd);
    std::vector<PageState> states;
    for (const std::uint64_t e : entries)
        states.push_back({bool(e >> 63 & 1), bool(e >> 61 & 1)});
    return states;
}

struct Shape {
    virtual ~Shape() = default;
    virtual int corners() const = 0;
};
struct Square final : Shape {
    int corners() const override { return 4; }
};

}  // namespace

// A private file mapping as the loader makes it: clean pages leave and read
// the file again when touched; a page the process wrote (relocated data, a
// debugger's breakpoint) is its own copy and must stay as written.
TEST(CodePages, OnlyPagesStillTheFilesOwnLeaveAndAWrittenPageKeepsItsBytes)
{
    constexpr std::size_t kPages = 6;
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("code")));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes;
    for (std::size_t i = 0; i < kPages; ++i)
        bytes += QByteArray(qsizetype(kPage), char('a' + i));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.flush();

    auto *map = static_cast<char *>(::mmap(nullptr, kPages * kPage, PROT_READ, MAP_PRIVATE, file.handle(), 0));
    ASSERT_NE(map, MAP_FAILED);
    volatile char sum = 0;
    for (std::size_t i = 0; i < kPages; ++i)
        sum = char(sum + map[i * kPage]);
    constexpr std::size_t kWritten = 2;
    ASSERT_EQ(::mprotect(map + kWritten * kPage, kPage, PROT_READ | PROT_WRITE), 0);
    map[kWritten * kPage + 10] = 'W';
    ASSERT_EQ(::mprotect(map + kWritten * kPage, kPage, PROT_READ), 0);

    std::size_t clean = 0;
    for (const PageState &s : pageStates(map, kPages))
        clean += s.present && s.fileOwn;
    ASSERT_GT(clean, 0u);
    ASSERT_FALSE(pageStates(map, kPages)[kWritten].fileOwn);

    EXPECT_EQ(CodePages::releaseFilePages(map, kPages * kPage), clean);

    const std::vector<PageState> after = pageStates(map, kPages);
    for (std::size_t i = 0; i < kPages; ++i)
        EXPECT_EQ(after[i].present, i == kWritten) << "page " << i;
    EXPECT_EQ(map[kWritten * kPage + 10], 'W');
    for (std::size_t i = 0; i < kPages; ++i)
        EXPECT_EQ(map[i * kPage], char('a' + i)) << "page " << i;
    ::munmap(map, kPages * kPage);
}

// The running program's own code: it leaves, and the program runs on with
// its relocated pointers (tables of strings, virtual calls) as they were.
TEST(CodePages, TheProgramRunsOnWithItsRelocatedDataAfterItsCodeLeft)
{
    static const char *const names[] = {"first", "second", "third"};
    static const Square square;
    const Shape &shape = square;

    EXPECT_GT(CodePages::releaseProgramCode(), 0u);

    EXPECT_STREQ(names[1], "second");
    EXPECT_EQ(shape.corners(), 4);
    EXPECT_EQ(std::strlen(names[2]), 5u);
}

// The program's modules (the download engine runs in one) give back theirs with
// the program's: the code a download ran at start stays out until the next one.
TEST(CodePages, TheProgramsOwnModulesGiveBackTheirsToo)
{
    QString error;
    ASSERT_NE(OwnModules::resolve("libmivora-network.so", "mivoraDownloadEngine", &error), nullptr)
        << error.toStdString();
    // Its read-only segments, as the loader mapped them.
    struct Found {
        std::vector<std::pair<const void *, std::size_t>> segments;
    } found;
    ::dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            if (!info->dlpi_name || !std::strstr(info->dlpi_name, "/libmivora-network.so"))
                return 0;
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr) &h = info->dlpi_phdr[i];
                if (h.p_type == PT_LOAD && !(h.p_flags & PF_W)) {
                    const std::uintptr_t start = (info->dlpi_addr + h.p_vaddr + kPage - 1) / kPage * kPage;
                    const std::uintptr_t end = (info->dlpi_addr + h.p_vaddr + h.p_filesz) / kPage * kPage;
                    if (end > start)
                        static_cast<Found *>(data)->segments.emplace_back(reinterpret_cast<const void *>(start),
                                                                          (end - start) / kPage);
                }
            }
            return 1;
        },
        &found);
    ASSERT_FALSE(found.segments.empty());
    const auto resident = [&] {
        std::size_t pages = 0;
        for (const auto &[start, count] : found.segments)
            for (const PageState &s : pageStates(start, count))
                pages += s.present && s.fileOwn;
        return pages;
    };
    ASSERT_GT(resident(), 0u);  // the loader read its symbols and ran its initialisers

    CodePages::releaseProgramCode();

    EXPECT_EQ(resident(), 0u);
}
