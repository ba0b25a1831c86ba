// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hanoi.h"

#include "casename.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace calc;

namespace {

// Runs Hanoi over a string-backed move text and checks the moves it writes, both as whole text and
// cut into lines at "\r\n". A table of cases fixes line counts, sizes and chosen lines, while
// further tests check how often a disc moves, what happens to text already held, and how many
// reads and replaces a run makes. The last group checks MoveWording: a pattern is first turned
// into a wording, which can be refused, and an accepted wording then shapes the lines of MoveLine
// and Hanoi.
std::vector<std::string> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Steps over both characters of the line end, so a text that closes with "\r\n" gives no empty
    // last entry.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    // A tail without a line end is missing from the result; this check reports it, and the caller
    // still gets the lines found so far.
    EXPECT_EQ(start, text.size()) << "text does not end with a line end";
    return lines;
}

// The pegs are passed as source, target and spare, so the tower goes from A to C by way of B. Text
// in before is already held when the first move is written.
std::string hanoiText(Int16 discs, std::string before = {})
{
    StringMoveText moveText(std::move(before));
    Hanoi(discs, "A", "C", "B", moveText);
    return moveText.text();
}

// Counts the two operations so that a test can see each line appended by one
// read and one replace.
class CountingMoveText : public StringMoveText {
public:
    std::string read() const override
    {
        ++reads;
        return StringMoveText::read();
    }
    void replace(std::string text) override
    {
        ++replaces;
        StringMoveText::replace(std::move(text));
    }

    // Mutable because read() is const and must still count.
    mutable int reads = 0;
    int replaces = 0;
};

struct HanoiCase {
    const char *name;
    Int16 discs;
    // A tower of n discs takes 2^n - 1 moves, one line for each: 1, 3, 7 and 1023 in the table.
    std::size_t lines;
    // Line ends are included. A move of a one-digit disc is 29 characters plus "\r\n", so 31; ten
    // discs give 1023 * 31 + 1 = 31714, since disc 10 moves once and its number is one digit
    // longer.
    std::size_t characters;
    std::vector<std::pair<std::size_t, std::string>> pinned; // 1-based line numbers
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HanoiCase. Failures then show the case's name instead of the raw bytes of the struct.
void PrintTo(const HanoiCase &row, std::ostream *out)
{
    *out << row.name;
}

class HanoiList : public testing::TestWithParam<HanoiCase> {};

// clang-format off
const HanoiCase hanoiCases[] = {
    {"OneDisc", 1, 1, 31, {{1, "Mover disco 1 desde A hasta C"}}},
    {"TwoDiscs", 2, 3, 93,
     {{1, "Mover disco 1 desde A hasta B"},
      {2, "Mover disco 2 desde A hasta C"},
      {3, "Mover disco 1 desde B hasta C"}}},
    {"ThreeDiscs", 3, 7, 217,
     {{1, "Mover disco 1 desde A hasta C"},
      {2, "Mover disco 2 desde A hasta B"},
      {3, "Mover disco 1 desde C hasta B"},
      {4, "Mover disco 3 desde A hasta C"},
      {5, "Mover disco 1 desde B hasta A"},
      {6, "Mover disco 2 desde B hasta C"},
      {7, "Mover disco 1 desde A hasta C"}}},
    {"TenDiscs", 10, 1023, 31714,
     {{1, "Mover disco 1 desde A hasta B"},
      {512, "Mover disco 10 desde A hasta C"},
      {1023, "Mover disco 1 desde B hasta C"}}},
};
// clang-format on

} // namespace

TEST_P(HanoiList, HasExpectedLines)
{
    const HanoiCase &c = GetParam();
    const std::string text = hanoiText(c.discs);
    EXPECT_EQ(text.size(), c.characters);
    const auto lines = linesOf(text);
    // Must stop the test on a mismatch, because the loop below indexes lines by the pinned numbers
    // without a range check.
    ASSERT_EQ(lines.size(), c.lines);
    for (const auto &[number, line] : c.pinned)
        EXPECT_EQ(lines[number - 1], line) << "line " << number;
}

// The last argument makes a test name from each row; GoogleTest needs those names to be unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(Lists, HanoiList, testing::ValuesIn(hanoiCases), CaseName());

TEST(Hanoi, DiscKMovesTwoToTheNMinusKTimes)
{
    const auto lines = linesOf(hanoiText(10));
    for (int disc = 1; disc <= 10; ++disc) {
        // The closing " desde " keeps disc 1 from also matching the lines of disc 10.
        const std::string prefix = "Mover disco " + std::to_string(disc) + " desde ";
        const auto count = std::count_if(lines.begin(), lines.end(), [&](const std::string &line) {
            return line.rfind(prefix, 0) == 0;
        });
        // With ten discs, disc 1 moves 1 << 9 = 512 times and disc 10 moves 1 << 0 = once.
        EXPECT_EQ(count, 1 << (10 - disc)) << "disc " << disc;
    }
    // The smallest disc makes every other move, starting with the first: indexes 0, 2, 4 and so
    // on, which are the odd line numbers.
    for (std::size_t i = 0; i < lines.size(); i += 2)
        ASSERT_EQ(lines[i].rfind("Mover disco 1 desde ", 0), 0u) << "line " << i + 1;
}

TEST(Hanoi, KeepsWhatTheMoveTextHeld)
{
    // No line end is put between the old text and the first move, so held text that lacks one runs
    // straight into it.
    EXPECT_EQ(hanoiText(1, "Mover disco 1 desde A hasta C"),
              "Mover disco 1 desde A hasta CMover disco 1 desde A hasta C\r\n");
    EXPECT_EQ(hanoiText(1, "x\r\n"), "x\r\nMover disco 1 desde A hasta C\r\n");
}

TEST(Hanoi, WritesLongPegNamesWhole)
{
    StringMoveText moveText;
    Hanoi(2, "Origen", "Destino largo", "Auxiliar", moveText);
    EXPECT_EQ(moveText.text(),
              "Mover disco 1 desde Origen hasta Auxiliar\r\n"
              "Mover disco 2 desde Origen hasta Destino largo\r\n"
              "Mover disco 1 desde Auxiliar hasta Destino largo\r\n");
}

TEST(Hanoi, AppendsEachLineByOneReadAndOneReplace)
{
    CountingMoveText moveText;
    Hanoi(5, "A", "C", "B", moveText);
    // Five discs make 2^5 - 1 = 31 moves.
    EXPECT_EQ(moveText.reads, 31);
    EXPECT_EQ(moveText.replaces, 31);
}

TEST(Hanoi, CountBelowOneAppendsNothing)
{
    // -32768 is the case where taking 1 away before testing for the end would leave the 16-bit
    // range.
    for (Int16 discs : {Int16(0), Int16(-1), Int16(-32768)}) {
        CountingMoveText moveText;
        moveText.replace("kept");
        // Setting up the held text went through the counted replace() too, so the count starts
        // again here.
        moveText.replaces = 0;
        Hanoi(discs, "A", "C", "B", moveText);
        EXPECT_EQ(moveText.text(), "kept");
        EXPECT_EQ(moveText.replaces, 0);
    }
}

// Another language may put the disc and the pegs in another order, with
// words on either side of each; the pattern below is no real language's.
TEST(MoveWording, PutsEachPartWhereThePatternSays)
{
    struct Row {
        const char *pattern;
        const char *line; // disc 10 from A to C
    };
    // The last row shows that a percent sign not followed by 1, 2 or 3 is plain text: both "100%"
    // and "%4" come out unchanged.
    const Row rows[] = {
        {"Mover disco %1 desde %2 hasta %3", "Mover disco 10 desde A hasta C"},
        {"%2 > %3: %1", "A > C: 10"},
        {"from %2-x to %3-y, disc %1.", "from A-x to C-y, disc 10."},
        {"%1%2%3", "10AC"},
        {"100% %1 %2 %3 %4", "100% 10 A C %4"},
    };
    for (const Row &row : rows) {
        const auto wording = MoveWording::fromPattern(row.pattern);
        // Reports the refused row and goes on to the next one, without dereferencing an empty
        // wording.
        if (!wording) {
            ADD_FAILURE() << "refused: " << row.pattern;
            continue;
        }
        EXPECT_EQ(MoveLine(10, "A", "C", *wording), std::string(row.line) + "\r\n") << row.pattern;
    }
}

TEST(MoveWording, RefusesAPatternWithoutEachPartOnce)
{
    // In order: nothing at all, %3 missing, %1 repeated beside a full set, %1 repeated in place of
    // %2, and no markers. The fourth has three markers, so counting them is not enough.
    for (const char *pattern : {"", "Mover disco %1 desde %2", "%1 %2 %3 %1", "%1 %1 %3",
                                "Mover disco 1 desde A hasta C"})
        EXPECT_FALSE(MoveWording::fromPattern(pattern)) << pattern;
}

TEST(MoveWording, HanoiWritesEveryLineInTheWordingGiven)
{
    const auto wording = MoveWording::fromPattern("%2 -> %3 (%1)");
    // FAIL() returns from the test, so the dereference below is reached only with a wording.
    if (!wording)
        FAIL() << "refused";
    StringMoveText moveText;
    Hanoi(2, "A", "C", "B", moveText, *wording);
    EXPECT_EQ(moveText.text(), "A -> B (1)\r\nA -> C (2)\r\nB -> C (1)\r\n");
}
