/*
 * Reads only the ELF header and the program headers, and compares the ranges they name with the
 * file's real size. Each test makes the next one possible, and the first failure is returned as a
 * phrase that the loader puts after "it".
 */
#include "platform/package_file.h"

#include <elf.h>
#include <link.h>

#include <cstring>
#include <fstream>
#include <vector>

namespace esc {

namespace {

using Ehdr = ElfW(Ehdr);
using Phdr = ElfW(Phdr);
constexpr unsigned char kClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;

// offset + length within size, without overflow.
bool inside(uint64_t offset, uint64_t length, uint64_t size) { return offset <= size && length <= size - offset; }

}  // namespace

std::string packageFileProblem(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return "cannot be read";
    uint64_t size = uint64_t(in.tellg());
    Ehdr eh{};
    in.seekg(0);
    if (size < sizeof eh || !in.read(reinterpret_cast<char*>(&eh), sizeof eh))
        return "is cut short (" + std::to_string(size) + " bytes, no whole ELF header)";
    if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0) return "is not a shared library (no ELF header)";
    if (eh.e_ident[EI_CLASS] != kClass) return "is a shared library for another word size";
    if (eh.e_type != ET_DYN) return "is not a shared library (ELF type " + std::to_string(eh.e_type) + ")";
    // The table is read below as an array of Phdr, so its entry size must match exactly.
    if (eh.e_phentsize != sizeof(Phdr) || eh.e_phnum == 0) return "has no usable program headers";
    uint64_t phBytes = uint64_t(eh.e_phnum) * sizeof(Phdr);
    if (!inside(eh.e_phoff, phBytes, size)) return "is cut short (" + std::to_string(size) + " bytes, program headers past the end)";
    std::vector<Phdr> ph(eh.e_phnum);
    in.seekg(std::streamoff(eh.e_phoff));
    if (!in.read(reinterpret_cast<char*>(ph.data()), std::streamsize(phBytes))) return "cannot be read";
    for (const Phdr& h : ph) {
        if (h.p_type != PT_LOAD && h.p_type != PT_DYNAMIC) continue;
        // Only bytes stored in the file count, not the zero-filled rest in memory. With a size of
        // 10000, offset 4096 and length 8192 fail, as 8192 > 5904; the message then says 12288 are
        // needed.
        if (!inside(h.p_offset, h.p_filesz, size))
            return "is cut short (" + std::to_string(size) + " bytes, a segment needs " +
                   std::to_string(uint64_t(h.p_offset) + h.p_filesz) + ")";
    }
    return "";
}

}  // namespace esc
