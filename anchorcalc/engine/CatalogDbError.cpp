/*
 * Both overloads end in the one platform error box; the VbError form takes the number and
 * description out of the exception and delegates.
 */
#include "anchorcalc/engine/CatalogDbError.h"

#include "platform/catalogdb/DbError.h"

#include <string>

namespace tarvek::anchor::basDB_TMST {

void ShowDbError(MessageSink& sink, std::string_view fileText, int number, std::string_view description)
{
    catalogdb::ShowDbErrorBox(sink, fileText, number, description);
}

void ShowDbError(MessageSink& sink, std::string_view fileText, const VbError& error)
{
    ShowDbError(sink, fileText, error.number(), error.what());
}

} // namespace tarvek::anchor::basDB_TMST
