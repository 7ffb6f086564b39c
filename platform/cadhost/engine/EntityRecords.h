#pragma once
// Our records of layers and entities inside the drawing (.dvx) and parts
// (.dcp) files, behind a tag that tells them from the original program's,
// whose layouts are not known to us.
//
// Every layer and every entity is one record that starts with its record
// version, an entity's with its kind first: a later field comes as a new
// version, which an older reader refuses by name rather than misreading.
// Fields are written one by one, each entity kind with every value it keeps,
// so that what is read back draws, picks and edits exactly as what was
// written; only the undo ids and the selection, which belong to the session,
// stay out. A block holds its members as records of their own, and the
// definition it stands on (an exchange file's block, shared by every block
// placed on it) with its turn and scales: in full with the first block of a
// list that stands on it, by its number in that list with the others. An
// attribute of a block is a text record with its tag, prompt and flags.
//
// Readers are strict: an unknown kind or version, a count beyond the bytes
// left or a value an entity refuses is an ArchiveError at its offset.

#include "common/ArchiveStream.h"
#include "platform/cadcore/Layer.h"
#include "platform/cadcore/ObList.h"

#include <functional>
#include <memory>

namespace tarvek::cad {

// The text that opens our records; anything else there is refused.
inline constexpr const char* kEntityRecordsTag = "TARVEK14 CAD RECORDS";
// The layout of the records after the tag: from format 2 on, a drawing file
// holds its text styles after its layers, from format 3 on what an SXF file
// it was read from holds besides its entities after those (DvxFile.h); the
// entity records of every format are read by their record versions.
inline constexpr int kEntityRecordsFormat = 3;

// The tag and the format. ReadEntityRecordsTag throws ArchiveError with
// `refusal` at the tag's offset when the tag is not ours, and for a format
// above ours; it gives the format read.
void WriteEntityRecordsTag(ArchiveWriter& out);
int ReadEntityRecordsTag(ArchiveReader& in, const std::string& refusal);

void WriteLayerRecords(ArchiveWriter& out, const CLayerActivation& layers);
// Into a fresh layer set (the layers not stored keep their defaults).
void ReadLayerRecords(ArchiveReader& in, CLayerActivation& layers);

void WriteEntityRecord(ArchiveWriter& out, const CStroke& stroke);
std::unique_ptr<CStroke> ReadEntityRecord(ArchiveReader& in);

// A count and the records; erased entities (delete id set) are left out
// when `skipErased` is set, as a drawing saves only what it shows.
void WriteEntityList(ArchiveWriter& out, const CMyObList& list, bool skipErased);
void ReadEntityList(ArchiveReader& in, CMyObList& list);
// The same, calling `afterEach` after each record read (a long load's
// progress, which may stop the read by throwing).
void ReadEntityList(ArchiveReader& in, CMyObList& list, const std::function<void()>& afterEach);

} // namespace tarvek::cad
