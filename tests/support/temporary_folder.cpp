/*
 * Gives a test a uniquely named host folder for as long as the object lives, with helpers that
 * read, write and list host files whole. The helpers throw when a file cannot be read or written.
 */
#include "support/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace zevro::test {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
  std::string name = fs::temp_directory_path() / "zevro-XXXXXX";
  // mkdtemp replaces the X's in place, so the name has to be a writable string.
  if (mkdtemp(name.data()) == nullptr) throw std::system_error(errno, std::system_category(), name);
  path_ = fs::canonical(name);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // A write-protected diskette would keep its files.
  for (const auto& entry : fs::recursive_directory_iterator(path_, ignored)) {
    // The status of a link itself, so that the permissions of a folder it points to are left
    // alone.
    if (!fs::is_directory(entry.symlink_status(ignored))) continue;
    fs::permissions(entry, fs::perms::owner_all, ignored);
  }
  fs::remove_all(path_, ignored);
}

std::string ReadHostFile(const fs::path& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  return (std::ostringstream() << file.rdbuf()).str();
}

void WriteHostFile(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  // Flushed inside the test, or a failure to write buffered bytes would go unnoticed.
  if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

std::map<std::string, std::string> HostTree(const fs::path& folder) {
  std::map<std::string, std::string> tree;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    // An empty file and a folder both give an empty string.
    tree[entry.path().lexically_relative(folder)] =
        entry.is_regular_file() ? ReadHostFile(entry) : "";
  }
  return tree;
}

}  // namespace zevro::test
