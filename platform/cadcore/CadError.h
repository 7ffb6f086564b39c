#pragma once
// The typed error of the CAD core. A command that meets it is ended by the
// command driver, which shows the message; the drawing is left as it was.

#include <stdexcept>
#include <string>

namespace tarvek::cad {

class CadError : public std::invalid_argument {
public:
    enum class Kind {
        // A coordinate, length or angle handed over, or a result computed
        // from finite ones, is NaN or infinite: it must never reach a drawing.
        NonFinite,
        // An argument outside the values a member accepts.
        InvalidArgument,
    };

    CadError(Kind kind, const std::string& what) : std::invalid_argument(what), kind_(kind) {}

    Kind kind() const noexcept { return kind_; }

private:
    Kind kind_;
};

} // namespace tarvek::cad
