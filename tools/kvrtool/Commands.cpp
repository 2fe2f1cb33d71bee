/*
 * Carries out the tool's four commands, from the raw arguments to an exit code. RunTool binds the
 * options of each command to its own struct, lets CLI11 parse the arguments, turns the number
 * texts into integers and passes the chosen struct to Info, Run, Import or Export. These throw
 * when they cannot go on, and RunTool turns the exceptions it catches into one line on err and a
 * non-zero result. The commands that write take a lock on the output before they read their input
 * and keep it until they return. Number options pass through ReadDecimal twice: once in a
 * validator during parsing, once in Decimal afterwards.
 */
#include "tools/kvrtool/Commands.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "tools/kvrtool/FieldPattern.h"
#include "tools/kvrtool/PatternReader.h"
#include "tools/kvrtool/PatternWriter.h"
#include "tools/kvrtool/PicturePng.h"
#include "tools/kvrtool/Printable.h"
#include "tools/kvrtool/Progress.h"
#include "tools/kvrtool/WorldFiles.h"
#include "tools/kvrtool/WorldLock.h"
#include "world/Generation.h"
#include "world/KestovarDoc.h"

namespace {

constexpr int kFailed = 1;
constexpr int kBadCommandLine = 2;

// The help text of import --lifetime spells this number out, so both have to change together.
constexpr int kDefaultLifetime = 32;
// Bounds import's --zoom, which is stored in the world. The pixels per cell of an exported picture
// have a limit of their own, kMaxPictureZoom.
constexpr int kMaxZoom = 4;

// A command line that parsed but does not make sense.
class UsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct InfoOptions
{
    std::string world;
    bool json = false;
};

// The parser fills generationsText; generations stays 0 until RunTool converts the text after a
// successful parse. An empty output means that world is replaced.
struct RunOptions
{
    std::string world;
    std::string generationsText;
    std::uint64_t generations = 0;
    std::string output;
    bool quiet = false;
};

// An empty at means that the pattern is centred. That is also what centre asks for, so Import
// looks at at alone, and the flag's effect is that the parser refuses it together with --at.
// lifetime and zoom are converted from their texts after parsing.
struct ImportOptions
{
    std::string pattern;
    std::string output;
    std::string at;
    bool centre = false;
    std::string lifetimeText;
    int lifetime = kDefaultLifetime;
    bool infinite = false;
    std::string zoomText;
    int zoom = 1;
};

struct ExportOptions
{
    std::string world;
    std::string output;
    std::string zoomText;
    int zoom = 0;  // 0: the world's magnification
};

// The file formats Export can write, picked by FormatOf from the extension of the output's name.
enum class ExportFormat
{
    Rle,
    Plaintext,
    Life106,
    Png
};

std::string Lower(std::string s)
{
    // std::tolower is undefined for negative values other than EOF, and bytes of UTF-8 text above
    // 127 are negative where char is signed, hence the detour through unsigned char.
    for (char& ch : s)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// The last extension in lower case with its dot, so "out/Glider.PNG" gives ".png". A dot before
// the last slash belongs to a folder: "worlds.d/glider" has no extension and gives an empty
// string.
std::string Extension(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return Lower(path.substr(dot));
}

// The file name without its folder and extension.
std::string Stem(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Just the last extension goes: "glider.old.cells" becomes "glider.old". A dot in first place
    // is kept with what follows it, so ".cells" is not reduced to an empty name.
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0)
        name.resize(dot);
    return name;
}

// Nothing for an extension that is not listed or is missing, which Export reports as a usage
// error. Upper and lower case are equal here because Extension lowers its result.
std::optional<ExportFormat> FormatOf(const std::string& path)
{
    const std::string ext = Extension(path);
    if (ext == ".rle")
        return ExportFormat::Rle;
    if (ext == ".cells")
        return ExportFormat::Plaintext;
    if (ext == ".lif" || ext == ".life")
        return ExportFormat::Life106;
    if (ext == ".png")
        return ExportFormat::Png;
    return std::nullopt;
}

// The two failures are kept apart so that a caller can tell text that is no number from a number
// that is too large or too small, and word its message to suit.
enum class NumberRead
{
    ok,
    notANumber,  // anything but an optional '-' and decimal digits
    outOfRange,
};

// A whole number in decimal (leading zeros too: "010" is ten) from lo to hi.
NumberRead ReadDecimal(const std::string& text, long long lo, unsigned long long hi, long long& value)
{
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        ++i;
    // Refuses empty text and a lone "-", as well as signs, blanks or letters among the digits. A
    // leading "+" is refused too.
    if (i == text.size() || text.find_first_not_of("0123456789", i) != std::string::npos)
        return NumberRead::notANumber;
    unsigned long long magnitude = 0;
    bool overflow = false;
    for (; i < text.size(); ++i)
    {
        const unsigned digit = static_cast<unsigned>(text[i] - '0');
        // Tests before multiplying, since unsigned arithmetic would wrap silently. With
        // 1844674407370955161 read so far, a digit 5 still fits and gives 2^64 - 1, but for a 6
        // the limit drops to 1844674407370955160 and overflow is set. The loop runs on, but the
        // flag is never cleared.
        if (magnitude > (~0ull - digit) / 10)
            overflow = true;
        else
            magnitude = magnitude * 10 + digit;
    }
    if (overflow)
        return NumberRead::outOfRange;
    // "-0" skips this branch and is judged as plain zero. When lo is 0 or more, most is 0, so
    // every other negative number is out of range.
    if (negative && magnitude != 0)
    {
        // -lo, without overflow for the least long long.
        const unsigned long long most = lo < 0 ? static_cast<unsigned long long>(-(lo + 1)) + 1 : 0;
        if (magnitude > most)
            return NumberRead::outOfRange;
        // A magnitude equal to most is lo itself. Returning lo avoids negating 2^63, which does
        // not fit a long long, when lo is LLONG_MIN.
        value = magnitude == most ? lo : -static_cast<long long>(magnitude);
        return NumberRead::ok;
    }
    if (magnitude > hi || (lo > 0 && magnitude < static_cast<unsigned long long>(lo)))
        return NumberRead::outOfRange;
    // With a hi above LLONG_MAX the result may not fit a long long and comes out negative:
    // 18446744073709551615 is stored as -1. A caller that allows such values must cast back to an
    // unsigned 64-bit type, as RunTool does for the generations.
    value = static_cast<long long>(magnitude);
    return NumberRead::ok;
}

std::string Quoted(const std::string& text)
{
    return "\"" + Printable(text, kExcerptCharacters) + "\"";
}

// The range of a number option, as its messages give it.
std::string RangeText(long long lo, unsigned long long hi)
{
    return std::to_string(lo) + " to " + std::to_string(hi);
}

// A check of a number option's text; the option keeps the text, converted
// once the command line has been read.
CLI::Validator DecimalIn(long long lo, unsigned long long hi)
{
    // By CLI11's convention an empty string accepts the text and any other string is the error
    // message. The second argument is the description that the help shows for the option.
    return CLI::Validator(
        [lo, hi](std::string& text) {
            long long value = 0;
            if (ReadDecimal(text, lo, hi, value) == NumberRead::ok)
                return std::string();
            return "a whole number from " + RangeText(lo, hi) + ", not " + Quoted(text);
        },
        "INT in [" + std::to_string(lo) + " - " + std::to_string(hi) + "]");
}

// Gives fallback for empty text, which is how an option that was not given arrives. ReadDecimal
// sets value just on success, so text it refuses would give fallback as well; range errors are
// expected to have been reported by the option's validator.
long long Decimal(const std::string& text, long long fallback)
{
    long long value = fallback;
    if (!text.empty())
        ReadDecimal(text, LLONG_MIN, ULLONG_MAX, value);
    return value;
}

// "COLUMN,ROW", each a whole number, taken modulo the world's size.
std::pair<int, int> ParsePlace(const std::string& text)
{
    // Splits at the first comma. In "1,2,3" the row text is "2,3", which is not a number, so extra
    // parts are refused.
    const size_t comma = text.find(',');
    long long column = 0, row = 0;
    const NumberRead c = comma == std::string::npos ? NumberRead::notANumber
                                                    : ReadDecimal(text.substr(0, comma), LLONG_MIN, LLONG_MAX, column);
    const NumberRead r = comma == std::string::npos ? NumberRead::notANumber
                                                    : ReadDecimal(text.substr(comma + 1), LLONG_MIN, LLONG_MAX, row);
    if (c == NumberRead::notANumber || r == NumberRead::notANumber)
        throw UsageError("--at: expected COLUMN,ROW, for example --at 100,400, not " + Quoted(text));
    if (c == NumberRead::outOfRange || r == NumberRead::outOfRange)
        throw UsageError("--at: COLUMN and ROW are whole numbers from " + RangeText(LLONG_MIN, LLONG_MAX) + ", not " +
                         Quoted(text));
    // The remainder of a negative number is zero or negative in C++, so the size is added and the
    // remainder taken again: on a world of 512, -1 becomes 511, while 512 becomes 0. Reducing
    // first keeps the sum from overflowing even for LLONG_MAX.
    auto wrapped = [](long long v) { return static_cast<int>(((v % kWorldSize) + kWorldSize) % kWorldSize); };
    return {wrapped(column), wrapped(row)};
}

int Info(const InfoOptions& options, std::ostream& out, std::ostream& err)
{
    auto world = MakeWorld();
    ReadWorld(options.world, *world, err);
    const int population = CountLiving(world->m_cells);
    const std::optional<CellBox> box = LivingBox(world->m_cells);
    const bool infinite = world->m_bInfinite;
    if (options.json)
    {
        // m_nLifetime is a byte, which a stream would print as a character; int{} makes it a
        // number. The JSON is assembled by hand, which works without escaping because the values
        // are numbers, booleans or null.
        out << "{\"magnification\": " << world->m_nZoom << ", \"lifetime\": " << int{world->m_nLifetime}
            << ", \"infinite\": " << (infinite ? "true" : "false") << ", \"years\": " << world->m_nYears
            << ", \"population\": " << population << ", \"bounds\": ";
        // The box may run across the world's edge, and then right is less than left: left 510 with
        // width 4 ends at column 1. Readers should take the size from width and height, not from
        // the difference of the edges. The same holds for bottom and top.
        if (box)
            out << "{\"left\": " << box->left << ", \"right\": " << box->Right() << ", \"bottom\": " << box->bottom
                << ", \"top\": " << box->Top() << ", \"width\": " << box->width << ", \"height\": " << box->height
                << "}";
        else
            out << "null";
        out << "}\n";
        return 0;
    }
    out << "magnification  " << world->m_nZoom << "\n"
        << "lifetime       " << int{world->m_nLifetime} << "\n"
        << "infinite       " << (infinite ? "on" : "off") << "\n"
        << "years          " << world->m_nYears << "\n"
        << "population     " << population << "\n"
        << "bounds         ";
    if (box)
        out << "columns " << box->left << " to " << box->Right() << ", rows " << box->bottom << " to " << box->Top()
            << " (" << box->width << " x " << box->height << ")\n";
    else
        out << "none (no living cell)\n";
    return 0;
}

// Reads the world, steps it in memory and writes it once at the end. With 0 generations the loop
// is skipped and the world is still written to the target.
int Run(const RunOptions& options, std::ostream& err, bool errIsTerminal)
{
    const std::string& target = options.output.empty() ? options.world : options.output;
    if (target == "-")
        throw UsageError("run: a world read from standard input is written to the file given with -o");
    // Another command writing the target waits until this one's result is in place.
    const WorldLock lock(target, err);
    auto world = MakeWorld();
    ReadWorld(options.world, *world, err);
    // A long run is not begun for an output that cannot be written.
    CheckWritable(target);
    // Scratch space for ComputeNextGeneration, with a byte per cell in each array. It is allocated
    // once and reused for every step, on the heap because two arrays of that size are a lot for a
    // stack.
    struct Masks
    {
        alignas(32) std::uint8_t birth[kCellCount];
        alignas(32) std::uint8_t death[kCellCount];
    };
    auto masks = std::make_unique<Masks>();
    Progress progress(err, options.generations, errIsTerminal && !options.quiet);
    constexpr std::uint64_t kCheckEvery = 256;
    // Works in batches so that the progress display is updated between them and not at every step.
    // For 600 generations the batches end at 256, 512 and 600.
    for (std::uint64_t done = 0; done < options.generations;)
    {
        const std::uint64_t stop = std::min(options.generations, done + kCheckEvery);
        for (; done < stop; ++done)
        {
            // As the view's NextGeneration: the year first, then the step.
            world->m_nYears = NextYear(world->m_nYears);
            ComputeNextGeneration(world->m_cells, masks->birth, masks->death, world->m_nLifetime, world->m_bInfinite);
        }
        progress.Update(done);
    }
    progress.Finish(options.generations);
    WriteWorld(target, *world);
    return 0;
}

int Import(const ImportOptions& options, std::ostream& err)
{
    // The place is parsed first, so that a malformed --at is reported before any file is touched.
    std::optional<std::pair<int, int>> place;
    if (!options.at.empty())
        place = ParsePlace(options.at);
    CheckNotTheInput(options.pattern, options.output, "pattern file");
    const WorldLock lock(options.output, err);
    const std::string text = ReadTextFile(options.pattern, err);
    const Pattern pattern = ReadPattern(text, ShownPath(options.pattern));
    auto world = MakeWorld();
    world->m_nZoom = options.zoom;
    // The validator's range of 1 to 255 makes the cast lossless and keeps out 0, which as a cell
    // value means dead. The field has to be set before PlacePattern below, which writes it into
    // each living cell.
    world->m_nLifetime = static_cast<std::uint8_t>(options.lifetime);
    world->m_bInfinite = options.infinite;
    // Both sources give the column and row of the pattern's top-left cell, with rows counted
    // upwards. Centring a 3 x 3 pattern on 512 x 512 gives column 254 and row 257, so it fills
    // rows 257 down to 255.
    const auto [left, top] = place ? *place : CentredPlace(pattern);
    PlacePattern(pattern, left, top, world->m_nLifetime, world->m_cells);
    WriteWorld(options.output, *world);
    return 0;
}

int Export(const ExportOptions& options, std::ostream& err)
{
    // The extension and the use of --zoom are checked before the lock and the reading, so a
    // command line that makes no sense fails without waiting for other commands.
    const std::optional<ExportFormat> format = FormatOf(options.output);
    if (!format)
        throw UsageError(options.output + ": the output's name must end in .rle, .cells, .lif or .png");
    if (options.zoom != 0 && *format != ExportFormat::Png)
        throw UsageError("--zoom is for pictures (.png) only");
    CheckNotTheInput(options.world, options.output, "world file");
    const WorldLock lock(options.output, err);
    auto world = MakeWorld();
    ReadWorld(options.world, *world, err);
    std::string bytes;
    switch (*format)
    {
    case ExportFormat::Rle:
        bytes = WriteRle(FieldPattern(world->m_cells),
                         {"Kestovar world, year " + std::to_string(world->m_nYears) + ", lifetime " +
                          std::to_string(world->m_nLifetime) + ", infinite " + (world->m_bInfinite ? "on" : "off")});
        break;
    case ExportFormat::Plaintext:
    {
        // Plaintext is cut to the box of the living cells, unlike RLE and Life 1.06, which are
        // given the whole field. A world without living cells has no box and is written from an
        // empty pattern.
        const std::optional<CellBox> box = LivingBox(world->m_cells);
        bytes = WritePlaintext(box ? BoxPattern(world->m_cells, *box) : Pattern{}, Stem(options.output));
        break;
    }
    case ExportFormat::Life106:
        // The coordinates of the cells on Golly's 512 x 512 torus, as the RLE export places them.
        bytes = WriteLife106(FieldPattern(world->m_cells), -kWorldSize / 2, -kWorldSize / 2);
        break;
    case ExportFormat::Png:
    {
        // A zoom of 0 means that --zoom was not given, and the world's own magnification is used.
        const std::vector<std::uint8_t> png = PicturePng(world->m_cells, options.zoom != 0 ? options.zoom : world->m_nZoom);
        if (png.empty())
            throw ToolError(options.output + ": the picture could not be encoded");
        bytes.assign(png.begin(), png.end());
        break;
    }
    }
    // Reached once the whole content is in memory, so a failed read or encoding ends the command
    // before this write.
    WriteFileReplacing(options.output, bytes);
    return 0;
}

// Keeps a message on one line: each line break becomes a space, and trailing spaces are dropped,
// so a final newline leaves nothing behind.
std::string OneLine(std::string text)
{
    for (char& ch : text)
        if (ch == '\n' || ch == '\r')
            ch = ' ';
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

}  // namespace

int RunTool(int argc, const char* const* argv, std::ostream& out, std::ostream& err, bool errIsTerminal)
{
    CLI::App app("Kestovar worlds (.kvr) from and to Life pattern files (RLE, plaintext, Life 1.05 and 1.06) "
                 "and pictures, and run from the command line.",
                 "kvrtool");
    app.set_version_flag("--version", kToolVersion);
    // A path such as /dev/stdin is a path on every system, never a /switch.
    app.allow_windows_style_options(false);
    app.require_subcommand(1);

    // CLI11 keeps references to the members of this and the other option structs and fills them
    // during parse, so they must stay alive and in place until then.
    InfoOptions info;
    CLI::App* infoCommand = app.add_subcommand("info", "Show a world's settings, population and the box of its living cells");
    infoCommand->add_option("world", info.world, "World file (.kvr)")->required();
    infoCommand->add_flag("--json", info.json, "One JSON object instead of lines of text");

    RunOptions run;
    CLI::App* runCommand = app.add_subcommand("run", "Advance a world N generations with the program's own step");
    runCommand->add_option("world", run.world, "World file (.kvr)")->required();
    runCommand->add_option("-n,--generations", run.generationsText, "Generations to run; the year counter advances as many")
        ->required()
        ->check(CLI::Validator(
            [](std::string& value) {
                long long n = 0;
                switch (ReadDecimal(value, 0, ULLONG_MAX, n))
                {
                case NumberRead::ok:
                    return std::string();
                case NumberRead::outOfRange:
                    // A negative number such as "-5" is out of range too, but gets the shorter
                    // message below, because quoting the upper limit would not help there.
                    if (value[0] != '-')
                        return "a whole number of generations from " + RangeText(0, ULLONG_MAX) + ", not " +
                               Quoted(value);
                    break;
                case NumberRead::notANumber:
                    break;
                }
                return "a whole number of generations, 0 or more, not " + Quoted(value);
            },
            "N"));
    runCommand->add_option("-o,--output", run.output,
                           "World file to write (default: the world file itself, replaced once the new one is written)");
    runCommand->add_flag("-q,--quiet", run.quiet, "No progress bar");

    ImportOptions import;
    CLI::App* importCommand =
        app.add_subcommand("import", "Make a world from a pattern file (RLE, plaintext .cells, Life 1.05 or 1.06)");
    importCommand->add_option("pattern", import.pattern, "Pattern file")->required();
    importCommand->add_option("-o,--output", import.output, "World file to write (.kvr)")->required();
    CLI::Option* at = importCommand->add_option(
        "--at", import.at, "COLUMN,ROW of the pattern's top-left cell; row 0 is the bottom line of the picture");
    CLI::Option* centre =
        importCommand->add_flag("--centre,--center", import.centre, "Put the pattern in the middle of the world (the default)");
    // Giving both is a parse error, so Import never has to choose between them.
    at->excludes(centre);
    importCommand->add_option("--lifetime", import.lifetimeText, "Lifetime of the living cells and of every newborn (default 32)")
        ->check(DecimalIn(1, 255));
    importCommand->add_flag("--infinite", import.infinite, "Turn the infinite switch on: cells do not age");
    importCommand->add_option("--zoom", import.zoomText, "Magnification the program shows the world at (default 1)")
        ->check(DecimalIn(1, kMaxZoom));

    ExportOptions exportOptions;
    CLI::App* exportCommand =
        app.add_subcommand("export", "Write a world as a pattern file (.rle, .cells, .lif) or a picture (.png)");
    exportCommand->add_option("world", exportOptions.world, "World file (.kvr)")->required();
    exportCommand->add_option("-o,--output", exportOptions.output, "File to write; its extension chooses the format")
        ->required();
    exportCommand->add_option("--zoom", exportOptions.zoomText, "Pixels per cell of a picture (default: the world's magnification)")
        ->check(DecimalIn(1, kMaxPictureZoom));

    // A word that is no command would otherwise be reported as a missing one.
    const auto isCommand = [&app](const std::string& word) {
        // The filter that accepts everything is needed: without one, get_subcommands lists just
        // the commands already parsed, and nothing has been parsed yet.
        for (const CLI::App* command : app.get_subcommands([](CLI::App*) { return true; }))
            if (command->get_name() == word)
                return true;
        return false;
    };
    // Words that start with "-", such as --help, are left to the parser.
    if (argc > 1 && argv[1][0] != '-' && !isCommand(argv[1]))
    {
        err << "kvrtool: unknown command " << Quoted(argv[1]) << "; the commands are info, run, import and export\n";
        return kBadCommandLine;
    }
    try
    {
        app.parse(argc, argv);
    }
    catch (const CLI::CallForHelp& e)
    {
        // Help and version requests arrive as exceptions derived from ParseError, so their
        // handlers must stand before the one for ParseError, or they would be reported as errors.
        // exit prints the text and returns the code for it.
        return app.exit(e, out, err);
    }
    catch (const CLI::CallForAllHelp& e)
    {
        return app.exit(e, out, err);
    }
    catch (const CLI::CallForVersion& e)
    {
        return app.exit(e, out, err);
    }
    catch (const CLI::ParseError& e)
    {
        err << "kvrtool: " << Printable(OneLine(e.what())) << " (see kvrtool --help)\n";
        return kBadCommandLine;
    }
    // Checked by their validators: decimal, within range.
    run.generations = static_cast<std::uint64_t>(Decimal(run.generationsText, 0));
    import.lifetime = static_cast<int>(Decimal(import.lifetimeText, kDefaultLifetime));
    import.zoom = static_cast<int>(Decimal(import.zoomText, 1));
    // 0 can stand for "not given" because the validator accepts nothing below 1.
    exportOptions.zoom = static_cast<int>(Decimal(exportOptions.zoomText, 0));

    try
    {
        // A command converts to true when it was the one parsed. Exactly one is required, so
        // Export needs no test of its own.
        if (*infoCommand)
            return Info(info, out, err);
        if (*runCommand)
            return Run(run, err, errIsTerminal);
        if (*importCommand)
            return Import(import, err);
        return Export(exportOptions, err);
    }
    catch (const UsageError& e)
    {
        // The command line parsed, but its values do not fit together, so the result is the same
        // as for a parse error.
        err << "kvrtool: " << Printable(OneLine(e.what())) << "\n";
        return kBadCommandLine;
    }
    catch (const PatternError& e)
    {
        err << "kvrtool: " << Printable(OneLine(e.what())) << "\n";
        return kFailed;
    }
    catch (const ToolError& e)
    {
        err << "kvrtool: " << Printable(OneLine(e.what())) << "\n";
        return kFailed;
    }
    catch (const std::bad_alloc&)
    {
        // A fixed text, because OneLine works on strings that may themselves need memory.
        err << "kvrtool: out of memory\n";
        return kFailed;
    }
}
