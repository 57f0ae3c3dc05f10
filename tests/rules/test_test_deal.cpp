/*
 * Checks that a deal can be recorded to an ini file and replayed from it. While "Made" is not set
 * in the file, the table writes its shuffled deck or value there; once "Made" is 1, it reads them
 * back instead. A card list may be short, in which case the shuffle supplies the rest, but a
 * malformed list is ignored as a whole.
 */
#include "deal_table.h"
#include "table_fixture.h"

#include "support/ini_file.h"
#include "tests/common/temp_file.h"

#include <cstdio>
#include <fstream>

namespace {

std::string FreshFile(const char* name)
{
    return FreshTestTempPath(name);
}

std::vector<int> Deck(CDealTable& t)
{
    std::vector<int> deck;
    for (int i = 0; i < t.GetDeckSize(); ++i)
        deck.push_back(t.GetCardAt(i));
    return deck;
}

TEST(TestDeal, RecordedDealReplaysExactly)
{
    const std::string path = FreshFile("vorn_test_deal.ini");
    std::vector<int> recorded;
    {
        // The recording table lives only in this block, so the replay below comes from the file
        // and not from shared state.
        TableHarness<CDealTable> h(11);
        h.table.SetTestDealFile(path);
        h.table.Shuffle();
        recorded = Deck(h.table);
    }
    // Without this check, two empty decks would compare equal further down.
    ASSERT_EQ(recorded.size(), size_t(TOTAL_CARDS));
    ASSERT_TRUE(WriteProfileString(path, "Card", "Made", "1"));
    // A different seed would shuffle differently, so equal decks prove that the file was used.
    TableHarness<CDealTable> h(99);
    h.table.SetTestDealFile(path);
    h.table.Shuffle();
    EXPECT_EQ(Deck(h.table), recorded);
    EXPECT_EQ(h.table.CheckDeck(), 1);
}

TEST(TestDeal, ShortListLeadsAndTheShuffleFillsTheRest)
{
    const std::string path = FreshFile("vorn_test_deal_short.ini");
    ASSERT_TRUE(WriteProfileString(path, "Card", "Made", "1"));
    ASSERT_TRUE(WriteProfileString(path, "Card", "Total", "5|7|"));
    TableHarness<CDealTable> h;
    h.table.SetTestDealFile(path);
    std::vector<int> order;
    // Steps of 7 visit each card once, since 7 shares no factor with the 162 cards: 3, 10, 17 and
    // so on.
    for (int i = 0; i < TOTAL_CARDS; ++i)
        order.push_back((i * 7 + 3) % TOTAL_CARDS);
    std::vector<int> replay = order;
    h.table.LoadOrSaveTestDeck(replay);
    ASSERT_EQ(replay.size(), order.size());
    EXPECT_EQ(replay[0], 5);
    EXPECT_EQ(replay[1], 7);
    // The cards not named in the file must keep their shuffled order, with 5 and 7 taken out from
    // where they stood.
    std::vector<int> rest;
    for (int c : order)
        if (c != 5 && c != 7)
            rest.push_back(c);
    EXPECT_EQ(std::vector<int>(replay.begin() + 2, replay.end()), rest);
    EXPECT_EQ(h.table.BuildDeck(replay), TOTAL_CARDS);
}

TEST(TestDeal, BrokenFilesAreRefused)
{
    // In turn: a duplicate, a card past the end, a negative number, a non-number, an empty field
    // and a trailing space.
    const char* const totals[] = {"5|5|", "5|162|", "5|-1|", "5|x|", "5||7|", "5|7 |"};
    for (const char* total : totals)
    {
        SCOPED_TRACE(total);
        const std::string path = FreshFile("vorn_test_deal_bad.ini");
        ASSERT_TRUE(WriteProfileString(path, "Card", "Made", "1"));
        ASSERT_TRUE(WriteProfileString(path, "Card", "Total", total));
        TableHarness<CDealTable> h;
        h.table.SetTestDealFile(path);
        std::vector<int> order(TOTAL_CARDS);
        // Descending order does not begin with 5, so accepting just the valid first entry would
        // show up in the comparison.
        for (int i = 0; i < TOTAL_CARDS; ++i)
            order[i] = TOTAL_CARDS - 1 - i;
        std::vector<int> replay = order;
        h.table.LoadOrSaveTestDeck(replay);
        EXPECT_EQ(replay, order);
    }
}

TEST(TestDeal, TestValues)
{
    const std::string path = FreshFile("vorn_test_values.ini");
    TableHarness<CDealTable> h;
    h.table.SetTestDealFile(path);
    int banker = 3;
    // With "Made" not yet set, the value passed in is saved and returned unchanged.
    EXPECT_EQ(h.table.LoadOrSaveTestValue("Banker", &banker), 3);
    EXPECT_EQ(ReadProfileInt(path, "Card", "Banker", 0), 3);
    ASSERT_TRUE(WriteProfileString(path, "Card", "Made", "1"));
    ASSERT_TRUE(WriteProfileString(path, "Card", "Banker", "2"));
    banker = 0;
    EXPECT_EQ(h.table.LoadOrSaveTestValue("Banker", &banker), 2);
    EXPECT_EQ(banker, 2);
    int missing = 9;
    // In replay mode a key absent from the file answers 0, not the caller's 9.
    EXPECT_EQ(h.table.LoadOrSaveTestValue("Nothing", &missing), 0);
}

} // namespace
