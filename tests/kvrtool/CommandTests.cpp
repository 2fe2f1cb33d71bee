/*
 * Runs the kvrtool commands on files in temporary folders and checks exit status, both output
 * streams and the files left behind. KvrtoolFailure lays out a fixed set of good and bad inputs
 * and checks that a refused command changes nothing; in its cases status 1 goes with files and 2
 * with the command line. KvrtoolNumbers runs a table of option spellings, and the remaining tests
 * write a world, run a command and compare the result with values worked out by hand. Throughout,
 * field.at takes the row first, then the column.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/kvrtool/ToolTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tools/kvrtool/Commands.h"

namespace {

// Sorting makes the comparison independent of the order in which a folder lists its entries.
std::vector<std::string> Sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

// Counts newline characters, so a last line without one is not counted; a message expected to be
// one line must therefore carry its newline.
int LineCount(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// The folder every failure case starts from.
class KvrtoolFailure : public testing::Test
{
protected:
    void SetUp() override
    {
        WorldBytes world;
        world.field.at(10, 10) = 32;
        WriteWorldFile(m_dir, "w.kvr", world);
        m_world = ReadBytes(m_dir.File("w.kvr"));
        WriteBytes(m_dir.File("short.kvr"), std::vector<std::uint8_t>(100, 1));
        WriteBytes(m_dir.File("empty.kvr"), {});
        // One byte too many: the tests expect 262154 bytes, so this file is reported as holding
        // 262155.
        std::vector<std::uint8_t> longer = m_world;
        longer.push_back(0);
        WriteBytes(m_dir.File("long.kvr"), longer);
        WriteText(m_dir, "glider.rle", "x = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n");
        WriteText(m_dir, "multi.rle", "#C Generations\nx = 3, y = 3, rule = B3/S23\nbA$2bo$3o!\n");
        WriteText(m_dir, "highlife.rle", "x = 3, y = 3, rule = B36/S23\nbo$2bo$3o!\n");
        WriteText(m_dir, "wide.cells", "!Name: wide\n" + std::string(600, 'O') + "\n");
        WriteText(m_dir, "empty.cells", "");
        std::filesystem::create_directory(m_dir.Path() / "folder.rle");
        // Serves as an output that already exists, to show that a refused import does not touch
        // it.
        WriteWorldFile(m_dir, "existing.kvr", WorldBytes{});
        m_existing = ReadBytes(m_dir.File("existing.kvr"));
        // Taken last, so that the list holds everything made above; ExpectFailure compares against
        // it after each command.
        m_before = Sorted(m_dir.Entries());
    }

    // A failure: the status, one line on the error stream, and nothing new or changed in the folder.
    void ExpectFailure(const std::vector<std::string>& args, int status, const std::string& message)
    {
        const ToolResult result = RunKvrtool(args);
        EXPECT_EQ(status, result.status);
        EXPECT_EQ("", result.out);
        EXPECT_EQ(1, LineCount(result.err)) << result.err;
        // rfind with position 0 can match only at the very start, so this demands the prefix
        // rather than finding it somewhere in the line.
        EXPECT_EQ(0u, result.err.rfind("kvrtool: ", 0)) << result.err;
        EXPECT_NE(std::string::npos, result.err.find(message)) << result.err;
        // The names reveal a file added or removed, temporary ones included; contents are compared
        // only for the two worlds a command could overwrite.
        EXPECT_EQ(m_before, Sorted(m_dir.Entries()));
        EXPECT_EQ(m_world, ReadBytes(m_dir.File("w.kvr")));
        EXPECT_EQ(m_existing, ReadBytes(m_dir.File("existing.kvr")));
    }

    std::string In(const char* name) const { return PathIn(m_dir, name); }

    TempFolder m_dir;
    std::vector<std::uint8_t> m_world;
    std::vector<std::uint8_t> m_existing;
    std::vector<std::string> m_before;
};

TEST_F(KvrtoolFailure, MissingFiles)
{
    ExpectFailure({"info", In("missing.kvr")}, 1, In("missing.kvr") + " was not found.");
    ExpectFailure({"import", In("missing.rle"), "-o", In("out.kvr")}, 1, In("missing.rle") + " was not found.");
    ExpectFailure({"run", In("missing.kvr"), "-n", "5"}, 1, In("missing.kvr") + " was not found.");
}

// The length is checked from both sides, too short (100 and 0 bytes) and too long by one, and
// through three commands, so that info, run and export are all shown to refuse such a file.
TEST_F(KvrtoolFailure, WorldFilesOfTheWrongLength)
{
    const std::string tail = " bytes, a world file 262154";
    ExpectFailure({"info", In("short.kvr")}, 1, In("short.kvr") + " is not a Kestovar world: it holds 100" + tail);
    ExpectFailure({"run", In("empty.kvr"), "-n", "1", "-o", In("out.kvr")}, 1,
                  In("empty.kvr") + " is not a Kestovar world: it holds 0" + tail);
    ExpectFailure({"export", In("long.kvr"), "-o", In("out.png")}, 1,
                  In("long.kvr") + " is not a Kestovar world: it holds 262155" + tail);
    // A world file is not a pattern file either.
    ExpectFailure({"import", In("w.kvr"), "-o", In("out.kvr")}, 1, In("w.kvr") + ":1:1: unexpected byte 0x01");
}

TEST_F(KvrtoolFailure, BadPatternsNameTheirPlaceAndKeepAnExistingOutput)
{
    ExpectFailure({"import", In("multi.rle"), "-o", In("existing.kvr")}, 1,
                  In("multi.rle") + ":3:2: multi-state cell 'A': only two-state patterns (b and o) are taken");
    // The column is that of the rule's value: "x = 3, y = 3, rule = " takes 21 characters, so
    // B36/S23 starts at 22.
    ExpectFailure({"import", In("highlife.rle"), "-o", In("existing.kvr")}, 1,
                  In("highlife.rle") + ":1:22: rule \"B36/S23\" is not taken: kvrtool takes only B3/S23, Conway's Life");
    ExpectFailure({"import", In("wide.cells"), "-o", In("out.kvr")}, 1,
                  In("wide.cells") + ":2:513: the line is 600 cells long; a Kestovar world is 512 wide");
}

TEST_F(KvrtoolFailure, InputsThatAreNoPatternFileSaySo)
{
    ExpectFailure({"import", In("empty.cells"), "-o", In("out.kvr")}, 1, In("empty.cells") + " is empty: it holds no pattern");
    ExpectFailure({"import", In("folder.rle"), "-o", In("out.kvr")}, 1, In("folder.rle") + " is a folder, not a file");
    ExpectFailure({"info", In("folder.rle")}, 1, In("folder.rle") + " is a folder, not a file");
}

TEST_F(KvrtoolFailure, TextFromOutsideIsShownEscaped)
{
    ExpectFailure({"gr\x1b[2Jow", In("w.kvr")}, 2, "unknown command \"gr\\x1b[2Jow\"");
    // Long text is cut after 60 characters of input, counted before escaping: 1, the carriage
    // return, the bell and 57 of the 10000 twos. The last three bytes are the ellipsis in UTF-8.
    ExpectFailure({"run", In("w.kvr"), "-n", "1\r\x07" + std::string(10000, '2')}, 2,
                  "not \"1\\r\\x07" + std::string(57, '2') + "\xE2\x80\xA6\"");
    // Checked by hand rather than with ExpectFailure, because here the raw escape and bell
    // characters must also be absent from the error stream.
    const ToolResult missing = RunKvrtool({"info", In("a\x1b]0;title\x07.kvr")});
    EXPECT_EQ(1, missing.status);
    EXPECT_EQ(std::string::npos, missing.err.find_first_of("\x1b\x07")) << missing.err;
    EXPECT_NE(std::string::npos, missing.err.find("a\\x1b]0;title\\x07.kvr")) << missing.err;
}

TEST_F(KvrtoolFailure, OutputsThatCannotBeWritten)
{
    // The message must name the output file and not the input, which is present and valid in each
    // of these cases.
    const std::string noFolder = In("no-such-folder") + "/out";
    ExpectFailure({"export", In("w.kvr"), "-o", noFolder + ".png"}, 1, noFolder + ".png contains an invalid path.");
    ExpectFailure({"import", In("glider.rle"), "-o", noFolder + ".kvr"}, 1, noFolder + ".kvr contains an invalid path.");
    // A run is refused before it begins, and its world stays as it was.
    ExpectFailure({"run", In("w.kvr"), "-n", "1000000000", "-o", noFolder + ".kvr"}, 1,
                  noFolder + ".kvr contains an invalid path.");
}

// Each case breaks one rule of the command line, while the files it names as inputs exist, so
// status 2 can come only from the arguments. The limit of --zoom depends on the command: 5 is
// already too much for import, 9 for a picture.
TEST_F(KvrtoolFailure, CommandLinesThatMakeNoSense)
{
    ExpectFailure({}, 2, "A subcommand is required");
    ExpectFailure({"grow", In("w.kvr")}, 2,
                  "unknown command \"grow\"; the commands are info, run, import and export");
    ExpectFailure({"run", In("w.kvr"), "-o", In("out.kvr")}, 2, "--generations is required");
    ExpectFailure({"run", In("w.kvr"), "-n", "-3", "-o", In("out.kvr")}, 2,
                  "--generations: a whole number of generations, 0 or more, not \"-3\"");
    ExpectFailure({"run", In("w.kvr"), "-n", "many"}, 2,
                  "--generations: a whole number of generations, 0 or more, not \"many\"");
    ExpectFailure({"import", In("glider.rle"), "-o", In("out.kvr"), "--lifetime", "0"}, 2, "--lifetime");
    ExpectFailure({"import", In("glider.rle"), "-o", In("out.kvr"), "--zoom", "5"}, 2, "--zoom");
    ExpectFailure({"import", In("glider.rle"), "-o", In("out.kvr"), "--at", "5"}, 2,
                  "--at: expected COLUMN,ROW, for example --at 100,400, not \"5\"");
    ExpectFailure({"import", In("glider.rle"), "-o", In("out.kvr"), "--at", "1,2", "--centre"}, 2, "excludes");
    ExpectFailure({"import", In("glider.rle")}, 2, "--output is required");
    ExpectFailure({"export", In("w.kvr"), "-o", In("out.bmp")}, 2,
                  In("out.bmp") + ": the output's name must end in .rle, .cells, .lif or .png");
    ExpectFailure({"export", In("w.kvr"), "-o", In("out.rle"), "--zoom", "2"}, 2, "--zoom is for pictures (.png) only");
    ExpectFailure({"export", In("w.kvr"), "-o", In("out.png"), "--zoom", "9"}, 2, "--zoom");
}

// Every number is decimal, leading zeros included; one out of range is
// refused with the option's range.
struct NumberCase
{
    const char* name;
    std::vector<std::string> options;  // after "run W -o OUT", "import P -o OUT" or "export W -o OUT.png"
    const char* command;
    int status;
    std::string message;  // on failure
    // The defaults are what a blank world or a plain import gives, so a case lists only what its
    // option changes. The fields are filled by position: a case that sets a place has to spell out
    // years, lifetime and zoom before it.
    int years = 0, lifetime = 32, zoom = 1;  // of OUT on success
    // A column of -1 means that no cell is checked.
    int column = -1, row = -1;               // a living cell of OUT on success
};

class KvrtoolNumbers : public testing::TestWithParam<NumberCase>
{
};

TEST_P(KvrtoolNumbers, AreDecimalAndWithinTheirRange)
{
    const NumberCase& c = GetParam();
    TempFolder dir;
    WriteWorldFile(dir, "w.kvr", WorldBytes{});
    WriteText(dir, "cell.rle", "x = 1, y = 1\no!\n");
    const std::string command = c.command;
    std::vector<std::string> args = {command};
    if (command == "run")
        args.insert(args.end(), {PathIn(dir, "w.kvr"), "-o", PathIn(dir, "out.kvr")});
    else if (command == "import")
        args.insert(args.end(), {PathIn(dir, "cell.rle"), "-o", PathIn(dir, "out.kvr")});
    else
        args.insert(args.end(), {PathIn(dir, "w.kvr"), "-o", PathIn(dir, "out.png")});
    // The options come after a command line that is complete without them, except for run, whose
    // cases all bring the required generation count.
    args.insert(args.end(), c.options.begin(), c.options.end());
    const ToolResult result = RunKvrtool(args);
    ASSERT_EQ(c.status, result.status) << result.err;
    if (c.status != 0)
    {
        EXPECT_NE(std::string::npos, result.err.find(c.message)) << result.err;
        // A refused option must not leave an output behind, not even an empty one.
        EXPECT_EQ((std::vector<std::string>{"cell.rle", "w.kvr"}), Sorted(dir.Entries()));
        return;
    }
    // The output is a picture here, not a world, so the status is all that is checked.
    if (command == "export")
        return;
    const WorldBytes out = ReadWorldFile(dir, "out.kvr");
    EXPECT_EQ(c.years, out.years);
    EXPECT_EQ(c.lifetime, out.lifetime);
    EXPECT_EQ(c.zoom, out.zoom);
    if (c.column >= 0)
    {
        // An imported cell starts with the full lifetime, so this checks the place and the value
        // together. The command line gives column then row, the field takes row then column.
        EXPECT_EQ(c.lifetime, out.field.at(c.row, c.column));
    }
}

// The upper end is 2^64 - 1. The case GenerationsTheMost asks for one more than that and is
// refused.
const std::string kGenerationsRange = "from 0 to 18446744073709551615";

// The accepted spellings would come out differently if read as octal: 010 must give 10 and not 8,
// and 08 would not be a number at all. Text that is not a decimal number is told "0 or more", a
// decimal one beyond the range gets the range itself. Places wrap around the world's 512 columns,
// so column -1 becomes 511. The first member of a case becomes part of the test's name, so it must
// be unique and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, KvrtoolNumbers,
    testing::Values(
        NumberCase{"GenerationsWithALeadingZero", {"-n", "010"}, "run", 0, "", 10},
        NumberCase{"GenerationsWithAnEight", {"-n", "08"}, "run", 0, "", 8},
        NumberCase{"GenerationsSpelledLong", {"--generations", "0012"}, "run", 0, "", 12},
        NumberCase{"GenerationsInHex", {"-n", "0x8"}, "run", 2, "--generations: a whole number of generations, 0 or more, not \"0x8\""},
        NumberCase{"GenerationsTheMost", {"-n", "18446744073709551616"}, "run", 2, kGenerationsRange},
        NumberCase{"GenerationsFarTooMany", {"-n", "99999999999999999999"}, "run", 2,
                   "--generations: a whole number of generations " + kGenerationsRange + ", not \"99999999999999999999\""},
        NumberCase{"GenerationsWithASign", {"-n", "+5"}, "run", 2, "--generations"},
        NumberCase{"GenerationsWithAnExponent", {"-n", "1e3"}, "run", 2, "--generations"},
        NumberCase{"LifetimeWithALeadingZero", {"--lifetime", "010"}, "import", 0, "", 0, 10},
        NumberCase{"LifetimeWithZerosAndAnEight", {"--lifetime", "0008"}, "import", 0, "", 0, 8},
        NumberCase{"LifetimeTooLarge", {"--lifetime", "256"}, "import", 2, "--lifetime: a whole number from 1 to 255, not \"256\""},
        NumberCase{"LifetimeZero", {"--lifetime", "000"}, "import", 2, "--lifetime: a whole number from 1 to 255"},
        NumberCase{"LifetimeInHex", {"--lifetime", "0x10"}, "import", 2, "--lifetime: a whole number from 1 to 255"},
        NumberCase{"LifetimeHuge", {"--lifetime", "99999999999999999999999"}, "import", 2, "from 1 to 255"},
        NumberCase{"LifetimeNegative", {"--lifetime", "-1"}, "import", 2, "from 1 to 255"},
        NumberCase{"ZoomWithALeadingZero", {"--zoom", "04"}, "import", 0, "", 0, 32, 4},
        NumberCase{"ZoomInHex", {"--zoom", "0x2"}, "import", 2, "--zoom: a whole number from 1 to 4, not \"0x2\""},
        NumberCase{"ZoomInHexBeyond", {"--zoom", "0x8"}, "import", 2, "--zoom: a whole number from 1 to 4"},
        NumberCase{"PictureZoomWithALeadingZero", {"--zoom", "08"}, "export", 0, ""},
        NumberCase{"PictureZoomTooLarge", {"--zoom", "09"}, "export", 2, "--zoom: a whole number from 1 to 8, not \"09\""},
        NumberCase{"PlaceWithLeadingZeros", {"--at", "010,020"}, "import", 0, "", 0, 32, 1, 10, 20},
        NumberCase{"PlaceNegativeWraps", {"--at", "-01,-0"}, "import", 0, "", 0, 32, 1, 511, 0},
        NumberCase{"PlaceInHex", {"--at", "0x10,5"}, "import", 2, "--at: expected COLUMN,ROW"},
        NumberCase{"PlaceWithBlanks", {"--at", " 1,5"}, "import", 2, "--at: expected COLUMN,ROW"},
        NumberCase{"PlaceWithThreeNumbers", {"--at", "1,2,3"}, "import", 2, "--at: expected COLUMN,ROW"},
        NumberCase{"PlaceOutOfRange", {"--at", "99999999999999999999,3"}, "import", 2,
                   "--at: COLUMN and ROW are whole numbers from -9223372036854775808 to 9223372036854775807, not "
                   "\"99999999999999999999,3\""}),
    [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

TEST(KvrtoolFiles, NamesOutsideAnyCodePageAreReadWrittenAndReported)
{
    TempFolder dir;
    WriteText(dir, "Глайдер ☺.rle", "x = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n");
    ASSERT_EQ(0, RunKvrtool({"import", PathIn(dir, "Глайдер ☺.rle"), "-o", PathIn(dir, "Мир ☺.kvr")}).status);
    EXPECT_EQ(5, ReadWorldFile(dir, "Мир ☺.kvr").field.LiveCount());
    ASSERT_EQ(0, RunKvrtool({"export", PathIn(dir, "Мир ☺.kvr"), "-o", PathIn(dir, "世界.cells")}).status);
    // The title comes from the output file's name, not from the world's. The cells are cut to the
    // glider's own 3 x 3 box.
    EXPECT_EQ("!Name: 世界\n.O.\n..O\nOOO\n", ReadText(dir, "世界.cells"));
    const ToolResult missing = RunKvrtool({"info", PathIn(dir, "нет ☺.kvr")});
    EXPECT_EQ(1, missing.status);
    // Letters outside ASCII appear unchanged in the message; the escaping of
    // TextFromOutsideIsShownEscaped does not extend to them.
    EXPECT_EQ("kvrtool: " + PathIn(dir, "нет ☺.kvr") + " was not found.\n", missing.err);
}

TEST(KvrtoolHelp, ProgramAndEachCommandHaveHelpAndTheProgramItsVersion)
{
    const ToolResult help = RunKvrtool({"--help"});
    EXPECT_EQ(0, help.status);
    for (const char* command : {"info", "run", "import", "export"})
    {
        EXPECT_NE(std::string::npos, help.out.find(command)) << help.out;
        const ToolResult own = RunKvrtool({command, "--help"});
        EXPECT_EQ(0, own.status);
        // Help that was asked for goes to the normal output with status 0, unlike a usage error,
        // which goes to the error stream with status 2.
        EXPECT_NE(std::string::npos, own.out.find(std::string("Usage: kvrtool ") + command)) << own.out;
    }
    EXPECT_NE(std::string::npos, RunKvrtool({"run", "--help"}).out.find("--generations"));
    EXPECT_NE(std::string::npos, RunKvrtool({"import", "--help"}).out.find("--lifetime"));
    const ToolResult version = RunKvrtool({"--version"});
    EXPECT_EQ(0, version.status);
    EXPECT_EQ(std::string(kToolVersion) + "\n", version.out);
}

TEST(KvrtoolInfo, ShowsTheSettingsThePopulationAndTheBoxAcrossTheEdges)
{
    TempFolder dir;
    WorldBytes world;
    world.zoom = 3;
    world.years = -5;
    world.lifetime = 200;
    world.infinite = 7;  // any byte but 0 is on
    // The two cells are close only across the edges. Columns 508 to 511 and 0 to 3 make a width of
    // 8, rows 510, 511, 0 and 1 a height of 4; a box that did not wrap would be 506 x 510. So left
    // may be greater than right, and bottom greater than top.
    world.field.at(510, 3) = 9;
    world.field.at(1, 508) = 1;
    WriteWorldFile(dir, "w.kvr", world);
    const ToolResult json = RunKvrtool({"info", "--json", PathIn(dir, "w.kvr")});
    EXPECT_EQ(0, json.status);
    EXPECT_EQ("{\"magnification\": 3, \"lifetime\": 200, \"infinite\": true, \"years\": -5, \"population\": 2, "
              "\"bounds\": {\"left\": 508, \"right\": 3, \"bottom\": 510, \"top\": 1, \"width\": 8, \"height\": 4}}\n",
              json.out);
    const ToolResult text = RunKvrtool({"info", PathIn(dir, "w.kvr")});
    EXPECT_EQ(0, text.status);
    EXPECT_EQ("magnification  3\nlifetime       200\ninfinite       on\nyears          -5\npopulation     2\n"
              "bounds         columns 508 to 3, rows 510 to 1 (8 x 4)\n",
              text.out);
}

TEST(KvrtoolInfo, AnEmptyWorldHasNoBox)
{
    TempFolder dir;
    WorldBytes world;
    world.zoom = 9;  // read as the program reads it: bounded to 4
    WriteWorldFile(dir, "w.kvr", world);
    const ToolResult json = RunKvrtool({"info", "--json", PathIn(dir, "w.kvr")});
    EXPECT_EQ("{\"magnification\": 4, \"lifetime\": 32, \"infinite\": false, \"years\": 0, \"population\": 0, "
              "\"bounds\": null}\n",
              json.out);
}

TEST(KvrtoolRun, AgesCellsAsTheProgramDoes)
{
    // A blinker of three cells at 32, lifetime 32, ageing: the centre ages out
    // after 32 steps while the ends are reborn at 31 each step; one more step
    // and the field is empty.
    TempFolder dir;
    WorldBytes world;
    for (int r = 99; r <= 101; ++r)
        world.field.at(r, 200) = 32;
    WriteWorldFile(dir, "b.kvr", world);
    ASSERT_EQ(0, RunKvrtool({"run", PathIn(dir, "b.kvr"), "-n", "32", "-o", PathIn(dir, "b32.kvr")}).status);
    const WorldBytes after32 = ReadWorldFile(dir, "b32.kvr");
    EXPECT_EQ(32, after32.years);
    // After an even number of steps the blinker stands upright again, but without its centre. The
    // two ends are two rows apart and so not neighbours: each dies alone in the next step, and the
    // gap between them has 2 live neighbours, one short of a birth.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{99, 200}, {101, 200}}), after32.field.LiveCells());
    EXPECT_EQ(31, after32.field.at(99, 200));
    EXPECT_EQ(31, after32.field.at(101, 200));
    // Without -o the result replaces the input file. The year count goes on from the stored 32 to
    // 33.
    ASSERT_EQ(0, RunKvrtool({"run", PathIn(dir, "b32.kvr"), "-n", "1"}).status);
    const WorldBytes after33 = ReadWorldFile(dir, "b32.kvr");
    EXPECT_EQ(33, after33.years);
    EXPECT_EQ(0, after33.field.LiveCount());
}

// A glider moves one cell diagonally every 4 generations, so crossing 512 columns and rows takes 4
// * 512 = 2048 of them; after 1024 it is 256 cells away on both axes.
TEST(KvrtoolRun, AGliderOnTheTorusIsBackAfter2048Generations)
{
    TempFolder dir;
    WorldBytes world;
    // With ageing off the cells keep their value; otherwise the comparison of whole fields at the
    // end, values included, could not hold.
    world.infinite = 1;
    world.lifetime = 5;
    // Across the corner where rows 511 and 0 and columns 511 and 0 meet.
    const int cells[5][2] = {{1, 0}, {0, 1}, {511, 511}, {511, 0}, {511, 1}};
    for (const auto& rc : cells)
        world.field.at(rc[0], rc[1]) = 5;
    WriteWorldFile(dir, "g.kvr", world);
    ASSERT_EQ(0, RunKvrtool({"run", PathIn(dir, "g.kvr"), "-n", "1024", "-o", PathIn(dir, "half.kvr")}).status);
    // Guards the final check: a run that left the cells alone would pass that one, but not this.
    EXPECT_NE(world.field.cells, ReadWorldFile(dir, "half.kvr").field.cells);
    // This starts again from generation 0, because the run before wrote to half.kvr and left g.kvr
    // alone; hence 2048 years and not 3072.
    ASSERT_EQ(0, RunKvrtool({"run", PathIn(dir, "g.kvr"), "-n", "2048"}).status);
    const WorldBytes back = ReadWorldFile(dir, "g.kvr");
    EXPECT_EQ(2048, back.years);
    EXPECT_EQ(world.field.cells, back.field.cells);
}

TEST(KvrtoolRun, TheYearWrapsAsTheProgramsDoes)
{
    TempFolder dir;
    WorldBytes world;
    world.years = INT_MAX;
    WriteWorldFile(dir, "w.kvr", world);
    ASSERT_EQ(0, RunKvrtool({"run", PathIn(dir, "w.kvr"), "-n", "2"}).status);
    // The first generation takes INT_MAX to INT_MIN, the second to INT_MIN + 1. The years advance
    // even though the world has no living cell.
    EXPECT_EQ(INT_MIN + 1, ReadWorldFile(dir, "w.kvr").years);
}

TEST(KvrtoolRun, RewritesTheWorldInPlaceLeavingNothingElse)
{
    TempFolder dir;
    WorldBytes world;
    world.zoom = 2;
    world.years = 7;
    world.lifetime = 40;
    world.infinite = 1;
    // A block never changes under Conway's rule, and with ageing off its cells stay at 40, so the
    // year count is the only thing a run may alter.
    world.field.at(5, 5) = world.field.at(5, 6) = world.field.at(6, 5) = world.field.at(6, 6) = 40;  // a block
    WriteWorldFile(dir, "w.kvr", world);
    ASSERT_EQ(0, RunKvrtool({"run", PathIn(dir, "w.kvr"), "-n", "0", "-o", PathIn(dir, "same.kvr")}).status);
    // A run of 0 generations must give back the same bytes, settings included.
    EXPECT_EQ(EncodeWorld(world), ReadBytes(dir.File("same.kvr")));
    const ToolResult run = RunKvrtool({"run", PathIn(dir, "w.kvr"), "-n", "3"});
    EXPECT_EQ(0, run.status);
    EXPECT_EQ("", run.out);
    EXPECT_EQ("", run.err);
    WorldBytes want = world;
    // 7 years and 3 generations. Comparing the encoded bytes proves that zoom, lifetime and the
    // ageing switch survive the rewrite.
    want.years = 10;
    EXPECT_EQ(EncodeWorld(want), ReadBytes(dir.File("w.kvr")));
    EXPECT_EQ((std::vector<std::string>{"same.kvr", "w.kvr"}), Sorted(dir.Entries()));
}

TEST(KvrtoolRun, ShowsProgressOnATerminalUnlessQuiet)
{
    TempFolder dir;
    WriteWorldFile(dir, "w.kvr", WorldBytes{});
    const std::string path = PathIn(dir, "w.kvr");
    // Calls RunTool directly because the test has to choose whether the error stream counts as a
    // terminal. argv borrows path's characters, so path must outlive the call and stay unchanged.
    auto run = [&path](bool terminal, bool quiet) {
        std::vector<const char*> argv{"kvrtool", "run", path.c_str(), "-n", "300"};
        if (quiet)
            argv.push_back("--quiet");
        std::ostringstream out, err;
        EXPECT_EQ(0, RunTool(static_cast<int>(argv.size()), argv.data(), out, err, terminal));
        EXPECT_EQ("", out.str());
        return err.str();
    };
    const std::string shown = run(true, false);
    EXPECT_NE(std::string::npos, shown.find("300/300 generations")) << shown;
    // The progress must end its line, so that whatever is printed next starts on a fresh one.
    EXPECT_EQ('\n', shown.back());
    EXPECT_EQ("", run(true, true));
    // Both runs worked on the same file in place, 300 + 300, so the quiet one did its work too.
    EXPECT_EQ(600, ReadWorldFile(dir, "w.kvr").years);
}

}  // namespace
