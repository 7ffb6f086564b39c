#pragma once
// The database error box of the anchor catalogues: "ＤＢに異常が発生しました。",
// the file text, the error number and its description, titled "ＤＢエラー",
// critical icon, OK only. fileText is the full path for a failed open, else
// the file name.
//
// All three catalogues show it, and the shared catalogue rules
// (CatalogTable) below them show it too, so it sits in a header of its own
// beneath both; it keeps the name the library has always called it by.

#include "common/MessageSink.h"
#include "common/VbError.h"

#include <string_view>

namespace tarvek::anchor::basDB_TMST {

void ShowDbError(MessageSink& sink, std::string_view fileText, int number, std::string_view description);
void ShowDbError(MessageSink& sink, std::string_view fileText, const VbError& error);

} // namespace tarvek::anchor::basDB_TMST
