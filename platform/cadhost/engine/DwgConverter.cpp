/*
 * Converts drawings between DWG and DXF by starting an external program and checking what it
 * leaves behind. Each conversion looks the converter up anew, refuses with a message when the half
 * it needs is missing, and hands the program and its arguments to one shared run step, which turns
 * a bad ending into a CadFileError. LibreDWG is given file names, the ODA converter a pair of
 * folders, so for the latter "in" and "out" are laid out inside the work folder. The caller makes
 * the DwgWorkFolder first and keeps it until it is done with the result, since its destructor
 * removes everything in it.
 */
#include "platform/cadhost/engine/DwgConverter.h"

#include "platform/cadhost/engine/ProgramStart.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

namespace tarvek::cad {

namespace {

namespace fs = std::filesystem;

// The error_code form makes a missing path a plain false instead of an exception. The regular-file
// test is needed beside access, because a folder one may enter passes X_OK too.
bool dwgcExecutable(const fs::path& p)
{
    std::error_code ec;
    return fs::is_regular_file(p, ec) && ::access(p.c_str(), X_OK) == 0;
}

// The first match in path order wins, and an empty path means none. "/usr/bin::/opt/cad" gives the
// pieces "/usr/bin", "" (skipped) and "/opt/cad"; relative entries are skipped as well.
fs::path dwgcOnPath(const std::string& searchPath, std::string_view name)
{
    std::size_t start = 0;
    while (start <= searchPath.size()) {
        const std::size_t colon = searchPath.find(':', start);
        const std::string folder =
            searchPath.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        // An empty entry would mean the current folder, which a program
        // never trusts for what it starts.
        if (!folder.empty() && fs::path(folder).is_absolute()) {
            const fs::path candidate = fs::path(folder) / name;
            if (dwgcExecutable(candidate)) {
                return candidate;
            }
        }
        if (colon == std::string::npos) {
            break;
        }
        start = colon + 1;
    }
    return {};
}

std::string dwgcName(const fs::path& p)
{
    return p.filename().string();
}

// The last line the converter wrote, for the message.
std::string dwgcLastLine(const fs::path& log)
{
    // A log that cannot be opened gives no lines, so the result is empty and the message goes out
    // without a converter's line.
    std::ifstream in(log);
    std::string line;
    std::string last;
    while (std::getline(in, line)) {
        if (line.find_first_not_of(" \t\r") != std::string::npos) {
            last = line;
        }
    }
    // Cut at 300 bytes, so one endless line cannot swell the message shown.
    if (last.size() > 300) {
        last.resize(300);
    }
    return last;
}

// Compares only the first four bytes, which the release codes share ("AC1015", "AC1021"), so a DWG
// of another release than the one asked passes. A file shorter than four bytes fails through
// gcount.
bool dwgcLooksLikeDwg(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    char head[4] = {};
    in.read(head, sizeof head);
    return in.gcount() == 4 && std::string_view(head, 4) == "AC10";
}

// Checks in order how the run ended, its exit status, then the file it should have written.
// `source` is the file the errors name, which is the user's drawing or the DXF made from it, not
// the program.
void dwgcRun(const DwgExchange& exchange, const fs::path& program, const std::vector<std::string>& args,
             const DwgWorkFolder& work, const fs::path& expected, const std::string& source)
{
    const fs::path log = work.path() / "converter.log";
    const ProgramRun run = RunProgramWithin(program.string(), args, exchange.timeLimit, log);
    const std::string name = program.string();
    switch (run.end) {
    case ProgramRun::End::NotStarted:
        throw CadFileError(source, "DWG変換プログラムを起動できませんでした: " + name);
    case ProgramRun::End::TimedOut: {
        // The cast drops fractions: a limit of 1500 ms is shown as 1 second, and one of 400 ms,
        // which becomes 0, is shown as 1 too.
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(exchange.timeLimit).count();
        throw CadFileError(source, "DWG変換プログラムが " + std::to_string(seconds > 0 ? seconds : 1) +
                                       " 秒たっても終わらないため中止しました: " + name);
    }
    case ProgramRun::End::Killed:
        throw CadFileError(source, "DWG変換プログラムが途中で止まりました: " + name);
    case ProgramRun::End::Exited:
        break;
    }
    if (run.status != 0) {
        const std::string said = dwgcLastLine(log);
        throw CadFileError(source, "DWG変換プログラムが失敗しました（終了コード " + std::to_string(run.status) +
                                       "）: " + name + (said.empty() ? "" : "\n" + said));
    }
    std::error_code ec;
    // An exit status of 0 is not taken as proof of success: the expected file must exist and hold
    // at least one byte.
    if (!fs::is_regular_file(expected, ec) || fs::file_size(expected, ec) == 0) {
        throw CadFileError(source, "DWG変換プログラムが出力ファイルを作りませんでした: " + name);
    }
}

} // namespace

// A setting that is not empty is final: if its program cannot be run the result is nullopt, and
// the search path is not tried in its place. A LibreDWG result may have only one half, so callers
// test the path they need as well as the optional.
std::optional<DwgConverter> FindDwgConverter(const DwgExchange& exchange)
{
    DwgConverter c;
    if (!exchange.converterSetting.empty()) {
        const fs::path named(exchange.converterSetting);
        if (!dwgcExecutable(named)) {
            return std::nullopt;
        }
        const std::string file = dwgcName(named);
        if (file.rfind(kOdaFileConverterName, 0) == 0) {
            c.kind = DwgConverterKind::OdaFileConverter;
            c.reader = named;
            c.writer = named;
            return c;
        }
        c.kind = DwgConverterKind::LibreDwg;
        const fs::path folder = named.parent_path();
        // With "/opt/bin/dxf2dwg" named, that is the writer and "/opt/bin/dwg2dxf" the reader. Any
        // other name that reaches this point is taken as the reader.
        const bool isWriter = file.rfind(kDxf2DwgName, 0) == 0;
        c.reader = isWriter ? folder / kDwg2DxfName : named;
        c.writer = isWriter ? named : folder / kDxf2DwgName;
        if (!dwgcExecutable(c.reader)) {
            c.reader.clear();
        }
        if (!dwgcExecutable(c.writer)) {
            c.writer.clear();
        }
        return c;
    }
    std::string search;
    // A searchPath that is set but empty searches nothing; only nullopt falls back on the
    // environment.
    if (exchange.searchPath) {
        search = *exchange.searchPath;
    } else if (const char* env = std::getenv("PATH"); env != nullptr) {
        search = env;
    }
    if (fs::path oda = dwgcOnPath(search, kOdaFileConverterName); !oda.empty()) {
        c.kind = DwgConverterKind::OdaFileConverter;
        c.reader = oda;
        c.writer = oda;
        return c;
    }
    c.kind = DwgConverterKind::LibreDwg;
    // The two halves are searched separately, so they may come from different folders, and one
    // alone is enough for a result.
    c.reader = dwgcOnPath(search, kDwg2DxfName);
    c.writer = dwgcOnPath(search, kDxf2DwgName);
    if (c.reader.empty() && c.writer.empty()) {
        return std::nullopt;
    }
    return c;
}

const char* DwgReleaseOdaName(DwgRelease release)
{
    switch (release) {
    case DwgRelease::R2007:
        return "ACAD2007";
    case DwgRelease::R2004:
        return "ACAD2004";
    case DwgRelease::R2000:
        return "ACAD2000";
    case DwgRelease::R13:
        return "ACAD13";
    }
    return "ACAD2000";
}

const char* DwgReleaseCode(DwgRelease release)
{
    switch (release) {
    case DwgRelease::R2007:
        return "AC1021";
    case DwgRelease::R2004:
        return "AC1018";
    case DwgRelease::R2000:
        return "AC1015";
    case DwgRelease::R13:
        return "AC1012";
    }
    return "AC1015";
}

DwgWorkFolder::DwgWorkFolder(const fs::path& parent)
{
    std::error_code ec;
    fs::path base = parent.empty() ? fs::temp_directory_path(ec) : parent;
    // mkdtemp writes the name it chose over the six X's in this buffer, so the string must be
    // writable, and path_ is taken from it only after success.
    std::string pattern = (base / "dwg-XXXXXX").string();
    // mkdtemp makes it 0700: the drawing being converted is the user's own.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw CadFileError(base.string(), "DWG変換の作業フォルダーを作れませんでした: " + base.string());
    }
    path_ = pattern;
}

DwgWorkFolder::~DwgWorkFolder()
{
    // A destructor must not throw, so a failed removal is ignored and the folder stays.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

namespace {

// The program the setting names is not there (or does not run): that is
// what the user must mend, not an installation.
std::string dwgcSettingMissing(const DwgExchange& exchange)
{
    // Empty means the setting is not at fault. That includes a dwg2dxf that runs but has no
    // dxf2dwg beside it: the caller then gives the general message on what to install.
    if (exchange.converterSetting.empty() || dwgcExecutable(exchange.converterSetting)) {
        return {};
    }
    return "設定されたDWG変換プログラムがありません: " + exchange.converterSetting +
           "\n設定の「DWG変換プログラムの設定」をしなおしてください。";
}

} // namespace

std::string DwgNoReaderMessage(const DwgExchange& exchange, const std::string& release)
{
    if (std::string missing = dwgcSettingMissing(exchange); !missing.empty()) {
        return missing;
    }
    return "DWG（" + release +
           "）を読むには変換プログラムが必要です。ODA File Converter か LibreDWG（dwg2dxf）をインストールするか、"
           "設定の「DWG変換プログラムの設定」でその場所を指定してください。";
}

std::string DwgNoWriterMessage(const DwgExchange& exchange)
{
    if (std::string missing = dwgcSettingMissing(exchange); !missing.empty()) {
        return missing;
    }
    return "DWG形式で保存するには変換プログラムが必要です。ODA File Converter か LibreDWG（dxf2dwg）をインストール"
           "するか、設定の「DWG変換プログラムの設定」でその場所を指定してください。";
}

void ConvertDwgToDxf(const DwgExchange& exchange, const std::string& dwgPath, const DwgWorkFolder& work,
                     const fs::path& dxfOut)
{
    // Used only in the message for a missing reader; this text stays when six bytes cannot be read
    // from the file.
    std::string release = "AC????";
    {
        std::ifstream in(dwgPath, std::ios::binary);
        char head[6] = {};
        in.read(head, sizeof head);
        if (in.gcount() == 6) {
            release.assign(head, 6);
        }
    }
    const std::optional<DwgConverter> c = FindDwgConverter(exchange);
    if (!c || c->reader.empty()) {
        throw CadFileError(dwgPath, DwgNoReaderMessage(exchange, release));
    }
    if (c->kind == DwgConverterKind::LibreDwg) {
        dwgcRun(exchange, c->reader, {"-y", "-o", dxfOut.string(), dwgPath}, work, dxfOut, dwgPath);
        return;
    }
    // The ODA converter takes folders: the file alone in one, its DXF in
    // another under the same stem.
    const fs::path in = work.path() / "in";
    const fs::path out = work.path() / "out";
    fs::create_directory(in);
    fs::create_directory(out);
    // The fixed name keeps the user's file name out of the converter's arguments and settles in
    // advance what the output is called.
    const fs::path copy = in / "drawing.dwg";
    std::error_code ec;
    fs::copy_file(dwgPath, copy, ec);
    if (ec) {
        throw CadFileError(dwgPath,
                           "DWG変換のためにファイルを写せませんでした: " + dwgPath + "（" + ec.message() + "）");
    }
    const fs::path produced = out / "drawing.dxf";
    dwgcRun(exchange, c->reader, {in.string(), out.string(), "ACAD2018", "DXF", "0", "1", "drawing.dwg"}, work,
            produced, dwgPath);
    fs::rename(produced, dxfOut, ec);
    if (ec) {
        throw CadFileError(dwgPath, "DWG変換プログラムが出力ファイルを作りませんでした: " + c->reader.string());
    }
}

fs::path ConvertDxfToDwg(const DwgExchange& exchange, const fs::path& dxfIn, DwgRelease release,
                         const DwgWorkFolder& work)
{
    const std::optional<DwgConverter> c = FindDwgConverter(exchange);
    if (!c || c->writer.empty()) {
        throw CadFileError(dxfIn.string(), DwgNoWriterMessage(exchange));
    }
    fs::path produced;
    if (c->kind == DwgConverterKind::LibreDwg) {
        produced = work.path() / "drawing.dwg";
        std::vector<std::string> args{"-y"};
        // For R13 the arguments become -y --as r13 -o, the output, the input; for R2004 and R2007
        // the --as pair is left out.
        if (release == DwgRelease::R2000 || release == DwgRelease::R13) {
            args.insert(args.end(), {"--as", release == DwgRelease::R2000 ? "r2000" : "r13"});
        }
        args.insert(args.end(), {"-o", produced.string(), dxfIn.string()});
        dwgcRun(exchange, c->writer, args, work, produced, dxfIn.string());
    } else {
        const fs::path in = work.path() / "in";
        const fs::path out = work.path() / "out";
        fs::create_directories(in);
        fs::create_directories(out);
        std::error_code ec;
        // The DXF file is moved, not copied: from here on dxfIn no longer exists under its old
        // path, even if the conversion then fails.
        fs::rename(dxfIn, in / "drawing.dxf", ec);
        if (ec) {
            throw CadFileError(dxfIn.string(), "DWG変換のためにファイルを写せませんでした: " + dxfIn.string());
        }
        produced = out / "drawing.dwg";
        dwgcRun(exchange, c->writer,
                {in.string(), out.string(), DwgReleaseOdaName(release), "DWG", "0", "1", "drawing.dxf"}, work, produced,
                dxfIn.string());
    }
    if (!dwgcLooksLikeDwg(produced)) {
        throw CadFileError(dxfIn.string(), "DWG変換プログラムの出力がDWG形式ではありません: " + c->writer.string());
    }
    // The path lies inside the work folder, so the caller must move or copy the file out before
    // `work` goes.
    return produced;
}

} // namespace tarvek::cad
