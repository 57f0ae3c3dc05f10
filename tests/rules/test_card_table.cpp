/*
 * Checks the card layer: building and dealing the 162-card deck, moving and playing cards, face
 * queries, the auction, the turn walk and the snapshot. CDealTable supplies the suits, values and
 * points that the dealing tests need. A hand exists twice, as owner and status in the deck records
 * and as counts per face for each chair, and ExpectHandsMatchRecords compares the two after
 * changes. The auction tests work on tables without players, because bids need no started game.
 */
#include "deal_table.h"
#include "table_fixture.h"

#include <algorithm>
#include <set>

namespace {

using Harness = TableHarness<CDealTable>;

// Seats four users and starts; the start itself builds the deck and deals, so no separate call is
// needed.
void StartDealt(Harness& h)
{
    h.SeatFour();
    int chair;
    ASSERT_EQ(h.table.StartGame(&chair, OpenStart()), START_OK);
}

// Every chair's face counts agree with the records it holds.
void ExpectHandsMatchRecords(CDealTable& t)
{
    // Goes over all MAX_CHAIRS, not just the four in play, so a count booked to an unused chair is
    // found as well.
    for (int chair = 0; chair < MAX_CHAIRS; ++chair)
    {
        int faces[CARD_LIST_SIZE] = {};
        for (int i = 0; i < t.GetDeckSize(); ++i)
        {
            const CardRecord* r = t.GetDeckRecord(i);
            // Only held cards count for a hand. A played card may keep its owner but must be gone
            // from the face counts.
            if (r->status == CARD_HELD && r->owner == chair)
                ++faces[CardFaceOf(r->card)];
        }
        for (int face = 0; face < CARD_LIST_SIZE; ++face)
            ASSERT_EQ(t.GetFaceCounts(chair)[face], faces[face]) << "chair " << chair << " face " << face;
    }
}

TEST(CardTable, SeededDealsHandOutEveryCardOnce)
{
    for (uint64_t seed = 1; seed <= 200; ++seed)
    {
        SCOPED_TRACE(seed);
        Harness h(seed);
        CDealTable& t = h.table;
        StartDealt(h);
        ASSERT_EQ(t.GetDeckSize(), TOTAL_CARDS);
        ASSERT_EQ(t.CheckDeck(), 1);
        ExpectHandsMatchRecords(t);
        std::set<int> seen;
        int held = 0, inDeck = 0;
        for (int i = 0; i < t.GetDeckSize(); ++i)
        {
            const CardRecord* r = t.GetDeckRecord(i);
            ASSERT_TRUE(seen.insert(r->card).second);
            held += r->status == CARD_HELD;
            inDeck += r->status == CARD_IN_DECK;
        }
        ASSERT_EQ(seen.size(), size_t(TOTAL_CARDS));
        // 40 each; the last two records stay in the deck and are no bottom cards.
        ASSERT_EQ(held, 160);
        ASSERT_EQ(inDeck, 2);
        // Four hands of 40 use positions 0 to 159, so position 160 is the first card left over.
        ASSERT_EQ(t.GetCardStatus(t.GetCardAt(160)), CARD_IN_DECK);
        for (int chair = 0; chair < 4; ++chair)
            ASSERT_EQ(t.GetChairCardCount(chair), 40);
        ASSERT_EQ(t.GetCardOwner(t.GetCardAt(0)), t.GetFirstDealChair());
        // Cards are dealt one at a time in turn order, so the second card goes to the next chair,
        // one lower, and not to the same chair again.
        ASSERT_EQ(t.GetCardOwner(t.GetCardAt(1)), t.GetNextChair(t.GetFirstDealChair()));
        // The cut is the middle of the deck, 162 / 2, and the flipped card is the one at that
        // position.
        ASSERT_EQ(t.GetCutPositionValue(), 81);
        ASSERT_EQ(t.GetFlipCardValue(), t.GetCardAt(81));
        ASSERT_EQ(t.GetFirstPlayer(), t.GetBanker());
    }
}

// Random moves, removals and status changes, with ids and chairs also out
// of range: the two views of every hand agree after each step.
TEST(CardTable, HandsStayInStepThroughRandomMoves)
{
    for (uint64_t seed = 1; seed <= 30; ++seed)
    {
        SCOPED_TRACE(seed);
        Harness h(seed);
        CDealTable& t = h.table;
        StartDealt(h);
        // The moves come from a source of their own, so they do not depend on how many numbers the
        // deal drew.
        CRandomSource pick(seed * 1000);
        for (int step = 0; step < 300; ++step)
        {
            // Ids run from -2 to 163 and chairs from -1 to MAX_CHAIRS, so both ends go past the
            // valid range.
            const int card = pick.RandomInt(TOTAL_CARDS + 4) - 2;
            const int chair = pick.RandomInt(MAX_CHAIRS + 2) - 1;
            switch (pick.RandomInt(4))
            {
            case 0:
                t.MoveCard(card, chair);
                break;
            case 1:
            {
                int list[CARD_LIST_SIZE];
                ClearCardList(list, CARD_LIST_SIZE);
                // The card lands in a random slot, usually behind empty entries, so lists with
                // gaps are covered.
                list[pick.RandomInt(CARD_LIST_SIZE)] = card;
                t.RemoveCards(chair, list);
                break;
            }
            case 2:
                t.SetCardOwner(card, chair);
                break;
            default:
                t.SetCardStatus(card, pick.RandomInt(2) ? CARD_HELD : CARD_PLAYED);
                break;
            }
            ExpectHandsMatchRecords(t);
            // A fatal failure inside the helper returns from the helper alone. Without this check
            // the loop would go on and report the same mismatch at every later step.
            if (HasFatalFailure())
                return;
        }
    }
}

TEST(CardTable, SameSeedSameDeal)
{
    Harness a(42), b(42), c(43);
    StartDealt(a);
    StartDealt(b);
    StartDealt(c);
    bool differs = false;
    for (int i = 0; i < TOTAL_CARDS; ++i)
    {
        EXPECT_EQ(a.table.GetCardAt(i), b.table.GetCardAt(i));
        // Two different deals can agree at some positions, so one difference anywhere is enough.
        differs |= a.table.GetCardAt(i) != c.table.GetCardAt(i);
    }
    EXPECT_TRUE(differs);
}

TEST(CardTable, ASecondStartDoesNotDoubleTheDeck)
{
    Harness h;
    CDealTable& t = h.table;
    StartDealt(h);
    int chair;
    // Started again without ending the first game. The deck and the counts must be rebuilt, not
    // added to: 162 cards and not 324, 40 a hand and not 80.
    ASSERT_EQ(t.StartGame(&chair, OpenStart()), START_OK);
    EXPECT_EQ(t.GetDeckSize(), TOTAL_CARDS);
    EXPECT_EQ(t.CheckDeck(), 1);
    ExpectHandsMatchRecords(t);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(t.GetChairCardCount(c), 40);
}

TEST(CardTable, BuildDeckRefusesWhatIsNoOrder)
{
    Harness h;
    CDealTable& t = h.table;
    std::vector<int> order(TOTAL_CARDS);
    // The reverse order, so position and id differ: card 161 lies at position 0.
    for (int i = 0; i < TOTAL_CARDS; ++i)
        order[i] = TOTAL_CARDS - 1 - i;
    ASSERT_EQ(t.BuildDeck(order), TOTAL_CARDS);
    EXPECT_EQ(t.GetCardAt(0), 161);
    EXPECT_EQ(t.FindCard(161), 0);
    std::vector<int> twice = order;
    // Still 162 entries, but one card appears twice and another is missing.
    twice[5] = twice[6];
    EXPECT_EQ(t.BuildDeck(twice), 0);
    // A refused order also discards the deck built before it, which is why the lookups at the end
    // find nothing.
    EXPECT_EQ(t.GetDeckSize(), 0);
    std::vector<int> outside = order;
    outside[0] = 162;
    EXPECT_EQ(t.BuildDeck(outside), 0);
    outside[0] = -3;
    EXPECT_EQ(t.BuildDeck(outside), 0);
    EXPECT_EQ(t.BuildDeck(std::vector<int>(order.begin(), order.end() - 1)), 0);
    EXPECT_EQ(t.GetCardStatus(5), CARD_NOT_IN_DECK);
    EXPECT_EQ(t.FindCard(5), -1);
}

TEST(CardTable, DefaultSuitsNeverIndexPastTheFaceSlots)
{
    // The card layer's own suits and values (0, id + 1) put most faces
    // outside the slots: those cards are dealt but never counted.
    TableHarness<CCardTable> h;
    h.SeatFour();
    int chair;
    ASSERT_EQ(h.table.StartGame(&chair, OpenStart()), START_OK);
    EXPECT_EQ(h.table.GetDeckSize(), TOTAL_CARDS);
    int counted = 0;
    for (int c = 0; c < 4; ++c)
        counted += h.table.GetChairCardCount(c);
    EXPECT_EQ(counted, 58);   // ids 0..57 have faces 1..58
    // The deck check fails here because the counts cover 58 of the 160 dealt cards.
    EXPECT_EQ(h.table.CheckDeck(), 0);
    int faces[CARD_LIST_SIZE] = {};
    // Only id 3 counts, as face 4. Ids 100 and 161 would have faces 101 and 162, past the slots,
    // and the others are no cards.
    const int list[] = {100, 161, 162, -5, 1000, 3};
    EXPECT_EQ(h.table.CountFaces(list, 6, faces), 1);
    EXPECT_EQ(faces[4], 1);
}

TEST(CardTable, CardQueriesAndMoves)
{
    Harness h;
    CDealTable& t = h.table;
    StartDealt(h);
    int hand[CARD_LIST_SIZE];
    ASSERT_EQ(t.GetChairCards(1, hand, CARD_LIST_SIZE), 40);
    EXPECT_EQ(hand[40], NO_CARD);
    EXPECT_EQ(t.GetFirstCardOfChair(1), hand[0]);
    // A card of chair 2 serves below as one that chair 1 may not throw.
    int other[CARD_LIST_SIZE];
    t.GetChairCards(2, other, CARD_LIST_SIZE);

    int list[CARD_LIST_SIZE];
    ClearCardList(list, CARD_LIST_SIZE);
    EXPECT_EQ(t.ValidateThrowCards(1, list), 0);                 // empty
    list[0] = hand[0];
    list[1] = hand[5];
    EXPECT_EQ(t.ValidateThrowCards(1, list), 1);
    list[2] = hand[0];
    EXPECT_EQ(t.ValidateThrowCards(1, list), 0);                 // twice
    list[2] = other[0];
    EXPECT_EQ(t.ValidateThrowCards(1, list), 0);                 // another chair's
    list[2] = 162;
    EXPECT_EQ(t.ValidateThrowCards(1, list), 0);                 // no such card
    list[2] = NO_CARD;
    // The list is back to two valid cards of chair 1, so this refusal is due to chair 9.
    EXPECT_EQ(t.ValidateThrowCards(9, list), 0);

    // The answer tells whether a card moved, so a move to its present owner gives 0.
    EXPECT_EQ(t.MoveCard(hand[0], 1), 0);                        // already the chair's
    EXPECT_EQ(t.MoveCard(hand[0], 3), 1);
    EXPECT_EQ(t.GetCardOwner(hand[0]), 3);
    // A move changes both hands: one card fewer for chair 1, one more for chair 3.
    EXPECT_EQ(t.GetChairCardCount(1), 39);
    EXPECT_EQ(t.GetChairCardCount(3), 41);
    EXPECT_EQ(t.MoveCard(hand[0], 7), 0);
    EXPECT_EQ(t.MoveCard(-4, 2), 0);

    ClearCardList(list, CARD_LIST_SIZE);
    list[0] = hand[1];
    list[1] = other[0];   // not chair 1's: left alone
    list[2] = 500;
    // Moves the clock off the tick of the start, so the value returned below can only be the time
    // of this removal.
    h.clock.Advance(10);
    EXPECT_EQ(t.RemoveCards(1, list), h.clock.GetTickCount());
    EXPECT_EQ(t.GetCardStatus(hand[1]), CARD_PLAYED);
    EXPECT_EQ(t.GetCardStatus(other[0]), CARD_HELD);
    // From 39 to 38: of the three listed entries only hand[1] was taken.
    EXPECT_EQ(t.GetChairCardCount(1), 38);
    EXPECT_EQ(t.DecFaceCountOfCard(1, hand[1]), 0);             // already out

    EXPECT_EQ(t.SetCardOwner(hand[2], 0), 1);
    // SetCardStatus answers the status the card had before; for an id that is not in the deck it
    // answers 0.
    EXPECT_EQ(t.SetCardStatus(hand[3], CARD_PLAYED), CARD_HELD);
    EXPECT_EQ(t.SetCardStatus(777, CARD_PLAYED), 0);
    ExpectHandsMatchRecords(t);
}

TEST(CardTable, FacesSelectAndPick)
{
    Harness h;
    CDealTable& t = h.table;
    std::vector<int> order(TOTAL_CARDS);
    for (int i = 0; i < TOTAL_CARDS; ++i)
        order[i] = i;
    ASSERT_EQ(t.BuildDeck(order), TOTAL_CARDS);

    // The three fives of suit 2 and one other card; one count selects all three.
    const int list[] = {80, 4, 93, 106, NO_CARD};
    int faces[CARD_LIST_SIZE] = {};
    // The count acts as a mark for the face, not as a limit, so a 1 selects all three copies. They
    // are packed to the front in list order and followed by NO_CARD.
    faces[31] = 1;
    int out[5];
    EXPECT_EQ(t.SelectCardsByFaces(faces, list, 5, out), 3);
    EXPECT_EQ(out[0], 80);
    EXPECT_EQ(out[2], 106);
    EXPECT_EQ(out[3], NO_CARD);

    int counted[CARD_LIST_SIZE] = {};
    EXPECT_EQ(t.CountFaces(list, 5, counted), 4);
    EXPECT_EQ(counted[31], 3);
    EXPECT_EQ(t.CountDistinctFaces(counted), 2);
    EXPECT_EQ(t.SumFaceCounts(counted), 4);
    // The first face is the lowest, not the first in the list: card 4 has face 5, although 80 with
    // face 31 comes before it.
    EXPECT_EQ(t.GetFirstFace(counted), 5);
    EXPECT_EQ(t.FindCardOfFace(31), 80);
    // Slot 14 lies between suit 0, whose faces end at 13, and suit 1, which begins at 15.
    EXPECT_EQ(t.FindCardOfFace(14), NO_CARD);
    EXPECT_EQ(t.GetFaceIndex(157), 58);
    EXPECT_EQ(t.GetFaceIndex(162), -1);

    // Hand chair 2 two of the fives, then pick by faces.
    t.SetCardOwner(80, 2);
    // A card belongs to a hand when it has both the owner and the held status. BuildDeck deals
    // nothing, so the test sets both.
    t.SetCardStatus(80, CARD_HELD);
    t.SetCardOwner(106, 2);
    t.SetCardStatus(106, CARD_HELD);
    EXPECT_EQ(t.GetChairCardCount(2), 2);
    int want[CARD_LIST_SIZE] = {};
    // Asks for three although the chair holds two. The third copy, 93, is still in the deck and
    // must not be picked.
    want[31] = 3;
    int picked[CARD_LIST_SIZE];
    EXPECT_EQ(t.PickCardsForFaces(want, picked, 2), 2);
    EXPECT_EQ(picked[0], 80);
    EXPECT_EQ(picked[1], 106);
    EXPECT_EQ(t.GetCardStatus(80), CARD_HELD);                   // only the copy was marked
}

TEST(CardTable, PointsOfThreeDecks)
{
    Harness h;
    int all[CARD_LIST_SIZE];
    int points = 0;
    for (int first = 0; first < TOTAL_CARDS; first += CARD_LIST_SIZE)
    {
        // The 162 cards take lists of 64, 64 and 34, so the last list needs its unused entries
        // empty.
        ClearCardList(all, CARD_LIST_SIZE);
        for (int i = 0; i < CARD_LIST_SIZE && first + i < TOTAL_CARDS; ++i)
            all[i] = first + i;
        points += h.table.GetPointsOfCards(all);
    }
    EXPECT_EQ(points, 300);
    CCardTable plain;
    // Values here are id + 1, one scale apart from the game's: value 4 earns 5 points at this
    // layer, while the game's five has value 3.
    EXPECT_EQ(plain.GetCardPoints(3), 5);     // value 4 at this layer
    EXPECT_EQ(plain.GetCardPoints(8), 10);
    EXPECT_EQ(plain.GetCardPoints(162), 0);
}

// A run of bids, made by the chairs in ascending order, with the expected outcome. A banker of -2
// means that the banker stays as it was.
struct AuctionCase
{
    const char* name;
    int options;
    std::vector<std::pair<int, int>> bids;   // pass flag, value; chairs 0, 1, 2, ...
    int decidedAt;                           // bid index that decides, -1 never
    int banker, current;
};

// Packs one bid into the request bytes that Bid reads.
std::vector<uint8_t> BidRequest(int chair, int passed, int value)
{
    std::vector<uint8_t> r(BID_REQUEST_SIZE, 0);
    CRecordWriter w(r.data(), r.size());
    w.Put32(BID_REQUEST_CHAIR, chair);
    w.Put32(BID_REQUEST_PASS, passed);
    w.Put32(BID_REQUEST_VALUE, value);
    return r;
}

TEST(CardTable, Auction)
{
    // Of equal bids the later one stands: in the first case chair 2 and chair 3 both bid 150, and
    // chair 3 wins; in the last case chair 3 wins over chair 1 at 80. One round ends with the
    // fourth bid, index 3. Without a decision, or when everyone passes, the current bid remains
    // 100.
    const AuctionCase cases[] = {
        {"one round, last equal bid", OPT_AUCTION_ONE_ROUND, {{0, 120}, {1, 0}, {0, 150}, {0, 150}}, 3, 3, 150},
        {"one round, all pass", OPT_AUCTION_ONE_ROUND, {{1, 0}, {1, 0}, {1, 0}, {1, 0}}, 3, -2, 100},
        {"maximum wins at once", 0, {{0, 150}, {0, 400}}, 1, 1, 400},
        {"no rule decides", 0, {{0, 150}, {0, 200}, {0, 250}, {0, 300}, {0, 350}}, -1, -2, 100},
        {"lowest: minimum wins", OPT_AUCTION_LOWEST, {{0, 90}, {0, 0}}, 1, 1, 0},
        {"lowest, one round", OPT_AUCTION_LOWEST | OPT_AUCTION_ONE_ROUND, {{0, 90}, {0, 80}, {1, 0}, {0, 80}}, 3, 3, 80},
    };
    for (const AuctionCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        TableParams p;
        p.options = c.options;
        CManualTickSource clock;
        CDealTable t(p);
        t.SetTickSource(&clock);
        const int bankerBefore = t.GetBanker();
        int decidedAt = -1;
        for (size_t i = 0; i < c.bids.size(); ++i)
        {
            int decided = 0;
            std::vector<uint8_t> r = BidRequest(int(i % 4), c.bids[i].first, c.bids[i].second);
            ASSERT_EQ(t.Bid(r.data(), int(r.size()), &decided), 1);
            // Keeps the first deciding bid, so a later one cannot hide a decision that came too
            // early.
            if (decided && decidedAt < 0)
                decidedAt = int(i);
            if (!decided)
            {
                // While the auction is open, each bid passes the turn to the next chair in turn
                // order.
                EXPECT_EQ(t.GetCurrentChair(), t.GetNextChair(int(i % 4)));
            }
        }
        EXPECT_EQ(decidedAt, c.decidedAt);
        EXPECT_EQ(t.GetBanker(), c.banker == -2 ? bankerBefore : c.banker);
        EXPECT_EQ(t.GetCurrentBid(), c.current);
        EXPECT_EQ(t.GetBidCount(), int(c.bids.size()));
    }
}

TEST(CardTable, AuctionRefusesBadBidsAndKeepsToItsList)
{
    CDealTable t;
    int decided = 0;
    std::vector<uint8_t> bad = BidRequest(4, 0, 120);
    EXPECT_EQ(t.Bid(bad.data(), int(bad.size()), &decided), 0);
    bad = BidRequest(-1, 0, 120);
    EXPECT_EQ(t.Bid(bad.data(), int(bad.size()), &decided), 0);
    std::vector<uint8_t> good = BidRequest(1, 0, 120);
    EXPECT_EQ(t.Bid(good.data(), BID_REQUEST_SIZE - 1, &decided), 0);
    EXPECT_EQ(t.GetBidCount(), 0);
    // Fills the list to its limit. The null pointer shows that the decision output is optional.
    for (int i = 0; i < MAX_BIDS; ++i)
        ASSERT_EQ(t.Bid(good.data(), int(good.size()), nullptr), 1);
    // A full list refuses the next bid and keeps its count.
    EXPECT_EQ(t.Bid(good.data(), int(good.size()), &decided), 0);
    EXPECT_EQ(t.GetBidCount(), MAX_BIDS);
    EXPECT_EQ(t.EndAuction(), 1);
    EXPECT_EQ(t.GetCurrentChair(), t.GetBanker());
    // After the auction the banker is in team 0 and the next chair in team 1, unlike the plain
    // table, where each chair has its own team.
    EXPECT_EQ(t.GetTeam(t.GetBanker()), 0);
    EXPECT_EQ(t.GetTeam(t.GetNextChair(t.GetBanker())), 1);
}

TEST(CardTable, TurnWalkStopsWhenNoChairHoldsCards)
{
    Harness h;
    CDealTable& t = h.table;
    t.SetCurrentChair(2);
    EXPECT_EQ(t.AdvanceToChairWithCards(), 2);   // one round and back
    EXPECT_EQ(t.NextChairWithCards(2), NO_CHAIR);
    StartDealt(h);
    t.SetCurrentChair(2);
    // The walk leaves the current chair first, so with all hands full it goes one step, from 2 to
    // 1.
    EXPECT_EQ(t.AdvanceToChairWithCards(), 1);
    EXPECT_EQ(t.NextChairWithCards(1), 0);
    h.clock.Advance(32000);
    // The turn began on the present tick, so its age is exactly 32000 ms. That is still in time;
    // one more millisecond is not.
    EXPECT_EQ(t.IsTurnTimedOut(), 0);
    h.clock.Advance(1);
    EXPECT_EQ(t.IsTurnTimedOut(), 1);
}

// Fills the snapshot for chair 1 as a player and then as a watcher. Only the player's own hand may
// appear, since the record would otherwise show a client the other players' cards.
TEST(CardTable, SnapshotCarriesOnlyTheViewersHand)
{
    Harness h;
    CDealTable& t = h.table;
    StartDealt(h);
    std::vector<uint8_t> r = BidRequest(0, 0, 130);
    t.Bid(r.data(), int(r.size()), nullptr);
    int words[CARD_LIST_SIZE];
    ClearCardList(words, CARD_LIST_SIZE);
    words[3] = 77;
    t.SetChairCardList(2, words);
    t.SetChairCardWord(5, 9);

    std::vector<uint8_t> snap(SNAPSHOT_CARD_SIZE + 4, 0xEE);
    EXPECT_EQ(t.FillTableSnapshot(snap.data(), SNAPSHOT_CARD_SIZE - 1, 1, 0), 0);
    ASSERT_EQ(t.FillTableSnapshot(snap.data(), int(snap.size()), 1, 0), SNAPSHOT_CARD_SIZE);
    EXPECT_EQ(At(snap, SNAP_CHAIR_COUNT), 4);
    EXPECT_EQ(At(snap, SNAP_DECK_PARAMS), 162);
    EXPECT_EQ(At(snap, SNAP_DECK_PARAMS + 24), 17);
    EXPECT_EQ(At(snap, SNAP_MIN_RUN + 4), 5);
    EXPECT_EQ(At(snap, SNAP_TIMING), 30);
    EXPECT_EQ(At(snap, SNAP_TIMING + 4), 4);      // timing A
    EXPECT_EQ(At(snap, SNAP_TIMING + 8), 2);      // timing B
    EXPECT_EQ(At(snap, SNAP_TIMING + 24), t.GetFirstDealChair());
    EXPECT_EQ(At(snap, SNAP_BOTTOM_CARDS), NO_CARD);
    int hand[CARD_LIST_SIZE];
    t.GetChairCards(1, hand, CARD_LIST_SIZE);
    // Hands lie one after another, 64 integers per chair: entry i of chair 1 is at (64 + i) * 4.
    // Hidden hands are written as NO_CARD, so the 0xEE filler must be gone.
    for (int chair = 0; chair < MAX_CHAIRS; ++chair)
        for (int i = 0; i < CARD_LIST_SIZE; ++i)
            ASSERT_EQ(At(snap, SNAP_HANDS + (chair * CARD_LIST_SIZE + i) * 4), chair == 1 ? hand[i] : NO_CARD);
    EXPECT_EQ(At(snap, SNAP_BID_COUNT), 1);
    EXPECT_EQ(At(snap, SNAP_BIDS + 8), 130);
    // Unused bid slots begin with NO_CHAIR, so that they cannot be read as bids of chair 0.
    EXPECT_EQ(At(snap, SNAP_BIDS + BID_RECORD_SIZE), NO_CHAIR);
    EXPECT_EQ(At(snap, SNAP_AUCTION), 100);   // an undecided bid does not stand
    EXPECT_EQ(At(snap, SNAP_AUCTION + 8), 81);
    EXPECT_EQ(At(snap, SNAP_AUCTION + 12), t.GetFlipCardValue());
    // Entry 3 of chair 2 is integer 2 * 64 + 3 = 131, at byte 524 of the lists.
    EXPECT_EQ(At(snap, SNAP_CHAIR_LISTS + (2 * CARD_LIST_SIZE + 3) * 4), 77);
    EXPECT_EQ(At(snap, SNAP_CHAIR_CARD_WORDS + 20), 9);
    for (int off = 5748; off < SNAPSHOT_CARD_SIZE; off += 4)
        EXPECT_EQ(At(snap, off), 0);
    EXPECT_EQ(snap[SNAPSHOT_CARD_SIZE], 0xEE);

    // The buffer still holds the player's view, so hand 1 must be overwritten with NO_CARD, not
    // just skipped.
    ASSERT_EQ(t.FillTableSnapshot(snap.data(), int(snap.size()), 1, 1), SNAPSHOT_CARD_SIZE);
    EXPECT_EQ(At(snap, SNAP_HANDS + CARD_LIST_SIZE * 4), NO_CARD);   // a watcher sees no hand
}

} // namespace

namespace {

// Each layer answers its own result size; the card layer's carries the game-over count.
TEST(CardTable, ResultSizeIsTheCardLayers)
{
    Harness h;
    ASSERT_EQ(h.table.GetGameResultSize(), RESULT_CARD_SIZE);
    std::vector<uint8_t> result(h.table.GetGameResultSize(), 0);
    result[RESULT_GAME_OVER_COUNT] = 1;
    // The bytes are the same in both calls. With size 0 the stored count must not be read; with
    // the full size it adds its 1 to the answer.
    const int before = h.table.UpdateSetCount(result.data(), 0);
    EXPECT_EQ(h.table.UpdateSetCount(result.data(), (int)result.size()), before + 1);
}

}  // namespace
