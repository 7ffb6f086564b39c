#include "common/FileError.h"

#include <cerrno>
#include <string>
#include <system_error>

namespace tarvek {

int vbErrorNumberForErrno(int errnoValue) noexcept
{
    switch (errnoValue) {
    case ENOENT:
        return VbError::kFileNotFound;
    case ENOTDIR:
    case ELOOP:
        return VbError::kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EBUSY:
    case EEXIST:
    case ENOTEMPTY:
    case EXDEV:
        return VbError::kPathFileAccessError;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return VbError::kDiskFull;
    case ENAMETOOLONG:
    case EINVAL:
        return VbError::kBadFileNumber;
    default:
        return VbError::kDeviceIoError;
    }
}

VbError fileError(int errnoValue, std::string_view action, const std::filesystem::path& path,
                  int vbNumber)
{
    std::string text(action);
    text += ": ";
    text += path.string();
    text += " (";
    text += std::generic_category().message(errnoValue);
    text += ")";
    return VbError(vbNumber != 0 ? vbNumber : vbErrorNumberForErrno(errnoValue), text);
}

} // namespace tarvek
