#pragma once
// Checks a package file before it is opened: dlopen maps a file cut short and the process
// dies of SIGBUS on the first touch of the missing part, so that must be caught first.
#include <string>

namespace esc {

// "" when the file is an ELF shared object of this machine's class whose program headers
// and loadable segments all lie inside the file; else what is wrong with it.
std::string packageFileProblem(const std::string& path);

}  // namespace esc
