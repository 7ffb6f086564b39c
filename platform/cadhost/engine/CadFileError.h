#pragma once
// A drawing, parts, exchange or GML file that cannot be read or written: the
// text names the file and the place (byte offset or line) and says what was
// wrong there, in the words the program shows.

#include <stdexcept>
#include <string>

namespace tarvek::cad {

class CadFileError : public std::runtime_error {
public:
    CadFileError(std::string path, const std::string& what) : std::runtime_error(what), path_(std::move(path)) {}
    const std::string& path() const noexcept { return path_; }

private:
    std::string path_;
};

} // namespace tarvek::cad
