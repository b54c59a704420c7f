/*
 * Lists the kinds of bad file together with the words expected in a reader's refusal, and creates
 * a given kind on disk. A new BadFile value needs both an entry in this table and a case in
 * MakeBadFile.
 */
#include "engine/testing/BadFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace engine::testing {

const std::vector<BadFileCase>& BadFiles() {
    static const std::vector<BadFileCase> cases = {
        {BadFile::LinkToDevZero, "a link to /dev/zero", "a device, not a regular file"},
        {BadFile::Fifo, "a FIFO", "a FIFO, not a regular file"},
        {BadFile::Folder, "a folder", "a folder, not a regular file"},
        {BadFile::OverCap, "a file over the cap", "larger than"},
    };
    return cases;
}

void MakeBadFile(BadFile kind, const std::filesystem::path& at, std::size_t capBytes) {
    std::filesystem::create_directories(at.parent_path());
    const auto fail = [&](const char* what) {
        throw std::runtime_error(std::string(what) + " " + at.string() + ": " + std::strerror(errno));
    };
    switch (kind) {
        case BadFile::LinkToDevZero:
            // Neither symlink nor mkfifo replaces an existing entry, so a path already taken ends
            // in the exception from fail.
            if (::symlink("/dev/zero", at.c_str()) != 0) fail("cannot link");
            break;
        case BadFile::Fifo:
            if (::mkfifo(at.c_str(), 0600) != 0) fail("cannot make a FIFO at");
            break;
        case BadFile::Folder: std::filesystem::create_directory(at); break;
        case BadFile::OverCap:
            std::ofstream(at, std::ios::binary).put('{');
            // With capBytes 10 the file ends up 11 bytes long, the smallest size over the cap; the
            // bytes after '{' read as zeros.
            std::filesystem::resize_file(at, capBytes + 1);
            break;
    }
}

}  // namespace engine::testing
