#pragma once
// The library's standard frames as frame objects (CDataGenbaFrameList): five
// frames, one per body type 0 to 4, of ten sections each, loaded from and
// saved to the reaction-body database.

#include <filesystem>

#include "common/MessageSink.h"
#include "reaction/engine/dbHanryoku.h"

namespace tarvek::reaction {

class CDataGenbaFrameList;

// Empties `list` and fills it with five new frames of ten new sections each,
// carrying the rows' values.
void FillStandardFrameList(const StandardFrameTable& rows, CDataGenbaFrameList& list);

// The rows of a list of five frames of ten sections each. A list of another
// shape cannot be stored whole: VbError kSubscriptOutOfRange names the frame.
StandardFrameTable StandardFrameRowsOf(const CDataGenbaFrameList& list);

// Reads the frames from the database into `list`. On a fault the box is shown
// and `list` keeps its frames; returns false then.
bool LoadStandardFrameList(const std::filesystem::path& dataFolder, CDataGenbaFrameList& list, MessageSink& sink);

// Stores the frames of `list` (five of ten sections) in one transaction;
// returns false after the box when the database refused. A list of another
// shape throws (StandardFrameRowsOf) before the database is touched.
bool SaveStandardFrameList(const std::filesystem::path& dataFolder, const CDataGenbaFrameList& list, MessageSink& sink);

} // namespace tarvek::reaction
